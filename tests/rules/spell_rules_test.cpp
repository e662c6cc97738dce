// The spell rules for a caster: level, range, area, targets, casting time,
// components, gold cost, energies and options, conditions and description.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"
#include "rules/spell_rules.h"

namespace {

cSpell spellOf(const std::string& name, int level = 1, const std::string& casterClass = "Wizard")
{
    cSpell s;
    s.setName(name);
    s.setLevel(level);
    s.setCasterClass(casterClass);
    return s;
}

cSpellEffect effectOf(const std::string& kind, const std::string& data, const std::string& descriptor = "")
{
    cSpellEffect e;
    e.setKind(kind);
    e.setData(data);
    e.setDescriptor(descriptor);
    return e;
}

// Any non-null token pointer places a creature on a map for these rules.
cCreatureToken* someToken()
{
    static int token = 0;
    return reinterpret_cast<cCreatureToken*>(&token);
}

cCreature casterWith(std::initializer_list<const char*> feats, const std::string& className = "Wizard",
                     bool onMap = true)
{
    cCreature c;
    c.setClassName(className);
    for (const char* feat : feats) c.addFeat(feat, false);
    if (onMap) c.setMapToken(someToken());
    return c;
}

}  // namespace

TEST(SpellRulesTest, LevelForCasterFollowsTheTablesAndMetamagicCosts)
{
    struct Case
    {
        const char* spell;
        int stored;
        std::initializer_list<const char*> feats;
        const char* className;
        const char* metamagic;
        int level;
    };
    const Case cases[] = {
        {"Good Fortune", 9, {"[Champion] Divine Fortune"}, "Champion", "", 7},
        {"Stoneskin Personal", 4,
         {"[Mage Knight] Improved Stoneskin Personal", "[Class] Elemental Sphere, Earth",
          "[Class] Domain Power Protection"},
         "Druid", "", 5},
        {"Stoneskin Personal", 4, {"[Mage Knight] Improved Stoneskin Personal", "[Class] Elemental Sphere, Earth"},
         "Druid", "", 4},
        {"Heal", 6, {"[Class] Elemental Sphere, Water", "[Class] Domain Power Rejuvenation"}, "Druid", "", 5},
        {"Haste", 3, {"[Mage Knight] Improved Haste"}, "Mage Knight", "", 2},
        {"Haste", 3, {"[Mage Knight] Improved Haste", "[Wizard] Green Wizard Improved Widen"}, "Mage Knight",
         "Widen", 3},
        {"Fireball", 3, {}, "Wizard", "Metamagic Maximise", 6},
        {"Fireball", 3, {"[Wizard] Red Wizard Improved Maximise"}, "Wizard", "Metamagic Maximise", 5},
        {"Fireball", 3, {}, "Wizard", "Empower", 5},
        {"Fireball", 3, {"[Wizard] Red Wizard Improved Empower"}, "Wizard", "Empower", 4},
        {"Fireball (Sorcerer)", 3, {"[Wizard] Red Wizard Improved Empower"}, "Wizard", "Empower", 4},
        {"Fireball", 3, {}, "Wizard", "Metamagic Heighten", 3},
        {"Fireball", 3, {}, "Wizard", "Silent", 4},
        {"Shadow Storm", 9, {"[Wizard] Black Wizard Advanced Specialisation"}, "Wizard", "", 8},
        {"Silence", 2, {"[Class] Domain Power Silence"}, "Cleric", "Metamagic Still", 2},
    };
    for (const Case& c : cases) {
        cSpell spell = spellOf(c.spell, c.stored);
        cCreature caster = casterWith(c.feats, c.className);
        EXPECT_EQ(c.level, getSpellLevelForCaster(&spell, &caster, c.metamagic)) << c.spell << " " << c.metamagic;
    }
    cSpell fireball = spellOf("Fireball", 3);
    EXPECT_EQ(3, getSpellLevelForCaster(&fireball, nullptr, "Metamagic Maximise"));
    EXPECT_EQ(0, getSpellLevelForCaster(nullptr, nullptr, ""));
    cSpell power = spellOf("Mind Thrust", 2, "Psionicist");
    cCreature psion = casterWith({}, "Psionicist");
    EXPECT_EQ(2, getSpellLevelForCaster(&power, &psion, "Metamagic Empower"));
}

TEST(SpellRulesTest, LevelBandListsOnlyCommonLearnableSpells)
{
    cSpellList list;
    list.getSpells() = {spellOf("Magic Missile", 1), spellOf("Fireball", 3), spellOf("Red Bolt", 2, "Wizard [Red]"),
                        spellOf("Bless", 1, "Cleric"), spellOf("Hidden", 2)};
    list.getSpells().back().setAvailableAtLevelUp(false);
    EXPECT_EQ((std::vector<std::string>{"Magic Missile", "Bless"}), listSpellNamesByLevelBand(list, 1, 2));
    EXPECT_TRUE(listSpellNamesByLevelBand(list, 7, 9).empty());
}

