#pragma once
// The one container of creatures: creature records held by value, in order,
// with an index from tag to position.
//
// The creatures live in a std::deque, so appending never moves a creature:
// every pointer to a creature of the list (battle state, module screen, party,
// map tokens) stays valid through any append. Inserting or removing in the
// middle, assignment and swaps still move records; callers that hold pointers
// across those re-point them.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "rules/creature.h"

class cEditorMapWindows;

// What a creature list needs of the game around it (battle state, map tokens,
// party), installed by those subsystems when they start. A hook left null does
// nothing.
struct cCreatureListHooks
{
    // Points a map token at the creature that now holds it.
    void (*setTokenCreature)(cCreatureToken* token, cCreature* creature) = nullptr;
};

cCreatureListHooks& creatureListHooks();

class cCreatureList
{
public:
    // The temporary natural attacks, one per kind that no creature owns.
    enum eTemporaryAttack : int
    {
        kBalefulPolymorphBite,
        kFormOfDoom,
        kGreaterCrocodileBite,
        kCrocodileBite,
        kGreaterScorpionStinger,
        kScorpionStinger,
        kTemporaryAttackCount
    };

    cCreatureList() = default;
    cCreatureList(const cCreatureList& source);
    cCreatureList& operator=(const cCreatureList& source) { return assignFrom(source); }
    ~cCreatureList() = default;

    // ---- storage and positions -----------------------------------------------
    std::deque<cCreature>& creatures() { return m_creatures; }
    const std::deque<cCreature>& creatures() const { return m_creatures; }
    std::int32_t size() const { return static_cast<std::int32_t>(m_creatures.size()); }
    bool empty() const { return m_creatures.empty(); }
    // Creature i, or null outside 0 ... size - 1.
    cCreature* at(std::int32_t i);
    const cCreature* at(std::int32_t i) const;
    // The last creature; the list must not be empty (null when it is).
    cCreature* last();
    // Every creature's list index := its position.
    void renumber();
    // Every creature's map token := null.
    void clearMapTokens();

    // ---- tags ---------------------------------------------------------------------
    // True when a creature other than the one at skipIndex carries exactly this
    // tag. The search runs from start (when 0 < start < size, else from 0) to
    // the end.
    bool isTagUsed(const std::string& tag, std::int32_t skipIndex, std::int32_t start) const;
    bool isTagUsedElsewhere(const std::string& tag, std::int32_t excluded, std::int32_t start) const
    {
        return isTagUsed(tag, excluded, start);
    }
    // Makes the tag of creature i unique: commas are dropped, and a tag used
    // elsewhere gets "_" and a four-digit counter from 2 (replacing such an
    // ending it already had).
    void makeTagUnique(std::int32_t i, bool rebuild, std::int32_t start);
    // Gives creature i the tag "NewCreature" + one more than the highest such
    // number another creature of the list carries (from 1).
    void uniqueNewTag(std::int32_t i, bool rebuild);
    // Position of the first creature with the tag (plain scan), or unset.
    cFlaggedInt positionOfTag(const std::string& tag) const;
    // Refills the tag index: lowest position wins for duplicate tags.
    void rebuildIndex();
    // The creature carrying the tag, through the index (rebuilt when found stale).
    cCreature* findByTag(const std::string& tag);
    const std::map<std::string, std::int32_t>& tagIndex() const { return m_tagIndex; }
    // Position of the first creature with the tag, by a plain scan; unset when none.
    cFlaggedInt findIndexByTag(const std::string& tag) const { return positionOfTag(tag); }
    // Enters the last creature's tag with its position in the tag index (a tag
    // already there keeps its position); nothing for an empty list.
    void indexLastCreature();
    // Followers of oldTag get newTag as leader, and their group "Group of "
    // oldTag becomes "Group of " newTag. Nothing when either tag is empty.
    void renameLeader(const std::string& oldTag, const std::string& newTag);

