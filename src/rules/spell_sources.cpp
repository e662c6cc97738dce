// Where a creature gets a spell by name, the side it joins under control,
// and two questions of the opponent about a caster: ranged attacks and fire
// spells that burn a web or grease away.
#include <utility>
#include <vector>

#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/potion_table.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"

namespace {

// A spell offered by an activation-list entry: its full name and the entry's position.
using tCandidate = std::pair<std::string, std::int32_t>;

// The spells of the activation list's entries, in list order. With a
// parameter, a potion of the potion table standing for another parameter is
// passed over.
std::vector<tCandidate> activationCandidates(const cActivableList& list, const std::string& parameter)
{
    std::vector<tCandidate> candidates;
    for (std::int32_t i = 0; i < list.getCount(); ++i) {
        const cActivableEntry* entry = list.getAt(i);
        const cItem* item = entry->getItem();
        if (!parameter.empty() && item && isPotionKind(item->getKind())) {
            const std::string fixed = potionParameter(item->getName());
            if (!fixed.empty() && fixed != parameter) continue;
        }
        if (const cSpell* spell = entry->getSpell()) candidates.emplace_back(spell->getFullName(), i);
    }
    return candidates;
}

const tCandidate* findCandidate(const std::vector<tCandidate>& candidates, const std::string& name,
                                const std::string* lowerName)
{
    for (const tCandidate& candidate : candidates)
        if (candidate.first == name || (lowerName && cCreature::lowerCaseKey(candidate.first) == *lowerName))
            return &candidate;
    return nullptr;
}

// The position of the key in the index when it names an entry of the list
// that still has that key (keyOf gives an entry's key for this index);
// stale is set when the index names a position that no longer holds the key.
bool findInIndex(const cNameIndex& index, const std::string& key, const std::vector<std::string>& list,
                 std::string (*keyOf)(const std::string&), std::int32_t* position, bool* stale)
{
    const auto it = index.find(key);
    if (it == index.end()) return false;
    *stale = it->second < 0 || static_cast<std::size_t>(it->second) >= list.size() ||
             keyOf(list[static_cast<std::size_t>(it->second)]) != key;
    if (*stale) return false;
    *position = it->second;
    return true;
}

std::string sameName(const std::string& name) { return name; }
std::string lowerCaseName(const std::string& name) { return cCreature::lowerCaseKey(name); }
std::string lowerBaseName(const std::string& name) { return cCreature::lowerCaseKey(cCreature::shortSpellKey(name)); }

bool isFireAreaShape(const std::string& target, bool conesAndLinesOnly, bool discsOnly)
{
    if (conesAndLinesOnly && target != "Cone" && target != "Line") return false;
    if (discsOnly && target != "Disc") return false;
    return target == "Disc" || target == "Cone" || target == "Line";
}

}  // namespace

