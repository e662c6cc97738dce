#include <gtest/gtest.h>

#include <deque>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/map_test_support.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

struct FakeGame : cMapGameServices {
    bool isBattleOn() const override { return battle; }
    bool findTokenPath(cCreatureToken& token) override
    {
        ++searches;
        return pathFound && (token.getPath().push_back({9, 9}), true);
    }
    void setPlacementReset() override { ++placementResets; }
    void speakerArrived(cCreature&) override { ++arrivals; }
    int32_t getReachSquares(const cCreature&) const override { return reach; }
    cCreature* getTurnCreature() const override { return turn; }
    bool isModuleRunning() const override { return playing; }
    bool isGridsStale() const override { return gridsStale; }
    void setGridsStale(bool stale) override { gridsStale = stale; }

    bool battle = false;
    bool playing = false;
    bool gridsStale = false;
    bool pathFound = false;
    int searches = 0, placementResets = 0, arrivals = 0;
    int32_t reach = 1;
    cCreature* turn = nullptr;
};

class Tokens : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.setGameServices(&game);
        map.resize(8, 8);
        window.mapWidth = 8;
        window.mapHeight = 8;
        list().setMapWindow(&window);
    }
    cCreatureTokenList& list() { return *map.getTokenList(); }
    cCreature& add(int32_t x, int32_t y, int size = 1)
    {
        creatures.emplace_back();
        cCreature& c = creatures.back();
        c.setStateByte(1);
        c.squareSize().current = static_cast<int8_t>(size);
        c.setGridPosition(x, y, "");
        list().addCreatureToken("Token", "", x, y, false, 0, &c, nullptr);
        return c;
    }

    // The creatures outlive the map whose tokens point at them.
    std::deque<cCreature> creatures;
    cCreatureList owners;
    FakeGame game;
    maptest::FakeWindow window;
    cMapData map;
};

}  // namespace

TEST_F(Tokens, NewTokenDefaultsAndLinks)
{
    cCreature& c = add(2, 3);
    cCreatureToken& t = list().getToken(0);
    EXPECT_EQ(&t, c.getMapToken());
    EXPECT_EQ(255.0f, t.getAlpha());
    EXPECT_TRUE(t.isShown());
    EXPECT_EQ("None", t.getAnimationName());
    EXPECT_EQ(40, t.getSheetFrameCount());
    EXPECT_EQ(sf::Color(0, 51, 240, 255), t.getHighlight());
    EXPECT_FALSE(t.isHighlightOn());
    EXPECT_EQ(&t, t.getSightGrid().getToken());
    EXPECT_EQ(64u, t.getSightGrid().getGrid().size());
    EXPECT_EQ(2, t.getSquare().first);
}

TEST_F(Tokens, AddingKeepsTokensInPlaceAndRemovingMovesTheLastIntoTheGap)
{
    for (int i = 0; i < 3; ++i) {
        cCreature c;
        c.setStateByte(1);
        c.setTag("c" + std::to_string(i));
        owners.creatures().push_back(c);
    }
    owners.renumber();
    // Tokens of the creatures 0, 2 and 1: the token removed below stands for
    // the list's last creature, whose removal moves no other creature.
    for (int i : {0, 2, 1}) list().addCreatureToken("T", "", i, 0, false, 0, owners.at(i), nullptr);
    cCreatureToken* first = &list().getToken(0);
    list().getSelection().add(2);
    list().getSelection().add(0);

    list().removeToken(1, &owners);
    ASSERT_EQ(2, list().getCount());
    EXPECT_EQ(first, &list().getToken(0));
    EXPECT_EQ(1, list().getToken(1).getIndex());
    EXPECT_EQ(2, owners.size());
    EXPECT_EQ("c1", list().getToken(1).getCreature()->getTag());
    // The moved token's creature follows it, and so does the selection.
    EXPECT_EQ(&list().getToken(1), list().getToken(1).getCreature()->getMapToken());
    EXPECT_EQ(std::vector<int32_t>({1, 0}), list().getSelection().getIndices());

    list().removeToken(1);
    EXPECT_EQ(1, list().getCount());
}

TEST_F(Tokens, PastItsReserveTheListRepointsEveryCreature)
{
    for (int i = 0; i < 2001; ++i) add(i % 8, (i / 8) % 8);
    for (int i = 0; i < 2001; i += 500) EXPECT_EQ(&list().getToken(i), creatures[static_cast<size_t>(i)].getMapToken());
}

