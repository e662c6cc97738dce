#include "module/player_state.h"

#include <algorithm>
#include <cmath>

#include "map/creature_token.h"
#include "map/creature_token_list.h"
#include "map/map_game_services.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/out_of_action.h"
#include "script/named_scripts.h"

namespace {

const char* const kCompanionStatus = "Companion status";
const char* const kPartyMember = "Party member";

std::string companionStatus(const cCreature& creature)
{
    const cNamedValue* status = creature.getProperty(kCompanionStatus);
    return status ? status->value : std::string();
}

bool isPresent(const cCreature* creature) { return !creature->isInactive() && !creature->isAway(); }

}  // namespace

cPlayerState::cPlayerState() { reset(); }

cPlayerState::~cPlayerState() = default;

namespace_ScriptEditor::cNamedScriptList& cPlayerState::getMapUpdateScripts()
{
    if (!mapUpdateScripts) mapUpdateScripts = std::make_unique<namespace_ScriptEditor::cNamedScriptList>();
    return *mapUpdateScripts;
}

void cPlayerState::reset()
{
    const std::string moduleName = details.moduleName;
    const std::string mapName = details.mapName;
    details = cSavedGameDetails();
    details.moduleName = moduleName;
    details.mapName = mapName;
    averageCharisma = 0;
    partyLeader = nullptr;
    hasCurrentMapMemory = false;
    currentMapMemoryName.clear();
    reachableCellCount = 0;
    firstScriptCheck = false;
    worldMapColumn = 0;
    worldMapRow = 0;
    party.clear();
    party.reserve(20);
    pendingOrder.clear();
    fogEdgeGrid.clear();
    reachableGrid.clear();
    ambientSoundGrid.clear();
    currentSaveDescription.clear();
    lastSpellUniqueName.clear();
    lastSpellName.clear();
    newSplitParty.clear();
    newSplitParty.reserve(20);
    otherSplitParty.clear();
    otherSplitParty.reserve(20);
    playerCastSpell = false;
    readingCreatureList = false;
    journal.clear();
    mapMemory.clear();
    mapUpdateScripts.reset();
    detailHover = false;
}

// ---------------------------------------------------------------------------
// Map memory

cMapMemoryEntry* cPlayerState::enterMap(const std::string& mapName, std::int32_t width, std::int32_t height)
{
    mapMemory.addIfAbsent(mapName, width, height);
    cMapMemoryEntry* entry = mapMemory.find(mapName);
    entry->fitTo(width, height);
    currentMapMemoryName = mapName;
    hasCurrentMapMemory = true;
    return entry;
}

cMapMemoryEntry* cPlayerState::getCurrentMapMemory()
{
    return hasCurrentMapMemory ? mapMemory.find(currentMapMemoryName) : nullptr;
}

const cMapMemoryEntry* cPlayerState::getCurrentMapMemory() const
{
    return hasCurrentMapMemory ? mapMemory.find(currentMapMemoryName) : nullptr;
}

bool cPlayerState::isSquareRemembered(std::int32_t column, std::int32_t row) const
{
    const cMapMemoryEntry* entry = getCurrentMapMemory();
    return entry && entry->contains(column, row) && entry->getCell(column, row) == 1;
}

// ---------------------------------------------------------------------------
// In-game clock

std::vector<std::string> cPlayerState::advanceTime(std::int32_t secondsToAdd, bool leaderMoving)
{
    if (!partyLeader || !leaderMoving) return {};
    cSavedGameDetails& d = details;
    d.seconds += secondsToAdd;
    if (d.seconds < 60) return {};
    d.minutes += d.seconds / 60;
    d.seconds %= 60;
    if (d.minutes < 60) return {};
    d.hours += d.minutes / 60;
    d.minutes %= 60;
    if (d.hours > 23) {
        d.days += d.hours / 24;
        d.hours %= 24;
    }
    return journal.expireDeadlines(hourCount());
}

std::vector<std::string> cPlayerState::advanceTimeWalking(bool leaderMoving) { return advanceTime(5, leaderMoving); }

std::vector<std::string> cPlayerState::advanceTimeRound(bool leaderMoving) { return advanceTime(30, leaderMoving); }

// ---------------------------------------------------------------------------
// Party values

