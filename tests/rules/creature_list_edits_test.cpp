// Small list edits: subtypes with their immunities, removing spells, special
// abilities by name, natural-attack damage entries and a leader's followers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

int immunity(const cCreature& c, const char* name)
{
    const cBytePair* slot = c.immunities().slotByName(name);
    return slot ? slot->base : -1;
}

TEST(ListEdits, SubtypesGrantTheirImmunitiesOnce)
{
    cCreature c;
    c.addSubtype("Flying");
    c.addSubtype("Incorporeal");
    EXPECT_EQ((std::vector<std::string>{"Flying", "Incorporeal"}), c.subtypes());
    for (const char* name : {"Altitude", "Hampering", "Trip Prone And Grease", "Grappling Pinning And Swallowing",
                             "Sunder"})
        EXPECT_EQ(kImmunityImmune, immunity(c, name)) << name;
    EXPECT_EQ(0, immunity(c, "Fire"));

    c.immunities().slotByName("Sunder")->base = 0;
    c.addSubtype("Incorporeal");  // already there: nothing changes
    EXPECT_EQ(0, immunity(c, "Sunder"));
    EXPECT_EQ(2u, c.subtypes().size());
    c.addSubtype("Aquatic");
    EXPECT_EQ(3u, c.subtypes().size());
}

TEST(ListEdits, RemovingSpellsKeepsTheIndexInStep)
{
    cCreature c;
    c.removeSpell("Fireball");  // an empty list
    for (const char* spell : {"Light", "Fireball", "Haste"}) c.addSpell(spell);
    c.removeSpell("Fireball");
    EXPECT_EQ((std::vector<std::string>{"Light", "Haste"}), c.spells());
    EXPECT_EQ(1, c.spellIndex().at("Haste"));
    c.removeSpell("Unknown");
    c.removeSpell("");
    EXPECT_EQ(2u, c.spells().size());

    // An index left stale by a direct edit never removes the wrong spell.
    c.spells().insert(c.spells().begin(), "Shield");
    c.removeSpell("Light");
    EXPECT_EQ((std::vector<std::string>{"Shield", "Haste"}), c.spells());
    c.spells().clear();
    c.removeSpell("Haste");
    EXPECT_TRUE(c.spells().empty());
}

TEST(ListEdits, SpecialAbilitiesByNameAndDetail)
{
    cCreature c;
    c.specialAbilities().remove("Breath Weapon", "");  // an empty list
    c.addNamedSpecialAbility("Cannot Wear Armour");
    c.addNamedSpecialAbility("Cannot Wear Armour");  // no test for an existing one
    ASSERT_EQ(2, c.specialAbilityCount());
    EXPECT_EQ("None", c.specialAbilityAt(0).detail);
    EXPECT_TRUE(c.specialAbilityAt(0).data.empty());

    cSpecialAbilityList list;
    for (const char* detail : {"Fire Damage", "Cold Damage", "Fire Damage"}) {
        list.addNamed("Breath Weapon");
        list.at(list.size() - 1).detail = detail;
    }
    list.addNamed("Rage");
    list.remove("Breath Weapon", "Cold Damage");
    ASSERT_EQ(3, list.size());
    EXPECT_EQ("Fire Damage", list.at(0).detail);
    EXPECT_EQ("Fire Damage", list.at(1).detail);
    list.remove("Breath Weapon", "");
    ASSERT_EQ(2, list.size());
    EXPECT_EQ("Breath Weapon", list.at(0).name);
    list.remove("Breath Weapon", "Acid Damage");
    EXPECT_EQ(2, list.size());
    EXPECT_EQ("Rage", list.at(1).name);
}

TEST(ListEdits, NaturalAttackDamageEntriesAreCopies)
{
    cNaturalAttack bite;
    cNaturalDamage damage;
    damage.damageType = "Piercing";
    damage.numberOfDice = 2;
    bite.addDamageEntry(damage);
    damage.damageType = "Fire";
    bite.addDamageEntry(damage);
    ASSERT_EQ(2, bite.damageCount());
    EXPECT_EQ("Piercing", bite.damageAt(0).damageType);
    EXPECT_EQ("Fire", bite.damageAt(1).damageType);
}

TEST(ListEdits, FollowersOfALeader)
{
    cCreatureList list;
    EXPECT_TRUE(list.followersOf("boss", false).empty());
    const struct {
        const char* tag;
        const char* leader;
    } creatures[] = {{"boss", "boss"}, {"a", "boss"}, {"b", "other"}, {"c", "boss"}, {"d", "None"}, {"e", ""}};
    for (const auto& k : creatures) {
        list.creatures().emplace_back();
        list.creatures().back().setTag(k.tag);
        list.creatures().back().setLeaderTag(k.leader);
    }
    auto tags = [](const std::vector<cCreature*>& followers) {
        std::vector<std::string> out;
        for (const cCreature* c : followers) out.push_back(c->getTag());
        return out;
    };
    EXPECT_EQ((std::vector<std::string>{"boss", "a", "c"}), tags(list.followersOf("boss", false)));
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), tags(list.followersOf("boss", true)));
    for (const char* none : {"", "None", "none"}) EXPECT_TRUE(list.followersOf(none, false).empty()) << none;
}

}  // namespace
