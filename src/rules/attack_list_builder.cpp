// Building a creature's attack list: which entries it gets, in which order,
// and the monk's unarmed strike standing in for its primary natural attack.
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

const char kUnarmedStrike[] = "Unarmed Strike";

// The damage types an unarmed strike keeps; any other becomes "Bludgeoning".
const std::vector<const char*> kUnarmedDamageTypes = {"Slashing", "Bludgeoning", "Piercing"};

// Gives the module's "Unarmed Strike" record the critical range, damage type
// and dice of the natural attack.
void shapeUnarmedStrike(cWeapon& unarmed, const cNaturalAttack& natural)
{
    unarmed.setCritMultiplierOrSpellFailure(natural.criticalMultiplier <= 0 ? 2 : natural.criticalMultiplier);
    unarmed.setCritMinOrCheckPenalty(natural.criticalThreat);
    const cNaturalDamage& damage = natural.damage.front();
    const bool kept = textIsOneOf(damage.damageType, kUnarmedDamageTypes);
    unarmed.setDamageType(kept ? damage.damageType : std::string("Bludgeoning"));
    unarmed.setDamageDiceOrMaxDex(damage.numberOfDice);
    unarmed.setDieSizeOrArmourBonus(damage.dieType);
}

// The first "Right hand" entry of the list, or null.
cEquipmentEntry* rightHandEntry(cEquipmentList& equipment) { return equipment.find("Right hand", 0); }

}  // namespace

