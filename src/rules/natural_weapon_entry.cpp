// The attack entry of one natural attack: its attack-roll, number-of-attacks
// and damage breakdowns, dice, critical range and multiplier, the penalties
// of a running full attack, flurry of blows or grapple, and the colour and
// damage text the character sheet shows.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/weapon_entry_context.h"

namespace {

// Damage kinds that deal no dice: the sheet shows "Special".
const char* const kSpecialDamageKinds[] = {"None",      "Break item", "Death",     "Grapple", "Paralysis",
                                           "Petrify",   "Bleeding",   "Blindness", "Slow",    "Stun"};
const char* const kPhysicalDamageKinds[] = {"Bludgeoning", "Slashing", "Piercing"};

// The sheet's colour and damage text of the other damage kinds.
struct cDamageKindLook
{
    const char* kind;
    const char* colour;
    const char* text;  // null: the dice are shown
};
const cDamageKindLook kDamageKindLooks[] = {
    {"Fire", "Orange", nullptr},
    {"Cold", "Light Blue", nullptr},
    {"Electricity", "Dark Blue", nullptr},
    {"Acid", "Green", nullptr},
    {"Sonic", "Pink", nullptr},
    {"Positive Energy", "Purple", nullptr},
    {"Negative Energy", "Purple", nullptr},
    {"Force", "Dark Red", nullptr},
    {"Level loss", "Dark Green", "Lvl"},
    {"Level drain", "Dark Green", "Lvl"},
    {"Experience loss", "Dark Green", "XP"},
    {"Strength loss", "Red", "Str"},
    {"Strength drain", "Red", "Str"},
    {"Dexterity loss", "Red", "Dex"},
    {"Dexterity drain", "Red", "Dex"},
    {"Constitution loss", "Red", "Con"},
    {"Constitution drain", "Red", "Con"},
    {"Noncurable constitution drain", "Red", "Con"},
    {"Intelligence loss", "Red", "Int"},
    {"Intelligence drain", "Red", "Int"},
    {"Wisdom loss", "Red", "Wis"},
    {"Wisdom drain", "Red", "Wis"},
    {"Charisma loss", "Red", "Cha"},
    {"Charisma drain", "Red", "Cha"},
    {"Disruption", "Red", "AC"},
};

template <std::size_t N>
bool isOneOf(const std::string& text, const char* const (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return text == n; });
}

// The conditions that add an attack to a primary natural attack made with
// empty hands.
struct cExtraAttackCondition
{
    std::uint8_t (cCreature::*condition)() const;
    const char* term;
    int helpTopic;
};
const cExtraAttackCondition kExtraAttackConditions[] = {
    {&cCreature::isHasted, "Condition (Hasted)", 131107},
    {&cCreature::isSpiritAnimalScorpion, "Spirit Animal Scorpion", 23960},
};

}  // namespace