TEST_F(Tokens, SelectionMarksFollowTheIndices)
{
    for (int i = 0; i < 4; ++i) add(i, 0);
    cTokenSelection& s = list().getSelection();
    s.setIndices({1, 3});
    EXPECT_TRUE(list().getToken(3).isMarked());
    s.remove(1);
    EXPECT_FALSE(list().getToken(1).isMarked());
    EXPECT_TRUE(s.hasOne());
    s.remove(2);  // not selected: only its mark is cleared
    EXPECT_EQ(1, s.getCount());
    s.clear();
    EXPECT_FALSE(list().getToken(3).isMarked());
    EXPECT_EQ(nullptr, s.nearestToSquare(0, 0));
}

TEST_F(Tokens, ResetHighlightsKeepsTheSpecialColours)
{
    for (int i = 0; i < 3; ++i) add(i, 0);
    list().getToken(0).setColour(true, sf::Color(255, 0, 255, 255));
    list().getToken(1).setColour(true, sf::Color(10, 20, 30, 255));
    list().getToken(2).setColour(true, sf::Color(200, 0, 150, 255));
    list().resetHighlights(true);
    EXPECT_TRUE(list().getToken(0).isHighlightOn());
    EXPECT_FALSE(list().getToken(1).isHighlightOn());
    EXPECT_EQ(sf::Color(252, 178, 62, 255), list().getToken(1).getHighlight());
    list().resetHighlights(false);
    EXPECT_FALSE(list().getToken(0).isHighlightOn());
}

TEST_F(Tokens, ArrivalAtTheStepTargetByFacing)
{
    cCreature& c = add(2, 2);
    cCreatureToken& t = list().getToken(0);
    const struct {
        int32_t facing, px, py;
        bool arrives;
    } cases[] = {
        {1, 192, 126, true},  {1, 192, 130, false}, {2, 192, 128, true},  {3, 191, 128, true},
        {4, 191, 128, false}, {5, 192, 128, true},  {5, 193, 120, false}, {8, 200, 130, true},
        {0, 190, 128, false}, {0, 192, 128, true},  {9, 300, 300, false},
    };
    for (const auto& k : cases) {
        c.setSavedGridPosition({3, 2});  // target pixels (192, 128)
        c.setPixelPosition({k.px, k.py});
        t.setFacing(k.facing);
        t.setMoveState(1, true);
        const bool arrived = t.hasReachedStepTarget(64);
        EXPECT_EQ(k.arrives, arrived) << k.facing << " " << k.px << "," << k.py;
        if (arrived) {
            EXPECT_EQ(192, c.getPixelX());
            EXPECT_EQ(128, c.getPixelY());
            EXPECT_EQ(0, t.getMoveState());
        }
    }
}

TEST_F(Tokens, WalkingAPathStepByStep)
{
    cCreature& c = add(0, 0);
    cCreatureToken& t = list().getToken(0);
    t.getPath() = {{1, 0}, {2, 1}, {3, 1}};
    t.setMoveState(1);  // the destination becomes the path's last square
    EXPECT_EQ(3, t.getSquare().first);
    // The walk step moves the creature onto each square as the step begins.
    t.stepArrived();  // from (0, 0): first step to (1, 0)
    EXPECT_EQ(1, c.getSavedGridX());
    EXPECT_EQ(kFacingRight, t.getFacing());
    EXPECT_EQ(1, t.getPathStep());
    EXPECT_TRUE(t.hasMovedFlag());
    c.setGridX(1);
    t.stepArrived();
    EXPECT_EQ(2, c.getSavedGridX());
    EXPECT_EQ(kFacingDownRight, t.getFacing());
    EXPECT_EQ(kFacingRight, t.getPreviousFacing());
    c.setGridX(2);
    c.setGridY(1);
    t.stepArrived();  // the next square is the destination: the step stays
    EXPECT_EQ(3, c.getSavedGridX());
    EXPECT_EQ(2, t.getPathStep());
    c.setGridX(3);
    t.stepArrived();  // arrived: the walk stops here
    EXPECT_EQ(0, t.getPathStep());
    EXPECT_EQ(0, t.getPathEnd());
    EXPECT_EQ(1, game.arrivals);
}

