// Spell lists, the range of a spell for a caster, bard spells learnt with a
// class level and the melee-caster step of the AI use percentages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_game_services.h"
#include "rules/ai_use_percentages.h"
#include "rules/class_level_features.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/item_table.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"

namespace {

cSpell spellOf(const std::string& name, const std::string& casterClass = "Wizard", int level = 1,
               const std::string& range = "Close", const std::string& aiType = "Single target damage")
{
    cSpell s;
    s.setName(name);
    s.setCasterClass(casterClass);
    s.setLevel(level);
    s.setRange(range);
    s.setAiType(aiType);
    return s;
}

}  // namespace

TEST(SpellListTest, IndexesAndLookups)
{
    cSpellList list;
    EXPECT_EQ(nullptr, findSpellByName(list, "Fireball"));
    list.getSpells() = {spellOf("Fireball"), spellOf("Cure Light Wounds (Cleric)", "Cleric"),
                        spellOf("Fireball", "Sorcerer"), spellOf("Cure Light Wounds (Druid)", "Druid")};
    list.rebuildIndexes();
    ASSERT_EQ(4, list.getCount());

    std::int32_t index = -1;
    ASSERT_NE(nullptr, findSpellByName(list, "Fireball", &index));
    EXPECT_EQ(0, index);   // the lower of two
    EXPECT_EQ("Wizard", findSpellByName(list, "Fireball")->getCasterClass());
    EXPECT_EQ(nullptr, findSpellByName(list, ""));

    index = -1;
    EXPECT_EQ(nullptr, findSpellByName(list, "Cure Light Wounds", &index));
    EXPECT_EQ(-1, index);   // untouched when nothing is found
    const cSpell* cure = findSpellByName(list, "Cure Light Wounds", &index, true);
    ASSERT_NE(nullptr, cure);
    EXPECT_EQ("Cleric", cure->getCasterClass());
    EXPECT_EQ(1, index);
    EXPECT_EQ("Cure Light Wounds", spellListGet(list, 3).getName());

    // An index that fell behind the spells never reaches past them.
    list.getSpells().resize(1);
    EXPECT_EQ(nullptr, findSpellByName(list, "Cure Light Wounds (Druid)"));
    list.clear();
    EXPECT_EQ(0, list.getCount());
    EXPECT_FALSE(list.findIndexByName("Fireball").isSet());
    EXPECT_FALSE(list.findIndexByShortName("Fireball").isSet());
}

TEST(SpellListTest, RangeForACaster)
{
    cItemTable items;
    cItem pipes;
    pipes.setName("Pipes");
    pipes.setKind("Bagpipes");
    pipes.setSlot("Arms item (Bardic)");
    items.getRecords() = {pipes};

    struct Case { const char* spell; const char* stored; std::vector<const char*> feats; const char* cls;
                  bool bagpipes; const char* category; };
    const Case cases[] = {
        {"Ghoul Touch", "Touch", {}, "Wizard", false, "Touch"},
        {"Ghoul Touch", "Touch", {"[Wizard] Black Wizard Improved Reach"}, "Wizard", false, "Close"},
        {"Blast of Force", "Close", {"[Mage Knight] Improved Blast Of Force"}, "Mage Knight", false, "Long"},
        {"Blast of Force", "Close", {"[Wizard] Improved Blast Of Force"}, "Mage Knight", false, "Close"},
        {"Cell Division (Psion)", "Close", {"[Psion] Psychic Healing"}, "Psionicist", false, "Touch"},
        {"Cell Division", "Close", {"[A] Psychic Healing", "[B] Improved Psychic Healing"}, "Psionicist", false,
         "Medium"},
        {"Heal", "Touch", {"[Class] Domain Power Flux"}, "Cleric", false, "Close"},
        {"Magic Stone", "Touch", {"[Class] Elemental Sphere, Earth"}, "Druid", false, "Long"},
        {"Magic Stone", "Touch", {"[Class] Elemental Sphere, Earth"}, "Cleric", false, "Touch"},
        {"Mass Cure Light Wounds", "Close", {"[Class] Elemental Sphere, Water"}, "Druid", false, "Medium"},
        {"Sound Burst", "Close", {}, "Bard", true, "Medium"},
        {"Sound Burst", "Medium", {}, "Bard", true, "Long"},
        {"Sound Burst", "Touch", {}, "Bard", true, "Touch"},
        {"Heal", "Touch", {"[Class] Domain Power Flux"}, "Cleric", true, "Medium"},   // the step comes last
    };
    testsupport::FakeGameServices game;   // the casters are in a game
    for (const Case& k : cases) {
        cCreature caster;
        caster.setApplication(&game);
        caster.setClassName(k.cls);
        for (const char* feat : k.feats) caster.addFeat(feat, false);
        if (k.bagpipes) {
            cEquipmentEntry worn;
            worn.itemName = "Pipes";
            worn.slotName = "Arms";
            caster.equipment().entries.push_back(worn);
        }
        const cSpell spell = spellOf(k.spell, "Wizard", 1, k.stored);
        EXPECT_EQ(k.category, getSpellRangeCategory(spell, &caster, &items)) << k.spell << " " << k.cls;
        EXPECT_EQ(k.stored, getSpellRangeCategory(spell, nullptr, &items));
    }
}

