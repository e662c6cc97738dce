#pragma once
// A small battle map in combat with creatures placed by their map tokens,
// for tests of the surroundings step.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "rules/creature.h"
#include "support/fake_game_services.h"

namespace testsupport {

// A game whose battle answers the creature rules through the queries given,
// on a map whose special terrain a test may name.
class SurroundingsGame : public FakeGameServices {
public:
    explicit SurroundingsGame(cCreatureBattleQueries& queries) : m_queries(queries) {}
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &m_queries; }
    std::string getMapSpecialTerrain() const override { return specialTerrain; }

    std::string specialTerrain;

private:
    cCreatureBattleQueries& m_queries;
};

class SurroundingsMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        installCreatureTokenHooks();
        map.resize(8, 8);
        battle.sizeSquareEffectLayers(&map);
        queries.setShownMap(&map);
        battle.setInCombat(true);
    }

    cCreature& place(int column, int row, int side = 1)
    {
        creatures.emplace_back();
        cCreature& c = creatures.back();
        c.setStateByte(1);
        c.squareSize().current = static_cast<int8_t>(side);
        c.sizeCategory().current = 3;
        c.setGridPosition(column, row, "");
        map.getTokenList()->addCreatureToken("Token", "", column, row, false, 0, &c, nullptr);
        return c;
    }

    void square(int column, int row, int kind, int dice = 0)
    {
        cMapSquare* s = map.findSquare(column, row);
        s->type = static_cast<uint8_t>(kind);
        s->hazardValue = static_cast<uint8_t>(dice);
    }

    // Effects of that type and name whose origin and originator equal the non-empty arguments.
    static int count(const cCreature& c, const std::string& type, const std::string& name,
                     const std::string& origin = std::string(), const std::string& originator = std::string())
    {
        int n = 0;
        for (const cMagicEffect& e : c.effects())
            if (e.type == type && e.name == name && (origin.empty() || e.origin == origin) &&
                (originator.empty() || e.originator == originator))
                ++n;
        return n;
    }

    std::deque<cCreature> creatures;  // outlive the map's tokens
    cMapData map;
    cBattleState battle;
    cBattleCreatureQueries queries{battle};
    SurroundingsGame game{queries};
};

}  // namespace testsupport
