#include <gtest/gtest.h>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_test_support.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

TEST(MapRecord, NewRecordDefaults)
{
    cMapData map;
    EXPECT_EQ(0, map.getWidth());
    EXPECT_EQ(nullptr, map.getTokenList());
    EXPECT_EQ(nullptr, map.getAmbientEffect(kAmbientFlies));
    EXPECT_EQ(1, map.getObstacleGridFlag());
    const int32_t expected[8] = {1, 4, 3, 6, 5, 8, 7, 2};
    EXPECT_TRUE(std::equal(expected, expected + 8, map.getSightDirectionTable()));
    EXPECT_FALSE(map.hasFloorItemAt(0, 0));
    EXPECT_EQ(nullptr, map.getDoor(0));
    EXPECT_EQ(nullptr, map.getScriptTrigger(1));
}

TEST(MapRecord, SetupWithoutContextAllocatesEverythingButPictures)
{
    cMapData map;
    map.setup(nullptr, nullptr, 0, 0, 64, 1000, 730, 730, 24);
    ASSERT_NE(nullptr, map.getTokenList());
    for (int i = 0; i < kAmbientEffectCount; ++i) ASSERT_NE(nullptr, map.getAmbientEffect(i));
    EXPECT_EQ("Water Animation Effect", map.getAmbientEffect(kAmbientWater)->getName());
    EXPECT_EQ(64, map.getSquareSize());
    EXPECT_EQ(nullptr, map.getCampfireSprite().getTexture());
    EXPECT_TRUE(map.getRainEmitter().hasParticleVector());
    EXPECT_EQ(&map, map.getRainEmitter().getOwner());
    EXPECT_EQ(&map, map.getFogEmitter().getOwner());
}

TEST(MapRecord, ResizeKeepsSquaresByCountAndZeroesTheRest)
{
    cMapData map;
    map.resize(3, 2);
    for (int32_t i = 0; i < 6; ++i) map.getSquare(i % 3, i / 3)->setType(i + 1);
    map.getBloodStains().push_back({1, 1, 1});
    cCreatureTokenList* before = map.getTokenList();
    map.resize(2, 4);
    EXPECT_EQ(8u, map.getSquares().size());
    EXPECT_EQ(8u, map.getObstacleGrid().size());
    EXPECT_EQ(8u, map.getVisibleGrid().size());
    // The first six squares in list order, then new empty ones: rows shift.
    EXPECT_EQ(4, map.getSquare(1, 1)->getType());
    EXPECT_EQ(0, map.getSquare(1, 3)->getType());
    EXPECT_TRUE(map.getBloodStains().empty());
    EXPECT_NE(nullptr, map.getTokenList());
    (void)before;
    map.clear();
    map.clear();  // twice is harmless
    EXPECT_EQ(nullptr, map.getTokenList());
    EXPECT_FALSE(map.getRainEmitter().hasParticleVector());
}

TEST(MapRecord, ClearingLetsGoOfTheCreaturesTokenPointers)
{
    cCreature creature;
    cMapData map;
    map.resize(2, 2);
    map.getTokenList()->addCreatureToken("Orc", "", 1, 1, false, 0, &creature, nullptr);
    ASSERT_NE(nullptr, creature.getMapToken());
    map.resize(3, 3);  // a new token list
    EXPECT_EQ(nullptr, creature.getMapToken());
}

TEST(MapRecord, AccessorsGuardTheMapEdge)
{
    cMapData map;
    map.resize(3, 2);
    map.getSightGrid()[0] = 1;
    EXPECT_EQ(1, map.getSightValue(0, 0));
    EXPECT_EQ(0, map.getSightValue(-1, 0));
    EXPECT_EQ(0, map.getSightValue(3, 0));
    map.markSeen(3, 0);
    map.markSeen(-1, 5);
    EXPECT_EQ(0, std::count(map.getVisibleGrid().begin(), map.getVisibleGrid().end(), 1));
    EXPECT_EQ(nullptr, map.findSquare(0, 2));
    EXPECT_NE(nullptr, map.findSquare(2, 1));
}

