// Setting hit points: the fallen note, the wounded script, Good Fortune, the
// parts of an object sharing their hit points, a token whose map has gone,
// and the fixed bonuses to the maximum hit points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_game.h"
#include "rules/creature.h"

using conditiontest::addCondition;
using conditiontest::OnTheMap;
using conditiontest::tokenOnMap;

namespace {

// A creature present on the map (through the test's token) with 12 hit points.
void placeOnMap(cCreature& c, const std::string& tag, int hitPoints = 12)
{
    c.setTag(tag);
    c.setHitPoints(hitPoints);
    c.setStateByte(1);
    c.setMapToken(tokenOnMap());
}

// A part of a destructible object with that object number.
void makeObjectPart(cCreature& c, const std::string& tag, int number, int hitPoints)
{
    placeOnMap(c, tag, hitPoints);
    c.setMapObject(1);
    addCondition(c, "Object", number);
}

bool called(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace

TEST_F(OnTheMap, WoundedScriptOnlyForAWoundInBattleThatLeavesTheCreatureStanding)
{
    struct Case
    {
        int newHitPoints;
        bool inBattle;
        const char* script;
        bool present;
        int pending;
    };
    const Case cases[] = {
        {5, true, "Wounded.scr", true, 1},
        {5, false, "Wounded.scr", true, 0},   // outside battle
        {5, true, "None", true, 0},
        {5, true, "", true, 0},
        {5, true, "Wounded.scr", false, 0},   // off the map
        {12, true, "Wounded.scr", true, 0},   // no wound
        {15, true, "Wounded.scr", true, 0},   // healed
        {0, true, "Wounded.scr", true, 0},    // fallen
    };
    for (const Case& k : cases)
    {
        game.battle.combatOn = k.inBattle;
        cCreature c;
        placeOnMap(c, "guard");
        c.scripts().setName(kScriptWounded, k.script);
        c.setStateByte(k.present ? 1 : 0);
        c.healOrHarm(k.newHitPoints, true);
        EXPECT_EQ(k.newHitPoints, c.getHitPoints());
        EXPECT_EQ(k.pending, c.getWoundedScriptPending())
            << k.newHitPoints << " " << k.inBattle << " " << k.script << " " << k.present;
        c.setMapToken(nullptr);
    }
}

TEST_F(OnTheMap, FallenNoteWheneverTheHitPointsReachZero)
{
    cCreature c;
    placeOnMap(c, "guard");
    c.healOrHarm(1, true);
    EXPECT_EQ(0, game.fallen);
    c.healOrHarm(0, true);
    EXPECT_EQ(1, game.fallen);

    // Off the map the creature's own game takes the note.
    conditiontest::RecordingGame own;
    cCreature offMap;
    offMap.setApplication(&own);
    offMap.healOrHarm(-4, true);
    EXPECT_EQ(1, own.fallen);
    EXPECT_EQ(-4, offMap.getHitPoints());
}

TEST_F(OnTheMap, GoodFortuneSavesAFortunedCreatureFromFalling)
{
    struct Case
    {
        const char* what;
        int newHitPoints;
        const char* type;
        bool mapObject;
        bool present;
        bool saved;
        const char* spell;
    };
    const Case cases[] = {
        {"a drop to -3", -3, "Humanoid", false, true, true, "Heal"},
        {"undead are healed by harm", -3, "Undead", false, true, true, "Harm"},
        {"a drop of 9999", -9987, "Humanoid", false, true, true, "Heal"},
        {"a drop of 10012 is never caught", -10000, "Humanoid", false, true, false, ""},
        {"not below 1", 1, "Humanoid", false, true, false, ""},
        {"objects have no fortune", -3, "Humanoid", true, true, false, ""},
        {"off the map", -3, "Humanoid", false, false, false, ""},
    };
    for (const Case& k : cases)
    {
        game.log.clear();
        game.calls.clear();
        cCreature c;
        placeOnMap(c, "lucky");
        c.setCreatureType(k.type);
        c.setMapObject(k.mapObject ? 1 : 0);
        c.setStateByte(k.present ? 1 : 0);
        addCondition(c, "Fortuned", 0, kDurationRest);
        c.healOrHarm(k.newHitPoints, true);

        EXPECT_EQ(k.newHitPoints, c.getHitPoints()) << k.what;  // the spell heals afterwards
        EXPECT_EQ(k.saved ? 0 : 1, c.isFortuned()) << k.what;
        EXPECT_EQ(k.saved ? "\xA3Good Fortune:\xA3 " : "", game.log) << k.what;
        const std::vector<std::string> expected =
            k.saved ? std::vector<std::string>{std::string("cast ") + k.spell + " on lucky"} : std::vector<std::string>{};
        EXPECT_EQ(expected, game.calls) << k.what;
        c.setMapToken(nullptr);
    }
}

TEST_F(OnTheMap, PartsOfAnObjectShareAWoundInBattle)
{
    struct Case
    {
        const char* what;
        bool inBattle;
        int newHitPoints;
        bool propagate;
        bool shared;
    };
    const Case cases[] = {
        {"a wound in battle", true, 25, true, true},
        {"outside battle", false, 25, true, false},
        {"a repair", true, 50, true, false},
        {"a call that does not propagate", true, 25, false, false},
    };
    for (const Case& k : cases)
    {
        game.calls.clear();
        game.battle.combatOn = k.inBattle;
        cCreature door, frame, otherObject, orc;
        makeObjectPart(door, "door", 7, 40);
        makeObjectPart(frame, "frame", 7, 40);
        makeObjectPart(otherObject, "crate", 8, 40);
        placeOnMap(orc, "orc", 40);
        addCondition(orc, "Object", 7);  // not a map object
        game.battle.combatants = {&orc, &frame, &door, &otherObject};

        door.healOrHarm(k.newHitPoints, k.propagate);
        EXPECT_EQ(k.newHitPoints, door.getHitPoints()) << k.what;
        EXPECT_EQ(k.shared ? k.newHitPoints : 40, frame.getHitPoints()) << k.what;
        EXPECT_EQ(40, otherObject.getHitPoints()) << k.what;
        EXPECT_EQ(40, orc.getHitPoints()) << k.what;
        EXPECT_EQ(k.shared, called(game.calls, "objects 7 -> " + std::to_string(k.newHitPoints))) << k.what;
        for (cCreature* c : {&door, &frame, &otherObject, &orc}) c->setMapToken(nullptr);
    }

    // A part without its "Object" effect links nothing.
    game.calls.clear();
    game.battle.combatOn = true;
    cCreature loose, frame;
    makeObjectPart(frame, "frame", 0, 40);
    placeOnMap(loose, "loose", 40);
    loose.setMapObject(1);
    loose.setConditionFlag("Object");
    game.battle.combatants = {&frame, &loose};
    loose.healOrHarm(10, true);
    EXPECT_EQ(10, loose.getHitPoints());
    EXPECT_EQ(40, frame.getHitPoints());
    EXPECT_TRUE(game.calls.empty());
    loose.setMapToken(nullptr);
    frame.setMapToken(nullptr);
}

// A creature whose token's map has gone: the hit points and the fallen note
// change, nothing reached through the map does.
TEST_F(OnTheMap, ATokenWhoseMapHasGoneTouchesNothingElse)
{
    conditiontest::tokenWorld().mapExists = false;
    game.battle.combatOn = true;
    conditiontest::RecordingGame own;
    cCreature door, frame;
    makeObjectPart(door, "door", 7, 40);
    makeObjectPart(frame, "frame", 7, 40);
    door.setApplication(&own);
    door.scripts().setName(kScriptWounded, "Creak.scr");
    addCondition(door, "Fortuned");
    door.setMapObject(0);  // a fortuned creature would be saved
    game.battle.combatants = {&door, &frame};

    door.healOrHarm(25, true);
    EXPECT_EQ(25, door.getHitPoints());
    EXPECT_EQ(0, door.getWoundedScriptPending());
    door.setMapObject(1);
    door.healOrHarm(20, true);
    EXPECT_EQ(40, frame.getHitPoints());
    door.setMapObject(0);
    door.healOrHarm(-3, true);
    EXPECT_EQ(-3, door.getHitPoints());
    EXPECT_EQ(1, door.isFortuned());
    EXPECT_EQ(1, own.fallen);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(own.calls.empty());
    EXPECT_EQ("", game.log);
    door.setMapToken(nullptr);
    frame.setMapToken(nullptr);
}

TEST(AdjustMaximumHitPoints, CurrentMovesFirstThenTheMaxima)
{
    struct Case
    {
        int current, maximum, amount;
        bool add;
        int expectCurrent, expectMaximum, fallen;
    };
    const Case cases[] = {
        {10, 10, 4, true, 14, 14, 0},
        {14, 14, 4, false, 10, 10, 0},
        {3, 14, 4, false, -1, 10, 1},
        {5, 30, 20, true, 25, 50, 0},
    };
    for (const Case& k : cases)
    {
        conditiontest::RecordingGame game;
        cCreature c;
        c.setApplication(&game);
        c.setHitPoints(k.current);
        c.maxHitPoints().base = k.maximum;
        c.maxHitPoints().current = k.maximum;
        c.adjustMaximumHitPoints(k.amount, k.add);
        EXPECT_EQ(k.expectCurrent, c.getHitPoints()) << k.current << " " << k.amount << " " << k.add;
        EXPECT_EQ(k.expectMaximum, c.maxHitPoints().base);
        EXPECT_EQ(k.expectMaximum, c.maxHitPoints().current);
        EXPECT_EQ(k.fallen, game.fallen);
    }
}
