// Removing magic effects from a creature, and the change of side that the end
// of control brings. Every removal goes through eraseEffectKeepingLinks, so
// the bonus groups and the energy-resistance sources never keep a position or
// a pointer of an entry that has gone.
#include "rules/creature.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/enum_names.h"
#include "base/text_helpers.h"
#include "rules/creature_token_hooks.h"
#include "rules/game_services.h"

namespace {

bool endsControl(const std::string& name)
{
    return name == "Controlled" || name == "Dominated";
}

// Whether two records are the same effect in every stored field.
bool sameRecord(const cMagicEffect& a, const cMagicEffect& b)
{
    return a.type == b.type && a.name == b.name && a.bonusType == b.bonusType && a.durationType == b.durationType &&
           a.initialRounds == b.initialRounds && a.remainingRounds == b.remainingRounds && a.origin == b.origin &&
           a.originator == b.originator && a.originSpell == b.originSpell && a.originSpellDC == b.originSpellDC &&
           a.originalSave == b.originalSave && a.level == b.level && a.amount == b.amount &&
           a.remainingPoints == b.remainingPoints && a.icon == b.icon && a.helpTopic == b.helpTopic &&
           a.originatorInitiative == b.originatorInitiative;
}

} // namespace

void cCreature::setAllegiance(const std::string& value)
{
    if (value != allegiance_ && map_.mapToken != nullptr)
        if (auto mark = creatureTokenHooks().markPlacementChanged) mark(map_.mapToken);
    allegiance_ = value;
}

void cCreature::restoreAllegiance()
{
    setAllegiance(play_.originalAllegiance);
    leaderTag_ = play_.savedLeaderTag;
}

bool cCreature::eraseEffectKeepingLinks(int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= effects_.size()) return false;
    std::array<int, kEnergyCount> sources = energySourcePositions();
    for (int& source : sources)
        if (source == position)
            source = -1;
        else if (source > position)
            --source;

    // Each group drops the member and chooses again among the others, read at
    // their recorded positions while the list is still whole; a recorded
    // position outside the list is dropped as well.
    std::vector<cEffectGroup>& groups = derived_.effectGroups;
    for (cEffectGroup& group : groups)
    {
        std::vector<cMagicEffect*> members;
        std::vector<std::int32_t> positions;
        for (std::int32_t p : group.positions)
        {
            if (p == position || p < 0 || static_cast<std::size_t>(p) >= effects_.size()) continue;
            members.push_back(&effects_[static_cast<std::size_t>(p)]);
            positions.push_back(p > position ? p - 1 : p);
        }
        group.effects = std::move(members);
        group.positions = std::move(positions);
        group.mainEffect = nullptr;
        group.mainSlot = -1;
        group.chooseStrongest();
    }
    for (std::size_t g = groups.size(); g-- > 0;)
        if (groups[g].positions.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));

    effects_.erase(effects_.begin() + position);
    relinkEffectsByPosition(sources);
    markEffectIconsChanged(true);
    return true;
}

int cCreature::eraseEffectsWhere(bool (*picked)(const cMagicEffect& effect))
{
    int removed = 0;
    bool conditionRemoved = false;
    for (std::size_t i = effects_.size(); i-- > 0;)
    {
        if (!picked(effects_[i])) continue;
        conditionRemoved = conditionRemoved || effects_[i].type == "Condition";
        eraseEffectKeepingLinks(static_cast<int>(i));
        ++removed;
    }
    if (conditionRemoved) rebuildConditionFlags();
    return removed;
}

namespace {

// After a removal: a resistance still granted by a group's chosen member
// takes at least its amount; with designate, that member becomes the source
// of the resistance.
void keepResistancesOfChosenMembers(cCreature& creature, bool designate)
{
    cEnergyResistances& resistances = creature.energyResistances();
    for (const cEffectGroup& group : creature.effectGroups())
    {
        cMagicEffect* chosen = group.mainEffect;
        if (chosen == nullptr || chosen->type != "Energy Damage Reduction") continue;
        const int energy = cEnergyResistances::energyIndexByName(chosen->name);
        if (energy < 0) continue;
        cBytePair& pair = resistances.resistances[energy];
        pair.current = std::max(pair.base, byteCount(chosen->amount));
        if (designate) resistances.sources[energy] = chosen;
    }
}

// The shared steps of removeEffect and removeEffectAt.
bool removeOneEffect(cCreature& creature, int position, bool withGrappleCheck)
{
    if (position < 0 || position >= creature.effectCount()) return false;
    const cMagicEffect entry = creature.effectAt(position);
    if (endsControl(entry.name)) creature.restoreAllegiance();

    if (withGrappleCheck && (entry.name == "Confusion" || endsControl(entry.name)))
    {
        cCreatureToken* token = creature.getMapToken();
        const cCreatureTokenHooks& hooks = creatureTokenHooks();
        if (token && hooks.isModulePlaying && hooks.breakPin && hooks.isModulePlaying(token))
        {
            hooks.breakPin(token, creature);
            // The check may have ended other conditions: find the entry again.
            if (position >= creature.effectCount() || !sameRecord(creature.effectAt(position), entry))
            {
                int again = -1;
                for (int i = std::min(position, creature.effectCount() - 1); i >= 0 && again < 0; --i)
                    if (sameRecord(creature.effectAt(i), entry)) again = i;
                if (again < 0) return false;
                position = again;
            }
        }
    }

    cEnergyResistances& resistances = creature.energyResistances();
    if (entry.type == "Energy Damage Reduction")
    {
        const int energy = cEnergyResistances::energyIndexByName(entry.name);
        if (energy >= 0) resistances.clear(energy);
    }
    creature.eraseEffectKeepingLinks(position);
    keepResistancesOfChosenMembers(creature, false);
    if (entry.type == "Condition") creature.rebuildConditionFlags();
    return true;
}

} // namespace

