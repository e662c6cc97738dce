// What creatures hold and wear: pairs of arms, held weapons, reach, casting
// beside a shield, the held-item and equipment effects steps, item effects as
// magic effects, and the class kit for empty slots. The weapons, armour and
// shields are the records of the base weapon list laid in the program folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "caster_cast.h"
#include "creature_cast.h"
#include "fake_battle_queries.h"
#include "rules/creature_token_hooks.h"
#include "support/test_paths.h"

using namespace castercast;
using effecttest::namedAmounts;
using effecttest::tNamedAmounts;

namespace {

// A game in play whose module holds the base weapon list (and what a test adds).
struct HeldItemsGame : Game
{
    HeldItemsGame() { EXPECT_TRUE(weapons.read(testsupport::programFolder() + "/Data/BaseWeapons.wml")); }

    cWeapon& record(const std::string& name) { return *weapons.findByName(name); }
    // A copy of a base record under another name, with extra item effects.
    cWeapon& variant(const std::string& name, const std::string& base, const std::vector<cItemEffect>& effects)
    {
        cWeapon copy = record(base);
        copy.setName(name);
        for (const cItemEffect& e : effects) copy.getEffects().push_back(e);
        weapons.getRecords().push_back(copy);
        weapons.rebuildIndex();
        return weapons.getRecords().back();
    }
};

cCreature holding(cCreature c, const std::vector<std::pair<std::string, std::string>>& items)
{
    for (const auto& item : items) c.equipment().entries.push_back(carried(item.first, item.second));
    return c;
}

cCreature withArms(cCreature c, std::vector<std::int8_t> data)
{
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Additional Pairs Of Arms", "None", std::move(data)});
    return c;
}

const std::vector<std::string> kSwordsAndShields = {
    "[All] Weapon Group Proficiency Simple Weapons", "[All] Weapon Group Proficiency One-Handed Swords",
    "[All] Weapon Group Proficiency Two-Handed Swords", "[All] Weapon Group Proficiency Light Swords",
    "[All] Light Shield Proficiency", "[All] Heavy Shield Proficiency", "[All] Tower Shield Proficiency"};

std::vector<std::string> plus(std::vector<std::string> feats, const std::vector<std::string>& more)
{
    feats.insert(feats.end(), more.begin(), more.end());
    return feats;
}

}  // namespace

