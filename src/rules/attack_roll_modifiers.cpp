// The attack-roll and damage-roll breakdowns of one attack option: the magic
// effects aimed at that kind of roll, the creature's own attack and damage
// lists, the ability term and the situational terms (manoeuvre feats, grapple
// size, flanking, surrounded, range, invisibility). Also the finesse test of
// the right hand and whether a spell-like ability is left to cast.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_token_hooks.h"
#include "rules/feat_values.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/rules_data_lists.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

// What kind of roll the breakdown is for.
struct cRollKind
{
    bool ranged = false;
    bool touch = false;
    bool natural = false;
    bool manufactured = false;
    bool grapple = false;
    bool sunder = false;
    bool disarm = false;
    bool feint = false;
    bool criticalConfirmation = false;
    bool unarmedStrike = false;  // a weapon record named "Unarmed Strike" is used
};

// The kind of an attack made with or without a weapon record.
cRollKind weaponRoll(bool ranged, bool touch, bool natural, bool manufactured, const cWeapon* weapon)
{
    cRollKind kind;
    kind.ranged = ranged;
    kind.touch = touch;
    kind.natural = natural;
    kind.manufactured = manufactured;
    kind.unarmedStrike = weapon != nullptr && weapon->getName() == "Unarmed Strike";
    return kind;
}

// An effect name and when a breakdown takes it; bonusGroupsToo widens the
// test for the bonus-group pass.
struct cRollTarget
{
    const char* name;
    bool (*taken)(const cRollKind& k, bool bonusGroupPass);
};

bool unarmedAsNatural(const cRollKind& k, bool bonusGroupPass)
{
    return bonusGroupPass && k.manufactured && !k.touch && k.unarmedStrike;
}

const cRollTarget kDamageTargets[] = {
    {"Melee Damage Rolls", [](const cRollKind& k, bool) { return !k.ranged; }},
    {"Ranged Damage Rolls", [](const cRollKind& k, bool) { return k.ranged; }},
    {"Natural Weapon Damage Rolls",
     [](const cRollKind& k, bool a) { return (k.natural && !k.manufactured && !k.touch) || unarmedAsNatural(k, a); }},
    {"Manufactured Weapon Damage Rolls",
     [](const cRollKind& k, bool) { return k.manufactured && !k.natural && !k.touch; }},
};

const cRollTarget kAttackTargets[] = {
    {"Disarm Rolls", [](const cRollKind& k, bool) { return k.disarm && !k.ranged; }},
    {"Feint Rolls", [](const cRollKind& k, bool) { return k.feint; }},
    {"Grapple Rolls", [](const cRollKind& k, bool) { return k.grapple && !k.ranged; }},
    {"Sunder Rolls", [](const cRollKind& k, bool) { return k.sunder && !k.ranged; }},
    {"Melee Attack Rolls", [](const cRollKind& k, bool) { return !k.ranged; }},
    {"Ranged Attack Rolls", [](const cRollKind& k, bool) { return k.ranged; }},
    {"Melee Non-Touch Attack Rolls", [](const cRollKind& k, bool) { return !k.ranged && !k.touch; }},
    {"Ranged Non-Touch Attack Rolls", [](const cRollKind& k, bool) { return k.ranged && !k.touch; }},
    {"Melee Touch Attack Rolls", [](const cRollKind& k, bool) { return !k.ranged && k.touch; }},
    {"Ranged Touch Attack Rolls", [](const cRollKind& k, bool) { return k.ranged && k.touch; }},
    {"Natural Weapon Attack Rolls",
     [](const cRollKind& k, bool a) { return (k.natural && !k.manufactured && !k.touch) || unarmedAsNatural(k, a); }},
    {"Manufactured Weapon Attack Rolls",
     [](const cRollKind& k, bool) { return k.manufactured && !k.natural && !k.touch; }},
    {"Critical Confirmation Attack Rolls", [](const cRollKind& k, bool) { return k.criticalConfirmation; }},
};

template <std::size_t N>
bool isTaken(const cRollTarget (&targets)[N], const std::string& name, const cRollKind& kind, bool bonusGroupPass)
{
    for (const cRollTarget& t : targets)
        if (name == t.name) return t.taken(kind, bonusGroupPass);
    return false;
}

bool isStackingBonusType(const std::string& bonusType, const cGameServices* game)
{
    const tStringList& types = stackingBonusTypesOf(game);
    return std::find(types.begin(), types.end(), bonusType) != types.end();
}

void addEffectTerm(cModifierList& out, const cMagicEffect& e)
{
    const int value = e.type == "Penalty" ? -std::abs(e.amount) : e.amount;
    addModifier(out, e.breakdownLabel(), value, e.helpTopic, e.bonusType);
}

