// The online store services (GOG Galaxy and Steamworks) as the game calls
// them: achievements, user statistics and the "Score" leaderboard. Neither
// SDK exists on this platform, so the production services are stand-ins whose
// start-up fails cleanly and the game runs with its online features off.
// Listeners and callbacks are delivered only from processData() /
// runCallbacks(), on the caller's thread, as the SDKs do. A recording fake
// for tests lives in online_store_fake.h.
//
// The client id and secret that identify the game are settings; they are
// passed in, never written here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace store {

using GalaxyId = uint64_t;

// ---- GOG Galaxy ----------------------------------------------------------

class AuthListener {
public:
    virtual ~AuthListener() = default;
    virtual void onAuthSuccess() = 0;
    virtual void onAuthFailure(int reason) = 0;
    virtual void onAuthLost() = 0;
};

class UserStatsAndAchievementsRetrieveListener {
public:
    virtual ~UserStatsAndAchievementsRetrieveListener() = default;
    virtual void onUserStatsAndAchievementsRetrieveSuccess(GalaxyId user) = 0;
    virtual void onUserStatsAndAchievementsRetrieveFailure(GalaxyId user, int reason) = 0;
};

class StatsAndAchievementsStoreListener {
public:
    virtual ~StatsAndAchievementsStoreListener() = default;
    virtual void onUserStatsAndAchievementsStoreSuccess() = 0;
    virtual void onUserStatsAndAchievementsStoreFailure(int reason) = 0;
};

class AchievementChangeListener {
public:
    virtual ~AchievementChangeListener() = default;
    virtual void onAchievementUnlocked(const std::string& name) = 0;
};

class LeaderboardsRetrieveListener {
public:
    virtual ~LeaderboardsRetrieveListener() = default;
    virtual void onLeaderboardsRetrieveSuccess() = 0;
    virtual void onLeaderboardsRetrieveFailure(int reason) = 0;
};

class LeaderboardRetrieveListener {
public:
    virtual ~LeaderboardRetrieveListener() = default;
    virtual void onLeaderboardRetrieveSuccess(const std::string& name) = 0;
    virtual void onLeaderboardRetrieveFailure(const std::string& name, int reason) = 0;
};

class LeaderboardEntriesRetrieveListener {
public:
    virtual ~LeaderboardEntriesRetrieveListener() = default;
    virtual void onLeaderboardEntriesRetrieveSuccess(const std::string& name, uint32_t entryCount) = 0;
    virtual void onLeaderboardEntriesRetrieveFailure(const std::string& name, int reason) = 0;
};

class LeaderboardScoreUpdateListener {
public:
    virtual ~LeaderboardScoreUpdateListener() = default;
    virtual void onLeaderboardScoreUpdateSuccess(const std::string& name, int32_t score,
                                                 uint32_t oldRank, uint32_t newRank) = 0;
    virtual void onLeaderboardScoreUpdateFailure(const std::string& name, int32_t score,
                                                 int reason) = 0;
};

// The calls the game makes of GOG Galaxy. Listener arguments may be null.
class GalaxyServices {
public:
    virtual ~GalaxyServices() = default;

    // False when the service cannot start (the SDK would throw); the caller
    // then never calls anything else.
    virtual bool init(const std::string& clientId, const std::string& clientSecret,
                      const std::string& configPath) = 0;
    virtual void processData() = 0;
    virtual void shutdown() = 0;

    // Self-registering listeners (authentication, achievement changes).
    virtual void registerAuthListener(AuthListener* listener) = 0;
    virtual void unregisterAuthListener(AuthListener* listener) = 0;
    virtual void registerAchievementChangeListener(AchievementChangeListener* listener) = 0;
    virtual void unregisterAchievementChangeListener(AchievementChangeListener* listener) = 0;

    // User.
    virtual void signInGalaxy(bool requireOnline, AuthListener* listener) = 0;
    virtual GalaxyId getGalaxyId() = 0;

