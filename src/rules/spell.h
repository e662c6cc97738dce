#pragma once
// The spell record: one spell, psionic power or spell-like effect with its
// names, level, caster class, costs, targeting, area, components,
// presentation, opponent hints, metamagic permissions and effect entries.
// Plain data copied by value.
//
// The readers here return the stored fields. Readers that apply the rules of
// a caster, a metamagic or an energy choice join the spell rules.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_helpers.h"


class cSpellEffect {
public:
    std::string kind;
    std::string data;
    std::string duration;
    std::string quantity;
    std::string numberOfDice;
    std::string savingThrow;
    uint8_t spellResistance = 0;
    std::string descriptor;

    std::string getKind() const { return kind; }
    void setKind(const std::string& v) { kind = v; }
    std::string getStoredData() const { return data; }
    void setData(const std::string& v) { data = v; }
    std::string getDuration() const { return duration; }
    void setDuration(const std::string& v) { duration = v; }
    std::string getQuantity() const { return quantity; }
    void setQuantity(const std::string& v) { quantity = v; }
    std::string getNumberOfDice() const { return numberOfDice; }
    void setNumberOfDice(const std::string& v) { numberOfDice = v; }
    std::string getSavingThrow() const { return savingThrow; }
    void setSavingThrow(const std::string& v) { savingThrow = v; }
    bool allowsSpellResistance() const { return spellResistance != 0; }
    void setSpellResistance(bool v) { spellResistance = v ? 1 : 0; }
    std::string getStoredDescriptor() const { return descriptor; }
    void setDescriptor(const std::string& v) { descriptor = v; }
};

class cSpell {
public:
    std::string name;
    std::string iconPath;
    std::string description;
    int32_t goldCost = 0;
    int32_t xpCost = 0;
    int8_t level = 0;
    std::string casterClass;
    std::string aiType;
    std::string aiFrequency;
    std::string target;
    uint8_t spreadsFlag = 0;
    uint8_t alliesSkipSavesFlag = 0;
    uint8_t alliesOnly = 0;
    uint8_t enemiesOnly = 0;
    std::string range;
    std::string castingTime;
    std::string school;
    std::string descriptor1;
    std::string descriptor2;
    uint8_t verbal = 0;
    uint8_t somatic = 0;
    int8_t radiusOrLength = 0;
    int8_t height = 0;
    std::string timesRepeated;
    uint8_t sameTargetOnce = 0;
    uint8_t rangedTouch = 0;
    uint8_t meleeTouch = 0;
    std::string visualEffect;
    std::string arrowType;
    std::string effectColour;
    std::string burstSound;
    std::string affectedSound;
    std::string notAffectedSound;
    std::vector<cSpellEffect> effects;
    uint8_t mayBeMaximised = 0;
    uint8_t mayBeEmpowered = 0;
    uint8_t mayBeWidened = 0;
    std::string augmentation;
    uint8_t mayBeSilenced = 0;
    uint8_t mayBeStilled = 0;
    uint8_t availableAtLevelUp = 1;
    std::string shortName;

    // Copies every field, the effect entries included.
    void assign(const cSpell& other)
    {
        if (this != &other) *this = other;
    }

    // The short name cached by the display-name rule ("" until it was filled).
    std::string getName() const { return shortName; }
    // The full name as stored.
    std::string getFullName() const { return name; }
    void setShortName(const std::string& v) { shortName = v; }
    // With shortForm: the short name kept in the record; when none is kept yet,
    // the full name cut before its first "(" with one blank before the cut
    // dropped, which is then kept. Otherwise the full name.
    std::string getDisplayName(bool shortForm)
    {
        if (shortForm && !shortName.empty()) return shortName;
        if (shortForm) {
            shortName = stripParenthesisSuffix(name, true);
            return shortName;
        }
        return name;
    }

