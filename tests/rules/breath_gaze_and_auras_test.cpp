// Body-defence auras, breath weapons and gaze attacks: their damage kinds,
// immunities, sheet texts, shapes and ranges, and the difficulty class of
// the saving throw against them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "caster_cast.h"
#include "creature_cast.h"

using namespace castercast;

namespace {

struct AuraCase
{
    const char* label;
    const char* bodyDefence;  // detail of the ability, or null for none
    std::vector<std::pair<const char*, const char*>> auras;  // condition effect and its originator
    std::vector<const char*> flagsOnly;                      // flags set without an effect
    bool has;
    const char* kind;
    const char* origin;
};

void addAura(cCreature& c, const char* name, const char* originator)
{
    cMagicEffect effect;
    effect.type = "Condition";
    effect.name = name;
    effect.originator = originator;
    c.addEffect(effect);
}

}  // namespace

TEST(BodyDefenceTest, KindAndOriginOfTheAura)
{
    const AuraCase cases[] = {
        {"nothing", nullptr, {}, {}, false, "", ""},
        {"the ability before a shield", "Fire Damage", {{"Fire Shield", "Mage"}}, {}, true, "Fire Damage", ""},
        {"a flag without its effect falls to the armours", nullptr, {{"Fire Armour", "Priest"}}, {"Cold Shield"},
         true, "Fire Damage", "Priest"},
        {"a flag alone", nullptr, {}, {"Cold Shield"}, true, "", ""},
        {"babau slime", nullptr, {{"Babau Slime", "Babau"}}, {}, true, "Acid Damage", "Babau"},
        {"cloak of pain", nullptr, {{"Cloak Of Pain", "Cloak"}}, {}, true, "Negative Energy Damage", "Cloak"},
        {"greater electricity armour", nullptr, {{"Greater Electricity Armour", "Wand"}}, {}, true,
         "Electricity Damage", "Wand"},
        {"shields before armours", nullptr, {{"Cold Armour", "First"}, {"Acid Shield", "Second"}}, {}, true,
         "Acid Damage", "Second"},
    };
    for (const AuraCase& c : cases) {
        cCreature creature = fighter();
        if (c.bodyDefence) creature.specialAbilities().add("Body Defence", c.bodyDefence, {});
        for (const auto& aura : c.auras) addAura(creature, aura.first, aura.second);
        for (const char* flag : c.flagsOnly) creature.setConditionFlagByName(flag, 1);
        EXPECT_EQ(c.has, creature.hasBodyDefence()) << c.label;
        EXPECT_EQ(c.kind, creature.bodyDefenceDamageKind()) << c.label;
        EXPECT_EQ(c.origin, creature.bodyDefenceOrigin()) << c.label;
    }
}

TEST(BreathOrGazeTest, EffectsMeetTheirImmunities)
{
    const struct {
        const char* effect;
        const char* immunity;
        const char* group;
    } cases[] = {
        {"Fire Damage", "Fire", "None"},          {"Cold Damage", "Cold", "None"},
        {"Electricity Damage", "Electricity", "None"}, {"Acid Damage", "Acid", "None"},
        {"Sonic Damage", "Sonic", "None"},        {"Force Damage", "Force", "None"},
        {"Blindness", "Blindness", "None"},       {"Sleep", "Sleep", "Mind Affecting"},
        {"Slow", "Slowing", "None"},              {"Confusion", "Compulsion", "Mind Affecting"},
        {"Berserk", "Compulsion", "Mind Affecting"}, {"Paralysis", "Paralysis", "None"},
        {"Petrification", "Petrification", "None"}, {"Spirit Animal Elephant", "Sonic", "None"},
        {"Strength Loss", "Ability Damage", "None"}, {"Constitution Loss", "Ability Damage", "None"},
        {"Level Loss", "Level Drain", "None"},    {"Poison", "None", "None"},
    };
    for (const auto& c : cases) {
        // As a gaze attack of a creature without a breath weapon.
        cCreature creature = fighter();
        creature.specialAbilities().add("Gaze Attack", c.effect, {0, 30});
        EXPECT_EQ(c.immunity, creature.breathOrGazeImmunityName()) << c.effect;
        EXPECT_EQ(c.group, creature.breathOrGazeImmunityGroup()) << c.effect;
        // A given entry answers for itself.
        const cSpecialAbility entry{"Breath Weapon", c.effect, {}};
        EXPECT_EQ(c.immunity, fighter().breathOrGazeImmunityName(&entry)) << c.effect;
    }
    cCreature both = creaturecast::castDragon();
    both.specialAbilities().add("Gaze Attack", "Sleep", {0, 60});
    EXPECT_EQ("Fire", both.breathOrGazeImmunityName());
    EXPECT_EQ("None", both.breathOrGazeImmunityGroup());
    EXPECT_EQ("None", fighter().breathOrGazeImmunityName());
}

