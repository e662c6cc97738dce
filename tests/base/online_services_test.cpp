// Achievements and the leaderboard through the recording store fakes.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/online_services.h"
#include "platform/online_store_fake.h"

using store::FakeGalaxy;
using store::FakeSteam;

namespace {

struct Online {
    Online()
    {
        auto g = std::make_unique<FakeGalaxy>();
        auto s = std::make_unique<FakeSteam>();
        galaxy = g.get();
        steam = s.get();
        services = std::make_unique<cOnlineServices>(std::move(g), std::move(s));
        services->setUnlockSound([this] { ++sounds; });
    }
    std::vector<std::string> galaxyCalls(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& c : galaxy->calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    void startSignedIn()
    {
        services->start(cOnlineSettings());
        for (int i = 0; i < 4; ++i)
            services->processEachPass();
    }

    FakeGalaxy* galaxy = nullptr;
    FakeSteam* steam = nullptr;
    std::unique_ptr<cOnlineServices> services;
    int sounds = 0;
};

}  // namespace

TEST(OnlineSettings, ReadFromTextWithDefaults)
{
    const cOnlineSettings defaults = parseOnlineSettings("");
    EXPECT_TRUE(defaults.useGalaxy);
    EXPECT_FALSE(defaults.useSteam);
    const cOnlineSettings s = parseOnlineSettings(
        "# store\ngalaxy = 0\nsteam=1\ngalaxy_client_id = 12345678901234567\n"
        "galaxy_client_secret = abc # trailing comment\nunknown = 3\n");
    EXPECT_FALSE(s.useGalaxy);
    EXPECT_TRUE(s.useSteam);
    EXPECT_EQ(s.galaxyClientId, "12345678901234567");
    EXPECT_EQ(s.galaxyClientSecret, "abc");
    EXPECT_TRUE(loadOnlineSettings("/nonexistent/OnlineServices.cfg").useGalaxy);
}

TEST(OnlineServices, ClientIdAndSecretComeFromTheSettings)
{
    Online o;
    cOnlineSettings settings;
    settings.galaxyClientId = "11111111111111111";
    settings.galaxyClientSecret = std::string(64, 'f');
    o.services->start(settings);
    ASSERT_FALSE(o.galaxy->calls.empty());
    EXPECT_NE(o.galaxy->calls.front().find("11111111111111111"), std::string::npos)
        << o.galaxy->calls.front();
}

TEST(OnlineServices, SignInThenStatisticsThenLeaderboardLookup)
{
    Online o;
    o.startSignedIn();
    EXPECT_TRUE(o.services->isGalaxyActive());
    EXPECT_TRUE(o.services->isSignedIn());
    ASSERT_NE(o.services->getLeaderboardEntries(), nullptr);
    EXPECT_FALSE(o.galaxyCalls("findLeaderboard Score").empty());
    o.galaxy->loseAuthentication();
    o.services->processEachPass();
    EXPECT_FALSE(o.services->isSignedIn());
    EXPECT_TRUE(o.services->isGalaxyActive());
}

TEST(OnlineServices, FailedStartLeavesTheServiceOffAndUntouched)
{
    Online o;
    o.galaxy->initSucceeds = false;
    o.services->start(cOnlineSettings());
    const size_t callsAfterInit = o.galaxy->calls.size();
    o.services->processEachPass();
    o.services->unlockAchievement("ACHIEVEMENT_JOURNEYMAN");
    o.services->checkTreasureAchievements("Droskan Cycle", 5000000);
    o.services->shutdown();
    EXPECT_FALSE(o.services->isGalaxyActive());
    EXPECT_EQ(o.galaxy->calls.size(), callsAfterInit);
    EXPECT_EQ(o.sounds, 0);
}

TEST(OnlineServices, UnlockPlaysTheSoundOnlyForNewAchievements)
{
    Online o;
    o.startSignedIn();
    o.galaxy->unlocked.insert("ACHIEVEMENT_OLD");
    o.services->unlockAchievement("ACHIEVEMENT_OLD");
    EXPECT_EQ(o.sounds, 0);
    o.services->unlockAchievement("ACHIEVEMENT_NEW");
    EXPECT_EQ(o.sounds, 1);
    EXPECT_EQ(o.galaxyCalls("setAchievement").size(), 2u);
    EXPECT_GE(o.galaxyCalls("storeStatsAndAchievements").size(), 2u);
}

TEST(OnlineServices, TreasureThresholdsInTheCampaignOnly)
{
    struct Row {
        int64_t gold;
        size_t unlocked;
    };
    for (const Row& r : {Row{99999, 0}, Row{100000, 1}, Row{999999, 2}, Row{2000000, 4}}) {
        Online o;
        o.startSignedIn();
        o.services->checkTreasureAchievements("Droskan Cycle", r.gold);
        EXPECT_EQ(o.galaxyCalls("setAchievement").size(), r.unlocked) << r.gold;
    }
    Online o;
    o.startSignedIn();
    o.services->checkTreasureAchievements("Another Module", 5000000);
    EXPECT_TRUE(o.galaxyCalls("setAchievement").empty());

    Online ordered;
    ordered.startSignedIn();
    ordered.services->checkTreasureAchievements("Droskan Cycle", 2000000);
    const auto calls = ordered.galaxyCalls("setAchievement");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "setAchievement ACHIEVEMENT_TREASURE_HUNTER");
    EXPECT_EQ(calls.back(), "setAchievement ACHIEVEMENT_TREASURE_MASTER");
}

TEST(OnlineServices, LeaderboardAnswersFillAtMostTenEntries)
{
    Online o;
    o.startSignedIn();
    for (int i = 0; i < 25; ++i)
        o.galaxy->leaderboard.push_back({static_cast<uint32_t>(i + 1), 1000 - i, 100u + i});
    o.services->requestLeaderboardEntriesFrom(1);
    o.services->processEachPass();
    o.services->onEntriesRetrieved(25, false, true);
    EXPECT_EQ(o.services->getLeaderboardEntries()->count, 10);
    o.services->onEntriesRetrieved(3, false, true);
    EXPECT_EQ(o.services->getLeaderboardEntries()->count, 3);
    o.services->onEntriesRetrieved(0, true, false);
    EXPECT_EQ(o.services->getLeaderboardEntries()->count, 0);
}

TEST(OnlineServices, SteamNeedsStatisticsBeforeSettingAchievements)
{
    Online o;
    cOnlineSettings settings;
    settings.useGalaxy = false;
    settings.useSteam = true;
    o.services->start(settings);
    EXPECT_TRUE(o.services->isSteamActive());
    const size_t before = o.steam->calls.size();
    o.services->steamSetAchievement("ACHIEVEMENT_ADEPT");  // statistics not there yet
    EXPECT_EQ(o.steam->calls.size(), before);
    o.services->processEachPass();
    EXPECT_TRUE(o.services->isSteamStatsReady());
    o.services->checkTreasureAchievements("Droskan Cycle", 600000);
    const long sets = std::count_if(o.steam->calls.begin(), o.steam->calls.end(),
                                    [](const std::string& c) { return c.rfind("setAchievement", 0) == 0; });
    EXPECT_EQ(sets, 2);
}

TEST(OnlineServices, OverlayNotificationReachesTheHandler)
{
    Online o;
    bool shown = false;
    o.services->setOverlayHandler([&](bool active) { shown = active; });
    o.services->start(cOnlineSettings{false, true, "", ""});
    o.steam->showOverlay(true);
    o.services->processEachPass();
    EXPECT_TRUE(shown);
}