TEST(SpellRulesTest, RangeCategoryAndDistance)
{
    cSpell cell = spellOf("Cell Division", 1, "Psionicist");
    cell.setRange("Touch");
    cCreature healer = casterWith({"[Psionicist] Psychic Healing", "[Psionicist] Improved Psychic Healing"});
    EXPECT_EQ("Medium", getSpellRangeCategory(cell, &healer));

    cSpell stone = spellOf("Magic Stone", 1, "Cleric");
    stone.setRange("Close");
    cCreature magicCleric = casterWith({"[Class] Domain Power Magic"}, "Cleric");
    cCreature earthDruid = casterWith({"[Class] Elemental Sphere, Earth"}, "Druid");
    EXPECT_EQ("Long", getSpellRangeCategory(stone, &magicCleric));
    EXPECT_EQ("Long", getSpellRangeCategory(stone, &earthDruid));
    EXPECT_EQ("Close", getSpellRangeCategory(stone, nullptr));

    struct Case
    {
        const char* range;
        const char* target;
        std::initializer_list<const char*> feats;
        int extra;
        int distance;
    };
    const Case cases[] = {
        {"Close", "Disc", {}, 0, 9},
        {"Medium", "Disc", {}, 0, 49},
        {"Long", "Disc", {}, 0, 144},
        {"Close", "Disc", {"[All] Extend Spell Range II"}, 0, 25},
        {"Close", "Disc", {"[All] Epic Spell Range", "[All] Extend Spell Range I"}, 0, 49},
        {"Touch", "Disc", {"[All] Epic Spell Range"}, 3, 2},
        {"Personal", "Disc", {}, 0, 0},
        {"Close", "Cone", {}, 6, 36},
        {"Close", "Cone", {}, 0, 9},
        {"Sideways", "Disc", {}, 0, -1},
    };
    for (const Case& c : cases) {
        cSpell spell = spellOf("Some Spell");
        spell.setRange(c.range);
        spell.setTarget(c.target);
        cCreature caster = casterWith(c.feats);
        EXPECT_EQ(c.distance, getSpellRangeDistance(&spell, &caster, c.extra)) << c.range << " " << c.extra;
    }
}

TEST(SpellRulesTest, ReadiedAttackNeedsAQuickRangedDamagingSpell)
{
    cSpellList list;
    cSpell bolt = spellOf("Bolt");
    bolt.setRange("Medium");
    bolt.setCastingTime("Standard action");
    bolt.setTarget("One or more creatures");
    bolt.setAiType("Single target damage");
    cSpell silence = bolt;
    silence.setName("Silence");
    silence.setShortName("Silence");
    silence.setAiType("Utility");
    cSpell cone = bolt;
    cone.setName("Cone Bolt");
    cone.setTarget("Cone");
    list.getSpells() = {bolt, silence, cone};
    list.rebuildIndexes();
    EXPECT_TRUE(spellSuitsReadiedAttack(list, "Bolt", nullptr, nullptr, false, ""));
    EXPECT_TRUE(spellSuitsReadiedAttack(list, "Silence", nullptr, nullptr, false, ""));
    EXPECT_FALSE(spellSuitsReadiedAttack(list, "Cone Bolt", nullptr, nullptr, false, ""));
    EXPECT_FALSE(spellSuitsReadiedAttack(list, "Nothing", nullptr, nullptr, false, ""));
    cSpecialAbility slow{"Spell Like Ability", "Bolt", {1, 1, 5, 3}};
    EXPECT_FALSE(spellSuitsReadiedAttack(list, "Bolt", &slow, nullptr, false, ""));
    EXPECT_FALSE(spellSuitsReadiedAttack(list, "Bolt", nullptr, nullptr, false, "Full action"));
}

TEST(SpellRulesTest, AreaRadiusForACaster)
{
    struct Case
    {
        const char* spell;
        int stored;
        std::initializer_list<const char*> feats;
        const char* className;
        cSpellUseState use;
        int radius;
    };
    const Case cases[] = {
        {"Turn Undead", 10, {}, "Cleric", {}, 30},
        {"Turn Undead", 10, {"[Cleric] Extra Turning"}, "Cleric", {}, 45},
        {"Ice Storm", 20, {}, "Druid", {8, 0}, 25},
        {"Ice Storm", 20, {}, "Druid", {9, 0}, 30},
        {"Ice Storm", 20, {}, "Druid", {10, 0}, 30},
        {"Ice Storm", 20, {}, "Druid", {11, 0}, 35},
        {"Greater Ice Storm", 20, {}, "Druid", {14, 0}, 40},
        {"Greater Ice Storm", 20, {}, "Druid", {16, 0}, 45},
        {"Greater Ice Storm", 20, {}, "Druid", {17, 0}, 50},
        {"Psionic Blast", 20, {}, "Psionicist", {1, 0}, 20},
        {"Psionic Blast", 20, {}, "Psionicist", {1, 3}, 30},
        {"Psionic Blast", 20, {}, "Psionicist", {1, 4}, 40},
        {"Psionic Blast", 20, {}, "Psionicist", {1, 8}, 50},
        {"Stomp", 20, {"[Psychic Warrior] Improved Stomp"}, "Psychic Warrior", {}, 30},
        {"Boulder Strike", 10, {"[Class] Elemental Sphere, Earth"}, "Druid", {}, 20},
        {"Mass Cure Light Wounds", 20, {"[Class] Elemental Sphere, Water", "[Druid] Widened Healing"}, "Druid", {},
         25},
        {"Mass Heal", 20, {"[Class] Elemental Sphere, Water"}, "Druid", {}, 20},
        {"Mass Harm", 20, {"[Cleric] Widened Healing And Destruction"}, "Cleric", {}, 25},
    };
    for (const Case& c : cases) {
        cSpell spell = spellOf(c.spell);
        spell.setRadiusOrLength(c.stored);
        cCreature caster = casterWith(c.feats, c.className);
        EXPECT_EQ(c.radius, getSpellAreaRadius(&spell, &caster, &c.use)) << c.spell;
    }
    cSpell storm = spellOf("Ice Storm");
    storm.setRadiusOrLength(20);
    cCreature druid = casterWith({}, "Druid", false);
    EXPECT_EQ(20, getSpellAreaRadius(&storm, &druid, nullptr));   // no use under way: the stored size
    EXPECT_EQ(20, getSpellAreaRadius(&storm, nullptr));
}

