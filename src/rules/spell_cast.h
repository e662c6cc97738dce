#pragma once
// The computer opponent's description of one candidate use of a spell: which
// spell, option and metamagic, where, and how good.
#include <cstdint>
#include <string>

class cCreature;
class cSpell;

class cSpellCast
{
public:
    cSpellCast() = default;
    // Back to the state of a new record: empty texts, null pointers, zeros.
    void reset() { *this = cSpellCast(); }

    const std::string& getAbilityName() const { return abilityName; }
    void setAbilityName(const std::string& v) { abilityName = v; }
    cSpell* getSpell() const { return spell; }
    void setSpell(cSpell* v) { spell = v; }
    const std::string& getOption() const { return option; }
    void setOption(const std::string& v) { option = v; }
    std::int32_t getMetamagic() const { return metamagic; }
    void setMetamagic(std::int32_t v) { metamagic = v; }
    std::int32_t getActionValue() const { return actionValue; }
    void setActionValue(std::int32_t v) { actionValue = v; }
    std::int32_t getManifesterLevel() const { return manifesterLevel; }
    void setManifesterLevel(std::int32_t v) { manifesterLevel = v; }
    bool isScored() const { return scored != 0; }
    void setScored(bool v) { scored = v ? 1 : 0; }
    float getScore() const { return score; }
    void setScore(float v) { score = v; }
    bool hasTargetSquare() const { return targetSquareSet != 0; }
    void setHasTargetSquare(bool v) { targetSquareSet = v ? 1 : 0; }
    std::int32_t getTargetSquareX() const { return targetSquareX; }
    void setTargetSquareX(std::int32_t v) { targetSquareX = v; }
    std::int32_t getTargetSquareY() const { return targetSquareY; }
    void setTargetSquareY(std::int32_t v) { targetSquareY = v; }
    std::int32_t getCornerX() const { return cornerX; }
    void setCornerX(std::int32_t v) { cornerX = v; }
    std::int32_t getCornerY() const { return cornerY; }
    void setCornerY(std::int32_t v) { cornerY = v; }
    bool isActive() const { return active != 0; }
    void setActive(bool v) { active = v ? 1 : 0; }
    cCreature* getTargetCreature() const { return targetCreature; }
    void setTargetCreature(cCreature* v) { targetCreature = v; }
    std::int32_t getAiValue1() const { return aiValue1; }
    void setAiValue1(std::int32_t v) { aiValue1 = v; }
    std::int32_t getUseIndex() const { return useIndex; }
    void setUseIndex(std::int32_t v) { useIndex = v; }
    std::int32_t getAiValue2() const { return aiValue2; }
    void setAiValue2(std::int32_t v) { aiValue2 = v; }
    bool getAiFlag() const { return aiFlag != 0; }
    void setAiFlag(bool v) { aiFlag = v ? 1 : 0; }
    std::int32_t getPendingValue() const { return pendingValue; }
    void setPendingValue(std::int32_t v) { pendingValue = v; }
    const std::string& getExtraText() const { return extraText; }
    void setExtraText(const std::string& v) { extraText = v; }
    std::int32_t getAiValue3() const { return aiValue3; }
    void setAiValue3(std::int32_t v) { aiValue3 = v; }

private:
    std::string abilityName;
    cSpell* spell = nullptr;  // not owned
    std::string option;
    std::int32_t metamagic = 0;
    std::int32_t actionValue = 0;
    std::int32_t manifesterLevel = 0;
    std::uint8_t scored = 0;
    float score = 0.0f;
    std::uint8_t targetSquareSet = 0;
    std::int32_t targetSquareX = 0;
    std::int32_t targetSquareY = 0;
    std::int32_t cornerX = 0;
    std::int32_t cornerY = 0;
    std::uint8_t active = 0;
    cCreature* targetCreature = nullptr;  // not owned
    std::int32_t aiValue1 = 0;
    std::int32_t useIndex = 0;
    std::int32_t aiValue2 = 0;
    std::uint8_t aiFlag = 0;
    std::int32_t pendingValue = 0;
    std::string extraText;
    std::int32_t aiValue3 = 0;
};

// The metamagic text of a candidate's metamagic number (1 to 6), "" otherwise.
inline std::string metamagicName(std::int32_t metamagic)
{
    static const char* const kNames[] = {"Metamagic Maximise", "Metamagic Empower", "Metamagic Widen",
                                         "Metamagic Heighten", "Metamagic Silent", "Metamagic Still"};
    return metamagic >= 1 && metamagic <= 6 ? kNames[metamagic - 1] : "";
}
