#pragma once
// One creature taking part in the fight: what the fight remembers about it
// between turns (its readied or stored action and the values given back when
// it resumes, the creature it attacked last, its AI script's programmed spells
// and tactics, the markers of the threat counts, the damage it has taken).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "battle/programmed_spell.h"
#include "rules/activable_entry.h"

class cCreature;

class cCombatant {
public:
    // Damage tallies: eight damage kinds and five further counters.
    static constexpr int kTallySize = 13;

    cCombatant() = default;
    cCombatant(const std::string& name, cCreature* creature) : m_name(name), m_creature(creature) {}

    // Clears what the fight remembers of the creature: readied action, AI
    // target, damage tallies, markers, programmed spells, tactics and the
    // repeated casting. The name, creature, initiative, stored activation and
    // the stored flag, int and text are kept.
    void reset();

    // Readied parameter 0 or 1 (1 is the metamagic code); 0 outside.
    std::int32_t getReadiedParam(int i) const { return i == 0 || i == 1 ? m_readiedParams[static_cast<std::size_t>(i)] : 0; }
    void setReadiedParam(int i, std::int32_t v)
    {
        if (i == 0 || i == 1)
            m_readiedParams[static_cast<std::size_t>(i)] = v;
    }
    // The readied action, its parameters, texts and the values given back
    // when it resumes; clearReadiedState keeps the plain name and its values.
    void clearReadiedAction();
    void clearReadiedState();
    // Kinds 24, 25, 26 and 30 are taken up again at the creature's next turn.
    bool resumesAtNextTurn() const;

    // The first programmed spell of that name not yet taken in sequence.
    cProgrammedSpell* findUnusedProgrammedSpell(const std::string& spellName);

    // Adds to the damage kind's counter of both tallies ("Physical", "Fire",
    // "Cold", "Acid", "Electricity", "Sonic", "Negative" or "Positive",
    // "Force"); any other kind changes nothing.
    void addDamageTally(const std::string& damageKind, std::int32_t amount);
    std::int32_t getDamageTally(const std::string& damageKind, bool secondTally) const;
    // Clears the first tally (it counts one round).
    void clearDamageTally() { m_damageThisRound.fill(0); }