TEST(BreathOrGazeTest, SheetTextShapeAndRange)
{
    const cCreature dragon = creaturecast::castDragon();
    const cSpecialAbilityList& fire = dragon.specialAbilities();
    EXPECT_EQ("6d10", fire.breathWeaponEffectText());
    EXPECT_EQ("Fire Damage", fire.breathWeaponEffect());
    EXPECT_EQ("Cone", fire.breathWeaponShape());
    EXPECT_EQ(30, fire.breathWeaponRange());
    EXPECT_EQ(30, fire.breathOrGazeRange());
    ASSERT_NE(nullptr, fire.breathOrGazeAbility());
    EXPECT_EQ("Breath Weapon", fire.breathOrGazeAbility()->name);

    const struct {
        const char* effect;
        std::vector<std::int8_t> values;
        const char* text;
        const char* shape;
    } texts[] = {
        {"Fire Damage", {0, 30, 6, 10}, "10d6", "Cone"}, {"Sleep", {2, 30, 6, 2}, "Sleep", "Line"},
        {"Level Loss", {1, 30}, "Drain", "Line"},         {"Constitution Loss", {0}, "Poison", "Cone"},
        {"Strength Loss", {}, "Weaken", "Cone"},          {"Petrification", {}, "Petrify", "Cone"},
        {"Poison", {0, 30, 6, 2}, "", "Cone"},            {"Sonic Damage", {0, 30, 4, 3}, "3d4", "Cone"},
    };
    for (const auto& t : texts) {
        cSpecialAbilityList list;
        list.add("Breath Weapon", t.effect, t.values);
        list.add("Breath Weapon", "Cold Damage", {1, 60, 8, 8});  // only the first counts
        EXPECT_EQ(t.text, list.breathWeaponEffectText()) << t.effect;
        EXPECT_EQ(t.shape, list.breathWeaponShape()) << t.effect;
    }

    // The elephant's trumpet adds half the owner's Strength modifier.
    const struct {
        int strength;
        const char* text;
    } elephants[] = {{18, "2d8+2"}, {13, "2d8"}, {14, "2d8+1"}, {8, "2d8"}};
    for (const auto& e : elephants) {
        cCreature barbarian = member("Barbarian", 6);
        barbarian.strength().current = static_cast<std::int8_t>(e.strength);
        barbarian.specialAbilities().add("Breath Weapon", "Spirit Animal Elephant", {0, 15, 8, 2});
        EXPECT_EQ(e.text, barbarian.specialAbilities().breathWeaponEffectText()) << e.strength;
    }
    cSpecialAbilityList ownerless;
    ownerless.add("Breath Weapon", "Spirit Animal Elephant", {0, 15, 8, 2});
    EXPECT_EQ("2d8", ownerless.breathWeaponEffectText());

    // A gaze alone: its range, no breath.
    cSpecialAbilityList gaze;
    gaze.add("Gaze Attack", "Paralysis", {0, 30});
    EXPECT_EQ(30, gaze.breathOrGazeRange());
    EXPECT_EQ(0, gaze.breathWeaponRange());
    EXPECT_EQ("", gaze.breathWeaponShape());
    EXPECT_EQ("", gaze.breathWeaponEffectText());
    EXPECT_EQ("", gaze.breathWeaponEffect());
    EXPECT_EQ("Gaze Attack", gaze.breathOrGazeAbility()->name);
    const cSpecialAbilityList empty;
    EXPECT_EQ(nullptr, empty.breathOrGazeAbility());
    EXPECT_EQ(0, empty.breathOrGazeRange());
}

