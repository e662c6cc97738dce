// The surroundings step on a small battle map for the squares that hide,
// slow or hold a creature: forest, jungle, water and the map's special
// terrain, rubble, natural fog and poison squares, entangling areas and grease.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "surroundings_fixture.h"

namespace {

using tSetup = std::function<void(cCreature&)>;

// How many effects of a type and name (and originator when given) the creature holds.
struct cExpected
{
    const char* type;
    const char* name;
    const char* originator;
    int count;
};

void addCondition(cCreature& c, const std::string& name, const std::string& origin = "Spell")
{
    c.addEffect("Condition", name, 0, "Generic", 5, 0, 0, origin, "Test", "", 0, 0, 0, "", 0, 0);
}

void clearDerived(cCreature& c);

class TerrainSquares : public testsupport::SurroundingsMap {
protected:
    void area(int column, int row, const std::string& name, int saveDC = 0)
    {
        cSquareEffect* e = battle.getTerrainEffect(column, row);
        e->setName(name);
        e->setBonusValue(saveDC);
    }

    // Effects of that type and name (and originator when given), whatever their origin.
    static int held(const cCreature& c, const std::string& type, const std::string& name,
                    const std::string& originator = std::string())
    {
        return count(c, type, name, std::string(), originator);
    }

    // Applies the step twice on the squares, checks the expectations, then
    // moves the creature to a plain square and checks nothing of them is left.
    void checkOnAndOff(cCreature& c, const std::vector<cExpected>& expected, int plainColumn = 7, int plainRow = 7)
    {
        for (int pass = 0; pass < 2; ++pass) {
            clearDerived(c);
            c.applySurroundings(&game);
            for (const cExpected& e : expected) {
                SCOPED_TRACE(std::string(e.name) + " / " + (e.originator ? e.originator : ""));
                EXPECT_EQ(e.count, held(c, e.type, e.name, e.originator ? e.originator : ""));
            }
        }
        c.setGridPosition(plainColumn, plainRow, "");
        clearDerived(c);
        c.applySurroundings(&game);
        for (const cExpected& e : expected) {
            SCOPED_TRACE(std::string("after leaving: ") + e.name);
            EXPECT_EQ(0, held(c, e.type, e.name, e.originator ? e.originator : ""));
            if (std::string(e.type) == "Condition") {
                EXPECT_EQ(0, c.hasConditionByName(e.name));
            }
        }
    }
};

const tSetup kNone = [](cCreature&) {};

// What the recompute's clean-up does before the surroundings step: effects of
// origin "Condition" or "Feat" are rebuilt on every pass.
void clearDerived(cCreature& c)
{
    for (int i = static_cast<int>(c.effects().size()) - 1; i >= 0; --i)
        if (c.effects()[static_cast<size_t>(i)].origin == "Condition" ||
            c.effects()[static_cast<size_t>(i)].origin == "Feat")
            c.removeEffectAt(i);
}

}  // namespace