    // ---- equipment and groups ----------------------------------------------------
    // Renames an item in every creature's equipment and in the direct contents
    // of every entry.
    void renameEquipment(const std::string& oldName, const std::string& newName);
    // The first creature of the group that follows itself, or null.
    cCreature* findGroupLeader(const std::string& group);
    std::string groupLeaderTag(const std::string& group);
    void breakUpGroup(const std::string& group);
    // The creatures whose leader tag is leaderTag, in list order; with
    // withoutLeader the creature carrying that tag itself is left out. None
    // for a leader tag "", "None" or "none".
    std::vector<cCreature*> followersOf(const std::string& leaderTag, bool withoutLeader);
    // False (and nothing changed) when some creature already has the new name.
    bool renameGroup(const std::string& oldGroup, const std::string& newGroup);

    // ---- encounter level and monster groups ----------------------------------------
    // The encounter level of the creatures fought together: the level of each
    // run of equal challenge ratings, combined from the lowest rating up. 0
    // for no creatures.
    static float encounterLevel(const std::vector<const cCreature*>& creatures);
    // Flips the group mark of the group's leader and gives the new mark to
    // every creature that follows the leader (the leader too); newMark (when
    // given) receives it. The editor (or, when none is given, the one reached
    // through the leader's map token) places the creatures of each of their
    // maps again. Nothing without a leader or with an empty leader tag.
    void toggleGroupMark(const std::string& groupName, std::uint8_t* newMark, cEditorMapWindows* editor);
    // Highlights the map token of creature index and clears the others'.
    void highlightCreatureToken(std::int32_t index);
    // On the leader's map, highlights the tokens of the group's members and
    // clears the others'; tokens on other maps are left alone.
    void highlightGroupTokens(const std::string& groupName);

    // ---- whole-list operations ----------------------------------------------------
    cCreatureList& assignFrom(const cCreatureList& source);
    void assign(const cCreatureList& source);

    // Appends a copy of source (which may belong to this list). mapWindowTitle,
    // when given, names the map the creature stands on (a last "*" is dropped
    // and ".map" appended). The tag is made unique from tagSearchStart. With
    // rebuild the index is rebuilt. Appending never moves the creatures already
    // in the list, so every outside pointer to them stays valid. With game (a
    // creature joining while a game runs) the party is told afterwards.
    void relinkReferences(const cCreature& source, const std::string* mapWindowTitle, bool rebuild,
                          cGameServices* game, std::int32_t tagSearchStart);
    void appendList(const cCreatureList& other);
    void appendListKeepingTags(const cCreatureList& other);
    void appendListUnique(const cCreatureList& other);
    void mergeList(const cCreatureList& other);
    void updateMatching(const cCreatureList& other);
    void overwriteAt(cCreature& target, const cCreature& source, bool rebuild);
    void duplicateAt(std::int32_t position);
    // Removes the creature at the position (which must lie inside the list).
    // With game, the battle state first forgets the creature. Creatures behind
    // it move one place forward.
    void removeAt(std::int32_t position, cGameServices* game);
    void removeByTags(const std::vector<std::string>& tags);
    void removeMatching(const cCreatureList& other);
    void swapCreatures(std::int32_t a, std::int32_t b);
    void splitByTags(cCreatureList& reference, cCreatureList& newCreatures, cCreatureList* matching,
                     cCreatureList* remaining);
    // Destroys every creature (the index is left as it is).
    void clear() { m_creatures.clear(); }
    // Exchanges the creatures and the tag index with another list, without
    // copying or allocating; owner pointers and list indexes are the caller's.
    void exchangeCreatures(cCreatureList& other) noexcept
    {
        m_creatures.swap(other.m_creatures);
        m_tagIndex.swap(other.m_tagIndex);
    }

    // ---- files --------------------------------------------------------------------
    // Writes the list as a creature file. Every creature is saved with its grid
    // position as its saved grid position and, unless its property "Allow
    // out-of-square position" is "1", with its grid position x 64 as its pixel
    // position; once the file is written the creatures take these positions.
    // The file is replaced only when complete; false (and nothing changed)
    // when anything failed.
    bool writeFile(const std::string& path);

    // ---- temporary natural attacks ------------------------------------------------
    cNaturalAttack& temporaryAttack(int kind) { return m_temporaryAttacks[kind]; }

private:
    void overwrite(cCreature& target, const cCreature& source);

    std::map<std::string, std::int32_t> m_tagIndex;
    std::deque<cCreature> m_creatures;
    cNaturalAttack m_temporaryAttacks[kTemporaryAttackCount];
};
