// Limited-use counters, the turn-undead and spirit-animal pools, damage-dice
// abilities, the flurry table and the other ability setters, the trip and
// bull rush bonus and the hand holding a weapon.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

using tBytes = std::vector<std::int8_t>;
using namespace creaturecast;

const tBytes& valuesOf(cCreature& c, const std::string& name) { return c.findSpecialAbility(name)->data; }

}  // namespace

TEST(AbilityCounters, FindOrCreateSetters)
{
    cCreature bard = castBase("Lyra", "Human", "Humanoid", "Bard", 3, 3, {10, 12, 10, 10, 10, 16}, 15);
    cSpecialAbilityList& list = bard.specialAbilities();
    list.setBardSongsUses(1, false);
    EXPECT_EQ(valuesOf(bard, "Bard Songs"), (tBytes{1, 1, 1}));
    EXPECT_EQ(bard.findSpecialAbility("Bard Songs")->detail, "None");
    EXPECT_EQ(getPropertyInt(bard, "Use spell or psionic %"), 50);
    list.setBardSongsUses(2, false);
    EXPECT_EQ(valuesOf(bard, "Bard Songs"), (tBytes{2, 1, 1}));
    list.setBardSongsUses(3, true);
    EXPECT_EQ(valuesOf(bard, "Bard Songs"), (tBytes{3, 3, 1}));

    cCreature keeps = bard;
    keeps.specialAbilities().abilities.clear();
    setPropertyOverwrite(keeps, "Use spell or psionic %", "80");
    keeps.specialAbilities().setBardSongsUses(1, false);
    EXPECT_EQ(getPropertyInt(keeps, "Use spell or psionic %"), 80);

    // Extra uses for the full feat name only.
    cCreature monk = castMonk();  // "[Monk] Extra Stunning Fist", {6, 6}
    monk.specialAbilities().abilities.clear();
    monk.specialAbilities().setStunningFistUses(3, true);
    EXPECT_EQ(valuesOf(monk, "Stunning Fist"), (tBytes{4, 4}));
    monk.specialAbilities().setStunningFistUses(5, false);
    EXPECT_EQ(valuesOf(monk, "Stunning Fist"), (tBytes{6, 4}));
    monk.specialAbilities().setBlindingStrikeUses(2, false);  // no gladiator feat; a new entry starts full
    EXPECT_EQ(valuesOf(monk, "Blinding Strike"), (tBytes{2, 2}));
    castFeats(monk, {"[Gladiator] Extra Blinding Strike"});
    monk.specialAbilities().setBlindingStrikeUses(2, true);
    EXPECT_EQ(valuesOf(monk, "Blinding Strike"), (tBytes{3, 3}));

    cSpecialAbilityList loose;
    loose.setTurnUndeadUses(4, false);
    loose.setSpiritAnimalDraws(2, false);
    loose.setTurnUndeadUses(5, false);
    loose.setSpiritAnimalDraws(-3, true);
    EXPECT_EQ(loose.getTurnUndeadMaximum(), 5);
    EXPECT_EQ(loose.getTurnUndeadRemaining(), 4);
    EXPECT_EQ(loose.getSpiritAnimalDrawsMaximum(), -3);
    EXPECT_EQ(loose.getSpiritAnimalDrawsRemaining(), -3);
    ASSERT_EQ(loose.size(), 2);
}

