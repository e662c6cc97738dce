// Display events and floating texts, the creature on a square, the start of
// an activation and the attack-outcome record with its sound.
#include <algorithm>

#include "battle/battle_services.h"
#include "battle/battle_state.h"
#include "media/sound_effects.h"
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/weapon.h"

// ---------------------------------------------------------------------------
// Display events

void queueDamageEvent(cDamageEventQueue& queue, const std::string& kind, std::int32_t amount, cCreature* creature,
                      std::int32_t frames, const std::string& sound, bool soundPlayed, cBattleState* battle,
                      const std::string& floatingText, const std::string& caption)
{
    cDamageEvent event;
    event.setKind(kind);
    event.setAmount(amount);
    event.setCreature(creature);
    event.setSoundFile(sound);
    event.setSoundPlayed(soundPlayed);
    event.setDisplayFrames(frames);
    event.setFloatingText(floatingText);
    event.setCaption(caption);
    queue.append(event);
    // A display already running goes on with its own event.
    if (battle && !battle->isDisplayPending()) {
        battle->startDisplayEvent(false);
        battle->setDisplayPending(true);
    }
}

void cBattleState::startDisplayEvent(bool centreAlways)
{
    const cDamageEvent& event = m_damageEvents.current();
    m_displayTimer = event.getDisplayFrames();
    setMarkedCreature(event.getCreature());
    cCreature* const creature = event.getCreature();
    if (!event.getFloatingText().empty())
        showFloatingText(event.getFloatingText(), creature);
    if (!creature || !m_services)
        return;
    if (centreAlways) {
        m_services->centreViewOn(*creature);
        return;
    }
    cViewArea view;
    if (m_services->getMapView(view) &&
        viewMustFollow(view, creature->centrePixelX(), creature->centrePixelY()))
        m_services->centreViewOn(*creature);
}

bool cBattleState::viewMustFollow(const cViewArea& view, std::int32_t x, std::int32_t y)
{
    const std::int32_t centreX = view.left + view.width / 2;
    const std::int32_t centreY = view.top + view.height / 2;
    if (std::abs(x - centreX) <= 192 && std::abs(y - centreY) <= 192)
        return false;
    const bool inside = view.left + 70 < x && x < view.left + view.width - 70 && view.top + 70 < y &&
                        y < view.top + view.height - 70;
    return !inside;
}

void cBattleState::showFloatingText(const std::string& text, cCreature* creature)
{
    if (!creature)
        return;
    cFloatingText& label = creature->newFloatingText();
    label.reset();
    label.text = text;
    label.framesLeft = getTurnStartDelayFrames();
    creature->floatingTexts().push_back(label);
}

void cBattleState::refreshGameScreen(bool show)
{
    if (show)
        m_fullRefreshRequested = true;
    if (m_services)
        m_services->showCombatActions(show);
}

cCreature* cBattleState::getCreatureAtSquare(std::int32_t column, std::int32_t row, const cCreature* except,
                                             std::vector<cCreature*>* list)
{
    if (!m_inCombat)
        return m_services ? m_services->findTokenCreatureAtSquare(column, row, except) : nullptr;
    if (list)
        list->clear();
    cCreature* first = nullptr;
    for (const cCombatant& combatant : m_combatants) {
        cCreature* c = combatant.getCombatantCreature();
        if (!c || c == except || !c->getStateByte() || !c->getMapToken() || !c->occupiesSquare(column, row))
            continue;
        if (!list)
            return c;
        if (std::find(list->begin(), list->end(), c) == list->end())
            list->push_back(c);
        if (!first)
            first = c;
    }
    return first;
}

// ---------------------------------------------------------------------------
// The pending action

void cBattleState::resetPendingAction()
{
    m_pendingAction.resetSpellUseRecord();
    m_activationShown = m_activationFlagA = m_activationFlagB = false;
    m_resumeParamA = m_resumeParamB = 0;
}

