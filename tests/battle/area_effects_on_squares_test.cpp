// Spell areas on a creature's squares in battle: each area gives its
// conditions while the creature stands in it and takes them when it leaves.
#include <string>

#include "battle/square_effect.h"
#include "battle/surroundings_fixture.h"
#include "rules/surroundings_pass.h"

namespace {

const char* const kCheck = "Casting Requires Concentration Check";

class AreaEffects : public testsupport::SurroundingsMap {
protected:
    cCreature& place(int column, int row, int side = 1)
    {
        cCreature& c = testsupport::SurroundingsMap::place(column, row, side);
        c.vision().stringPairSetSecond("Normal");
        return c;
    }

    void lay(int column, int row, const std::string& name, int dice = 0, bool visionLayer = false)
    {
        cSquareEffect* e = visionLayer ? battle.getVisionEffect(column, row) : battle.getTerrainEffect(column, row);
        e->setName(name);
        e->setStrength(dice);
    }

    // The recompute's clean-up takes every derived entry before the step.
    static void clearDerived(cCreature& c)
    {
        for (int i = static_cast<int>(c.effects().size()) - 1; i >= 0; --i)
            if (c.effects()[static_cast<size_t>(i)].origin == "Condition") c.removeEffectAt(i);
    }
    void pass(cCreature& c)
    {
        clearDerived(c);
        c.applySurroundings(&game);
    }

    static int amountOf(const cCreature& c, const std::string& name, const std::string& originator)
    {
        for (const cMagicEffect& e : c.effects())
            if (e.type == "Condition" && e.name == name && e.originator == originator) return e.amount;
        return -1;
    }
    static void give(cCreature& c, const std::string& name, const std::string& origin, const std::string& originator,
                     int amount = 0, int duration = 5)
    {
        c.addEffect("Condition", name, amount, "Generic", duration, 0, 0, origin, originator, "", 0, 0, 0, "", 0, 0);
    }
};

struct StandingCase {
    const char* squareEffect;
    int dice;
    const char* condition;
    const char* originator;
    int amount;
    const char* check;  // originator of a concentration requirement, or null
    int checkAmount;
};

}  // namespace

// Each area's own condition: given while inside (twice in a row gives one),
// gone on the first pass after the creature steps out.
TEST_F(AreaEffects, EachAreaGivesItsConditionAndTakesItWhenLeft)
{
    const StandingCase cases[] = {
        {"Antimagic cloud", 0, "Antimagic Cloud", "Antimagic cloud", 0, nullptr, 0},
        {"Catapsi", 4, "Catapsi", "Catapsi", 4, nullptr, 0},
        {"Silence", 0, "Silenced", "Silence", 0, nullptr, 0},
        {"Darkness", 0, "Darkness", "Darkness", 0, nullptr, 0},
        {"Fog cloud", 0, "Fog Cloud", "Fog cloud", 0, nullptr, 0},
        {"Acid fog", 0, "Acid Fog", "Acid fog", 0, nullptr, 0},
        {"Solid fog", 0, "Solid Fog", "Solid fog", 0, nullptr, 0},
        {"Stinking cloud", 0, "Stinking Cloud", "Stinking cloud", 0, nullptr, 0},
        {"Cloudkill", 0, "Cloudkill", "Cloudkill", 0, nullptr, 0},
        {"Incendiary cloud", 0, "Incendiary Cloud", "Incendiary cloud", 0, nullptr, 0},
        {"Psionic fog", 3, "Psionic Fog", "Psionic fog", 0, "Psionic Fog", 13},
        {"Insect plague", 0, "Insect Plague", "Insect plague", 0, "Insect Plague", 16},
        {"Creeping doom", 0, "Creeping Doom", "Creeping doom", 0, "Creeping Doom", 10},
        {"Wall of blades", 0, "Wall Of Blades", "Wall of blades", 0, nullptr, 0},
        {"Wall of fire", 2, "Energy Wall (Fire)", "Energy wall (fire)", 2, "Energy Wall (Fire)", 14},
        {"Wall of cold", 3, "Energy Wall (Cold)", "Energy wall (cold)", 3, "Energy Wall (Cold)", 14},
        {"Wall of electricity", 1, "Energy Wall (Electricity)", "Energy wall (electricity)", 1,
         "Energy Wall (Electricity)", 14},
        {"Wall of acid", 5, "Energy Wall (Acid)", "Energy wall (acid)", 5, "Energy Wall (Acid)", 14},
        {"Wall of sonic", 6, "Energy Wall (Sonic)", "Energy wall (sonic)", 6, "Energy Wall (Sonic)", 14},
    };
    int row = 0;
    for (const StandingCase& k : cases) {
        SCOPED_TRACE(k.squareEffect);
        battle.sizeSquareEffectLayers(&map);  // an empty map each time
        // A two-square creature with one square in the area, the area in the vision layer for clouds.
        lay(4, 4, k.squareEffect, k.dice, row++ % 2 == 1);
        cCreature& c = place(3, 3, 2);
        pass(c);
        pass(c);
        pass(c);
        EXPECT_EQ(1, count(c, "Condition", k.condition, "Terrain", k.originator));
        EXPECT_EQ(k.amount, amountOf(c, k.condition, k.originator));
        if (k.check) {
            EXPECT_EQ(1, count(c, "Condition", kCheck, "", k.check));
            EXPECT_EQ(k.checkAmount, amountOf(c, kCheck, k.check));
        }
        c.setGridPosition(0, 0, "");
        pass(c);
        EXPECT_EQ(0, count(c, "Condition", k.condition));
        EXPECT_EQ(0, c.hasConditionByName(k.condition));
        if (k.check) EXPECT_EQ(0, count(c, "Condition", kCheck));
        EXPECT_EQ(0, count(c, "Condition", "Concealment"));
        EXPECT_EQ(0, count(c, "Condition", "Concealment Versus Melee Attacks"));
        EXPECT_EQ(0, count(c, "Condition", "Cannot Charge"));
    }
}