TEST(SpellRulesTest, TargetKindsTouchAttacksAndRepeats)
{
    cSpell dispel = spellOf("Dispel Magic");
    dispel.setShortName("Dispel Magic");
    dispel.setTarget("Disc");
    EXPECT_EQ("Disc", getSpellTarget(&dispel, "Dispel Area", nullptr));
    EXPECT_EQ("One or more creatures", getSpellTarget(&dispel, "Single Effect", nullptr));
    EXPECT_TRUE(spellHasAreaTarget(&dispel));
    cSpell purification = spellOf("Purification", 1, "Psionicist");
    purification.setShortName("Purification");
    purification.setTarget("Caster");
    cCreature plain = casterWith({});
    cCreature healer = casterWith({"[Psychic Healer] Psychic Healing"});
    EXPECT_EQ("Caster", getSpellTarget(&purification, "", &plain));
    EXPECT_EQ("One or more creatures", getSpellTarget(&purification, "", &healer));

    cSpell grasp = spellOf("Shocking Grasp");
    grasp.setMeleeTouch(true);
    cCreature red = casterWith({"[Wizard] Red Wizard Improved Reach"});
    EXPECT_EQ(0, spellRequiresMeleeTouch(&grasp, &red));
    EXPECT_EQ(1, spellRequiresRangedTouch(&grasp, &red));
    EXPECT_EQ(1, spellRequiresMeleeTouch(&grasp, nullptr));
    cSpell ally = spellOf("Ray of Help");
    ally.setRangedTouch(true);
    ally.setAlliesSkipSaves(true);
    cCreature target;
    EXPECT_EQ(0, spellRequiresRangedTouch(&ally, &red, &target, false));
    EXPECT_EQ(1, spellRequiresRangedTouch(&ally, &red, nullptr));
    cSpell curing = spellOf("Curing", 1, "Cleric");
    cCreature flux = casterWith({"[Class] Domain Power Flux"}, "Cleric");
    EXPECT_EQ(0, spellRequiresRangedTouch(&curing, &flux, &target, false));
    EXPECT_EQ(1, spellRequiresRangedTouch(&curing, &flux, &target, true));

    struct Case
    {
        const char* text;
        int level;
        int count;
    };
    const Case cases[] = {
        {"7", 1, 7},
        {"1 per two levels rounded up", 0, 1},
        {"1 per two levels rounded up", 2, 1},
        {"1 per two levels rounded up", 5, 3},
        {"1 per two levels rounded up", 20, 10},
        {"3 at CL 3, 4 at CL 4, 5 at CL 5+", 4, 4},
        {"1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+", 9, 5},
        {"1 at CL 1-6, 2 at CL 7-10, 3 at CL 11+", 10, 2},
        {"3 at CL 1-14, 4 at CL 15-18, 5 at CL 19+", 19, 5},
        {"Mind Hammer", 5, 1},
        {"Something else", 5, 1},
    };
    for (const Case& c : cases) {
        cSpell spell = spellOf("Ray");
        spell.setTimesRepeated(c.text);
        cCreature caster = casterWith({});
        caster.hitDice().current = static_cast<float>(c.level);
        EXPECT_EQ(c.count, getSpellTargetCount(&spell, &caster)) << c.text << " " << c.level;
    }
    cSpell missile = spellOf("Magic Missile");
    missile.setTimesRepeated("1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+");
    cCreature master = casterWith({"[Wizard] Improved Magic Missile", "[Wizard] Greater Magic Missile"});
    master.hitDice().current = 13.0f;
    EXPECT_EQ(7, getSpellTargetCount(&missile, &master));
    cSpell power = spellOf("Swarm", 1, "Psionicist");
    power.setAugmentation("+1 target and +1 difficulty class per two PPs");
    power.setTimesRepeated("3");
    cCreature psion = casterWith({}, "Psionicist");
    const cSpellUseState one{1, 1}, two{1, 2}, three{1, 3}, none{1, 0};
    EXPECT_EQ(1, getSpellTargetCount(&power, &psion, &one));
    EXPECT_EQ(2, getSpellTargetCount(&power, &psion, &two));
    EXPECT_EQ(2, getSpellTargetCount(&power, &psion, &three));
    EXPECT_EQ(3, getSpellTargetCount(&power, &psion, &none));
}

