// Condition blocks of the conditions step: enhancement, grapple, armour,
// ability and speed conditions; defence conditions; sight, ward and
// concealment conditions.
//
// Every block is one row of a table read by one loop. A row names the
// condition flag that must be set (or none), how the block finds its amount
// (the condition's own effect, a named formula, or one pass over the effect
// list that may fire the block once per matching entry) and the effects it
// appends. An effect whose amount is kBlockAmount takes the amount the block
// found; an empty bonus type takes the one the block found (used by the
// alignment protections).
#include <climits>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/weapon.h"

namespace {

constexpr int kBlockAmount = INT_MIN;
constexpr int kNoFlag = -1;

const char* const kConditionOrigin = "Condition";
const char* const kRacialOrigin = "Racial power";

struct cBlockEffect
{
    const char* type;
    const char* name;
    int amount;
    const char* bonusType;
    int helpTopic;
    const char* icon = "";
    int durationType = kDurationCondition;
    const char* originSpell = "";
    // Added only while the creature keeps its Dexterity bonus to Armour Class.
    bool needsDexterityBonus = false;
};

// What a block found: whether it fires, its amount, and the originator and
// bonus type of its effects when they differ from the row's.
struct cBlockFinding
{
    bool fires = false;
    int amount = 0;
    std::string originator;
    std::string bonusType;
};

struct cConditionPass
{
    cCreature& creature;
    cGameServices* game;
    bool keepsDexterityBonus;
};

enum class eBlockRule
{
    kFlagOnly,          // the flag alone
    kEffectFound,       // the condition's effect exists; its amount
    kEffectPositive,    // the condition's effect exists with an amount above 0
    kFormula,           // a named formula decides and computes
    kEachEntry,         // once per entry of the list the matcher accepts
    kBaseVision,        // the creature's base vision is the condition's name
};

using tBlockFormula = cBlockFinding (*)(const cConditionPass&);
using tEntryMatcher = cBlockFinding (*)(const cMagicEffect&);

struct cConditionBlock
{
    int flag;
    const char* condition;
    eBlockRule rule;
    std::vector<cBlockEffect> effects;
    tBlockFormula formula = nullptr;
    tEntryMatcher matcher = nullptr;
    const char* origin = kConditionOrigin;
};

cBlockFinding fires(int amount, const std::string& originator = std::string())
{
    cBlockFinding finding;
    finding.fires = true;
    finding.amount = amount;
    finding.originator = originator;
    return finding;
}

cBlockFinding conditionEffect(const cCreature& creature, const std::string& name)
{
    const cFlaggedInt found = creature.findEffect(name);
    if (!flaggedIntIsSet(found)) return cBlockFinding();
    return fires(creature.effectAt(flaggedIntGetValue(found)).amount);
}

void addBlockEffects(const cConditionPass& pass, const cConditionBlock& block, const cBlockFinding& finding)
{
    for (const cBlockEffect& row : block.effects) {
        if (row.needsDexterityBonus && !pass.keepsDexterityBonus) continue;
        cMagicEffect effect;
        effect.type = row.type;
        effect.name = row.name;
        effect.amount = row.amount == kBlockAmount ? finding.amount : row.amount;
        effect.bonusType = row.bonusType[0] != '\0' ? std::string(row.bonusType) : finding.bonusType;
        effect.durationType = static_cast<std::int8_t>(row.durationType);
        effect.origin = block.origin;
        effect.originator = finding.originator.empty() ? std::string(block.condition) : finding.originator;
        effect.originSpell = row.originSpell;
        effect.icon = row.icon;
        effect.helpTopic = row.helpTopic;
        pass.creature.addEffect(effect, true, true, pass.game);
    }
}

void runBlocks(const cConditionPass& pass, const std::vector<cConditionBlock>& blocks)
{
    cCreature& creature = pass.creature;
    for (const cConditionBlock& block : blocks) {
        if (block.flag != kNoFlag && creature.conditionFlagAt(block.flag) == 0) continue;
        cBlockFinding finding;
        switch (block.rule) {
        case eBlockRule::kFlagOnly: finding = fires(0); break;
        case eBlockRule::kEffectFound: finding = conditionEffect(creature, block.condition); break;
        case eBlockRule::kEffectPositive:
            finding = conditionEffect(creature, block.condition);
            finding.fires = finding.fires && finding.amount > 0;
            break;
        case eBlockRule::kFormula: finding = block.formula(pass); break;
        case eBlockRule::kBaseVision: finding.fires = creature.vision().base == block.condition; break;
        case eBlockRule::kEachEntry: {
            // Entries appended by the block are not visited; each entry is
            // read afresh since appending may move the list.
            const int count = creature.effectCount();
            for (int k = 0; k < count; ++k) {
                const cBlockFinding match = block.matcher(creature.effectAt(k));
                if (match.fires) addBlockEffects(pass, block, match);
            }
            continue;
        }
        }
        if (finding.fires) addBlockEffects(pass, block, finding);
    }
}

// ---------------------------------------------------------------------------
// Named formulas and entry matchers.

// The worn torso armour's own enhancement, 0 without armour or shield there.
int wornArmourEnhancement(const cConditionPass& pass)
{
    cWeaponTable* weapons = currentModuleTables(pass.game).weapons;
    if (weapons == nullptr) return 0;
    const cWeapon* armour = pass.creature.equipment().torsoArmour(weapons);
    if (armour == nullptr || !armour->isShieldOrArmour()) return 0;
    return armour->getEnhancementBonus();
}

// Only the part of the condition's enhancement above the armour's own counts.
cBlockFinding enhancedArmourBonus(const cConditionPass& pass)
{
    cBlockFinding finding = conditionEffect(pass.creature, "Enhanced Armour");
    if (!finding.fires) return finding;
    finding.amount -= wornArmourEnhancement(pass);
    finding.fires = finding.amount > 0;
    return finding;
}

// Amounts 1, 2 and 3 give grapple bonuses of 4, 6 and 8; others nothing.
cBlockFinding constrictorArmsBonus(const cConditionPass& pass)
{
    cBlockFinding finding = conditionEffect(pass.creature, "Constrictor Arms");
    if (!finding.fires) return finding;
    finding.fires = finding.amount >= 1 && finding.amount <= 3;
    finding.amount = 2 + 2 * finding.amount;
    return finding;
}

cBlockFinding disruptionEntry(const cMagicEffect& entry)
{
    return entry.type == "Condition" && entry.name == "Disruption" ? fires(entry.amount) : cBlockFinding();
}

cBlockFinding fullFortificationEntry(const cMagicEffect& entry)
{
    return entry.type == "Condition" && entry.name == "Fortification" && entry.amount == 100 ? fires(0)
                                                                                               : cBlockFinding();
}

// The protection names in the order they are compared, and the alignment
// that protects (the bonus type of their bonuses).
struct cAlignmentProtection
{
    const char* condition;
    const char* bonusType;
};
const cAlignmentProtection kAlignmentProtections[] = {
    {"Protection From Evil", "Good-Aligned"},    {"Protection From Good", "Evil-Aligned"},
    {"Protection From Law", "Chaotic-Aligned"},  {"Protection From Chaos", "Lawful-Aligned"},
    {"Protection From Neutrality", "Non-Neutral-Aligned"},
};

// Any entry named for a protection, whatever its type.
cBlockFinding alignmentProtectionEntry(const cMagicEffect& entry)
{
    for (const cAlignmentProtection& protection : kAlignmentProtections) {
        if (entry.name != protection.condition) continue;
        cBlockFinding finding = fires(entry.amount, entry.name);
        finding.bonusType = protection.bonusType;
        return finding;
    }
    return cBlockFinding();
}

// One immunity for the first protection entry in list order, while any of
// the five protection flags is set.
cBlockFinding mindControlProtection(const cConditionPass& pass)
{
    cCreature& creature = pass.creature;
    if (creature.isProtectionFromChaos() == 0 && creature.isProtectionFromEvil() == 0 &&
        creature.isProtectionFromGood() == 0 && creature.isProtectionFromLaw() == 0 &&
        creature.isProtectionFromNeutrality() == 0)
        return cBlockFinding();
    const cMagicEffect* entry = creature.findMagicEffect("Protection From Chaos", "Protection From Evil",
                                                        "Protection From Good", "Protection From Law",
                                                        "Protection From Neutrality");
    return entry != nullptr ? fires(0, entry->name) : cBlockFinding();
}

cBlockFinding chargePenalty(const cConditionPass& pass)
{
    cBlockFinding finding = conditionEffect(pass.creature, "Lowered AC From Charge");
    finding.fires = finding.fires && pass.creature.hasFeat("Steady Charge", false, true) == 0;
    return finding;
}

// The sum of every "Shattermantle" entry, once one exists; above 0 only.
cBlockFinding shattermantleTotal(const cConditionPass& pass)
{
    cCreature& creature = pass.creature;
    if (creature.findMagicEffect("Shattermantle") == nullptr) return cBlockFinding();
    int total = 0;
    const int count = creature.effectCount();
    for (int k = 0; k < count; ++k) {
        const cMagicEffect& entry = creature.effectAt(k);
        if (entry.type == "Condition" && entry.name == "Shattermantle") total += entry.amount;
    }
    return total > 0 ? fires(total) : cBlockFinding();
}

// The first "Blinded" or "Darkness" entry, while either flag is set.
cBlockFinding blindnessOrDarkness(const cConditionPass& pass)
{
    cCreature& creature = pass.creature;
    if (creature.isBlinded() == 0 && creature.isDarkness() == 0) return cBlockFinding();
    const cMagicEffect* entry = creature.findMagicEffect("Blinded", "Darkness");
    return entry != nullptr ? fires(0, entry->name) : cBlockFinding();
}

// Blindness (not darkness alone) slows the creature; "[All] Blind-Fight"
// decides how much.
cBlockFinding blindedMoving(const cConditionPass& pass, bool blindFighter)
{
    cBlockFinding finding = blindnessOrDarkness(pass);
    finding.fires = finding.fires && flaggedIntIsSet(pass.creature.findEffect("Blinded")) &&
                    (pass.creature.hasFeat("[All] Blind-Fight") != 0) == blindFighter;
    return finding;
}
cBlockFinding blindFighterMoving(const cConditionPass& pass) { return blindedMoving(pass, true); }
cBlockFinding blindedWithoutBlindFight(const cConditionPass& pass) { return blindedMoving(pass, false); }

// ---------------------------------------------------------------------------
// The tables.

const char* const kForceShieldIcon = "Graphics/EffectIcons/ForceShield.png";
const char* const kGripIcon = "Graphics/EffectIcons/GripOfIron.png";
const char* const kChargeIcon = "Graphics/EffectIcons/ChargePenalty.png";
const char* const kDyingIcon = "Graphics/EffectIcons/Dying.png";
const char* const kConcealmentIcon = "Graphics/EffectIcons/Concealment.png";

cBlockEffect ability(const char* type, const char* ability, const char* bonusType, int topic, const char* icon = "")
{
    return {type, ability, kBlockAmount, bonusType, topic, icon};
}

cBlockEffect immunity(const char* name, int topic = 38120, const char* icon = "")
{
    return {"Immunity", name, 0, "Generic", topic, icon};
}

const std::vector<cConditionBlock>& enhancementBlocks()
{
    static const std::vector<cConditionBlock> blocks = {
        {kCondEnhancedWeapon, "Enhanced Weapon", eBlockRule::kEffectFound,
         {{"Bonus", "Attack Rolls", kBlockAmount, "Enhancement", 41003},
          {"Bonus", "Damage Rolls", kBlockAmount, "Enhancement", 41003}}},
        {kCondEnhancedArmour, "Enhanced Armour", eBlockRule::kFormula,
         {{"Bonus", "Armour Class", kBlockAmount, "Enhancement", 41005}}, enhancedArmourBonus},
        {kCondForceShield, "Force Shield", eBlockRule::kEffectFound,
         {{"Bonus", "Armour Class", kBlockAmount, "Shield (Force)", 41005, kForceShieldIcon}}},
        {kCondConstrictorArms, "Constrictor Arms", eBlockRule::kFormula,
         {{"Bonus", "Grapple Rolls", kBlockAmount, "Generic", 42170, kGripIcon}}, constrictorArmsBonus},
        {kCondGripOfIron, "Grip Of Iron", eBlockRule::kEffectFound,
         {{"Bonus", "Grapple Rolls", kBlockAmount, "Generic", 42170, kGripIcon}}},
        {kCondMageArmour, "Mage Armour", eBlockRule::kEffectFound,
         {{"Bonus", "Armour Class", kBlockAmount, "Armour (Force)", 131008, "Graphics/EffectIcons/MageArmour.png"}}},
        {kCondEnfeeblement, "Enfeeblement", eBlockRule::kEffectFound,
         {ability("Ability Reduction", "Strength", "Magic", 21070, "Graphics/EffectIcons/Enfeeblement.png")}},
        {kCondUnholyPlague, "Unholy Plague", eBlockRule::kEffectFound,
         {ability("Ability Reduction", "Constitution", "Magic", 21090, "Graphics/EffectIcons/Cursed.png")}},
        {kCondDisruption, "Disruption", eBlockRule::kEachEntry,
         {{"Penalty", "Armour Class", kBlockAmount, "Circumstance", 132110, kDyingIcon}}, nullptr, disruptionEntry},
        {kCondAdrenalinRush, "Adrenalin Rush", eBlockRule::kEffectFound,
         {{"Bonus", "Attack Rolls", kBlockAmount, "Generic", 41003}}},
        {kCondFeatOfStrength, "Feat Of Strength", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Strength", "Divine", 21070)}},
        {kCondEnhancedStrength, "Enhanced Strength", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Strength", "Enhancement", 21070)}},
        {kCondEnhancedDexterity, "Enhanced Dexterity", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Dexterity", "Enhancement", 21080)}},
        {kCondEnhancedConstitution, "Enhanced Constitution", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Constitution", "Enhancement", 21090)}},
        {kCondEnhancedIntelligence, "Enhanced Intelligence", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Intelligence", "Enhancement", 21100)}},
        {kCondEnhancedWisdom, "Enhanced Wisdom", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Wisdom", "Enhancement", 21110)}},
        {kCondEnhancedCharisma, "Enhanced Charisma", eBlockRule::kEffectFound,
         {ability("Ability Increase", "Charisma", "Enhancement", 21120)}},
        {kCondLongstrider, "Longstrider", eBlockRule::kFlagOnly, {{"Bonus", "Speed", 10, "Generic", 41006}}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& defenceBlocks()
{
    static const std::vector<cConditionBlock> blocks = {
        {kCondShieldOfFaith, "Shield Of Faith", eBlockRule::kEffectFound,
         {{"Bonus", "Armour Class", kBlockAmount, "Deflection", 41005}}},
        {kCondBlink, "Blink", eBlockRule::kEffectPositive,
         {{"Bonus", "Armour Class", kBlockAmount, "Generic", 41005},
          {"Bonus", "Reflex Saving Throws", kBlockAmount, "Generic", 21140}}},
        {kCondForesight, "Foresight", eBlockRule::kFlagOnly,
         {{"Immunity", "Flat Footed", 0, "Insight", 131112},
          {"Immunity", "Critical Hits", 0, "Insight", 43020},
          {"Bonus", "Initiative Checks", 4, "Insight", 41007},
          {"Bonus", "Armour Class", 4, "Insight", 41005, "", kDurationCondition, "", true},
          {"Bonus", "Reflex Saving Throws", 4, "Insight", 21140, "", kDurationCondition, "", true}}},
        {kCondPrecognition, "Precognition", eBlockRule::kEffectFound,
         {{"Bonus", "Armour Class", kBlockAmount, "Insight", 41005, "", kDurationCondition, "", true},
          {"Bonus", "Saving Throws", kBlockAmount, "Insight", 21140, "", kDurationCondition, "", true}}},
        {kCondOmnidirectionalEye, "Omnidirectional Eye", eBlockRule::kEffectFound, {immunity("Flanking")}},
        {kNoFlag, "", eBlockRule::kEachEntry,
         {{"Bonus", "Armour Class", kBlockAmount, "", 41005}, {"Bonus", "Saving Throws", kBlockAmount, "", 21140}},
         nullptr, alignmentProtectionEntry},
        {kNoFlag, "", eBlockRule::kFormula, {immunity("Mind Control")}, mindControlProtection},
        {kCondLoweredACFromCharge, "Lowered AC From Charge", eBlockRule::kFormula,
         {{"Penalty", "Armour Class", 2, "Circumstance", 42150, kChargeIcon}}, chargePenalty},
        {kCondLoweredACFromCarefulShot, "Lowered AC From Careful Shot", eBlockRule::kEffectPositive,
         {{"Penalty", "Armour Class", kBlockAmount, "Circumstance", 38330, kChargeIcon}}},
        {kCondLoweredACFromCriticalShot, "Lowered AC From Critical Shot", eBlockRule::kEffectPositive,
         {{"Penalty", "Armour Class", kBlockAmount, "Circumstance", 38340, kChargeIcon}}},
        {kCondShattermantle, "Shattermantle", eBlockRule::kFormula,
         {{"Penalty", "Spell Resistance", kBlockAmount, "Generic", 43412, "Graphics/EffectIcons/Shattermantle.png"}},
         shattermantleTotal},
        {kCondSilenced, "Silenced", eBlockRule::kFlagOnly,
         {immunity("Sonic"), immunity("Language Dependent Effects")}},
        {kCondSleeping, "Sleeping", eBlockRule::kEffectFound, {immunity("Patterns And Gaze Attacks")}},
        {kCondLimping, "Limping", eBlockRule::kFlagOnly,
         {{"Ability Reduction", "Dexterity", 4, "Generic", 21080},
          {"Condition", "Move At Half Speed", 0, "Generic", 41006},
          {"Condition", "Cannot Charge", 0, "Generic", 42150},
          {"Condition", "No Five Foot Step", 0, "Generic", 42100}}},
        {kCondInterposingHand, "Interposing Hand", eBlockRule::kFlagOnly,
         {{"Penalty", "Attack Rolls", 4, "Generic", 41003}}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& sightBlocks()
{
    static const std::vector<cBlockEffect> blindSenses = {
        immunity("Blindness"), immunity("Darkness"), immunity("Patterns And Gaze Attacks")};
    static const std::vector<cConditionBlock> blocks = {
        {kNoFlag, "", eBlockRule::kFormula,
         {immunity("Patterns And Gaze Attacks"),
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Condition", "Cannot Charge", 0, "Generic", 42150},
          {"Condition", "Cannot Inflict AOOs", 0, "Generic", 41009},
          {"Condition", "No Five Foot Step", 0, "Generic", 42100},
          {"Condition", "Opponents Have Concealement 50%", 0, "Generic", 41015},
          {"Condition", "Ranged Attacks May Hit Adjacent", 0, "Generic", 131016}},
         blindnessOrDarkness},
        {kNoFlag, "", eBlockRule::kFormula,
         {{"Condition", "Move At Three Quarters Speed", 0, "Generic", 41006}}, blindFighterMoving},
        {kNoFlag, "", eBlockRule::kFormula,
         {{"Condition", "Move At Half Speed", 0, "Generic", 41006}}, blindedWithoutBlindFight},
        {kCondFortification, "Fortification", eBlockRule::kEachEntry, {immunity("Critical Hits", 43640)}, nullptr,
         fullFortificationEntry},
        {kCondDeathWard, "Death Ward", eBlockRule::kFlagOnly,
         {immunity("Death Effects", 38120, kDyingIcon), immunity("Negative Levels", 38120, kDyingIcon),
          immunity("Negative Energy", 38120, kDyingIcon)}},
        {kCondProtectionFromAbilityLoss, "Protection From Ability Loss", eBlockRule::kFlagOnly,
         {immunity("Ability Damage"), immunity("Ability Drain")}},
        {kCondBlur, "Blur", eBlockRule::kFlagOnly,
         {{"Condition", "Concealment", 20, "Magic", 41015, kConcealmentIcon, kDurationPermanent, "Blur"}}},
        {kCondDisplacement, "Displacement", eBlockRule::kFlagOnly,
         {{"Condition", "Concealment", 50, "Magic", 41015, kConcealmentIcon, kDurationPermanent, "Displacement"}}},
        {kCondWindWall, "Wind Wall", eBlockRule::kFlagOnly,
         {{"Condition", "Concealment Versus Ranged Attacks", 50, "Generic", 41015, kConcealmentIcon,
           kDurationPermanent}}},
        {kCondFreedomOfMovement, "Freedom Of Movement", eBlockRule::kFlagOnly,
         {immunity("Paralysis"), immunity("Hampering"), immunity("Slowing")}},
        {kCondArcaneEye, "Arcane Eye", eBlockRule::kFlagOnly, {immunity("Blindness")}},
        {kCondPsionicEye, "Psionic Eye", eBlockRule::kFlagOnly, {immunity("Blindness")}},
        {kCondTrueSeeing, "True Seeing", eBlockRule::kFlagOnly, {immunity("Darkness")}},
        {kCondDarkvision, "Darkvision", eBlockRule::kFlagOnly, {immunity("Darkness")}},
        {kNoFlag, "True Seeing", eBlockRule::kBaseVision, {immunity("Darkness")}, nullptr, nullptr, kRacialOrigin},
        {kNoFlag, "Darkvision", eBlockRule::kBaseVision, {immunity("Darkness")}, nullptr, nullptr, kRacialOrigin},
        {kCondBlindnessWard, "Blindness Ward", eBlockRule::kFlagOnly, {immunity("Blindness")}},
        {kCondBlindsight, "Blindsight", eBlockRule::kFlagOnly, blindSenses},
        {kNoFlag, "Blindsight", eBlockRule::kBaseVision, blindSenses, nullptr, nullptr, kRacialOrigin},
    };
    return blocks;
}

}  // namespace

void cCreature::applyEnhancementGrappleArmourAbilityAndSpeedConditions(cGameServices* game)
{
    runBlocks({*this, game, true}, enhancementBlocks());
}

void cCreature::applyDefenceConditions(bool unseenAttacker, bool feinted)
{
    const bool keepsDexterityBonus = !unseenAttacker && !feinted && getDexBonusNegated() == 0;
    runBlocks({*this, nullptr, keepsDexterityBonus}, defenceBlocks());
}

void cCreature::applySightWardAndConcealmentConditions() { runBlocks({*this, nullptr, true}, sightBlocks()); }
