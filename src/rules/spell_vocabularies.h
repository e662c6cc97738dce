#pragma once
// The value sets of the spell record's text fields, each in the order the
// spell properties window offers it. The rules compare against these texts
// letter for letter.
#include <string>
#include <vector>

const std::vector<std::string>& spellTargetKinds();  // 10 values
const std::vector<std::string>& spellCasterClasses();  // 23 values
const std::vector<std::string>& spellAiTypes();  // 10 values
const std::vector<std::string>& spellVisualEffects();  // 23 values
const std::vector<std::string>& spellEffectColours();  // 32 values
const std::vector<std::string>& spellArrowTypes();  // 66 values
const std::vector<std::string>& spellTimesRepeatedTexts();  // 16 values
const std::vector<std::string>& spellRanges();  // 5 values
const std::vector<std::string>& spellCastingTimes();  // 4 values
const std::vector<std::string>& spellSchools();  // 5 values
const std::vector<std::string>& spellAiFrequencies();  // 3 values
const std::vector<std::string>& spellSavingThrows();  // 11 values
const std::vector<std::string>& spellEffectKinds();  // 10 values
const std::vector<std::string>& spellEffectDataValues();  // 311 values
const std::vector<std::string>& spellEffectDurations();  // 50 values
const std::vector<std::string>& spellEffectQuantities();  // 88 values
const std::vector<std::string>& spellEffectNumbersOfDice();  // 117 values
const std::vector<std::string>& spellAugmentations();  // 42 values