TEST(SpellRulesTest, CastingTimeComponentsAndAutomaticMetamagic)
{
    cSpell cure = spellOf("Cure Serious Wounds", 3, "Cleric");
    cure.setMayBeMaximised(true);
    cure.setMayBeSilenced(true);
    cure.setVerbal(true);
    cure.setSomatic(true);
    cCreature life = casterWith({"[Class] Domain Power Life"}, "Cleric");
    EXPECT_FALSE(spellMayBeMaximised(&cure, &life));
    EXPECT_TRUE(spellMayBeMaximised(&cure, nullptr));
    cCreature offMap = casterWith({"[Class] Domain Power Life"}, "Cleric", false);
    EXPECT_TRUE(spellMayBeMaximised(&cure, &offMap));

    cSpell mass = spellOf("Mass Cure Light Wounds", 5, "Cleric");
    cCreature water = casterWith({"[Class] Elemental Sphere, Water"}, "Druid");
    cCreature earth = casterWith({"[Class] Elemental Sphere, Earth"}, "Druid");
    EXPECT_TRUE(spellIsAutoEmpowered(&mass, &water));
    EXPECT_FALSE(spellIsAutoEmpowered(&mass, &earth));
    cSpell stone = spellOf("Magic Stone", 1, "Druid");
    cCreature magic = casterWith({"[Class] Domain Power Magic"}, "Cleric");
    EXPECT_TRUE(spellIsAutoEmpowered(&stone, &earth));
    EXPECT_TRUE(spellIsAutoEmpowered(&stone, &magic));

    cSpell paralysis = spellOf("Remove Paralysis", 2, "Cleric");
    paralysis.setVerbal(true);
    paralysis.setSomatic(true);
    paralysis.setMayBeSilenced(true);
    paralysis.setMayBeStilled(true);
    cCreature silent = casterWith({"[Class] Domain Power Silence"}, "Cleric");
    EXPECT_FALSE(spellHasVerbalComponent(&paralysis, &silent, ""));
    EXPECT_FALSE(spellHasSomaticComponent(&paralysis, &silent, ""));
    EXPECT_FALSE(spellMayBeSilenced(&paralysis, &silent));
    EXPECT_FALSE(spellMayBeStilled(&paralysis, &silent));
    EXPECT_TRUE(spellHasVerbalComponent(&paralysis, nullptr, ""));
    EXPECT_FALSE(spellHasVerbalComponent(&paralysis, nullptr, "Silent"));
    EXPECT_FALSE(spellHasVerbalComponent(&paralysis, nullptr, "Metamagic Silent"));
    EXPECT_FALSE(spellHasSomaticComponent(&paralysis, nullptr, "Still"));
    EXPECT_TRUE(spellHasSomaticComponent(&paralysis, nullptr, "Metamagic Silent"));
    cSpell power = paralysis;
    power.setCasterClass("Psychic Warrior");
    EXPECT_FALSE(spellHasVerbalComponent(&power, nullptr, ""));
    EXPECT_FALSE(spellHasSomaticComponent(&power, nullptr, ""));

    cSpell quick = spellOf("Quick");
    quick.setCastingTime("Free action");
    cCreature fighter = casterWith({});
    EXPECT_EQ("Move action", getSpellCastingTime(&quick, &fighter, true));
    EXPECT_EQ(1, getSpellActionCode(&quick, &fighter, true));
    EXPECT_EQ("Free action", getSpellCastingTime(&quick, nullptr, true));
    quick.setCastingTime("Full-round action");
    fighter.setConditionFlagByName("Accelerated", 1);
    EXPECT_EQ("Standard action", getSpellCastingTime(&quick, &fighter, false));
    quick.setCastingTime("Whenever");
    EXPECT_EQ(0, getSpellActionCode(&quick, nullptr, false));
}

TEST(SpellRulesTest, EnergyChoiceChangesDataArrowSoundAndColour)
{
    cSpell fireball = spellOf("Fireball", 3);
    fireball.setDescriptor1("Fire");
    fireball.setArrowType("Fire Comet");
    fireball.setAffectedSound("Stored.wav");
    fireball.setBurstSound("Boom.wav");
    const cSpellEffect fire = effectOf("Deal damage", "Damage fire", "Fire");
    EXPECT_EQ("Cold", getSpellEnergyType(&fireball, "Fireball", "Cold"));
    EXPECT_EQ("Damage cold", adjustSpellEffectForEnergy(fire, "Fireball", "Cold"));
    EXPECT_EQ("Cold Comet", getSpellArrowTypeForEnergy(&fireball, "Fireball", "Cold"));
    EXPECT_EQ("Magic damaged by cold.wav", getSpellAffectedSound(&fireball, "Fireball", "Cold", "", 0));
    EXPECT_EQ("Magic gust of wind.wav", getSpellBurstSound(&fireball, "Fireball", "Cold", nullptr));
    EXPECT_EQ("Fire Comet", getSpellArrowTypeForEnergy(&fireball, "Fireball", "Fire"));
    EXPECT_EQ("Stored.wav", getSpellAffectedSound(&fireball, "Fireball", "Fire", "", 0));
    EXPECT_EQ("Boom.wav", getSpellBurstSound(&fireball, "Fireball", "Fire", nullptr));
    EXPECT_EQ("Damage fire", adjustSpellEffectForEnergy(fire, "Fireball", "Fire"));

    const cSpellEffect hail = effectOf("Deal damage", "Damage bludgeoning");
    const cSpellEffect cold = effectOf("Deal damage", "Damage cold");
    EXPECT_EQ("Damage bludgeoning", adjustSpellEffectForEnergy(hail, "Ice Storm", "Fire"));
    EXPECT_EQ("Damage fire", adjustSpellEffectForEnergy(cold, "Ice Storm", "Fire"));
    cSpell greater = spellOf("Greater Ice Storm", 7);
    greater.setDescriptor1("Cold");
    EXPECT_EQ("Cold", getSpellEnergyType(&greater, "Greater Ice Storm", "Fire"));
    EXPECT_EQ("Damage fire", adjustSpellEffectForEnergy(cold, "Greater Ice Storm", "Fire"));

    cSpell orb = spellOf("Energy Orb");
    orb.setEffectColour("Purple");
    orb.setVisualEffect("On targets: sparkles");
    EXPECT_EQ("Purple", getSpellEffectColour(&orb, "Energy Orb", "Acid"));
    EXPECT_EQ("On targets: sparkles", getSpellVisualEffect(&orb, "Energy Orb", "Acid"));
    EXPECT_EQ("Green", getSpellArrowTypeForEnergy(&orb, "Energy Orb", "Acid"));
    EXPECT_EQ("Magic damaged by acid.wav", getSpellAffectedSound(&orb, "Energy Orb", "Acid", "", 0));
    EXPECT_TRUE(isVisualEffectOnTargets(&orb));
    EXPECT_EQ("None", getSpellEffectColour(&orb, "Energy Chain", "Electricity"));
    EXPECT_EQ("Yellow", getSpellEffectColour(&orb, "Energy Wall", "Electricity"));
    EXPECT_EQ("On area: lightning", getSpellVisualEffect(&orb, "Energy Bolt", "Electricity"));
    EXPECT_EQ("Magic enfeebled.wav", getSpellAffectedSound(&orb, "Anything", "", "Green", 0));

    // With no name and no option every rule answers with the stored field.
    EXPECT_EQ("Fire", getSpellEnergyType(&fireball, "", ""));
    EXPECT_EQ("Fire Comet", getSpellArrowTypeForEnergy(&fireball, "", ""));
    EXPECT_EQ("Boom.wav", getSpellBurstSound(&fireball, "", "", nullptr));
    const cSpellEffect nine = effectOf("Give condition", "Condition");
    EXPECT_EQ("Damage cold", adjustSpellEffectForEnergy(nine, "Fireball", "Cold"));
    EXPECT_EQ("Condition stunned", adjustSpellEffectForEnergy(effectOf("", "Condition stunned"), "Fireball", "Cold"));

    fireball.getEffects().push_back(fire);
    fireball.setShortName("Fireball");
    EXPECT_TRUE(spellDealsFireDamage(&fireball, ""));
    EXPECT_FALSE(spellDealsFireDamage(&fireball, "Cold"));
}