TEST_F(AreaEffects, DarknessByVision)
{
    struct Case {
        const char* vision;
        const char* condition;  // an own condition effect, or null
        int darknessImmunity;
        bool darkness;
    } cases[] = {
        {"Normal", nullptr, 0, true},        {"Darkvision", nullptr, 0, false}, {"Blindsight", nullptr, 0, false},
        {"True Seeing", nullptr, 0, false},  {"Blinded", nullptr, 0, false},    {"Normal", "Blinded", 0, false},
        {"Normal", "Darkvision", 0, false},  {"Normal", nullptr, 1, false},     {"Normal", nullptr, 2, true},
    };
    lay(2, 2, "Darkness");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.vision) + (k.condition ? k.condition : "") + std::to_string(k.darknessImmunity));
        cCreature& c = place(2, 2);
        c.vision().stringPairSetSecond(k.vision);
        if (k.condition) give(c, k.condition, "Spell", "x");
        if (k.darknessImmunity) c.immunities().slotByName("Darkness")->bytePairSetSecond(k.darknessImmunity);
        // A concealment of another originator stays; the darkness one is renewed.
        give(c, "Concealment", "Terrain", "Blur", 20);
        pass(c);
        pass(c);
        EXPECT_EQ(1, count(c, "Condition", "Concealment", "Terrain", "Darkness"));
        EXPECT_EQ(50, amountOf(c, "Concealment", "Darkness"));
        EXPECT_EQ(1, count(c, "Condition", "Concealment", "Terrain", "Blur"));
        EXPECT_EQ(k.darkness ? 1 : 0, count(c, "Condition", "Darkness", "Terrain", "Darkness"));
    }
}

TEST_F(AreaEffects, ConditionsOfOtherOriginsSurvive)
{
    lay(6, 6, "Silence");
    cCreature& c = place(1, 1);
    give(c, "Silenced", "Spell", "Silence");
    give(c, "Solid Fog", "Spell", "Solid fog");
    give(c, "Insect Plague", "Spell", "Insect plague");
    give(c, kCheck, "Ongoing", "Insect Plague", 16, 4);
    pass(c);
    EXPECT_EQ(1, count(c, "Condition", "Silenced", "Spell"));
    EXPECT_EQ(1, count(c, "Condition", "Solid Fog", "Spell"));
    // The plague's flag is still set, so its requirement stays.
    EXPECT_EQ(1, count(c, "Condition", kCheck, "Ongoing", "Insect Plague"));
}

