#pragma once
// The one attack being resolved or forecast: who attacks whom with which
// attack option and weapon, the caller's options, the rolls and totals of the
// attack steps, the outcome, and the modifier lists in which the steps collect
// bonuses. The battle state owns one and reuses it for every attack; a copy
// is taken while a forecast runs a nested attack and copied back afterwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature_records.h"

class cBattleState;
class cCreature;
class cTurnState;
class cWeapon;

class cAttackRecord {
public:
    static constexpr int kListOptionCount = 8;

    // All four owned modifier lists made empty, then reset.
    cAttackRecord();
    // An independent copy: owned lists are copied, never shared.
    cAttackRecord(const cAttackRecord& other);
    cAttackRecord& operator=(const cAttackRecord& other);
    ~cAttackRecord() = default;
    // Copies every member; a list the source lacks is missing in the copy too.
    void copyFrom(const cAttackRecord& other);

    // The start of every attack: every member to its reset value; the defence
    // list is emptied, the other three lists, the kept rolls and the
    // concealing spell stay.
    void reset();
    // Between attacks: empties the defence list. The lists themselves live as
    // long as the record.
    void releaseModifierLists();
    // Clears the battle state's per-attack members (damage total, both
    // display queues, stray-arrow values and chances, scratch list, flags).
    void clearBattleAttackState();

    // Stores the battle state's current attacker and target / writes them back.
    void setSavedCreatures(cCreature* attacker, cCreature* target)
    {
        m_savedAttacker = attacker;
        m_savedTarget = target;
    }
    void restoreBattleCreatures();

    // The outcome is one of the four success texts.
    bool isAttackSuccess() const;
    // Whether the attack's course is decided; a decided real attack by an
    // attacker under "True Strike" (with the check asked for and no second
    // run ahead) uses the spell up, and the combat log is refreshed.
    bool finishAttackRoll(bool checkTrueStrike);

    // ---- critical multiplication of breakdowns --------------------------------
    // "Critical " + the name without its first 13 characters (the whole name
    // when shorter); bonuses multiplied when the critical multiples are above
    // 0. Always 1.
    std::int32_t makeCriticalDamageList(cModifierList& list) const;
    // Each bonus entry (a value above 0, a name not ending in "Roll Result")
    // multiplied by 1 + the critical multiples, the total raised to match.
    void multiplyBonuses(cModifierList& list) const;
    void multiplyBonus(cModifierList& list, const std::string& name, bool prefix) const;
    // Adds the source's bonus entries, times the factor, to the same-named
    // entries of the target.
    static void addScaledBonuses(const cModifierList& source, cModifierList& target, std::int32_t factor);
    static void addScaledBonus(const cModifierList& source, cModifierList& target, const std::string& name,
                               bool prefix, std::int32_t factor);
    static bool isBonusEntry(const cModifier& entry);

    cBattleState* getBattleState() const { return m_battleState; }
    void setBattleState(cBattleState* battle) { m_battleState = battle; }
    // The owned lists; null only in a copy of a record that lacked them.
    cModifierList* getArmourClassModifiers() const { return m_armourClassModifiers.get(); }
    cModifierList* getDamageModifiers() const { return m_damageModifiers.get(); }
    cModifierList* getCriticalModifiers() const { return m_criticalModifiers.get(); }
    cModifierList* getExtraModifiers() const { return m_extraModifiers.get(); }
    // Option i of the attack-list builder; false outside.
    bool getListOption(int i) const { return i >= 0 && i < kListOptionCount && m_listOptions[static_cast<std::size_t>(i)]; }
    void setListOption(int i, bool v)
    {
        if (i >= 0 && i < kListOptionCount)
            m_listOptions[static_cast<std::size_t>(i)] = v;
    }