TEST(SpellRulesTest, OptionsIconsSongsAndDescriptors)
{
    cSpell orb = spellOf("Chromatic Orb");
    orb.setShortName("Chromatic Orb");
    cCreature plain = casterWith({});
    cCreature master = casterWith({"[Wizard] Orb Master"});
    master.setBaseCasterLevel(7);
    master.hitDice() = cFloatPair{7.0f, 7.0f};
    std::string first = "x";
    EXPECT_TRUE(spellOptionIsAvailable(&orb, "None", &plain));
    EXPECT_FALSE(spellOptionIsAvailable(&orb, "None", &plain, &first));
    EXPECT_EQ("", first);
    EXPECT_FALSE(spellOptionIsAvailable(&orb, "Sickened", &plain));
    EXPECT_TRUE(spellOptionIsAvailable(&orb, "Confusion", &master, &first));
    EXPECT_EQ("Sickened", first);
    EXPECT_FALSE(spellOptionIsAvailable(&orb, "Blinded", &master));

    cSpell fireball = spellOf("Fireball", 3);
    fireball.setShortName("Fireball");
    cCreature warlock = casterWith({"[Warlock] Arcane Transmutation"}, "Warlock");
    cCreature converter = casterWith({"[Warlock] Arcane Transmutation", "[Warlock] Energy Conversion"}, "Warlock");
    EXPECT_TRUE(spellOptionIsAvailable(&fireball, "Cold", &warlock));
    EXPECT_FALSE(spellOptionIsAvailable(&fireball, "Acid", &warlock));
    EXPECT_TRUE(spellOptionIsAvailable(&fireball, "Acid", &converter));
    EXPECT_FALSE(spellOptionIsAvailable(&fireball, "Sonic", &converter));

    struct Icon
    {
        const char* spell;
        const char* option;
        const char* icon;
    };
    const Icon icons[] = {
        {"Energy Ray", "Electricity", "Graphics/SpellIcons/Scorching-Ray-Force.png"},
        {"Energy Bolt", "Electricity", "Graphics/SpellIcons/Lightning-Bolt.png"},
        {"Energy Wall", "Sonic", "Graphics/SpellIcons/Wall-Of-Sonic.png"},
        {"Mass Enhance Ability", "Wisdom", "Graphics/SpellIcons/Enhance-Ability-Mass-Wisdom.png"},
        {"Mass Elemental Weapon", "Elemental Weapon (Frost)", "Graphics/SpellIcons/Elemental-Weapon-Cold-Mass.png"},
        {"Greater Dispel", "", "Graphics/SpellIcons/Dispel-Effect.png"},
        {"Dispel", "Target Area", "Graphics/SpellIcons/Dispel.png"},
        {"Pipes of Pain", "Stunning", "Graphics/SpellIcons/Sound-Burst.png"},
        {"Pipes of Pain", "Sickening", "Graphics/SpellIcons/Sound-Burst-Sickening.png"},
        {"Breath Weapon", "", "Graphics/SpellIcons/Breath-Weapon-Fire.png"},
        {"Energy Orb", "Plasma", "Stored.png"},
        {"Mirror Image", "Fire", "Stored.png"},
    };
    for (const Icon& i : icons) {
        cSpell spell = spellOf(i.spell);
        spell.setShortName(i.spell);
        spell.setIconPath("Stored.png");
        EXPECT_EQ(i.icon, getSpellIconForOption(&spell, i.option, nullptr)) << i.spell << " " << i.option;
    }
    cSpell breath = spellOf("Breath Weapon");
    breath.setShortName("Breath Weapon");
    breath.setIconPath("Stored.png");
    const cSpecialAbility odd{"Breath Weapon", "Glitter Damage", {}};
    const cSpecialAbility drain{"Gaze Attack", "Level Loss", {}};
    EXPECT_EQ("Stored.png", getSpellIconForOption(&breath, "", &odd));
    EXPECT_EQ("Graphics/SpellIcons/Enervation-Energy-Drain.png", getSpellIconForOption(&breath, "", &drain));

    const cSpellEffect prone = effectOf("Give condition", "Condition prone");
    EXPECT_EQ("Tripping", getSpellEffectDescriptor(prone, "", "", nullptr));
    std::string second;
    const cSpellEffect held = effectOf("Give condition", "Condition paralysed to humanoid [Held]", "Mind Affecting");
    EXPECT_EQ("Mind Affecting", getSpellEffectDescriptor(held, "", "", nullptr, &second));
    EXPECT_EQ("Paralysis", second);
    const cSpellEffect chromatic = effectOf("Give condition", "Condition chromatic orb", "Stored");
    EXPECT_EQ("Blindness", getSpellEffectDescriptor(chromatic, "Chromatic Orb", "Blinded", nullptr));
    const cSpellUseState level8{8, 0};
    EXPECT_EQ("Mind Affecting", getSpellEffectDescriptor(chromatic, "Chromatic Orb", "", &plain, &second, &level8));
    EXPECT_EQ("Compulsion", second);
    EXPECT_EQ("Stored", getSpellEffectDescriptor(chromatic, "Chromatic Orb", "", nullptr, &second));
    const cSpellEffect burn = effectOf("Deal damage", "Damage fire", "Fire");
    EXPECT_EQ("Cold", getSpellEffectDescriptor(burn, "Fireball", "Cold", nullptr));
    EXPECT_EQ("Fire", getSpellEffectDescriptor(burn, "Energy Orb", "Cold", nullptr));
    orb.getEffects().push_back(prone);
    EXPECT_TRUE(spellHasEffectDescriptor(&orb, "Tripping"));
    EXPECT_FALSE(spellHasEffectDescriptor(&orb, "Sleep"));

    cSpell march = spellOf("Battle March", 1, "Bard (Songs)");
    march.setBurstSound("Stored.wav");
    cCreature bard = casterWith({}, "Bard");
    EXPECT_EQ("Stored.wav", getSpellBurstSound(&march, "Battle March", "", &bard));
    EXPECT_EQ("Stored.wav", getSpellBurstSound(&march, "Battle March", "", nullptr));
}

