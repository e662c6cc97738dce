// Attack-roll and damage-roll breakdowns, the flurry-of-blows queries, the
// special attack steps and the natural-weapon entry: least form until the
// full rule lands (no effect passes, situational terms, special attacks,
// battle sequences, rake, constrict or damage-kind colours).
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

void cCreature::buildAttackRollModifiers(cGameServices* game, cModifierList& out, bool useStrength, cCreature* target,
                                         bool ranged, bool grapple, bool touch, bool naturalWeapon,
                                         bool manufacturedWeapon, bool criticalConfirmation, cWeapon* weapon,
                                         bool sunder, bool disarm, bool feint, bool finesseUsed)
{
    (void)game, (void)target, (void)grapple, (void)touch, (void)naturalWeapon, (void)manufacturedWeapon;
    (void)criticalConfirmation, (void)weapon, (void)sunder, (void)disarm, (void)finesseUsed;
    appendModifierList(out, attackRollModifiers());
    const int strength = strengthModifier();
    const int dexterity = dexterityModifier();
    const int intelligence = intelligenceModifier();
    const int wisdom = wisdomModifier();
    if (feint && intelligence > (useStrength ? strength : dexterity)) {
        if (intelligence != 0) addModifier(out, "Intelligence Modifier", intelligence, 21100, "Generic");
    } else if (useStrength) {
        if (strength != 0) addModifier(out, "Strength Modifier", strength, 21070, "Generic");
    } else if (ranged && hasFeat("[All] Zen Archery") != 0 && wisdom > dexterity) {
        if (wisdom != 0) addModifier(out, "Wisdom Modifier", wisdom, 21110, "Generic");
    } else if (dexterity != 0) {
        addModifier(out, "Dexterity Modifier", dexterity, 21080, "Generic");
    }
}

void cCreature::buildDamageRollModifiers(cAttackList& list, cGameServices* game, cModifierList& out, bool ranged,
                                         bool touch, bool naturalWeapon, bool manufacturedWeapon, cWeapon* weapon)
{
    (void)list, (void)game, (void)ranged, (void)touch, (void)naturalWeapon, (void)manufacturedWeapon, (void)weapon;
    appendModifierList(out, damageRollModifiers());
}

int cCreature::flurryAttackCount() const { return flurryBonusAt(0); }

int cCreature::flurryFirstBonus() const { return flurryBonusAt(1); }

int cCreature::flurryBonusAt(int position) const
{
    const cSpecialAbility* flurry = specialAbilities_.findByNameAndDetail("Flurry Of Blows", "");
    return flurry != nullptr && position >= 0 && position <= 5 ? flurry->getDataByte(position) : 0;
}

int cCreature::flurryTopBonusCount() const
{
    if (specialAbilities_.findByNameAndDetail("Flurry Of Blows", "") == nullptr) return 0;
    const int count = flurryAttackCount();
    const int first = flurryFirstBonus();
    int top = 1;
    for (int position = 2; position <= 5; ++position)
        if (count > position - 1 && flurryBonusAt(position) == first) top = position;
    return top;
}

void cAttackList::applySmite(cAttackEntry& entry, int enhancementBonus) { (void)entry, (void)enhancementBonus; }

void cAttackList::applyBlindingStrike(cAttackEntry& entry) { (void)entry; }

void cAttackList::applyStunningFist(cAttackEntry& entry) { (void)entry; }