TEST_F(Tokens, UsedUpPathSearchesAgainOrStops)
{
    cCreature& c = add(0, 0);
    cCreatureToken& t = list().getToken(0);
    t.setSquare(5, 5);
    t.setPathStep(0);
    t.stepArrived();  // no path: search, none found, stop
    EXPECT_EQ(1, game.searches);
    EXPECT_EQ(0, t.getSquare().first);
    EXPECT_EQ(0, c.getSavedGridX());
    game.battle = true;
    t.stopAtCurrentSquare(true, &c, false);
    EXPECT_EQ(1, game.placementResets);
    EXPECT_EQ(&c, t.getStopCreature());
    EXPECT_EQ(1, game.arrivals);  // no dialogue release asked
}

TEST_F(Tokens, OneSquareCreatureStopsBeforeAnOccupiedLastSquareInAFight)
{
    game.battle = true;
    cCreature& walker = add(0, 0);
    add(2, 0);
    cCreatureToken& t = list().getToken(0);
    t.getPath() = {{1, 0}, {2, 0}};
    t.setMoveState(1);
    t.stepArrived();
    walker.setGridX(1);
    t.setPathStep(1);
    t.stepArrived();
    EXPECT_EQ(1, t.getSquare().first);  // stopped on its square
    EXPECT_EQ(0, t.getPathStep());
}

TEST_F(Tokens, PastItsSquareByAMargin)
{
    cCreature& c = add(2, 2);  // square corner (128, 128)
    cCreatureToken& t = list().getToken(0);
    const struct {
        int32_t facing, px, py;
        bool past;
    } cases[] = {{1, 128, 106, true}, {1, 128, 107, false}, {2, 128, 150, true},  {3, 106, 128, true},
                 {4, 149, 128, false}, {6, 150, 106, true}, {6, 150, 128, false}, {0, 0, 0, true},
                 {12, 0, 0, false}};
    for (const auto& k : cases) {
        c.setPixelPosition({k.px, k.py});
        t.setFacing(k.facing);
        EXPECT_EQ(k.past, t.isPastSquareBy(64, 22)) << k.facing;
    }
}

TEST_F(Tokens, RectangleHitTestAndItsCache)
{
    add(1, 1);
    add(1, 1, 2);  // a larger creature over the same square
    EXPECT_TRUE(list().findTokenInRect(64, 64, 1, 1, false, false, false, false));
    EXPECT_EQ(0, list().getHitIndex());
    EXPECT_TRUE(list().findTokenInRect(64, 64, 1, 1, true, false, false, true));
    EXPECT_EQ(0, list().getHitIndex());  // fewest squares wins
    // Same point, other size: the cache answers without searching.
    EXPECT_TRUE(list().findTokenInRect(64, 64, 0, 0, false, false, false, false));
    EXPECT_FALSE(list().findTokenInRect(0, 0, 64, 64, false, false, false, false));
    EXPECT_FALSE(list().findTokenInRect(0, 0, 65, 65, false, false, false, false));  // cached for (0, 0)
    EXPECT_TRUE(list().findTokenInRect(0, 0, 65, 65, true, false, false, false));    // edges included
    creatures[0].setStateByte(0);
    creatures[1].setStateByte(0);
    EXPECT_FALSE(list().findTokenInRect(64, 64, 1, 1, true, false, false, false));
    EXPECT_TRUE(list().findTokenInRect(64, 64, 1, 1, true, false, true, false));
    EXPECT_TRUE(list().findTokenOnSquare(2, 2));
    EXPECT_EQ(1, list().getHitIndex());
}