TEST(MapRecord, CopyTakesTheStoredMapButNotParticlesSplashesOrFog)
{
    cCreature creature;
    cMapData source;
    cMapInformation info;
    maptest::fillMap(source, info);
    maptest::FakeWindow window;
    window.information = info;
    source.getTokenList()->setMapWindow(&window);
    source.resetTransientState();
    source.configureWeather();
    source.getRainEmitter().getParticles()->resize(3);
    source.getLightSources().getAt(0).getParticles().resize(2);
    source.getWaterSplashes().getSplashes().resize(1);
    source.getBloodStains().push_back({5, 6, 7});
    source.getTokenList()->addCreatureToken("Orc", "", 1, 1, false, 0, &creature, nullptr);

    cMapData copy;
    copy.resize(1, 1);
    copy.getWaterSplashes().getSplashes().resize(4);
    copy = source;
    maptest::expectSameStoredMap(source, copy);
    EXPECT_EQ(1u, copy.getBloodStains().size());
    ASSERT_NE(source.getTokenList(), copy.getTokenList());
    EXPECT_EQ(1, copy.getTokenList()->getCount());
    EXPECT_EQ(copy.getTokenList(), copy.getTokenList()->getToken(0).getMap());
    EXPECT_NE(source.getAmbientEffect(kAmbientBanner), copy.getAmbientEffect(kAmbientBanner));
    // Weather settings come, particles do not; light particles do.
    EXPECT_EQ(source.getRainEmitter().getFrequency(), copy.getRainEmitter().getFrequency());
    EXPECT_EQ(0u, copy.getRainEmitter().getParticles()->size());
    EXPECT_EQ(&copy, copy.getRainEmitter().getOwner());
    EXPECT_EQ(2u, copy.getLightSources().getAt(0).getParticles().size());
    EXPECT_EQ(&copy, copy.getLightSources().getMap());
    EXPECT_EQ(4, copy.getWaterSplashes().getSplashCount());
    // Clearing the copy's sources leaves the source's particles alone.
    copy.getLightSources().clear();
    EXPECT_EQ(2u, source.getLightSources().getAt(0).getParticles().size());

    copy = copy;  // self-assignment changes nothing
    EXPECT_EQ(1, copy.getTokenList()->getCount());
    cMapData cleared;
    copy = cleared;  // a source without a token list leaves none
    EXPECT_EQ(nullptr, copy.getTokenList());
}

TEST(MapRecord, DoorsAndTriggersByNumber)
{
    cMapData map;
    map.resize(2, 1);
    for (int i = 0; i < 3; ++i) {
        cDoor door;
        door.setName("Door " + std::to_string(i + 1));
        door.setLocked(i == 1);
        ASSERT_TRUE(map.addDoor(door));
    }
    EXPECT_EQ("Door 1", map.getDoor(1)->getName());
    EXPECT_EQ(nullptr, map.getDoor(4));
    cMapSquare& square = *map.getSquare(0, 0);
    const struct {
        int code, number;
        const char* state;
        bool portcullis;
    } cases[] = {
        {2, 1, "Closed", false}, {2, 2, "Locked", false}, {2, 0, "Closed", false}, {2, 9, "Locked", false},
        {3, 2, "Open", false},   {4, 1, "Closed", false}, {6, 1, "", false},       {24, 0, "Open", true},
        {23, 2, "Locked", true}, {1, 0, "", false},       {30, 0, "Open", true},   {36, 0, "Open", true},
    };
    for (const auto& c : cases) {
        square.setRightEdge(c.code);
        square.setRightDoorNumber(c.number);
        bool portcullis = !c.portcullis;
        EXPECT_EQ(c.state, map.getDoorState(square, "Right", &portcullis)) << c.code << "/" << c.number;
        EXPECT_EQ(c.portcullis, portcullis) << c.code;
    }
    EXPECT_EQ("", map.getDoorState(square, "Up"));
    square.setTopEdge(8);
    EXPECT_TRUE(cMapData::isDoorEdge(square, "Top"));
    EXPECT_FALSE(cMapData::isPortcullisEdge(square, "Top"));
    EXPECT_EQ(nullptr, map.doorStateSprite("Ajar").getTexture());

    // Removing door 1 moves the others up; squares keep their numbers.
    map.removeDoor(1);
    map.removeDoor(0);
    map.removeDoor(5);
    EXPECT_EQ(2, map.getDoorCount());
    EXPECT_EQ("Door 2", map.getDoor(1)->getName());

    // A square byte numbers at most 255 doors and triggers.
    while (map.getDoorCount() < 255) map.addDoor(cDoor());
    EXPECT_FALSE(map.addDoor(cDoor()));
    while (map.getScriptTriggerCount() < 255) map.addScriptTrigger(cScriptTrigger());
    EXPECT_FALSE(map.addScriptTrigger(cScriptTrigger()));
    map.removeScriptTrigger(255);
    EXPECT_EQ(254, map.getScriptTriggerCount());
}