    // Statistics and achievements.
    virtual void requestUserStatsAndAchievements(GalaxyId user,
                                                 UserStatsAndAchievementsRetrieveListener* listener) = 0;
    // False when the achievement is unknown; unlocked and unlockTime untouched then.
    virtual bool getAchievement(const std::string& name, bool& unlocked, uint32_t& unlockTime,
                                GalaxyId user) = 0;
    virtual void setAchievement(const std::string& name) = 0;
    virtual void clearAchievement(const std::string& name) = 0;
    virtual void storeStatsAndAchievements(StatsAndAchievementsStoreListener* listener) = 0;

    // Leaderboards.
    virtual void requestLeaderboards(LeaderboardsRetrieveListener* listener) = 0;
    virtual void findLeaderboard(const std::string& name, LeaderboardRetrieveListener* listener) = 0;
    virtual void requestLeaderboardEntriesGlobal(const std::string& name, uint32_t rangeStart,
                                                 uint32_t rangeEnd,
                                                 LeaderboardEntriesRetrieveListener* listener) = 0;
    virtual void requestLeaderboardEntriesAroundUser(const std::string& name, uint32_t before,
                                                     uint32_t after, GalaxyId user,
                                                     LeaderboardEntriesRetrieveListener* listener) = 0;
    // False when index is past the delivered entries.
    virtual bool getRequestedLeaderboardEntry(uint32_t index, uint32_t& rank, int32_t& score,
                                              GalaxyId& user) = 0;
    virtual void setLeaderboardScore(const std::string& name, int32_t score, bool forceUpdate,
                                     LeaderboardScoreUpdateListener* listener) = 0;
    virtual uint32_t getLeaderboardEntryCount(const std::string& name) = 0;
};

// ---- Steamworks ----------------------------------------------------------

enum SteamResult : int { SteamResultOk = 1, SteamResultFail = 2 };

// Callbacks 1101 (statistics received), 1102 (statistics stored) and 1103
// (achievement stored).
class SteamStatsCallbacks {
public:
    virtual ~SteamStatsCallbacks() = default;
    virtual void onUserStatsReceived(uint64_t gameId, int result) = 0;
    virtual void onUserStatsStored(uint64_t gameId, int result) = 0;
    virtual void onUserAchievementStored(uint64_t gameId, const std::string& name) = 0;
};

// Callback 331 (the game overlay opened or closed).
class SteamOverlayCallback {
public:
    virtual ~SteamOverlayCallback() = default;
    virtual void onGameOverlayActivated(bool active) = 0;
};

class SteamServices {
public:
    virtual ~SteamServices() = default;

    virtual bool init() = 0;
    virtual void runCallbacks() = 0;
    virtual void shutdown() = 0;

    virtual void registerStatsCallbacks(SteamStatsCallbacks* callbacks) = 0;
    virtual void unregisterStatsCallbacks(SteamStatsCallbacks* callbacks) = 0;
    virtual void registerOverlayCallback(SteamOverlayCallback* callback) = 0;
    virtual void unregisterOverlayCallback(SteamOverlayCallback* callback) = 0;

    // Whether the user-statistics and user interfaces exist.
    virtual bool hasUserStats() = 0;
    virtual bool hasUser() = 0;
    virtual bool isLoggedOn() = 0;
    // The running game's application id (utilities interface).
    virtual uint64_t getAppId() = 0;

    virtual bool requestCurrentStats() = 0;
    virtual bool getAchievement(const std::string& name, bool& achieved) = 0;
    // key "name" or "desc"; empty when unknown.
    virtual std::string getAchievementDisplayAttribute(const std::string& name,
                                                       const std::string& key) = 0;
    virtual bool setAchievement(const std::string& name) = 0;
    virtual bool clearAchievement(const std::string& name) = 0;
    virtual bool storeStats() = 0;
};

// The services of this platform: neither store is available, so both start-ups
// fail and every other call does nothing.
std::unique_ptr<GalaxyServices> makeGalaxyServices();
std::unique_ptr<SteamServices> makeSteamServices();

}  // namespace store
