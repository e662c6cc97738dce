#include "rules/creature_list.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "rules/creature_file.h"
#include "rules/game_services.h"


cCreatureListHooks& creatureListHooks()
{
    static cCreatureListHooks hooks;
    return hooks;
}

// ---------------------------------------------------------------------------
// Storage and positions

cCreatureList::cCreatureList(const cCreatureList& source) { assign(source); }

cCreature* cCreatureList::at(std::int32_t i)
{
    if (i < 0 || i >= size()) return nullptr;
    return &m_creatures[static_cast<std::size_t>(i)];
}

const cCreature* cCreatureList::at(std::int32_t i) const
{
    if (i < 0 || i >= size()) return nullptr;
    return &m_creatures[static_cast<std::size_t>(i)];
}

cCreature* cCreatureList::last()
{
    assert(!m_creatures.empty() && "cCreatureList::last on an empty list");
    if (m_creatures.empty()) return nullptr;
    return &m_creatures.back();
}

void cCreatureList::renumber()
{
    for (std::size_t i = 0; i < m_creatures.size(); ++i) m_creatures[i].setListIndex(static_cast<std::int32_t>(i));
}

void cCreatureList::clearMapTokens()
{
    for (cCreature& creature : m_creatures) creature.setMapToken(nullptr);
}

// ---------------------------------------------------------------------------
// Tags

bool cCreatureList::isTagUsed(const std::string& tag, std::int32_t skipIndex, std::int32_t start) const
{
    const std::int32_t count = size();
    const std::int32_t first = (start > 0 && start < count) ? start : 0;
    for (std::int32_t i = first; i < count; ++i) {
        if (i != skipIndex && m_creatures[static_cast<std::size_t>(i)].getTag() == tag) return true;
    }
    return false;
}

void cCreatureList::makeTagUnique(std::int32_t i, bool rebuild, std::int32_t start)
{
    cCreature* creature = at(i);
    if (!creature) return;
    std::string tag;
    for (char ch : creature->getTag()) {
        if (ch != ',') tag += ch;
    }
    creature->setTag(tag);
    if (isTagUsed(tag, i, start)) {
        std::string stem = tag;
        if (stem.size() > 5 && stem[stem.size() - 5] == '_') stem.erase(stem.size() - 5);
        for (int counter = 2;; ++counter) {
            char number[16];
            std::snprintf(number, sizeof number, "_%04d", counter);
            const std::string candidate = stem + number;
            if (!isTagUsed(candidate, i, start)) {
                creature->setTag(candidate);
                break;
            }
        }
    }
    if (rebuild) rebuildIndex();
}

void cCreatureList::uniqueNewTag(std::int32_t i, bool rebuild)
{
    cCreature* creature = at(i);
    if (!creature) return;
    static const std::string kForm = "NewCreature";
    std::int32_t highest = 0;
    for (std::int32_t k = 0; k < size(); ++k) {
        const std::string& tag = m_creatures[static_cast<std::size_t>(k)].getTag();
        if (k == i || tag.compare(0, kForm.size(), kForm) != 0) continue;
        highest = std::max(highest, stringToInt(tag.substr(kForm.size())));
    }
    creature->setTag(kForm + std::to_string(highest > 0 ? static_cast<std::int64_t>(highest) + 1 : 1));
    if (rebuild) rebuildIndex();
}

cFlaggedInt cCreatureList::positionOfTag(const std::string& tag) const
{
    for (std::size_t i = 0; i < m_creatures.size(); ++i) {
        if (m_creatures[i].getTag() == tag) return cFlaggedInt(true, static_cast<std::int32_t>(i));
    }
    return cFlaggedInt();
}

void cCreatureList::rebuildIndex()
{
    m_tagIndex.clear();
    for (std::size_t i = 0; i < m_creatures.size(); ++i)
        m_tagIndex.emplace(m_creatures[i].getTag(), static_cast<std::int32_t>(i));
}

cCreature* cCreatureList::findByTag(const std::string& tag)
{
    const std::int32_t count = size();
    if (count == 0 || tag.empty()) return nullptr;
    auto found = m_tagIndex.find(tag);
    if (found != m_tagIndex.end()) {
        const std::int32_t p = found->second;
        if (p >= 0 && p < count && m_creatures[static_cast<std::size_t>(p)].getTag() == tag)
            return &m_creatures[static_cast<std::size_t>(p)];
        rebuildIndex();
    } else {
        if (static_cast<std::int32_t>(m_tagIndex.size()) == count) return nullptr;
        rebuildIndex();
    }
    found = m_tagIndex.find(tag);
    if (found != m_tagIndex.end() && found->second >= 0 && found->second < count)
        return &m_creatures[static_cast<std::size_t>(found->second)];
    return nullptr;
}

// ---------------------------------------------------------------------------
// Equipment and groups

