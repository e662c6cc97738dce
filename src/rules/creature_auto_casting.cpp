// The conditions step of the recompute and the automatic casting of the
// spells and psionic powers that a creature's properties keep running.
#include <algorithm>
#include <array>
#include <string>

#include "base/dice.h"
#include "rules/casting_checks.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_casting_queries.h"
#include "rules/creature_rules.h"
#include "rules/game_services.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_rules.h"

namespace {

const char* const kSpellLikePercentKey = "Use spell-like ability %";
const char* const kStoneskinIcon = "Graphics/EffectIcons/Stoneskin.png";
constexpr int kDamageReductionHelpTopic = 38360;

// How a row's amount is worked out.
enum class eAmount
{
    Fixed,            // the row's value
    MageArmour,       // 4 up to caster level 5, 5 up to 10, 6 beyond
    MirrorImage,      // one four-sided die plus caster level / 3, at most 8
    HitDice,          // hit dice truncated
    HitDicePlusTwo,   // hit dice truncated plus 2, at most 10
    HalfHitDice,      // hit dice x 0.5 truncated, at least 1
    ThirdHitDice,     // hit dice / 3 truncated, at least 1
    InertialArmour,   // (spent - base) / 2 + 4
    ThickenSkin,      // (spent - base) / 3 + 1
    InertialBarrier,  // (spent - base) / 6 + 5
};

// What the row does besides its effect.
enum class eExtra
{
    None,
    PoolCapped,     // absorption pool 10 x caster level, at most 100
    PoolUncapped,   // absorption pool 10 x caster level
    MonkMirror,     // a monk of the oasis way uses its ability instead
    BeatArmour,     // only when the amount beats the worn armour's bonus
    CureBlindness,  // removes every "Blinded" condition
};

// One automatic casting. A row with an effect type grants that effect with the
// fixed icon and help topic, and its presence test is a search for that effect
// cast by one of the presence spells; otherwise it grants the condition named
// in `condition`, whose flag (with `alsoAbsent`) is the presence test.
struct cAutoCastRow
{
    const char* property;
    const char* spell;
    bool goldTest;
    const char* condition;
    const char* alsoAbsent;  // a second condition that must be absent, or null
    eAmount amountKind;
    int amount;
    eExtra extra;
    int spellLikePercent;  // the AI percentage that casting the row asks for, 0 none
    // Rows of a fixed effect instead of a condition.
    const char* effectType = nullptr;
    const char* effectBonusType = nullptr;
    const char* icon = nullptr;
    std::array<const char*, 4> presenceSpells{};
};

const cAutoCastRow kAutoCastRows[] = {
    {"Auto cast protection from arrows", "Protection from Arrows", false, "Melee", nullptr, eAmount::Fixed, 5,
     eExtra::PoolCapped, 0, "Damage Reduction", "Generic", "Graphics/EffectIcons/ProtectionFromArrows.png",
     {{"Protection from Arrows"}}},
    {"Auto cast mage armour", "Mage Armour", false, "Mage Armour", nullptr, eAmount::MageArmour, 0, eExtra::None, 0},
    {"Auto cast blur", "Blur", false, "Blur", nullptr, eAmount::Fixed, 20, eExtra::None, 0},
    {"Auto cast mirror image", "Mirror Image", false, "Mirror Image", nullptr, eAmount::MirrorImage, 0,
     eExtra::MonkMirror, 0},
    {"Auto cast minute meteors", "Minute Meteors", false, "Minute Meteors", nullptr, eAmount::HitDice, 0,
     eExtra::None, 10},
    {"Auto cast stoneskin", "Stoneskin Personal", true, "Magic AND Adamantine", nullptr, eAmount::Fixed, 10,
     eExtra::PoolUncapped, 0, "Damage Reduction", "", kStoneskinIcon,
     {{"Stoneskin Personal", "Stoneskin Touch", "Mass Stoneskin", "Greater Stoneskin"}}},
    {"Auto cast contingent greater break enchantment", "Contingent Greater Break Enchantment", true, "Contingency",
     nullptr, eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast contingent break enchantment", "Contingent Break Enchantment", false, "Contingency", nullptr,
     eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast dispelling buffer", "Dispelling Buffer", false, "Buffered", nullptr, eAmount::Fixed, 5, eExtra::None,
     0},
    {"Auto cast foresight", "Foresight", true, "Foresight", nullptr, eAmount::Fixed, 4, eExtra::None, 0},
    {"Auto cast mind blank", "Mind Blank", true, "Mind Blank", nullptr, eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast good fortune", "Good Fortune", true, "Fortuned", nullptr, eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast longstrider", "Longstrider", false, "Longstrider", nullptr, eAmount::Fixed, 10, eExtra::None, 0},
    {"Auto cast produce flame", "Produce Flame", false, "Produce Flame", nullptr, eAmount::HitDicePlusTwo, 0,
     eExtra::None, 10},
    {"Auto cast shillelagh", "Shillelagh", false, "Shillelagh", nullptr, eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast freedom of movement", "Freedom of Movement Personal", true, "Freedom Of Movement", nullptr,
     eAmount::Fixed, 0, eExtra::None, 0},
    {"Auto cast call lightning storm", "Call Lightning Storm", true, "Call Lightning Storm", nullptr,
     eAmount::HalfHitDice, 0, eExtra::None, 35},
    {"Auto cast call lightning", "Call Lightning", true, "Call Lightning", "Call Lightning Storm",
     eAmount::HalfHitDice, 0, eExtra::None, 30},
    {"Auto cast sunbeam", "Sunbeam", true, "Sunbeam", nullptr, eAmount::ThirdHitDice, 0, eExtra::None, 25},
    {"Auto cast blindsight", "Blindsight", true, "Blindsight", nullptr, eAmount::Fixed, 0, eExtra::None, 0},
    // The psionic powers: paid with the power points spent.
    {"Auto activate inertial armour", "Inertial Armour", false, "Mage Armour", nullptr, eAmount::InertialArmour, 0,
     eExtra::BeatArmour, 0},
    {"Auto activate thicken skin", "Thicken Skin", false, "Barkskin", nullptr, eAmount::ThickenSkin, 0, eExtra::None,
     0},
    {"Auto activate lesser concealment", "Lesser Concealment", false, "Blur", nullptr, eAmount::Fixed, 20,
     eExtra::None, 0},
    {"Auto activate inertial barrier", "Inertial Barrier", false, "Adamantine", nullptr, eAmount::InertialBarrier, 0,
     eExtra::None, 0, "Damage Reduction", "", kStoneskinIcon, {{"Inertial Barrier"}}},
    {"Auto activate psionic keen edge", "Psionic Keen Edge", false, "Psionic Keen Edge", nullptr, eAmount::Fixed, 0,
     eExtra::None, 0},
    {"Auto activate greater psionic eye", "Greater Psionic Eye Personal", false, "Arcane Eye", nullptr,
     eAmount::Fixed, 0, eExtra::CureBlindness, 0},
    {"Auto activate greater omnidirectional eye", "Greater Omnidirectional Eye Personal", true,
     "Omnidirectional Eye", nullptr, eAmount::Fixed, 0, eExtra::None, 0},
};

// What one pass knows while it casts.
struct cAutoCastPass
{
    cCreature& creature;
    cGameServices& game;
    int casterLevel;
    float hitDice;
    int armourBonus;
    bool hadPercent;
    int percent = 0;
};

bool alreadyHas(const cCreature& creature, const cAutoCastRow& row)
{
    if (row.effectType) {
        for (const char* spell : row.presenceSpells)
            if (spell && creature.findEffectIndex(row.effectType, row.condition, "Spell", "", spell).flag) return true;
        return false;
    }
    if (creature.hasConditionByName(row.condition)) return true;
    return row.alsoAbsent && creature.hasConditionByName(row.alsoAbsent);
}

int rowAmount(const cAutoCastRow& row, const cAutoCastPass& pass, int spent, int base, int roll)
{
    const int wholeHitDice = static_cast<int>(pass.hitDice);
    switch (row.amountKind) {
    case eAmount::Fixed: return row.amount;
    case eAmount::MageArmour: return pass.casterLevel <= 5 ? 4 : pass.casterLevel <= 10 ? 5 : 6;
    case eAmount::MirrorImage: return std::min(8, roll + pass.casterLevel / 3);
    case eAmount::HitDice: return wholeHitDice;
    case eAmount::HitDicePlusTwo: return std::min(10, wholeHitDice + 2);
    case eAmount::HalfHitDice: return std::max(1, static_cast<int>(pass.hitDice * 0.5f));
    case eAmount::ThirdHitDice: return std::max(1, static_cast<int>(pass.hitDice / 3.0f));
    case eAmount::InertialArmour: return (spent - base) / 2 + 4;
    case eAmount::ThickenSkin: return (spent - base) / 3 + 1;
    case eAmount::InertialBarrier: return (spent - base) / 6 + 5;
    }
    return 0;
}

// The effect of a row, icon and help topic from the condition's definition
// for a condition row; false (nothing to add) when that definition is missing.
bool rowEffect(const cAutoCastRow& row, const cAutoCastPass& pass, int amount, int level,
               const std::string& originSpell, cMagicEffect* out)
{
    cMagicEffect& e = *out;
    if (row.effectType) {
        e.type = row.effectType;
        e.bonusType = row.effectBonusType;
        e.icon = row.icon;
        e.helpTopic = kDamageReductionHelpTopic;
    } else {
        const cEffectDefinition* definition = pass.game.getRulesData().conditionTable().find(row.condition);
        if (!definition) return false;
        e.type = "Condition";
        e.icon = definition->getIconPath();
        e.helpTopic = definition->getHelpTopic();
    }
    e.name = row.condition;
    e.amount = amount;
    e.durationType = kDurationRest;
    e.origin = "Spell";
    e.originator = pass.creature.getTag();
    e.originSpell = originSpell;
    e.level = static_cast<std::int8_t>(std::clamp(level, -128, 127));
    return true;
}

// Every "Condition" effect of that name, permanent ones too, and its flag.
void removeEveryCondition(cCreature& creature, const std::string& name)
{
    for (int i = creature.effectCount(); i-- > 0;) {
        const cMagicEffect& e = creature.effectAt(i);
        if (e.type == "Condition" && e.name == name) creature.eraseEffectKeepingLinks(i);
    }
    creature.setConditionFlagByName(name, 0);
}

void askForSpellLikePercent(cAutoCastPass& pass, int value)
{
    if (value <= 0) return;
    if (!pass.creature.getProperty(kSpellLikePercentKey))
        setPropertyOverwrite(pass.creature, kSpellLikePercentKey, std::to_string(value));
    if (!pass.hadPercent) pass.percent = std::max(pass.percent, value);
}

// A monk of the oasis way makes its mirror images with its own ability. True
// when the row is handled that way (whether or not the ability had uses left).
bool monkMirrorImage(const cAutoCastRow& row, cAutoCastPass& pass)
{
    cCreature& c = pass.creature;
    if (c.getClassName() != "Monk" || !c.hasFeat("[Class] Way Of The Oasis")) return false;
    cSpecialAbility* ability = c.findSpecialAbilityByDetail("Spell Like Ability", "Mirror Image (Monk)");
    if (!ability || ability->dataCount() < 3 || ability->data[1] <= 0) return true;
    const int roll = rollDice(pass.game.getRandomGenerator(), 4, 1);
    cMagicEffect effect;
    const int amount = std::min(8, roll + static_cast<int>(pass.hitDice) / 3);
    if (!rowEffect(row, pass, amount, ability->data[2], "Mirror Image (Monk)", &effect)) return true;
    ability->data[1] = static_cast<std::int8_t>(ability->data[1] - 1);
    c.addEffect(effect, true, true, &pass.game);
    return true;
}

void castRow(const cAutoCastRow& row, cAutoCastPass& pass)
{
    cCreature& c = pass.creature;
    if (getPropertyInt(c, row.property) != 1 || alreadyHas(c, row)) return;
    if (row.extra == eExtra::MonkMirror && monkMirrorImage(row, pass)) return;

    std::string metamagic;
    cSpellUseResult result;
    if (!prepareSpellUse(c, &pass.game, row.spell, false, true, false, nullptr, "", "", false, metamagic, nullptr,
                         false, true, true, &result) ||
        !result.spell)
        return;
    cSpell* spell = const_cast<cSpell*>(result.spell);
    const bool pays = row.goldTest && c.getAllegiance() == "Party member";
    const int gold = pays ? getSpellGoldCost(spell, &c) : 0;
    if (pays && pass.game.getPartyGold() < gold) return;

    const bool psionic = spellIsPsionic(spell);
    const int spent = psionic ? getMaxCastingLevel(spell, &c) : 0;
    const int base = psionic ? getSpellMinimumCasterLevel(spell, &c) : 0;
    const int roll = row.amountKind == eAmount::MirrorImage ? rollDice(pass.game.getRandomGenerator(), 4, 1) : 0;
    const int amount = rowAmount(row, pass, spent, base, roll);
    if (row.extra == eExtra::BeatArmour && pass.armourBonus >= amount) return;
    cMagicEffect effect;
    if (!rowEffect(row, pass, amount, pass.casterLevel, spell->getDisplayName(false), &effect)) return;
    if (row.extra == eExtra::PoolCapped) effect.remainingPoints = std::min(10 * pass.casterLevel, 100);
    if (row.extra == eExtra::PoolUncapped) effect.remainingPoints = 10 * pass.casterLevel;
    c.addEffect(effect, true, true, &pass.game);
    askForSpellLikePercent(pass, row.spellLikePercent);
    if (row.extra == eExtra::CureBlindness) removeEveryCondition(c, "Blinded");

    if (psionic) {
        c.setPowerPoints(c.getPowerPoints() - spent);
    } else if (cSpellSlotPair* slot = c.spellSlots(getSpellLevelForCaster(spell, &c, ""))) {
        slot->remaining = static_cast<std::int8_t>(slot->remaining - 1);
    }
    if (pays) pass.game.setPartyGold(pass.game.getPartyGold() - gold);
}

// Whether the game is fighting, as the casting or the creature rules see it.
bool battleInProgress(cGameServices* game)
{
    if (!game) return false;
    const cCastingBattleQueries* casting = game->getCastingBattle();
    const cCreatureBattleQueries* creatures = game->getCreatureBattleQueries();
    return (casting && casting->isCombatOn()) || (creatures && creatures->isCombatOn());
}

}  // namespace

