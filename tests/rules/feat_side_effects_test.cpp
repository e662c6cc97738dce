// Adding and removing feats with their one-time changes: every feat with a
// change gives it back when it is removed, and the list itself behaves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"

namespace {

using creaturecast::castBase;

// Everything a feat's one-time change may touch, as text: hit points, ability
// scores, power points, special abilities, immunities and the feat list.
std::string stateOf(const cCreature& c, bool withCurrentStrength = true)
{
    std::ostringstream out;
    out << "hp " << c.getHitPoints() << " max " << c.maxHitPoints().base << "/" << c.maxHitPoints().current;
    const cBytePair* scores[] = {&c.strength(), &c.dexterity(), &c.constitution(),
                                 &c.intelligence(), &c.wisdom(), &c.charisma()};
    for (const cBytePair* score : scores) out << " " << int(score->base) << "/" << int(score->current);
    if (!withCurrentStrength) out << " (current Strength not compared)";
    out << "\npp " << c.powerPoints().base << "/" << c.powerPoints().current << "/" << c.getCurrentPowerPoints();
    for (const cSpecialAbility& a : c.specialAbilities().abilities) {
        out << "\n" << a.name << " [" << a.detail << "]";
        for (std::int8_t v : a.data) out << " " << int(v);
    }
    out << "\nimmunities";
    for (const auto& slot : c.immunities().slots) out << " " << int(slot.base) << "/" << int(slot.current);
    out << "\nfeats";
    for (int i = 0; i < c.featCount(); ++i) out << " | " << c.featAt(i, false);
    return out.str();
}

std::string stateWithoutCurrentStrength(cCreature c)
{
    c.strength().current = 0;
    return stateOf(c, false);
}

// A level 12 creature holding every ability that a feat's change adjusts.
cCreature holder(const std::string& className)
{
    cCreature c = castBase("Holder", "Human", "Humanoid", className, 12, 3, {16, 12, 14, 12, 12, 12}, 30);
    std::vector<cSpecialAbility> abilities = {
        {"Aura", "Penalty To AC And Saving Throws Of Enemies", {1, 10}},
        {"Stunning Fist", "None", {3, 3}},
        {"Blinding Strike", "None", {2, 2}},
        {"Damage Reduction", "-", {3}},
        {"Concealment", "None", {10}},
        {"Spell Resistance", "None", {22}},
        {"Centaur Charge", "None", {6, 1, 0}},
        {"Energy Damage On Hit", "Fire", {6, 1}},
        {"Breath Weapon", "Fire", {1, 30, 6, 3, 2, 4, 0, 0, 0}},
        {"Breath Weapon", "Spirit Animal Elephant", {0, 20, 4, 5, 2, 3, 0, 0, 0}},
        {"Spell Like Ability", "Life Drain (Death Knight)", {1, 1, 12, 2}},
    };
    for (const cSpecialAbility& a : abilities) c.specialAbilities().add(a.name, a.detail, a.data);
    c.computePowerPoints(true);
    return c;
}

struct cRoundTrip
{
    const char* feat;
    const char* className;
    // Feats the creature holds first (without their changes), and an ability value to start from.
    std::vector<const char*> holding;
    int spellResistance;
    bool currentStrengthLags;  // losing it lowers only the base score
};

TEST(FeatSideEffectsTest, AddingThenRemovingEachFeatWithAChangeLeavesTheCreatureAsBefore)
{
    const cRoundTrip trips[] = {
        {"[All] Toughness", "Fighter", {}, 22, false},
        {"[All] Improved Toughness", "Fighter", {}, 22, false},
        {"[All] Greater Toughness", "Fighter", {}, 22, false},
        {"[All] Epic Toughness", "Fighter", {}, 22, false},
        {"[Barbarian] Barbarian Vitality I", "Barbarian", {}, 22, false},
        {"[Barbarian] Barbarian Vitality II", "Barbarian", {}, 22, false},
        {"[Barbarian] Barbarian Vitality III", "Barbarian", {}, 22, false},
        {"[Fighter] Survival I", "Fighter", {}, 22, false},
        {"[Fighter] Survival II", "Fighter", {}, 22, false},
        {"[All] Epic Psionic Talent", "Psionicist", {}, 22, false},
        {"[Psionicist] Psionic Talent", "Psionicist", {}, 22, false},
        {"[Psychic Healer] Psionic Talent", "Psychic Healer", {}, 22, false},
        {"[Psychic Warrior] Psionic Talent", "Psychic Warrior", {}, 22, false},
        {"[Warlock] Psionic Talent", "Psionicist", {}, 22, false},
        {"[Druid] Nature's Vigour", "Druid", {}, 22, false},
        {"[Barbarian] Barbarian Strength I", "Barbarian", {}, 22, true},
        {"[Barbarian] Barbarian Strength II", "Barbarian", {}, 22, true},
        {"[Barbarian] Barbarian Strength III", "Barbarian", {}, 22, true},
        {"[Monk] Extra Stunning Fist", "Monk", {}, 22, false},
        {"[Gladiator] Extra Blinding Strike", "Gladiator", {}, 22, false},
        {"[Gladiator] Improved Uncanny Dodge", "Gladiator", {}, 22, false},
        {"[Paladin] Blessed Aura Of Courage", "Paladin", {}, 22, false},
        {"[Death Knight] Aura Of Terror", "Death Knight", {}, 22, false},
        {"[Death Knight] Swift Life Drain", "Death Knight", {}, 22, false},
        {"[Monk] Improved Empty Body", "Monk", {}, 22, false},
        {"[Monk] Improved Spell Resistance", "Monk", {}, 22, false},
        {"[Wizard] Improved Spell Resistance", "Wizard", {}, 17, false},
        {"[Wizard] Improved Wizard Spell Resistance", "Wizard", {}, 17, false},
        {"[Wizard] Greater Spell Resistance", "Wizard", {}, 17, false},
        {"[Wizard] Greater Wizard Spell Resistance", "Wizard", {}, 17, false},
        {"[Barbarian] Improved Damage Reduction", "Barbarian", {}, 22, false},
        {"[Barbarian] Greater Damage Reduction", "Barbarian", {}, 22, false},
        {"[Samurai] Improved Damage Reduction", "Samurai", {}, 22, false},
        {"[Samurai] Greater Damage Reduction", "Samurai", {}, 22, false},
        {"[Fighter] Resistance I", "Fighter", {}, 22, false},
        {"[Fighter] Resistance II", "Fighter", {}, 22, false},
        {"[Fighter] Resistance III", "Fighter", {}, 22, false},
        {"[Swashbuckler] Resistance I", "Rogue", {}, 22, false},
        {"[Swashbuckler] Resistance II", "Rogue", {}, 22, false},
        {"[Swashbuckler] Resistance III", "Rogue", {}, 22, false},
        {"[Centaur] Devastating Charge I", "Fighter", {}, 22, false},
        {"[Half-Salamander] Intensified Energy", "Fighter", {}, 22, false},
        {"[Drake] Cone Breath Weapon", "Dragon", {}, 22, false},
        {"[Drake] Improved Breath Weapon", "Dragon", {}, 22, false},
        {"[Drake] Improved Breath Weapon", "Dragon", {"[Drake] Cone Breath Weapon"}, 22, false},
        {"[Drake] Swift Breath Weapon", "Dragon", {}, 22, false},
        {"[Barbarian] Fast Spirit Animal Elephant", "Barbarian", {}, 22, false},
        {"[Barbarian] Improved Spirit Animal Elephant", "Barbarian", {}, 22, false},
    };
    for (const cRoundTrip& trip : trips) {
        SCOPED_TRACE(trip.feat);
        cCreature c = holder(trip.className);
        for (const char* held : trip.holding) c.addFeat(held, true);
        c.specialAbilities().setSpellResistance(trip.spellResistance);
        const std::string before = stateOf(c);
        const std::string beforeWithoutCurrentStrength = stateWithoutCurrentStrength(c);

        ASSERT_EQ(1, c.addFeat(trip.feat, true));
        EXPECT_NE(before, stateOf(c)) << "the feat changed nothing";
        ASSERT_EQ(1, c.removeFeat(trip.feat, true));
        if (trip.currentStrengthLags) {
            EXPECT_EQ(beforeWithoutCurrentStrength, stateWithoutCurrentStrength(c));
            EXPECT_EQ(18, c.strength().current);  // the next recompute brings it back
        } else {
            EXPECT_EQ(before, stateOf(c));
        }
    }
}

TEST(FeatSideEffectsTest, FeatsWithoutTheirChangesOrWithoutAnyTouchOnlyTheList)
{
    for (const char* feat : {"[All] Toughness", "[Drake] Cone Breath Weapon", "[All] Power Attack",
                             "[Paladin] Legendary Shield"}) {
        SCOPED_TRACE(feat);
        cCreature c = holder("Fighter");
        const std::string before = stateOf(c);
        const bool withChanges = std::string(feat) == "[All] Power Attack" ||
                                 std::string(feat) == "[Paladin] Legendary Shield";
        ASSERT_EQ(1, c.addFeat(feat, withChanges));
        EXPECT_EQ(feat, c.featAt(c.featCount() - 1, false));
        ASSERT_EQ(1, c.removeFeat(feat, withChanges));
        EXPECT_EQ(before, stateOf(c));
    }
}

TEST(FeatSideEffectsTest, ToughnessIsAddedOnceAndTakenBackBelowZero)
{
    cCreature c = castBase("Tough", "Human", "Humanoid", "Fighter", 2, 3, {10, 10, 10, 10, 10, 10}, 10);
    EXPECT_EQ(1, c.addFeat("[All] Toughness", true));
    EXPECT_EQ(0, c.addFeat("[All] Toughness", true));
    EXPECT_EQ(14, c.getHitPoints());
    EXPECT_EQ(14, c.maxHitPoints().base);
    EXPECT_EQ(14, c.maxHitPoints().current);
    EXPECT_EQ(1, c.featCount());

    c.setHitPoints(3);
    EXPECT_EQ(0, c.removeFeat("[all] toughness", true));   // case matters
    EXPECT_EQ(0, c.removeFeat("[All]  Toughness", true));  // so does spacing
    EXPECT_EQ(0, c.removeFeat("", true));
    EXPECT_EQ(1, c.removeFeat("[All] Toughness", true));
    EXPECT_EQ(-1, c.getHitPoints());
    EXPECT_EQ(10, c.maxHitPoints().base);
    EXPECT_EQ(0, c.hasFeat("[All] Toughness"));
}

TEST(FeatSideEffectsTest, RemovingKeepsTheIndexInStepWithTheList)
{
    cCreature c;
    for (const char* feat : {"[All] Dodge", "[All] Mobility", "[All] Spring Attack"}) c.addFeat(feat, true);
    EXPECT_EQ(1, c.removeFeat("[All] Dodge", false));
    EXPECT_EQ(0, c.hasFeat("[All] Dodge"));
    EXPECT_EQ(1, c.hasFeat("[All] Spring Attack"));
    EXPECT_EQ("[All] Mobility", c.featAt(0, false));
    EXPECT_EQ(1, c.addFeat("[All] Dodge", false));
    EXPECT_EQ("[All] Dodge", c.featAt(2, false));
}

TEST(FeatSideEffectsTest, MonkSpellResistanceAndCentaurChargeSteps)
{
    cCreature monk = holder("Monk");
    monk.addFeat("[Monk] Improved Spell Resistance", true);
    EXPECT_EQ(24, monk.specialAbilities().getSpellResistance());
    monk.removeFeat("[Monk] Improved Spell Resistance", true);
    EXPECT_EQ(22, monk.specialAbilities().getSpellResistance());

    const auto charge = [](cCreature& c) {
        const cSpecialAbility* a = c.specialAbilities().find("Centaur Charge");
        return std::vector<int>{a->getDataByte(0), a->getDataByte(1), a->getDataByte(2)};
    };
    cCreature centaur = holder("Fighter");
    centaur.addFeat("[Centaur] Devastating Charge I", true);
    EXPECT_EQ((std::vector<int>{10, 1, 0}), charge(centaur));
    centaur.addFeat("[Centaur] Devastating Charge II", true);
    EXPECT_EQ((std::vector<int>{8, 2, 0}), charge(centaur));
    centaur.removeFeat("[Centaur] Devastating Charge II", true);
    EXPECT_EQ((std::vector<int>{10, 1, 0}), charge(centaur));
}

TEST(FeatSideEffectsTest, ChangesToMissingAbilities)
{
    cCreature bare = castBase("Bare", "Human", "Humanoid", "Fighter", 3, 3, {10, 10, 10, 10, 10, 10}, 10);
    const std::string before = stateOf(bare);
    // Adjustments of abilities the creature lacks change nothing...
    for (const char* feat : {"[Monk] Extra Stunning Fist", "[Death Knight] Aura Of Terror",
                             "[Half-Salamander] Intensified Energy", "[Drake] Swift Breath Weapon"}) {
        bare.addFeat(feat, true);
        bare.removeFeat(feat, true);
    }
    EXPECT_EQ(before, stateOf(bare));
    // ...while damage reduction is created when gained, and never by a loss.
    bare.addFeat("[Fighter] Resistance I", true);
    EXPECT_EQ(1, bare.specialAbilities().findByNameAndDetail("Damage Reduction", "-")->getDataByte(0));
    bare.specialAbilities().remove("Damage Reduction", "-");
    bare.removeFeat("[Fighter] Resistance I", true);
    EXPECT_EQ(nullptr, bare.specialAbilities().findByNameAndDetail("Damage Reduction", "-"));
}

TEST(FeatSideEffectsTest, AllWeaponGroupsAreAddedInOrderAfterThoseHeld)
{
    cCreature c;
    c.addFeat("[All] Weapon Group Proficiency Bows", false);
    c.grantAllWeaponGroups();
    const char* expected[] = {"Bows",          "Light Swords", "One-Handed Swords", "Two-Handed Swords", "Axes",
                              "Maces",         "Hammers",      "Flails",            "Picks",
                              "Natural Weapons", "Spears",     "Reach Weapons",     "Crossbows"};
    ASSERT_EQ(13, c.featCount());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(std::string("[All] Weapon Group Proficiency ") + expected[i], c.featAt(i, false));
    c.grantAllWeaponGroups();
    EXPECT_EQ(13, c.featCount());
}

}  // namespace
