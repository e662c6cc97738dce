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

// Whether an index entry names the feat at its position under that key.
bool entryMatches(const std::vector<std::string>& feats, std::int32_t position, const std::string& key, bool shortKey)
{
    if (position < 0 || static_cast<std::size_t>(position) >= feats.size()) return false;
    const std::string& feat = feats[static_cast<std::size_t>(position)];
    return shortKey ? cCreature::shortFeatKey(feat) == key : feat == key;
}

} // namespace

int cCreature::hasFeat(const std::string& name, bool wildcard, bool ignorePrefix, std::string* fullName)
{
    if (name.empty()) return 0;

    // An index that disagrees with the list it was built from is rebuilt first.
    if (featIndex_.size() > feats_.size() || featIndex_.empty() != feats_.empty() ||
        (!feats_.empty() && featIndex_.find(feats_.back()) == featIndex_.end()))
        rebuildFeatIndex();

    struct cLookup
    {
        const cNameIndex* index;
        std::string key;
        bool shortKey;
    };
    std::vector<cLookup> lookups{{&featIndex_, name, false}};
    if (ignorePrefix) lookups.push_back({&featIndexShort_, name, true});
    if (wildcard)
    {
        lookups.push_back({&featIndex_, "*" + name, false});
        if (ignorePrefix) lookups.push_back({&featIndexShort_, "*" + name, true});
    }
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        bool stale = false;
        for (const cLookup& lookup : lookups)
        {
            const auto found = lookup.index->find(lookup.key);
            if (found == lookup.index->end()) continue;
            if (!entryMatches(feats_, found->second, lookup.key, lookup.shortKey))
            {
                stale = true;
                break;
            }
            if (fullName != nullptr) *fullName = feats_[static_cast<std::size_t>(found->second)];
            return 1;
        }
        if (!stale) return 0;
        rebuildFeatIndex();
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