TEST_F(AreaEffects, FogsAndCloudsBySightAndMovement)
{
    struct Case {
        const char* area;
        const char* condition;
        const char* vision;
        const char* sightCondition;  // "Fog Cloak", "Blindsight", or null
        bool freedom;
        int hamperingImmunity;
        bool blindRows, speedFive, penalties, rangedLimits, fogCloud;
    } cases[] = {
        {"Fog cloud", "Fog Cloud", "Normal", nullptr, false, 0, true, false, false, false, false},
        {"Fog cloud", "Fog Cloud", "Normal", "Fog Cloak", false, 0, false, false, false, false, false},
        {"Fog cloud", "Fog Cloud", "Blindsight", nullptr, false, 0, false, false, false, false, false},
        {"Acid fog", "Acid Fog", "Blindsight", nullptr, false, 0, true, true, false, true, false},
        {"Acid fog", "Acid Fog", "Normal", nullptr, true, 0, true, false, false, true, false},
        {"Acid fog", "Acid Fog", "Normal", "Blindsight", true, 0, false, false, false, true, false},
        {"Acid fog", "Acid Fog", "Normal", nullptr, false, 1, true, false, false, true, false},
        {"Solid fog", "Solid Fog", "Normal", nullptr, false, 0, true, true, true, true, false},
        {"Solid fog", "Solid Fog", "Blindsight", nullptr, false, 0, true, true, true, true, false},
        {"Solid fog", "Solid Fog", "Normal", nullptr, true, 0, true, false, false, true, false},
        {"Solid fog", "Solid Fog", "Normal", "Fog Cloak", true, 0, false, false, false, true, false},
        {"Stinking cloud", "Stinking Cloud", "Normal", nullptr, false, 0, true, false, false, false, true},
        {"Cloudkill", "Cloudkill", "Normal", "Fog Cloak", false, 0, false, false, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.area) + " " + k.vision + " " + (k.sightCondition ? k.sightCondition : "") +
                     (k.freedom ? " free" : "") + std::to_string(k.hamperingImmunity));
        battle.sizeSquareEffectLayers(&map);
        lay(3, 3, k.area);
        cCreature& c = place(3, 3);
        c.vision().stringPairSetSecond(k.vision);
        if (k.sightCondition) give(c, k.sightCondition, "Spell", "x");
        if (k.hamperingImmunity) c.immunities().slotByName("Hampering")->bytePairSetSecond(1);
        for (int i = 0; i < 2; ++i) {
            clearDerived(c);
            cSurroundingsPass p;
            p.game = &game;
            p.battleInProgress = true;
            p.hadFreedomOfMovement = k.freedom;
            c.applyFogCloudAndAcidFog(p);
            c.applyCloudsAndFogs(p);
        }
        const std::string by = k.condition;
        EXPECT_EQ(1, count(c, "Condition", k.condition, "Terrain", k.area));
        EXPECT_EQ(20, amountOf(c, "Concealment Versus Melee Attacks", by));
        EXPECT_EQ(50, amountOf(c, "Concealment Versus Ranged Attacks", by));
        EXPECT_EQ(1, count(c, "Condition", "Concealment Versus Ranged Attacks", "Condition", by));
        EXPECT_EQ(k.blindRows ? 1 : 0, count(c, "Condition", "Cannot Charge", "Condition", by));
        EXPECT_EQ(k.blindRows ? 1 : 0, count(c, "Condition", "No Five Foot Step", "Condition", by));
        EXPECT_EQ(k.speedFive ? 1 : 0, count(c, "Condition", "Move At Speed Five", "Condition", by));
        EXPECT_EQ(k.penalties ? 1 : 0, count(c, "Penalty", "Attack Rolls", "Condition", by));
        EXPECT_EQ(k.penalties ? 1 : 0, count(c, "Penalty", "Damage Rolls", "Condition", by));
        EXPECT_EQ(k.rangedLimits ? 1 : 0, count(c, "Condition", "No Ranged Non Touch Attacks", "Condition", by));
        EXPECT_EQ(k.rangedLimits ? 1 : 0,
                  count(c, "Condition", "Cannot Be Targeted By Ranged Non Touch Attacks", "Condition", by));
        EXPECT_EQ(k.fogCloud ? 1 : 0, count(c, "Condition", "Fog Cloud", "Condition", k.area));
    }
}