    void setName(const std::string& v) { name = v; }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    std::string getDescription() const { return description; }
    void setDescription(const std::string& v) { description = v; }
    int32_t getStoredGoldCost() const { return goldCost; }
    void setGoldCost(int32_t v) { goldCost = static_cast<int32_t>(v); }
    int32_t getXpCost() const { return xpCost; }
    void setXpCost(int32_t v) { xpCost = static_cast<int32_t>(v); }
    int32_t getStoredLevel() const { return level; }
    void setLevel(int32_t v) { level = static_cast<int8_t>(v); }
    std::string getCasterClass() const { return casterClass; }
    void setCasterClass(const std::string& v) { casterClass = v; }
    std::string getAiType() const { return aiType; }
    void setAiType(const std::string& v) { aiType = v; }
    std::string getAiFrequency() const { return aiFrequency; }
    void setAiFrequency(const std::string& v) { aiFrequency = v; }
    std::string getStoredTarget() const { return target; }
    void setTarget(const std::string& v) { target = v; }
    bool spreads() const { return spreadsFlag != 0; }
    void setSpreads(bool v) { spreadsFlag = v ? 1 : 0; }
    bool alliesSkipSaves() const { return alliesSkipSavesFlag != 0; }
    void setAlliesSkipSaves(bool v) { alliesSkipSavesFlag = v ? 1 : 0; }
    bool isAlliesOnly() const { return alliesOnly != 0; }
    void setAlliesOnly(bool v) { alliesOnly = v ? 1 : 0; }
    bool isStoredEnemiesOnly() const { return enemiesOnly != 0; }
    void setEnemiesOnly(bool v) { enemiesOnly = v ? 1 : 0; }
    std::string getStoredRange() const { return range; }
    void setRange(const std::string& v) { range = v; }
    std::string getStoredCastingTime() const { return castingTime; }
    void setCastingTime(const std::string& v) { castingTime = v; }
    std::string getSchool() const { return school; }
    void setSchool(const std::string& v) { school = v; }
    std::string getDescriptor1() const { return descriptor1; }
    void setDescriptor1(const std::string& v) { descriptor1 = v; }
    std::string getDescriptor2() const { return descriptor2; }
    void setDescriptor2(const std::string& v) { descriptor2 = v; }
    bool hasStoredVerbal() const { return verbal != 0; }
    void setVerbal(bool v) { verbal = v ? 1 : 0; }
    bool hasStoredSomatic() const { return somatic != 0; }
    void setSomatic(bool v) { somatic = v ? 1 : 0; }
    int32_t getStoredRadiusOrLength() const { return radiusOrLength; }
    void setRadiusOrLength(int32_t v) { radiusOrLength = static_cast<int8_t>(v); }
    int32_t getHeight() const { return height; }
    void setHeight(int32_t v) { height = static_cast<int8_t>(v); }
    std::string getTimesRepeated() const { return timesRepeated; }
    void setTimesRepeated(const std::string& v) { timesRepeated = v; }
    bool isSameTargetOnce() const { return sameTargetOnce != 0; }
    void setSameTargetOnce(bool v) { sameTargetOnce = v ? 1 : 0; }
    bool isStoredRangedTouch() const { return rangedTouch != 0; }
    void setRangedTouch(bool v) { rangedTouch = v ? 1 : 0; }
    bool isStoredMeleeTouch() const { return meleeTouch != 0; }
    void setMeleeTouch(bool v) { meleeTouch = v ? 1 : 0; }
    std::string getStoredVisualEffect() const { return visualEffect; }
    void setVisualEffect(const std::string& v) { visualEffect = v; }
    std::string getStoredArrowType() const { return arrowType; }
    void setArrowType(const std::string& v) { arrowType = v; }
    std::string getStoredEffectColour() const { return effectColour; }
    void setEffectColour(const std::string& v) { effectColour = v; }
    std::string getStoredBurstSound() const { return burstSound; }
    void setBurstSound(const std::string& v) { burstSound = v; }
    std::string getStoredAffectedSound() const { return affectedSound; }
    void setAffectedSound(const std::string& v) { affectedSound = v; }
    std::string getNotAffectedSound() const { return notAffectedSound; }
    void setNotAffectedSound(const std::string& v) { notAffectedSound = v; }
    bool isStoredMayBeMaximised() const { return mayBeMaximised != 0; }
    void setMayBeMaximised(bool v) { mayBeMaximised = v ? 1 : 0; }
    bool isStoredMayBeEmpowered() const { return mayBeEmpowered != 0; }
    void setMayBeEmpowered(bool v) { mayBeEmpowered = v ? 1 : 0; }
    bool isStoredMayBeWidened() const { return mayBeWidened != 0; }
    void setMayBeWidened(bool v) { mayBeWidened = v ? 1 : 0; }
    std::string getAugmentation() const { return augmentation; }
    void setAugmentation(const std::string& v) { augmentation = v; }
    bool isStoredMayBeSilenced() const { return mayBeSilenced != 0; }
    void setMayBeSilenced(bool v) { mayBeSilenced = v ? 1 : 0; }
    bool isStoredMayBeStilled() const { return mayBeStilled != 0; }
    void setMayBeStilled(bool v) { mayBeStilled = v ? 1 : 0; }
    bool isAvailableAtLevelUp() const { return availableAtLevelUp != 0; }
    void setAvailableAtLevelUp(bool v) { availableAtLevelUp = v ? 1 : 0; }

    std::vector<cSpellEffect>& getEffects() { return effects; }
    const std::vector<cSpellEffect>& getEffects() const { return effects; }
    // The caller keeps i within the effect entries.
    cSpellEffect& getEffect(int32_t i) { return effects[static_cast<size_t>(i)]; }
    const cSpellEffect& getEffect(int32_t i) const { return effects[static_cast<size_t>(i)]; }
};