bool cCreature::removeEffect(const cMagicEffect& entry)
{
    return removeOneEffect(*this, indexOfEffect(&entry), false);
}

bool cCreature::removeEffectAt(int position)
{
    return removeOneEffect(*this, position, true);
}

int cCreature::removeConditionEffects(const std::string& name, const std::string& origin,
                                      const std::string& originator, const std::string& originSpell)
{
    const std::string wantedOriginator =
        originator.empty() ? std::string() : capitaliseKeepingAbbreviations(originator, false);
    int removed = 0;
    for (std::size_t i = effects_.size(); i-- > 0;)
    {
        const cMagicEffect& e = effects_[i];
        if (e.type != "Condition" || e.name != name || e.origin != origin) continue;
        if (!originator.empty() && capitaliseKeepingAbbreviations(e.originator, false) != wantedOriginator) continue;
        if (!originSpell.empty() && e.originSpell != originSpell) continue;
        if (endsControl(e.name)) restoreAllegiance();
        eraseEffectKeepingLinks(static_cast<int>(i));
        ++removed;
    }
    if (removed > 0) rebuildConditionFlags();
    return removed;
}

int cCreature::removeEffectsUntilRest()
{
    int removed = 0;
    bool conditionRemoved = false;
    for (std::size_t i = effects_.size(); i-- > 0;)
    {
        const cMagicEffect& e = effects_[i];
        if (static_cast<std::uint8_t>(e.durationType) > kDurationRest) continue;
        if (endsControl(e.name)) restoreAllegiance();
        conditionRemoved = conditionRemoved || e.type == "Condition";
        eraseEffectKeepingLinks(static_cast<int>(i));
        ++removed;
    }
    if (conditionRemoved) rebuildConditionFlags();
    return removed;
}

int cCreature::updateConditions(const std::string& name, bool logMessage, bool keepPermanent, cGameServices* game,
                                bool runEndHandler, bool limitByDuration, std::int32_t highestDuration)
{
    const bool limited = limitByDuration && highestDuration > 0;
    int removed = 0;
    cMagicEffect ended;
    for (std::size_t i = effects_.size(); i-- > 0;)
    {
        const cMagicEffect& e = effects_[i];
        if (e.type != "Condition" || e.name != name) continue;
        const int duration = e.durationType;
        if (limited && (duration == kDurationItem || duration == kDurationCondition || duration > highestDuration))
            continue;
        if (keepPermanent && duration == kDurationPermanent) continue;
        ended = e;
        eraseEffectKeepingLinks(static_cast<int>(i));
        ++removed;
    }
    if (removed == 0) return 0;

    markEffectIconsChanged(true);
    if (endsControl(name)) restoreAllegiance();
    setConditionFlagByName(name, 0);
    if (logMessage && game != nullptr) game->appendCombatLogLine("@" + name_ + "@ loses effect: @" + name + "@. ");
    // Only now: the handler may end further conditions of this creature.
    if (game != nullptr && runEndHandler) endStateCondition(game, ended);
    return removed;
}

int cCreature::removeEffectsOfKind(const std::string& type, const std::string& data, bool keepPermanent)
{
    const int energy = type == "Energy Damage Reduction" ? cEnergyResistances::energyIndexByName(data) : -1;
    int removed = 0;
    for (std::size_t i = effects_.size(); i-- > 0;)
    {
        // An end handler may have shortened the list: go on from its end.
        if (i >= effects_.size())
        {
            i = effects_.size();
            continue;
        }
        const cMagicEffect& e = effects_[i];
        if (e.type != type || e.name != data) continue;
        if (keepPermanent && e.durationType == kDurationPermanent) continue;
        const cMagicEffect ended = e;
        if (endsControl(data)) restoreAllegiance();
        if (energy >= 0) energyResistances_.clear(energy);
        eraseEffectKeepingLinks(static_cast<int>(i));
        keepResistancesOfChosenMembers(*this, true);
        ++removed;
        // The handler runs once the effect has left the list.
        if (cGameServices* game = tokenApp()) endStateCondition(game, ended);
    }
    if (removed == 0) return 0;

    markEffectIconsChanged(true);
    if (type == "Condition")
    {
        if (keepPermanent)
            rebuildConditionFlags();
        else
            setConditionFlagByName(data, 0);
    }
    return removed;
}