void cBattleState::startActivation(cSpell* spell, cCreature* creature)
{
    m_displayTimer = 0;
    setMarkedCreature(nullptr);
    m_displayTimerRunning = false;
    m_pendingAction.setSpell(spell);
    if (spell) {
        const std::string name = spell->getDisplayName(true);
        std::int32_t index = 0;
        if (const cSpellList* spells = m_pendingAction.getSpellList())
            index = findSpellIndex(*spells, name);
        m_pendingAction.setPlainSpellName(name);
        m_pendingAction.setSpellIndex(index);
    }
    m_activeCreature = creature;
    setSpellTargetMode(11);
    m_pendingAction.setPlacementStarted(false);
    m_gameState = 3;
    m_moveOrActivationStarted = false;
    m_activationChosen = true;
    if (m_currentAction.isWandActivation() && creature) {
        m_itemUse.setItemInUse(true);
        m_itemUse.setWand(true);
        m_itemUse.setSpell(spell);
        m_itemUse.setUser(creature);
        m_itemUse.setEquipmentEntry(creature->equipment().find("Right hand", 0));
    }
}

const cActivableEntry* cBattleState::getPendingActivationEntry(const cActivableList* moduleList) const
{
    const cFlaggedInt acting = m_currentAction.getActingCombatant();
    if (acting.isSet() && acting.value != -1) {
        const cCombatant* combatant = getCombatant(acting.value);
        return combatant ? &combatant->getStoredActivation() : nullptr;
    }
    const cFlaggedInt& index = m_pendingAction.getActivationIndex();
    if (index.isSet() && moduleList)
        return moduleList->getAt(index.value);
    return nullptr;
}

// ---------------------------------------------------------------------------
// Attack outcome

void cBattleState::setAttackOutcomeDisplay(cWeapon* weapon, bool rangedAttack, const std::string& outcome,
                                           const std::string& secondText, bool criticalHit)
{
    m_attackOutcomeDisplay.setPending(true);
    m_attackOutcomeDisplay.setWeapon(weapon);
    m_attackOutcomeDisplay.setRangedAttack(rangedAttack);
    m_attackOutcomeDisplay.setOutcomeText(outcome);
    m_attackOutcomeDisplay.setSecondText(secondText);
    m_attackOutcomeDisplay.setCriticalHit(criticalHit);
}

std::string cBattleState::attackSoundFor(const cAttackOutcomeDisplay& record)
{
    const std::string& outcome = record.getOutcomeText();
    if (outcome.empty() || outcome == "None")
        return std::string();
    const cWeapon* weapon = record.getWeapon();
    if (weapon && record.isRangedAttack())
        return outcome == "Hit" ? "Hit by arrow.wav" : "Missed by arrow.wav";
    if (outcome == "Missed Due To Dodge")
        return "Missed by dodging.wav";
    if (outcome == "Missed Due To Shield Or Armour")
        return "Missed by shield or armour.wav";
    if (outcome == "Missed Due To Natural Armour" || outcome == "Hit Absorbed By Damage Reduction")
        return "Missed by natural armour.wav";
    if (outcome != "Hit")
        return std::string();
    if (weapon) {
        const std::string type = weapon->getDamageType();
        if (type == "Slashing")
            return "Hit by slashing.wav";
        if (type == "Bludgeoning")
            return "Hit by bludgeoning.wav";
        if (type == "Piercing")
            return "Hit by piercing.wav";
        return std::string();
    }
    const std::string& attack = record.getSecondText();
    for (const char* name : {"Bite", "Claw", "Talon", "Gore", "Ranged touch"})
        if (attack == name)
            return "Hit by claw.wav";
    if (attack == "Sting")
        return "Hit by piercing.wav";
    for (const char* name : {"Fist", "Slam", "Slap", "Tail slap", "Touch", "Wing", "Tentacle"})
        if (attack == name)
            return "Hit by slam.wav";
    return "Hit by slashing.wav";
}

void cBattleState::playAttackSound(soundManager::SoundBufferManager* sounds)
{
    const std::string outcome = m_attackOutcomeDisplay.getOutcomeText();
    if (outcome.empty() || outcome == "None")
        return;
    const std::string sound = attackSoundFor(m_attackOutcomeDisplay);
    if (sounds && !sound.empty())
        sounds->playSound(sound, false, true, false, false, 1.0f, 100.0f);
    m_attackOutcomeDisplay.clear();
}
