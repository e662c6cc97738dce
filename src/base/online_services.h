// Achievements, statistics and the "Score" leaderboard through the online
// store services. Both services are optional: when their start fails the
// game runs without them and says nothing. Every answer arrives inside the
// per-pass processing, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/online_store.h"

// The values that identify the game to the store, and which services the
// build uses. They are settings, read from a file; a missing file or key
// keeps the default.
struct cOnlineSettings {
    bool useGalaxy = true;
    bool useSteam = false;
    std::string galaxyClientId;      // 17 decimal digits
    std::string galaxyClientSecret;  // 64 lower-case hexadecimal digits
};
// "key = value" lines: galaxy, steam (0 or 1), galaxy_client_id,
// galaxy_client_secret. '#' starts a comment.
cOnlineSettings loadOnlineSettings(const std::string& path);
cOnlineSettings parseOnlineSettings(const std::string& text);

// The first entries of the leaderboard.
struct cLeaderboardEntries {
    struct Entry {
        store::GalaxyId user = 0;
        int32_t score = 0;
        uint32_t rank = 0;
    };
    int32_t count = 0;
    Entry entries[10];
    int32_t entryCount = 0;
};

// One achievement of the Steam table.
struct cSteamAchievement {
    int32_t id = 0;
    std::string apiName;
    std::string name;
    std::string description;
    bool achieved = false;
    int32_t icon = 0;
};

class cOnlineServices {
public:
    cOnlineServices(std::unique_ptr<store::GalaxyServices> galaxy,
                    std::unique_ptr<store::SteamServices> steam);
    ~cOnlineServices();
    cOnlineServices(const cOnlineServices&) = delete;
    cOnlineServices& operator=(const cOnlineServices&) = delete;

    // Played when an achievement is newly unlocked.
    void setUnlockSound(std::function<void()> play) { m_unlockSound = std::move(play); }
    // Told whether the store's overlay is shown.
    void setOverlayHandler(std::function<void(bool)> handler) { m_overlayHandler = std::move(handler); }
    // The Steam achievement table (its api names).
    void setSteamAchievementTable(std::vector<cSteamAchievement> table) { m_steamTable = std::move(table); }

    void start(const cOnlineSettings& settings);
    // Every pass of the main loop: lets the services deliver their answers.
    void processEachPass();
    void shutdown();

    void unlockAchievement(const std::string& id);
    void clearAchievement(const std::string& id);
    void steamSetAchievement(const std::string& id);
    void steamClearAchievement(const std::string& id);
    // The treasure achievements of the built-in campaign, by the party's gold.
    void checkTreasureAchievements(const std::string& moduleName, int64_t gold);

    void setLeaderboardScore(int32_t score);
    void requestLeaderboardEntriesFrom(int32_t rank);
    void findLeaderboardByName(const std::string& name);
    void readLeaderboardEntryCount();
    void requestLeaderboardEntriesAroundUser();

    bool isGalaxyActive() const { return m_galaxyActive; }
    bool isSignedIn() const { return m_signedIn; }
    bool isSteamActive() const { return m_steamActive; }
    bool isSteamStatsReady() const { return m_statsReady; }
    bool isScoreUpdated() const { return m_scoreUpdated; }
    bool isLeaderboardFound() const { return m_leaderboardFound; }
    const cLeaderboardEntries* getLeaderboardEntries() const { return m_entries.get(); }
    const std::vector<cSteamAchievement>& getSteamAchievementTable() const { return m_steamTable; }

    // Answers of the services (their listeners forward here).
    void onAuthSuccess();
    void onAuthLost() { m_signedIn = false; }
    void onStatsRetrieved();
    void onEntriesRetrieved(uint32_t delivered, bool retryOnFailure, bool success);
    void onScoreUpdated(bool success) { m_scoreUpdated = success; }
    void onLeaderboardFound(bool success) { m_leaderboardFound = success; }
    void onSteamStatsReceived(uint64_t gameId, int result);
    void onSteamAchievementStored(uint64_t gameId);

private:
    struct Listeners;

    std::unique_ptr<store::GalaxyServices> m_galaxy;
    std::unique_ptr<store::SteamServices> m_steam;
    std::unique_ptr<Listeners> m_listeners;
    bool m_galaxyActive = false;
    bool m_signedIn = false;
    bool m_scoreUpdated = false;
    bool m_leaderboardFound = false;
    bool m_steamActive = false;
    bool m_statsReady = false;
    bool m_steamAchievementsCreated = false;
    uint64_t m_gameId = 0;
    std::unique_ptr<cLeaderboardEntries> m_entries;
    std::vector<cSteamAchievement> m_steamTable;
    std::function<void()> m_unlockSound;
    std::function<void(bool)> m_overlayHandler;
};
