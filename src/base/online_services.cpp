#include "base/online_services.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

const char* const kTreasure[4][2] = {
    {"100000", "ACHIEVEMENT_TREASURE_HUNTER"},
    {"500000", "ACHIEVEMENT_TREASURE_FINDER"},
    {"1000000", "ACHIEVEMENT_TREASURE_EXPERT"},
    {"2000000", "ACHIEVEMENT_TREASURE_MASTER"},
};
const char* const kCampaignModule = "Droskan Cycle";
const char* const kScoreBoard = "Score";

}  // namespace

cOnlineSettings parseOnlineSettings(const std::string& text)
{
    cOnlineSettings s;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (key == "galaxy")
            s.useGalaxy = value == "1";
        else if (key == "steam")
            s.useSteam = value == "1";
        else if (key == "galaxy_client_id")
            s.galaxyClientId = value;
        else if (key == "galaxy_client_secret")
            s.galaxyClientSecret = value;
    }
    return s;
}

cOnlineSettings loadOnlineSettings(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return cOnlineSettings();
    std::ostringstream text;
    text << in.rdbuf();
    return parseOnlineSettings(text.str());
}

// ---------------------------------------------------------------------------
// The listeners hand every answer to the services object.

struct cOnlineServices::Listeners : store::AuthListener,
                                    store::UserStatsAndAchievementsRetrieveListener,
                                    store::StatsAndAchievementsStoreListener,
                                    store::AchievementChangeListener,
                                    store::SteamStatsCallbacks,
                                    store::SteamOverlayCallback {
    explicit Listeners(cOnlineServices* owner) : owner(owner) {}
    cOnlineServices* owner;

    void onAuthSuccess() override { owner->onAuthSuccess(); }
    void onAuthFailure(int) override { owner->onAuthLost(); }
    void onAuthLost() override { owner->onAuthLost(); }
    void onUserStatsAndAchievementsRetrieveSuccess(store::GalaxyId) override
    {
        owner->onStatsRetrieved();
    }
    void onUserStatsAndAchievementsRetrieveFailure(store::GalaxyId, int) override {}
    void onUserStatsAndAchievementsStoreSuccess() override {}
    void onUserStatsAndAchievementsStoreFailure(int) override {}
    void onAchievementUnlocked(const std::string&) override {}
    void onUserStatsReceived(uint64_t gameId, int result) override
    {
        owner->onSteamStatsReceived(gameId, result);
    }
    void onUserStatsStored(uint64_t, int) override {}
    void onUserAchievementStored(uint64_t gameId, const std::string&) override
    {
        owner->onSteamAchievementStored(gameId);
    }
    void onGameOverlayActivated(bool active) override
    {
        if (owner->m_overlayHandler)
            owner->m_overlayHandler(active);
    }
};

cOnlineServices::cOnlineServices(std::unique_ptr<store::GalaxyServices> galaxy,
                                 std::unique_ptr<store::SteamServices> steam)
    : m_galaxy(std::move(galaxy)), m_steam(std::move(steam)),
      m_listeners(std::make_unique<Listeners>(this))
{
    // The overlay notification is registered in every build.
    if (m_steam)
        m_steam->registerOverlayCallback(m_listeners.get());
}

cOnlineServices::~cOnlineServices()
{
    shutdown();
    if (m_steam)
        m_steam->unregisterOverlayCallback(m_listeners.get());
}

void cOnlineServices::start(const cOnlineSettings& settings)
{
    if (settings.useGalaxy && m_galaxy) {
        m_galaxyActive = m_galaxy->init(settings.galaxyClientId, settings.galaxyClientSecret, ".");
        if (m_galaxyActive) {
            m_galaxy->registerAuthListener(m_listeners.get());
            m_galaxy->signInGalaxy(false, m_listeners.get());
            m_galaxy->registerAchievementChangeListener(m_listeners.get());
        }
    }
    if (settings.useSteam && m_steam) {
        m_steamActive = m_steam->init();
        if (m_steamActive) {
            m_steamAchievementsCreated = true;
            m_steam->registerStatsCallbacks(m_listeners.get());
            m_gameId = m_steam->getAppId();
            m_statsReady = false;
            if (m_steam->hasUserStats() && m_steam->hasUser() && m_steam->isLoggedOn())
                m_steam->requestCurrentStats();
        }
    }
}

void cOnlineServices::processEachPass()
{
    if (m_steamActive && m_steam)
        m_steam->runCallbacks();
    if (m_galaxyActive && m_galaxy)
        m_galaxy->processData();
}

void cOnlineServices::shutdown()
{
    if (m_steamActive && m_steam) {
        m_steam->shutdown();
        m_steamActive = false;
    }
    if (m_steamAchievementsCreated && m_steam) {
        m_steam->unregisterStatsCallbacks(m_listeners.get());
        m_steamAchievementsCreated = false;
    }
    if (m_galaxyActive && m_galaxy) {
        m_galaxy->unregisterAuthListener(m_listeners.get());
        m_entries.reset();
        m_galaxy->unregisterAchievementChangeListener(m_listeners.get());
        m_galaxy->shutdown();
        m_galaxyActive = false;
        m_signedIn = false;
    }
}