TEST(AbilityCounters, AddRestoreSpendAndRead)
{
    cSpecialAbilityList list;
    // Nothing is created by the other operations; getters answer 0.
    list.addBardSongsUses(2);
    list.setBardSongBonus(3);
    list.setBardSongsFast();
    list.restoreBardSongs();
    list.addSmiteUses(1);
    list.useSmite();
    list.addRageUses(1);
    list.setRageTireless();
    list.addStunningFistUses(1);
    list.addBlindingStrikeUses(1);
    list.restoreStunningFist();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getSmiteMaximum() + list.getRageBonus() + list.getBardSongsRemaining() +
                  list.getStunningFistMaximum() + list.getBlindingStrikeRemaining(),
              0);

    list.add("Bard Songs", "None", {1, 0, 1});
    list.add("Smite", "Evil", {2, 2, 0, 2});
    list.add("Rage", "Normal", {1, 1, 4, 0});
    list.add("Stunning Fist", "None", {3, 0});
    list.add("Blinding Strike", "None", {1, 0});
    list.addBardSongsUses(2);
    list.setBardSongBonus(3);
    list.setBardSongsFast();
    list.restoreBardSongs();
    EXPECT_EQ(list.at(0).data, (tBytes{3, 3, 3}));
    EXPECT_EQ(list.at(0).detail, "Fast");
    EXPECT_EQ(list.getBardSongsMaximum(), 3);

    list.addSmiteUses(1);
    list.restoreSmite();
    EXPECT_EQ(list.at(1).data, (tBytes{2, 3, 0, 3}));
    for (int k = 0; k < 4; ++k) list.useSmite();
    EXPECT_EQ(list.getSmiteRemaining(), 0);
    list.at(1).setDataByte(1, -2);
    list.useSmite();
    EXPECT_EQ(list.getSmiteRemaining(), 0);
    EXPECT_EQ(list.getSmiteMaximum(), 3);

    list.addRageUses(-1);  // a penalty takes the maximum below 0
    EXPECT_EQ(list.getRageMaximum(), -1);
    list.setRageBonus(6);
    list.setRageTireless();
    list.restoreRage();
    EXPECT_EQ(list.at(2).data, (tBytes{1, -1, 6, -1}));
    EXPECT_EQ(list.at(2).detail, "Tireless");
    EXPECT_EQ(list.getRageBonus(), 6);
    EXPECT_EQ(list.getRageRemaining(), -1);
    list.addRageUses(128);  // the low 8 bits, wrapping
    EXPECT_EQ(list.getRageMaximum(), 127);

    list.addStunningFistUses(2);
    list.restoreStunningFist();
    list.addBlindingStrikeUses(1);
    list.restoreBlindingStrike();
    EXPECT_EQ(list.getStunningFistMaximum(), 5);
    EXPECT_EQ(list.getStunningFistRemaining(), 5);
    EXPECT_EQ(list.getBlindingStrikeRemaining(), 2);
}

TEST(AbilityCounters, DeathKnightLifeDrainAndCastingLeft)
{
    for (const char* cls : {"Death Knight", "Bard"}) {
        cCreature c = castBase("Vor", "Human", "Humanoid", cls, 5, 3, {14, 10, 14, 10, 10, 14}, 30);
        c.addSpecialAbility("Spell Like Ability", "Life Drain (Death Knight)", {2, 2, 5, 2});
        c.specialAbilities().addDeathKnightLifeDrainUses(2);
        EXPECT_EQ(c.specialAbilityAt(0).getDataByte(0), std::string(cls) == "Death Knight" ? 4 : 2) << cls;
    }

    cCreature fighter = castFighter();
    EXPECT_FALSE(fighter.isCasterOrHasSpellLikeAbility());
    EXPECT_FALSE(fighter.hasCastingLeft());
    fighter.addSpecialAbility("Spell Like Ability", "Haste", {1, 0, 5, 2});
    EXPECT_TRUE(fighter.isCasterOrHasSpellLikeAbility());
    EXPECT_FALSE(fighter.hasCastingOrSpellLikeLeft());  // no castings left, and on no map
    fighter.specialAbilities().setBardSongsUses(1, true);
    EXPECT_TRUE(fighter.hasCastingLeft());
    fighter.findSpecialAbility("Bard Songs")->setDataByte(1, 0);
    EXPECT_FALSE(fighter.hasCastingLeft());
    fighter.setCurrentPowerPoints(1);
    EXPECT_TRUE(fighter.hasCastingLeft());
    EXPECT_TRUE(fighter.hasCastingOrSpellLikeLeft());

    cCreature wizard = castWizard();
    EXPECT_TRUE(wizard.isCasterOrHasSpellLikeAbility());
    EXPECT_TRUE(wizard.hasCastingLeft());
    for (cSpellSlotPair& slot : wizard.spellSlots()) slot.remaining = 0;
    EXPECT_FALSE(wizard.hasCastingLeft());
    cCreature bard = castBase("Lyra", "Human", "Humanoid", "Bard", 3, 3, {10, 12, 10, 10, 10, 16}, 15);
    EXPECT_TRUE(bard.isCasterOrHasSpellLikeAbility());
}

