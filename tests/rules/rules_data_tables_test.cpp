// The record tables of the rules database: magic effects with their
// condition priorities, enchantments, classes, races and combat overlays.
#include <gtest/gtest.h>

#include <SFML/Graphics/Sprite.hpp>

#include <set>

#include "rules/rules_data.h"
#include "rules_data_fixture.h"

namespace {

class RulesTablesTest : public FilledRulesDataTest {};

// ---- Magic effects ----

TEST_F(RulesTablesTest, MagicEffectRowsFromStartMiddleAndEnd)
{
    struct Case
    {
        std::int32_t position;
        const char* name;
        const char* icon;
        std::int32_t helpTopic;
    };
    const Case cases[] = {
        {0, "Accelerated", "Graphics/EffectIcons/Upgrade.png", 132120},
        {2, "Acid Fog", "Graphics/EffectIcons/Acid.png", 132130},
        {6, "Adrenalin Rush", "Graphics/EffectIcons/AdrenalinRush.png", 132152},
        {7, "Agony", "Graphics/EffectIcons/Dying.png", 132160},
        {9, "Aligned Weapon (Good)", "Graphics/EffectIcons/AlignedWeapon.png", 132162},
        {289, "Spiked Armour", "Graphics/EffectIcons/EnhancedAbility.png", 0},
        {299, "Spirit Animal Rhinoceros", "Graphics/EffectIcons/IronBody.png", 133529},
        {320, "True Seeing", "Graphics/EffectIcons/TrueSeeing.png", 131099},
        {335, "Wind Wall", "Graphics/EffectIcons/FogCloud.png", 133710},
    };
    const cEffectDefinitionTable& table = rules->conditionTable();
    ASSERT_EQ(336, table.count());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cEffectDefinition& row = table.at(c.position);
        EXPECT_EQ(c.name, row.getName());
        EXPECT_EQ(c.icon, row.getIconPath());
        EXPECT_EQ(c.helpTopic, row.getHelpTopic());
        EXPECT_EQ(&row, stringMapFind(table, c.name));
        EXPECT_EQ(c.name, rules->getEffectNames()[static_cast<std::size_t>(c.position)]);
    }
}

TEST_F(RulesTablesTest, MagicEffectTableShape)
{
    const cEffectDefinitionTable& table = rules->conditionTable();
    std::set<std::string> names, icons;
    int withoutPage = 0;
    for (const cEffectDefinition& row : table.getEntries())
    {
        names.insert(row.getName());
        icons.insert(row.getIconPath());
        if (row.getHelpTopic() == 0)
            ++withoutPage;
        EXPECT_EQ(0u, row.getIconPath().rfind("Graphics/EffectIcons/", 0)) << row.getName();
    }
    EXPECT_EQ(336u, names.size());
    EXPECT_EQ(174u, icons.size());
    EXPECT_EQ(12, withoutPage);
    tStringList inRowOrder;
    for (const cEffectDefinition& row : table.getEntries())
        inRowOrder.push_back(row.getName());
    EXPECT_EQ(inRowOrder, rules->getEffectNames());
    ASSERT_NE(nullptr, stringMapFind(table, "Mazed"));
    EXPECT_EQ(0, stringMapFind(table, "Mazed")->getHelpTopic());
    EXPECT_EQ(nullptr, stringMapFind(table, "acid fog"));
    EXPECT_EQ(nullptr, stringMapFind(table, "Acid Fog "));
    EXPECT_EQ(nullptr, stringMapFind(table, ""));
    // The opposite alignment's icon for the protections.
    EXPECT_EQ("Graphics/EffectIcons/ProtectionFromAlignmentGood.png",
              stringMapFind(table, "Protection From Evil")->getIconPath());
}

TEST(EffectDefinitionTable, IndexKeepsFirstRowAndIgnoresLaterAdds)
{
    tStringList names;
    cEffectDefinitionTable table;
    table.add("Before Link", "a.png", 1);
    table.setNameList(&names);
    table.add("Twice", "first.png", 10);
    table.add("Twice", "second.png", 20);
    table.add("", "empty.png", 30);
    table.buildIndex();
    table.add("Late", "late.png", 40);

    EXPECT_EQ(5, table.count());
    EXPECT_EQ((tStringList{"Twice", "Twice", "", "Late"}), names);
    ASSERT_NE(nullptr, stringMapFind(table, "Twice"));
    EXPECT_EQ(10, stringMapFind(table, "Twice")->getHelpTopic());
    EXPECT_EQ(nullptr, stringMapFind(table, ""));
    EXPECT_EQ(nullptr, stringMapFind(table, "Late"));
    EXPECT_FALSE(table.at(1).getConditionPriority().isSet());
}