TEST(SpellListTest, BardSpellsWithTheLevel)
{
    cSpellList list;
    list.getSpells() = {spellOf("Sound Burst", "Bard", 2), spellOf("Lullaby", "Bard (Songs)", 1),
                        spellOf("Haste (Bard)", "Bard (Spells)", 3), spellOf("Fireball", "Wizard", 3),
                        spellOf("Dominate", "Bard", 4), spellOf("Shout", "Bard", 5)};
    list.rebuildIndexes();

    struct Case { int level; std::vector<std::int32_t> row; std::vector<std::string> known; };
    const Case cases[] = {
        {1, {36}, {"Lullaby", "Shout"}},
        {2, {37}, {"Sound Burst", "Lullaby", "Shout"}},
        {8, {37}, {"Sound Burst", "Lullaby", "Haste (Bard)", "Shout"}},
        {15, {37}, {"Sound Burst", "Lullaby", "Haste (Bard)", "Dominate", "Shout"}},
        {15, {}, {}},
    };
    for (const Case& k : cases) {
        cCreature bard;
        bard.setClassName("Bard");
        bard.classLevel().base = static_cast<std::int8_t>(k.level);
        applyClassLevelFeatures(bard, k.row, &list, nullptr);
        EXPECT_EQ(k.known, bard.spells()) << k.level;
        // Learning again adds nothing.
        applyClassLevelFeatures(bard, k.row, &list, nullptr);
        EXPECT_EQ(k.known.size(), bard.spells().size());
        applyClassLevelFeatures(bard, k.row, nullptr, nullptr);
        EXPECT_EQ(k.known.size(), bard.spells().size());
    }
}

TEST(SpellListTest, TouchSpellLikeAbilityMakesAMeleeCaster)
{
    cSpellList list;
    list.getSpells() = {spellOf("Ghoul Touch", "Wizard", 2, "Touch", "Single target weaken"),
                        spellOf("Vampiric Touch", "Wizard", 3, "Touch", "Single target damage"),
                        spellOf("Cure Light Wounds", "Cleric", 1, "Touch", "Single target cure"),
                        spellOf("Fireball", "Wizard", 3, "Long", "Group damage")};
    list.rebuildIndexes();

    struct Case { const char* ability; std::vector<const char*> feats; bool melee; };
    const Case cases[] = {
        {"Ghoul Touch", {}, true},
        {"Vampiric Touch", {}, true},
        {"Ghoul Touch", {"[Wizard] Black Wizard Improved Reach"}, false},
        {"Cure Light Wounds", {}, false},
        {"Fireball", {}, false},
        {"Unknown", {}, false},
    };
    for (const Case& k : cases) {
        cCreature ghoul;
        ghoul.setClassName("Monster");
        for (const char* feat : k.feats) ghoul.addFeat(feat, false);
        ghoul.setCastingRange("Close");
        ghoul.specialAbilities().abilities.push_back(cSpecialAbility{"Spell Like Ability", k.ability, {3, 3, 1, 2}});
        setAIBehaviourFromFeats(ghoul, false, &list, nullptr);
        EXPECT_EQ(k.melee ? "Touch" : "Close", ghoul.getCastingRange()) << k.ability;
        EXPECT_EQ(k.melee ? 1 : 0, getPropertyInt(ghoul, "Melee caster")) << k.ability;
        EXPECT_EQ(k.melee ? 1 : 0, getPropertyInt(ghoul, "Defensive casting")) << k.ability;

        cCreature without = ghoul;
        without.setCastingRange("Close");
        setPropertyOverwrite(without, "Melee caster", "0");
        setAIBehaviourFromFeats(without, false, nullptr, nullptr);
        EXPECT_EQ(0, getPropertyInt(without, "Melee caster"));
    }
}

