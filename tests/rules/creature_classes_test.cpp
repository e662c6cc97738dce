// Class features chosen by feat, class groups, highest spell levels and titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "support/fake_game_services.h"
#include "creature_of_class.h"

namespace {

cCreature classWithFeats(const std::string& cls, int level, const std::vector<std::string>& feats)
{
    cCreature c = ofClass(cls, level);
    for (const std::string& f : feats) c.addFeat(f, false);
    return c;
}

} // namespace

TEST(CreatureClassFeatures, ChoicesFamiliarsAndDomains)
{
    cCreature monk = classWithFeats("Monk", 3, {"[Class] Way Of The Oasis", "[Class] Way Of The Candle"});
    EXPECT_EQ(monk.monkWay(), "Way Of The Oasis");
    EXPECT_EQ(classWithFeats("Cleric", 3, {"[Class] Way Of The Candle"}).monkWay(), "");

    const std::string blackMoon = "[Class] Attunement, Black Moon (+1 Necromancy, -1 Conjuration)";
    cCreature sorcerer = classWithFeats("Sorcerer", 3, {blackMoon});
    EXPECT_EQ(sorcerer.attunementName(), "Derorirev");
    EXPECT_EQ(sorcerer.attunementColour(), "Black");
    EXPECT_EQ(classWithFeats("Warlock", 3, {blackMoon}).attunementColour(), "");
    EXPECT_EQ(classWithFeats("Druid", 3, {"[Class] Elemental Sphere, Cosmos"}).elementalSphere(), "Cosmos");

    cCreature familiar = classWithFeats(
        "Fighter", 1, {"[Class] Familiar, Raven (+2 Initiative)", "[Class] Familiar, Cat (+2 Reflex)"});
    EXPECT_EQ(familiar.familiarName(), "Raven");

    cCreature cleric = classWithFeats("Cleric", 3, {"[Class] Domain Power Turning", "[Class] Domain Power Fire",
                                                    "[Class] Spirit Animal "});
    EXPECT_EQ(cleric.domainPowers(), (std::vector<std::string>{"Turning", "Fire"}));
    EXPECT_TRUE(cleric.hasDomainPower("Turning"));
    EXPECT_FALSE(cleric.hasDomainPower("Fire "));
    EXPECT_FALSE(cleric.hasAnySpiritAnimal());
    EXPECT_TRUE(cleric.spiritAnimals().empty());
}

TEST(CreatureClasses, HighestSpellLevelOnATableOfCases)
{
    struct
    {
        const char* cls;
        int casterLevel;
        float totalHitDice, currentHitDice;
        bool next;
        int expected;
    } cases[] = {
        {"Wizard", 5, 7, 5, false, 2},   {"Wizard", 5, 7, 5, true, 2},      {"Wizard", 17, 0, 0, false, 9},
        {"Paladin", 0, 0, 0, false, 0},  {"Bard", 0, 0, 0, false, 1},       {"Death Knight", -3, 0, 0, false, 1},
        {"Sorcerer", 18, 0, 0, false, 8}, {"Sorcerer", 19, 0, 0, false, 9}, {"Sorcerer", 16, 0, 0, false, 8},
        {"Bard", 2, 0, 0, false, 2},     {"Ranger", 40, 0, 0, false, 4},    {"Fighter", 20, 0, 0, false, 0},
        {"Mage Knight", 12, 0, 0, true, 5}, {"Champion", 30, 0, 0, false, 7},
    };
    for (const auto& k : cases)
    {
        cCreature c = ofClass(k.cls, 1);
        c.setBaseCasterLevel(k.casterLevel);
        c.hitDice().base = k.totalHitDice;
        c.hitDice().current = k.currentHitDice;
        EXPECT_EQ(c.maxSpellLevel(k.next), k.expected) << k.cls << " " << k.casterLevel;
    }
}

