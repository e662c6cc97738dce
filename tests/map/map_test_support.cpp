#include "map/map_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "map/map_file.h"

namespace maptest {

void fillMap(cMapData& map, cMapInformation& info)
{
    map.resize(5, 4);
    map.setViewScreenPosition(12.5f, -3.25f);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            cMapSquare& s = *map.getSquare(x, y);
            const int k = x + 5 * y;
            s.setType(k % 24);
            s.setHazardValue(200 + k);  // above 127: kept as a bit pattern
            s.setAltitude(k % 2 ? -20 : 10);
            s.setTopEdge(k % 46);
            s.setRightEdge((k + 1) % 46);
            s.setBottomEdge((k + 2) % 46);
            s.setLeftEdge(250);
            s.setTriggerNumber(k % 3);
            s.setTopDoorNumber(1);
            s.setRightDoorNumber(2);
            s.setBottomDoorNumber(255);
            s.setLeftDoorNumber(k);
        }
    }
    for (int i = 0; i < 3; ++i) {
        cActivableObject o;
        o.setRect(64 * i, 64 * i + 63, 10 + i, 70 + i);
        o.setName(i == 0 ? "Particles,Orange,Overlay" : "Chest " + std::to_string(i));
        o.setScript("Script " + std::to_string(i));
        o.setAllowScriptDuringCombat(1);
        o.setLetAITarget(i % 2);
        o.setDestructible(-1);
        o.setMaximumHitPoints(30 + i);
        o.setHardness(250);
        o.setDestroyedScript("Gone " + std::to_string(i));
        o.setHidden(i == 2 ? 1 : 0);
        o.setImage("Graphics/Chest.png");
        o.setImage2("Graphics/ChestOpen.png");
        for (int j = 0; j < i + 1; ++j) {
            cMapItem item;
            item.setName("Potion " + std::to_string(j));
            item.setIsWeapon(j % 2);
            item.setQuantity(j + 1);
            for (int c = 0; c < j; ++c) {
                cContainedItem inner;
                inner.setName("Gem " + std::to_string(c));
                inner.setIsWeapon(c % 2);
                inner.setQuantity(-c);
                inner.setKeptFlag(c + 1);
                item.addContainedItem(inner);
            }
            o.getItems().push_back(item);
        }
        map.getActivableObjects().push_back(o);
    }
    for (int i = 0; i < 3; ++i) {
        cDoor d;
        d.setName("Door " + std::to_string(i));
        d.setScript(i == 1 ? "" : "Open sesame");
        d.setClosed(1);
        d.setLocked(i % 2);
        d.setInviolable(i == 2);
        d.setLiftable(1);
        d.setLiftDC(-100);  // a DC over 127 as the file keeps it
        d.setBreakable(1);
        d.setBreakDC(25);
        d.setLockpickable(1);
        d.setLockpickDC(30 + i);
        d.setDestructible(i);
        d.setMaximumHitPoints(100 * i);
        d.setHardness(200);
        d.setAllowScriptDuringCombat(i == 0);
        d.setDisplaySprite(i == 1 ? 0 : 1);
        map.addDoor(d);
    }
    for (int i = 0; i < 2; ++i) {
        cScriptTrigger t;
        t.setName("Trigger " + std::to_string(i));
        t.setScript("Script " + std::to_string(i));
        t.setAllowScriptDuringCombat(i == 1);
        map.addScriptTrigger(t);
    }
    for (int i = 0; i < 2; ++i) {
        cFloorItem item;
        item.setName("Sword " + std::to_string(i));
        item.setIsWeapon(1);
        item.setQuantity(1 + i);
        item.setSquareX(i);
        item.setSquareY(3 - i);
        item.setPixelX(64 * i);
        item.setPixelY(64 * (3 - i));
        cContainedItem inner;
        inner.setName("Scabbard");
        inner.setQuantity(1);
        item.addContainedItem(inner);
        map.getFloorItems().push_back(item);
    }

    info.reset();
    info.mapName = "Old Mill";
    info.description = "A mill by the river.";
    info.mapScript = "MillScript";
    info.soundtrack = "Music/Mill.ogg";
    info.combatSoundtrack = "Music/Fight.ogg";
    info.victorySoundtrack = "Music/Won.ogg";
    info.defeatSoundtrack = "Music/Lost.ogg";
    info.backdropPicture = "Modules/Droskan Cycle/MapBackdrops/Mill.jpg";
    info.mapKind = "City Map";
    info.allowsWorldMap = 1;
    info.associatedWorldMap = "World";
    info.worldMapX = 310;
    info.worldMapY = -12;
    info.specialTerrain = "Freezing";
    info.overlayPicture = "Graphics/MapBackgrounds/Overlay.png";
    info.baseColourRed = info.colourRed = 200;
    info.baseColourGreen = info.colourGreen = 180;
    info.baseColourBlue = info.colourBlue = 90;
    info.rainSoundEffect = 1;
    info.rainAffectsMapColour = 1;
    info.snowAffectsMapColour = 1;
    info.limitLeavesToVegetation = 1;
    info.limitGlowsToVegetationAndWater = 2;  // any byte is kept as read
    int n = 1;
    for (cWeatherSettings* w : {&info.rain, &info.snow, &info.leaves, &info.glows, &info.fog}) {
        w->enabled = 1;
        w->frequency = static_cast<uint8_t>(n % 5);
        w->minDelay = 100 * n;
        w->randomDelay = 300 * n;
        w->angleDegrees = 15 * n;
        w->speed = 1.5f * n;
        w->maxParticles = w == &info.fog ? 0 : 50 * n;
        w->opacity = static_cast<uint8_t>(20 * n);
        w->minDuration = 7 * n;
        w->randomDuration = 11 * n;
        ++n;
    }
}

void expectSameStoredMap(const cMapData& a, const cMapData& b)
{
    EXPECT_EQ(a.getWidth(), b.getWidth());
    EXPECT_EQ(a.getHeight(), b.getHeight());
    EXPECT_EQ(a.getViewScreenX(), b.getViewScreenX());
    EXPECT_EQ(a.getViewScreenY(), b.getViewScreenY());
    EXPECT_TRUE(a.getSquares() == b.getSquares());
    ASSERT_EQ(a.getActivableObjects().size(), b.getActivableObjects().size());
    for (size_t i = 0; i < a.getActivableObjects().size(); ++i)
        EXPECT_TRUE(a.getActivableObjects()[i].sameStoredFields(b.getActivableObjects()[i])) << "object " << i;
    ASSERT_EQ(a.getDoors().size(), b.getDoors().size());
    for (size_t i = 0; i < a.getDoors().size(); ++i)
        EXPECT_TRUE(a.getDoors()[i].sameStoredFields(b.getDoors()[i])) << "door " << i;
    ASSERT_EQ(a.getScriptTriggers().size(), b.getScriptTriggers().size());
    for (size_t i = 0; i < a.getScriptTriggers().size(); ++i)
        EXPECT_TRUE(a.getScriptTriggers()[i].sameStoredFields(b.getScriptTriggers()[i])) << "trigger " << i;
    ASSERT_EQ(a.getFloorItems().size(), b.getFloorItems().size());
    for (size_t i = 0; i < a.getFloorItems().size(); ++i)
        EXPECT_TRUE(a.getFloorItems()[i].sameStoredFields(b.getFloorItems()[i])) << "floor item " << i;
}

std::string writtenBytes(const cMapData& map, const cMapInformation& info)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f) return std::string();
    writeMapFile(map, info, f);
    std::fclose(f);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

}  // namespace maptest
