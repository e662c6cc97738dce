// Domain powers granted and revoked by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/domain_powers.h"

namespace {

cCreature cleric(const std::string& className = "Cleric", int level = 5, int charisma = 16)
{
    cCreature c;
    c.setClassName(className);
    c.classLevel().base = static_cast<std::int8_t>(level);
    c.charisma().base = static_cast<std::int8_t>(charisma);
    return c;
}

int countAbilities(const cCreature& c, const std::string& name, const std::string& detail)
{
    int n = 0;
    for (const cSpecialAbility& a : c.specialAbilities().abilities) n += a.name == name && a.detail == detail;
    return n;
}

bool holds(cCreature& c, const std::string& feat) { return c.hasFeat(feat) != 0; }

}  // namespace

TEST(DomainPowersTest, NamesAndFeatNamesAlikeOthersDoNothing)
{
    EXPECT_EQ(domainNames().size(), 41u);
    cCreature a = cleric(), b = cleric(), none = cleric();
    applyDomainPower(a, "Smite", true);
    applyDomainPower(b, "[Class] Domain Power Smite", true);
    EXPECT_EQ(a.feats(), b.feats());
    EXPECT_EQ(a.specialAbilities().abilities.size(), b.specialAbilities().abilities.size());
    EXPECT_EQ(getPropertyInt(a, "Use smite %"), 100);
    const cSpecialAbility* smite = a.specialAbilities().find("Smite");
    ASSERT_NE(smite, nullptr);
    EXPECT_EQ(smite->detail, "All");
    EXPECT_EQ(smite->getDataByte(0), 4);  // 16 / 2 - 4
    EXPECT_EQ(smite->getDataByte(1), 4);

    for (const char* name : {"[Class] Domain Power ", "smite", "Nothing"}) {
        applyDomainPower(none, name, true);
        EXPECT_TRUE(none.feats().empty()) << name;
        EXPECT_TRUE(none.specialAbilities().abilities.empty()) << name;
    }
}

TEST(DomainPowersTest, TurningPoolAbilityAndItsProperty)
{
    cCreature c = cleric("Cleric", 7, 16);
    c.addFeat("[Cleric] Extra Turning", false);
    c.properties().push_back(cNamedValue{"Use spell-like ability %", "20"});
    applyDomainPower(c, "Weakness", true);
    const cSpecialAbility* weakness = c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Weakness");
    ASSERT_NE(weakness, nullptr);
    EXPECT_EQ(weakness->data, (std::vector<std::int8_t>{6, 0, 7, 2}));  // no Turn Undead entry: 0 remaining
    EXPECT_EQ(getPropertyInt(c, "Use spell-like ability %"), 40);

    cCreature high = cleric();
    high.properties().push_back(cNamedValue{"Use spell-like ability %", "60"});
    applyDomainPower(high, "Curing", true);
    EXPECT_EQ(getPropertyInt(high, "Use spell-like ability %"), 60);

    applyDomainPower(high, "Weakness", true);
    applyDomainPower(high, "Weakness", false);
    EXPECT_NE(high.getProperty("Use spell-like ability %"), nullptr);  // Curing remains
    applyDomainPower(high, "[Class] Domain Power Curing", false);
    EXPECT_EQ(high.getProperty("Use spell-like ability %"), nullptr);
    EXPECT_TRUE(high.feats().empty());
}

TEST(DomainPowersTest, MadnessTurningAndMysticismFeats)
{
    cCreature c = cleric();
    c.addFeat("[All] Iron Will", false);
    std::vector<std::string> added = {"stale"};
    applyDomainPower(c, "Madness", true, &added);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(holds(c, "[Class] Domain Power Madness"));
    applyDomainPower(c, "Madness", false);
    EXPECT_FALSE(holds(c, "[All] Iron Will"));
    EXPECT_EQ(countAbilities(c, "Spell Like Ability", "Confusion Touch"), 0);

    struct Case { std::string cls; std::vector<std::string> feats; };
    const Case cases[] = {
        {"Bishop", {"[All] Superior Concentration", "[Bishop] Extra Turning"}},
        {"Cleric", {"[All] Superior Concentration", "[Cleric] Extra Turning"}},
        {"Paladin", {"[All] Superior Concentration"}},
    };
    for (const Case& k : cases) {
        cCreature priest = cleric(k.cls);
        applyDomainPower(priest, "Turning", true, &added);
        EXPECT_EQ(added, k.feats) << k.cls;
        applyDomainPower(priest, "Turning", false);
        EXPECT_TRUE(priest.feats().empty()) << k.cls;
    }
    cCreature bishop = cleric("Bishop");
    applyDomainPower(bishop, "Mysticism", true, &added);
    EXPECT_EQ(added, (std::vector<std::string>{"[Bishop] Spell Focus", "[Bishop] Greater Spell Focus",
                                                "[All] Spell Penetration"}));
    applyDomainPower(bishop, "Tactics", true, &added);
    EXPECT_EQ(added.size(), 7u);
}

TEST(DomainPowersTest, MagicProtectionAndRepeatedGrants)
{
    cCreature c = cleric();
    c.spellSlots() = {cSpellSlotPair{1, 0}, cSpellSlotPair{1, 0}, cSpellSlotPair{1, 0}, cSpellSlotPair{1, 1}};
    applyDomainPower(c, "Magic", true);
    ASSERT_EQ(c.spellSlots().size(), 4u);
    EXPECT_EQ(c.spellSlots()[0].perDay, 3);
    EXPECT_EQ(c.spellSlots()[2].perDay, 3);
    EXPECT_EQ(c.spellSlots()[3].perDay, 2);
    EXPECT_EQ(c.spellSlots()[2].remaining, 3);  // highest castable level 3: refilled
    EXPECT_EQ(c.spellSlots()[3].remaining, 0);  // above it: emptied
    applyDomainPower(c, "Magic", false);
    EXPECT_EQ(c.spellSlots()[0].perDay, 1);
    EXPECT_EQ(c.spellSlots()[3].perDay, 1);

    c.maxHitPoints().base = 30;
    applyDomainPower(c, "Protection", true);
    applyDomainPower(c, "Protection", true);
    EXPECT_EQ(c.maxHitPoints().base, 38);
    applyDomainPower(c, "Protection", false);
    applyDomainPower(c, "Protection", false);
    EXPECT_EQ(c.maxHitPoints().base, 30);

    applyDomainPower(c, "Death", true);
    applyDomainPower(c, "Death", true);
    EXPECT_EQ(countAbilities(c, "Spell Like Ability", "Death Touch"), 2);
    EXPECT_EQ(c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Death Touch")->data,
              (std::vector<std::int8_t>{1, 1, 5, 2}));
    applyDomainPower(c, "Death", false);
    EXPECT_EQ(countAbilities(c, "Spell Like Ability", "Death Touch"), 1);

    applyDomainPower(c, "Strength", true);
    const cSpecialAbility* strength = c.specialAbilities().find("Feat Of Strength");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->data, (std::vector<std::int8_t>{4, 4}));
    EXPECT_EQ(getPropertyInt(c, "Use feat of strength %"), 100);
    applyDomainPower(c, "Strength", false);
    EXPECT_EQ(c.specialAbilities().find("Feat Of Strength"), nullptr);
    EXPECT_EQ(c.getProperty("Use feat of strength %"), nullptr);
}
