// Stand in for the rules that end named conditions and set hit points until
// their own sources land.
#include "rules/creature.h"

int cCreature::updateConditions(const std::string& name, bool logMessage, bool keepPermanent, cGameServices* game,
                                bool runEndHandler, bool limitByDuration, std::int32_t highestDuration)
{
    (void)logMessage;
    (void)game;
    (void)runEndHandler;
    (void)limitByDuration;
    (void)highestDuration;
    int removed = 0;
    for (int position = static_cast<int>(effects_.size()); position-- > 0;) {
        const cMagicEffect& effect = effects_[static_cast<std::size_t>(position)];
        if (effect.type != "Condition" || effect.name != name) continue;
        if (keepPermanent && effect.durationType == kDurationPermanent) continue;
        if (eraseEffectKeepingLinks(position)) ++removed;
    }
    if (removed > 0) setConditionFlagByName(name, 0);
    return removed;
}

void cCreature::endGrapple()
{
    cCreature* partner = grapplePartner();
    for (cCreature* held : {this, partner}) {
        if (held == nullptr) continue;
        held->updateConditions("Grappling", false, false, nullptr, true, false, 0);
        held->updateConditions("Pinned", false, false, nullptr, true, false, 0);
    }
}

void cCreature::healOrHarm(std::int32_t newHitPoints, bool propagate)
{
    (void)propagate;
    hitPoints_ = newHitPoints;
}
