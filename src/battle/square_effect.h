#pragma once
// A terrain or area effect lying on one map square (web, grease, walls,
// quicksand, clouds ...). The battle state keeps two layers of them, one
// record per square, and a list of those that act at the start of a turn.
// Spell placement fills a working record and copies it onto every square of
// the area; the per-creature lists run in parallel, position i of each
// belonging to the creature named at position i of the affected names.
#include <cstdint>
#include <string>
#include <vector>

class cSquareEffect {
public:
    cSquareEffect() = default;

    // Every value back to 0 and every text and list emptied, so that a reset
    // record reused for a new effect inherits nobody the old one touched.
    void reset();

    bool isKindNone() const { return m_kind == 0; }
    // A ground effect, as against a cloud or zone ("Fog cloud", "Silence" ...).
    bool isGroundEffect() const;

    // Whether the name is among the affected creatures; the position of its
    // first occurrence goes to index when given.
    bool findAffectedName(const std::string& name, std::int32_t* index = nullptr) const;
    // The rounds-acted entry of the name's first occurrence; 0 when absent.
    std::int32_t getRoundsActedFor(const std::string& name) const;
    // Appends a creature to the four per-creature lists together.
    void appendAffected(const std::string& name, std::int32_t roundActed, bool acted, std::int32_t lastDamage);

    // Per-creature entries by position: outside the lists a read gives the
    // empty name, 0 or false and a write changes nothing.
    std::string getAffectedName(std::int32_t i) const;
    std::int32_t getRoundActed(std::int32_t i) const;
    void setRoundActed(std::int32_t i, std::int32_t value);
    bool hasActed(std::int32_t i) const;
    void setActed(std::int32_t i, bool acted);
    std::int32_t getLastDamage(std::int32_t i) const;
    void setLastDamage(std::int32_t i, std::int32_t value);

