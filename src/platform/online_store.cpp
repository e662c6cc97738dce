#include "platform/online_store.h"

namespace store {
namespace {

class OfflineGalaxy final : public GalaxyServices {
public:
    bool init(const std::string&, const std::string&, const std::string&) override { return false; }
    void processData() override {}
    void shutdown() override {}
    void registerAuthListener(AuthListener*) override {}
    void unregisterAuthListener(AuthListener*) override {}
    void registerAchievementChangeListener(AchievementChangeListener*) override {}
    void unregisterAchievementChangeListener(AchievementChangeListener*) override {}
    void signInGalaxy(bool, AuthListener*) override {}
    GalaxyId getGalaxyId() override { return 0; }
    void requestUserStatsAndAchievements(GalaxyId, UserStatsAndAchievementsRetrieveListener*) override {}
    bool getAchievement(const std::string&, bool&, uint32_t&, GalaxyId) override { return false; }
    void setAchievement(const std::string&) override {}
    void clearAchievement(const std::string&) override {}
    void storeStatsAndAchievements(StatsAndAchievementsStoreListener*) override {}
    void requestLeaderboards(LeaderboardsRetrieveListener*) override {}
    void findLeaderboard(const std::string&, LeaderboardRetrieveListener*) override {}
    void requestLeaderboardEntriesGlobal(const std::string&, uint32_t, uint32_t,
                                         LeaderboardEntriesRetrieveListener*) override {}
    void requestLeaderboardEntriesAroundUser(const std::string&, uint32_t, uint32_t, GalaxyId,
                                             LeaderboardEntriesRetrieveListener*) override {}
    bool getRequestedLeaderboardEntry(uint32_t, uint32_t&, int32_t&, GalaxyId&) override { return false; }
    void setLeaderboardScore(const std::string&, int32_t, bool, LeaderboardScoreUpdateListener*) override {}
    uint32_t getLeaderboardEntryCount(const std::string&) override { return 0; }
};

class OfflineSteam final : public SteamServices {
public:
    bool init() override { return false; }
    void runCallbacks() override {}
    void shutdown() override {}
    void registerStatsCallbacks(SteamStatsCallbacks*) override {}
    void unregisterStatsCallbacks(SteamStatsCallbacks*) override {}
    void registerOverlayCallback(SteamOverlayCallback*) override {}
    void unregisterOverlayCallback(SteamOverlayCallback*) override {}
    bool hasUserStats() override { return false; }
    bool hasUser() override { return false; }
    bool isLoggedOn() override { return false; }
    uint64_t getAppId() override { return 0; }
    bool requestCurrentStats() override { return false; }
    bool getAchievement(const std::string&, bool&) override { return false; }
    std::string getAchievementDisplayAttribute(const std::string&, const std::string&) override
    {
        return std::string();
    }
    bool setAchievement(const std::string&) override { return false; }
    bool clearAchievement(const std::string&) override { return false; }
    bool storeStats() override { return false; }
};

}  // namespace

std::unique_ptr<GalaxyServices> makeGalaxyServices() { return std::make_unique<OfflineGalaxy>(); }
std::unique_ptr<SteamServices> makeSteamServices() { return std::make_unique<OfflineSteam>(); }

}  // namespace store