TEST(HeldItemsTest, ArmPairsCountTheAdditionalPairsAndAShortEntryReadsNone)
{
    struct Case
    {
        const char* label;
        cCreature creature;
        int pairs;
    };
    const Case cases[] = {
        {"no ability", fighter(), 1},
        {"one more pair", withArms(fighter(), {1}), 2},
        {"two more pairs", withArms(fighter(), {2}), 3},
        {"entry without values", withArms(fighter(), {}), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pairs, c.creature.armPairCount()) << c.label;

    // An entry stored without values is never written past its end: setting
    // the pairs on it changes nothing, and it still reads as none.
    cCreature golem = withArms(fighter(), {});
    golem.specialAbilities().setAdditionalPairsOfArms(2);
    ASSERT_EQ(1, golem.specialAbilities().size());
    EXPECT_EQ(0, golem.specialAbilities().at(0).dataCount());
    EXPECT_EQ(1, golem.armPairCount());
}

TEST(HeldItemsTest, AShieldStopsASpellUnlessTheClassOrTheMapSaySo)
{
    HeldItemsGame game;
    const std::pair<std::string, std::string> sword = {"Longsword", "Right hand"};
    struct Case
    {
        const char* label;
        cCreature creature;
        const char* shield;
        const char* spell;
        bool allowed;
    };
    const Case cases[] = {
        {"fighter, heavy shield", fighter(), "Heavy shield", "Magic Missile", false},
        {"fighter, light shield", fighter(), "Light shield", "Magic Missile", true},
        {"bard, heavy shield", bard(), "Heavy shield", "Magic Missile", true},
        {"bard, tower shield and divine shield", bard({"[Paladin] Divine Shield"}), "Tower shield", "Magic Missile",
         false},
        {"death knight drains", member("Death Knight", 8), "Tower shield", "Life Drain (Death Knight)", true},
        {"death knight casts", member("Death Knight", 8), "Tower shield", "Magic Missile", false},
        {"value-less arms entry", withArms(fighter(), {}), "Tower shield", "Magic Missile", false},
    };
    for (const Case& c : cases) {
        cCreature creature = holding(c.creature, {sword, {c.shield, "Left hand"}});
        game.place(creature);
        EXPECT_EQ(c.allowed, creature.shieldAllowsSpell(c.spell)) << c.label;
    }

    // A token that lies on no map is never stopped.
    cCreature offMap = holding(fighter(), {sword, {"Tower shield", "Left hand"}});
    game.place(offMap);
    creatureTokenHooks().isOnMap = [](const cCreatureToken*) { return false; };
    EXPECT_TRUE(offMap.shieldAllowsSpell("Magic Missile"));
    creatureTokenHooks().isOnMap = nullptr;
    EXPECT_FALSE(offMap.shieldAllowsSpell("Magic Missile"));
}

TEST(HeldItemsTest, HeldWeaponsGoPairByPairRightBeforeLeft)
{
    HeldItemsGame game;
    const cCreature fourArms = holding(withArms(fighter(), {1}), {{"Handaxe", "Left hand 2"},
                                                                   {"Short sword", "Right hand 2"},
                                                                   {"Rapier", "Left hand"},
                                                                   {"Dagger", "Right hand"}});
    std::vector<std::string> names;
    for (const cWeapon* w : fourArms.equipment().heldWeapons(&game.weapons, &fourArms)) names.push_back(w->getName());
    EXPECT_EQ((std::vector<std::string>{"Dagger", "Rapier", "Short sword", "Handaxe"}), names);

    // A shield, a name the table lacks and the hands of a pair the creature
    // does not have add nothing; without a creature the list is empty.
    const cCreature twoHands = holding(fighter(), {{"Unknown blade", "Right hand"},
                                                   {"Heavy shield", "Left hand"},
                                                   {"Dagger", "Right hand 2"}});
    EXPECT_EQ(0, twoHands.equipment().wieldedWeaponCount(&game.weapons, &twoHands));
    EXPECT_EQ(4, fourArms.equipment().wieldedWeaponCount(&game.weapons, &fourArms));
    EXPECT_EQ(0, fourArms.equipment().wieldedWeaponCount(&game.weapons, nullptr));
}

TEST(HeldItemsTest, ReachIsNaturalFeetOverFivePlusOneForAReachWeapon)
{
    HeldItemsGame game;
    struct Case
    {
        int reachFeet;  // -1: no "Reach" ability
        const char* weapon;
        int squares;
    };
    const Case cases[] = {{-1, "", 1},        {-1, "Longsword", 1}, {-1, "Glaive", 2}, {5, "", 1},
                          {10, "Glaive", 3}, {14, "", 2},          {15, "", 3}};
    for (const Case& c : cases) {
        cCreature creature = fighter();
        if (c.reachFeet >= 0)
            creature.specialAbilities().abilities.push_back(
                cSpecialAbility{"Reach", "None", {static_cast<std::int8_t>(c.reachFeet)}});
        if (*c.weapon) creature = holding(creature, {{c.weapon, "Right hand"}});
        EXPECT_EQ(c.squares, creature.reachInSquares(&game)) << c.reachFeet << " " << c.weapon;
    }
}

TEST(HeldItemsTest, HandsAllowCastingUnlessAHeavyShieldAndAWeaponFillThem)
{
    HeldItemsGame game;
    struct Case
    {
        const char* label;
        cCreature creature;
        const char* weapon;
        const char* shield;
        bool playing;
        bool allowed;
    };
    const Case cases[] = {
        {"light shield", fighter(), "Longsword", "Light shield", true, true},
        {"tower shield", fighter(), "Longsword", "Tower shield", true, false},
        {"heavy shield", fighter(), "Longsword", "Heavy shield", true, false},
        {"divine shield", member("Champion", 8, {"[Champion] Divine Shield"}), "Longsword", "Tower shield", true,
         true},
        {"second pair of arms", withArms(fighter(), {1}), "Longsword", "Tower shield", true, true},
        {"empty right hand", fighter(), "", "Tower shield", true, true},
        {"no module played", fighter(), "Longsword", "Tower shield", false, true},
    };
    for (const Case& c : cases) {
        game.playing = c.playing;
        cCreature creature = holding(c.creature, {{c.shield, "Left hand"}});
        if (*c.weapon) creature = holding(creature, {{c.weapon, "Right hand"}});
        EXPECT_EQ(c.allowed, creature.handsAllowCasting(&game)) << c.label;
    }
}

TEST(HeldItemsTest, HeldItemStepTurnsHandsIntoEffects)
{
    HeldItemsGame game;
    // A shield that limits Dexterity to 98 and has no check penalty.
    cWeapon& buckler = game.variant("Odd buckler", "Light shield", {});
    buckler.setDamageDiceOrMaxDex(98);
    buckler.setCritMinOrCheckPenalty(0);

    const std::string main = "Two Weapon Fighting Penalty To Main Hand";
    const std::string off = "Two Weapon Fighting Penalty To Off Hand";
    struct Case
    {
        const char* label;
        cCreature creature;
        std::vector<std::pair<std::string, std::string>> items;
        tNamedAmounts effects;
    };
    const Case cases[] = {
        // The base heavy shield: check penalty 2, no Dexterity limit, 15 % spell failure.
        {"sword and board", creaturecast::castFighter(), {}, {{"Reflex Saving Throws", 2}}},
        {"light off-hand weapon", member("Fighter", 5, kSwordsAndShields),
         {{"Longsword", "Right hand"}, {"Dagger", "Left hand"}}, {{main, 4}, {off, 8}}},
        {"light off-hand with the feat", creaturecast::castRogue(), {}, {{main, 1}, {off, 1}}},
        {"one-handed off-hand with the feat", member("Fighter", 5, plus(kSwordsAndShields, {"[All] Two-Weapon Fighting"})),
         {{"Longsword", "Right hand"}, {"Longsword", "Left hand"}}, {{main, 3}, {off, 3}}},
        {"superior two-weapon fighting, untrained", member("Gladiator", 5, {"[Gladiator] Superior Two-Weapon Fighting"}),
         {{"Greatsword", "Right hand"}, {"Dagger", "Left hand"}},
         {{"Nonproficiency (Right Hand Item)", 0},
          {"Oversized Weapon Penalty (Right Hand Item)", 0},
          {"Nonproficiency (Left Hand Item)", 0}}},
        {"two-handed weapon alone", member("Fighter", 5, kSwordsAndShields), {{"Greatsword", "Right hand"}}, {}},
        {"two-handed weapon and shield", member("Fighter", 5, kSwordsAndShields),
         {{"Greatsword", "Right hand"}, {"Light shield", "Left hand"}},
         {{"Oversized Weapon Penalty (Right Hand Item)", 0}, {"Reflex Saving Throws", 1}}},
        {"second pair of arms, untrained", withArms(member("Fighter", 5), {1}),
         {{"Longsword", "Right hand"}, {"Longsword", "Right hand 2"}},
         {{main, 4}, {off, 8}, {"Nonproficiency (Right Hand Item)", 0}, {"Nonproficiency (Right Hand Item)", 1}}},
        {"tower shield: Dexterity limit with expertise",
         member("Fighter", 5, plus(kSwordsAndShields, {"[All] Armour Expertise II", "[All] Improved Armour Reflex"})),
         {{"Tower shield", "Left hand"}}, {{"Restricted Dexterity Bonus To AC", 4}}},
        {"armour reflex halves the penalty", member("Fighter", 5, plus(kSwordsAndShields, {"[All] Armour Reflex"})),
         {{"Tower shield", "Left hand"}}, {{"Reflex Saving Throws", 5}, {"Restricted Dexterity Bonus To AC", 2}}},
        {"armour reflex removes a penalty of 1", member("Fighter", 5, plus(kSwordsAndShields, {"[All] Armour Reflex"})),
         {{"Light shield", "Left hand"}}, {}},
        {"wizard, untrained with a heavy shield", wizard(), {{"Heavy shield", "Left hand"}},
         {{"Reflex Saving Throws", 2},
          {"Spell Failure Due To Shield", 15},
          {"Attack Rolls", 2},
          {"Initiative Checks", 2}}},
        {"mage knight, light shield", mageKnight(kSwordsAndShields), {{"Light shield", "Left hand"}},
         {{"Reflex Saving Throws", 1}}},
        {"mage knight, heavy shield", mageKnight(kSwordsAndShields), {{"Heavy shield", "Left hand"}},
         {{"Reflex Saving Throws", 2}, {"Spell Failure Due To Shield", 15}}},
        {"untrained, shield without penalty", fighter(), {{"Odd buckler", "Left hand"}},
         {{"Restricted Dexterity Bonus To AC", 98}, {"Attack Rolls", 0}, {"Initiative Checks", 0}}},
        {"a name the weapon table lacks", fighter(), {{"Odd stick", "Right hand"}}, {}},
    };
    for (const Case& c : cases) {
        cCreature creature = holding(c.creature, c.items);
        creature.computeHeldItemEffects(game.weapons);
        EXPECT_EQ(c.effects, namedAmounts(creature)) << c.label;
    }

    // A mantis finds one-handed weapons oversized and two-handed ones doubly so.
    cCreature mantis = holding(member("Fighter", 5, plus(kSwordsAndShields, {"[All] Two-Weapon Fighting"})),
                               {{"Greatsword", "Right hand"}, {"Longsword", "Left hand"}});
    mantis.setRace("Mantis");
    mantis.computeHeldItemEffects(game.weapons);
    EXPECT_EQ((tNamedAmounts{{main, 3},
                             {off, 3},
                             {"Doubly Oversized Weapon Penalty (Right Hand Item)", 0},
                             {"Oversized Weapon Penalty (Left Hand Item)", 0}}),
              namedAmounts(mantis));
    for (const cMagicEffect& e : mantis.effects()) EXPECT_EQ(kDurationItem, e.durationType) << e.name;
}

TEST(HeldItemsTest, AnItemEffectBecomesAMagicEffect)
{
    HeldItemsGame game;
    cWeapon& plate = game.variant("Adamantine Full plate_2", "Full plate", {});
    plate.setMaterial("Adamantine");
    struct Case
    {
        const char* label;
        cItemEffect effect;
        const char* slot;
        const char* record;  // a weapon record, "" for an item
        std::vector<std::string> feats;
        // expected; an empty type: no effect
        const char* type;
        const char* name;
        int amount;
        const char* bonusType;
        const char* origin;
        const char* originator;
        int help;
    };
    const cItemEffect adamantine("Give damage reduction", "Adamantine", "Generic", 3);
    const cItemEffect fireTwo("Weapon enchantment", "Fire Resistance II", "", 0);
    const Case cases[] = {
        {"ring of deflection", {"Give bonus", "Armour Class", "Deflection", 2}, "Right finger", "", {}, "Bonus",
         "Armour Class", 2, "Deflection", "Right finger item", "Ring", 41005},
        {"adamantine plate", adamantine, "Torso", "Adamantine Full plate_2", {}, "Damage Reduction", "Adamantine", 3,
         "Generic", "Torso item", "Adamantine Full plate", 38360},
        {"improved adamantine", adamantine, "Torso", "Adamantine Full plate_2", {"[All] Improved Adamantine Armour"},
         "Damage Reduction", "Adamantine", 4, "Generic", "Torso item", "Adamantine Full plate", 38360},
        {"greater adamantine", adamantine, "Torso", "Adamantine Full plate_2",
         {"[All] Improved Adamantine Armour", "[All] Greater Adamantine Armour"}, "Damage Reduction", "Adamantine", 5,
         "Generic", "Torso item", "Adamantine Full plate", 38360},
        {"fire resistance II", fireTwo, "Torso", "Full plate", {}, "Energy Damage Reduction", "Fire", 20, "Magic",
         "Torso item", "Full plate", 43800},
        {"fire resistance II, improved", fireTwo, "Torso", "Full plate", {"[All] Improved Energy Resistance Armour"},
         "Energy Damage Reduction", "Fire", 30, "Magic", "Torso item", "Full plate", 43800},
        {"globe at 12 hit dice", {"Give condition", "Globe Of Invulnerability", "Magic", 1}, "Neck", "", {},
         "Condition", "Globe Of Invulnerability", 4, "Magic", "Neck item", "Ring", 10000},
        {"trip bonus in the main hand", {"Weapon attribute", "Bonus to trip rolls", "Generic", 2}, "Right hand",
         "Longsword", {}, "Bonus", "Trip Rolls", 2, "Generic", "Right hand item", "Longsword", 42163},
        {"trip bonus in the off hand", {"Weapon attribute", "Bonus to trip rolls", "Generic", 2}, "Left hand",
         "Longsword", {}, "", "", 0, "", "", "", 0},
        {"other attribute", {"Weapon attribute", "Reach weapon", "", 0}, "Right hand", "Longsword", {}, "", "", 0, "",
         "", "", 0},
        {"weapon enchantment on armour", {"Weapon enchantment", "Flaming", "", 0}, "Torso", "Full plate", {}, "", "",
         0, "", "", "", 0},
        {"ghost ward shield", {"Weapon enchantment", "Ghost Ward", "", 0}, "Left hand", "Heavy shield", {},
         "Condition", "Ghost Ward Shield", 0, "", "Left hand item", "Heavy shield", 44010},
        {"item in a bag", {"Give free feat", "[All] Alertness", "", 0}, "Bag", "", {}, "Free Feat",
         "[All] Alertness", 0, "", "", "Ring", 30000},
        {"unknown kind", {"Cast spell on use", "Fireball", "", 0}, "Neck", "", {}, "", "", 0, "", "", "", 0},
    };
    for (const Case& c : cases) {
        cCreature creature = member("Fighter", 12, c.feats);
        const std::string recordName = c.record;
        creature = holding(creature, {{recordName.empty() ? "Ring" : recordName, c.slot}});
        const cWeapon* record = recordName.empty() ? nullptr : game.weapons.findByName(recordName);
        creature.applyItemEffect(c.effect, recordName.empty() ? "Ring" : recordName, c.slot, record,
                                 record ? &game.weapons : nullptr, &game);
        if (!*c.type) {
            EXPECT_TRUE(creature.effects().empty()) << c.label;
            continue;
        }
        ASSERT_EQ(1u, creature.effects().size()) << c.label;
        const cMagicEffect& e = creature.effects().front();
        EXPECT_EQ(c.type, e.type) << c.label;
        EXPECT_EQ(c.name, e.name) << c.label;
        EXPECT_EQ(c.amount, e.amount) << c.label;
        EXPECT_EQ(c.bonusType, e.bonusType) << c.label;
        EXPECT_EQ(c.origin, e.origin) << c.label;
        EXPECT_EQ(c.originator, e.originator) << c.label;
        EXPECT_EQ(c.help, e.helpTopic) << c.label;
        EXPECT_EQ(kDurationItem, e.durationType) << c.label;
    }
}

TEST(HeldItemsTest, EquipmentStepGivesArmourClassAndTheEffectsOfFittingRecords)
{
    HeldItemsGame game;
    game.variant("Chainmail +1", "Chainmail", {{"Weapon enchantment", "+1 Enhancement", "", 1}});
    game.variant("Ghost shield", "Heavy shield", {{"Weapon enchantment", "Ghost Ward", "", 0}});
    game.variant("Training robe", "Robe", {{"Give bonus", "Willpower Saving Throws", "Resistance", 1}});
    game.variant("Heavy tower shield", "Tower shield", {{"Give penalty", "Attack Rolls", "Circumstance", 2}});
    game.addItem("Ring of Protection", "Ring", "Finger item (Rings)", {{"Give bonus", "Armour Class", "Deflection", 1}});

    struct Case
    {
        const char* label;
        std::vector<std::string> feats;
        std::vector<std::pair<std::string, std::string>> items;
        tNamedAmounts effects;
        std::vector<std::string> bonusTypes;
    };
    const Case cases[] = {
        {"chain mail +1", {}, {{"Chainmail +1", "Torso"}}, {{"Armour Class", 6}}, {"Armour"}},
        {"heavy shield with shield mastery", {"[All] Shield Mastery"}, {{"Heavy shield", "Left hand"}},
         {{"Armour Class", 4}, {"Armour Class", 4}, {"Bull Rush Rolls", 4}}, {"Shield (Base)", "Shield", "Generic"}},
        {"heavy shield alone", {}, {{"Heavy shield", "Left hand"}},
         {{"Armour Class", 2}, {"Armour Class", 2}, {"Bull Rush Rolls", 2}}, {"Shield (Base)", "Shield", "Generic"}},
        {"ghost ward shield", {}, {{"Ghost shield", "Left hand"}},
         {{"Armour Class", 2}, {"Armour Class", 2}, {"Ghost Ward Shield", 0}, {"Bull Rush Rolls", 2}},
         {"Shield (Base)", "Shield (Force)", "", "Generic"}},
        {"robe of no armour bonus", {}, {{"Training robe", "Torso"}}, {{"Willpower Saving Throws", 1}},
         {"Resistance"}},
        {"ring worn and ring in the backpack", {}, {{"Ring of Protection", "Left finger"}, {"Ring of Protection", "Backpack"}},
         {{"Armour Class", 1}}, {"Deflection"}},
        {"two weapons and improved defence", {"[All] Two-Weapon Defence", "[All] Improved Two-Weapon Defence"},
         {{"Longsword", "Right hand"}, {"Dagger", "Left hand"}}, {{"Armour Class", 2}}, {"Generic"}},
        {"two-handed weapon defence", {"[All] Two-Handed Weapon Defence"}, {{"Greatsword", "Right hand"}},
         {{"Armour Class", 1}}, {"Generic"}},
        {"tower shield expertise drops the attack penalty", {"[All] Tower Shield Expertise"},
         {{"Heavy tower shield", "Left hand"}}, {{"Armour Class", 4}, {"Armour Class", 4}, {"Bull Rush Rolls", 2}},
         {"Shield (Base)", "Shield", "Generic"}},
        {"tower shield without expertise", {}, {{"Heavy tower shield", "Left hand"}},
         {{"Armour Class", 4}, {"Armour Class", 4}, {"Attack Rolls", 2}, {"Bull Rush Rolls", 2}},
         {"Shield (Base)", "Shield", "Circumstance", "Generic"}},
        {"shield in the wrong hand", {}, {{"Heavy shield", "Right hand"}}, {}, {}},
    };
    for (const Case& c : cases) {
        cCreature creature = holding(member("Fighter", 5, c.feats), c.items);
        creature.applyEquipmentEffects(&game);
        EXPECT_EQ(c.effects, namedAmounts(creature)) << c.label;
        std::vector<std::string> bonusTypes;
        for (const cMagicEffect& e : creature.effects()) bonusTypes.push_back(e.bonusType);
        EXPECT_EQ(c.bonusTypes, bonusTypes) << c.label;
    }

    // During a fight, disrupted armour keeps only its enhancement.
    struct FightingGame : HeldItemsGame
    {
        cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }
        testsupport::FakeBattleQueries battle;
    } fighting;
    fighting.variant("Chainmail +1", "Chainmail", {{"Weapon enchantment", "+1 Enhancement", "", 1}});
    fighting.battle.combatOn = true;
    cCreature disrupted = holding(member("Fighter", 5), {{"Chainmail +1", "Torso"}});
    addCondition(disrupted, "Disrupted Armour");
    disrupted.applyEquipmentEffects(&fighting);
    EXPECT_EQ((tNamedAmounts{{"Disrupted Armour", 0}, {"Armour Class", 1}}), namedAmounts(disrupted));
}