TEST_F(RulesTablesTest, ConditionPriorities)
{
    struct Case
    {
        const char* name;
        std::int32_t priority;
    };
    const Case cases[] = {
        {"Dead", 1},          {"Dying", 2},         {"Swallowed Whole", 4}, {"Paralysed", 8},
        {"Cursed Dirge", 42}, {"Enfeeblement", 75}, {"Psionic Fog", 77},    {"Prone", 87},
        {"Prayer [Enemy]", 95}, {"Hasted", 107},    {"Iron Body", 111},     {"Prayer [Ally]", 132},
        {"Enhanced Charisma", 174},
    };
    const cEffectDefinitionTable& table = rules->conditionTable();
    for (const Case& c : cases)
    {
        const cEffectDefinition* row = stringMapFind(table, c.name);
        ASSERT_NE(nullptr, row) << c.name;
        EXPECT_TRUE(row->getConditionPriority().isSet()) << c.name;
        EXPECT_EQ(c.priority, row->getConditionPriority().getValue()) << c.name;
    }
    for (const char* name : {"Wind Wall", "Acid Armour", "Barkskin", "Falling"})
        EXPECT_FALSE(stringMapFind(table, name)->getConditionPriority().isSet()) << name;

    int withPriority = 0;
    for (const cEffectDefinition& row : table.getEntries())
        if (row.getConditionPriority().isSet())
        {
            ++withPriority;
            EXPECT_GT(row.getConditionPriority().getValue(), 0);
        }
    EXPECT_EQ(170, withPriority);
    const tStringList& list = rules->getConditionNames();
    EXPECT_EQ(170u, std::set<std::string>(list.begin(), list.end()).size());
}

// ---- Enchantments ----

TEST_F(RulesTablesTest, EnchantmentTables)
{
    const auto& weapons = rules->getWeaponEnchantments();
    const auto& armour = rules->getArmourEnchantments();
    const auto& all = rules->getAllEnchantments();
    ASSERT_EQ(76u, weapons.size());
    ASSERT_EQ(51u, armour.size());
    ASSERT_EQ(127u, all.size());
    EXPECT_EQ("+1 Enhancement", weapons.front().getName());
    EXPECT_EQ("Entangling", weapons.back().getName());
    EXPECT_EQ("Fortification I", armour.front().getName());
    EXPECT_EQ("Ghost Ward", armour.back().getName());
    EXPECT_EQ("Entangling", all[75].getName());
    EXPECT_EQ("Fortification I", all[76].getName());

    struct Case
    {
        const char* name;
        std::int32_t level;
        const char* glow;
    };
    const Case cases[] = {
        {"+3 Enhancement", 3, "Red"}, {"Coup De Grace", 5, "Blue"},     {"Vorpal", 4, "Black"},
        {"Greater Acidic Splash", 4, "Acid"}, {"Wounding", 3, "Acid"}, {"Shattermantle", 2, "Shock"},
        {"Defending", 2, "Ice"},      {"Keen", 1, "Acid"},              {"Fortification III", 5, "Shockacid"},
        {"Quickness", 2, "Shockenergy"}, {"Red", 5, "Firedark"},        {"Spell Resistance I", 3, "Energy"},
        {"Vitality II", 3, "Blood"},  {"Greater Acid Defence", 5, "Acidfrost"}, {"Resilient", 4, "Shock"},
        {"Mirror", 1, "Energy"},      {"Frost", 1, "Ice"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cEnchantmentDefinition* e = rules->findEnchantment(c.name);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(c.level, e->getLevel());
        EXPECT_EQ(c.level, rules->enchantmentBonusValue(c.name));
        EXPECT_EQ(c.glow, e->getGlowColour());
    }
    for (const char* name : {"+6 Enhancement", "flaming", ""})
    {
        EXPECT_EQ(0, rules->enchantmentLevel(name)) << name;
        EXPECT_EQ(nullptr, rules->findEnchantment(name)) << name;
    }

    std::set<std::string> weaponGlows, armourGlows;
    for (const auto& e : weapons)
        weaponGlows.insert(e.getGlowColour());
    for (const auto& e : armour)
        armourGlows.insert(e.getGlowColour());
    EXPECT_EQ((std::set<std::string>{"Acid", "Black", "Blue", "Flaming", "Ice", "Red", "Shock"}), weaponGlows);
    EXPECT_EQ(12u, armourGlows.size());
}

// ---- Classes ----

TEST_F(RulesTablesTest, ClassRows)
{
    struct Case
    {
        const char* name;
        const char* role;
        std::int32_t hitDie, attack, weaponGroups;
        bool fort, ref, will;
        const char* lists;   // the eight spell-list flags as 0/1
        std::int32_t helpTopic;
    };
    const Case cases[] = {
        {"Barbarian", "Pure Melee", 12, 2, 4, true, false, false, "00000000", 23040},
        {"Bishop", "Hybrid Caster", 8, 1, 0, true, false, true, "10000000", 23055},
        {"Monk", "Pure Melee", 8, 1, 0, true, true, true, "00000000", 23100},
        {"Psychic Healer", "Pure Caster", 6, 0, 0, false, false, true, "10000011", 23125},
        {"Samurai", "Pure Melee", 10, 2, 1, true, false, false, "00000000", 23155},
        {"Sorcerer", "Pure Caster", 6, 0, 0, false, false, true, "11000000", 23160},
        {"Warlock", "Pure Caster", 6, 0, 0, false, false, true, "01000010", 23167},
        {"Wizard", "Pure Caster", 6, 0, 0, false, false, true, "01000000", 23170},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cClassDescription* d = rules->findClassEntry(c.name);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(c.role, d->getRole());
        EXPECT_EQ(c.hitDie, d->getHitDie());
        EXPECT_EQ(c.attack, d->getAttackProgression());
        EXPECT_EQ(c.weaponGroups, d->getWeaponGroupChoices());
        EXPECT_EQ(c.fort, d->hasGoodFortitude());
        EXPECT_EQ(c.ref, d->hasGoodReflex());
        EXPECT_EQ(c.will, d->hasGoodWillpower());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c.lists[i] == '1', d->getSpellListFlag(i)) << "list " << i;
        EXPECT_EQ(c.helpTopic, d->getHelpTopic());
    }
}

