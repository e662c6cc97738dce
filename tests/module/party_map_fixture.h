// A small map with creature tokens for the party state's tests: the map's
// own field of view serves as the window's sight, the game services and the
// view record what the party state asks of them.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/map_information.h"
#include "map/map_window_link.h"
#include "module/party_vision_view.h"
#include "module/player_state.h"
#include "rules/creature.h"

namespace partytest {


const char* const kMapName = "Cellar.map";

struct FakeGame : cMapGameServices {
    bool isBattleOn() const override { return battle; }
    int32_t getCombatantCount() const override { return static_cast<int32_t>(combatants.size()); }
    cCreature* getCombatantCreature(int32_t i) const override { return combatants[static_cast<size_t>(i)]; }
    bool checkStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const override
    {
        (void)fromX;
        (void)fromY;
        (void)toX;
        (void)toY;
        return stepAllowed;
    }
    bool battle = false;
    bool stepAllowed = true;
    std::vector<cCreature*> combatants;
};

// The map window as the tokens see it: the map's own field of view.
struct SightWindow : cMapWindowLink {
    cMapInformation& getMapInformation() override { return information; }
    int32_t getScrollX() const override { return 0; }
    int32_t getScrollY() const override { return 0; }
    int32_t getViewWidth() const override { return 1000; }
    int32_t getViewHeight() const override { return 730; }
    int32_t getMapWidth() const override { return map->getWidth(); }
    int32_t getMapHeight() const override { return map->getHeight(); }
    std::vector<int8_t> computeSightGrid(const cFlaggedRect& area, int32_t range, bool) override
    {
        return map->computeFieldOfViewForSize(area.x, area.y, area.width, area.height, range, false);
    }
    cMapInformation information;
    cMapData* map = nullptr;
};

struct View : cPartyVisionView {
    cMapData* getShownMap() override { return map; }
    void startAmbientSoundsAt(int32_t column, int32_t row) override { started.emplace_back(column, row); }
    void setVisionChanged() override { ++visionChanges; }
    bool isVictoryShown() const override { return victory; }
    int32_t getCombatStartColumn() const override { return combatStart.first; }
    int32_t getCombatStartRow() const override { return combatStart.second; }

    cMapData* map = nullptr;
    std::vector<std::pair<int32_t, int32_t>> started;
    int visionChanges = 0;
    bool victory = false;
    std::pair<int32_t, int32_t> combatStart{0, 0};
};

class PartyMap : public ::testing::Test {
protected:
    void SetUp() override { makeMap(12, 6); }
    void TearDown() override { map.clear(); }

    void makeMap(int32_t width, int32_t height)
    {
        map.clear();
        map.setGameServices(&game);
        map.resize(width, height);
        window.map = &map;
        map.getTokenList()->setMapWindow(&window);
        view.map = &map;
    }
    cCreature& add(int32_t x, int32_t y, const std::string& allegiance, int sightFeet)
    {
        creatures.emplace_back();
        cCreature& c = creatures.back();
        c.squareSize().current = 1;
        c.setGridPosition(x, y, kMapName);
        c.setPixelPosition({x * 64, y * 64});
        c.setAllegiance(allegiance);
        c.setOriginalAllegiance(allegiance);
        c.setSightRange(sightFeet);
        c.setTag("C" + std::to_string(creatures.size()));
        map.getTokenList()->addCreatureToken("Token", "", x, y, false, 0, &c, nullptr);
        return c;
    }
    cMapMemoryEntry& memory() { return *party.enterMap(kMapName, map.getWidth(), map.getHeight()); }
    // The explored squares as rows of '#' and '.'.
    std::vector<std::string> explored()
    {
        std::vector<std::string> rows;
        for (int32_t y = 0; y < map.getHeight(); ++y) {
            std::string row;
            for (int32_t x = 0; x < map.getWidth(); ++x) row += memory().getCell(x, y) == 1 ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> reachable()
    {
        std::vector<std::string> rows;
        for (int32_t y = 0; y < map.getHeight(); ++y) {
            std::string row;
            for (int32_t x = 0; x < map.getWidth(); ++x)
                row += static_cast<char>('0' + party.getReachableGrid().get(x, y));
            rows.push_back(row);
        }
        return rows;
    }
    void wallRightOfColumn(int32_t column)
    {
        for (int32_t y = 0; y < map.getHeight(); ++y) {
            map.getSquare(column, y)->setRightEdge(kEdgeWall);
            map.getSquare(column + 1, y)->setLeftEdge(kEdgeWall);
        }
    }

    // The creatures outlive the map whose tokens point at them.
    std::deque<cCreature> creatures;
    FakeGame game;
    SightWindow window;
    View view;
    cPlayerState party;
    cMapData map;
};

}  // namespace partytest
