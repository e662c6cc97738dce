// The recompute's statistics step: the effects of the present state become the
// numbers the rest of the game reads, and the maximum hit points with their
// breakdown.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/arithmetic.h"
#include "base/modifier_list.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"

namespace {

// The conditions that leave a creature helpless, the first set one naming the entry.
struct cHelplessCondition
{
    int flag;
    const char* entry;
};
const cHelplessCondition kHelplessConditions[] = {
    {kCondParalysed, "Helpless (Paralysed)"},       {kCondHeld, "Helpless (Held)"},
    {kCondHalted, "Helpless (Halted)"},             {kCondSleeping, "Helpless (Sleeping)"},
    {kCondDecerebrated, "Helpless (Decerebrated)"}, {kCondPetrified, "Helpless (Petrified)"},
};
constexpr std::int32_t kHelplessTopic = 132875;
constexpr std::int32_t kPinnedTopic = 131114;
constexpr std::int32_t kFeeblemindedTopic = 131063;

// Each saving throw grows by the mean modifier of two abilities.
struct cSaveRow
{
    cBytePair cCreatureData::*save;
    int list;
    cBytePair cCreatureData::*first;
    cBytePair cCreatureData::*second;
    const char* entry;
};
const cSaveRow kSaveRows[] = {
    {&cCreatureData::fortitude_, kModFortitude, &cCreatureData::strength_, &cCreatureData::constitution_,
     "Strength And Constitution Modifiers"},
    {&cCreatureData::reflex_, kModReflex, &cCreatureData::dexterity_, &cCreatureData::charisma_,
     "Dexterity And Charisma Modifiers"},
    {&cCreatureData::willpower_, kModWillpower, &cCreatureData::intelligence_, &cCreatureData::wisdom_,
     "Intelligence And Wisdom Modifiers"},
};
constexpr std::int32_t kSaveTopic = 21140;

// Limited uses: the uses left (value 1) of each ability come down to the value that limits them.
struct cUseLimit
{
    const char* ability;
    int limit;
};
const cUseLimit kUseLimits[] = {
    {"Bard Songs", 0}, {"Rage", 3}, {"Stunning Fist", 0}, {"Blinding Strike", 0}, {"Smite", 3},
};

// The mean of the two scores' modifiers, halves rounded up.
int averageModifier(int a, int b) { return static_cast<int>(roundFloat((a / 2 + b / 2 - 10) * 0.5f)); }

// A list whose total is above 0 gets an entry that brings it to 0.
void cancelTotal(cModifierList& list, const std::string& entry, std::int32_t helpTopic)
{
    const std::int32_t total = getModifierTotal(list, true);
    if (total <= 0) return;
    addModifier(list, entry, -total, helpTopic, std::string());
    setModifierTotal(list, 0);
}

} // namespace