TEST(SpellRulesTest, AugmentationAndCastingNow)
{
    cSpell power = spellOf("Blast", 3, "Psionicist");
    power.setAugmentation("+1 damage die per two PPs");
    cCreature psion = casterWith({}, "Psionicist");
    psion.setBaseCasterLevel(9);
    psion.hitDice() = cFloatPair{9.0f, 9.0f};
    psion.setPowerPoints(9);
    for (int points : {5, 7, 9}) EXPECT_TRUE(isValidAugmentation(&power, &psion, points, false)) << points;
    for (int points : {4, 6, 8, 10}) EXPECT_FALSE(isValidAugmentation(&power, &psion, points, false)) << points;
    EXPECT_EQ(9, getMaxCastingLevel(&power, &psion));
    EXPECT_EQ(5, getSpellMinimumCasterLevel(&power, &psion));
    EXPECT_TRUE(canCastSpellNow(&power, &psion, "Metamagic Empower"));
    psion.setPowerPoints(4);
    EXPECT_EQ(0, getMaxCastingLevel(&power, &psion));
    EXPECT_EQ(5, getMaxCastingLevelByCasterLevel(&power, &psion));
    EXPECT_FALSE(canCastSpellNow(&power, &psion, ""));

    psion.setPowerPoints(9);
    power.setAugmentation("None");
    EXPECT_FALSE(isValidAugmentation(&power, &psion, 5, false));
    EXPECT_TRUE(isValidAugmentation(&power, &psion, 5, true));
    EXPECT_EQ(5, getMaxCastingLevel(&power, &psion));

    cSpell quick = spellOf("Quick", 1, "Psionicist");
    quick.setAugmentation("Move action for four PPs or free action for eight PPs");
    for (int points = 2; points <= 9; ++points)
        EXPECT_EQ(points == 5 || points == 9, isValidAugmentation(&quick, &psion, points, false)) << points;

    cSpell leech = spellOf("Mind Leech", 1, "Psionicist");
    leech.setAugmentation("+5 points per PP, up to 50");
    psion.setPowerPoints(20);
    psion.setBaseCasterLevel(20);
    psion.hitDice() = cFloatPair{20.0f, 20.0f};
    EXPECT_TRUE(isValidAugmentation(&leech, &psion, 6, false));
    EXPECT_FALSE(isValidAugmentation(&leech, &psion, 7, false));
    psion.addFeat("[Psionicist] Improved Mind Leech", false);
    EXPECT_TRUE(isValidAugmentation(&leech, &psion, 7, false));

    cSpell spell = spellOf("Bolt", 2);
    cCreature wizard = casterWith({});
    wizard.spellSlots() = {{1, 1}, {1, 1}, {1, 0}, {1, 1}};
    EXPECT_TRUE(canCastSpellNow(&spell, &wizard, "Metamagic Empower"));
    EXPECT_FALSE(canCastSpellNow(&spell, &wizard, "Metamagic Still"));
    EXPECT_FALSE(canCastSpellNow(&spell, &wizard, "Metamagic Maximise"));
}