TEST(SpellListTest, NamesAreKeptUniqueAndNewSpellsNumbered)
{
    cSpellList list;
    list.getSpells() = {spellOf("Fireball"), spellOf("Fireball"), spellOf("A, B"), spellOf("Wall_Fire"),
                        spellOf("Wall_Fire"), spellOf("Fireball_0002")};
    list.makeNameUnique(1);
    EXPECT_EQ("Fireball_0003", spellListGet(list, 1).getFullName());   // _0002 is taken
    list.makeNameUnique(2);
    EXPECT_EQ("A B", spellListGet(list, 2).getFullName());
    list.makeNameUnique(4);
    EXPECT_EQ("Wall_0002", spellListGet(list, 4).getFullName());
    list.getSpells().push_back(spellOf("Fireball_0002"));
    list.makeNameUnique(6);
    EXPECT_EQ("Fireball_0004", spellListGet(list, 6).getFullName());
    EXPECT_TRUE(list.isNameTaken("Fireball", 6));
    EXPECT_FALSE(list.isNameTaken("Fireball", 0));

    cSpellList fresh;
    fresh.getSpells() = {spellOf("NewSpell3"), spellOf("NewSpell10"), spellOf("NewSpellX"), spellOf("NewSpell99")};
    fresh.giveNewSpellName(3);
    EXPECT_EQ("NewSpell11", spellListGet(fresh, 3).getFullName());   // the spell being named is not counted
    cSpell kept = spellOf("Old");
    kept.setIconPath("Icon.png");
    kept.getEffects().resize(2);
    fresh.getSpells() = {spellOf("NewSpell"), kept};
    fresh.setNewSpellDefaults(1);
    const cSpell& made = spellListGet(fresh, 1);
    EXPECT_EQ("NewSpell1", made.getFullName());
    EXPECT_EQ("Icon.png", made.getIconPath());
    EXPECT_EQ(2u, made.getEffects().size());
    EXPECT_EQ(1, made.getStoredLevel());
    EXPECT_TRUE(made.isStoredEnemiesOnly() && made.hasStoredVerbal() && made.hasStoredSomatic());
    EXPECT_TRUE(made.isStoredMayBeMaximised() && made.isStoredMayBeStilled() && made.isStoredMayBeSilenced());
    EXPECT_EQ("None", made.getNotAffectedSound());
    EXPECT_EQ("1", made.getTimesRepeated());
}

TEST(SpellListTest, SpellsStayInPlaceWhileTheListGrows)
{
    cSpellList list;
    list.getSpells().push_back(spellOf("First"));
    const cSpell* first = &spellListGet(list, 0);
    for (int i = 0; i < 3000; ++i) list.getSpells().push_back(spellOf("Spell" + std::to_string(i)));
    EXPECT_EQ(first, &spellListGet(list, 0));
    EXPECT_EQ("First", first->getFullName());
    bool found = true;
    EXPECT_EQ(0, findSpellIndex(list, "First", &found));
    EXPECT_FALSE(found);   // not indexed until rebuilt
    list.rebuildIndexes();
    EXPECT_EQ(2001, findSpellIndex(list, "Spell2000", &found));
    EXPECT_TRUE(found);
}
