// The feat list of a creature: the has-feat test through the name indexes,
// and adding and removing feats with their immediate side effects.
#include "rules/creature.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "rules/creature_rules.h"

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

} // namespace

// Exact test (prefixFree off): the name is looked up as written in the exact
// index. Prefix-free test: the name's bracket group is cut off (a leading "*"
// survives) and the key is looked up in the prefix-free index. With starred, a
// miss is retried with "*" in front. The index is rebuilt first whenever its
// key count differs from the list's size.
int cCreature::hasFeat(const std::string& name, bool starred, bool prefixFree, std::string* foundText) const
{
    if (foundText != nullptr) foundText->clear();
    if (featIndex_.size() != feats_.size()) rebuildFeatIndex();
    if (name.empty()) return 0;

    const cNameIndex& index = prefixFree ? featIndexShort_ : featIndex_;
    auto answer = [&](cNameIndex::const_iterator found) {
        const std::int32_t position = found->second;
        if (position < 0 || static_cast<std::size_t>(position) >= feats_.size()) return 0;
        if (foundText != nullptr) *foundText = feats_[static_cast<std::size_t>(position)];
        return 1;
    };
    if (!prefixFree)
    {
        auto found = index.find(name);
        if (found != index.end()) return answer(found);
        if (!starred) return 0;
        found = index.find("*" + name);
        return found != index.end() ? answer(found) : 0;
    }
    const std::string key = stripFeatPrefix(name, true);
    if (key.empty()) return 0;
    auto found = index.find(key);
    if (found != index.end()) return answer(found);
    if (!starred) return 0;
    found = index.find("*" + key);
    return found != index.end() ? answer(found) : 0;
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

namespace {

// The text behind the marker of the first entry that begins with it and is
// longer than it; empty when there is none.
std::string pseudoEntryText(const std::vector<std::string>& feats, const std::string& marker)
{
    for (const std::string& feat : feats)
        if (feat.size() > marker.size() && feat.compare(0, marker.size(), marker) == 0)
            return feat.substr(marker.size());
    return std::string();
}

} // namespace

std::string cCreature::featAt(int i, bool cut) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= feats_.size()) return std::string();
    const std::string& feat = feats_[static_cast<std::size_t>(i)];
    return cut ? stripBracketPrefix(feat) : feat;
}

std::string cCreature::getSubrace() const { return pseudoEntryText(feats_, "[Subrace]"); }

std::string cCreature::subraceWord() const
{
    const std::string subrace = getSubrace();
    const std::string& race = getRace();
    if (subrace.size() <= race.size() || subrace.compare(subrace.size() - race.size(), race.size(), race) != 0)
        return std::string();
    return subrace.substr(0, subrace.size() - race.size() - 1);
}

std::string cCreature::eyeColour() const { return pseudoEntryText(feats_, "[Eye Colour]"); }

std::string cCreature::familiarIcon() const { return pseudoEntryText(feats_, "[Familiar Icon]"); }

std::string itemDisplayName(const std::string& name)
{
    const std::string beforeSlash = name.substr(0, name.find('/'));
    return beforeSlash.substr(0, beforeSlash.find('_'));
}