void cPlayerState::updatePartyLevel(bool includeInactive)
{
    details.partyLevel = 0;
    std::int32_t sum = 0;
    std::int32_t counted = 0;
    for (const cCreature* member : party) {
        if (isOutOfAction(*member, includeInactive, true, nullptr, true)) continue;
        sum += static_cast<std::int32_t>(member->hitDice().base);
        ++counted;
    }
    if (counted > 0)
        details.partyLevel = static_cast<std::int32_t>(std::lround(static_cast<float>(sum) / counted));
}

void cPlayerState::updateAverageCharisma()
{
    if (readingCreatureList) return;
    averageCharisma = 0;
    std::int32_t sum = 0;
    std::int32_t counted = 0;
    for (const cCreature* member : party) {
        if (isOutOfAction(*member, false, true, nullptr, true)) continue;
        sum += member->charisma().current;
        ++counted;
    }
    if (counted > 0) averageCharisma = sum / counted;
}

std::string cPlayerState::getLeaderMapName() const
{
    return partyLeader ? partyLeader->getMapName() : std::string();
}

void cPlayerState::addPlayTime()
{
    const std::int64_t total = static_cast<std::int64_t>(details.playHours) * 60 + details.playMinutes +
                               static_cast<std::int64_t>(playClock.elapsedSeconds() / 60.0);
    details.playHours = static_cast<std::int32_t>(total / 60);
    details.playMinutes = static_cast<std::int32_t>(total % 60);
    playClock.restart();
}

void cPlayerState::initDifficulty(const cGameOptions& options, const cRulesData& rules)
{
    const std::vector<const cCreature*> members(party.begin(), party.end());
    details.difficulty = cGameDifficulty::atStart(options, members, rules);
}

// ---------------------------------------------------------------------------
// Party members, companions and leader

bool cPlayerState::isPartyMember(const cCreature* creature) const
{
    return creature && std::find(party.begin(), party.end(), creature) != party.end();
}

void cPlayerState::rebuildParty(cCreatureList& list)
{
    party.clear();
    for (cCreature& creature : list.creatures()) {
        const std::string status = companionStatus(creature);
        if (creature.getOriginalAllegiance() == kPartyMember || (!status.empty() && status != "None"))
            party.push_back(&creature);
    }
}

void cPlayerState::setPartyLeader(cCreature* leader, bool propagate)
{
    partyLeader = leader;
    if (!propagate) return;
    const std::string tag = leader ? leader->getTag() : std::string();
    for (cCreature* member : party) {
        if (!member) continue;
        member->setLeaderTag(tag);
        // The token follows the leader.
        if (cCreatureToken* token = member->getMapToken()) token->setSecondCreature(leader);
    }
}

std::int32_t cPlayerState::countActiveMembers() const
{
    return static_cast<std::int32_t>(
        std::count_if(party.begin(), party.end(), [](const cCreature* c) { return !c->isInactive(); }));
}

std::int32_t cPlayerState::countPresentMembers() const
{
    return static_cast<std::int32_t>(std::count_if(party.begin(), party.end(), isPresent));
}

std::int32_t cPlayerState::countMembersForSizeLimit() const
{
    std::int32_t n = 0;
    for (const cCreature* c : party) {
        if (!isPresent(c) || c->getAllegiance() != kPartyMember) continue;
        const std::string status = companionStatus(*c);
        if (status == "Temporary Companion" || status == "Temporary Summon" || status == "Temporary Undead Servant")
            continue;
        ++n;
    }
    return n;
}

namespace {

std::vector<cCreature*> presentOf(const std::vector<cCreature*>& list)
{
    std::vector<cCreature*> present;
    for (cCreature* c : list)
        if (c && isPresent(c)) present.push_back(c);
    return present;
}

std::size_t positionAmong(const std::vector<cCreature*>& present, const cCreature* creature)
{
    const auto it = std::find(present.begin(), present.end(), creature);
    return it == present.end() ? 0 : static_cast<std::size_t>(it - present.begin());
}

}  // namespace

cCreature* cPlayerState::previousPresentMember(const std::vector<cCreature*>& list, const cCreature* creature)
{
    const std::vector<cCreature*> present = presentOf(list);
    if (present.empty()) return nullptr;
    const std::size_t i = positionAmong(present, creature);
    return i == 0 ? present.back() : present[i - 1];
}