// Pass A over the applying effects of the bonus groups, then pass B over
// the effects of a stacking bonus type.
template <std::size_t N>
void addEffectTerms(const std::vector<cEffectGroup>& groups, const std::vector<cMagicEffect>& effects,
                    const cGameServices* game, const cRollTarget (&targets)[N], const cRollKind& kind,
                    cModifierList& out)
{
    for (const cEffectGroup& group : groups) {
        const cMagicEffect* e = group.inForce();
        if (e == nullptr || (e->type != "Bonus" && e->type != "Penalty")) continue;
        if (isTaken(targets, e->name, kind, true)) addEffectTerm(out, *e);
    }
    for (const cMagicEffect& e : effects)
        if (isStackingBonusType(e.bonusType, game) && isTaken(targets, e.name, kind, false)) addEffectTerm(out, e);
}

std::string sizeNameOf(int category, const cGameServices* game)
{
    if (game != nullptr) return game->getRulesData().getSizeName(category);
    return category >= 0 && static_cast<std::size_t>(category) < rulesdata::kSizeNamesCount
               ? rulesdata::kSizeNames[category]
               : std::string();
}

// The grapple size modifier by size category, for every size of the rules:
// four more a step above Medium, Colossal+ and Colossal++ included.
const int kSpecialSizeModifiers[] = {0, -8, -4, 0, 4, 8, 12, 16, 20, 24};

// The flanking bonus by feat, the strongest first (2 without one).
const cFeatValue kFlankingFeats[] = {
    {"[All] Epic Flanking", 5},
    {"[All] Greater Flanking", 4},
    {"[All] Improved Flanking", 3},
};

const char* const kSeeingThroughInvisibility[] = {"Blindsight", "True Seeing", "Blinded", "Darkness"};

}  // namespace

int cCreature::specialSizeModifier(int sizeCategory)
{
    constexpr int count = static_cast<int>(sizeof(kSpecialSizeModifiers) / sizeof(kSpecialSizeModifiers[0]));
    return sizeCategory >= 0 && sizeCategory < count ? kSpecialSizeModifiers[sizeCategory] : 0;
}

void cCreature::buildDamageRollModifiers(const cAttackList& list, cGameServices* game, cModifierList& out,
                                         bool ranged, bool touch, bool natural, bool manufactured,
                                         const cWeapon* weapon) const
{
    const cGameServices* services = game != nullptr ? game : application_;
    const cRollKind kind = weaponRoll(ranged, touch, natural, manufactured, weapon);
    addEffectTerms(derived_.effectGroups, effects_, services, kDamageTargets, kind, out);
    appendModifierList(out, derived_.modifiers.lists[kModDamageRoll]);
    if (list.whirlwindAttack() && hasFeat("[All] Improved Whirlwind Attack"))
        addModifier(out, "Feat (Improved Whirlwind Attack)", 2, 31440, "Generic");
}

