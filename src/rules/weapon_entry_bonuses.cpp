// The attack and damage bonuses of a weapon entry: enhancement, bane and
// alignment, the declared shots, the weapon's own bonus effects, and the
// penalties and ability terms of the hand that holds it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/weapon.h"
#include "rules/weapon_entry_context.h"

namespace {

const char kGeneric[] = "Generic";
const char kAttackRollBonus[] = "Bonus to attack rolls";
const char kAttackRollPenalty[] = "Penalty to attack rolls";
const char kDamageRollBonus[] = "Bonus to damage rolls";
const char kDamageRollPenalty[] = "Penalty to damage rolls";
const char kNoStrengthToDamage[] = "Do not add strength modifier to damage";

bool hasFeat(const cCreature& creature, const char* name) { return creature.hasFeat(name) != 0; }
// A feat of that name under any bracketed prefix.
bool hasBareFeat(const cCreature& creature, const char* name) { return creature.hasFeat(name, false, true) != 0; }

// The first effect of the attacker with that name and amount (any kind).
bool hasEffectWithAmount(const cCreature& creature, const std::string& name, int amount)
{
    return creature.findEffectByNameAndValue(name, amount).isSet();
}

// The amount of the attacker's first effect of that name, when there is one.
bool effectAmount(const cCreature& creature, const char* name, int* amount)
{
    for (const cMagicEffect& effect : creature.effects()) {
        if (effect.name != name) continue;
        *amount = effect.amount;
        return true;
    }
    return false;
}

// The first modifier of the list with that extra text whose value is positive
// (bonus) or negative (penalty).
cModifier* firstSignedOfType(cModifierList& list, const std::string& type, bool positive)
{
    for (cModifier& m : list.entries)
        if (m.extraText == type && (positive ? m.value > 0 : m.value < 0)) return &m;
    return nullptr;
}

cModifier* firstOfType(cModifierList& list, const char* type)
{
    for (cModifier& m : list.entries)
        if (m.extraText == type) return &m;
    return nullptr;
}

// The weapon's enhancement, replacing a weaker "Enhancement" term of the list.
void addEnhancement(cModifierList& list, int bonus)
{
    cModifier* present = firstOfType(list, "Enhancement");
    if (present != nullptr && present->value == 0) present = nullptr;
    if (present != nullptr && present->value >= bonus) return;
    if (present != nullptr) removeModifier(list, present);
    addModifier(list, "Magic Weapon", bonus, 43005, kGeneric);
}

void addEnhancementTerms(cWeaponEntryContext& c, int bonus)
{
    cAttackEntry& e = c.entry;
    if (bonus >= 1) {
        addEnhancement(e.attackRollModifiers, bonus);
        addEnhancement(e.damageModifiers, bonus);
    } else if (hasWeaponAttribute(c.weapon, "Masterwork quality") &&
               firstOfType(e.attackRollModifiers, "Enhancement") == nullptr) {
        addModifier(e.attackRollModifiers, "Masterwork Weapon", 1, 43002, kGeneric);
    }
}

struct cBaneRow
{
    const char* property;
    const char* creatureType;
};

const cBaneRow kBanes[] = {
    {"Aberration Bane", "Aberration"},
    {"Animal Bane", "Animal"},
    {"Construct Bane", "Construct"},
    {"Dragon Bane", "Dragon"},
    {"Elemental Bane", "Elemental"},
    {"Giant Bane", "Giant"},
    {"Humanoid Bane", "Humanoid"},
    {"Magical Beast Bane", "Magical Beast"},
    {"Monstrous Humanoid Bane", "Monstrous Humanoid"},
    {"Ooze Bane", "Ooze"},
    {"Outsider Bane", "Outsider"},
    {"Undead Bane", "Undead"},
};

void addBane(cWeaponEntryContext& c)
{
    if (c.target == nullptr || c.attacker.isSuppressedSword() != 0) return;
    if (c.attacker.isHolySword() != 0 && c.entry.name == kRightHandAttackName) return;
    for (const cBaneRow& row : kBanes) {
        if (!c.weapon.hasEnchantment(row.property, &c.wielder, &c.entry) || c.target->getCreatureType() != row.creatureType)
            continue;
        c.entry.bane = 1;
        addModifier(c.entry.attackRollModifiers, "Bane Weapon", 2, 43005, kGeneric);
        addModifier(c.entry.damageModifiers, "Bane Weapon", 2, 43005, kGeneric);
        return;
    }
}

struct cAlignmentRow
{
    const char* property;
    bool (cCreature::*attackerIs)() const;
    bool (cCreature::*targetIs)() const;
    const char* term;
    int helpTopic;
};

const cAlignmentRow kAlignedWeapons[] = {
    {"Holy", &cCreature::isGoodAligned, &cCreature::isEvilAligned, "Holy Weapon Used By Good Creature", 43270},
    {"Axiomatic", &cCreature::isLawfulAligned, &cCreature::isChaoticAligned,
     "Axiomatic Weapon Used By Lawful Creature", 43290},
    {"Anarchic", &cCreature::isChaoticAligned, &cCreature::isLawfulAligned,
     "Anarchic Weapon Used By Chaotic Creature", 43300},
    {"Unholy", &cCreature::isEvilAligned, &cCreature::isGoodAligned, "Unholy Weapon Used By Evil Creature", 43280},
};

void addAlignment(cWeaponEntryContext& c)
{
    if (c.target == nullptr) return;
    for (const cAlignmentRow& row : kAlignedWeapons) {
        if (!c.weapon.hasEnchantment(row.property, &c.wielder, &c.entry) || !(c.attacker.*row.attackerIs)() ||
            !((*c.target).*row.targetIs)())
            continue;
        addModifier(c.entry.damageModifiers, row.term, 1, row.helpTopic, "Aligned");
        return;
    }
}

void addShots(cWeaponEntryContext& c)
{
    cModifierList& attack = c.entry.attackRollModifiers;
    if (c.list.carefulShot())
        addModifier(attack, "Careful Shot", hasBareFeat(c.attacker, "Careful Shot Expert") ? 8 : 4, 38330, kGeneric);
    else if (c.list.criticalShot())
        addModifier(attack, "Critical Shot", hasBareFeat(c.attacker, "Critical Shot Expert") ? -4 : -8, 38340,
                    kGeneric);
}

// The weapon's "Bonus to attack rolls" and like effects.
void addWeaponEffects(cWeaponEntryContext& c, const tStringList& stacking)
{
    struct cEffectTerm
    {
        const char* data;
        const char* prefix;
        bool attack;
        bool bonus;
    };
    static const cEffectTerm kTerms[] = {
        {kAttackRollBonus, "Attack Roll Bonus ", true, true},
        {kAttackRollPenalty, "Attack Roll Penalty ", true, false},
        {kDamageRollBonus, "Damage Roll Bonus ", false, true},
        {kDamageRollPenalty, "Damage Roll Penalty ", false, false},
    };
    for (const cItemEffect& effect : c.weapon.getEffects()) {
        for (const cEffectTerm& term : kTerms) {
            if (effect.getData() != term.data) continue;
            const std::string type = effect.getBonusType();
            std::string name = term.prefix;
            if (!type.empty() && type != "None" && type != kGeneric) name += type + " ";
            name += "(" + c.weapon.getName() + ")";
            const int value = term.bonus ? effect.getAmount() : -std::abs(effect.getAmount());
            cModifierList& list = term.attack ? c.entry.attackRollModifiers : c.entry.damageModifiers;
            if (std::find(stacking.begin(), stacking.end(), type) == stacking.end()) {
                cModifier* present = firstSignedOfType(list, type, term.bonus);
                if (present != nullptr && present->value >= effect.getAmount()) break;
                if (present != nullptr) removeModifier(list, present);
            }
            addModifier(list, name, value, 43005, type);
            break;
        }
    }
}

// The stacking bonus types of the rules database, or the fixed list without
// one (or while its lists are not filled).
const tStringList& stackingTypes(const cGameServices* game)
{
    const tStringList& types = stackingBonusTypesOf(game);
    return types.empty() ? stackingBonusTypesOf(nullptr) : types;
}

void addRangedTerms(cWeaponEntryContext& c)
{
    cAttackEntry& e = c.entry;
    recomputeModifierTotal(e.attackCountModifiers);
    const int total = e.attackCountModifiers.total;
    const bool mustReload =
        hasWeaponAttribute(c.weapon, "Reload speed full-round action") ||
        (hasWeaponAttribute(c.weapon, "Reload speed move action") && !hasFeat(c.attacker, "[All] Rapid Reload"));
    if (total >= 2 && mustReload) addModifier(e.attackCountModifiers, "The Weapon Must Be Reloaded", 1 - total, 132007);
    if (c.attacker.isNonproficiencyRangedItem() != 0)
        addModifier(e.attackRollModifiers, "Non-Proficiency Penalty", -4, 131097, kGeneric);
    if (!hasWeaponAttribute(c.weapon, kNoStrengthToDamage))
        addModifier(e.damageModifiers, "Strength Modifier", c.strengthModifier, 41004, kGeneric);
    if (hasBareFeat(c.attacker, "Powerful Shot")) addModifier(e.damageModifiers, "Powerful Shot", 2, 32490, kGeneric);
}

// The attacker's Intelligence to damage for an insightful Dexterity attack.
void addInsightfulStrike(cWeaponEntryContext& c)
{
    if (!c.useDexterity || c.target == nullptr || c.target->immunityLevel("Critical Hits") == kImmunityImmune) return;
    const int intelligence = c.attacker.intelligenceModifier();
    if (intelligence <= 0 || !hasFeat(c.attacker, "[Class] Insightful Strike")) return;
    addModifier(c.entry.damageModifiers, "Intelligence Modifier (Insightful Strike)", intelligence, 21100, kGeneric);
}

// The oversized-weapon penalty of a hand (side "Right" or "Left") of a pair.
void addOversizedPenalty(cWeaponEntryContext& c, const std::string& side, int pair)
{
    const std::string hand = " (" + side + " Hand Item)";
    if (hasEffectWithAmount(c.attacker, "Doubly Oversized Weapon Penalty" + hand, pair))
        addModifier(c.entry.attackRollModifiers, "Doubly Oversized Weapon Penalty", -4, 32266, kGeneric);
    else if (hasEffectWithAmount(c.attacker, "Oversized Weapon Penalty" + hand, pair))
        addModifier(c.entry.attackRollModifiers, "Oversized Weapon Penalty", -2, 32266, kGeneric);
}

void addOffHandTerms(cWeaponEntryContext& c)
{
    cAttackEntry& e = c.entry;
    const tools::cConditionalStringAndInteger hand =
        c.attacker.equipment().handHoldingWeapon(&c.weapon, c.weapons, c.attacker);
    const bool right = hand.getText() == "Right";
    if (hand.isSet() &&
        hasEffectWithAmount(c.attacker, right ? "Nonproficiency (Right Hand Item)" : "Nonproficiency (Left Hand Item)",
                            hand.getNumber()))
        addModifier(e.attackRollModifiers, "Non-Proficiency Penalty", -4, right ? 131091 : 131090, kGeneric);
    int penalty = 0;
    if (effectAmount(c.attacker, "Two Weapon Fighting Penalty To Off Hand", &penalty))
        addModifier(e.attackRollModifiers, "Two-Weapon Fighting (Off-Hand Penalty)", -penalty, 42230, kGeneric);
    if (hand.isSet() && hasBareFeat(c.attacker, "Oversized Two-Weapon Fighting"))
        addOversizedPenalty(c, hand.getText(), hand.getNumber());
    addInsightfulStrike(c);
    if (hasWeaponAttribute(c.weapon, kNoStrengthToDamage)) return;
    if (c.useDexterity && hasFeat(c.attacker, "[Class] Greater Weapon Finesse")) {
        const int d = c.attacker.dexterityModifier();
        if (d < 0)
            addModifier(e.damageModifiers, "Dexterity Modifier (Finesse Or Light Weapon)", d, 41004, kGeneric);
        else
            addModifier(e.damageModifiers, "Dexterity Modifier (Finesse/Light Off-Hand Weapon)", d / 2, 41004, kGeneric);
        return;
    }
    const int s = c.strengthModifier;
    if (s < 0)
        addModifier(e.damageModifiers, "Strength Modifier", s, 41004, kGeneric);
    else
        addModifier(e.damageModifiers, "Strength Modifier (Off-Hand Weapon)", s / 2, 41004, kGeneric);
}

// A hand natural attack of two or more attacks that the attacker may make
// beside a weapon (not its alternative primary attack, or with the
// alternative primary in use, not its primary one).
bool hasUsablePairedHandAttack(const cWeaponEntryContext& c)
{
    const char* excluded = c.useAlternativePrimary ? "Primary" : "Alternative primary";
    const int count = c.attacker.naturalAttackCount();
    for (int i = 0; i < count; ++i) {
        const cNaturalAttack* attack = c.attacker.naturalAttackAt(i);
        if (attack != nullptr && c.attacker.isHandNaturalAttack(i) && attack->attackCount > 1 &&
            attack->category != excluded)
            return true;
    }
    return false;
}

// The Strength or Dexterity term of the right-hand weapon, by what the left hand holds.
void addRightHandAbilityTerm(cWeaponEntryContext& c)
{
    cModifierList& damage = c.entry.damageModifiers;
    const int s = c.strengthModifier;
    const bool dexterity = c.useDexterity && hasFeat(c.attacker, "[Class] Greater Weapon Finesse");
    const auto dexterityTerm = [&]() {
        addModifier(damage, "Dexterity Modifier (Finesse Or Light Weapon)", c.attacker.dexterityModifier(), 21080,
                    kGeneric);
    };
    const cWeapon* left = c.leftHandWeapon;
    if (left != nullptr) {
        const bool shield = left->getCategory() == "Shield";
        if (!left->isWeapon() && !shield) return;
        if (dexterity)
            dexterityTerm();
        else
            addModifier(damage, shield ? "Strength Modifier (Shield Held)" : "Strength Modifier (Off-Hand Weapon Held)",
                        s, 21070, kGeneric);
        return;
    }
    if (c.weapon.isFinesse()) {
        if (dexterity)
            dexterityTerm();
        else
            addModifier(damage, "Strength Modifier (Finesse Or Light Weapon)", s, 21070, kGeneric);
        return;
    }
    if (c.weapon.getCategory() != "Two-handed weapon" && hasUsablePairedHandAttack(c)) {
        addModifier(damage, "Strength Modifier (Manufactured Weapon Combined With Natural Weapons)", s, 132003,
                    kGeneric);
        return;
    }
    addModifier(damage, "Strength Modifier", s, 21070, kGeneric);
    if (s >= 0) addModifier(damage, "Weapon Held With Both Hands", s / 2, 132002, kGeneric);
}

void addRightHandTerms(cWeaponEntryContext& c)
{
    cAttackEntry& e = c.entry;
    if (hasEffectWithAmount(c.attacker, "Nonproficiency (Right Hand Item)", 0))
        addModifier(e.attackRollModifiers, "Non-Proficiency Penalty", -4, 131091, kGeneric);
    int penalty = 0;
    if (effectAmount(c.attacker, "Two Weapon Fighting Penalty To Main Hand", &penalty))
        addModifier(e.attackRollModifiers, "Two-Weapon Fighting (Main-Hand Penalty)", -penalty, 42230, kGeneric);
    const std::string category = c.weapon.getCategory();
    const cWeapon* left = c.leftHandWeapon;
    const bool shieldInLeft = left != nullptr && left->getCategory() == "Shield";
    if ((c.wieldedCount >= 2 || (category == "Two-handed weapon" && shieldInLeft)) &&
        hasBareFeat(c.attacker, "Oversized Two-Weapon Fighting"))
        addOversizedPenalty(c, "Right", 0);
    if (shieldInLeft && c.wieldedCount == 1) {
        if (hasFeat(c.attacker, "[All] Greater Weapon And Shield Style"))
            addModifier(e.attackRollModifiers, "Feat (Greater Weapon And Shield Style)", 1, 31464, kGeneric);
        if (hasFeat(c.attacker, "[All] Improved Weapon And Shield Style"))
            addModifier(e.damageModifiers, "Feat (Improved Weapon And Shield Style)", 1, 31463, kGeneric);
    }
    const bool twoHanded = category == "Two-handed weapon";
    if (left == nullptr && (twoHanded || category == "One-handed weapon") && c.wieldedCount == 1 &&
        (twoHanded || !hasUsablePairedHandAttack(c))) {
        if (hasFeat(c.attacker, "[All] Two-Handed Weapon Mastery"))
            addModifier(e.damageModifiers, "Feat (Two-Handed Weapon Mastery)", 2, 31460, kGeneric);
        else if (hasFeat(c.attacker, "[All] Two-Handed Weapon Expertise"))
            addModifier(e.damageModifiers, "Feat (Two-Handed Weapon Expertise)", 1, 31450, kGeneric);
    }
    addInsightfulStrike(c);
    if (!hasWeaponAttribute(c.weapon, kNoStrengthToDamage)) addRightHandAbilityTerm(c);
}

void addSunderTerms(cWeaponEntryContext& c)
{
    if (!c.sunderRoll) return;
    const std::string category = c.weapon.getCategory();
    if (category == "Two-handed weapon")
        addModifier(c.entry.attackRollModifiers, "Sunder Roll With Two-Handed Weapon", 4, 42220, kGeneric);
    else if (category == "Light weapon")
        addModifier(c.entry.attackRollModifiers, "Sunder Roll With Light Weapon", -4, 42220, kGeneric);
}

}  // namespace

void addWeaponEntryBonuses(cWeaponEntryContext& c)
{
    const int enhancement =
        c.weapon.getEnhancementBonus(&c.wielder, true, &c.entry, c.kind == cAttackList::kRightHandEntry);
    addEnhancementTerms(c, enhancement);
    addBane(c);
    addAlignment(c);
    c.list.addTurningStrikeBonus(c.entry);
    c.list.addHeroicWeaponBonus(c.entry);
    c.list.applySmite(c.entry, enhancement);
    c.list.applyBlindingStrike(c.entry);
    c.list.applyStunningFist(c.entry);
    addShots(c);
    addWeaponEffects(c, stackingTypes(c.game));
    if (c.kind == cAttackList::kRangedEntry) addRangedTerms(c);
    if (c.kind == cAttackList::kOffHandEntry) addOffHandTerms(c);
    if (c.kind == cAttackList::kRightHandEntry) addRightHandTerms(c);
    addSunderTerms(c);
}
