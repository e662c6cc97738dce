// The battle state's answers to the casting rules, and the writing of a
// committed use into the pending action and the turn record.
#include "battle/battle_casting_queries.h"

#include "battle/battle_state.h"
#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_list.h"

bool cBattleCastingQueries::isCombatOn() const { return m_battle.isInCombat(); }

std::string cBattleCastingQueries::actingCreatureTag() const { return m_battle.getActingCreatureTag(); }

bool cBattleCastingQueries::hasCombatantSummonedBy(const std::string& tag) const
{
    for (const cCombatant& combatant : m_battle.getCombatants()) {
        const cCreature* c = combatant.getCombatantCreature();
        if (!c)
            continue;
        for (const cMagicEffect& effect : c->effects())
            if (effect.type == "Condition" && effect.name == "Summoned" && effect.originator == tag)
                return true;
    }
    return false;
}

bool cBattleCastingQueries::turnHasFullRoundAction() const { return m_battle.getCurrentAction().hasFullRoundAction(); }

bool cBattleCastingQueries::turnHasStandardAction() const { return m_battle.getCurrentAction().hasStandardAction(); }

bool cBattleCastingQueries::turnHasMoveAction() const { return m_battle.getCurrentAction().hasMoveAction(); }

bool cBattleCastingQueries::turnFreeActionUsed() const { return m_battle.getCurrentAction().isFreeActionUsed(); }

bool cBattleCastingQueries::turnSpiritBullRushUsed() const
{
    return m_battle.getCurrentAction().isSpiritBullRushUsed();
}

std::string cBattleCastingQueries::pendingMetamagicName() const { return m_battle.getPendingMetamagicName(); }

void cBattleCastingQueries::commitSpellUse(const cSpellUseCommit& use)
{
    cPendingAction& pending = m_battle.getSpellUseRecord();
    cTurnState& turn = m_battle.getCurrentAction();

    // The spell, its index in the module's list and the active creature.
    pending.setSpellName(use.spellName);
    pending.setSpell(use.spell);
    std::int32_t index = 0;
    if (use.spell && pending.getSpellList())
        index = findSpellIndex(*pending.getSpellList(), use.spell->getFullName());
    pending.setSpellIndex(index);
    m_battle.setActiveCreature(use.creature);

    // Option, context and levels.
    pending.setCastingOptions(use.option, nullptr, nullptr);
    pending.setAiPlanText(use.contextText);
    pending.setSpellLevel(use.spellLevel);
    if (use.psionic)
        pending.setSlotLevel(use.slotLevel);

    // Where the activation comes from.
    turn.setItemActivation(false);
    turn.setWandActivation(false);
    turn.setPowerActivation(false);
    turn.setAbilityText(std::string());
    if (use.activationKind == kActivationWand) {
        turn.setWandActivation(true);
    } else if (use.activationKind == kActivationItem) {
        turn.setItemActivation(true);
        turn.setAbilityText(use.activatedItemName);
        if (use.specialAbilityFromEntry && use.entry)
            pending.setSpecialAbility(use.entry->getSpecialAbility());
    }
    if (use.activationKind != kActivationOwnSpell) {
        if (use.entry) {
            if (cCombatant* acting = m_battle.getActingCombatant())
                acting->getStoredActivation().assign(*use.entry);
            pending.setSecondAbility(use.entry->getSpecialAbility());
            pending.setSourceItem(use.entry->getEquipmentEntry());
        }
        pending.getActivationIndex() = cFlaggedInt(true, use.activationIndex);
        if (use.optionFromEntry)
            pending.setCastingOptions(use.entryOption, nullptr, nullptr);
        if (use.creatureIsCaster)
            pending.setCaster(use.creature);
    }

    // Metamagic, carrier and the start of the placement.
    if (use.metamagicCode != kMetamagicNone)
        pending.setMetamagic(use.metamagicCode);
    if (use.carrier)
        pending.setCaster(use.carrier);
    m_battle.setSpellTargetMode(11);
    m_battle.setGameState(3);
    m_battle.setMoveOrActivationStarted(false);
}