void cCreature::applyAutomaticCasting(cGameServices* game)
{
    if (!game) return;
    const cFlaggedInt armour = findEffectIndex("Bonus", "Armour Class", "Armour", "", "");
    cAutoCastPass pass{*this, *game, casterLevel(), hitDice().current,
                       armour.flag ? effectAt(armour.value).amount : 0, getProperty(kSpellLikePercentKey) != nullptr};
    for (const cAutoCastRow& row : kAutoCastRows) castRow(row, pass);
    if (!pass.hadPercent && pass.percent > 0 && getPropertyInt(*this, kSpellLikePercentKey) < pass.percent)
        raiseProperty(*this, kSpellLikePercentKey, pass.percent);
}

void cCreature::applyConditionsAndAutoCasting(cGameServices* game, bool unseenAttacker, bool feinted,
                                              bool autoCastingAllowed)
{
    if (!unseenAttacker && !feinted) updateDexterityLoss();
    if (autoCastingAllowed && !battleInProgress(game)) applyAutomaticCasting(game);
    applyTokenAppearance(game);
    applyEnhancementGrappleArmourAbilityAndSpeedConditions(game);
    applyDefenceConditions(unseenAttacker, feinted);
    applySightWardAndConcealmentConditions();
    applyEnergyAndMoraleConditions();
    applyAfflictionConditions();
    applyLuckPrayerAndBattleSkillConditions();
    applyCombatStateConditions(game);
    applyBodyChangingConditions();
    applyRageSongSpiritAnimalAndFlightConditions();
    if (game) applySize(game->getRulesData());
}