bool cCreature::findSpellSource(const std::string& name, bool matchBaseNames, bool matchLowerCase,
                                std::string* foundName, bool searchActivationList, bool* fromActivationList,
                                std::int32_t* position, cGameServices* game, const std::string& parameter)
{
    if (foundName) foundName->clear();
    if (fromActivationList) *fromActivationList = false;
    if (position) *position = 0;
    if (name.empty()) return false;

    const std::string base = matchBaseNames && (game || getMapToken()) ? shortSpellKey(name) : name;
    const std::string lowerName = matchLowerCase ? lowerCaseKey(name) : std::string();
    const std::string lowerBase = matchLowerCase ? lowerCaseKey(base) : std::string();
    if (spells_.size() != spellIndex_.size()) rebuildSpellIndexes();

    std::vector<tCandidate> candidates;
    if (searchActivationList && getMapToken()) {
        cGameServices* services = game ? game : application_;
        if (const cActivableList* list = services ? services->getActivationList() : nullptr)
            candidates = activationCandidates(*list, parameter);
    }
    if (spells_.empty() && candidates.empty()) return false;

    std::int32_t found = -1;
    // An index that names a wrong entry is rebuilt and asked again.
    auto inList = [&](const cNameIndex& index, const std::string& key, std::string (*keyOf)(const std::string&)) {
        bool stale = false;
        if (findInIndex(index, key, spells_, keyOf, &found, &stale)) return true;
        if (!stale) return false;
        rebuildSpellIndexes();
        return findInIndex(index, key, spells_, keyOf, &found, &stale);
    };
    const tCandidate* candidate = nullptr;
    bool hit = inList(spellIndex_, name, sameName) ||
               (matchLowerCase && inList(spellIndexLower_, lowerName, lowerCaseName));
    if (!hit) candidate = findCandidate(candidates, name, matchLowerCase ? &lowerName : nullptr);
    if (!hit && !candidate) {
        if (!matchBaseNames) return false;
        hit = inList(spellIndexShort_, base, cCreature::shortSpellKey) ||
              (matchLowerCase && inList(spellIndexLowerShort_, lowerBase, lowerBaseName));
        if (!hit) candidate = findCandidate(candidates, base, matchLowerCase ? &lowerBase : nullptr);
        if (!hit && !candidate) return false;
    }

    if (candidate) {
        if (foundName) *foundName = candidate->first;
        if (fromActivationList) *fromActivationList = true;
        if (position) *position = candidate->second;
    } else if (foundName) {
        *foundName = spells_[static_cast<std::size_t>(found)];
    }
    return true;
}

void cCreature::joinSideOf(cCreature* controller)
{
    if (!controller) return;
    if (controller->getLeaderTag().empty()) controller->setLeaderTag(controller->getTag());
    const std::string leader = controller->getLeaderTag();
    if (allegiance_ != controller->getAllegiance() && getMapToken() && creatureTokenHooks().markPlacementChanged)
        creatureTokenHooks().markPlacementChanged(getMapToken());
    allegiance_ = controller->getAllegiance();
    setSavedLeaderTag(leaderTag_);
    leaderTag_ = leader;
}

bool cCreature::canAttackAtRange()
{
    if (!getMapToken() || !attackList().findRangedOrOtherAttack()) return false;
    if (isNoneOrEmpty(equipment_.rangedWeaponName())) return true;
    const cModuleTables tables = currentModuleTables(application_);
    return equipment_.ammunitionFits(tables.weapons, tables.items);
}

bool cCreature::listFireAreaSpells(std::vector<std::string>& names, bool includeActivationList, std::int32_t level,
                                   bool conesAndLinesOnly, bool discsOnly)
{
    names.clear();
    if (!getMapToken()) return false;

    // What the activation list offers counts with "Fire" whatever it is.
    const cActivableList* list = includeActivationList && application_ ? application_->getActivationList() : nullptr;
    for (std::int32_t i = 0; list && i < list->getCount(); ++i) {
        const cSpell* spell = list->getAt(i)->getSpell();
        if (!spell || !isFireAreaShape(getSpellTarget(spell, "", this), conesAndLinesOnly, discsOnly)) continue;
        if (spellDealsFireDamage(spell, "Fire") && getSpellLevelForCaster(spell, this, "") == level)
            names.push_back(spell->getFullName());
    }

    // The creature's own spells count when they burn with fire.
    const cSpellList* module = playedModuleTables(application_).spells;
    for (const std::string& own : spells_) {
        const cSpell* spell = module ? findSpellByName(*module, own) : nullptr;
        if (!spell || !isFireAreaShape(getSpellTarget(spell, "", this), conesAndLinesOnly, discsOnly)) continue;
        const std::string option = spellOptionIsAvailable(spell, "Fire", this) ? "Fire" : "";
        if (spellDealsFireDamage(spell, option) && getSpellLevelForCaster(spell, this, "") == level)
            names.push_back(own);
    }
    return !names.empty();
}