TEST(BreathOrGazeTest, DifficultyClassBreakdown)
{
    const std::string breath = "Breath Weapon";
    const std::string either = "Breath Weapon Or Gaze Attack";
    const std::string gazeKind = "Gaze Attack";
    const struct {
        const char* label;
        float hitDice;
        int constitution;
        int charisma;
        bool hasBreath;
        bool hasGaze;
        const std::string* kind;
        const char* listName;
        std::vector<std::pair<const char*, int>> entries;  // name and value, in order
        int total;
    } cases[] = {
        {"7.5 hit dice, Con 15", 7.5f, 15, 10, true, false, nullptr, "Breath Weapon Difficulty Class",
         {{"Base Value", 10}, {"Half of Hit Dice", 3}, {"Constitution Modifier", 2}}, 15},
        {"both abilities choose the breath", 4.0f, 9, 20, true, true, nullptr, "Breath Weapon Difficulty Class",
         {{"Base Value", 10}, {"Half of Hit Dice", 2}, {"Constitution Modifier", -1}}, 11},
        {"a gaze alone", 6.0f, 9, 16, false, true, nullptr, "Gaze Attack Difficulty Class",
         {{"Base Value", 10}, {"Half of Hit Dice", 3}, {"Charisma Modifier", 3}}, 16},
        {"either kind keeps the name", 6.0f, 20, 12, true, true, &either, "Old Name",
         {{"Base Value", 10}, {"Half of Hit Dice", 3}, {"Charisma Modifier", 1}}, 14},
        {"the breath kind asked of a gazer", 2.0f, 1, 12, false, true, &breath, "Breath Weapon Difficulty Class",
         {{"Base Value", 10}, {"Half of Hit Dice", 1}, {"Constitution Modifier", -5}}, 6},
        {"the gaze kind", 3.0f, 12, 7, false, false, &gazeKind, "Gaze Attack Difficulty Class",
         {{"Base Value", 10}, {"Half of Hit Dice", 1}, {"Charisma Modifier", -2}}, 9},
        {"neither, no kind", 3.0f, 12, 7, false, false, nullptr, "Old Name",
         {{"Base Value", 10}, {"Half of Hit Dice", 1}, {"Charisma Modifier", -2}}, 9},
    };
    for (const auto& c : cases) {
        cCreature creature = fighter();
        creature.hitDice().current = c.hitDice;
        creature.constitution().current = static_cast<std::int8_t>(c.constitution);
        creature.charisma().current = static_cast<std::int8_t>(c.charisma);
        if (c.hasBreath) creature.specialAbilities().add("Breath Weapon", "Fire Damage", {0, 30, 6, 4});
        if (c.hasGaze) creature.specialAbilities().add("Gaze Attack", "Paralysis", {0, 30});
        cModifierList list;
        setModifierListName(list, "Old Name");
        EXPECT_EQ(c.total, creature.breathOrGazeDifficultyClass(list, c.kind)) << c.label;
        EXPECT_EQ(c.listName, getModifierListName(list)) << c.label;
        EXPECT_EQ(21140, getModifierListHelpTopic(list)) << c.label;
        ASSERT_EQ(static_cast<int>(c.entries.size()), countModifiers(list)) << c.label;
        for (int i = 0; i < countModifiers(list); ++i) {
            EXPECT_EQ(c.entries[static_cast<std::size_t>(i)].first, getModifierAt(list, i).name) << c.label;
            EXPECT_EQ(c.entries[static_cast<std::size_t>(i)].second, getModifierAt(list, i).value) << c.label;
        }
    }
    // The topics of the base value tell breath from gaze.
    cCreature dragon = creaturecast::castDragon();
    cModifierList list;
    EXPECT_EQ(18, dragon.breathOrGazeDifficultyClass(list, nullptr));
    EXPECT_EQ(38060, getModifierAt(list, 0).helpTopic);
    EXPECT_EQ(21090, getModifierAt(list, 2).helpTopic);
    cModifierList gazeList;
    dragon.breathOrGazeDifficultyClass(gazeList, &gazeKind);
    EXPECT_EQ(38410, getModifierAt(gazeList, 0).helpTopic);
    EXPECT_EQ(21120, getModifierAt(gazeList, 2).helpTopic);
}

TEST(BreathOrGazeTest, IntensifiedEnergyRaisesTheDie)
{
    cCreature creature = fighter();
    creature.specialAbilities().add("Energy Damage On Hit", "Fire", {6, 1});
    creature.adjustEnergyDamageOnHit(true);
    EXPECT_EQ(8, creature.specialAbilities().find("Energy Damage On Hit")->getDataByte(0));
    creature.adjustEnergyDamageOnHit(false);
    EXPECT_EQ(6, creature.specialAbilities().find("Energy Damage On Hit")->getDataByte(0));
    EXPECT_EQ(1, creature.specialAbilities().find("Energy Damage On Hit")->getDataByte(1));
    // The byte wraps; no ability, or one stored without values, changes nothing.
    creature.specialAbilities().find("Energy Damage On Hit")->setDataByte(0, 127);
    creature.adjustEnergyDamageOnHit(true);
    EXPECT_EQ(-127, creature.specialAbilities().find("Energy Damage On Hit")->getDataByte(0));
    cCreature plain = fighter();
    plain.adjustEnergyDamageOnHit(true);
    EXPECT_EQ(nullptr, plain.specialAbilities().find("Energy Damage On Hit"));
    plain.specialAbilities().add("Energy Damage On Hit", "Fire", {});
    plain.adjustEnergyDamageOnHit(true);
    EXPECT_EQ(0, plain.specialAbilities().find("Energy Damage On Hit")->dataCount());
}