    // The creature's tag; creature references are looked up again by it.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    // The creature chose to wait this round.
    bool hasWaited() const { return m_hasWaited; }
    void setHasWaited(bool v) { m_hasWaited = v; }
    // The creature this entry stands for.
    cCreature* getCombatantCreature() const { return m_creature; }
    void setCombatantCreature(cCreature* v) { m_creature = v; }
    // Marker of a threat count along a path preview: each enemy counts once.
    bool isThreatCounted() const { return m_threatCounted; }
    void setThreatCounted(bool v) { m_threatCounted = v; }
    // Marker of a real move: this enemy's attack of opportunity is not provoked again.
    bool isProvokedThisMove() const { return m_provokedThisMove; }
    void setProvokedThisMove(bool v) { m_provokedThisMove = v; }
    // Kind of the readied or stored action.
    std::int32_t getReadiedAction() const { return m_readiedAction; }
    void setReadiedAction(std::int32_t v) { m_readiedAction = v; }
    // Tag of a creature kept with the readied action (a counterspell's target).
    const std::string& getStoredTextA() const { return m_storedTextA; }
    void setStoredTextA(const std::string& v) { m_storedTextA = v; }
    // Tag of the creature the readied action watches; emptied when it goes away.
    const std::string& getStoredActionName() const { return m_storedActionName; }
    void setStoredActionName(const std::string& v) { m_storedActionName = v; }
    // Values given back when spellcasting resumes.
    std::int32_t getResumeParamA() const { return m_resumeParamA; }
    void setResumeParamA(std::int32_t v) { m_resumeParamA = v; }
    std::int32_t getResumeParamB() const { return m_resumeParamB; }
    void setResumeParamB(std::int32_t v) { m_resumeParamB = v; }
    std::int32_t getResumeSpellLevel() const { return m_resumeSpellLevel; }
    void setResumeSpellLevel(std::int32_t v) { m_resumeSpellLevel = v; }
    std::int32_t getResumeSlotLevel() const { return m_resumeSlotLevel; }
    void setResumeSlotLevel(std::int32_t v) { m_resumeSlotLevel = v; }
    const std::string& getResumeCastingOption() const { return m_resumeCastingOption; }
    void setResumeCastingOption(const std::string& v) { m_resumeCastingOption = v; }
    const std::string& getResumeCastingNote() const { return m_resumeCastingNote; }
    void setResumeCastingNote(const std::string& v) { m_resumeCastingNote = v; }
    // Texts of the creature's token display.
    std::vector<std::string>& getTokenTexts() { return m_tokenTexts; }
    const std::vector<std::string>& getTokenTexts() const { return m_tokenTexts; }
    const std::string& getResumePlainName() const { return m_resumePlainName; }
    void setResumePlainName(const std::string& v) { m_resumePlainName = v; }
    std::vector<std::int32_t>& getReadiedValues() { return m_readiedValues; }
    const std::vector<std::int32_t>& getReadiedValues() const { return m_readiedValues; }
    // The activation kept with a stored action.
    cActivableEntry& getStoredActivation() { return m_storedActivation; }
    const cActivableEntry& getStoredActivation() const { return m_storedActivation; }
    // Kept across resets.
    bool isStoredFlag() const { return m_storedFlag; }
    void setStoredFlag(bool v) { m_storedFlag = v; }
    std::int32_t getStoredInt() const { return m_storedInt; }
    void setStoredInt(std::int32_t v) { m_storedInt = v; }
    const std::string& getStoredText() const { return m_storedText; }
    void setStoredText(const std::string& v) { m_storedText = v; }
    // The creature this combatant attacked last while acting.
    cCreature* getLastAttackTarget() const { return m_lastAttackTarget; }
    void setLastAttackTarget(cCreature* v) { m_lastAttackTarget = v; }
    // Tag of that creature, for the relinking.
    const std::string& getLastAttackTargetName() const { return m_lastAttackTargetName; }
    void setLastAttackTargetName(const std::string& v) { m_lastAttackTargetName = v; }
    void* getAiPointer() const { return m_aiPointer; }
    void setAiPointer(void* v) { m_aiPointer = v; }
    const std::string& getAiText() const { return m_aiText; }
    void setAiText(const std::string& v) { m_aiText = v; }
    // Chance to hit of this enemy's attack of opportunity, drawn by the map.
    cFlaggedInt& getAooHitChance() { return m_aooHitChance; }
    const cFlaggedInt& getAooHitChance() const { return m_aooHitChance; }
    // Spells the creature's AI script has programmed.
    std::vector<cProgrammedSpell>& getProgrammedSpells() { return m_programmedSpells; }
    const std::vector<cProgrammedSpell>& getProgrammedSpells() const { return m_programmedSpells; }
    // Turns the creature holds its position.
    std::int32_t getHoldTurns() const { return m_holdTurns; }
    void setHoldTurns(std::int32_t v) { m_holdTurns = v; }
    // Turns held so far.
    std::int32_t getTurnsHeld() const { return m_turnsHeld; }
    void setTurnsHeld(std::int32_t v) { m_turnsHeld = v; }
    // Switches and threshold of the run-away tactics.
    bool isTacticsAll() const { return m_tacticsAll; }
    void setTacticsAll(bool v) { m_tacticsAll = v; }
    bool isTacticsAnd() const { return m_tacticsAnd; }
    void setTacticsAnd(bool v) { m_tacticsAnd = v; }
    bool isTacticsOr() const { return m_tacticsOr; }
    void setTacticsOr(bool v) { m_tacticsOr = v; }
    bool isTacticsAllies() const { return m_tacticsAllies; }
    void setTacticsAllies(bool v) { m_tacticsAllies = v; }
    std::int32_t getTacticsPercent() const { return m_tacticsPercent; }
    void setTacticsPercent(std::int32_t v) { m_tacticsPercent = v; }
    const std::string& getTacticsText() const { return m_tacticsText; }
    void setTacticsText(const std::string& v) { m_tacticsText = v; }
    std::int32_t getTacticsKind() const { return m_tacticsKind; }
    void setTacticsKind(std::int32_t v) { m_tacticsKind = v; }
    // Initiative value; the combatants are kept in order of it, highest first.
    std::int32_t getInitiative() const { return m_initiative; }
    void setInitiative(std::int32_t v) { m_initiative = v; }
    // State of an activation's repeated casting.
    bool isAutoRecastActive() const { return m_autoRecastActive; }
    void setAutoRecastActive(bool v) { m_autoRecastActive = v; }
    const std::string& getAutoRecastName() const { return m_autoRecastName; }
    void setAutoRecastName(const std::string& v) { m_autoRecastName = v; }
    std::int32_t getAutoRecastCount() const { return m_autoRecastCount; }
    void setAutoRecastCount(std::int32_t v) { m_autoRecastCount = v; }


private:
    std::string m_name;
    bool m_hasWaited = false;
    cCreature* m_creature = nullptr;
    bool m_threatCounted = false;
    bool m_provokedThisMove = false;
    std::int32_t m_readiedAction = 0;
    std::string m_storedTextA;
    std::string m_storedActionName;
    std::int32_t m_resumeParamA = 0;
    std::int32_t m_resumeParamB = 0;
    std::int32_t m_resumeSpellLevel = 0;
    std::int32_t m_resumeSlotLevel = 0;
    std::string m_resumeCastingOption;
    std::string m_resumeCastingNote;
    std::vector<std::string> m_tokenTexts;
    std::string m_resumePlainName;
    std::vector<std::int32_t> m_readiedValues;
    cActivableEntry m_storedActivation;
    bool m_storedFlag = false;
    std::int32_t m_storedInt = 0;
    std::string m_storedText;
    cCreature* m_lastAttackTarget = nullptr;
    std::string m_lastAttackTargetName;
    void* m_aiPointer = nullptr;
    std::string m_aiText;
    cFlaggedInt m_aooHitChance;
    std::vector<cProgrammedSpell> m_programmedSpells;
    std::int32_t m_holdTurns = 0;
    std::int32_t m_turnsHeld = 0;
    bool m_tacticsAll = false;
    bool m_tacticsAnd = false;
    bool m_tacticsOr = false;
    bool m_tacticsAllies = false;
    std::int32_t m_tacticsPercent = 0;
    std::string m_tacticsText;
    std::int32_t m_tacticsKind = 0;
    std::int32_t m_initiative = 0;
    bool m_autoRecastActive = false;
    std::string m_autoRecastName;
    std::int32_t m_autoRecastCount = 0;

    std::array<std::int32_t, 2> m_readiedParams{};
    std::array<std::int32_t, kTallySize> m_damageThisRound{};
    std::array<std::int32_t, kTallySize> m_damageThisFight{};
};