void cCreatureList::renameEquipment(const std::string& oldName, const std::string& newName)
{
    for (cCreature& creature : m_creatures) {
        for (cEquipmentEntry& entry : creature.equipment().entries) {
            if (entry.itemName == oldName) entry.itemName = newName;
            for (cEquipmentEntry& inner : entry.contents) {
                if (inner.itemName == oldName) inner.itemName = newName;
            }
        }
    }
}

cCreature* cCreatureList::findGroupLeader(const std::string& group)
{
    for (cCreature& creature : m_creatures) {
        if (creature.getGroupName() == group && creature.getTag() == creature.getLeaderTag()) return &creature;
    }
    return nullptr;
}

std::string cCreatureList::groupLeaderTag(const std::string& group)
{
    const cCreature* leader = findGroupLeader(group);
    return leader ? leader->getTag() : std::string();
}

void cCreatureList::breakUpGroup(const std::string& group)
{
    const std::string leaderTag = groupLeaderTag(group);
    if (leaderTag.empty()) return;
    for (cCreature& creature : m_creatures) {
        if (creature.getLeaderTag() != leaderTag) continue;
        creature.setLeaderTag(std::string());
        creature.setGroupName(std::string());
        creature.offsetToLeader().intPair2Clear();
        creature.setMoveAsGroup(0);
    }
}

