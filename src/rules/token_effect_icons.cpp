// The icons a creature's map token shows: conditions put on it and damage
// reductions, at most twelve, chosen from its effects in list order.
#include <cstddef>
#include <vector>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"

namespace {

constexpr std::size_t kMostIcons = 12;

// Damage reductions of these sources carry no icon of their own.
const std::vector<const char*> kSilentReductionSources = {"Energy Adaptation", "Form Of Doom", "Biofeedback"};

// Conditions the token never shows: rules bookkeeping and what other signs
// already tell.
const std::vector<const char*> kHiddenConditions = {
    "Cannot Be Targeted By Ranged Non Touch Attacks",
    "Cannot Charge",
    "Cannot Inflict AOOs",
    "Casting Requires Concentration Check",
    "Move At Speed Five",
    "Move At Double Speed",
    "Move At Half Speed",
    "Move At Three Quarters Speed",
    "No Dexterity Bonus To AC",
    "No Shield Bonus To AC",
    "No Five Foot Step",
    "No Ranged Non Touch Attacks",
    "Nonproficiency (Ranged Item)",
    "Nonproficiency (Right Hand Item)",
    "Nonproficiency (Left Hand Item)",
    "Opponents Have Concealement 50%",
    "Ranged Attacks May Hit Adjacent",
    "Restricted Dexterity Bonus To AC",
    "Spell Failure Due To Armour",
    "Spell Failure Due To Shield",
    "Two Weapon Fighting Defence Bonus To AC",
    "Two Weapon Fighting Penalty To Off Hand",
    "Two Weapon Fighting Penalty To Main Hand",
    "Oversized Weapon Penalty (Right Hand Item)",
    "Oversized Weapon Penalty (Left Hand Item)",
    "Doubly Oversized Weapon Penalty (Right Hand Item)",
    "Doubly Oversized Weapon Penalty (Left Hand Item)",
    "Unconscious",
    "Dying",
    "Slope Square",
    "Bleeding",
    "Damaged While Casting",
    "Concealment Versus Melee Attacks",
    "Concealment Versus Ranged Attacks",
    "Burdened",
    "Reduced Difficulty Negative Levels",
};

} // namespace

std::vector<int> cCreature::effectsShownAsIcons() const
{
    std::vector<int> chosen;
    for (std::size_t i = 0; i < effects_.size() && chosen.size() < kMostIcons; ++i)
    {
        const cMagicEffect& e = effects_[i];
        if (e.origin == "Feat") continue;
        if ((e.type == "Energy Damage Reduction" || e.type == "Damage Reduction") && !e.icon.empty()) {
            if (!textIsOneOf(e.originator, kSilentReductionSources) &&
                !textIsOneOf(e.originSpell, kSilentReductionSources))
                chosen.push_back(static_cast<int>(i));
            continue;
        }
        if (e.type != "Condition" || e.origin == "Condition" || e.icon.empty()) continue;
        if (textIsOneOf(e.name, kHiddenConditions)) continue;
        bool shownAlready = false;
        for (int k : chosen)
            shownAlready = shownAlready || (effects_[static_cast<std::size_t>(k)].type == e.type &&
                                            effects_[static_cast<std::size_t>(k)].name == e.name);
        if (!shownAlready) chosen.push_back(static_cast<int>(i));
    }
    return chosen;
}

void cCreature::refreshEffectIcons()
{
    const cCreatureTokenHooks& hooks = creatureTokenHooks();
    if (map_.mapToken == nullptr || (hooks.isOnMap != nullptr && !hooks.isOnMap(map_.mapToken))) return;
    recompute(tokenApp(), false, false, false, false, true, true);
    std::vector<cTokenEffectIcon> icons;
    for (int i : effectsShownAsIcons()) {
        const cMagicEffect& e = effectAt(i);
        icons.push_back(cTokenEffectIcon{i, e.type + "/" + e.name, e.icon});
    }
    if (hooks.setEffectIcons != nullptr) hooks.setEffectIcons(map_.mapToken, icons);
}
