// Construction, copying, moving and destruction of the creature record.
//
// The members copy, move and destroy themselves (cCreatureData); what is left
// is to put right what points into the creature itself: the special-ability
// list's owner, the effect pointers of the stacking groups and the energy-
// resistance sources. Pointers to outside objects (map token, owner list,
// application, file context, attack-list creatures) are shared until the
// creature list re-links them.
#include "rules/creature.h"

#include <utility>

cCreature::cCreature()
{
    repointOwnPointers(effects_);
}

cCreature::cCreature(const cCreature& other) : cCreatureData(other)
{
    repointOwnPointers(other.effects_);
}

// A moved vector keeps its storage, so the pointers into the effects the
// source had now point into this creature's own; the source keeps none.
cCreature::cCreature(cCreature&& other) noexcept(std::is_nothrow_move_constructible_v<cCreatureData>)
    : cCreatureData(std::move(other))
{
    repointOwnPointers(effects_);
    other.repointOwnPointers(other.effects_);
}

cCreature::~cCreature() = default;

cCreature& cCreature::operator=(const cCreature& other)
{
    return assign(other);
}

void cCreature::copyFrom(const cCreature& source)
{
    if (&source != this) cCreatureData::operator=(source);
    repointOwnPointers(source.effects_);
}

cCreature& cCreature::assign(const cCreature& source)
{
    if (&source != this) copyFrom(source);
    return *this;
}

cCreature& cCreature::operator=(cCreature&& other) noexcept(std::is_nothrow_move_assignable_v<cCreatureData>)
{
    if (&other == this) return *this;
    cCreatureData::operator=(std::move(other));
    repointOwnPointers(effects_);
    other.repointOwnPointers(other.effects_);
    return *this;
}

namespace {

// Position of an effect in the vector, or -1 when the pointer leads elsewhere.
int positionIn(const std::vector<cMagicEffect>& effects, const cMagicEffect* effect)
{
    if (effect == nullptr) return -1;
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (&effects[i] == effect) return static_cast<int>(i);
    return -1;
}

cMagicEffect* effectAtPosition(std::vector<cMagicEffect>& effects, std::int32_t position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= effects.size()) return nullptr;
    return &effects[static_cast<std::size_t>(position)];
}

} // namespace

void cCreature::repointOwnPointers(const std::vector<cMagicEffect>& pointedEffects) noexcept
{
    specialAbilities_.owner = this;
    // Sources first by position, so that one no group accounts for follows too.
    for (cMagicEffect*& source : energyResistances_.sources)
        source = effectAtPosition(effects_, positionIn(pointedEffects, source));
    repointEffectGroups();
}

void cCreature::relinkOwnEffects() noexcept
{
    for (cMagicEffect*& source : energyResistances_.sources) source = nullptr;
    repointEffectGroups();
}

void cCreature::repointEffectGroups() noexcept
{
    for (cEffectGroup& group : derived_.effectGroups)
    {
        for (std::size_t i = 0; i < group.effects.size(); ++i)
        {
            const std::int32_t position = i < group.positions.size() ? group.positions[i] : -1;
            group.effects[i] = effectAtPosition(effects_, position);
        }
        group.mainEffect = nullptr;
        if (group.mainSlot >= 0 && static_cast<std::size_t>(group.mainSlot) < group.positions.size())
            group.mainEffect = effectAtPosition(effects_, group.positions[static_cast<std::size_t>(group.mainSlot)]);
        if (group.mainEffect != nullptr && group.mainEffect->type == "Energy Damage Reduction")
        {
            // "Shock" names the electricity resistance elsewhere, but no source.
            const int energy = cEnergyResistances::energyIndexByName(group.mainEffect->name);
            if (energy >= 0 && group.mainEffect->name != "Shock") energyResistances_.sources[energy] = group.mainEffect;
        }
    }
}
