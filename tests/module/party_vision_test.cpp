// Party vision on small hand-made maps: what the party's tokens explore
// (sight ranges, walls, allies in a fight), the fog edges, the reachable area,
// the visibility texts, the transparency test and the ambient sound marks.
#include "module/party_map_fixture.h"

namespace {

class PartyVision : public partytest::PartyMap {};

}  // namespace

TEST_F(PartyVision, PartySightExploresWithinItsRangeAndStopsAtWalls)
{
    cCreature& leader = add(2, 2, "Party member", 15);  // 3 squares
    add(10, 2, "Hostile", 60);
    party.getPartyVector().push_back(&leader);
    party.setPartyLeader(&leader);
    wallRightOfColumn(3);

    party.updatePartyVision(true, view);
    EXPECT_EQ(1, view.visionChanges);
    // Within three squares (distance squared below 9), none past the wall and
    // none of what the hostile creature sees.
    const std::vector<std::string> expected = {
        "####........",
        "####........",
        "####........",
        "####........",
        "####........",
        "............",
    };
    EXPECT_EQ(expected, explored());
    EXPECT_EQ("Fully In Sight", party.squareVisibilityText(2, 2));
    EXPECT_EQ("Fully In Sight", party.squareVisibilityText(3, 2)) << "the wall closes its open side";
    EXPECT_EQ("Partially In Sight", party.squareVisibilityText(2, 4));
    EXPECT_EQ("Not In Sight", party.squareVisibilityText(4, 2));
    EXPECT_EQ("Not In Sight", party.squareVisibilityText(-1, 2));

    // Out of a fight the reachable area stays on explored ground and stops at the wall.
    const std::vector<std::string> area = {
        "333322222222",
        "333322222222",
        "333322222222",
        "333322222222",
        "333322222222",
        "222222222222",
    };
    EXPECT_EQ(area, reachable());

    // In a fight it enters unexplored squares, still not past the wall.
    game.battle = true;
    party.updateReachableArea(view, true);
    EXPECT_EQ(std::string("333300000000"), reachable()[5]);
}

TEST_F(PartyVision, AlliesSightCountsOnlyInAFightAndIncrementalUpdatesOnlyNewSight)
{
    cCreature& leader = add(1, 1, "Party member", 5);
    cCreature& ally = add(9, 3, "Allied and helps PCs fight", 10);
    party.getPartyVector().push_back(&leader);
    party.setPartyLeader(&leader);

    party.updatePartyVision(true, view);
    EXPECT_NE(1, memory().getCell(1, 1)) << "a lone square is pruned by the fog refresh";
    EXPECT_NE(1, memory().getCell(9, 3));

    game.battle = true;
    party.updatePartyVision(true, view);
    EXPECT_EQ(1, memory().getCell(9, 3));
    EXPECT_EQ(1, memory().getCell(10, 3));

    // Nothing new seen: the explored squares and fog edges stay as they are,
    // even a lone square the refresh would prune.
    memory().setCell(0, 5, 1);
    const std::vector<int32_t> fog = party.getFogEdgeGrid().getCellVector();
    party.updatePartyVision(false, view);
    EXPECT_EQ(1, memory().getCell(0, 5));
    EXPECT_EQ(fog, party.getFogEdgeGrid().getCellVector());
    EXPECT_EQ(2, view.visionChanges);

    // A token whose sight must be recomputed and that sees a new square does refresh.
    ally.setGridPosition(6, 3, "");
    ally.getMapToken()->getSightGrid().setComputed(false);
    party.updatePartyVision(false, view);
    EXPECT_EQ(1, memory().getCell(5, 3));
    EXPECT_EQ(0, memory().getCell(0, 5));
}

TEST_F(PartyVision, FogEdgeCodesOfExploredShapes)
{
    makeMap(7, 7);
    cMapMemoryEntry& m = memory();
    for (int32_t x = 2; x <= 4; ++x)
        for (int32_t y = 2; y <= 4; ++y) m.setCell(x, y, 1);
    party.updateFogEdges(view);
    const cIntGrid& fog = party.getFogEdgeGrid();
    const int32_t block[3][3] = {{33, 28, 34}, {31, 0, 29}, {32, 30, 35}};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t col = 0; col < 3; ++col) EXPECT_EQ(block[row][col], fog.get(col + 2, row + 2)) << col << row;
    EXPECT_EQ(1, fog.get(0, 0));
    EXPECT_EQ(1, fog.get(5, 3));

    // A wall on the block's top closes the open north side of its top row;
    // the diagonals beyond it stay open.
    map.getSquare(3, 2)->setTopEdge(kEdgeWall);
    party.updateFogEdges(view);
    EXPECT_EQ(22, party.getFogEdgeGrid().get(3, 2));

    // Two squares touching at a corner stay and are both open all round; a lone
    // square goes; unexplored canvass is explored.
    makeMap(7, 7);
    party.reset();
    cMapMemoryEntry& m2 = memory();
    m2.setCell(1, 1, 1);
    m2.setCell(2, 2, 1);
    m2.setCell(5, 5, 1);
    map.getSquare(6, 0)->setType(kSquareCanvass);
    party.updateFogEdges(view);
    EXPECT_EQ(2, party.getFogEdgeGrid().get(1, 1));
    EXPECT_EQ(2, party.getFogEdgeGrid().get(2, 2));
    EXPECT_EQ(0, m2.getCell(5, 5));
    EXPECT_EQ(1, m2.getCell(6, 0));
    EXPECT_EQ(32, party.getFogEdgeGrid().get(6, 0)) << "the map's border covers its north and east";
}

