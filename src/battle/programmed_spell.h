#pragma once
// One spell or ability that a creature's AI script has programmed ("Tactics
// cast spell" in "Sequential" mode, "Tactics always cast" in "Always" mode).
#include <cstdint>
#include <string>

class cSpell;

class cProgrammedSpell {
public:
    // The command's first parameter, kept as given.
    const std::string& getFirstParameter() const { return m_firstParameter; }
    void setFirstParameter(const std::string& v) { m_firstParameter = v; }
    // The spell or ability, looked up by this name when the entry is taken.
    const std::string& getSpellName() const { return m_spellName; }
    void setSpellName(const std::string& v) { m_spellName = v; }
    // Not a spell of a spell list ("Breath Weapon", an item or ability).
    bool isAbilityOrItem() const { return m_abilityOrItem; }
    void setAbilityOrItem(bool v) { m_abilityOrItem = v; }
    // "Square", "Creature" ...
    const std::string& getTargetKind() const { return m_targetKind; }
    void setTargetKind(const std::string& v) { m_targetKind = v; }
    const std::string& getOptionTextA() const { return m_optionTextA; }
    void setOptionTextA(const std::string& v) { m_optionTextA = v; }
    const std::string& getOptionTextB() const { return m_optionTextB; }
    void setOptionTextB(const std::string& v) { m_optionTextB = v; }
    // "Sequential" or "Always".
    const std::string& getMode() const { return m_mode; }
    void setMode(const std::string& v) { m_mode = v; }
    // The target creature's name when the target kind is "Creature".
    const std::string& getTargetName() const { return m_targetName; }
    void setTargetName(const std::string& v) { m_targetName = v; }
    void* getSpareRef() const { return m_spareRef; }
    void setSpareRef(void* v) { m_spareRef = v; }
    // Target square when the target kind is "Square".
    std::int32_t getTargetX() const { return m_targetX; }
    void setTargetX(std::int32_t v) { m_targetX = v; }
    std::int32_t getTargetY() const { return m_targetY; }
    void setTargetY(std::int32_t v) { m_targetY = v; }
    // The spell found by name when the entry was taken.
    cSpell* getSpell() const { return m_spell; }
    void setSpell(cSpell* v) { m_spell = v; }
    bool isSequentialUsed() const { return m_sequentialUsed; }
    void setSequentialUsed(bool v) { m_sequentialUsed = v; }
    bool isAlwaysUsed() const { return m_alwaysUsed; }
    void setAlwaysUsed(bool v) { m_alwaysUsed = v; }

    void clear() { *this = cProgrammedSpell(); }

private:
    std::string m_firstParameter;
    std::string m_spellName;
    bool m_abilityOrItem = false;
    std::string m_targetKind;
    std::string m_optionTextA;
    std::string m_optionTextB;
    std::string m_mode;
    std::string m_targetName;
    void* m_spareRef = nullptr;
    std::int32_t m_targetX = 0;
    std::int32_t m_targetY = 0;
    cSpell* m_spell = nullptr;
    bool m_sequentialUsed = false;
    bool m_alwaysUsed = false;
};