TEST(HeldItemsTest, DefaultKitFillsOnlyEmptySlots)
{
    struct Case
    {
        const char* label;
        cCreature creature;
        const char* torso;
        const char* rightHand;
        const char* ranged;
        const char* ammunition;
        int ammunitionCount;
    };
    auto bare = [](const std::string& className, int str, int dex, const std::vector<std::string>& feats) {
        cCreature c = member(className, 5, feats);
        c.strength().base = static_cast<std::int8_t>(str);
        c.dexterity().base = static_cast<std::int8_t>(dex);
        return c;
    };
    cCreature wizardKit = creaturecast::castWizard();
    wizardKit.equipment() = cEquipmentList();
    cCreature evenWizard = wizardKit;
    evenWizard.dexterity().base = evenWizard.strength().base;
    cCreature mantis = bare("Fighter", 12, 10, {"[All] Weapon Group Proficiency Axes"});
    mantis.setRace("Mantis");
    cCreature armourless = bare("Druid", 10, 12, {});
    armourless.specialAbilities().abilities.push_back(cSpecialAbility{"Cannot Wear Armour", "None", {}});
    const Case cases[] = {
        {"fighter fully equipped", creaturecast::castFighter(), "Chainmail", "Longsword", "Longbow", "Arrow", 20},
        {"monk", bare("Monk", 12, 14, {}), "Black Robe", "", "Sling", "Sling Bullet", 15},
        {"red moon wizard", wizardKit, "Golden Robe", "Dagger", "Sling", "Sling Bullet", 15},
        {"wizard of even strength and dexterity", evenWizard, "Golden Robe", "Dagger", "", "", 0},
        {"ranger with the bow feat",
         bare("Ranger", 12, 14, {"[All] Weapon Group Proficiency Bows", "[All] Weapon Group Proficiency One-Handed Swords"}),
         "Leather Brigandine", "Longsword", "Longbow", "Arrow", 15},
        {"ranger without it", bare("Ranger", 12, 14, {}), "Leather Brigandine", "Dagger", "Sling", "Sling Bullet", 15},
        {"class without armour", bare("Warrior", 14, 10, {"[All] Weapon Group Proficiency Axes"}), "", "Battleaxe",
         "", "", 0},
        {"first feat of the list", bare("Fighter", 14, 10, {"[All] Weapon Group Proficiency Light Swords",
                                                          "[All] Weapon Group Proficiency Reach Weapons"}),
         "Chainmail Armour", "Glaive", "", "", 0},
        {"storm warrior", bare("Storm Warrior", 14, 10, {}), "Barbarian Armour", "Club", "", "", 0},
        {"mantis wears no armour", mantis, "", "Battleaxe", "", "", 0},
        {"cannot wear armour", armourless, "", "Club", "Sling", "Sling Bullet", 15},
    };
    for (const Case& c : cases) {
        HeldItemsGame game;
        cCreature creature = c.creature;
        creature.distributeDefaultEquipment(&game);
        const cEquipmentList& e = creature.equipment();
        EXPECT_EQ(c.torso, e.torsoName()) << c.label;
        EXPECT_EQ(c.rightHand, e.rightHandName(1)) << c.label;
        EXPECT_EQ(c.ranged, e.rangedWeaponName()) << c.label;
        EXPECT_EQ(c.ammunition, e.ammunitionName()) << c.label;
        const cEquipmentEntry* ammunition = e.find("Ammunition", 0);
        EXPECT_EQ(c.ammunitionCount, ammunition ? ammunition->usesLeft : 0) << c.label;
    }

    // A ranger with the bow feat but ammunition already in place gets no bow.
    HeldItemsGame game;
    cCreature ranger = holding(bare("Ranger", 12, 14, {"[All] Weapon Group Proficiency Bows"}),
                               {{"Sling Bullet", "Ammunition"}});
    ranger.distributeDefaultEquipment(&game);
    EXPECT_EQ("", ranger.equipment().rangedWeaponName());

    // Clerics draw one of the five cape plates.
    cCreature priest = bare("Cleric", 14, 10, {});
    priest.distributeDefaultEquipment(&game);
    EXPECT_NE(std::string::npos, priest.equipment().torsoName().find("Cape Plate"));
}

