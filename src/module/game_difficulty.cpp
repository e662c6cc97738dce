#include "module/game_difficulty.h"

#include <algorithm>
#include <string>

#include "base/game_options.h"
#include "rules/creature.h"
#include "rules/rules_data.h"

void cDifficultySwitch::start(bool value)
{
    initial = value;
    current = value;
    changed = false;
}

void cDifficultySwitch::change(bool value)
{
    if (value != current) changed = true;
    current = value;
}

void cDifficultyNumber::start(std::int32_t value)
{
    initial = value;
    current = value;
    changed = false;
    peak = value;
}

void cDifficultyNumber::change(std::int32_t value, bool lowerIsMoreGenerous)
{
    if (value != current) changed = true;
    current = value;
    if (lowerIsMoreGenerous ? value < peak : value > peak) peak = value;
}

namespace {

// The subrace a creature was made with: its "[Subrace] " entry among the feats.
std::string subraceOf(const cCreature& creature)
{
    static const std::string prefix = "[Subrace] ";
    for (const std::string& feat : creature.feats())
        if (feat.compare(0, prefix.size(), prefix) == 0) return feat.substr(prefix.size());
    return std::string();
}

bool withinRacialTotal(const cCreature& c, const cRulesData& rules)
{
    const cRaceDescription* race = rules.findRace(c.getRace());
    if (!race) return true;
    const int total = c.strength().base + c.dexterity().base + c.constitution().base + c.intelligence().base +
                      c.wisdom().base + c.charisma().base;
    return total <= subraceAbilityPointAdjustment(*race, c.getRace(), subraceOf(c));
}

}  // namespace

cGameDifficulty cGameDifficulty::atStart(const cGameOptions& o, const std::vector<const cCreature*>& party,
                                         const cRulesData& rules)
{
    cGameDifficulty d;
    d.mainLevel.start(o.difficultyLevel);
    d.damageOption.start(o.increasePlayerDamage != 0);
    d.highestStartingLevel = 0;
    for (const cCreature* member : party)
        d.highestStartingLevel = std::max(d.highestStartingLevel, static_cast<std::int32_t>(member->hitDice().base));
    d.legalAbilityTotals = true;
    for (const cCreature* member : party)
        if (!withinRacialTotal(*member, rules)) {
            d.legalAbilityTotals = false;
            break;
        }
    d.noLevelUpGoldCost.start(o.noLevelUpGoldCost != 0);
    std::int32_t hitPoints = 0;
    if (o.maximumHitPointsOnLevelUp)
        hitPoints = 100;
    else if (o.alternatingAverageSingleRoll)
        hitPoints = 110;
    else if (o.alternatingAverageBestOfTwo)
        hitPoints = 120;
    else if (o.rerollHitPointsBelow75)
        hitPoints = 75;
    else if (o.rerollHitPointsBelow50)
        hitPoints = 50;
    else if (o.rerollHitPointsBelow25)
        hitPoints = 25;
    d.levelUpHitPoints.start(hitPoints);
    d.featInterval.start(o.twoFeatsEveryLevel ? 0 : o.featEveryLevel ? 1 : o.featEveryTwoLevels ? 2 : 3);
    d.abilityPointInterval.start(o.abilityPointEveryLevel        ? 1
                                 : o.abilityPointEveryTwoLevels   ? 2
                                 : o.abilityPointEveryThreeLevels ? 3
                                                                  : 4);
    d.enemyInitiativeReduction.start(o.enemyInitiativeMinus75   ? 75
                                     : o.enemyInitiativeMinus50 ? 50
                                     : o.enemyInitiativeMinus25 ? 25
                                                                : 0);
    d.negativeLevels.start(o.negativeLevels != 0);
    d.extraCampfires.start(o.additionalCampfires != 0);
    d.concentrationBonusFour.start(o.concentrationBonusFour != 0);
    d.progressiveDeathThreshold.start(o.progressiveDeathThreshold != 0);
    d.expandedClassSkills.start(o.expandedClassSkills != 0);
    d.hitPointRecovery.start(o.recoverHitPointsPercent);
    d.showInjuryStatus.start(o.displayEnemyInjuryStatus != 0);
    d.combatXpAdjustment.start(o.combatExperienceChange);
    return d;
}

std::int32_t cGameDifficulty::effective() const
{
    std::int32_t e = mainLevel.peak - (damageOption.changed ? 1 : 0);
    // Each step lowers e; false when the game ended at the lowest level.
    const auto steps = [&]() -> bool {
        const std::int32_t hp = levelUpHitPoints.peak;
        if (e == 4 && (noLevelUpGoldCost.changed || hp > 0)) e = 3;
        if (e >= 3 && hp > 25) e = 2;
        if (e >= 2 && hp > 50) return false;

        const std::int32_t feats = featInterval.peak;
        if (e == 4 && feats <= 2) e = 3;
        if (e >= 3 && feats < 2) e = 2;
        if (e >= 2 && feats <= 0) return false;

        const std::int32_t points = abilityPointInterval.peak;
        if (e == 4 && points <= 3) e = 3;
        if (e >= 3 && points < 3) e = 2;
        if (e >= 2 && points < 2) return false;

        const std::int32_t initiative = enemyInitiativeReduction.peak;
        if (e == 4 && initiative > 0) e = 3;
        if (e >= 2 && initiative > 25) return false;

        if (e >= 3 && negativeLevels.changed) e = 2;
        if (e >= 2 && extraCampfires.changed) return false;

        const std::int32_t recovery = hitPointRecovery.peak;
        if (e == 4 && concentrationBonusFour.changed) e = 3;
        if (e >= 3 && progressiveDeathThreshold.changed) {
            e = 2;
            return recovery <= 25;
        }
        if (e == 4 && expandedClassSkills.changed) e = 3;
        if (e >= 3 && recovery > 0) e = 2;
        if (e >= 2 && recovery > 25) return false;
        return true;
    };
    if (!steps()) e = 1;
    if (highestStartingLevel >= 2 || !legalAbilityTotals || combatXpAdjustment.peak > 0 || e <= 0) e = 1;
    return e;
}

bool cGameDifficulty::operator==(const cGameDifficulty& o) const
{
    return mainLevel == o.mainLevel && damageOption == o.damageOption &&
           highestStartingLevel == o.highestStartingLevel && legalAbilityTotals == o.legalAbilityTotals &&
           noLevelUpGoldCost == o.noLevelUpGoldCost && levelUpHitPoints == o.levelUpHitPoints &&
           featInterval == o.featInterval && abilityPointInterval == o.abilityPointInterval &&
           enemyInitiativeReduction == o.enemyInitiativeReduction && negativeLevels == o.negativeLevels &&
           extraCampfires == o.extraCampfires && concentrationBonusFour == o.concentrationBonusFour &&
           progressiveDeathThreshold == o.progressiveDeathThreshold &&
           expandedClassSkills == o.expandedClassSkills && hitPointRecovery == o.hitPointRecovery &&
           showInjuryStatus == o.showInjuryStatus && combatXpAdjustment == o.combatXpAdjustment;
}
