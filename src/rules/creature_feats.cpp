// The feat list of a creature: the has-feat test through the name indexes,
// and adding and removing feats with their immediate side effects.
#include "rules/creature.h"

#include <algorithm>

namespace {

// Hit points a toughness feat adds to both maximum hit points and the current ones.
int toughnessBonus(const std::string& feat)
{
    if (feat == "[All] Toughness") return 4;
    if (feat == "[All] Improved Toughness") return 6;
    if (feat == "[All] Greater Toughness") return 8;
    if (feat == "[All] Epic Toughness") return 20;
    return 0;
}

// Whether an index entry still names the feat at its position.
bool indexEntryCurrent(const std::vector<std::string>& feats, const cNameIndex& index, const std::string& key,
                       bool shortKey)
{
    const auto found = index.find(key);
    if (found == index.end()) return true; // absence is checked by the caller after a rebuild
    const std::int32_t position = found->second;
    if (position < 0 || static_cast<std::size_t>(position) >= feats.size()) return false;
    const std::string& feat = feats[static_cast<std::size_t>(position)];
    return shortKey ? cCreature::shortFeatKey(feat) == key : feat == key;
}

} // namespace

int cCreature::hasFeat(const std::string& name, bool wildcard, bool ignorePrefix, std::string* fullName)
{
    if (name.empty()) return 0;

    // The index is out of date when it disagrees with the list it was built from.
    const bool stale = featIndex_.size() > feats_.size() || featIndex_.empty() != feats_.empty() ||
                       (!feats_.empty() && featIndex_.find(feats_.back()) == featIndex_.end()) ||
                       !indexEntryCurrent(feats_, featIndex_, name, false) ||
                       !indexEntryCurrent(feats_, featIndexShort_, name, true);
    if (stale) rebuildFeatIndex();

    std::vector<std::pair<const cNameIndex*, std::string>> lookups;
    lookups.emplace_back(&featIndex_, name);
    if (ignorePrefix) lookups.emplace_back(&featIndexShort_, name);
    if (wildcard)
    {
        lookups.emplace_back(&featIndex_, "*" + name);
        if (ignorePrefix) lookups.emplace_back(&featIndexShort_, "*" + name);
    }
    for (const auto& lookup : lookups)
    {
        const auto found = lookup.first->find(lookup.second);
        if (found == lookup.first->end()) continue;
        if (fullName != nullptr) *fullName = feats_[static_cast<std::size_t>(found->second)];
        return 1;
    }
    return 0;
}

int cCreature::addFeat(const std::string& name, bool withSideEffects)
{
    if (hasFeat(name) != 0) return 0;
    feats_.push_back(name);
    indexNewFeat(name);
    if (!withSideEffects) return 1;

    if (const int bonus = toughnessBonus(name))
    {
        maxHitPoints_.base += bonus;
        maxHitPoints_.current += bonus;
        hitPoints_ += bonus;
    }
    if (name == "[Gladiator] Improved Uncanny Dodge") immunities_.slots[kImmFlanking].bytePairSetFirst(kImmunityImmune);
    return 1;
}

int cCreature::removeFeat(const std::string& name, bool undoSideEffects)
{
    if (name.empty()) return 0;
    const auto found = std::find(feats_.begin(), feats_.end(), name);
    if (found == feats_.end()) return 0;
    feats_.erase(found);
    rebuildFeatIndex();
    if (undoSideEffects)
        if (const int bonus = toughnessBonus(name))
        {
            maxHitPoints_.base -= bonus;
            maxHitPoints_.current -= bonus;
            hitPoints_ -= bonus;
        }
    return 1;
}