TEST(AbilityPools, TurnUndeadSharedByDomainPowers)
{
    struct Case { int left; const char* used; int turning; int sunBolt; int deathTouch; int smite; };
    const Case cases[] = {
        {3, "Sun Bolt", 2, 2, 7, 2},
        {1, "Sun Bolt", 0, 0, 0, 0},
        {3, "Death Touch", 2, 2, 0, 2},
        {0, "", 0, 0, 0, 0},
        {-2, "", 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.left) + " " + k.used);
        cCreature cleric = castCleric();
        castFeats(cleric, {"[Class] Domain Power Sun", "[Class] Domain Power Death", "[Class] Domain Power Smite"});
        cleric.findSpecialAbility("Turn Undead")->setDataByte(1, k.left);
        cleric.addSpecialAbility("Spell Like Ability", "Sun Bolt", {4, 4, 3, 2});
        cleric.addSpecialAbility("Spell Like Ability", "Death Touch", {1, 7, 3, 2});
        cleric.addSpecialAbility("Smite", "All", {4, 4, 0, 4});
        cleric.addSpecialAbility("Spell Like Ability", "Disrupting Ray", {1, 1, 3, 0});  // domain not held
        cleric.specialAbilities().useTurnUndead(k.used);
        cSpecialAbilityList& list = cleric.specialAbilities();
        EXPECT_EQ(list.getTurnUndeadRemaining(), k.turning);
        EXPECT_EQ(list.findSpellLikeAbility("Sun Bolt")->getDataByte(1), k.sunBolt);
        EXPECT_EQ(list.findSpellLikeAbility("Death Touch")->getDataByte(1), k.deathTouch);
        EXPECT_EQ(list.getSmiteRemaining(), k.smite);
        EXPECT_EQ(list.findSpellLikeAbility("Disrupting Ray")->getDataByte(1), 1);
    }

    cCreature disruption = castCleric();
    castFeats(disruption, {"[Class] Domain Power Disruption"});
    disruption.findSpecialAbility("Turn Undead")->data = {4, 4};
    disruption.addSpecialAbility("Spell Like Ability", "Disrupting Ray", {1, 1, 3, 0});
    disruption.specialAbilities().useTurnUndead("Disrupting Ray");
    EXPECT_EQ(disruption.specialAbilities().getTurnUndeadRemaining(), 3);
    EXPECT_EQ(disruption.findSpellLikeAbility("Disrupting Ray")->getDataByte(1), 0);

    // Without "Turn Undead" nothing changes.
    cCreature none = castFighter();
    castFeats(none, {"[Class] Domain Power Sun"});
    none.addSpecialAbility("Spell Like Ability", "Sun Bolt", {4, 4, 3, 2});
    none.specialAbilities().useTurnUndead("Sun Bolt");
    EXPECT_EQ(none.findSpellLikeAbility("Sun Bolt")->data, (tBytes{4, 4, 3, 2}));
}

