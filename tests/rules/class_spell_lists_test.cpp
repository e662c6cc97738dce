// Class spell lists: which classes use a kind of spell and hold a list, and
// the fillers for class spells (with moon and sphere sub-lists), bard spells
// and the lich's fixed list.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "creature_of_class.h"
#include "rules/creature.h"
#include "rules/spell_list.h"

namespace {

cSpell spellOf(const std::string& name, const std::string& casterClass, int level = 1, bool atLevelUp = true)
{
    cSpell s;
    s.setName(name);
    s.setCasterClass(casterClass);
    s.setLevel(level);
    s.setAvailableAtLevelUp(atLevelUp);
    return s;
}

cCreature withFeat(cCreature c, const std::string& feat)
{
    c.feats().push_back(feat);
    return c;
}

const char* const kVevevur = "[Class] Attunement, Red Moon Vevevur (+1 Evocation, -1 Alteration)";

TEST(ClassSpellLists, SpellKindByClass)
{
    const struct {
        const char* casterClass;
        const char* className;
        bool uses;
    } cases[] = {
        {"Bard (Songs)", "Bard", true},   {"Bard", "Wizard", true},     // a bard spell is arcane too
        {"Bard", "Cleric", false},        {"Cleric", "Sorcerer", true}, {"Druid [Fire]", "Storm Warrior", true},
        {"Druid", "Wizard", false},       {"Wizard", "Lich", true},     {"Wizard [Red]", "Rogue", true},
        {"Wizard", "Cleric", false},      {"Psionicist", "Warlock", true}, {"Psychic Warrior", "Psychic Healer", true},
        {"Psion", "Wizard", false},       {"Monk", "Monk", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.uses, ofClass(c.className, 5).canUseSpellKind(spellOf("X", c.casterClass)))
            << c.casterClass << " / " << c.className;
}

TEST(ClassSpellLists, ClassListTable)
{
    const cCreature redSorcerer = withFeat(ofClass("Sorcerer", 5), kVevevur);
    const cCreature airDruid = withFeat(ofClass("Druid", 5), "[Class] Elemental Sphere, Air");
    const cCreature cosmosDruid = withFeat(ofClass("Druid", 5), "[Class] Elemental Sphere, Cosmos");
    const cCreature swashbuckler = withFeat(ofClass("Rogue", 5), "[Class] Rogue Specialisation Swashbuckler");
    const cCreature fencer = withFeat(ofClass("Rogue", 5), "[Class] Rogue Specialisation Fencer");
    const struct {
        const char* casterClass;
        const cCreature creature;
        bool onList;
    } cases[] = {
        {"Wizard", ofClass("Warlock", 5), true},      {"Wizard", ofClass("Lich", 5), true},
        {"Wizard", ofClass("Cleric", 5), false},      {"Wizard [Red]", redSorcerer, true},
        {"Wizard [Black]", redSorcerer, false},       {"Wizard [Red]", ofClass("Wizard", 5), false},
        {"Cleric", ofClass("Psychic Healer", 5), true}, {"Druid", ofClass("Storm Warrior", 5), true},
        {"Druid [Air]", airDruid, true},              {"Druid [Earth]", airDruid, false},
        {"Druid [Cosmos]", cosmosDruid, false},       {"Paladin", ofClass("Paladin", 5), true},
        {"Psionicist", ofClass("Warlock", 5), true},  {"Psychic Warrior", ofClass("Psionicist", 5), false},
        {"Rogue", fencer, true},                      {"Rogue", swashbuckler, false},
        {"Sorcerer", ofClass("Wizard", 5), false},    {"Bard (Spells)", ofClass("Bard", 5), true},
        {"Bard", ofClass("Wizard", 5), false},        {"Warlock", ofClass("Warlock", 5), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.onList, c.creature.isSpellOnClassList(spellOf("X", c.casterClass), false))
            << c.casterClass << " / " << c.creature.getClassName();
}

TEST(ClassSpellLists, LichListByName)
{
    const cCreature lich = ofClass("Lich", 5);
    EXPECT_TRUE(lich.isSpellOnClassList(spellOf("Fear", "Wizard"), true));
    EXPECT_TRUE(lich.isSpellOnClassList(spellOf("Fear", "Psionicist"), true));
    EXPECT_FALSE(lich.isSpellOnClassList(spellOf("Fireball", "Wizard"), true));
    EXPECT_TRUE(lich.isSpellOnClassList(spellOf("Fireball", "Wizard"), false));
    EXPECT_FALSE(ofClass("Wizard", 5).isSpellOnClassList(spellOf("Fear", "Cleric"), true));
}

class LearnSpellsTest : public ::testing::Test
{
protected:
    struct cRow
    {
        const char* name;
        const char* casterClass;
        int level;
        bool atLevelUp;
    };
    void add(std::initializer_list<cRow> rows)
    {
        for (const cRow& row : rows)
            list.getSpells().push_back(spellOf(row.name, row.casterClass, row.level, row.atLevelUp));
    }
    static cCreature caster(const std::string& className, int casterLevel)
    {
        cCreature c = ofClass(className, casterLevel);
        c.setBaseCasterLevel(casterLevel);
        return c;
    }
    cSpellList list;
};

TEST_F(LearnSpellsTest, ClassSpellsWithMoonAndSphereUpToTheHighestLevel)
{
    add({{"Cure", "Cleric", 1, true},
         {"Bolt", "Wizard", 2, true},
         {"Charm", "Sorcerer", 1, true},
         {"Red Ray", "Wizard [Red]", 1, true},
         {"Black Ray", "Wizard [Black]", 1, true},
         {"Too High", "Wizard", 9, true},
         {"Hidden", "Sorcerer", 1, false},
         {"Gust", "Druid [Cosmos]", 1, true},
         {"Stab", "Rogue", 1, true}});

    cCreature sorcerer = withFeat(caster("Sorcerer", 5), kVevevur);
    sorcerer.learnClassSpells(list);
    EXPECT_EQ((std::vector<std::string>{"Cure", "Bolt", "Charm", "Red Ray"}), sorcerer.spells());

    cCreature druid = withFeat(caster("Druid", 5), "[Class] Elemental Sphere, Cosmos");
    druid.learnClassSpells(list);
    EXPECT_EQ((std::vector<std::string>{"Gust"}), druid.spells());

    // A swashbuckler has no rogue list, but still learns the rogue spells.
    cCreature rogue = withFeat(caster("Rogue", 5), "[Class] Rogue Specialisation Swashbuckler");
    rogue.learnClassSpells(list);
    EXPECT_EQ((std::vector<std::string>{"Stab"}), rogue.spells());

    sorcerer.learnClassSpells(list);  // known spells are not added twice
    EXPECT_EQ(4u, sorcerer.spells().size());
}

TEST_F(LearnSpellsTest, BardSpellsByClassLevel)
{
    add({{"Song", "Bard (Songs)", 1, true},
         {"Two", "Bard", 2, true},
         {"Three", "Bard (Spells)", 3, true},
         {"Four", "Bard", 4, true},
         {"Wizardry", "Wizard", 1, true}});
    cCreature bard = ofClass("Bard", 7);
    bard.learnBardSpells(list);
    EXPECT_EQ((std::vector<std::string>{"Song", "Two"}), bard.spells());
    bard.classLevel().base = 8;
    bard.learnBardSpells(list);
    EXPECT_EQ((std::vector<std::string>{"Song", "Two", "Three"}), bard.spells());
}

TEST(LichSpells, TiersByTotalHitDice)
{
    cCreature lich = ofClass("Fighter", 1);  // the class is not looked at
    lich.hitDice().base = 6;
    lich.hitDice().current = 20;
    lich.learnLichSpells();
    EXPECT_EQ(15u, lich.spells().size());
    EXPECT_EQ("Ray of Enfeeblement", lich.spells().front());
    EXPECT_EQ("Electric Sphere", lich.spells().back());

    cCreature archlich;
    archlich.hitDice().base = 40;
    archlich.learnLichSpells();
    EXPECT_EQ(59u, archlich.spells().size());
    EXPECT_EQ("Wail of the Banshee", archlich.spells().back());
}

}  // namespace