    cCreature* getAttacker() const { return m_attacker; }
    void setAttacker(cCreature* v) { m_attacker = v; }
    cCreature* getTarget() const { return m_target; }
    void setTarget(cCreature* v) { m_target = v; }
    // Index of the attack option in the attacker's attack list.
    std::int32_t getAttackEntryIndex() const { return m_attackEntryIndex; }
    void setAttackEntryIndex(std::int32_t v) { m_attackEntryIndex = v; }
    // First option given to the attack-list builder.
    bool isListOptionA() const { return m_listOptionA; }
    void setListOptionA(bool v) { m_listOptionA = v; }
    // The attack is only forecast: nothing is rolled or applied.
    bool isForecastOnly() const { return m_forecastOnly; }
    void setForecastOnly(bool v) { m_forecastOnly = v; }
    // The attack is a grapple attack.
    bool isGrappleAttack() const { return m_grappleAttack; }
    void setGrappleAttack(bool v) { m_grappleAttack = v; }
    // With grappleAttack: the attack ends after the grapple roll.
    bool isGrappleOnly() const { return m_grappleOnly; }
    void setGrappleOnly(bool v) { m_grappleOnly = v; }
    // Receives a copy of the attacker's rebuilt attack list.
    cAttackList* getCopyOutAttackList() const { return m_copyOutAttackList; }
    void setCopyOutAttackList(cAttackList* v) { m_copyOutAttackList = v; }
    // Receives the attack entry used.
    cAttackEntry** getEntryOut() const { return m_entryOut; }
    void setEntryOut(cAttackEntry** v) { m_entryOut = v; }
    bool isSunderAttack() const { return m_sunderAttack; }
    void setSunderAttack(bool v) { m_sunderAttack = v; }
    bool isDisarmAttack() const { return m_disarmAttack; }
    void setDisarmAttack(bool v) { m_disarmAttack = v; }
    bool isFeintAttack() const { return m_feintAttack; }
    void setFeintAttack(bool v) { m_feintAttack = v; }
    bool isSmiteAttack() const { return m_smiteAttack; }
    void setSmiteAttack(bool v) { m_smiteAttack = v; }
    // Total of the opposing side's modifiers in a manoeuvre.
    std::int32_t getOpposingTotal() const { return m_opposingTotal; }
    void setOpposingTotal(std::int32_t v) { m_opposingTotal = v; }
    // Total of the attack roll's modifiers.
    std::int32_t getAttackTotal() const { return m_attackTotal; }
    void setAttackTotal(std::int32_t v) { m_attackTotal = v; }
    // Natural d20 of the attack roll.
    std::int32_t getAttackRoll() const { return m_attackRoll; }
    void setAttackRoll(std::int32_t v) { m_attackRoll = v; }
    // The roll tested for automatic failure and success.
    std::int32_t getNaturalRoll() const { return m_naturalRoll; }
    void setNaturalRoll(std::int32_t v) { m_naturalRoll = v; }
    // The roll against a concealment chance.
    std::int32_t getConcealmentCheck() const { return m_concealmentCheck; }
    void setConcealmentCheck(std::int32_t v) { m_concealmentCheck = v; }
    // The concealment roll of the defence step.
    std::int32_t getConcealmentRoll() const { return m_concealmentRoll; }
    void setConcealmentRoll(std::int32_t v) { m_concealmentRoll = v; }
    // The roll to bypass a resistance to critical hits.
    std::int32_t getFortificationRoll() const { return m_fortificationRoll; }
    void setFortificationRoll(std::int32_t v) { m_fortificationRoll = v; }
    // Nested forecast of an attack on the creature that gives soft cover.
    bool isRepeatedAttack() const { return m_repeatedAttack; }
    void setRepeatedAttack(bool v) { m_repeatedAttack = v; }
    // The roll steps run once more.
    bool isRedirected() const { return m_redirected; }
    void setRedirected(bool v) { m_redirected = v; }
    bool isRangedAttack() const { return m_rangedAttack; }
    void setRangedAttack(bool v) { m_rangedAttack = v; }
    bool isTouchAttack() const { return m_touchAttack; }
    void setTouchAttack(bool v) { m_touchAttack = v; }
    // The attack roll hits.
    bool isHit() const { return m_hit; }
    void setHit(bool v) { m_hit = v; }
    // Lowest natural roll that threatens a critical hit.
    std::int32_t getThreatRange() const { return m_threatRange; }
    void setThreatRange(std::int32_t v) { m_threatRange = v; }
    cWeapon* getWeapon() const { return m_weapon; }
    void setWeapon(cWeapon* v) { m_weapon = v; }
    // The attack total reached the target's armour class plus the skewer margin.
    bool isSkewer() const { return m_skewer; }
    void setSkewer(bool v) { m_skewer = v; }
    // Natural attack used.
    cNaturalAttack* getNaturalAttack() const { return m_naturalAttack; }
    void setNaturalAttack(cNaturalAttack* v) { m_naturalAttack = v; }
    // Name of the natural attack used ("Bite", "Claw" ...).
    const std::string& getAttackName() const { return m_attackName; }
    void setAttackName(const std::string& v) { m_attackName = v; }
    // A critical hit was confirmed, or the attack is a coup de grace.
    bool isCriticalHit() const { return m_criticalHit; }
    void setCriticalHit(bool v) { m_criticalHit = v; }
    // The roll threatens a critical hit.
    bool isCriticalThreat() const { return m_criticalThreat; }
    void setCriticalThreat(bool v) { m_criticalThreat = v; }
    bool isAutomaticSuccess() const { return m_automaticSuccess; }
    void setAutomaticSuccess(bool v) { m_automaticSuccess = v; }
    bool isManoeuvreSucceeded() const { return m_manoeuvreSucceeded; }
    void setManoeuvreSucceeded(bool v) { m_manoeuvreSucceeded = v; }
    bool isConcealmentFailed() const { return m_concealmentFailed; }
    void setConcealmentFailed(bool v) { m_concealmentFailed = v; }
    std::int32_t getTargetArmourClass() const { return m_targetArmourClass; }
    void setTargetArmourClass(std::int32_t v) { m_targetArmourClass = v; }
    std::int32_t getDefenceValue() const { return m_defenceValue; }
    void setDefenceValue(std::int32_t v) { m_defenceValue = v; }
    bool isCoupDeGrace() const { return m_coupDeGrace; }
    void setCoupDeGrace(bool v) { m_coupDeGrace = v; }
    // The attacker is not the acting creature.
    bool isAttackOfOpportunity() const { return m_attackOfOpportunity; }
    void setAttackOfOpportunity(bool v) { m_attackOfOpportunity = v; }
    cTurnState* getTurnRecord() const { return m_turnRecord; }
    void setTurnRecord(cTurnState* v) { m_turnRecord = v; }
    // The creature whose turn it is.
    cCreature* getActingCreature() const { return m_actingCreature; }
    void setActingCreature(cCreature* v) { m_actingCreature = v; }
    // The attacker's attack list.
    cAttackList* getAttackList() const { return m_attackList; }
    void setAttackList(cAttackList* v) { m_attackList = v; }
    // "Attack Failure Missed", "Attack Success Not Killed" ...
    const std::string& getOutcome() const { return m_outcome; }
    void setOutcome(const std::string& v) { m_outcome = v; }
    // The attack's course is decided; the pipeline stops at its next end test.
    bool isAttackDecided() const { return m_attackDecided; }
    void setAttackDecided(bool v) { m_attackDecided = v; }
    // After the manoeuvre steps the pipeline goes straight to damage and outcome.
    bool isSkipToDamage() const { return m_skipToDamage; }
    void setSkipToDamage(bool v) { m_skipToDamage = v; }
    std::int32_t getConcealmentPercent() const { return m_concealmentPercent; }
    void setConcealmentPercent(std::int32_t v) { m_concealmentPercent = v; }
    const std::string& getConcealmentSource() const { return m_concealmentSource; }
    void setConcealmentSource(const std::string& v) { m_concealmentSource = v; }
    // Kept by the reset.
    const std::string& getConcealingSpell() const { return m_concealingSpell; }
    void setConcealingSpell(const std::string& v) { m_concealingSpell = v; }
    // The target's "Damage Reduction" spell effects drawn on; -1 none.
    std::int32_t getDamageReductionEntryA() const { return m_damageReductionEntryA; }
    void setDamageReductionEntryA(std::int32_t v) { m_damageReductionEntryA = v; }
    std::int32_t getDamageReductionEntryB() const { return m_damageReductionEntryB; }
    void setDamageReductionEntryB(std::int32_t v) { m_damageReductionEntryB = v; }
    bool isDamageFlagA() const { return m_damageFlagA; }
    void setDamageFlagA(bool v) { m_damageFlagA = v; }
    std::int32_t getDamageValueC() const { return m_damageValueC; }
    void setDamageValueC(std::int32_t v) { m_damageValueC = v; }
    bool isDamageFlagB() const { return m_damageFlagB; }
    void setDamageFlagB(bool v) { m_damageFlagB = v; }
    // The critical multiplier less one.
    std::int32_t getCriticalMultiples() const { return m_criticalMultiples; }
    void setCriticalMultiples(std::int32_t v) { m_criticalMultiples = v; }
    std::int32_t getDamageMultiplier() const { return m_damageMultiplier; }
    void setDamageMultiplier(std::int32_t v) { m_damageMultiplier = v; }
    bool isSlashingHit() const { return m_slashingHit; }
    void setSlashingHit(bool v) { m_slashingHit = v; }
    bool isUndeadDestroyed() const { return m_undeadDestroyed; }
    void setUndeadDestroyed(bool v) { m_undeadDestroyed = v; }
    // The natural-attack damage entry being handled.
    cNaturalAttackDamage* getDamageEntry() const { return m_damageEntry; }
    void setDamageEntry(cNaturalAttackDamage* v) { m_damageEntry = v; }
    std::int32_t getDamageEntryIndex() const { return m_damageEntryIndex; }
    void setDamageEntryIndex(std::int32_t v) { m_damageEntryIndex = v; }
    bool isExtraEnergyDice() const { return m_extraEnergyDice; }
    void setExtraEnergyDice(bool v) { m_extraEnergyDice = v; }
    // The attack is the touch attack of a spell.
    bool isSpellAttack() const { return m_spellAttack; }
    void setSpellAttack(bool v) { m_spellAttack = v; }
    // d20 results counted by the nested forecast; kept by the reset.
    std::vector<std::int32_t>& getKeptRolls() { return m_keptRolls; }
    const std::vector<std::int32_t>& getKeptRolls() const { return m_keptRolls; }
    // The defence step skips the line-of-sight test.
    bool isSkipSightTest() const { return m_skipSightTest; }
    void setSkipSightTest(bool v) { m_skipSightTest = v; }
    // The attack may rend.
    bool isMayRend() const { return m_mayRend; }
    void setMayRend(bool v) { m_mayRend = v; }
    bool isEnergyBonusApplied() const { return m_energyBonusApplied; }
    void setEnergyBonusApplied(bool v) { m_energyBonusApplied = v; }
    // The target's square nearest to the attacker.
    std::int32_t getTargetSquareX() const { return m_targetSquareX; }
    void setTargetSquareX(std::int32_t v) { m_targetSquareX = v; }
    std::int32_t getTargetSquareY() const { return m_targetSquareY; }
    void setTargetSquareY(std::int32_t v) { m_targetSquareY = v; }
    const std::string& getSourceText() const { return m_sourceText; }
    void setSourceText(const std::string& v) { m_sourceText = v; }
    // Hit points the target lost in the hit-point step.
    std::int32_t getHitPointsLost() const { return m_hitPointsLost; }
    void setHitPointsLost(std::int32_t v) { m_hitPointsLost = v; }
    // The saving throw under way is against grease.
    bool isGreaseSave() const { return m_greaseSave; }
    void setGreaseSave(bool v) { m_greaseSave = v; }
    // A "Reflex" save may halve the damage.
    bool isReflexHalf() const { return m_reflexHalf; }
    void setReflexHalf(bool v) { m_reflexHalf = v; }
    // The battle state's current attacker and target when the attack began.
    cCreature* getSavedAttacker() const { return m_savedAttacker; }
    void setSavedAttacker(cCreature* v) { m_savedAttacker = v; }
    cCreature* getSavedTarget() const { return m_savedTarget; }
    void setSavedTarget(cCreature* v) { m_savedTarget = v; }
    bool isFinalOption() const { return m_finalOption; }
    void setFinalOption(bool v) { m_finalOption = v; }


private:
    cBattleState* m_battleState = nullptr;
    cCreature* m_attacker = nullptr;
    cCreature* m_target = nullptr;
    std::int32_t m_attackEntryIndex = 0;
    bool m_listOptionA = false;
    bool m_forecastOnly = false;
    bool m_grappleAttack = false;
    bool m_grappleOnly = false;
    cAttackList* m_copyOutAttackList = nullptr;
    cAttackEntry** m_entryOut = nullptr;
    bool m_sunderAttack = false;
    bool m_disarmAttack = false;
    bool m_feintAttack = false;
    bool m_smiteAttack = false;
    std::int32_t m_opposingTotal = 0;
    std::int32_t m_attackTotal = 0;
    std::int32_t m_attackRoll = 0;
    std::int32_t m_naturalRoll = 0;
    std::int32_t m_concealmentCheck = 0;
    std::int32_t m_concealmentRoll = 0;
    std::int32_t m_fortificationRoll = 0;
    bool m_repeatedAttack = false;
    bool m_redirected = false;
    bool m_rangedAttack = false;
    bool m_touchAttack = false;
    bool m_hit = false;
    std::int32_t m_threatRange = 0;
    cWeapon* m_weapon = nullptr;
    bool m_skewer = false;
    cNaturalAttack* m_naturalAttack = nullptr;
    std::string m_attackName;
    bool m_criticalHit = false;
    bool m_criticalThreat = false;
    bool m_automaticSuccess = false;
    bool m_manoeuvreSucceeded = false;
    bool m_concealmentFailed = false;
    std::int32_t m_targetArmourClass = 0;
    std::int32_t m_defenceValue = 0;
    bool m_coupDeGrace = false;
    bool m_attackOfOpportunity = false;
    cTurnState* m_turnRecord = nullptr;
    cCreature* m_actingCreature = nullptr;
    cAttackList* m_attackList = nullptr;
    std::string m_outcome;
    bool m_attackDecided = false;
    bool m_skipToDamage = false;
    std::int32_t m_concealmentPercent = 0;
    std::string m_concealmentSource;
    std::string m_concealingSpell;
    std::int32_t m_damageReductionEntryA = -1;
    std::int32_t m_damageReductionEntryB = -1;
    bool m_damageFlagA = false;
    std::int32_t m_damageValueC = -1;
    bool m_damageFlagB = false;
    std::int32_t m_criticalMultiples = -1;
    std::int32_t m_damageMultiplier = 1;
    bool m_slashingHit = false;
    bool m_undeadDestroyed = false;
    cNaturalAttackDamage* m_damageEntry = nullptr;
    std::int32_t m_damageEntryIndex = 0;
    bool m_extraEnergyDice = false;
    bool m_spellAttack = false;
    std::vector<std::int32_t> m_keptRolls;
    bool m_skipSightTest = false;
    bool m_mayRend = false;
    bool m_energyBonusApplied = false;
    std::int32_t m_targetSquareX = 0;
    std::int32_t m_targetSquareY = 0;
    std::string m_sourceText;
    std::int32_t m_hitPointsLost = 0;
    bool m_greaseSave = false;
    bool m_reflexHalf = false;
    cCreature* m_savedAttacker = nullptr;
    cCreature* m_savedTarget = nullptr;
    bool m_finalOption = false;

    std::unique_ptr<cModifierList> m_armourClassModifiers;
    std::unique_ptr<cModifierList> m_damageModifiers;
    std::unique_ptr<cModifierList> m_criticalModifiers;
    std::unique_ptr<cModifierList> m_extraModifiers;
    std::array<bool, kListOptionCount> m_listOptions{};
};