TEST(MapRecord, ObjectsOfFightsAndFloorItems)
{
    cMapData map;
    map.resize(4, 4);
    for (int i = 0; i < 5; ++i) {
        cActivableObject o;
        o.setName(i % 2 ? "Wall Of Stone" : "Crate " + std::to_string(i));
        if (i % 2) o.setCombatCreature(cFlaggedInt(true, 10 + i));
        map.getActivableObjects().push_back(o);
    }
    const cFlaggedInt found = map.findObjectOfCombatCreature(13);
    EXPECT_TRUE(found.isSet());
    EXPECT_EQ(3, found.getValue());
    EXPECT_FALSE(map.findObjectOfCombatCreature(0).isSet());
    map.getActivableObject(0)->setCombatCreature(cFlaggedInt(false, 13));  // a number not in force
    map.getActivableObject(2)->setCombatCreature(cFlaggedInt(true, 13));
    map.setHitPointsOfCombatCreatureObjects(13, 25);
    for (int i = 0; i < map.getActivableObjectCount(); ++i)
        EXPECT_EQ(i == 2 || i == 3 ? 25 : 0, map.getActivableObject(i)->getCurrentHitPoints()) << i;
    map.getActivableObject(2)->setCombatCreature(cFlaggedInt());
    map.getActivableObject(0)->setCombatCreature(cFlaggedInt());
    EXPECT_EQ(2, map.removeFightObjects());
    ASSERT_EQ(3, map.getActivableObjectCount());
    EXPECT_EQ("Crate 4", map.getActivableObject(2)->getName());

    cFloorItem a, b, c;
    a.setName("Sword");
    a.setSquareX(1);
    a.setSquareY(1);
    b = a;
    b.setName("Shield");
    c.setName("Sword");
    cContainedItem inner;
    inner.setName("Sword");
    c.addContainedItem(inner);
    map.getFloorItems() = {a, b, c};
    std::vector<cFloorItem> here = {c};
    map.getFloorItemsAt(1, 1, here);
    ASSERT_EQ(2u, here.size());
    EXPECT_EQ("Shield", here[1].getName());
    EXPECT_TRUE(map.hasFloorItemAt(0, 0));
    EXPECT_FALSE(map.hasFloorItemAt(2, 2));

    cMapItem entry;
    entry.setName("Sword");
    map.getActivableObject(0)->getItems().push_back(entry);
    map.copyObjectsToSecondList();
    EXPECT_TRUE(map.renameItem("Sword", "Blade"));
    EXPECT_EQ("Blade", map.getFloorItems()[2].getContainedItem(0)->getName());
    EXPECT_EQ("Blade", map.getActivableObjectCopy(0)->getItem(0)->getName());
    EXPECT_FALSE(map.renameItem("Sword", "Blade"));
}

TEST(MapRecord, ObjectNameDerivesBaseNameAndOverlayEveryTimeItIsSet)
{
    const struct {
        const char *name, *base;
        bool overlay;
    } cases[] = {
        {"Particles,Orange,Overlay", "Particles", true},
        {"Particles,Overlay,Not Overlay", "Particles", false},
        {"Particles", "Particles", false},
        {"", "", false},
        {"Bugs,,Overlay", "Bugs", true},
    };
    cActivableObject object;
    for (const auto& c : cases) {
        object.setName(c.name);
        EXPECT_EQ(c.base, object.getBaseName()) << c.name;
        EXPECT_EQ(c.overlay, object.isOverlay()) << c.name;
    }
    EXPECT_EQ(100, waterOpacityFromName("Water Animation"));
    EXPECT_EQ(40, waterOpacityFromName("Water Animation,40"));
    EXPECT_EQ(100, waterOpacityFromName("Water Animation,4x"));
    EXPECT_EQ(100, waterOpacityFromName("Water Animation,250"));
    EXPECT_EQ(0, waterOpacityFromName("Water Animation,-5"));
    EXPECT_EQ(255, waterOpacityAlpha(100));
    EXPECT_EQ(127, waterOpacityAlpha(50));
    EXPECT_EQ(255, waterOpacityAlpha(650));
}

