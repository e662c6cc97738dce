// What a creature's map token does for its magic effects: its effect icons
// are marked for a rebuild at every change, its map tells whether a module is
// played, and a change of side re-places the map's creatures.
#include <gtest/gtest.h>

#include <deque>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/map_test_support.h"
#include "rules/creature.h"

namespace {

struct PlayingMap : cMapGameServices {
    bool isModuleRunning() const override { return playing; }
    bool isGridsStale() const override { return stale; }
    void setGridsStale(bool value) override { stale = value; }
    bool playing = false;
    bool stale = false;
};

class TokenEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.setGameServices(&game);
        map.resize(4, 4);
        window.mapWidth = 4;
        window.mapHeight = 4;
        map.getTokenList()->setMapWindow(&window);
        creatures.emplace_back();
        creature().setStateByte(1);
        creature().squareSize().current = 1;
        creature().setGridPosition(1, 1, "");
        map.getTokenList()->addCreatureToken("Token", "", 1, 1, false, 0, &creature(), nullptr);
    }
    cCreature& creature() { return creatures.back(); }
    cCreatureToken& token() { return map.getTokenList()->getToken(0); }

    std::deque<cCreature> creatures;  // outlive the map whose tokens point at them
    PlayingMap game;
    maptest::FakeWindow window;
    cMapData map;
};

TEST_F(TokenEffects, EveryChangeOfEffectsMarksTheIconsStale)
{
    cCreature& c = creature();
    ASSERT_EQ(&token(), c.getMapToken());
    EXPECT_FALSE(token().getEffectIcons().isStale());
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_TRUE(token().getEffectIcons().isStale());
    token().getEffectIcons().setStale(false);
    EXPECT_TRUE(c.removeEffectAt(0));
    EXPECT_TRUE(token().getEffectIcons().isStale());
    c.markEffectIconsChanged(false);
    EXPECT_FALSE(token().getEffectIcons().isStale());
}

TEST_F(TokenEffects, FollowUpConditionsAskTheTokensMap)
{
    cCreature& c = creature();
    c.setConditionFlag("Balancing");
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(1, c.effectCount());  // the map plays no module
    game.playing = true;
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    ASSERT_EQ(3, c.effectCount());
    EXPECT_EQ("Falling", c.effectAt(2).name);
    EXPECT_EQ("Combat", c.effectAt(2).origin);
}

TEST_F(TokenEffects, AChangeOfSideReplacesTheMapsCreatures)
{
    cCreature& c = creature();
    c.setAllegiance("Party member");
    game.stale = false;
    token().getSightGrid().setComputed(true);
    c.setAllegiance("Party member");
    EXPECT_FALSE(game.stale);
    c.setAllegiance("Attacks the PCs and their allies");
    EXPECT_TRUE(game.stale);
    EXPECT_FALSE(token().getSightGrid().isComputed());
}

}  // namespace