TEST(SpellRulesTest, EnemiesOnlyGivenConditionsAndRealSpells)
{
    cSpell splash = spellOf("Shocking Splash", 1, "Druid");
    cCreature notStorm = casterWith({"[Storm Warrior] Improved Shocking Splash"}, "Druid");
    cCreature storm = casterWith({"[Storm Warrior] Improved Shocking Splash"}, "Storm Warrior");
    EXPECT_EQ(0, spellAffectsEnemiesOnly(&splash, &notStorm));
    EXPECT_EQ(1, spellAffectsEnemiesOnly(&splash, &storm));
    cSpell fireball = spellOf("Fireball (Sorcerer)", 3);
    cCreature shaper = casterWith({"[Wizard] Spell Shaping Fireball"});
    EXPECT_EQ(1, spellAffectsEnemiesOnly(&fireball, &shaper));
    EXPECT_EQ(0, spellAffectsEnemiesOnly(&fireball, nullptr));

    const cSpellUseState use{18, 0};
    cSpell cloud = spellOf("Stinking Cloud", 3);
    EXPECT_EQ("", getSpellGivenCondition(&cloud, true, &use, &shaper));
    cloud.getEffects().push_back(effectOf("Terrain effect (ground)", "Create stinking cloud"));
    EXPECT_EQ("Nauseated", getSpellGivenCondition(&cloud, true, &use, &shaper));
    EXPECT_EQ("", getSpellGivenCondition(&cloud, false, nullptr, nullptr));
    cloud.getEffects().push_back(effectOf("Give condition", "Condition paralysed to undead [Halted]"));
    EXPECT_EQ("Condition paralysed to undead [Halted]", getSpellGivenCondition(&cloud, false, nullptr, nullptr));
    EXPECT_EQ("Halted", getSpellGivenCondition(&cloud, true, nullptr, nullptr));
    cloud.getEffects().back().setData("Condition blinded");
    EXPECT_EQ("Blinded", getSpellGivenCondition(&cloud, true, nullptr, nullptr));
    cSpell orb = spellOf("Chromatic Orb");
    orb.getEffects().push_back(effectOf("Give condition", "Condition chromatic orb"));
    for (const auto& row : {std::make_pair(1, "Sickened"), std::make_pair(18, "Nauseated"), std::make_pair(19, "Held")}) {
        const cSpellUseState at{row.first, 0};
        EXPECT_EQ(row.second, getSpellGivenCondition(&orb, true, &at, &shaper)) << row.first;
    }

    cSpell breath = spellOf("Breath Weapon");
    breath.setShortName("Breath Weapon");
    cSpell monk = spellOf("Mirror Image (Monk)");
    cSpell mirror = spellOf("Mirror Image");
    mirror.setShortName("Mirror Image");
    EXPECT_FALSE(isRealSpell(&breath));
    EXPECT_FALSE(isRealSpell(&monk));
    EXPECT_TRUE(isRealSpell(&mirror));
    EXPECT_TRUE(isRealSpell(&splash));   // short name not filled yet
    EXPECT_FALSE(isRealSpell(nullptr));
}

TEST(SpellRulesTest, GoldCostAndDescription)
{
    cSpell freedom = spellOf("Freedom of Movement Personal", 4, "Druid");
    freedom.setGoldCost(40);
    cCreature apt = casterWith({"[Druid] Environmental Aptitude"}, "Druid");
    cCreature plain = casterWith({}, "Druid");
    EXPECT_EQ(0, getSpellGoldCost(&freedom, &apt));
    EXPECT_EQ(40, getSpellGoldCost(&freedom, &plain));
    cSpell other = spellOf("Haste", 3);
    other.setGoldCost(40);
    EXPECT_EQ(40, getSpellGoldCost(&other, &apt));

    cSpell fireball = spellOf("Fireball", 3, "Wizard [Red]");
    fireball.setIconPath("Graphics/SpellIcons/Fireball.png");
    fireball.setDescription("A ball of fire.");
    fireball.setSchool("Evocation");
    fireball.setDescriptor1("Fire");
    fireball.setDescriptor2("None");
    fireball.setVerbal(true);
    fireball.setSomatic(true);
    fireball.setRange("Long");
    fireball.setCastingTime("Standard action");
    fireball.setGoldCost(25);
    fireball.setSpreads(true);
    fireball.setEnemiesOnly(true);
    fireball.getEffects().push_back(effectOf("Deal damage", "Damage fire", "Fire"));
    fireball.getEffects().push_back(effectOf("Give condition", "Condition prone"));
    EXPECT_EQ("@Graphics/SpellIcons/Fireball.png@\xA3" "Fireball\xA3\n\nEvocation [Fire] [Tripping] [Spread]\n\n"
              "\xA3Level:|dark red\xA3 Wizard [Red] 3\n\xA3" "Components:|dark red\xA3 Verbal, Somatic\n"
              "\xA3" "Casting Time:|dark red\xA3 Standard action\n\xA3Range:|dark red\xA3 Long\n"
              "Gold Cost: 25\nNo Spell Resistance\nAffects Enemies Only\n\nA ball of fire."
              "\n\nList of @LEVEL_3_WIZARD_SPELLS@.\n\nList of @WIZARD_SPELLS@.",
              getSpellDescriptionText(nullptr, "", &fireball));

    cSpell power = spellOf("Ego Whip", 2, "Psychic Warrior");
    power.setVerbal(true);
    power.setSomatic(true);
    power.setXpCost(100);
    power.setGoldCost(25);
    const std::string text = getSpellDescriptionText(nullptr, "", &power);
    EXPECT_EQ(0u, text.find("\xA3" "Ego Whip\xA3"));
    EXPECT_NE(std::string::npos, text.find("\xA3" "Components:|dark red\xA3 -\n"));
    EXPECT_NE(std::string::npos, text.find("\xA3Gold Cost:|dark red\xA3 25\n\xA3XP Cost:|dark red\xA3 100\n"));
    EXPECT_NE(std::string::npos, text.find("@LEVEL_2_PSYCHIC_WARRIOR_POWERS@.\n\nList of @PSYCHIC_WARRIOR_POWERS@."));

    cSpellList list;
    cSpell song = spellOf("Song (Bard)", 1, "Bard");
    song.setDescription("Sung.");
    cSpell kata = spellOf("Kata", 1, "Monk");
    kata.setDescription("Still.");
    list.getSpells() = {song, kata};
    list.rebuildIndexes();
    list.getSpells()[0].setShortName("Song");
    list.rebuildIndexes();
    EXPECT_EQ("", getSpellDescriptionText(&list, "Nothing", nullptr));
    const std::string sung = getSpellDescriptionText(&list, "Song", nullptr);
    EXPECT_EQ(sung.size() - std::string("Sung.\n\nList of @BARD_SPELLS@.").size(), sung.rfind("Sung."));
    const std::string still = getSpellDescriptionText(&list, "Kata", nullptr);
    EXPECT_EQ(still.size() - 6, still.rfind("Still."));
}

