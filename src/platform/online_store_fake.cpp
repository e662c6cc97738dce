#include "platform/online_store_fake.h"

#include <algorithm>

namespace store {

namespace {
template <class T>
void removeFrom(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// ---- FakeGalaxy ------------------------------------------------------------

bool FakeGalaxy::init(const std::string& clientId, const std::string& clientSecret,
                      const std::string& configPath)
{
    calls.push_back("init " + clientId + " " + clientSecret + " " + configPath);
    initialised = initSucceeds;
    return initSucceeds;
}

void FakeGalaxy::processData()
{
    calls.push_back("processData");
    std::vector<std::function<void()>> now;
    now.swap(m_pending);
    for (auto& f : now)
        f();
}

void FakeGalaxy::shutdown()
{
    calls.push_back("shutdown");
    shutDown = true;
}

void FakeGalaxy::registerAuthListener(AuthListener* l)
{
    calls.push_back("registerAuthListener");
    m_authListeners.push_back(l);
}

void FakeGalaxy::unregisterAuthListener(AuthListener* l)
{
    calls.push_back("unregisterAuthListener");
    removeFrom(m_authListeners, l);
}

void FakeGalaxy::registerAchievementChangeListener(AchievementChangeListener* l)
{
    calls.push_back("registerAchievementChangeListener");
    m_achievementListeners.push_back(l);
}

void FakeGalaxy::unregisterAchievementChangeListener(AchievementChangeListener* l)
{
    calls.push_back("unregisterAchievementChangeListener");
    removeFrom(m_achievementListeners, l);
}

void FakeGalaxy::failAuthentication(int reason)
{
    m_pending.push_back([this, reason] {
        for (AuthListener* l : m_authListeners)
            l->onAuthFailure(reason);
    });
}

void FakeGalaxy::loseAuthentication()
{
    m_pending.push_back([this] {
        for (AuthListener* l : m_authListeners)
            l->onAuthLost();
    });
}

void FakeGalaxy::signInGalaxy(bool requireOnline, AuthListener* listener)
{
    calls.push_back(std::string("signInGalaxy ") + (requireOnline ? "online" : "offline-ok"));
    m_pending.push_back([this, listener] {
        // The listener passed in hears the answer; registered ones too, once.
        std::vector<AuthListener*> targets = m_authListeners;
        if (listener && std::find(targets.begin(), targets.end(), listener) == targets.end())
            targets.push_back(listener);
        for (AuthListener* l : targets) {
            if (signInSucceeds)
                l->onAuthSuccess();
            else
                l->onAuthFailure(1);
        }
    });
}

GalaxyId FakeGalaxy::getGalaxyId()
{
    calls.push_back("getGalaxyId");
    return userId;
}

void FakeGalaxy::requestUserStatsAndAchievements(GalaxyId user,
                                                 UserStatsAndAchievementsRetrieveListener* listener)
{
    calls.push_back("requestUserStatsAndAchievements " + std::to_string(user));
    if (!listener)
        return;
    m_pending.push_back([this, user, listener] {
        if (statsRetrieveSucceeds)
            listener->onUserStatsAndAchievementsRetrieveSuccess(user);
        else
            listener->onUserStatsAndAchievementsRetrieveFailure(user, 1);
    });
}

bool FakeGalaxy::getAchievement(const std::string& name, bool& isUnlocked, uint32_t& unlockTime,
                                GalaxyId user)
{
    calls.push_back("getAchievement " + name + " " + std::to_string(user));
    isUnlocked = unlocked.count(name) != 0;
    unlockTime = isUnlocked ? 1u : 0u;
    return true;
}

void FakeGalaxy::setAchievement(const std::string& name)
{
    calls.push_back("setAchievement " + name);
    if (unlocked.insert(name).second) {
        m_pending.push_back([this, name] {
            for (AchievementChangeListener* l : m_achievementListeners)
                l->onAchievementUnlocked(name);
        });
    }
}

void FakeGalaxy::clearAchievement(const std::string& name)
{
    calls.push_back("clearAchievement " + name);
    unlocked.erase(name);
}

void FakeGalaxy::storeStatsAndAchievements(StatsAndAchievementsStoreListener* listener)
{
    calls.push_back("storeStatsAndAchievements");
    if (!listener)
        return;
    m_pending.push_back([this, listener] {
        if (storeSucceeds)
            listener->onUserStatsAndAchievementsStoreSuccess();
        else
            listener->onUserStatsAndAchievementsStoreFailure(1);
    });
}

void FakeGalaxy::requestLeaderboards(LeaderboardsRetrieveListener* listener)
{
    calls.push_back("requestLeaderboards");
    if (listener)
        m_pending.push_back([listener] { listener->onLeaderboardsRetrieveSuccess(); });
}

void FakeGalaxy::findLeaderboard(const std::string& name, LeaderboardRetrieveListener* listener)
{
    calls.push_back("findLeaderboard " + name);
    if (!listener)
        return;
    const bool found = leaderboardNames.count(name) != 0;
    m_pending.push_back([listener, name, found] {
        if (found)
            listener->onLeaderboardRetrieveSuccess(name);
        else
            listener->onLeaderboardRetrieveFailure(name, 1);
    });
}

void FakeGalaxy::deliverEntries(const std::string& name, uint32_t first, uint32_t count,
                                LeaderboardEntriesRetrieveListener* listener)
{
    const bool ok = entriesRetrieveSucceeds && leaderboardNames.count(name) != 0;
    m_pending.push_back([this, name, first, count, listener, ok] {
        m_requested.clear();
        if (!ok) {
            if (listener)
                listener->onLeaderboardEntriesRetrieveFailure(name, 1);
            return;
        }
        for (uint32_t i = first; i < first + count && i < leaderboard.size(); ++i)
            m_requested.push_back(leaderboard[i]);
        if (listener)
            listener->onLeaderboardEntriesRetrieveSuccess(name, static_cast<uint32_t>(m_requested.size()));
    });
}

void FakeGalaxy::requestLeaderboardEntriesGlobal(const std::string& name, uint32_t rangeStart,
                                                 uint32_t rangeEnd,
                                                 LeaderboardEntriesRetrieveListener* listener)
{
    calls.push_back("requestLeaderboardEntriesGlobal " + name + " " + std::to_string(rangeStart) + " " +
                    std::to_string(rangeEnd));
    deliverEntries(name, rangeStart, rangeEnd > rangeStart ? rangeEnd - rangeStart : 0, listener);
}

void FakeGalaxy::requestLeaderboardEntriesAroundUser(const std::string& name, uint32_t before,
                                                     uint32_t after, GalaxyId user,
                                                     LeaderboardEntriesRetrieveListener* listener)
{
    calls.push_back("requestLeaderboardEntriesAroundUser " + name + " " + std::to_string(before) + " " +
                    std::to_string(after) + " " + std::to_string(user));
    uint32_t at = 0;
    for (uint32_t i = 0; i < leaderboard.size(); ++i)
        if (leaderboard[i].user == user)
            at = i;
    const uint32_t first = at > before ? at - before : 0;
    deliverEntries(name, first, (at - first) + after + 1, listener);
}

bool FakeGalaxy::getRequestedLeaderboardEntry(uint32_t index, uint32_t& rank, int32_t& score,
                                              GalaxyId& user)
{
    calls.push_back("getRequestedLeaderboardEntry " + std::to_string(index));
    if (index >= m_requested.size())
        return false;
    rank = m_requested[index].rank;
    score = m_requested[index].score;
    user = m_requested[index].user;
    return true;
}

void FakeGalaxy::setLeaderboardScore(const std::string& name, int32_t score, bool forceUpdate,
                                     LeaderboardScoreUpdateListener* listener)
{
    calls.push_back("setLeaderboardScore " + name + " " + std::to_string(score) +
                    (forceUpdate ? " force" : " keep-best"));
    if (listener)
        m_pending.push_back([listener, name, score] {
            listener->onLeaderboardScoreUpdateSuccess(name, score, 0, 0);
        });
}

uint32_t FakeGalaxy::getLeaderboardEntryCount(const std::string& name)
{
    calls.push_back("getLeaderboardEntryCount " + name);
    return leaderboardNames.count(name) ? static_cast<uint32_t>(leaderboard.size()) : 0u;
}

// ---- FakeSteam -------------------------------------------------------------

bool FakeSteam::init()
{
    calls.push_back("init");
    initialised = initSucceeds;
    return initSucceeds;
}

void FakeSteam::runCallbacks()
{
    calls.push_back("runCallbacks");
    std::vector<std::function<void()>> now;
    now.swap(m_pending);
    for (auto& f : now)
        f();
}

void FakeSteam::shutdown()
{
    calls.push_back("shutdown");
    shutDown = true;
}

void FakeSteam::registerStatsCallbacks(SteamStatsCallbacks* c)
{
    calls.push_back("registerCallback 1101 1102 1103");
    m_stats.push_back(c);
}

void FakeSteam::unregisterStatsCallbacks(SteamStatsCallbacks* c)
{
    calls.push_back("unregisterCallback 1101 1102 1103");
    removeFrom(m_stats, c);
}

void FakeSteam::registerOverlayCallback(SteamOverlayCallback* c)
{
    calls.push_back("registerCallback 331");
    m_overlay.push_back(c);
}

void FakeSteam::unregisterOverlayCallback(SteamOverlayCallback* c)
{
    calls.push_back("unregisterCallback 331");
    removeFrom(m_overlay, c);
}

void FakeSteam::showOverlay(bool active)
{
    m_pending.push_back([this, active] {
        for (SteamOverlayCallback* c : m_overlay)
            c->onGameOverlayActivated(active);
    });
}

bool FakeSteam::requestCurrentStats()
{
    calls.push_back("requestCurrentStats");
    if (!loggedOn)
        return false;
    m_pending.push_back([this] {
        for (SteamStatsCallbacks* c : m_stats)
            c->onUserStatsReceived(appId, statsResult);
    });
    return true;
}

bool FakeSteam::getAchievement(const std::string& name, bool& achieved)
{
    calls.push_back("getAchievement " + name);
    auto it = achievements.find(name);
    if (it == achievements.end())
        return false;
    achieved = it->second.achieved;
    return true;
}

std::string FakeSteam::getAchievementDisplayAttribute(const std::string& name, const std::string& key)
{
    calls.push_back("getAchievementDisplayAttribute " + name + " " + key);
    auto it = achievements.find(name);
    if (it == achievements.end())
        return std::string();
    if (key == "name")
        return it->second.name;
    if (key == "desc")
        return it->second.desc;
    return std::string();
}

bool FakeSteam::setAchievement(const std::string& name)
{
    calls.push_back("setAchievement " + name);
    Achievement& a = achievements[name];
    if (!a.achieved)
        m_changedSinceStore.push_back(name);
    a.achieved = true;
    return true;
}

bool FakeSteam::clearAchievement(const std::string& name)
{
    calls.push_back("clearAchievement " + name);
    achievements[name].achieved = false;
    return true;
}

bool FakeSteam::storeStats()
{
    calls.push_back("storeStats");
    std::vector<std::string> changed;
    changed.swap(m_changedSinceStore);
    m_pending.push_back([this, changed] {
        for (SteamStatsCallbacks* c : m_stats) {
            c->onUserStatsStored(appId, storeResult);
            if (storeResult == SteamResultOk)
                for (const std::string& n : changed)
                    c->onUserAchievementStored(appId, n);
        }
    });
    return storeResult == SteamResultOk;
}

}  // namespace store