bool cCreatureList::renameGroup(const std::string& oldGroup, const std::string& newGroup)
{
    for (const cCreature& creature : m_creatures) {
        if (creature.getGroupName() == newGroup) return false;
    }
    for (cCreature& creature : m_creatures) {
        if (creature.getGroupName() == oldGroup) creature.setGroupName(newGroup);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Whole-list operations

cCreatureList& cCreatureList::assignFrom(const cCreatureList& source)
{
    if (&source != this) assign(source);
    return *this;
}

void cCreatureList::assign(const cCreatureList& source)
{
    if (&source != this) {
        m_creatures = source.m_creatures;
        m_tagIndex = source.m_tagIndex;
    }
    for (cCreature& creature : m_creatures) creature.setOwnerList(this);
    for (int k = 0; k < kTemporaryAttackCount; ++k) m_temporaryAttacks[k] = source.m_temporaryAttacks[k];
}

void cCreatureList::relinkReferences(const cCreature& source, const std::string* mapWindowTitle, bool rebuild,
                                     cGameServices* game, std::int32_t tagSearchStart)
{
    // A deque never moves its elements on push_back, so source stays valid even
    // when it lies in this list, and so does every outside pointer into it.
    m_creatures.push_back(source);
    const std::int32_t p = size() - 1;
    cCreature& added = m_creatures.back();
    added.setListIndex(p);
    added.setOwnerList(this);
    makeTagUnique(p, false, tagSearchStart);

    if (mapWindowTitle) {
        std::string title = *mapWindowTitle;
        if (!title.empty() && title.back() == '*') title.pop_back();
        added.setMapName(title + ".map");
    }
    if (rebuild) rebuildIndex();

    // Every creature re-points its effect groups and energy-resistance sources
    // at its own effects, and drops its map token.
    for (cCreature& creature : m_creatures) {
        creature.setMapToken(nullptr);
        creature.relinkOwnEffects();
    }
    if (game) game->creatureAppendedWhilePlaying(*this);
}

void cCreatureList::appendList(const cCreatureList& other)
{
    if (&other == this) {
        const cCreatureList copy(other);
        appendList(copy);
        return;
    }
    for (const cCreature& creature : other.m_creatures) relinkReferences(creature, nullptr, false, nullptr, 0);
    rebuildIndex();
}

void cCreatureList::appendListKeepingTags(const cCreatureList& other)
{
    if (&other == this) {
        const cCreatureList copy(other);
        appendListKeepingTags(copy);
        return;
    }
    const std::int32_t n = size();
    for (const cCreature& creature : other.m_creatures) relinkReferences(creature, nullptr, false, nullptr, n);
    for (std::int32_t i = 0; i < n; ++i) {
        if (isTagUsed(m_creatures[static_cast<std::size_t>(i)].getTag(), i, 0)) makeTagUnique(i, false, 0);
    }
    rebuildIndex();
}

void cCreatureList::appendListUnique(const cCreatureList& other)
{
    if (&other == this) {
        const cCreatureList copy(other);
        appendListUnique(copy);
        return;
    }
    const std::int32_t n = size();
    for (const cCreature& creature : other.m_creatures) relinkReferences(creature, nullptr, false, nullptr, 0);
    for (std::int32_t i = n; i < size(); ++i) {
        if (isTagUsed(m_creatures[static_cast<std::size_t>(i)].getTag(), i, 0)) makeTagUnique(i, false, 0);
    }
    rebuildIndex();
}

void cCreatureList::overwrite(cCreature& target, const cCreature& source)
{
    const std::int32_t keptIndex = target.getListIndex();
    if (&target != &source) target = source;
    target.setListIndex(keptIndex);
    target.setOwnerList(this);
    makeTagUnique(keptIndex, false, 0);
}

void cCreatureList::overwriteAt(cCreature& target, const cCreature& source, bool rebuild)
{
    overwrite(target, source);
    if (rebuild) rebuildIndex();
}

void cCreatureList::updateMatching(const cCreatureList& other)
{
    for (const cCreature& creature : other.m_creatures) {
        cCreature* target = findByTag(creature.getTag());
        if (target) overwrite(*target, creature);
    }
}

void cCreatureList::mergeList(const cCreatureList& other)
{
    if (&other == this) {
        const cCreatureList copy(other);
        mergeList(copy);
        return;
    }
    for (const cCreature& creature : other.m_creatures) {
        cCreature* target = findByTag(creature.getTag());
        if (target)
            overwrite(*target, creature);
        else
            relinkReferences(creature, nullptr, false, nullptr, 0);
    }
    rebuildIndex();
}

void cCreatureList::duplicateAt(std::int32_t position)
{
    const cCreature* source = at(position);
    if (source) relinkReferences(*source, nullptr, false, nullptr, 0);
}

void cCreatureList::removeAt(std::int32_t position, cGameServices* game)
{
    if (position < 0 || position >= size()) return;
    if (game) game->forgetCreature(m_creatures[static_cast<std::size_t>(position)]);
    const std::size_t count = m_creatures.size();
    for (std::size_t i = static_cast<std::size_t>(position); i + 1 < count; ++i) m_creatures[i] = m_creatures[i + 1];
    m_creatures.pop_back();
    for (std::size_t i = static_cast<std::size_t>(position); i < m_creatures.size(); ++i)
        m_creatures[i].setListIndex(static_cast<std::int32_t>(i));
}

void cCreatureList::removeByTags(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        const cFlaggedInt found = positionOfTag(tag);
        if (found.isSet()) removeAt(found.getValue(), nullptr);
    }
}

void cCreatureList::removeMatching(const cCreatureList& other)
{
    std::vector<std::string> tags;
    for (const cCreature& creature : other.m_creatures) tags.push_back(creature.getTag());
    removeByTags(tags);
}

void cCreatureList::swapCreatures(std::int32_t a, std::int32_t b)
{
    if (!at(a) || !at(b)) return;
    if (a != b) {
        const cCreature aside(m_creatures[static_cast<std::size_t>(a)]);
        m_creatures[static_cast<std::size_t>(a)] = m_creatures[static_cast<std::size_t>(b)];
        m_creatures[static_cast<std::size_t>(b)] = aside;
    }
    for (std::int32_t p : {a, b}) {
        cCreature& creature = m_creatures[static_cast<std::size_t>(p)];
        creature.setListIndex(p);
        if (creature.getMapToken() && creatureListHooks().setTokenCreature)
            creatureListHooks().setTokenCreature(creature.getMapToken(), &creature);
    }
}

void cCreatureList::splitByTags(cCreatureList& reference, cCreatureList& newCreatures, cCreatureList* matching,
                                cCreatureList* remaining)
{
    if (remaining && remaining != &reference) remaining->assign(reference);
    newCreatures.clear();
    if (matching) matching->clear();
    std::vector<std::string> noted;
    for (const cCreature& creature : m_creatures) {
        if (!reference.findByTag(creature.getTag()))
            newCreatures.relinkReferences(creature, nullptr, false, nullptr, 0);
        else if (matching)
            matching->relinkReferences(creature, nullptr, false, nullptr, 0);
        if (remaining) noted.push_back(creature.getTag());
    }
    if (remaining) remaining->removeByTags(noted);
    rebuildIndex();
}

// ---------------------------------------------------------------------------
// Files

namespace {

// How a creature is saved: its saved grid position becomes its grid position
// and, unless it may stand off its square, its pixel position the square's.
void putOnItsSquare(cCreature& creature)
{
    creature.setSavedGridX(creature.getGridX());
    creature.setSavedGridY(creature.getGridY());
    const cNamedValue* outOfSquare = creature.getProperty("Allow out-of-square position");
    if (!outOfSquare || outOfSquare->getValue() != "1") {
        creature.setPixelX(squareToPixel(creature.getGridX()));
        creature.setPixelY(squareToPixel(creature.getGridY()));
    }
}

}  // namespace

bool cCreatureList::writeFile(const std::string& path)
{
    // Copies are written, and the creatures themselves are put on their
    // squares only once the file is in place: a failed save changes nothing.
    const bool written = writeFileReplacing(path, [this](FILE* file) {
        bool good = writeInt32(size(), file);
        for (const cCreature& creature : m_creatures) {
            if (!good) break;
            cCreature saved(creature);
            putOnItsSquare(saved);
            good = writeCreatureSections(saved, file);
        }
        return good;
    });
    if (written) {
        for (cCreature& creature : m_creatures) putOnItsSquare(creature);
    }
    return written;
}