TEST_F(AreaEffects, TwoCloudsGiveBothSets)
{
    lay(2, 2, "Stinking cloud");
    lay(2, 2, "Cloudkill", 0, true);
    cCreature& c = place(2, 2);
    pass(c);
    EXPECT_EQ(2, count(c, "Condition", "Fog Cloud"));
    EXPECT_EQ(1, count(c, "Condition", "Concealment Versus Melee Attacks", "", "Stinking Cloud"));
    EXPECT_EQ(1, count(c, "Condition", "Concealment Versus Melee Attacks", "", "Cloudkill"));
}

TEST_F(AreaEffects, ReleaseFromWebs)
{
    lay(2, 2, "Web");
    cCreature& c = place(2, 2);
    give(c, "Stuck", "Terrain", "Resilient web");
    give(c, "Entangled", "Terrain", "Resilient web");
    give(c, "Stuck", "Terrain", "Web");
    give(c, "Stuck", "Terrain", "Sticky goo");
    pass(c);
    EXPECT_EQ(0, count(c, "Condition", "Stuck", "", "Resilient web"));
    // (The web it stands in entangles it anew, as an entangling area.)
    EXPECT_EQ(0, count(c, "Condition", "Entangled", "", "Resilient web"));
    EXPECT_EQ(1, count(c, "Condition", "Stuck", "", "Web"));
    EXPECT_EQ(1, count(c, "Condition", "Stuck", "", "Sticky goo"));
    c.setGridPosition(5, 5, "");
    pass(c);
    EXPECT_EQ(0, count(c, "Condition", "Stuck", "", "Web"));
    EXPECT_EQ(1, count(c, "Condition", "Stuck", "", "Sticky goo"));
}

TEST_F(AreaEffects, EnergyWallsByImmunityLevel)
{
    struct Case {
        int level;
        bool hadCheck;
        bool condition;
        int checks;
    } cases[] = {
        {0, false, true, 1}, {1, true, false, 0}, {5, false, true, 0}, {5, true, true, 1},
        {2, false, true, 1}, {4, false, true, 1}, {6, false, true, 1}, {9, false, true, 1},
    };
    // Columns outer, rows inner: (2, 3) comes before (3, 2).
    lay(3, 2, "Wall of fire", 7);
    lay(2, 3, "Wall of fire", 3);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level) + (k.hadCheck ? " had" : ""));
        cCreature& c = place(2, 2, 2);
        c.immunities().slotByName("Fire")->bytePairSetSecond(k.level);
        if (k.hadCheck) {
            give(c, "Energy Wall (Fire)", "Terrain", "Energy wall (fire)");
            give(c, kCheck, "Ongoing", "Energy Wall (Fire)", 14, 4);
        }
        pass(c);
        pass(c);
        EXPECT_EQ(k.condition ? 1 : 0, count(c, "Condition", "Energy Wall (Fire)"));
        if (k.condition) {
            EXPECT_EQ(3, amountOf(c, "Energy Wall (Fire)", "Energy wall (fire)"));  // first square of the scan
        }
        EXPECT_EQ(k.checks, count(c, "Condition", kCheck, "Ongoing", "Energy Wall (Fire)"));
    }
}

TEST_F(AreaEffects, OutOfBattleOnlyEnergySquareChecksGo)
{
    lay(2, 2, "Wall of cold", 2);
    cCreature& c = place(2, 2);
    pass(c);
    ASSERT_EQ(1, count(c, "Condition", kCheck, "Ongoing", "Energy Wall (Cold)"));
    give(c, kCheck, "Ongoing", "Cold Square", 14, 4);
    give(c, kCheck, "Ongoing", "Fire Square", 14, 4);
    give(c, "Fire Square", "Spell", "x");
    battle.setInCombat(false);
    c.setGridPosition(6, 6, "");
    pass(c);
    EXPECT_EQ(0, count(c, "Condition", kCheck, "Ongoing", "Cold Square"));
    EXPECT_EQ(1, count(c, "Condition", kCheck, "Ongoing", "Fire Square"));
    EXPECT_EQ(1, count(c, "Condition", kCheck, "Ongoing", "Energy Wall (Cold)"));
    EXPECT_EQ(1, count(c, "Condition", "Energy Wall (Cold)", "Terrain"));
}