TEST(CreatureClasses, TitlesOnATableOfCases)
{
    struct
    {
        const char* cls;
        int level;
        std::vector<std::string> feats;
        const char* expected;
    } cases[] = {
        {"Fighter", 19, {}, "Fighter"},
        {"Fighter", 20, {}, "Warlord"},
        {"Storm Warrior", 25, {}, "Thunder Spirit"},
        {"Rogue", 19, {"[Class] Rogue Specialisation Ninja"}, "Rogue (Ninja)"},
        {"Rogue", 20, {"[Class] Rogue Specialisation Ninja"}, "Shadow Master (Ninja)"},
        {"Monk", 20, {}, "Monk"},
        {"Monk", 20, {"[Class] Way Of The Seer"}, "Sangharaja (Seer)"},
        {"Druid", 4, {"[Class] Elemental Sphere, Air"}, "Air Druid (Aeromancer)"},
        {"Druid", 20, {"[Class] Elemental Sphere, Cosmos"}, "Druid"},
        {"Wizard", 20, {"[Class] Attunement, Blue Moon Rorez (+1 Enchantment, -1 Evocation)"},
         "Blue Archmage (Enchanter)"},
        {"Cleric", 3, {"[Class] Domain Power Curing", "[Class] Domain Power Luck"}, "Cleric (Curing, Luck)"},
        {"Cleric", 20, {"[Class] Domain Power Curing", "[Class] Domain Power Luck"}, "High Cleric (Curing, Luck)"},
        {"Cleric", 3, {}, "Cleric"},
        {"Humanoid", 20, {}, "Humanoid"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(classWithFeats(k.cls, k.level, k.feats).classTitle(), k.expected) << k.cls << " " << k.level;
}

TEST(CreatureClasses, GroupsAndCasterKinds)
{
    testsupport::FakeGameServices game;
    game.rules.fillTables(nullptr);
    struct
    {
        const char* cls;
        bool psionic, divine, arcane, pureFighter, healer, spellcasting, high, medium, low;
    } cases[] = {
        {"Warlock", true, false, true, false, false, true, false, false, true},
        {"Humanoid", false, false, false, true, false, false, false, true, false},
        {"Made Up Class", true, true, true, false, false, false, false, false, false},
        {"Cleric", false, true, false, false, true, true, false, true, false},
        {"Lich", false, false, true, false, false, false, false, true, false},
        {"Bard", false, false, false, false, false, true, true, false, false},
        {"Psychic Healer", true, true, false, false, true, true, false, false, true},
        {"Aristocrat", false, false, false, true, false, false, false, true, false},
    };
    for (const auto& k : cases)
    {
        cCreature c = ofClass(k.cls, 5);
        EXPECT_EQ(c.isPsionicClass(&game), k.psionic) << k.cls;
        EXPECT_EQ(c.isDivineClass(&game), k.divine) << k.cls;
        EXPECT_EQ(c.isArcaneClass(&game, false), k.arcane) << k.cls;
        EXPECT_EQ(c.isPureFighterClass(&game), k.pureFighter) << k.cls;
        EXPECT_EQ(c.isHealerClass(), k.healer) << k.cls;
        EXPECT_EQ(c.isSpellcastingClass(), k.spellcasting) << k.cls;
        EXPECT_EQ(c.hasHighBaseAttack(), k.high) << k.cls;
        EXPECT_EQ(c.hasMediumBaseAttack(), k.medium) << k.cls;
        EXPECT_EQ(c.hasLowBaseAttack(), k.low) << k.cls;
        EXPECT_FALSE(c.isPsionicClass(nullptr)) << k.cls;  // no game at hand
        EXPECT_FALSE(c.isPureFighterClass(nullptr)) << k.cls;
    }
    cCreature swashbuckler = classWithFeats("Rogue", 5, {"[Class] Rogue Specialisation Swashbuckler"});
    EXPECT_TRUE(swashbuckler.isArcaneClass(&game, false));
    EXPECT_FALSE(swashbuckler.isArcaneClass(&game, true));
    EXPECT_TRUE(ofClass("Lich", 9).isCounterspellerClass(false));
    EXPECT_FALSE(ofClass("Lich", 9).isCounterspellerClass(true));
    EXPECT_FALSE(ofClass("Psionicist", 9).isFullCasterClass(true, false));
    EXPECT_FALSE(ofClass("Druid", 9).isFullCasterClass(false, true));
    EXPECT_TRUE(ofClass("Warlock", 1).usesSpellsOrPowers());
    EXPECT_TRUE(ofClass("Bard", 1).usesSpellsPowersOrSongs());
    EXPECT_FALSE(ofClass("Bard", 1).usesSpellsOrPowers());
}
