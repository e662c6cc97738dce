// Recording fakes of the online store services, for tests. Every call is
// appended to `calls` as one line ("setAchievement ACHIEVEMENT_ADEPT").
// Answers are queued and delivered on the next processData() / runCallbacks(),
// the way the real services deliver them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/online_store.h"

namespace store {

class FakeGalaxy : public GalaxyServices {
public:
    struct Entry {
        uint32_t rank = 0;
        int32_t score = 0;
        GalaxyId user = 0;
    };

    // What the fake answers.
    bool initSucceeds = true;
    bool signInSucceeds = true;
    bool statsRetrieveSucceeds = true;
    bool storeSucceeds = true;
    bool entriesRetrieveSucceeds = true;
    GalaxyId userId = 4242;
    std::set<std::string> unlocked;            // achievements the service reports unlocked
    std::set<std::string> leaderboardNames{"Score"};
    std::vector<Entry> leaderboard;            // the whole board, best first

    // What the game did.
    std::vector<std::string> calls;
    bool initialised = false;
    bool shutDown = false;

    // Pushes authentication failure or loss to the registered listeners.
    void failAuthentication(int reason);
    void loseAuthentication();
    std::size_t pendingCount() const { return m_pending.size(); }

    bool init(const std::string& clientId, const std::string& clientSecret,
              const std::string& configPath) override;
    void processData() override;
    void shutdown() override;
    void registerAuthListener(AuthListener* listener) override;
    void unregisterAuthListener(AuthListener* listener) override;
    void registerAchievementChangeListener(AchievementChangeListener* listener) override;
    void unregisterAchievementChangeListener(AchievementChangeListener* listener) override;
    void signInGalaxy(bool requireOnline, AuthListener* listener) override;
    GalaxyId getGalaxyId() override;
    void requestUserStatsAndAchievements(GalaxyId user,
                                         UserStatsAndAchievementsRetrieveListener* listener) override;
    bool getAchievement(const std::string& name, bool& isUnlocked, uint32_t& unlockTime,
                        GalaxyId user) override;
    void setAchievement(const std::string& name) override;
    void clearAchievement(const std::string& name) override;
    void storeStatsAndAchievements(StatsAndAchievementsStoreListener* listener) override;
    void requestLeaderboards(LeaderboardsRetrieveListener* listener) override;
    void findLeaderboard(const std::string& name, LeaderboardRetrieveListener* listener) override;
    void requestLeaderboardEntriesGlobal(const std::string& name, uint32_t rangeStart, uint32_t rangeEnd,
                                         LeaderboardEntriesRetrieveListener* listener) override;
    void requestLeaderboardEntriesAroundUser(const std::string& name, uint32_t before, uint32_t after,
                                             GalaxyId user,
                                             LeaderboardEntriesRetrieveListener* listener) override;
    bool getRequestedLeaderboardEntry(uint32_t index, uint32_t& rank, int32_t& score,
                                      GalaxyId& user) override;
    void setLeaderboardScore(const std::string& name, int32_t score, bool forceUpdate,
                             LeaderboardScoreUpdateListener* listener) override;
    uint32_t getLeaderboardEntryCount(const std::string& name) override;

private:
    void deliverEntries(const std::string& name, uint32_t first, uint32_t count,
                        LeaderboardEntriesRetrieveListener* listener);

    std::vector<std::function<void()>> m_pending;
    std::vector<AuthListener*> m_authListeners;
    std::vector<AchievementChangeListener*> m_achievementListeners;
    std::vector<Entry> m_requested;
};

class FakeSteam : public SteamServices {
public:
    struct Achievement {
        bool achieved = false;
        std::string name;
        std::string desc;
    };

    bool initSucceeds = true;
    bool loggedOn = true;
    bool interfacesPresent = true;
    int statsResult = SteamResultOk;
    int storeResult = SteamResultOk;
    uint64_t appId = 480;
    std::map<std::string, Achievement> achievements;

    std::vector<std::string> calls;
    bool initialised = false;
    bool shutDown = false;

    // Queues callback 331.
    void showOverlay(bool active);
    std::size_t pendingCount() const { return m_pending.size(); }

    bool init() override;
    void runCallbacks() override;
    void shutdown() override;
    void registerStatsCallbacks(SteamStatsCallbacks* callbacks) override;
    void unregisterStatsCallbacks(SteamStatsCallbacks* callbacks) override;
    void registerOverlayCallback(SteamOverlayCallback* callback) override;
    void unregisterOverlayCallback(SteamOverlayCallback* callback) override;
    bool hasUserStats() override { return interfacesPresent; }
    bool hasUser() override { return interfacesPresent; }
    bool isLoggedOn() override { return loggedOn; }
    uint64_t getAppId() override { return appId; }
    bool requestCurrentStats() override;
    bool getAchievement(const std::string& name, bool& achieved) override;
    std::string getAchievementDisplayAttribute(const std::string& name, const std::string& key) override;
    bool setAchievement(const std::string& name) override;
    bool clearAchievement(const std::string& name) override;
    bool storeStats() override;

private:
    std::vector<std::function<void()>> m_pending;
    std::vector<SteamStatsCallbacks*> m_stats;
    std::vector<SteamOverlayCallback*> m_overlay;
    std::vector<std::string> m_changedSinceStore;
};

}  // namespace store