TEST_F(PartyVision, AMemoryOfAnotherSizeIsFittedBeforeUse)
{
    party.getMapMemory().addIfAbsent(partytest::kMapName, 3, 2);
    party.enterMap(partytest::kMapName, 3, 2);
    party.updateFogEdges(view);
    EXPECT_EQ(12, party.getCurrentMapMemory()->width);
    EXPECT_EQ(12 * 6, static_cast<int32_t>(party.getCurrentMapMemory()->cells.size()));
    EXPECT_EQ(12, party.getFogEdgeGrid().getWidth());
}

TEST_F(PartyVision, VisibilityOfACreatureFromTheSquaresItCovers)
{
    cMapMemoryEntry& m = memory();
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 6; ++y) m.setCell(x, y, 1);
    party.updateFogEdges(view);
    cCreature c;
    const struct {
        int size;
        int32_t px, py;
        const char* text;
    } cases[] = {
        {1, 64, 128, "Fully In Sight"},
        {1, 3 * 64, 128, "Partially In Sight"},  // on the explored area's open edge
        {1, 3 * 64 + 1, 128, "25% In Sight"},    // one pixel more covers an unexplored square
        {1, 5 * 64, 128, "Not In Sight"},
        {2, 64, 128, "Fully In Sight"},
        {2, 2 * 64, 128, "Partially In Sight"},
        {2, 3 * 64, 128, "25% In Sight"},  // its seen squares lie on the open edge
        {2, 6 * 64, 0, "Not In Sight"},
    };
    for (const auto& k : cases) {
        c.squareSize().current = static_cast<int8_t>(k.size);
        c.setPixelPosition({k.px, k.py});
        EXPECT_EQ(k.text, party.creatureVisibilityText(c)) << k.size << " at " << k.px;
    }
}

TEST_F(PartyVision, TransparencyAndVegetationUnderACreature)
{
    map.getSquare(2, 1)->setType(kSquareForest);
    map.getSquare(3, 1)->setType(kSquareTransparency);
    map.getSquare(5, 5)->setType(kSquareTransparency);
    cCreature c;
    c.squareSize().current = 1;
    bool vegetation = false;
    c.setPixelPosition({2 * 64, 64});
    EXPECT_FALSE(party.isCreatureOnTransparency(c, view, &vegetation));
    EXPECT_TRUE(vegetation);
    c.setPixelPosition({2 * 64 + 10, 64});
    EXPECT_TRUE(party.isCreatureOnTransparency(c, view, &vegetation));
    EXPECT_TRUE(vegetation);
    // A larger creature: its other squares count, those off the map are skipped.
    c.squareSize().current = 2;
    c.setPixelPosition({4 * 64, 4 * 64});
    EXPECT_TRUE(party.isCreatureOnTransparency(c, view, &vegetation));
    EXPECT_FALSE(vegetation);
    c.setPixelPosition({11 * 64, 5 * 64});
    EXPECT_FALSE(party.isCreatureOnTransparency(c, view));
}

TEST_F(PartyVision, AmbientSoundSourcesStartWhenTheirSquareIsFirstExplored)
{
    const auto addZone = [&](const std::string& name, int32_t l, int32_t t, int32_t r, int32_t b, int hidden) {
        cActivableObject zone;
        zone.setName(name);
        zone.setRect(l, r, t, b);
        zone.setHidden(hidden);
        zone.setSoundPlaying(true);
        map.getActivableObjects().push_back(zone);
    };
    addZone("Water Fountain Sound Source", 64, 64, 191, 191, 0);   // centre 127 -> square (1, 1)
    addZone("Sea Waves Sound Source", 64, 64, 191, 191, 0);        // the same square: one mark
    addZone("Seagulls Sound Source", 0, 0, 63, 63, 1);             // hidden
    addZone("water fountain sound source", 512, 0, 575, 63, 0);    // wrong case
    addZone("Light Particles,Fire Sound", 640, 320, 703, 383, 0);   // square (10, 5)
    addZone("Light Particles,No Sound", 320, 0, 383, 63, 0);
    map.getLightSources().rebuild(map.getActivableObjects(), map.getTokenList());

    party.buildAmbientSoundGrid(view);
    std::vector<std::pair<int32_t, int32_t>> marked;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 12; ++x)
            if (party.getAmbientSoundGrid().get(x, y) != 0) marked.emplace_back(x, y);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {10, 5}}), marked);
    for (const cActivableObject& zone : map.getActivableObjects()) EXPECT_FALSE(zone.isSoundPlaying());

    // A party member two squares off sees (1, 1): its sounds start once.
    cCreature& leader = add(3, 1, "Party member", 15);
    party.getPartyVector().push_back(&leader);
    party.setPartyLeader(&leader);
    party.updatePartyVision(true, view);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 1}}), view.started);
    party.updatePartyVision(true, view);
    EXPECT_EQ(1u, view.started.size());
}