TEST_F(TerrainSquares, ForestJungleAndWater)
{
    const tSetup forestKin = [](cCreature& c) { c.addSubtype("Forest"); };
    const tSetup waterKin = [](cCreature& c) { c.addSubtype("Water"); };
    const tSetup flying = [](cCreature& c) { c.addSubtype("Flying"); };
    const tSetup flyingProne = [](cCreature& c) {
        c.addSubtype("Flying");
        addCondition(c, "Prone");
    };
    const tSetup forestAffinity = [](cCreature& c) { c.feats().push_back("Forest Affinity"); };
    const tSetup flyingWaterAffinity = [](cCreature& c) {
        c.addSubtype("Flying");
        c.feats().push_back("Water Affinity");
    };
    struct Case {
        const char* label;
        int kindLeft, kindRight;  // a two by two creature over two columns of squares
        tSetup setup;
        std::vector<cExpected> expected;
    } cases[] = {
        {"forest", 6, 0, kNone,
         {{"Condition", "Forest", "Forest", 1}, {"Bonus", "Armour Class", "Forest", 1},
          {"Bonus", "Reflex Saving Throws", "Forest", 1}, {"Condition", "Concealment", "Forest", 1},
          {"Condition", "Cannot Charge", "Forest", 1}, {"Condition", "No Five Foot Step", "Forest", 1}}},
        {"jungle, forest subtype", 7, 7, forestKin,
         {{"Condition", "Jungle", "Jungle", 1}, {"Condition", "Concealment", "Jungle", 1},
          {"Condition", "Cannot Charge", nullptr, 0}, {"Condition", "No Five Foot Step", nullptr, 0}}},
        {"forest and jungle with affinity", 6, 7, forestAffinity,
         {{"Condition", "Forest", nullptr, 1}, {"Condition", "Jungle", nullptr, 1},
          {"Condition", "Concealment", nullptr, 2}, {"Bonus", "Attack Rolls", "Forest Affinity", 1},
          {"Bonus", "Armour Class", "Forest Affinity", 1}}},
        {"water", 8, 0, kNone,
         {{"Condition", "Swimming", "Water", 1},
          {"Bonus", "Armour Class Versus Ranged Non-Touch Attacks", "Swimming", 1},
          {"Bonus", "Armour Class Versus Ranged Touch Attacks", "Swimming", 1},
          {"Bonus", "Reflex Saving Throws", "Swimming", 1}, {"Penalty", "Attack Rolls", "Swimming", 1},
          {"Penalty", "Armour Class Versus Melee Touch Attacks", "Swimming", 1},
          {"Condition", "Cannot Charge", "Swimming", 1}, {"Condition", "No Five Foot Step", "Swimming", 1}}},
        {"water, water subtype", 8, 8, waterKin,
         {{"Condition", "Swimming", "Water", 1}, {"Bonus", "Reflex Saving Throws", "Swimming", 1},
          {"Penalty", "Attack Rolls", nullptr, 0}, {"Condition", "Cannot Charge", nullptr, 0}}},
        {"water, flying with affinity", 8, 8, flyingWaterAffinity,
         {{"Condition", "Swimming", nullptr, 0}, {"Bonus", "Reflex Saving Throws", nullptr, 0},
          {"Penalty", "Attack Rolls", nullptr, 0}, {"Bonus", "Attack Rolls", "Water Affinity", 1},
          {"Bonus", "Armour Class", "Water Affinity", 1}}},
        {"water, flying", 8, 8, flying, {{"Condition", "Swimming", nullptr, 0}}},
        {"water, flying but prone", 8, 8, flyingProne,
         {{"Condition", "Swimming", "Water", 1}, {"Penalty", "Attack Rolls", "Swimming", 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        map.resize(8, 8);
        square(2, 2, k.kindLeft);
        square(2, 3, k.kindLeft);
        square(3, 2, k.kindRight);
        square(3, 3, k.kindRight);
        cCreature& c = place(2, 2, 2);
        k.setup(c);
        checkOnAndOff(c, k.expected, 5, 5);
    }
}

TEST_F(TerrainSquares, MapWideSpecialTerrain)
{
    square(2, 2, 8);
    const std::vector<cExpected> underwaterSet = {
        {"Penalty", "Attack Rolls", "Underwater", 1},
        {"Penalty", "Armour Class Versus Melee Non-Touch Attacks", "Underwater", 1},
        {"Penalty", "Armour Class Versus Melee Touch Attacks", "Underwater", 1},
        {"Condition", "Cannot Charge", "Underwater", 1},
        {"Condition", "No Five Foot Step", "Underwater", 1},
        {"Condition", "No Ranged Non Touch Attacks", "Underwater", 1},
        {"Condition", "Cannot Be Targeted By Ranged Non Touch Attacks", "Underwater", 1},
    };
    auto check = [&](cCreature& c, const std::vector<cExpected>& expected) {
        for (const cExpected& e : expected) {
            SCOPED_TRACE(std::string(e.name) + " / " + (e.originator ? e.originator : ""));
            EXPECT_EQ(e.count, held(c, e.type, e.name, e.originator ? e.originator : ""));
        }
    };
    for (const char* terrain : {"Sweltering", "Freezing"}) {
        game.specialTerrain = terrain;
        cCreature& c = place(5, 5);
        for (int pass = 0; pass < 3; ++pass) c.applySurroundings(&game);
        EXPECT_EQ(1, held(c, "Condition", terrain, terrain));
        game.specialTerrain = "None";
        c.applySurroundings(&game);
        EXPECT_EQ(0, c.hasConditionByName(terrain));
    }

    game.specialTerrain = "Underwater";
    // In water on an underwater map: both sets, the map-wide condition once, the affinity once.
    cCreature& swimmer = place(2, 2);
    swimmer.feats().push_back("Water Affinity");
    for (int pass = 0; pass < 2; ++pass) {
        clearDerived(swimmer);
        swimmer.applySurroundings(&game);
    }
    check(swimmer, underwaterSet);
    check(swimmer, {{"Condition", "Underwater", "Underwater", 1},
                    {"Condition", "Swimming", "Water", 1},
                    {"Penalty", "Attack Rolls", "Swimming", 1},
                    {"Bonus", "Attack Rolls", "Water Affinity", 1}});
    for (const cMagicEffect& e : swimmer.effects())
        if (e.name == "Underwater") {
            EXPECT_EQ("Graphics/EffectIcons/Underwater.png", e.icon);
        }

    // "Underwater" from another source: no second condition, yet the penalties.
    cCreature& diver = place(5, 5);
    addCondition(diver, "Underwater");
    diver.applySurroundings(&game);
    check(diver, underwaterSet);
    EXPECT_EQ(1, held(diver, "Condition", "Underwater"));

    // The subtype "Water" spares the penalties.
    cCreature& fish = place(6, 6);
    fish.addSubtype("Water");
    fish.applySurroundings(&game);
    EXPECT_EQ(1, held(fish, "Condition", "Underwater", "Underwater"));
    EXPECT_EQ(0, held(fish, "Penalty", "Attack Rolls"));
}

TEST_F(TerrainSquares, RubbleFogAndPoisonSquares)
{
    const tSetup flying = [](cCreature& c) { c.addSubtype("Flying"); };
    const tSetup flyingProne = [](cCreature& c) {
        c.addSubtype("Flying");
        addCondition(c, "Prone");
    };
    const tSetup blindsight = [](cCreature& c) { c.vision().current = "Blindsight"; };
    const tSetup fogCloak = [](cCreature& c) { addCondition(c, "Fog Cloak"); };
    struct Case {
        const char* label;
        int kindA, kindB;  // the top-left and bottom-right squares of a two by two creature
        tSetup setup;
        std::vector<cExpected> expected;
    } cases[] = {
        {"one of four squares on rubble", 4, 0, kNone,
         {{"Condition", "Rubble", "Rubble", 1}, {"Condition", "Cannot Charge", "Rubble", 1},
          {"Condition", "No Five Foot Step", "Rubble", 1}}},
        {"rubble, flying", 4, 4, flying,
         {{"Condition", "Rubble", "Rubble", 1}, {"Condition", "Cannot Charge", nullptr, 0},
          {"Condition", "No Five Foot Step", nullptr, 0}}},
        {"rubble, flying but prone", 4, 4, flyingProne,
         {{"Condition", "Rubble", "Rubble", 1}, {"Condition", "Cannot Charge", "Rubble", 1}}},
        {"fog", 5, 0, kNone,
         {{"Condition", "Natural Fog", "Natural fog", 1},
          {"Condition", "Concealment Versus Melee Attacks", "Natural Fog", 1},
          {"Condition", "Concealment Versus Ranged Attacks", "Natural Fog", 1},
          {"Condition", "Cannot Charge", "Natural Fog", 1}, {"Condition", "No Five Foot Step", "Natural Fog", 1}}},
        {"fog, blindsight vision", 5, 5, blindsight,
         {{"Condition", "Natural Fog", nullptr, 1}, {"Condition", "Concealment Versus Ranged Attacks", nullptr, 1},
          {"Condition", "Cannot Charge", nullptr, 0}}},
        {"fog, fog cloak", 5, 5, fogCloak,
         {{"Condition", "Natural Fog", nullptr, 1}, {"Condition", "Cannot Charge", nullptr, 0}}},
        {"poison", 16, 16, kNone,
         {{"Condition", "Poison Cloud", "Poison Cloud", 1}, {"Condition", "Fog Cloud", "Poison Cloud", 1},
          {"Condition", "Concealment Versus Melee Attacks", "Poison Cloud", 1},
          {"Condition", "Cannot Charge", "Poison Cloud", 1}}},
        {"fog and poison", 5, 16, kNone,
         {{"Condition", "Concealment Versus Melee Attacks", nullptr, 2},
          {"Condition", "Concealment Versus Ranged Attacks", nullptr, 2},
          {"Condition", "Cannot Charge", nullptr, 2}, {"Condition", "Natural Fog", nullptr, 1},
          {"Condition", "Poison Cloud", nullptr, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        map.resize(8, 8);
        square(2, 2, k.kindA);
        square(3, 3, k.kindB);
        cCreature& c = place(2, 2, 2);
        k.setup(c);
        // Derived effects go with the recompute's clean-up before each pass.
        for (int pass = 0; pass < 2; ++pass) {
            clearDerived(c);
            c.applySurroundings(&game);
        }
        for (const cExpected& e : k.expected) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(e.count, held(c, e.type, e.name, e.originator ? e.originator : ""));
        }
        c.setGridPosition(5, 5, "");
        clearDerived(c);
        c.applySurroundings(&game);
        for (const char* name : {"Rubble", "Natural Fog", "Poison Cloud", "Fog Cloud", "Cannot Charge",
                                 "Concealment Versus Melee Attacks"})
            EXPECT_EQ(0, c.hasConditionByName(name)) << name;
    }
}

TEST_F(TerrainSquares, EntanglingAreasAndGrease)
{
    const tSetup freedom = [](cCreature& c) { addCondition(c, "Freedom Of Movement"); };
    const tSetup flying = [](cCreature& c) { c.addSubtype("Flying"); };
    const tSetup hampering = [](cCreature& c) { c.immunities().slotByName("Hampering")->current = 1; };
    const tSetup tripImmune = [](cCreature& c) { c.immunities().slotByName("Trip And Prone")->current = 1; };
    const tSetup balance = [](cCreature& c) { addCondition(c, "Perfect Balance"); };
    struct Case {
        const char* label;
        const char* areaA;
        const char* areaB;  // the top-left and bottom-right squares of a two by two creature
        tSetup setup;
        std::vector<cExpected> expected;
    } cases[] = {
        {"web", "Web", "", kNone, {{"Condition", "Entangled", "Web", 1}}},
        {"entangle and quicksand", "Entangle", "Quicksand", kNone,
         {{"Condition", "Entangled", "Entangle", 1}, {"Condition", "Entangled", "Quicksand", 1}}},
        {"resilient and ranger webs", "Resilient web", "Ranger web", kNone,
         {{"Condition", "Entangled", "Resilient web", 1}, {"Condition", "Entangled", "Ranger web", 1}}},
        {"web, freedom of movement", "Web", "Quicksand", freedom, {{"Condition", "Entangled", nullptr, 0}}},
        {"entangle, flying", "Entangle", "", flying, {{"Condition", "Entangled", nullptr, 0}}},
        {"entangle, immune to hampering", "Entangle", "", hampering, {{"Condition", "Entangled", nullptr, 0}}},
        {"grease", "Grease", "", kNone, {{"Condition", "Balancing", "Grease", 1}}},
        {"grease, freedom of movement", "Resilient grease", "", freedom, {{"Condition", "Balancing", "Grease", 1}}},
        {"grease, immune to trip", "Grease", "", tripImmune, {{"Condition", "Balancing", nullptr, 0}}},
        {"grease, perfect balance", "Grease", "", balance, {{"Condition", "Balancing", nullptr, 0}}},
        {"grease, flying", "Grease", "", flying, {{"Condition", "Balancing", nullptr, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        battle.sizeSquareEffectLayers(&map);
        area(2, 2, k.areaA, 15);
        area(3, 3, k.areaB, 15);
        cCreature& c = place(2, 2, 2);
        k.setup(c);
        checkOnAndOff(c, k.expected, 5, 5);
    }
}

TEST_F(TerrainSquares, GreaseCarriesTheDifficultyAndSpellEntanglementStays)
{
    area(2, 2, "Resilient grease", 17);
    area(3, 3, "Grease", 13);
    cCreature& both = place(2, 2, 2);
    both.applySurroundings(&game);
    ASSERT_EQ(1, held(both, "Condition", "Balancing", "Grease"));
    for (const cMagicEffect& e : both.effects())
        if (e.name == "Balancing") {
            EXPECT_EQ(13, e.originSpellDC);  // plain grease first
            EXPECT_EQ("Grease", e.originSpell);
            EXPECT_EQ("Graphics/EffectIcons/Balancing.png", e.icon);
            EXPECT_EQ(132060, e.helpTopic);
        }

    cCreature& resilient = place(2, 2);
    resilient.applySurroundings(&game);
    for (const cMagicEffect& e : resilient.effects())
        if (e.name == "Balancing") {
            EXPECT_EQ("Grease", e.originSpell);
            EXPECT_EQ(17, e.originSpellDC);
        }

    // An entanglement from a spell stays when the creature leaves the web.
    area(5, 5, "Web");
    cCreature& webbed = place(5, 5);
    addCondition(webbed, "Entangled", "Spell");
    webbed.applySurroundings(&game);
    EXPECT_EQ(2, held(webbed, "Condition", "Entangled"));
    webbed.setGridPosition(6, 6, "");
    webbed.applySurroundings(&game);
    EXPECT_EQ(1, held(webbed, "Condition", "Entangled"));
    EXPECT_EQ(1, webbed.isEntangled());

    // Off the map: earlier "Terrain" conditions still go.
    cCreature& away = place(2, 2);
    away.applySurroundings(&game);
    away.setGridPosition(40, 40, "");
    away.applySurroundings(&game);
    EXPECT_EQ(0, away.isBalancing());
}