void cAttackList::build(cGameServices* game, cCreature& attacker, bool useAlternativePrimary, cCreature* target,
                        bool grappleRoll, bool rapidShot, bool flurryOfBlows, bool aimedShot, bool carefulShot,
                        bool criticalShot, bool smite, bool sunderRoll, bool disarmRoll, bool feintRoll,
                        bool breakFree, bool blindingStrike, bool stunningFist, bool whirlwindAttack,
                        bool throwCreature)
{
    if (useAlternativePrimary && !attacker.findAlternativePrimaryNaturalAttack().isSet())
        useAlternativePrimary = false;

    entries.clear();
    this->attacker = &attacker;
    this->target = target;
    const bool stored[kOptionCount] = {rapidShot, flurryOfBlows, aimedShot,      carefulShot,    criticalShot,
                                       smite,     blindingStrike, stunningFist, whirlwindAttack};
    for (int k = 0; k < kOptionCount; ++k)
        options[k] = stored[k] ? 1 : 0;
    lastOption = throwCreature ? 1 : 0;

    cWeaponTable* weapons = currentModuleTables(game).weapons;
    cEquipmentList& equipment = attacker.equipment();
    cWeapon* right = equipment.rightHandWeapon(weapons, 1);
    cWeapon* left = equipment.leftHandWeapon(weapons, 1);
    cWeapon* ranged = equipment.rangedWeapon(weapons);

    int firstKind = grappleRoll ? kPrimaryNaturalEntry
                                : useAlternativePrimary ? kAlternativePrimaryNaturalEntry : kRightHandEntry;

    const int strengthModifier = attacker.strengthModifier();
    const bool dexterityBetter = attacker.dexterityModifier() > strengthModifier;
    const bool hasFinesse = attacker.hasFeat("[All] Weapon Finesse") != 0;

    std::vector<int> secondaries = attacker.secondaryNaturalAttackIndices();
    std::vector<const cWeapon*> wielded = equipment.heldWeapons(weapons, &attacker);

    const bool polymorphed = attacker.isBalefulPolymorphed() != 0;
    if (polymorphed) {
        wielded.clear();
        right = left = ranged = nullptr;
    }

    bool alternativePassed = useAlternativePrimary;
    if (!grappleRoll && useAlternativePrimary && !wielded.empty()) {
        firstKind = kRightHandEntry;
        alternativePassed = false;
    }

    // A monk with empty hands strikes with the module's "Unarmed Strike", shaped
    // after its primary natural attack. Without that record, or without a
    // primary natural attack that has damage, nothing is substituted.
    bool monkSubstitution = false;
    bool rightHandWasHeld = false;
    cEquipmentEntry heldBefore;
    const cFlaggedInt primary = attacker.findPrimaryNaturalAttack();
    if (wielded.empty() && attacker.getClassName() == "Monk" && !polymorphed && weapons != nullptr &&
        primary.isSet()) {
        cWeapon* unarmed = weapons->findByName(kUnarmedStrike);
        const cNaturalAttack* natural = attacker.naturalAttackAt(primary.getValue());
        if (unarmed != nullptr && natural != nullptr && !natural->damage.empty()) {
            if (const cEquipmentEntry* held = rightHandEntry(equipment)) {
                heldBefore.assign(*held);
                rightHandWasHeld = true;
            }
            equipment.setRightHand(kUnarmedStrike, 0);
            shapeUnarmedStrike(*unarmed, *natural);
            right = unarmed;
            wielded = equipment.heldWeapons(weapons, &attacker);
            monkSubstitution = true;
        }
    }

    int handsInUse = 0;
    const std::vector<const cWeapon*>& heldCopy = wielded;
    countHandsInUse(handsInUse, left, heldCopy, game);

    const bool slowed = attacker.isSlowed() != 0;
    int i = 0;
    std::size_t offIndex = 0;
    std::size_t secIndex = 0;
    int kind = firstKind;
    // The held-weapon list answers read-only records; the entries keep pointers
    // to the same records of the module's weapon table, which is not const.
    const auto fillWeapon = [&](const cWeapon* held, int entryKind) {
        cWeapon* weapon = const_cast<cWeapon*>(held);
        const bool finesse = hasFinesse && weapon->isFinesse() && dexterityBetter;
        fillWeaponEntry(game, attacker, target, i, weapon, left, ranged, !finesse, finesse, alternativePassed,
                        entryKind, strengthModifier, rapidShot, flurryOfBlows, aimedShot, carefulShot, criticalShot,
                        sunderRoll, disarmRoll, feintRoll);
    };
    for (;;) {
        if (kind == kRightHandEntry) {
            if (right == nullptr) {
                kind = kPrimaryNaturalEntry;
                continue;
            }
            append(cAttackEntry()).name = kRightHandAttackName;
            fillWeapon(right, kRightHandEntry);
            ++offIndex;
            ++i;
            kind = kOffHandEntry;
            continue;
        }
        if (kind == kOffHandEntry) {
            if (offIndex >= wielded.size() || slowed) {
                kind = kPrimaryNaturalEntry;
                continue;
            }
            append(cAttackEntry()).name = kOffHandAttackPrefix + std::to_string(offIndex);
            fillWeapon(wielded[offIndex], kOffHandEntry);
            ++offIndex;
            ++i;
            continue;
        }
        if (kind >= kPrimaryNaturalEntry && kind <= kSecondaryNaturalEntry) {
            if (i > 0 && polymorphed)
                break;
            if (i > 0 && slowed) {
                kind = kRangedEntry;
                continue;
            }
            int naturalIndex = 0;
            std::string entryName;
            if (kind == kPrimaryNaturalEntry) {
                if (alternativePassed) {
                    kind = kAlternativePrimaryNaturalEntry;
                    continue;
                }
                cFlaggedInt found = attacker.findPrimaryNaturalAttack();
                if (!found.isSet() && i == 0 && !secondaries.empty()) {
                    if (cNaturalAttack* promoted = attacker.naturalAttackAt(secondaries.front())) {
                        promoted->category = "Primary";
                        found = cFlaggedInt(true, secondaries.front());
                        secondaries = attacker.secondaryNaturalAttackIndices();
                    }
                }
                if (!found.isSet()) {
                    kind = kRangedEntry;
                    continue;
                }
                naturalIndex = found.getValue();
                entryName = kPrimaryNaturalAttackName;
            } else if (kind == kAlternativePrimaryNaturalEntry) {
                if (!alternativePassed) {
                    kind = kSecondaryNaturalEntry;
                    continue;
                }
                const cFlaggedInt found = attacker.findAlternativePrimaryNaturalAttack();
                if (!found.isSet()) {
                    kind = kRangedEntry;
                    continue;
                }
                naturalIndex = found.getValue();
                entryName = kAlternativeNaturalAttackName;
            } else {
                if (secIndex >= secondaries.size()) {
                    kind = kRangedEntry;
                    continue;
                }
                naturalIndex = secondaries[secIndex];
                entryName = kSecondaryNaturalAttackPrefix + std::to_string(secIndex + 1);
            }
            const auto next = [&]() {
                if (kind == kSecondaryNaturalEntry)
                    ++secIndex;
                else
                    ++kind;
            };
            append(cAttackEntry()).name = entryName;
            const cNaturalAttack* natural = attacker.naturalAttackAt(naturalIndex);
            if (!grappleRoll && attacker.isHandNaturalAttack(naturalIndex) && natural != nullptr &&
                natural->attackCount - handsInUse <= 0) {
                entries.pop_back();
                next();
                continue;
            }
            fillNaturalWeaponEntry(game, attacker, target, i, left, kind, naturalIndex, grappleRoll,
                                   strengthModifier, handsInUse, flurryOfBlows, dexterityBetter, sunderRoll,
                                   disarmRoll, feintRoll, breakFree);
            if (grappleRoll)
                break;
            ++i;
            next();
            continue;
        }
        // The ranged weapon ends the list. Entry 0 belongs to the attack of an
        // ordinary order: with nothing before it, the ranged entry goes at
        // index 1 after a fresh entry 0, both appended.
        if (ranged == nullptr || ranged->getCategory() != "Ranged weapon")
            break;
        if (i == 0) {
            append(cAttackEntry());
            i = 1;
        }
        append(cAttackEntry()).name = kRangedAttackName;
        fillWeaponEntry(game, attacker, target, i, ranged, left, ranged, false, false, alternativePassed,
                        kRangedEntry, strengthModifier, rapidShot, flurryOfBlows, aimedShot, carefulShot,
                        criticalShot, sunderRoll, disarmRoll, feintRoll);
        break;
    }

    if (!monkSubstitution)
        return;
    if (cEquipmentEntry* hand = rightHandEntry(equipment)) {
        if (rightHandWasHeld)
            hand->assign(heldBefore);
        else
            equipment.setRightHand("", 0);
    }
    if (entries.empty())
        return;
    cAttackEntry& first = at(0);
    first.name = kPrimaryNaturalAttackName;
    first.weapon = nullptr;
    first.naturalAttack = attacker.naturalAttackAt(primary.getValue());
    first.naturalAttackIndex = primary.getValue();
    first.displayText = first.naturalAttack != nullptr ? first.naturalAttack->name : std::string();
    first.icon.clear();
}