TEST_F(RulesTablesTest, ClassFeatureCodesAndBonusFeats)
{
    std::size_t codes = 0;
    for (const cClassDescription& d : rules->getClassDescriptions())
    {
        EXPECT_TRUE(d.levelFeatureList(0)->empty()) << d.getName();
        EXPECT_EQ(nullptr, d.levelFeatureList(21));
        for (std::int32_t l = 0; l <= 20; ++l)
            codes += d.levelFeatureList(l)->size();
        // One paragraph on one line, without rich-text marks.
        const std::string text = d.getDescription();
        EXPECT_GT(text.size(), 200u) << d.getName();
        EXPECT_EQ(std::string::npos, text.find_first_of("\n\xA3@")) << d.getName();
        EXPECT_EQ(std::string::npos, text.find("  ")) << d.getName();
    }
    EXPECT_EQ(429u, codes);

    const cClassDescription* barbarian = rules->findClassEntry("Barbarian");
    EXPECT_EQ((tFeatureCodeList{1, 2, 3, 5, 6, 7, 8, 12, 33, 35}), *barbarian->levelFeatureList(1));
    EXPECT_EQ((tFeatureCodeList{32, 34, 29}), *barbarian->levelFeatureList(20));
    const cClassDescription* rogue = rules->findClassEntry("Rogue");
    for (std::int32_t level : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19})
    {
        const tFeatureCodeList& list = *rogue->levelFeatureList(level);
        const int sneak = featureListContains(list, 49) + featureListContains(list, 54) +
                          featureListContains(list, 56) + featureListContains(list, 59) +
                          featureListContains(list, 62) + featureListContains(list, 64) +
                          featureListContains(list, 143) + featureListContains(list, 144) +
                          featureListContains(list, 145) + featureListContains(list, 146);
        EXPECT_EQ(1, sneak) << "level " << level;
    }

    const cClassDescription* fighter = rules->findClassEntry("Fighter");
    EXPECT_EQ(2, fighter->bonusFeatsAtLevel(1));
    EXPECT_EQ(31, fighter->bonusFeatsUpToLevel(20));
    EXPECT_EQ(fighter->bonusFeatsUpToLevel(20), fighter->bonusFeatsUpToLevel(25));
    EXPECT_EQ(0, fighter->bonusFeatsUpToLevel(0));
    EXPECT_EQ(0, fighter->bonusFeatsAtLevel(21));
    EXPECT_FALSE(fighter->levelGrantsBonusFeat(21));
    for (const char* name : {"Cleric", "Psychic Healer", "Sorcerer", "Warlock"})
        EXPECT_EQ(0, rules->findClassEntry(name)->bonusFeatsUpToLevel(20)) << name;
    EXPECT_EQ(1, rules->findClassEntry("Bard")->bonusFeatsAtLevel(1));

    EXPECT_TRUE(rules->findClassEntry("Cleric")->choosesClericDomains());
    EXPECT_TRUE(rules->findClassEntry("Bishop")->hasDomainChoiceAtFirstLevel());
    EXPECT_FALSE(rules->findClassEntry("Paladin")->choosesClericDomains());
    EXPECT_TRUE(barbarian->choosesSpiritAnimals());
    EXPECT_FALSE(fighter->hasSpiritAnimalsAtFirstLevel());
    const cClassDescription* bishop = rules->findClassEntry("Bishop");
    for (std::int32_t level : {5, 10, 15, 20})
        EXPECT_TRUE(featureListContains(*bishop->levelFeatureList(level), 41)) << level;
}

