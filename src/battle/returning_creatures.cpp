// What the battle shows when a creature comes back into play or is unsummoned.
#include "battle/battle_state.h"
#include "rules/creature.h"

namespace {

// The targeting mode under which a running script does not hold these displays back.
constexpr std::int32_t kDisplayDuringScriptMode = 10;

} // namespace

void cBattleState::showCreatureReturned(cCreature& creature, bool scriptRunning)
{
    if (scriptRunning && m_targetingMode != kDisplayDuringScriptMode)
        return;
    m_damageEvents.clear();
    const std::string kind = "Damage Yellow Sparkle";
    queueDamageEvent(m_damageEvents, kind, 0, &creature, getEffectDisplayFrames(kind), "Magic healed.wav", false, this,
                     "", "");
}

void cBattleState::showUnsummoned(cCreature& creature)
{
    m_damageEvents.clear();
    queueDamageEvent(m_damageEvents, "Damage Fade Out", 0, &creature, getDamageDisplayFrames(),
                     "Magic counterspelled.wav", false, this, "Unsummoned", "");
}

void cBattleState::clearDisplayAfterScriptedUnsummon(bool scriptRunning)
{
    if (!scriptRunning || m_targetingMode == kDisplayDuringScriptMode)
        return;
    m_damageEvents.clear();
    m_displayTimer = 0;
    setMarkedCreature(nullptr);
    m_resolverHold = false;
}

void cBattleState::stopSparkleDisplay()
{
    if (!m_sparkleQueueShown)
        return;
    m_sparkleQueueShown = false;
    m_sparkleEvents.clear();
}