void cAttackList::fillNaturalWeaponEntry(cGameServices* game, cCreature& attackerRef, cCreature* target,
                                         int entryIndex, const cWeapon* leftHandWeapon, int kind, int naturalIndex,
                                         bool grappleRoll, int strengthModifier, int handsInUse, bool flurryOfBlowsUsed,
                                         bool dexterityBetter, bool sunderRoll, bool disarmRoll, bool feintRoll,
                                         bool breakFree)
{
    cCreature* attacker = &attackerRef;  // the one handed in; the special attack steps read the list's own
    cAttackEntry* entry = entryAt(entryIndex);
    if (entry == nullptr) return;
    cNaturalAttack* na = attacker->naturalAttackAt(naturalIndex);
    if (na == nullptr) return;
    cAttackEntry& e = *entry;
    cGameServices* services = game != nullptr ? game : attacker->getApplication();
    const bool grapple = grappleRoll;
    cSpecialAbilityList& abilities = attacker->specialAbilities();

    // 1. Held weapons, range and touch.
    const int wielded = attacker->equipment().wieldedWeaponCount(currentModuleTables(services).weapons, attacker);
    const bool ranged = na->isRanged();
    const bool touch = na->isTouch();

    // 2. and 3. The attack roll and the damage.
    const bool escapeArtist = abilities.find("Escape Artist") != nullptr;
    if (grapple) {
        const bool useStrength = !(dexterityBetter && breakFree && escapeArtist);
        attacker->buildAttackRollModifiers(services, e.attackRollModifiers, useStrength, target, false, true, false,
                                           true, false, false, nullptr, sunderRoll, disarmRoll, feintRoll, false);
        if (breakFree && escapeArtist) addModifier(e.attackRollModifiers, "Escape Artist", 2, 38390, "Generic");
        if (throwCreature())
            addModifier(e.attackRollModifiers, "Throw Creature",
                        attacker->hasFeat("[All] Improved Throw Creature") ? -4 : -8, 42155, "Generic");
    } else if (ranged) {
        attacker->buildAttackRollModifiers(services, e.attackRollModifiers, false, target, true, false, touch, true,
                                           false, false, nullptr, sunderRoll, disarmRoll, feintRoll, false);
    } else {
        const bool finesse = attacker->hasFeat("[All] Weapon Finesse") && dexterityBetter;
        attacker->buildAttackRollModifiers(services, e.attackRollModifiers, !finesse, target, false, false, touch,
                                           true, false, false, nullptr, sunderRoll, disarmRoll, feintRoll, finesse);
    }
    attacker->buildDamageRollModifiers(*this, services, e.damageModifiers, ranged, touch, true, false, nullptr);

    // 4. to 6. The attack record, threat range and multiplier.
    e.naturalAttack = na;
    e.naturalAttackIndex = naturalIndex;
    int threat = na->criticalThreat;
    if (attacker->hasFeat("[All] Improved Critical")) threat = 2 * threat - 21;
    if (attacker->hasFeat("[Samurai] Greater Critical")) threat -= 1;
    e.criticalThreat = threat;
    e.criticalMultiplier = (na->criticalMultiplier > 0 ? na->criticalMultiplier : 2) + (attacker->isImpact() ? 1 : 0);

    // 7. and 8. Flurry of blows and rake.
    const bool flurryMode = !grapple && flurryOfBlowsUsed && kind == kPrimaryNaturalEntry && wielded == 0;
    const int firstFlurryBonus = flurryMode ? attacker->flurryFirstBonus() : 0;
    int topCount = flurryMode ? attacker->flurryTopBonusCount() : 0;
    int flurryCount = flurryMode ? attacker->flurryAttackCount() : 0;
    const cSpecialAbility* rake = abilities.find("Rake");
    const int rakeAttacks = rake == nullptr ? 0 : rake->getDataByte(3) != 0 ? rake->getDataByte(3) : 2;

    // 9. Extra attacks with empty hands.
    if (wielded == 0 && (kind == kPrimaryNaturalEntry || kind == kAlternativePrimaryNaturalEntry))
        for (const cExtraAttackCondition& c : kExtraAttackConditions)
            if ((attacker->*c.condition)()) {
                addModifier(e.attackCountModifiers, c.term, 1, c.helpTopic, "");
                if (flurryMode) {
                    ++flurryCount;
                    ++topCount;
                }
            }

    // 10. The number of attacks.
    const bool handAttack = attacker->isHandNaturalAttack(naturalIndex);
    if (grapple) {
        addModifier(e.attackCountModifiers, "Base Attack Bonus",
                    attacksFromBaseAttack(attacker->baseAttackBonus().current), 21130, "");
        if (rake != nullptr) addModifier(e.attackCountModifiers, "Rake", rakeAttacks, 38100, "");
    } else if (flurryMode) {
        addModifier(e.attackCountModifiers, "Number Of Attacks From Flurry Of Blows", attacker->flurryAttackCount(),
                    23100, "");
        if (na->attackCount >= 2)
            addModifier(e.attackCountModifiers, "Remaining Natural Attacks", na->attackCount - 1, 45000, "");
    } else {
        addModifier(e.attackCountModifiers, "Normal Number Of Attacks", na->attackCount, 45000, "");
        if (handsInUse > 0 && handAttack) {
            const cWeapon* rightHand =
                attacker->equipment().rightHandWeapon(currentModuleTables(services).weapons, 1);
            if (attacker->getClassName() == "Monk" && wielded == 1 && rightHand != nullptr &&
                rightHand->getName() == "Unarmed Strike")
                addModifier(e.attackCountModifiers, "Monk Iterative Attacks", -handsInUse, 23100, "");
            else
                addModifier(e.attackCountModifiers, "Hands Occupied", -handsInUse, 45000, "");
        } else if (handsInUse <= 0 && handAttack && na->attackCount >= 2 && leftHandWeapon != nullptr &&
                   leftHandWeapon->getCategory() == "Shield") {
            addModifier(e.attackCountModifiers, "Shield Held", -1, 45000, "");
        }
    }

    // 11. Slowed: one attack at most.
    recomputeModifierTotal(e.attackCountModifiers);
    if (e.attackCountModifiers.total >= 2 && attacker->isSlowed())
        addModifier(e.attackCountModifiers, "Slowed", 1 - e.attackCountModifiers.total, 131108, "");

    // 12. to 14. Where the running attack sequence stands.
    cCreatureBattleQueries* battle = creatureBattleQueries(services);
    const bool battleOn = battle != nullptr && battle->isCombatOn();
    const cAttackSequenceState sequence = battleOn ? battle->attackSequenceState() : cAttackSequenceState();
    const int madeInSequence = sequence.sequenceAttacksMade - (sequence.cleavePending ? 1 : 0);
    attackNumber = 0;
    if (battleOn && !grapple) attackNumber = madeInSequence;
    if (battleOn && grapple && sequence.actingTag == attacker->getTag() && !sequence.hasBlockingCreature &&
        sequence.grappleSequence && sequence.grappleAttacksMade > 0) {
        const int g = sequence.grappleAttacksMade;
        attackNumber = g;
        if (rakeAttacks > 0 && g - rakeAttacks - 1 > 0)
            addModifier(e.attackRollModifiers, "Decreasing Attack Bonus", -5 * (g - rakeAttacks - 1), 41003,
                        "Generic");
        else if (rakeAttacks <= 0)
            addModifier(e.attackRollModifiers, "Decreasing Attack Bonus", 5 - 5 * g, 41003, "Generic");
    }
    bool extraAttack = false;
    if (battleOn && flurryMode && !sequence.hasBlockingCreature) {
        const int p = madeInSequence;
        if (p >= flurryCount) {
            extraAttack = true;
        } else {
            addFlurryAttackTerms(*attacker, e.attackRollModifiers);
            const bool atTopBonus = topCount >= 2 && p <= topCount - 1;
            if (!atTopBonus) {
                const int position = topCount >= 2 ? 4 - topCount + p : p + 1;
                const int bonus = attacker->flurryBonusAt(position);
                if (bonus != firstFlurryBonus)
                    addModifier(e.attackRollModifiers, "Decreasing Attack Bonus", bonus - firstFlurryBonus, 23100,
                                "Generic");
            }
        }
    }

    // 15. to 17. Names.
    const int g = sequence.grappleAttacksMade;
    if (grapple && abilities.find("Constrict") != nullptr)
        e.displayText = "Constrict";
    else if (grapple && rake != nullptr && g >= 1 && g <= rakeAttacks)
        e.displayText = "Rake";
    else
        e.displayText = na->name;
    if (sunderRoll) addModifier(e.attackRollModifiers, "Sunder Roll With Light Weapon", -4, 42220, "Generic");
    const std::string& n = na->name;
    e.attackRollModifiers.name = (grapple ? "Grapple Roll (" : "Attack Roll (") + n + ")";
    e.attackRollModifiers.helpTopic = grapple ? 42170 : 41003;
    e.damageModifiers.name = "Damage Bonus (" + n + ")";
    e.damageModifiers.helpTopic = 41004;
    e.attackCountModifiers.name = "Number Of Attacks (" + n + ")";
    e.attackCountModifiers.helpTopic = 21130;

    // 18. Primary or secondary.
    const bool primary = grapple || (na->category != "Secondary" && wielded == 0 && !extraAttack);
    if (!primary && !attacker->hasFeat("[All] Improved Multiattack") && !attacker->isFormOfDoom()) {
        if (attacker->hasFeat("[All] Multiattack"))
            addModifier(e.attackRollModifiers, "Secondary Attack With Multiattack Feat", -2, 31308, "Generic");
        else
            addModifier(e.attackRollModifiers, "Secondary Attack", -5, 45000, "Generic");
    }

    // 19. Bonuses against the target and declared special attacks.
    addTurningStrikeBonus(e);
    addHeroicWeaponBonus(e);
    applySmite(e, 0);
    applyBlindingStrike(e);
    applyStunningFist(e);

    // 20. to 23. Dice, colour and the ability bonus to damage.
    e.textColour = "Black";
    const std::string damageKind = na->damageCount() > 0 ? na->damageAt(0).damageType : "Bludgeoning";
    if (isOneOf(damageKind, kSpecialDamageKinds)) {
        e.damageText = "Special";
    } else {
        const cSpecialAbility* constrict = grapple ? abilities.find("Constrict") : nullptr;
        if (constrict != nullptr) {
            e.damageDieSize = constrict->getDataByte(0);
            e.damageDiceCount = constrict->getDataByte(1);
        } else if (na->damageCount() > 0) {
            e.damageDieSize = na->damageAt(0).dieType;
            e.damageDiceCount = na->damageAt(0).numberOfDice;
        }
        if (isOneOf(damageKind, kPhysicalDamageKinds)) {
            const int intelligence = attacker->intelligenceModifier();
            if (!grapple && dexterityBetter && target != nullptr && intelligence > 0 &&
                target->immunityLevel("Critical Hits") != 1 && attacker->hasFeat("[Class] Insightful Strike"))
                addModifier(e.damageModifiers, "Intelligence Modifier (Insightful Strike)", intelligence, 21100,
                            "Generic");
            const bool dexterityCase =
                dexterityBetter && !grapple && attacker->hasFeat("[Class] Greater Weapon Finesse");
            const int a = dexterityCase ? attacker->dexterityModifier() : strengthModifier;
            if (primary) {
                addModifier(e.damageModifiers, "Primary Natural Weapon", a, 132005, "Generic");
                const bool noShield = leftHandWeapon == nullptr || leftHandWeapon->getCategory() != "Shield";
                const bool sole = grapple || (na->attackCount == 1 && attacker->countNaturalAttacks(true) == 1);
                if (a >= 0 && noShield && sole)
                    addModifier(e.damageModifiers, "Sole Natural Weapon", a / 2, 132004, "Generic");
            } else if (a >= 0) {
                addModifier(e.damageModifiers, "Secondary Natural Weapon", a / 2, 132006, "Generic");
            } else {
                addModifier(e.damageModifiers, dexterityCase ? "Dexterity Modifier" : "Strength Modifier", a, 41004,
                            "Generic");
            }
        } else {
            for (const cDamageKindLook& look : kDamageKindLooks)
                if (damageKind == look.kind) {
                    e.textColour = look.colour;
                    if (look.text != nullptr) e.damageText = look.text;
                    break;
                }
        }
    }

    // 24. Totals.
    recomputeModifierTotal(e.attackRollModifiers);
    recomputeModifierTotal(e.damageModifiers);
    recomputeModifierTotal(e.attackCountModifiers);
}