TEST_F(Tokens, DroppingADragMovesAllOrNothing)
{
    add(0, 0);
    add(1, 0);
    add(5, 5);
    cTokenSelection& s = list().getSelection();
    s.setIndices({0, 1});
    s.startDrag();
    s.dragBy(200.0f, 70.0f);
    EXPECT_EQ(3, creatures[0].getGridX());
    EXPECT_TRUE(list().getToken(0).isDragged());

    window.dragOffset = {7, 0};  // the second token would leave the map
    EXPECT_FALSE(s.drop(448.0f, 0.0f).peekSet());
    EXPECT_EQ(0, creatures[0].getGridX());
    EXPECT_EQ(1, creatures[1].getGridX());
    EXPECT_FALSE(list().getToken(0).isDragged());
    EXPECT_EQ(1, window.dragEnds);

    s.startDrag();
    window.dragOffset = {4, 5};  // the first would land on the third token
    EXPECT_FALSE(s.drop(256.0f, 320.0f).peekSet());
    EXPECT_EQ(0, creatures[0].getGridX());

    s.startDrag();
    window.dragOffset = {2, 3};
    const cFlaggedIntPair moved = s.drop(128.0f, 192.0f);
    EXPECT_TRUE(moved.peekSet());
    EXPECT_EQ(2, creatures[0].getGridX());
    EXPECT_EQ(3, creatures[1].getGridX());
    EXPECT_EQ(192, creatures[1].getPixelY());
}

TEST_F(Tokens, DrawOrderByBottomEdge)
{
    add(0, 2);     // bottom 192
    add(3, 1, 2);  // bottom 192 as well, two squares: sorts first
    add(5, 0);     // bottom 64
    list().buildDrawOrder();
    ASSERT_EQ(3, list().getDrawOrderCount());
    EXPECT_EQ(2, list().getDrawOrderIndex(0));
    EXPECT_EQ(1, list().getDrawOrderIndex(1));
    EXPECT_EQ(0, list().getDrawOrderIndex(2));
    // In a fight the creature whose turn it is draws above its row.
    game.battle = true;
    game.turn = &creatures[1];
    creatures[1].setCombatant(1);
    list().buildDrawOrder();
    EXPECT_EQ(2, list().getDrawOrderIndex(0));  // not a combatant, but highest anyway
    EXPECT_EQ(0, list().getDrawOrderIndex(1));
    EXPECT_EQ(1, list().getDrawOrderIndex(2));
}

TEST_F(Tokens, SightGridRangeAndBounds)
{
    cCreature& c = add(0, 0);
    cTokenSightGrid& sight = list().getToken(0).getSightGrid();
    window.sight.assign(64, 0);
    window.sight[1] = 1;
    c.setSightRange(4);  // 4 / 5 = 0: raised to 1
    EXPECT_TRUE(sight.canSee(1, 0));
    EXPECT_FALSE(sight.canSee(2, 0));
    EXPECT_EQ(1, sight.getRange());
    EXPECT_EQ(0, sight.getMinX());
    EXPECT_EQ(0, sight.getMaxX());

    game.battle = true;
    game.reach = 2;
    sight.setComputed(false);
    c.setSightRange(5);
    sight.canSee(0, 0);
    EXPECT_EQ(3, window.lastRange);  // above the reach
    EXPECT_EQ(0, sight.getMinY());
    EXPECT_EQ(2, sight.getMaxX());

    cFlaggedRect area{1, 3, 4, 2, 2};
    sight.compute(0, &area, false);
    EXPECT_EQ(1, sight.getRange());
    EXPECT_EQ(3, window.lastArea.x);
    EXPECT_EQ(3, sight.getMinX());
    EXPECT_EQ(4, sight.getMaxX());

    sight.saveState();
    sight.compute(6, nullptr, false);
    sight.restoreState();
    EXPECT_EQ(1, sight.getRange());
}

TEST_F(Tokens, SqueezingCreatureIsSeenOnlyWhereItsOwnGridAgrees)
{
    add(0, 0);
    cCreature& big = add(2, 0, 2);
    big.setConditionFlagByName("Squeezing", 1);
    cTokenSightGrid& watcher = list().getToken(0).getSightGrid();
    cTokenSightGrid& own = list().getToken(1).getSightGrid();
    window.sight.assign(64, 0);
    window.sight[3] = 1;  // (3, 0): the big creature's second square
    watcher.compute(5, nullptr, false);
    cFlaggedIntPair square;
    EXPECT_TRUE(watcher.findVisibleSquareOf(big, &square));
    EXPECT_EQ(3, square.first);
    window.sight.assign(64, 0);
    own.compute(5, nullptr, false);  // its own grid sees nothing
    EXPECT_FALSE(watcher.findVisibleSquareOf(big, nullptr));
}