TEST(MapRecord, LightSourcesAndSwarmsFromObjects)
{
    cMapData map;
    map.resize(8, 8);
    const char* names[] = {"Light Particles,Fire,Halo", "Particles,Acid,Overlay,Fire Sound", "particles",
                           " Particles", "Particles, Fire", "Bugs", "Bugs,Green,Orange", "Bugs, Green"};
    for (const char* name : names) {
        cActivableObject o;
        o.setName(name);
        o.setRect(0, 63, 64, 127);
        map.getActivableObjects().push_back(o);
    }
    cActivableObject hidden;
    hidden.setName("Particles");
    hidden.setHidden(1);
    map.getActivableObjects().push_back(hidden);
    map.resetTransientState();

    cLightParticleGeneratorList& lights = map.getLightSources();
    ASSERT_EQ(3, lights.getCount());
    EXPECT_EQ("Orange", lights.getAt(0).getColour());
    EXPECT_TRUE(lights.getAt(0).hasHalo());
    EXPECT_FALSE(lights.getAt(0).isSolid());
    EXPECT_EQ("Green", lights.getAt(1).getColour());
    EXPECT_TRUE(lights.getAt(1).isOverlay());
    EXPECT_TRUE(lights.getAt(1).hasFireSound());
    EXPECT_EQ("", lights.getAt(2).getColour());  // " Fire" matches nothing
    EXPECT_EQ(10, lights.getAt(0).getBudget());
    EXPECT_EQ(63, lights.getAt(0).getWidth());
    EXPECT_EQ(31, lights.getAt(0).getCentreX1());
    EXPECT_EQ(32, lights.getAt(0).getCentreX2());

    cInsectSwarmList& swarms = map.getSwarmSources();
    ASSERT_EQ(3, swarms.getCount());
    EXPECT_EQ(2, swarms.getAt(0).getCount());
    EXPECT_EQ(300, swarms.getAt(0).getLingerMaximum());
    EXPECT_EQ("Orange", swarms.getAt(1).getColour());
    EXPECT_EQ("", swarms.getAt(2).getColour());
}

TEST(MapRecord, WeatherConfigurationFromTheMapInformation)
{
    cMapData map;
    map.resize(4, 4);
    maptest::FakeWindow window;
    map.getTokenList()->setMapWindow(&window);
    cMapInformation& info = window.information;
    info.rain = {1, kFrequencyAlways, 10, 0, 90, 2.0f, 200, 60, 5, 5};
    info.snow = {1, 7, 10, 0, 0, 1.0f, 100, 50, 5, 5};           // unknown frequency
    info.leaves = {0, kFrequencyAlways, 0, 0, 0, 1.0f, 100, 50, 0, 0};
    info.glows = {1, kFrequencySometimes, 40, 0, 0, 1.0f, -10, 250, 0, 0};
    info.fog = {1, kFrequencyRarely, -5, 0, 0, 1.0f, 0, 200, 0, 0};
    info.baseColourBlue = 30;
    window.viewWidth = 500;
    window.viewHeight = 730;
    window.scrollX = 64;
    window.scrollY = 128;
    map.configureWeather();

    EXPECT_TRUE(map.getRainEmitter().isActive());
    EXPECT_EQ(100, map.getRainEmitter().getBudget());  // half the view, half the particles
    EXPECT_EQ(-136, map.getRainEmitter().getSpawnLeft());
    EXPECT_EQ(128 - 365 - 200, map.getRainEmitter().getSpawnTop());
    EXPECT_EQ(-98, map.getRainEmitter().getSplashOffsetX());  // -99 + 0.5, truncated
    EXPECT_EQ("Never", map.getSnowEmitter().getFrequency());
    EXPECT_FALSE(map.getSnowEmitter().isActive());
    EXPECT_FALSE(map.getLeavesEmitter().isActive());  // disabled, even "Always"
    EXPECT_EQ(40, map.getGlowsEmitter().getNextStart());
    EXPECT_EQ(0, map.getGlowsEmitter().getMaxParticles());
    EXPECT_EQ(100, map.getGlowsEmitter().getOpacity());
    EXPECT_EQ(200, map.getFogEmitter().getOpacity());  // an alpha, not a percentage
    EXPECT_EQ(0, map.getFogEmitter().getNextStart());
    EXPECT_EQ(30, info.colourBlue);

    EXPECT_EQ(100, cParticleWeather::scaledParticleCount(100, 1000, 730));
    EXPECT_EQ(25, cParticleWeather::scaledParticleCount(100, 500, 365));
    EXPECT_EQ(0, cParticleWeather::scaledParticleCount(100, 0, 0));
}