void cAttackList::fillNaturalWeaponEntry(cGameServices* game, cCreature& attacker, cCreature* target, int entryIndex,
                                         cWeapon* leftHandWeapon, int kind, int naturalIndex, bool grappleRoll,
                                         int strengthModifier, int handsInUse, bool flurryOfBlows,
                                         bool dexterityBetter, bool sunderRoll, bool disarmRoll, bool feintRoll,
                                         bool breakFree)
{
    (void)kind, (void)flurryOfBlows, (void)breakFree;
    cAttackEntry* found = entryAt(entryIndex);
    const cNaturalAttack* natural = attacker.naturalAttackAt(naturalIndex);
    if (found == nullptr || natural == nullptr) return;
    cAttackEntry& e = *found;
    cWeaponTable* weapons = currentModuleTables(game).weapons;
    const std::vector<cWeapon*> held = attacker.equipment().heldWeapons(weapons, &attacker);
    const bool ranged = natural->attackType == "Ranged" || natural->attackType == "Ranged touch";
    const bool touch = natural->attackType == "Melee touch" || natural->attackType == "Ranged touch";
    const bool finesse = !grappleRoll && !ranged && attacker.hasFeat("[All] Weapon Finesse") != 0 && dexterityBetter;
    attacker.buildAttackRollModifiers(game, e.attackRollModifiers, grappleRoll || (!ranged && !finesse), target, ranged && !grappleRoll,
                                      grappleRoll, touch && !grappleRoll, true, false, false, nullptr, sunderRoll,
                                      disarmRoll, feintRoll, finesse);
    attacker.buildDamageRollModifiers(*this, game, e.damageModifiers, ranged, touch, true, false, nullptr);
    e.naturalAttack = attacker.naturalAttackAt(naturalIndex);
    e.naturalAttackIndex = naturalIndex;
    e.criticalThreat = attacker.hasFeat("[All] Improved Critical") != 0 ? 2 * natural->criticalThreat - 21
                                                                           : natural->criticalThreat;
    if (attacker.hasFeat("[Samurai] Greater Critical") != 0) --e.criticalThreat;
    e.criticalMultiplier = (natural->criticalMultiplier <= 0 ? 2 : natural->criticalMultiplier) +
                           (attacker.isImpact() != 0 ? 1 : 0);

    addModifier(e.attackCountModifiers, "Normal Number Of Attacks", natural->attackCount, 45000);
    const bool hand = attacker.isHandNaturalAttack(naturalIndex);
    if (handsInUse > 0 && hand)
        addModifier(e.attackCountModifiers, "Hands Occupied", -handsInUse, 45000);
    else if (hand && natural->attackCount >= 2 && leftHandWeapon != nullptr &&
             leftHandWeapon->getCategory() == "Shield")
        addModifier(e.attackCountModifiers, "Shield Held", -1, 45000);
    recomputeModifierTotal(e.attackCountModifiers);
    if (e.attackCountModifiers.total >= 2 && attacker.isSlowed() != 0)
        addModifier(e.attackCountModifiers, "Slowed", 1 - e.attackCountModifiers.total, 131108);

    const std::string& name = natural->name;
    e.displayText = name;
    setModifierListName(e.attackRollModifiers, (grappleRoll ? "Grapple Roll (" : "Attack Roll (") + name + ")");
    setModifierListHelpTopic(e.attackRollModifiers, grappleRoll ? 42170 : 41003);
    setModifierListName(e.damageModifiers, "Damage Bonus (" + name + ")");
    setModifierListHelpTopic(e.damageModifiers, 41004);
    setModifierListName(e.attackCountModifiers, "Number Of Attacks (" + name + ")");
    setModifierListHelpTopic(e.attackCountModifiers, 21130);

    const bool primary = grappleRoll || (natural->category != "Secondary" && held.empty());
    if (!primary && attacker.hasFeat("[All] Improved Multiattack") == 0) {
        if (attacker.hasFeat("[All] Multiattack") != 0)
            addModifier(e.attackRollModifiers, "Secondary Attack With Multiattack Feat", -2, 31308, "Generic");
        else
            addModifier(e.attackRollModifiers, "Secondary Attack", -5, 45000, "Generic");
    }

    e.textColour = "Black";
    const std::string kindOfDamage = natural->damage.empty() ? std::string("Bludgeoning") : natural->damage.front().damageType;
    if (!natural->damage.empty()) {
        e.damageDieSize = natural->damage.front().dieType;
        e.damageDiceCount = natural->damage.front().numberOfDice;
    }
    if (kindOfDamage == "Bludgeoning" || kindOfDamage == "Slashing" || kindOfDamage == "Piercing") {
        const bool dexterityCase = dexterityBetter && !grappleRoll && attacker.hasFeat("[Class] Greater Weapon Finesse") != 0;
        const int a = dexterityCase ? attacker.dexterityModifier() : strengthModifier;
        if (primary) {
            addModifier(e.damageModifiers, "Primary Natural Weapon", a, 132005, "Generic");
            const bool noShield = leftHandWeapon == nullptr || leftHandWeapon->getCategory() != "Shield";
            if (a >= 0 && noShield &&
                (grappleRoll || (natural->attackCount == 1 && attacker.countNaturalAttacks(true) == 1)))
                addModifier(e.damageModifiers, "Sole Natural Weapon", a / 2, 132004, "Generic");
        } else if (a >= 0) {
            addModifier(e.damageModifiers, "Secondary Natural Weapon", a / 2, 132006, "Generic");
        } else {
            addModifier(e.damageModifiers, dexterityCase ? "Dexterity Modifier" : "Strength Modifier", a, 41004,
                        "Generic");
        }
    }
    recomputeModifierTotal(e.attackRollModifiers);
    recomputeModifierTotal(e.damageModifiers);
    recomputeModifierTotal(e.attackCountModifiers);
}
