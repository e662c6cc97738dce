// The difficulty settings of the game in play. A game copies the options'
// settings when it starts and keeps, for each, the value it started with,
// the value in force, whether the player changed it during the game and the
// most generous value that was ever in force. The conditions that unlock
// achievements ask for the effective difficulty computed from them.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/creature_fwd.h"

class cGameOptions;
class cRulesData;

// A Yes/No setting.
struct cDifficultySwitch
{
    bool initial = false;
    bool current = false;
    bool changed = false;

    void start(bool value);
    // The options screen's change: changed when it differs from current.
    void change(bool value);
    bool operator==(const cDifficultySwitch& o) const
    {
        return initial == o.initial && current == o.current && changed == o.changed;
    }
};

// A numeric setting; whether a lower or a higher value is the more generous
// one is the setting's own.
struct cDifficultyNumber
{
    std::int32_t initial = 0;
    std::int32_t current = 0;
    bool changed = false;
    std::int32_t peak = 0;

    void start(std::int32_t value);
    // The options screen's change: changed when it differs from current; the
    // peak follows a more generous value.
    void change(std::int32_t value, bool lowerIsMoreGenerous);
    bool operator==(const cDifficultyNumber& o) const
    {
        return initial == o.initial && current == o.current && changed == o.changed && peak == o.peak;
    }
};

struct cGameDifficulty
{
    cDifficultyNumber mainLevel;  // 1 easy .. 4 very hard; the peak is the lowest
    cDifficultySwitch damageOption;
    std::int32_t highestStartingLevel = 0;
    bool legalAbilityTotals = false;
    cDifficultySwitch noLevelUpGoldCost;
    cDifficultyNumber levelUpHitPoints;          // 0, 25, 50, 75, 100, 110, 120; peak the highest
    cDifficultyNumber featInterval;              // 3 normal .. 0; peak the lowest
    cDifficultyNumber abilityPointInterval;      // 4 normal .. 1; peak the lowest
    cDifficultyNumber enemyInitiativeReduction;  // 0, 25, 50, 75; peak the highest
    cDifficultySwitch negativeLevels;
    cDifficultySwitch extraCampfires;
    cDifficultySwitch concentrationBonusFour;
    cDifficultySwitch progressiveDeathThreshold;
    cDifficultySwitch expandedClassSkills;
    cDifficultyNumber hitPointRecovery;    // 0 .. 100; peak the highest
    cDifficultySwitch showInjuryStatus;
    cDifficultyNumber combatXpAdjustment;  // -30 .. 30; peak the highest

    // The settings of a game that starts now, from the options and the party
    // (rules gives the races' ability points; a race it does not know sets no
    // limit).
    static cGameDifficulty atStart(const cGameOptions& options, const std::vector<const cCreature*>& party,
                                   const cRulesData& rules);
    // 1 to 4: the main level, lowered by every setting that was ever more
    // generous than the standard of the higher levels.
    std::int32_t effective() const;

    bool operator==(const cGameDifficulty& o) const;
};