TEST(MapRecord, UndoSwapsTheListsAndTheCreaturesOnTheMap)
{
    cCreatureList module;
    for (const char* tag : {"orc", "elf", "far"}) {
        cCreature c;
        c.setTag(tag);
        c.setMapName(std::string(tag) == "far" ? "Other.map" : "Mill.map");
        module.creatures().push_back(c);
    }
    module.renumber();
    module.rebuildIndex();

    cMapData map;
    map.resize(3, 3);
    map.getSquare(0, 0)->setType(2);
    map.copyToSecondLists(&module, "Mill.map");
    EXPECT_EQ(2, map.getTokenList()->getCreatureList()->size());

    // An edit: the square changes, the orc is gone, a goblin arrives.
    map.getSquare(0, 0)->setType(5);
    module.removeAt(module.positionOfTag("orc").getValue(), nullptr);
    cCreature goblin;
    goblin.setTag("goblin");
    goblin.setMapName("Mill.map");
    module.creatures().push_back(goblin);
    module.renumber();
    module.rebuildIndex();

    map.undo(&module, "Mill.map");
    EXPECT_EQ(2, map.getSquare(0, 0)->getType());
    EXPECT_NE(nullptr, module.findByTag("orc"));
    EXPECT_EQ(nullptr, module.findByTag("goblin"));
    EXPECT_NE(nullptr, module.findByTag("far"));

    map.undo(&module, "Mill.map");  // a second undo restores the edit
    EXPECT_EQ(5, map.getSquare(0, 0)->getType());
    EXPECT_EQ(nullptr, module.findByTag("orc"));
    EXPECT_NE(nullptr, module.findByTag("goblin"));
}

TEST(MapRecord, ResizeKeepingSquaresLaysTheSharedBlockOutAgain)
{
    cMapData map;
    map.resize(10, 10);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x) map.getSquare(x, y)->setType(x + 10 * y);
    map.resizeKeepingSquares(5, 5);
    EXPECT_EQ(44, map.getSquare(4, 4)->getType());  // still the square that was at (4, 4)
    EXPECT_EQ(10, map.getSquare(0, 1)->getType());
    map.resizeKeepingSquares(7, 6);
    EXPECT_EQ(44, map.getSquare(4, 4)->getType());
    EXPECT_EQ(0, map.getSquare(6, 0)->getType());
    EXPECT_EQ(0, map.getSquare(0, 5)->getType());
}

TEST(MapRecord, DrawStateAndArrowPulse)
{
    cMapData map;
    map.setup(nullptr, nullptr, 4, 3, 64, 300, 300, 730, 0);
    for (int i = 0; i < 6; ++i) map.beginDraw(1, 70, 130, 4, 5);
    EXPECT_EQ(6, map.getBlinkCounter());
    EXPECT_EQ(1, map.getAnimationFrame());  // one step every six draws
    EXPECT_EQ(1, map.getViewGeometry().firstVisibleColumn);
    EXPECT_EQ(6, map.getViewGeometry().scrollRemainderX);
    EXPECT_EQ(2, map.getViewGeometry().scrollRemainderY);
    for (int i = 0; i < 14; ++i) map.beginDraw(0, 0, 0, 0, 0);
    EXPECT_EQ(0, map.getBlinkCounter());

    // The clip box stops where the map ends inside the view.
    map.setViewScreenPosition(10.0f, 20.0f);
    map.beginDraw(0, 64, 0, 4, 4);
    const cIntRect box = map.getScissorBox();
    EXPECT_EQ(10, box.left);
    EXPECT_EQ(192, box.width);   // 4 x 64 - 64
    EXPECT_EQ(192, box.height);  // 3 x 64
    EXPECT_EQ(730 - 192 - 20, box.top);

    std::vector<int32_t> alphas;
    for (int i = 0; i < 14; ++i) {
        map.stepArrowPulse();
        alphas.push_back(map.getArrowAlpha());
    }
    EXPECT_EQ(240, alphas[11]);
    EXPECT_EQ(255, alphas[12]);
    EXPECT_TRUE(map.isArrowPaused());  // the 14th frame is the first of the rest
    for (int i = 0; i < 18; ++i) map.stepArrowPulse();
    EXPECT_TRUE(map.isArrowPaused());
    map.stepArrowPulse();
    EXPECT_FALSE(map.isArrowPaused());
    map.stepArrowPulse();
    EXPECT_EQ(235, map.getArrowAlpha());
}