TEST(SpellRulesTest, ClassGroupsAndEffectQueries)
{
    cSpell wizard = spellOf("Bolt", 1, "Wizard");
    for (const char* k : {"Sorcerer", "Warlock", "Mage Knight"}) EXPECT_TRUE(canClassUseSpell(&wizard, k, "", "", ""));
    EXPECT_FALSE(canClassUseSpell(&wizard, "Cleric", "", "", ""));
    cSpell rogue = spellOf("Trick", 1, "Rogue");
    EXPECT_FALSE(canClassUseSpell(&rogue, "Rogue", "", "", "Swashbuckler"));
    EXPECT_TRUE(canClassUseSpell(&rogue, "Rogue", "", "", ""));
    cSpell red = spellOf("Red", 1, "Wizard [Red]");
    EXPECT_TRUE(canClassUseSpell(&red, "Bard", "", "Vevevur", ""));
    EXPECT_FALSE(canClassUseSpell(&red, "Wizard", "", "", ""));
    cSpell cosmos = spellOf("Stars", 1, "Druid [Cosmos]");
    EXPECT_TRUE(isDivineSpell(&cosmos));
    EXPECT_TRUE(canClassUseSpell(&cosmos, "Druid", "Cosmos", "", ""));
    EXPECT_TRUE(spellSuitsClassGroup(&cosmos, "Cleric"));
    cSpell bard = spellOf("Tune", 1, "Bard");
    EXPECT_TRUE(isArcaneSpell(&bard));
    EXPECT_TRUE(isBardSpell(&bard));
    EXPECT_FALSE(isDivineSpell(nullptr));

    cSpell empty = spellOf("Nothing");
    EXPECT_FALSE(isSummonSpell(&empty));
    EXPECT_EQ(0, getSummonFootprint(&empty, ""));
    EXPECT_TRUE(spellHasNoSavingThrow(&empty));
    EXPECT_FALSE(spellHasSpellResistance(&empty));
    EXPECT_EQ("", getSpellTerrainName(&empty));
    EXPECT_EQ("", getFirstEffectDuration(&empty));

    cSpell walls = spellOf("Walls");
    walls.getEffects().push_back(effectOf("Terrain effect (ground)", "Create web"));
    walls.getEffects().push_back(effectOf("Terrain effect (air)", "Create wall of fire"));
    EXPECT_EQ("Wall of fire", getSpellTerrainName(&walls));
    cSpell summon = spellOf("Summon");
    summon.getEffects().push_back(effectOf("Summon creature", "Summon chosen elemental"));
    EXPECT_EQ(3, getSummonFootprint(&summon, "Summon Huge Elemental"));
    summon.getEffect(0).setData("Summon spider");
    EXPECT_EQ(4, getSummonFootprint(&summon, ""));
    summon.getEffect(0).setData("Summon something new");
    EXPECT_EQ(1, getSummonFootprint(&summon, ""));
    cSpellEffect save;
    save.setSavingThrow("Saving on first effect negates");
    for (auto test : {savingThrowIsNone, savingThrowIsFortitude, savingThrowIsWillpower, savingThrowIsReflex,
                      savingThrowNegates, savingThrowHalves})
        EXPECT_FALSE(test(save));
    save.setSavingThrow("Reflex half");
    EXPECT_TRUE(savingThrowIsReflex(save));
    EXPECT_TRUE(savingThrowHalves(save));
    cSpell kill = spellOf("Slay");
    kill.getEffects().push_back(effectOf("Special", "Special kill living"));
    EXPECT_TRUE(isKillSpell(&kill));
}