void cCreature::finishDerivedStatistics(cGameServices* game, bool secondPass, bool carryOver, bool automaticCasting)
{
    cCreatureData& d = *this;
    cModifierBlock& lists = derived_.modifiers;
    cGameServices* services = game ? game : application_;

    statBreakdown(lists, services);
    applyBonusGroups(services);
    applyStackingEffects(services);

    // Vision: blindsight overrides everything, blindness the other senses.
    std::string& vision = vision_.current;
    if (conditionFlags_[kCondBlindsight]) vision = "Blindsight";
    if (vision != "Blindsight") {
        if (conditionFlags_[kCondBlinded]) {
            vision = "Blinded";
        } else {
            if (conditionFlags_[kCondDarkvision]) vision = "Darkvision";
            if (conditionFlags_[kCondTrueSeeing]) vision = "True Seeing";
            if (vision != "True Seeing" && vision != "Darkvision" && conditionFlags_[kCondDarkness]) vision = "Darkness";
        }
    }

    // A changed vision or hampering immunity is seen by the surroundings and
    // condition steps only in a second pass.
    if (!secondPass) {
        const cBytePair* hampering = immunities_.slotByName("Hampering");
        const bool hamperingChanged = hampering != nullptr && hampering->current != hampering->base;
        if (hamperingChanged || vision_.current != vision_.base) {
            recompute(services, false, false, false, true, automaticCasting, true);
            return;
        }
    }

    for (const cHelplessCondition& helpless : kHelplessConditions) {
        if (!conditionFlags_[helpless.flag]) continue;
        cancelTotal(lists.at(kModStrength), helpless.entry, kHelplessTopic);
        cancelTotal(lists.at(kModDexterity), helpless.entry, kHelplessTopic);
        strength_.current = 0;
        dexterity_.current = 0;
        break;
    }
    if (conditionFlags_[kCondPinned]) {
        cancelTotal(lists.at(kModDexterity), "Pinned", kPinnedTopic);
        dexterity_.current = 0;
    }
    if (conditionFlags_[kCondFeebleminded]) {
        const std::pair<cBytePair*, int> minds[] = {{&intelligence_, kModIntelligence}, {&charisma_, kModCharisma}};
        for (const auto& [score, index] : minds) {
            if (score->current < 2) continue;
            cModifierList& list = lists.at(index);
            const std::int32_t total = getModifierTotal(list, true);
            if (total >= 2) {
                addModifier(list, "Feebleminded", 1 - total, kFeeblemindedTopic, std::string());
                setModifierTotal(list, 1);
            }
            score->current = 1;
        }
    }

    applyStatisticMinimums();

    const bool inBattle = battleIsOn(services);
    const int dexterityHalf = dexterity_.current / 2;
    attacksOfOpportunity_ =
        hasFeat("[All] Combat Reflexes") && dexterityHalf - 5 > 0 ? byteCount(dexterityHalf - 4) : std::int8_t{1};
    if (!inBattle) attacksOfOpportunityLeft_ = attacksOfOpportunity_;

    if (services && services->isPartyMember(*this)) services->updatePartyAverageCharisma();

    // The acting creature's movement left follows a change of its speed. A
    // creature that had no speed before has no share to scale.
    cCreatureBattleQueries* battle = creatureBattleQueries(services);
    const std::int32_t previousSpeed = derived_.previousSpeed;
    if (carryOver && battle && battle->isActingCreature(*this) && speed_.current != previousSpeed &&
        previousSpeed != 0) {
        const std::int64_t percent = (std::int64_t{speed_.current} - previousSpeed) * 100 / previousSpeed;
        const std::int64_t movement = battle->remainingMovement();
        battle->setRemainingMovement(int32Count(std::max<std::int64_t>(movement + movement * percent / 100, 0)));
    }

    const std::pair<bool, const char*> zeroScores[] = {{constitution_.current == 0, "Constitution"},
                                                       {hitDice_.current == 0.0f, "Level"}};
    for (const auto& [zero, originator] : zeroScores) {
        if (zero && !conditionFlags_[kCondDead])
            addEffect("Condition", "Dead", 0, "Generic", kDurationPermanent, 0, 0, "Zero score", originator, "", 0, 0,
                      0, "", 0, 0, true, true, nullptr);
    }

    applyHitPoints(services, carryOver);

    if (carryOver) {
        const std::int32_t maximum = powerPoints_.current;
        const std::int32_t previous = derived_.previousMaxPowerPoints;
        if (previous != 0 && hitPoints_ > 0 && maximum != previous)
            currentPowerPoints_ =
                int32Count(std::max<std::int64_t>(std::int64_t{currentPowerPoints_} + maximum - previous, 0));
        if (!inBattle && currentPowerPoints_ > maximum) currentPowerPoints_ = maximum;
    }

    // Base attack bonus progressions granted by a condition.
    const int level = integerPart<int>(hitDice_.current);
    const cMagicEffect* progression = findMagicEffect("High Base Attack Bonus");
    int target = std::min(level, 20);
    if (!progression) {
        progression = findMagicEffect("Medium Base Attack Bonus");
        target = 3 * level <= 63 ? 3 * level / 4 : 15;
    }
    if (progression && baseAttackBonus_.current < target) {
        addModifier(lists.at(kModBaseAttackBonus), progression->breakdownLabel(), target - baseAttackBonus_.current,
                    progression->helpTopic, "Generic");
        baseAttackBonus_.current = byteCount(target);
    }
    derived_.attackBonusTotal += baseAttackBonus_.current;
    addModifier(lists.at(kModAttackRoll), "Base Attack Bonus", baseAttackBonus_.current, 21130, "Generic");

    derived_.carryingCapacity = static_cast<float>(strength_.current) * 11.0f;
    derived_.carriedWeight = equipment_.carriedWeight(services);
    if (derived_.carriedWeight > derived_.carryingCapacity && !conditionFlags_[kCondBurdened])
        addEffect("Condition", "Burdened", 0, "Generic", kDurationItem, 0, 0, "Inventory", "", "", 0, 0, 0,
                  "Graphics/EffectIcons/Burdened.png", 132360, 0, true, true, nullptr);

    derived_.concentrationBonusTotal += constitutionModifier();
    addModifier(lists.at(kModConcentration), "Constitution Modifier", constitutionModifier(), 21090, std::string());
    derived_.initiativeBonusTotal += dexterityModifier();
    addModifier(lists.at(kModInitiative), "Dexterity Modifier", dexterityModifier(), 21080, std::string());

    for (const cSaveRow& row : kSaveRows) {
        const int value = averageModifier((d.*row.first).current, (d.*row.second).current);
        cBytePair& save = d.*row.save;
        save.current = byteCount(save.current + value);
        addModifier(lists.at(row.list), row.entry, value, kSaveTopic, std::string());
    }

    sumModifierTotals(lists);

    if (className_ == "Cleric" || className_ == "Bishop")
        applyTurningAndDomainPowers(true, derived_.turnUndeadUsesBonus, false);
    else if (className_ == "Barbarian")
        updateSpiritAnimalPowers(true, derived_.spiritAnimalUsesBonus, false);

    cSpecialAbilityList& abilities = specialAbilities();
    for (const cUseLimit& limit : kUseLimits) {
        cSpecialAbility* ability = abilities.find(limit.ability);
        if (ability && ability->getDataByte(1) > ability->getDataByte(limit.limit))
            ability->setDataByte(1, ability->getDataByte(limit.limit));
    }
    abilities.clampSpellLikeUses();
}