TEST(AbilityPools, SpiritAnimalDrawsAndReadyBreath)
{
    cCreature barbarian = castBase("Ulf", "Human", "Humanoid", "Barbarian", 6, 3, {16, 12, 14, 8, 10, 10}, 50);
    castFeats(barbarian, {"[Class] Spirit Animal Eagle", "[Class] Spirit Animal Bear"});
    barbarian.specialAbilities().setSpiritAnimalDraws(2, true);
    barbarian.addSpecialAbility("Spell Like Ability", "Spirit Animal Eagle", {2, 2, 6, 2});
    barbarian.addSpecialAbility("Spell Like Ability", "Spirit Animal Bear", {2, 2, 6, 2});
    barbarian.addSpecialAbility("Spell Like Ability", "Spirit Animal Cobra", {2, 2, 6, 2});  // not chosen
    cSpecialAbilityList& list = barbarian.specialAbilities();
    list.useSpiritAnimalDraw();
    EXPECT_EQ(list.getSpiritAnimalDrawsRemaining(), 1);
    EXPECT_EQ(list.findSpellLikeAbility("Spirit Animal Eagle")->getDataByte(1), 1);
    EXPECT_EQ(list.findSpellLikeAbility("Spirit Animal Bear")->getDataByte(1), 1);
    EXPECT_EQ(list.findSpellLikeAbility("Spirit Animal Cobra")->getDataByte(1), 2);

    // The elephant's breath is ready only while draws are left; another breath waits its rounds.
    EXPECT_FALSE(list.hasReadyBreathOrGaze());
    list.add("Breath Weapon", "Fire Damage", {0, 30, 6, 2, 2, 4, 1, 3, 2});
    EXPECT_FALSE(list.hasReadyBreathOrGaze());
    list.add("Breath Weapon", "Spirit Animal Elephant", {0, 20, 6, 3, 2, 4, 1, 0, 0});
    EXPECT_TRUE(list.hasReadyBreathOrGaze());
    list.useSpiritAnimalDraw();
    list.useSpiritAnimalDraw();
    EXPECT_EQ(list.getSpiritAnimalDrawsRemaining(), 0);
    EXPECT_FALSE(list.hasReadyBreathOrGaze());
    list.add("Gaze Attack", "Petrification", {0, 30, 0, 0, 2, 0, 0, 0, 0});
    EXPECT_TRUE(list.hasReadyBreathOrGaze());
    // A gaze stored without its wait value reads 0 there: ready.
    cSpecialAbilityList shortGaze;
    shortGaze.add("Gaze Attack", "Fear", {0, 30});
    EXPECT_TRUE(shortGaze.hasReadyBreathOrGaze());
}

TEST(DamageDiceAbilities, SneakAttackDiceAndText)
{
    struct Case { const char* cls; int level; const char* detail; };
    const Case cases[] = {{"Rogue", 3, "Normal"}, {"Rogue", 4, "Improved"}, {"Fighter", 10, "Normal"}};
    for (const Case& k : cases) {
        cCreature c = castBase("Pip", "Halfling", "Humanoid", k.cls, k.level, 2, {10, 17, 12, 14, 10, 12}, 20);
        c.specialAbilities().setSneakAttackDice(2, false);
        EXPECT_EQ(c.findSpecialAbility("Sneak Attack")->detail, k.detail) << k.cls << " " << k.level;
        EXPECT_EQ(valuesOf(c, "Sneak Attack"), (tBytes{6, 2}));
    }
    cCreature rogue = castRogue();  // {6, 3}
    cSpecialAbilityList& list = rogue.specialAbilities();
    rogue.findSpecialAbility("Sneak Attack")->setDataByte(0, 8);
    list.setSneakAttackDice(2, true);
    EXPECT_EQ(valuesOf(rogue, "Sneak Attack"), (tBytes{8, 2}));
    EXPECT_EQ(list.sneakAttackDamageText(), "2d8");
    list.setSneakAttackDice(3, false);
    rogue.findSpecialAbility("Sneak Attack")->setDataByte(0, 6);
    castFeats(rogue, {"[Swashbuckler] Enhanced Sneak Attack"});
    EXPECT_EQ(list.getSneakAttackDice(), 4);
    cMagicEffect enhanced;
    enhanced.type = "Condition";
    enhanced.name = "Enhanced Sneak Attack";
    rogue.addEffect(enhanced);
    EXPECT_EQ(list.getSneakAttackDice(), 5);
    EXPECT_EQ(list.getSneakAttackDieType(), 6);
    EXPECT_EQ(list.sneakAttackDamageText(), "5d6");

    cCreature without = castFighter();
    castFeats(without, {"[Swashbuckler] Enhanced Sneak Attack"});
    without.specialAbilities().setSneakAttackImproved();
    EXPECT_EQ(without.specialAbilities().getSneakAttackDice(), 0);
    EXPECT_EQ(without.specialAbilities().sneakAttackDamageText(), "");
    EXPECT_EQ(without.findSpecialAbility("Sneak Attack"), nullptr);
    rogue.specialAbilities().setSneakAttackImproved();
    EXPECT_EQ(rogue.findSpecialAbility("Sneak Attack")->detail, "Improved");
}