TEST_F(Tokens, CopyingATokenCopiesItsShapes)
{
    add(0, 0);
    cCreatureToken& t = list().getToken(0);
    t.setShapes(cTokenShapes{4, 5});
    cCreatureToken copy(t);
    ASSERT_TRUE(copy.hasShapes());
    EXPECT_NE(t.getShapes(), copy.getShapes());
    EXPECT_EQ(&copy, copy.getSightGrid().getToken());
    t.deleteShapes();
    EXPECT_EQ(4, copy.getShapes()->x);
}

// ---- the token and its creature's magic effects ----------------------------

TEST_F(Tokens, EveryChangeOfEffectsMarksTheIconsStale)
{
    cCreature& c = add(1, 1);
    cCreatureToken& t = list().getToken(0);
    EXPECT_FALSE(t.getEffectIcons().isStale());
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_TRUE(t.getEffectIcons().isStale());
    t.getEffectIcons().setStale(false);
    EXPECT_TRUE(c.removeEffectAt(0));
    EXPECT_TRUE(t.getEffectIcons().isStale());
    c.markEffectIconsChanged(false);
    EXPECT_FALSE(t.getEffectIcons().isStale());
}

TEST_F(Tokens, StaleIconsAreRebuiltFromTheCreaturesEffects)
{
    cCreature& c = add(1, 1);
    add(2, 2);
    const char* const picture = "Graphics/EffectIcons/Stunned.png";
    c.addEffect("Condition", "Stunned", 0, "", 0, 1, 1, "Spell", "a", "Hold", 0, 0, 0, picture, 0, 0);
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Condition", "Stunned", "", 0, 0, 0, picture, 0, 0);
    c.addEffect("Damage Reduction", "-", 5, "", 0, 1, 1, "Spell", "a", "Stoneskin", 0, 0, 0, picture, 0, 0);
    cCreatureToken& t = list().getToken(0);
    ASSERT_TRUE(t.getEffectIcons().isStale());
    list().refreshStaleEffectIcons();
    const cEffectIconList& icons = t.getEffectIcons();
    EXPECT_FALSE(icons.isStale());
    ASSERT_EQ(2, icons.getCount());
    EXPECT_EQ(0, icons.getAt(0).getEffectIndex());
    EXPECT_EQ("Condition/Stunned", icons.getAt(0).getText());
    EXPECT_EQ(2, icons.getAt(1).getEffectIndex());
    EXPECT_EQ("Damage Reduction/-", icons.getAt(1).getText());
    EXPECT_EQ(0, list().getToken(1).getEffectIcons().getCount());

    // A token whose icons are not stale keeps them.
    c.removeEffectAt(2);
    t.getEffectIcons().setStale(false);
    list().refreshStaleEffectIcons();
    EXPECT_EQ(2, t.getEffectIcons().getCount());
}

TEST_F(Tokens, FollowUpConditionsAskTheTokensMap)
{
    cCreature& c = add(1, 1);
    c.setConditionFlag("Balancing");
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(1, c.effectCount());  // the map plays no module
    game.playing = true;
    c.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    ASSERT_EQ(3, c.effectCount());
    EXPECT_EQ("Falling", c.effectAt(2).name);
    EXPECT_EQ("Combat", c.effectAt(2).origin);
}

TEST_F(Tokens, AChangeOfSideReplacesTheMapsCreatures)
{
    cCreature& c = add(1, 1);
    c.setAllegiance("Party member");
    game.gridsStale = false;
    list().getToken(0).getSightGrid().setComputed(true);
    c.setAllegiance("Party member");
    EXPECT_FALSE(game.gridsStale);
    c.setAllegiance("Attacks the PCs and their allies");
    EXPECT_TRUE(game.gridsStale);
    EXPECT_FALSE(list().getToken(0).getSightGrid().isComputed());
}

TEST_F(Tokens, CreatureListHighlightsReachTheTokens)
{
    add(1, 1);
    add(3, 3);
    for (int i = 0; i < 2; ++i) {
        owners.creatures().emplace_back();
        owners.creatures().back().setMapToken(&list().getTokens()[static_cast<size_t>(i)]);
    }
    owners.highlightCreatureToken(1);
    EXPECT_FALSE(list().getTokens()[0].isHighlighted());
    EXPECT_TRUE(list().getTokens()[1].isHighlighted());
    owners.highlightCreatureToken(-1);
    EXPECT_FALSE(list().getTokens()[1].isHighlighted());
}