void cCreature::applyHitPoints(cGameServices* game, bool carryOver)
{
    cModifierList& list = derived_.modifiers.at(kModMaxHitPoints);
    destroyModifierEntries(list);
    const std::int32_t base = maxHitPoints_.base;
    addModifier(list, "Base Hit Points", base, 21030);

    // Constitution moves every hit die's points, but leaves at least one a die.
    const std::int64_t change = constitution_.current / 2 - constitution_.base / 2;
    const std::int64_t dice = integerPart<std::int32_t>(hitDice_.current);
    std::int64_t withConstitution = base + dice * change;
    if (change < 0 && withConstitution < dice) withConstitution = dice;
    if (withConstitution != base) addModifier(list, "Effect Of Constitution On Hit Points", int32Count(withConstitution - base), 21090);

    if (derived_.negativeLevelHitPoints > 0)
        addModifier(list, "Negative Levels", -derived_.negativeLevelHitPoints, 131077);

    // Bonuses per level count the full hit dice, whatever negative levels took.
    const std::int64_t fullDice = integerPart<std::int32_t>(hitDice_.base);
    const auto addEffectTerm = [&](const cMagicEffect& e) {
        const bool bonus = e.type == "Bonus";
        if (bonus && e.name == "Maximum Hit Points Per Level")
            addModifier(list, e.breakdownLabel(), int32Count(e.amount * fullDice), e.helpTopic);
        else if (e.name == "Maximum Hit Points" && (bonus || e.type == "Penalty"))
            addModifier(list, e.breakdownLabel(), bonus ? e.amount : -e.amount, e.helpTopic);
    };
    for (const cEffectGroup& group : derived_.effectGroups)
        if (group.mainEffect) addEffectTerm(*group.mainEffect);
    const tStringList& stacking = stackingBonusTypesOf(game ? game : application_);
    for (const cMagicEffect& effect : effects_)
        if (std::find(stacking.begin(), stacking.end(), effect.bonusType) != stacking.end()) addEffectTerm(effect);

    const std::int32_t sum = getModifierValueAt(list, 0);
    if (sum <= 0) addModifier(list, "Minimum Value 1 Point", 1 - sum, 21030);
    const std::int32_t maximum = std::max(sum, 1);
    maxHitPoints_.current = maximum;
    if (!carryOver) return;

    // In play the current hit points follow the change of the maximum; a fall
    // leaves a conscious creature at least 1.
    cGameServices* services = game ? game : application_;
    const std::int32_t previous = derived_.previousMaxHitPoints;
    if (services && services->getModeName() == "Game" && previous != 0 && hitPoints_ > 0 && maximum != previous) {
        std::int64_t gain = std::int64_t{maximum} - previous;
        if (gain < 0 && hitPoints_ <= -gain) gain = 1 - hitPoints_;
        hitPoints_ = int32Count(hitPoints_ + gain);
    }
    if (services && services->isScriptDisplayBlocking()) return;
    if (!battleIsOn(services) && hitPoints_ > maximum) healOrHarm(maximum, true);
}