TEST(DamageDiceAbilities, SamuraiAndCharges)
{
    cSpecialAbilityList list;
    EXPECT_EQ(list.getSamuraiSingleWeaponDice(), 0);
    list.setSamuraiSingleWeaponDice(2);
    list.setSamuraiSingleWeaponDice(3);
    EXPECT_EQ(list.getSamuraiSingleWeaponDieType(), 6);
    EXPECT_EQ(list.getSamuraiSingleWeaponDice(), 3);
    ASSERT_EQ(list.size(), 1);

    struct Case { int dieType; int dice; int addition; const char* text; };
    const Case cases[] = {{6, 1, 0, "1d6"}, {6, 1, 3, "1d6+3"}, {6, 1, -1, "1d6"}, {8, 2, 4, "2d8+4"}};
    for (const Case& k : cases) {
        list.setCentaurCharge(k.dieType, k.dice, k.addition);
        list.setPowerfulCharge(k.dieType, k.dice, k.addition);
        list.setTigersLeap(k.dieType, k.dice, k.addition);
        EXPECT_EQ(list.centaurChargeDamageText(), k.text);
        EXPECT_EQ(list.powerfulChargeDamageText(), k.text);
        EXPECT_EQ(list.tigersLeapDamageText(), k.text);
    }
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(cSpecialAbilityList().centaurChargeDamageText(), "");

    cCreature centaur = castBase("Kael", "Centaur", "Monstrous Humanoid", "Fighter", 4, 4, {18, 14, 14, 10, 12, 10}, 40);
    centaur.applyDevastatingChargeI(true);
    EXPECT_EQ(centaur.specialAbilities().centaurChargeDamageText(), "1d10");
    centaur.applyDevastatingChargeII(true);
    EXPECT_EQ(centaur.specialAbilities().centaurChargeDamageText(), "2d8");
    centaur.applyDevastatingChargeII(false);
    EXPECT_EQ(centaur.specialAbilities().centaurChargeDamageText(), "1d10");
    centaur.applyDevastatingChargeI(false);
    EXPECT_EQ(centaur.specialAbilities().centaurChargeDamageText(), "1d6");
    EXPECT_EQ(centaur.specialAbilityCount(), 1);
}

TEST(AbilitySetters, FlurryOfBlowsByClassLevel)
{
    struct Case { int level; tBytes values; };
    const Case cases[] = {
        {-3, {2, -2, -2, 0, 0, 0}}, {0, {2, -2, -2, 0, 0, 0}},  {1, {2, -2, -2, 0, 0, 0}},
        {2, {2, -1, -1, 0, 0, 0}},  {3, {2, 0, 0, 0, 0, 0}},    {4, {2, 1, 1, 0, 0, 0}},
        {5, {2, 2, 2, 0, 0, 0}},    {6, {2, 3, 3, 0, 0, 0}},    {7, {2, 4, 4, 0, 0, 0}},
        {8, {3, 5, 5, 0, 0, 0}},    {9, {3, 6, 6, 1, 0, 0}},    {10, {3, 7, 7, 2, 0, 0}},
        {11, {4, 8, 8, 8, 3, 0}},   {12, {4, 9, 9, 9, 4, 0}},   {13, {4, 9, 9, 9, 4, 0}},
        {14, {4, 10, 10, 10, 5, 0}}, {15, {5, 11, 11, 11, 6, 1}}, {16, {5, 12, 12, 12, 7, 2}},
        {17, {5, 12, 12, 12, 7, 2}}, {18, {5, 13, 13, 13, 8, 3}}, {19, {5, 14, 14, 14, 9, 4}},
        {20, {5, 15, 15, 15, 10, 5}}, {27, {5, 15, 15, 15, 10, 5}},
    };
    cCreature monk = castMonk();
    monk.specialAbilities().abilities.clear();
    for (const Case& k : cases) {
        setBoth(monk.classLevel(), k.level);
        monk.specialAbilities().setFlurryOfBlowsByLevel();
        ASSERT_EQ(monk.specialAbilityCount(), 1);
        EXPECT_EQ(monk.specialAbilityAt(0).detail, "None");
        EXPECT_EQ(monk.specialAbilityAt(0).data, k.values) << k.level;
    }
    // An entry stored shorter than its six values takes only what it holds.
    monk.specialAbilityAt(0).data = {1, 1};
    monk.specialAbilities().setFlurryOfBlows(3, 6, 6, 1, 0, 0);
    EXPECT_EQ(monk.specialAbilityAt(0).data, (tBytes{3, 6}));
}