TEST(HeldItemsTest, DefaultKitMovesTheFirstBackpackItemToAnEmptyBodySlot)
{
    HeldItemsGame game;
    game.addItem("Ring of Protection", "Ring", "Finger item (Rings)");
    game.addItem("Potion of Healing", "Potion", "Backpack-only item");
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, int>> backpack;  // item, position
        const char* wornRing;                                // already on "Left finger", "" for none
        const char* leftFinger;
        int backpackEntries;
    };
    const Case cases[] = {
        {"ring first", {{"Ring of Protection", 1}}, "", "Ring of Protection", 0},
        {"finger taken", {{"Ring of Protection", 1}}, "Old ring", "Old ring", 1},
        {"ring second", {{"Potion of Healing", 1}, {"Ring of Protection", 2}}, "", "", 2},
    };
    for (const Case& c : cases) {
        cCreature creature = creaturecast::castFighter();
        for (const auto& item : c.backpack)
            creature.equipment().entries.push_back(carried(item.first, "Backpack", item.second));
        if (*c.wornRing) creature.equipment().entries.push_back(carried(c.wornRing, "Left finger"));
        creature.distributeDefaultEquipment(&game);
        const cEquipmentEntry* finger = creature.equipment().find("Left finger", 0);
        EXPECT_EQ(c.leftFinger, std::string(finger ? finger->itemName : "")) << c.label;
        int left = 0;
        for (const cEquipmentEntry& entry : creature.equipment().entries) left += entry.slotName == "Backpack";
        EXPECT_EQ(c.backpackEntries, left) << c.label;
    }
}
