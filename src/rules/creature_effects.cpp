// Adding magic effects to a creature.
#include "rules/creature.h"

namespace {
const char* const kGenericEffectIcon = "Graphics/EffectIcons/GenericEffect.png";
}

int cCreature::addEffect(const cMagicEffect& effect, bool allowMark)
{
    // Growing the vector may move every effect: remember where the pointers
    // into it lead, so they can follow.
    int sourcePositions[kEnergyCount];
    for (int e = 0; e < kEnergyCount; ++e) sourcePositions[e] = indexOfEffect(energyResistances_.sources[e]);
    const bool moves = effects_.size() == effects_.capacity();

    effects_.push_back(effect);
    if (moves)
    {
        auto effectAtPosition = [this](std::int32_t position) -> cMagicEffect* {
            if (position < 0 || static_cast<std::size_t>(position) >= effects_.size()) return nullptr;
            return &effects_[static_cast<std::size_t>(position)];
        };
        for (int e = 0; e < kEnergyCount; ++e) energyResistances_.sources[e] = effectAtPosition(sourcePositions[e]);
        for (cEffectGroup& group : derived_.effectGroups)
        {
            for (std::size_t i = 0; i < group.effects.size(); ++i)
                group.effects[i] = i < group.positions.size() ? effectAtPosition(group.positions[i]) : nullptr;
            group.mainEffect = nullptr;
            if (group.mainSlot >= 0 && static_cast<std::size_t>(group.mainSlot) < group.positions.size())
                group.mainEffect = effectAtPosition(group.positions[static_cast<std::size_t>(group.mainSlot)]);
        }
    }
    cMagicEffect& added = effects_.back();
    // The rules' own icon for the effect comes with the rules database; until a
    // caller names one, the generic icon stands in.
    if (added.icon.empty()) added.icon = kGenericEffectIcon;
    if (play_.markNewEffects != 0 && allowMark) added.marks[cMagicEffect::kMarkNew] = 1;
    if (added.type == "Condition") setConditionFlagByName(added.name, 1);
    return static_cast<int>(effects_.size()) - 1;
}

int cCreature::addEffect(const std::string& type, const std::string& name, int amount, const std::string& bonusType,
                         int durationType, int initialRounds, int remainingRounds, const std::string& origin,
                         const std::string& originator, const std::string& originSpell, int originSpellDC,
                         int originalSave, int level, const std::string& icon, int helpTopic,
                         int originatorInitiative, bool allowMark)
{
    cMagicEffect effect;
    effect.type = type;
    effect.name = name;
    effect.amount = amount;
    effect.bonusType = bonusType;
    effect.durationType = static_cast<std::int8_t>(durationType);
    effect.initialRounds = static_cast<std::int8_t>(initialRounds);
    effect.remainingRounds = static_cast<std::int8_t>(remainingRounds);
    effect.origin = origin;
    effect.originator = originator;
    effect.originSpell = originSpell;
    effect.originSpellDC = static_cast<std::int8_t>(originSpellDC);
    effect.originalSave = static_cast<std::int8_t>(originalSave);
    effect.level = static_cast<std::int8_t>(level);
    effect.icon = icon;
    effect.helpTopic = helpTopic;
    effect.originatorInitiative = originatorInitiative;
    return addEffect(effect, allowMark);
}
