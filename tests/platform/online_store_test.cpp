#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/online_store.h"
#include "platform/online_store_fake.h"

using namespace store;

TEST(OnlineStore, TheServicesOfThisPlatformFailToStartCleanly)
{
    std::unique_ptr<GalaxyServices> galaxy = makeGalaxyServices();
    EXPECT_FALSE(galaxy->init("12345678901234567", std::string(64, 'a'), "."));
    galaxy->processData();   // harmless even when called anyway
    bool unlocked = true;
    uint32_t when = 7;
    EXPECT_FALSE(galaxy->getAchievement("ACHIEVEMENT_ADEPT", unlocked, when, 0));
    EXPECT_TRUE(unlocked) << "outputs untouched on failure";
    galaxy->shutdown();

    std::unique_ptr<SteamServices> steam = makeSteamServices();
    EXPECT_FALSE(steam->init());
    EXPECT_FALSE(steam->isLoggedOn());
    EXPECT_FALSE(steam->setAchievement("ACHIEVEMENT_ADEPT"));
    steam->runCallbacks();
    steam->shutdown();
}

namespace {

struct Recorder : AuthListener, UserStatsAndAchievementsRetrieveListener, LeaderboardEntriesRetrieveListener,
                  AchievementChangeListener {
    std::vector<std::string> heard;
    void onAuthSuccess() override { heard.push_back("auth ok"); }
    void onAuthFailure(int) override { heard.push_back("auth failed"); }
    void onAuthLost() override { heard.push_back("auth lost"); }
    void onUserStatsAndAchievementsRetrieveSuccess(GalaxyId u) override
    {
        heard.push_back("stats " + std::to_string(u));
    }
    void onUserStatsAndAchievementsRetrieveFailure(GalaxyId, int) override { heard.push_back("stats failed"); }
    void onLeaderboardEntriesRetrieveSuccess(const std::string& n, uint32_t count) override
    {
        heard.push_back("entries " + n + " " + std::to_string(count));
    }
    void onLeaderboardEntriesRetrieveFailure(const std::string& n, int) override
    {
        heard.push_back("entries failed " + n);
    }
    void onAchievementUnlocked(const std::string& n) override { heard.push_back("unlocked " + n); }
};

}  // namespace

TEST(OnlineStore, FakeGalaxyRecordsCallsAndAnswersOnProcessData)
{
    FakeGalaxy g;
    Recorder r;
    ASSERT_TRUE(g.init("id", "secret", "."));
    g.registerAuthListener(&r);
    g.registerAchievementChangeListener(&r);
    g.signInGalaxy(false, &r);
    EXPECT_TRUE(r.heard.empty()) << "answers come only from processData";
    g.processData();
    ASSERT_EQ(r.heard, std::vector<std::string>{"auth ok"}) << "a registered listener passed in hears it once";

    g.requestUserStatsAndAchievements(g.getGalaxyId(), &r);
    g.unlocked.insert("ACHIEVEMENT_ADEPT");
    bool unlocked = false;
    uint32_t when = 0;
    EXPECT_TRUE(g.getAchievement("ACHIEVEMENT_ADEPT", unlocked, when, 4242));
    EXPECT_TRUE(unlocked);
    EXPECT_TRUE(g.getAchievement("ACHIEVEMENT_EXPERT", unlocked, when, 4242));
    EXPECT_FALSE(unlocked);
    g.setAchievement("ACHIEVEMENT_EXPERT");
    g.setAchievement("ACHIEVEMENT_ADEPT");   // already unlocked: no change notice
    g.storeStatsAndAchievements(nullptr);
    g.processData();
    EXPECT_EQ(r.heard, (std::vector<std::string>{"auth ok", "stats 4242", "unlocked ACHIEVEMENT_EXPERT"}));

    const std::vector<std::string> tail(g.calls.end() - 4, g.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"setAchievement ACHIEVEMENT_EXPERT", "setAchievement ACHIEVEMENT_ADEPT",
                                              "storeStatsAndAchievements", "processData"}));
    EXPECT_EQ(g.calls.front(), "init id secret .");

    g.loseAuthentication();
    g.processData();
    EXPECT_EQ(r.heard.back(), "auth lost");
    g.unregisterAuthListener(&r);
    g.failAuthentication(3);
    g.processData();
    EXPECT_EQ(r.heard.back(), "auth lost") << "unregistered listeners hear nothing";
}