cCreature* cPlayerState::nextPresentMember(const std::vector<cCreature*>& list, const cCreature* creature)
{
    const std::vector<cCreature*> present = presentOf(list);
    if (present.empty()) return nullptr;
    const std::size_t i = positionAmong(present, creature);
    return i + 1 >= present.size() ? present.front() : present[i + 1];
}

std::vector<cCreature*> cPlayerState::membersFollowing(const std::string& tag, bool excludeSelf) const
{
    std::vector<cCreature*> following;
    for (cCreature* c : party) {
        if (c->getLeaderTag() != tag) continue;
        if (excludeSelf && c->getTag() == tag) continue;
        following.push_back(c);
    }
    return following;
}

namespace {

// Puts the creature's pixel position on its square and stops its token there
// (its walk forgotten).
void stopOnSquare(cCreature& creature)
{
    const cGridPoint square = creature.getGridPosition();
    creature.setPixelPosition({squareToPixel(square.x), squareToPixel(square.y)});
    if (cCreatureToken* token = creature.getMapToken()) token->stopAtCurrentSquare(true, nullptr, true);
}

// Puts the creature on the square (pixel position included) and stops its
// token there, its walk forgotten.
void placeAndStop(cCreature& creature, cGridPoint square)
{
    creature.setGridPosition(square.x, square.y, "");
    stopOnSquare(creature);
}

}  // namespace

void cPlayerState::stopParty()
{
    for (cCreature* c : party) {
        c->setSavedGridPosition(c->getGridPosition());
        stopOnSquare(*c);
    }
}

bool cPlayerState::isPartyMoving() const
{
    return std::any_of(party.begin(), party.end(), [](const cCreature* c) {
        return c && c->getMapToken() && c->getMapToken()->hasMovedFlag();
    });
}

void cPlayerState::clearPartyMoving()
{
    for (cCreature* c : party)
        if (c && c->getMapToken()) c->getMapToken()->setHasMoved(false);
}

bool cPlayerState::isLeaderMoving() const
{
    const cCreatureToken* token = partyLeader ? partyLeader->getMapToken() : nullptr;
    return token && token->hasMovedFlag();
}

bool cPlayerState::isLeaderReadyForOrder() const
{
    const cCreatureToken* token = partyLeader ? partyLeader->getMapToken() : nullptr;
    return token && token->getMoveState() != 1;
}

bool cPlayerState::isPartySeenBy(const cCreature& creature) const
{
    cCreatureToken* watcher = creature.getMapToken();
    if (!watcher) return false;
    const cCreatureTokenList* list = watcher->getMap();
    const cMapGameServices* game = list ? list->getGameServices() : nullptr;
    for (const cCreature* member : party) {
        if (!member || !member->getMapToken()) continue;
        cFlaggedIntPair seenAt;
        if (!watcher->getSightGrid().findVisibleSquareOf(*member, &seenAt)) continue;
        const cGridPoint own = member->getGridPosition();
        const bool ownSquare = seenAt.getFirst() == own.x && seenAt.getSecond() == own.y;
        if (member->squareSize().current <= 1 || ownSquare ||
            (game ? game->checkStep(seenAt.getFirst(), seenAt.getSecond(), own.x, own.y) : true))
            return true;
    }
    return false;
}

void cPlayerState::gatherUnseenMembersAtLeader()
{
    cCreatureToken* leaderToken = partyLeader ? partyLeader->getMapToken() : nullptr;
    if (!leaderToken) return;
    cTokenSightGrid& sight = leaderToken->getSightGrid();
    if (!sight.isComputed()) return;
    const cGridPoint leaderSquare = partyLeader->getGridPosition();
    for (cCreature* member : party) {
        if (!member || member == partyLeader || !member->getMapToken()) continue;
        const cGridPoint p = member->getGridPosition();
        const std::int32_t n = member->squareSize().current;
        bool seen = false;
        for (std::int32_t x = p.x; x < p.x + std::max(1, n) && !seen; ++x)
            for (std::int32_t y = p.y; y < p.y + std::max(1, n) && !seen; ++y)
                seen = x >= 0 && y >= 0 && x < sight.getWidth() &&
                       y < sight.getHeight() && sight.canSee(x, y);
        if (!seen) placeAndStop(*member, leaderSquare);
    }
}