TEST(AbilitySetters, FeatOfStrengthEnergyOnHitAndTripBonus)
{
    cSpecialAbilityList list;
    list.setFeatOfStrengthUses(3, false);
    EXPECT_EQ(list.at(0).data, (tBytes{3, 3}));
    list.at(0).data = {1, 0};
    list.setFeatOfStrengthUses(3, false);
    EXPECT_EQ(list.at(0).data, (tBytes{3, 0}));
    list.setFeatOfStrengthUses(2, true);
    EXPECT_EQ(list.at(0).data, (tBytes{2, 2}));
    list.at(0).data = {1};
    list.setFeatOfStrengthUses(5, true);
    EXPECT_EQ(list.at(0).data, (tBytes{5}));

    list.setEnergyDamageOnHit("Fire Damage", 6, 1);
    list.setEnergyDamageOnHit("Cold Damage", 8, 2);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).detail, "Cold Damage");
    EXPECT_EQ(list.at(1).data, (tBytes{8, 2}));

    EXPECT_EQ(list.tripAndBullRushBonus(), 0);
    cCreature dwarf = castCleric();
    EXPECT_EQ(dwarf.specialAbilities().tripAndBullRushBonus(), 0);
    dwarf.subtypes().push_back("Stable");
    EXPECT_EQ(dwarf.specialAbilities().tripAndBullRushBonus(), 4);
    dwarf.addSpecialAbility("Bonus Versus Trip And Bull Rush Attempts", "None", {2});
    EXPECT_EQ(dwarf.specialAbilities().tripAndBullRushBonus(), 6);
    list.add("Bonus Versus Trip And Bull Rush Attempts", "None", {-3});
    EXPECT_EQ(list.tripAndBullRushBonus(), -3);
}

TEST(AbilitySetters, HandHoldingAWeapon)
{
    cWeaponTable weapons;
    cWeapon longsword;
    longsword.setName("Longsword");
    longsword.setCategory("One-handed weapon");
    cWeapon dagger;
    dagger.setName("Dagger");
    dagger.setCategory("Light weapon");
    weapons.getRecords() = {longsword, dagger};
    weapons.rebuildIndex();
    const cWeapon* sword = weapons.findByName("Longsword");
    const cWeapon* knife = weapons.findByName("Dagger");

    struct Case { std::vector<std::pair<std::string, std::string>> held; int extraPairs; const cWeapon* weapon;
                  bool found; const char* side; int pair; };
    const Case cases[] = {
        {{{"Longsword", "Left hand 2"}}, 1, sword, true, "Left", 1},
        {{{"Longsword", "Left hand 2"}, {"Longsword", "Right hand"}}, 1, sword, true, "Right", 0},
        {{{"Dagger", "Left hand"}, {"Longsword", "Right hand"}}, 0, knife, true, "Left", 0},
        {{{"Longsword", "Right hand 2"}}, 0, sword, false, "", 0},  // a second pair it does not have
        {{{"Longsword", "Right hand"}}, 0, knife, false, "", 0},
        {{{"Longsword", "Right hand"}}, 0, nullptr, false, "", 0},
    };
    for (const Case& k : cases) {
        cCreature c = castMonk();
        c.equipment().entries.clear();
        if (k.extraPairs > 0) c.addSpecialAbility("Additional Pairs Of Arms", "None", {static_cast<std::int8_t>(k.extraPairs)});
        for (const auto& [item, slot] : k.held) c.equipment().entries.push_back(cEquipmentEntry{item, 0, slot, 0, 0, {}});
        const tools::cConditionalStringAndInteger hand = c.equipment().handHoldingWeapon(k.weapon, &weapons, c);
        EXPECT_EQ(hand.isSet(), k.found);
        EXPECT_EQ(hand.getText(), k.side);
        EXPECT_EQ(hand.getInteger(), k.pair);
    }
    cCreature c = castMonk();
    EXPECT_FALSE(c.equipment().handHoldingWeapon(sword, nullptr, c).isSet());
}