TEST(OnlineStore, FakeGalaxyDeliversTheRequestedLeaderboardEntries)
{
    FakeGalaxy g;
    Recorder r;
    for (uint32_t i = 0; i < 25; ++i)
        g.leaderboard.push_back({i + 1, static_cast<int32_t>(1000 - i), 100 + i});
    g.requestLeaderboardEntriesGlobal("Score", 0, 10, &r);
    g.processData();
    EXPECT_EQ(r.heard.back(), "entries Score 10");
    uint32_t rank = 0;
    int32_t score = 0;
    GalaxyId user = 0;
    EXPECT_TRUE(g.getRequestedLeaderboardEntry(9, rank, score, user));
    EXPECT_EQ(rank, 10u);
    EXPECT_EQ(score, 991);
    EXPECT_FALSE(g.getRequestedLeaderboardEntry(10, rank, score, user));

    g.requestLeaderboardEntriesGlobal("Score", 22, 32, &r);
    g.processData();
    EXPECT_EQ(r.heard.back(), "entries Score 3");
    EXPECT_EQ(g.getLeaderboardEntryCount("Score"), 25u);

    g.requestLeaderboardEntriesGlobal("Other", 0, 10, &r);
    g.processData();
    EXPECT_EQ(r.heard.back(), "entries failed Other");
}

namespace {
struct SteamRecorder : SteamStatsCallbacks, SteamOverlayCallback {
    std::vector<std::string> heard;
    void onUserStatsReceived(uint64_t game, int result) override
    {
        heard.push_back("received " + std::to_string(game) + " " + std::to_string(result));
    }
    void onUserStatsStored(uint64_t, int result) override { heard.push_back("stored " + std::to_string(result)); }
    void onUserAchievementStored(uint64_t, const std::string& n) override { heard.push_back("achievement " + n); }
    void onGameOverlayActivated(bool a) override { heard.push_back(a ? "overlay on" : "overlay off"); }
};
}  // namespace

TEST(OnlineStore, FakeSteamRecordsCallsAndRunsCallbacks)
{
    FakeSteam s;
    SteamRecorder r;
    ASSERT_TRUE(s.init());
    s.registerStatsCallbacks(&r);
    s.registerOverlayCallback(&r);
    s.achievements["ACHIEVEMENT_ADEPT"] = {false, "Adept", "Reach level 5"};
    EXPECT_TRUE(s.requestCurrentStats());
    s.runCallbacks();
    EXPECT_EQ(r.heard, std::vector<std::string>{"received 480 1"});
    EXPECT_EQ(s.getAchievementDisplayAttribute("ACHIEVEMENT_ADEPT", "desc"), "Reach level 5");
    EXPECT_TRUE(s.setAchievement("ACHIEVEMENT_ADEPT"));
    EXPECT_TRUE(s.storeStats());
    s.showOverlay(true);
    s.runCallbacks();
    EXPECT_EQ(r.heard, (std::vector<std::string>{"received 480 1", "stored 1", "achievement ACHIEVEMENT_ADEPT",
                                                 "overlay on"}));
    bool achieved = false;
    EXPECT_TRUE(s.getAchievement("ACHIEVEMENT_ADEPT", achieved));
    EXPECT_TRUE(achieved);
    s.unregisterStatsCallbacks(&r);
    s.unregisterOverlayCallback(&r);
    s.shutdown();
    EXPECT_TRUE(s.shutDown);
}