TEST(ClassDescription, BonusFeatsCountFifteenOnceAndSeventyFiveTwice)
{
    cClassDescription d;
    EXPECT_EQ(10, d.getHitDie());
    EXPECT_EQ(2, d.getAttackProgression());
    d.levelFeatureList(3)->assign({15, 75, 4});
    EXPECT_EQ(3, d.bonusFeatsAtLevel(3));
    EXPECT_TRUE(d.levelGrantsBonusFeat(3));
    EXPECT_FALSE(d.levelGrantsBonusFeat(2));
    EXPECT_EQ(3, d.bonusFeatsUpToLevel(20));
    EXPECT_EQ(0, d.bonusFeatsUpToLevel(2));
    EXPECT_EQ(nullptr, d.levelFeatureList(-1));
    EXPECT_FALSE(d.getSpellListFlag(8));
}

// ---- Races ----

TEST_F(RulesTablesTest, RaceRows)
{
    struct Case
    {
        const char* name;
        std::int32_t points, size, speed, armour, topic, attacks;
    };
    const Case cases[] = {
        {"Centaur", 75, 3, 40, 0, 22045, 1}, {"Half-Giant", 73, 4, 20, 0, 22197, 1},
        {"Halfling", 83, 2, 20, 0, 22200, 1}, {"Kobold", 81, 2, 30, 2, 22235, 2},
        {"Mantis", 75, 3, 40, 3, 22265, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cRaceDescription* r = rules->findRace(c.name);
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.points, r->getAbilityPoints());
        EXPECT_EQ(c.size, r->getSizeCategory());
        EXPECT_EQ(c.speed, r->getSpeed());
        EXPECT_EQ(c.armour, r->getNaturalArmour());
        EXPECT_EQ(c.topic, r->getHelpTopic());
        EXPECT_EQ(static_cast<std::size_t>(c.attacks), r->getNaturalAttacks().size());
    }
    const auto& kobold = rules->findRace("Kobold")->getNaturalAttacks();
    EXPECT_EQ("Claw", kobold[0].getName());
    EXPECT_EQ(2, kobold[0].getCount());
    EXPECT_EQ(2, kobold[0].getDamage().getDamageType());
    EXPECT_EQ("Bite", kobold[1].getName());
    EXPECT_EQ(1, kobold[1].getCategory());
    EXPECT_EQ(3, kobold[1].getDamage().getDamageType());
    const cUnarmedAttack& fist = rules->findRace("Human")->getNaturalAttacks()[0];
    EXPECT_EQ("Fist", fist.getName());
    EXPECT_EQ(0, fist.getCategory());
    EXPECT_EQ(20, fist.getCriticalThreat());
    EXPECT_EQ(2, fist.getCriticalMultiplier());
    EXPECT_EQ(1, fist.getDamage().getDamageType());
    EXPECT_EQ(1, fist.getDamage().getDiceCount());
    EXPECT_EQ(3, fist.getDamage().getDieSides());
    EXPECT_EQ(0, fist.getExtraDamage().getDiceCount());

    cUnarmedAttack fresh;
    EXPECT_EQ(1, fresh.getCount());
    EXPECT_EQ(20, fresh.getCriticalThreat());
    EXPECT_EQ(2, fresh.getCriticalMultiplier());
    EXPECT_EQ(3, cRaceDescription().getSize());
}

// ---- Combat overlays ----

TEST_F(RulesTablesTest, CombatOverlayNamesFollowColourAndDirection)
{
    const tStringList& names = rules->getCombatOverlayNames();
    ASSERT_EQ(34u, names.size());
    EXPECT_EQ("Graphics/Combat/GreenArrowRight.png", names[1]);
    EXPECT_EQ("Graphics/Combat/YellowArrowTopLeft.png", names[16]);
    EXPECT_EQ("Graphics/Combat/RedArrowBottomRight.png", names[1 + 8 * 2 + 5]);
    EXPECT_EQ("Graphics/Combat/BlueArrowRight.png", names[25]);
    // Without a GUI context no picture is looked up: every sprite is empty.
    EXPECT_EQ(nullptr, rules->combatOverlay(0).getTexture());
    EXPECT_EQ(nullptr, rules->combatOverlay(33).getTexture());
    EXPECT_EQ(nullptr, rules->combatOverlay(34).getTexture());
    EXPECT_EQ(nullptr, rules->combatOverlay(-1).getTexture());
}

}  // namespace