void cOnlineServices::onAuthSuccess()
{
    m_signedIn = true;
    if (m_galaxy)
        m_galaxy->requestUserStatsAndAchievements(m_galaxy->getGalaxyId(), m_listeners.get());
}

void cOnlineServices::onStatsRetrieved()
{
    m_entries = std::make_unique<cLeaderboardEntries>();
    if (m_galaxy)
        m_galaxy->findLeaderboard(kScoreBoard, nullptr);
}

void cOnlineServices::onEntriesRetrieved(uint32_t delivered, bool retryOnFailure, bool success)
{
    if (!m_entries)
        m_entries = std::make_unique<cLeaderboardEntries>();
    if (!success) {
        m_entries->count = 0;
        if (retryOnFailure && m_galaxy)
            m_galaxy->requestLeaderboardEntriesGlobal(kScoreBoard, 0, 10, nullptr);
        return;
    }
    m_entries->count = static_cast<int32_t>(std::min<uint32_t>(delivered, 10));
    for (int32_t i = 0; i < m_entries->count && m_galaxy; ++i) {
        cLeaderboardEntries::Entry& e = m_entries->entries[i];
        m_galaxy->getRequestedLeaderboardEntry(static_cast<uint32_t>(i), e.rank, e.score, e.user);
    }
}

void cOnlineServices::unlockAchievement(const std::string& id)
{
    if (!m_galaxyActive || !m_galaxy)
        return;
    bool unlocked = false;
    uint32_t when = 0;
    m_galaxy->getAchievement(id, unlocked, when, m_galaxy->getGalaxyId());
    if (!unlocked && m_unlockSound)
        m_unlockSound();
    m_galaxy->setAchievement(id);
    m_galaxy->storeStatsAndAchievements(m_listeners.get());
}

void cOnlineServices::clearAchievement(const std::string& id)
{
    if (!m_galaxyActive || !m_galaxy)
        return;
    m_galaxy->clearAchievement(id);
    m_galaxy->storeStatsAndAchievements(m_listeners.get());
}

void cOnlineServices::steamSetAchievement(const std::string& id)
{
    if (!m_steamAchievementsCreated || !m_statsReady || !m_steam)
        return;
    m_steam->setAchievement(id);
    m_steam->storeStats();
}

void cOnlineServices::steamClearAchievement(const std::string& id)
{
    if (!m_steamAchievementsCreated || !m_statsReady || !m_steam)
        return;
    m_steam->clearAchievement(id);
    m_steam->storeStats();
}

void cOnlineServices::checkTreasureAchievements(const std::string& moduleName, int64_t gold)
{
    if (moduleName != kCampaignModule)
        return;
    if (m_steamAchievementsCreated) {
        for (const auto& row : kTreasure)
            if (gold >= std::stoll(row[0]))
                steamSetAchievement(row[1]);
        return;
    }
    if (m_galaxyActive && m_signedIn) {
        for (const auto& row : kTreasure)
            if (gold >= std::stoll(row[0]))
                unlockAchievement(row[1]);
    }
}

void cOnlineServices::onSteamStatsReceived(uint64_t gameId, int result)
{
    if (gameId != m_gameId || !m_steam)
        return;
    if (result != store::SteamResultOk)
        return;
    m_statsReady = true;
    for (cSteamAchievement& a : m_steamTable) {
        m_steam->getAchievement(a.apiName, a.achieved);
        a.name = m_steam->getAchievementDisplayAttribute(a.apiName, "name").substr(0, 127);
        a.description = m_steam->getAchievementDisplayAttribute(a.apiName, "desc").substr(0, 255);
    }
}

void cOnlineServices::onSteamAchievementStored(uint64_t gameId)
{
    if (gameId == m_gameId && m_unlockSound)
        m_unlockSound();
}

void cOnlineServices::setLeaderboardScore(int32_t score)
{
    if (m_galaxyActive && m_galaxy)
        m_galaxy->setLeaderboardScore(kScoreBoard, score, false, nullptr);
}

void cOnlineServices::requestLeaderboardEntriesFrom(int32_t rank)
{
    if (m_galaxyActive && m_galaxy && rank >= 1)
        m_galaxy->requestLeaderboardEntriesGlobal(kScoreBoard, static_cast<uint32_t>(rank - 1),
                                                  static_cast<uint32_t>(rank + 9), nullptr);
}

void cOnlineServices::findLeaderboardByName(const std::string& name)
{
    if (m_galaxyActive && m_galaxy)
        m_galaxy->findLeaderboard(name, nullptr);
}

void cOnlineServices::readLeaderboardEntryCount()
{
    if (m_galaxyActive && m_galaxy && m_entries)
        m_entries->entryCount = static_cast<int32_t>(m_galaxy->getLeaderboardEntryCount(kScoreBoard));
}

void cOnlineServices::requestLeaderboardEntriesAroundUser()
{
    if (m_galaxyActive && m_galaxy)
        m_galaxy->requestLeaderboardEntriesAroundUser(kScoreBoard, 4, 5, m_galaxy->getGalaxyId(),
                                                      nullptr);
}