    // Name of the effect ("Web", "Grease", "Wall of fire", "Stinking cloud" ...); empty: no effect.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    // Shared by every square of one effect instance.
    std::int32_t getEffectId() const { return m_effectId; }
    void setEffectId(std::int32_t v) { m_effectId = v; }
    // Dice count of an energy square or spikes, break-free difficulty of a web, base damage of a psionic fog.
    std::int32_t getStrength() const { return m_strength; }
    void setStrength(std::int32_t v) { m_strength = v; }
    // Difficulty class of the effect's saving throw.
    std::int32_t getDifficultyClass() const { return m_difficultyClass; }
    void setDifficultyClass(std::int32_t v) { m_difficultyClass = v; }
    // A second difficulty that only grease gets.
    std::int32_t getBonusValue() const { return m_bonusValue; }
    void setBonusValue(std::int32_t v) { m_bonusValue = v; }
    // Kind code given by the placing spell; 5 is left out by the dismiss and listing code.
    std::int8_t getKind() const { return m_kind; }
    void setKind(std::int8_t v) { m_kind = v; }
    // Rounds left; lowered at the start of each turn of its initiative rank.
    std::int32_t getRoundsLeft() const { return m_roundsLeft; }
    void setRoundsLeft(std::int32_t v) { m_roundsLeft = v; }
    // Total duration in rounds.
    std::int32_t getDuration() const { return m_duration; }
    void setDuration(std::int32_t v) { m_duration = v; }
    // Tag of the creature that made the effect.
    const std::string& getSourceName() const { return m_sourceName; }
    void setSourceName(const std::string& v) { m_sourceName = v; }
    // Name of that creature.
    const std::string& getCreatorName() const { return m_creatorName; }
    void setCreatorName(const std::string& v) { m_creatorName = v; }
    std::int32_t getCasterLevel() const { return m_casterLevel; }
    void setCasterLevel(std::int32_t v) { m_casterLevel = v; }
    bool isDurationSet() const { return m_durationSet; }
    void setDurationSet(bool v) { m_durationSet = v; }
    bool isDurationFlagB() const { return m_durationFlagB; }
    void setDurationFlagB(bool v) { m_durationFlagB = v; }
    // Names of the creatures the effect has acted on.
    std::vector<std::string>& getAffectedNames() { return m_affectedNames; }
    const std::vector<std::string>& getAffectedNames() const { return m_affectedNames; }
    // Initiative rank at which the effect acts.
    std::int32_t getInitiativeRank() const { return m_initiativeRank; }
    void setInitiativeRank(std::int32_t v) { m_initiativeRank = v; }
    // Per affected creature: the initiative rank at which it last acted on it.
    std::vector<std::int32_t>& getRoundsActed() { return m_roundsActed; }
    const std::vector<std::int32_t>& getRoundsActed() const { return m_roundsActed; }
    // Per affected creature: one bit.
    std::vector<bool>& getActedThisRound() { return m_actedThisRound; }
    const std::vector<bool>& getActedThisRound() const { return m_actedThisRound; }
    // Per affected creature: the damage last dealt to it.
    std::vector<std::int32_t>& getLastDamageList() { return m_lastDamageList; }
    const std::vector<std::int32_t>& getLastDamageList() const { return m_lastDamageList; }
    // Column of the square the record lies on.
    std::int32_t getOriginX() const { return m_originX; }
    void setOriginX(std::int32_t v) { m_originX = v; }
    // Row of that square.
    std::int32_t getOriginY() const { return m_originY; }
    void setOriginY(std::int32_t v) { m_originY = v; }
    // Working flags and value of the area-effect application.
    bool isAreaFlagA() const { return m_areaFlagA; }
    void setAreaFlagA(bool v) { m_areaFlagA = v; }
    bool isAreaFlagB() const { return m_areaFlagB; }
    void setAreaFlagB(bool v) { m_areaFlagB = v; }
    std::int32_t getAreaValue() const { return m_areaValue; }
    void setAreaValue(std::int32_t v) { m_areaValue = v; }
    bool isAiMarked() const { return m_aiMarked; }
    void setAiMarked(bool v) { m_aiMarked = v; }
    // Metamagic of the spell that made the effect ("" for none).
    const std::string& getMetamagicName() const { return m_metamagicName; }
    void setMetamagicName(const std::string& v) { m_metamagicName = v; }
    // The creator's transformation is "Elemental Form".
    bool isDamageFlagA() const { return m_damageFlagA; }
    void setDamageFlagA(bool v) { m_damageFlagA = v; }
    // The creator is on the party's side.
    bool isDamageFlagB() const { return m_damageFlagB; }
    void setDamageFlagB(bool v) { m_damageFlagB = v; }
    // The creator has "[All] Spell Penetration".
    bool isDamageFlagC() const { return m_damageFlagC; }
    void setDamageFlagC(bool v) { m_damageFlagC = v; }
    // The creator has "[All] Greater Spell Penetration".
    bool isDamageFlagD() const { return m_damageFlagD; }
    void setDamageFlagD(bool v) { m_damageFlagD = v; }
    // The creator has "[All] Epic Spell Penetration".
    bool isDamageFlagE() const { return m_damageFlagE; }
    void setDamageFlagE(bool v) { m_damageFlagE = v; }
    // The creator's alignment.
    const std::string& getDamageText() const { return m_damageText; }
    void setDamageText(const std::string& v) { m_damageText = v; }
    // The start-of-turn action has been done for the current turn.
    bool isStartOfTurnDone() const { return m_startOfTurnDone; }
    void setStartOfTurnDone(bool v) { m_startOfTurnDone = v; }
    // Extra spell-penetration bonus of the creator.
    std::int32_t getDamageValue() const { return m_damageValue; }
    void setDamageValue(std::int32_t v) { m_damageValue = v; }


private:
    std::string m_name;
    std::int32_t m_effectId = 0;
    std::int32_t m_strength = 0;
    std::int32_t m_difficultyClass = 0;
    std::int32_t m_bonusValue = 0;
    std::int8_t m_kind = 0;
    std::int32_t m_roundsLeft = 0;
    std::int32_t m_duration = 0;
    std::string m_sourceName;
    std::string m_creatorName;
    std::int32_t m_casterLevel = 0;
    bool m_durationSet = false;
    bool m_durationFlagB = false;
    std::vector<std::string> m_affectedNames;
    std::int32_t m_initiativeRank = 0;
    std::vector<std::int32_t> m_roundsActed;
    std::vector<bool> m_actedThisRound;
    std::vector<std::int32_t> m_lastDamageList;
    std::int32_t m_originX = 0;
    std::int32_t m_originY = 0;
    bool m_areaFlagA = false;
    bool m_areaFlagB = false;
    std::int32_t m_areaValue = 0;
    bool m_aiMarked = false;
    std::string m_metamagicName;
    bool m_damageFlagA = false;
    bool m_damageFlagB = false;
    bool m_damageFlagC = false;
    bool m_damageFlagD = false;
    bool m_damageFlagE = false;
    std::string m_damageText;
    bool m_startOfTurnDone = false;
    std::int32_t m_damageValue = 0;

};
