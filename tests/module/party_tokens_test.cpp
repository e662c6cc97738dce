// The party operations that work on the members' map tokens: moving flags,
// the leader's readiness for an order, followers, stopping, being seen by a
// creature, gathering unseen members at the leader; and the per-map update
// scripts. Every one answers "none" on an empty party.
#include "module/party_map_fixture.h"
#include "script/named_scripts.h"

namespace {

class PartyTokens : public partytest::PartyMap {
protected:
    cCreature& member(int32_t x, int32_t y, int sightFeet = 30)
    {
        cCreature& c = add(x, y, "Party member", sightFeet);
        party.getPartyVector().push_back(&c);
        return c;
    }
};

}  // namespace

TEST_F(PartyTokens, AnEmptyPartyAnswersNone)
{
    cCreature& watcher = add(5, 2, "Hostile", 60);
    EXPECT_FALSE(party.isPartyMoving());
    EXPECT_FALSE(party.isLeaderReadyForOrder());
    EXPECT_FALSE(party.isPartySeenBy(watcher));
    party.clearPartyMoving();
    party.stopParty();
    party.gatherUnseenMembersAtLeader();
    party.setPartyLeader(nullptr, true);
    EXPECT_EQ(nullptr, party.getPartyLeader());
    EXPECT_TRUE(party.membersFollowing("C1", false).empty());
    EXPECT_EQ(nullptr, cPlayerState::nextPresentMember(party.getPartyVector(), &watcher));
}

TEST_F(PartyTokens, MovingFlagsLeaderReadinessAndFollowers)
{
    cCreature& a = member(1, 1);
    cCreature& b = member(2, 1);
    cCreature& c = member(3, 1);
    c.setMapToken(nullptr);  // off the map: no token to ask

    EXPECT_FALSE(party.isLeaderReadyForOrder()) << "no leader";
    party.setPartyLeader(&a, true);
    EXPECT_TRUE(party.isLeaderReadyForOrder());
    a.getMapToken()->setMoveState(1, true);
    EXPECT_FALSE(party.isLeaderReadyForOrder()) << "still walking";

    EXPECT_EQ(&a, b.getMapToken()->getSecondCreature());
    EXPECT_EQ(&a, a.getMapToken()->getSecondCreature());
    EXPECT_EQ("C1", c.getLeaderTag());
    party.setPartyLeader(nullptr, true);
    EXPECT_EQ(nullptr, b.getMapToken()->getSecondCreature());
    EXPECT_EQ("", b.getLeaderTag());

    EXPECT_FALSE(party.isPartyMoving());
    b.getMapToken()->setHasMoved(true);
    EXPECT_TRUE(party.isPartyMoving());
    party.clearPartyMoving();
    EXPECT_FALSE(party.isPartyMoving());
    EXPECT_FALSE(b.getMapToken()->hasMovedFlag());

    // The in-game clock runs while the leader's token moves.
    party.setPartyLeader(&b);
    party.advanceTimeWalking();
    EXPECT_EQ(0, party.getSeconds());
    b.getMapToken()->setHasMoved(true);
    party.advanceTimeWalking();
    party.advanceTimeRound();
    EXPECT_EQ(35, party.getSeconds());
}

TEST_F(PartyTokens, StoppingThePartyPutsEveryTokenOnItsSquare)
{
    cCreature& a = member(1, 1);
    cCreatureToken& token = *a.getMapToken();
    token.setMoveState(1, true);
    token.setPathEnd(3);
    a.setGridPosition(2, 3, "");
    a.setPixelPosition({150, 190});
    party.stopParty();
    EXPECT_EQ(0, token.getMoveState());
    EXPECT_EQ(0, token.getPathEnd());
    EXPECT_EQ(2, token.getSquare().first);
    EXPECT_EQ(3, token.getSquare().second);
    EXPECT_EQ(128, a.getPixelPosition().x);
    EXPECT_EQ(192, a.getPixelPosition().y);
}

TEST_F(PartyTokens, PartySeenByACreatureThroughWallsAndSteps)
{
    wallRightOfColumn(5);
    cCreature& guard = add(8, 2, "Hostile", 60);
    cCreature& small = member(4, 2);
    EXPECT_FALSE(party.isPartySeenBy(guard)) << "behind the wall";

    // A large member is seen on one of its squares beyond the wall: only when
    // the step from there to its own square is allowed.
    cCreature& large = member(5, 4);
    large.squareSize().current = 2;
    large.setGridPosition(5, 4, "");
    guard.getMapToken()->getSightGrid().setComputed(false);
    game.stepAllowed = false;
    EXPECT_FALSE(party.isPartySeenBy(guard));
    game.stepAllowed = true;
    EXPECT_TRUE(party.isPartySeenBy(guard));

    // A small member in plain sight is seen whatever the step test says.
    game.stepAllowed = false;
    small.setGridPosition(7, 2, "");
    guard.getMapToken()->getSightGrid().setComputed(false);
    EXPECT_TRUE(party.isPartySeenBy(guard));
}

TEST_F(PartyTokens, UnseenMembersGatherAtTheLeader)
{
    wallRightOfColumn(5);
    cCreature& leader = member(2, 2, 60);
    cCreature& near = member(3, 3);
    cCreature& behindWall = member(8, 4);
    cCreature& large = member(5, 0);
    large.squareSize().current = 2;  // one of its squares (5, 1) is in sight
    party.setPartyLeader(&leader);

    party.gatherUnseenMembersAtLeader();
    EXPECT_EQ(3, near.getGridPosition().x) << "the leader's sight is not computed yet: nobody moves";

    leader.getMapToken()->getSightGrid().compute(12, nullptr, false);
    behindWall.getMapToken()->setMoveState(1, true);
    party.gatherUnseenMembersAtLeader();
    EXPECT_EQ(3, near.getGridPosition().x);
    EXPECT_EQ(5, large.getGridPosition().x);
    EXPECT_EQ(2, behindWall.getGridPosition().x);
    EXPECT_EQ(2, behindWall.getGridPosition().y);
    EXPECT_EQ(128, behindWall.getPixelPosition().x);
    EXPECT_EQ(0, behindWall.getMapToken()->getMoveState());
    EXPECT_EQ(2, behindWall.getMapToken()->getSquare().first);
}

TEST_F(PartyTokens, MapUpdateScriptsAreMadeOnFirstUseAndDroppedByReset)
{
    namespace_ScriptEditor::cNamedScriptList& scripts = party.getMapUpdateScripts();
    EXPECT_EQ(0, scripts.getCount());
    EXPECT_EQ(nullptr, scripts.find("Cellar.map"));
    namespace_ScriptEditor::cScriptLine line;
    line.setCommand("Set square type");
    scripts.findOrAdd("Cellar.map").script.appendLine(line);
    scripts.findOrAdd("Attic.map");
    EXPECT_EQ(&scripts.findOrAdd("Cellar.map"), scripts.find("Cellar.map"));
    EXPECT_EQ(2, scripts.getCount());
    EXPECT_EQ(1, party.getMapUpdateScripts().find("Cellar.map")->script.getLineCount());
    party.reset();
    EXPECT_EQ(0, party.getMapUpdateScripts().getCount());
}