void cCreature::buildAttackRollModifiers(cGameServices* game, cModifierList& out, bool useStrength,
                                         const cCreature* target, bool ranged, bool grapple, bool touch,
                                         bool natural, bool manufactured, bool criticalConfirmation,
                                         const cWeapon* weapon, bool sunder, bool disarm, bool feint,
                                         bool finesseUsed) const
{
    cGameServices* services = game != nullptr ? game : application_;
    cRollKind kind = weaponRoll(ranged, touch, natural, manufactured, weapon);
    kind.grapple = grapple;
    kind.sunder = sunder;
    kind.disarm = disarm;
    kind.feint = feint;
    kind.criticalConfirmation = criticalConfirmation;
    addEffectTerms(derived_.effectGroups, effects_, services, kAttackTargets, kind, out);
    appendModifierList(out, derived_.modifiers.lists[kModAttackRoll]);

    // The ability term: one ability only, none when its modifier is 0.
    const int str = strengthModifier();
    const int dex = dexterityModifier();
    const int intl = intelligenceModifier();
    const int wis = wisdomModifier();
    if (feint && intl > (useStrength ? str : dex)) {
        if (intl != 0) addModifier(out, "Intelligence Modifier", intl, 21100, "Generic");
    } else if (useStrength) {
        if (str != 0) addModifier(out, "Strength Modifier", str, 21070, "Generic");
    } else if (ranged && hasFeat("[All] Zen Archery") && wis > dex) {
        if (wis != 0) addModifier(out, "Wisdom Modifier", wis, 21110, "Generic");
    } else if (dex != 0) {
        addModifier(out, "Dexterity Modifier", dex, 21080, "Generic");
    }

    const int size = sizeCategory_.current;
    if (grapple) {
        if (hasFeat("[All] Improved Grapple")) addModifier(out, "Feat (Improved Grapple)", 4, 31170, "Generic");
        if (hasFeat("Strength Focus", false, true)) addModifier(out, "Feat (Strength Focus)", 2, 31940, "Generic");
        const std::string sizeName = sizeNameOf(size, services);
        removeModifierByName(out, "Creature size (" + sizeName + ")");
        if (const int special = specialSizeModifier(size))
            addModifier(out, "Special Size Modifier (" + sizeName + ")", special, 42170, "Size");
    }
    if (finesseUsed && !useStrength && !ranged && dex > str && hasFeat("[All] Improved Weapon Finesse"))
        addModifier(out, "Feat (Improved Weapon Finesse)", 1, 31405, "Generic");
    if (sunder && target != nullptr) {
        const int difference = size - target->sizeCategory().current;
        if (difference > 0) addModifier(out, "Sunder Roll Size Difference Bonus", 4 * difference, 42220, "Generic");
        if (hasFeat("[All] Improved Sunder")) addModifier(out, "Feat (Improved Sunder)", 4, 31190, "Generic");
    }
    if (disarm && target != nullptr) {
        const int difference = size - target->sizeCategory().current;
        if (difference > 0) addModifier(out, "Disarm Roll Size Difference Bonus", 4 * difference, 42160, "Generic");
        if (hasFeat("[All] Improved Disarm")) addModifier(out, "Feat (Improved Disarm)", 4, 31180, "Generic");
    }
    if (feint && hasFeat("[All] Improved Feint")) addModifier(out, "Feat (Improved Feint)", 4, 31200, "Generic");

    cCreatureBattleQueries* battle = creatureBattleQueries(services);
    const bool battleOn = battle != nullptr && battle->isCombatOn() && target != nullptr;
    if (battleOn && !ranged) {
        if (battle->isFlanking(*this, *target) && target->immunityLevel("Flanking") != kImmunityImmune) {
            addModifier(out, "Flanking Target", firstHeldFeatValue(*this, kFlankingFeats, 2), 41016, "Generic");
        }
        if (battle->isSurrounded(*target)) addModifier(out, "Surrounded", 2, 131082, "Generic");
    }
    if (battleOn && ranged) {
        const int increment = rangeIncrementWithFarShot(manufactured ? weapon : nullptr);
        const cGridPoint near = battle->nearestFootprintSquare(*target, getGridX(), getGridY());
        const std::int64_t d2 = battle->footprintDistanceSquared(*this, near.x, near.y);
        const std::int64_t r = increment / 10;
        if (d2 > r * r && weapon != nullptr && !touch) {
            cWielder wielder;
            wielder.creature = const_cast<cCreature*>(this);
            wielder.combatOn = true;
            if (weapon->hasEnchantment("Distance", &wielder))
                addModifier(out, "No Distance Penalty (Distance Weapon)", 0, 41003, "Generic");
            else
                addModifier(out, "Distance Penalty", -2, 41003, "Generic");
        }
        if (d2 <= 9 && hasFeat("[All] Point Blank Shot"))
            addModifier(out, "Feat (Point Blank Shot)", 1, 31028, "Generic");
        if (battle->isEngagedInMelee(*target, *this) && !hasFeat("[All] Precise Shot"))
            addModifier(out, "Target Engaged In Melee", -4, 131120, "Circumstance");
    }
    if (target != nullptr && hasGreaterInvisibility() && !isGlitterdust()) {
        const std::string& vision = target->vision().current;
        const bool sees = std::any_of(std::begin(kSeeingThroughInvisibility), std::end(kSeeingThroughInvisibility),
                                      [&](const char* v) { return vision == v; });
        if (!sees && (ranged || !target->hasFeat("[All] Blind-Fight")))
            addModifier(out, "Condition (Greater Invisibility)", 2, 131015, "Circumstance");
    }
}

std::int32_t cCreatureBattleQueries::footprintDistanceSquared(const cCreature& creature, std::int32_t column,
                                                              std::int32_t row)
{
    const cGridPoint n = nearestFootprintSquare(creature, column, row);
    const std::int64_t dx = std::int64_t{n.x} - column;
    const std::int64_t dy = std::int64_t{n.y} - row;
    return static_cast<std::int32_t>(std::min<std::int64_t>(dx * dx + dy * dy, INT32_MAX));
}

bool cEquipmentList::rightHandAllowsFinesse(cWeaponTable* weapons) const
{
    const cWeapon* weapon = rightHandWeapon(weapons, 1);
    return weapon == nullptr || weapon->getCategory() == "Light weapon" ||
           weapon->hasEffect("Weapon attribute", "Finesse weapon");
}

bool cSpecialAbilityList::hasUsableSpellLikeAbility() const
{
    if (owner == nullptr || owner->getMapToken() == nullptr) return false;
    cSpellList* spells = currentModuleTables(owner->tokenApp()).spells;
    if (spells == nullptr) return false;
    for (const cSpecialAbility& ability : abilities) {
        if (ability.name != "Spell Like Ability" || ability.getDataByte(1) <= 0) continue;
        if (isRealSpell(findSpellByName(*spells, ability.detail))) return true;
    }
    return false;
}
