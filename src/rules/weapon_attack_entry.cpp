// Filling a weapon entry of an attack list: the breakdowns, the critical
// threat range and multiplier, the attacks per round with the iterative
// attack penalty, and the damage dice for the attacker's size.
#include <algorithm>
#include <string>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/rules_data.h"
#include "rules/weapon.h"
#include "rules/weapon_entry_context.h"
#include "rules/weapon_table.h"

namespace {

const char kGeneric[] = "Generic";

// The readied action "ready versus approach".
constexpr int kReadyVersusApproach = 21;

int threatRangeStart(const cWeaponEntryContext& c)
{
    const int start = c.weapon.getCritMinOrCheckPenalty();
    const bool keen = c.weapon.hasEnchantment("Keen", &c.wielder, &c.entry) || c.attacker.isPsionicKeenEdge() != 0;
    const bool improved = c.attacker.hasFeat("[All] Improved Critical") != 0;
    int result = keen || improved ? 2 * start - 21 : start;
    if (keen && improved) --result;
    if (c.attacker.hasFeat("[Samurai] Greater Critical") != 0) --result;
    return result;
}

int criticalMultiplier(const cWeaponEntryContext& c)
{
    int multiplier = c.weapon.getCritMultiplierOrSpellFailure();
    if (c.weapon.hasEnchantment("Barbed", &c.wielder, &c.entry)) ++multiplier;
    if (c.attacker.isImpact() != 0) ++multiplier;
    return multiplier;
}

// The attacks at full bonus and the flurry of blows, as the number of
// attacks steps leave them.
struct cAttackRun
{
    int fullBonusAttacks = 1;
    bool flurry = false;
};

// The number-of-attacks terms before the extra attacks.
cAttackRun addBaseAttacks(cWeaponEntryContext& c, bool flurryOfBlows, bool specialShot, bool aimedShot,
                          bool carefulShot)
{
    cAttackRun run;
    cAttackEntry& e = c.entry;
    if (c.kind == cAttackList::kRightHandEntry && flurryOfBlows) {
        addModifier(e.attackCountModifiers, "Number Of Attacks From Flurry Of Blows", c.attacker.flurryAttackCount(),
                    23100);
        addFlurryAttackTerms(c.attacker, e.attackRollModifiers);
        run.fullBonusAttacks = c.attacker.flurryTopBonusCount();
        run.flurry = true;
        return run;
    }
    if (c.kind == cAttackList::kRightHandEntry || (c.kind == cAttackList::kRangedEntry && !specialShot)) {
        addModifier(e.attackCountModifiers, "Number Of Attacks From Base Attack Bonus",
                    attacksFromBaseAttack(c.attacker.baseAttackBonus().current), 21130);
    } else if (c.kind == cAttackList::kOffHandEntry) {
        struct cOffHandFeat
        {
            const char* feat;
            const char* term;
            int attacks;
            int helpTopic;
        };
        static const cOffHandFeat kOffHandFeats[] = {
            {"[All] Perfect Two-Weapon Fighting", "Feat (Perfect Two-Weapon Fighting)", 4, 31090},
            {"[All] Greater Two-Weapon Fighting", "Feat (Greater Two-Weapon Fighting)", 3, 31080},
            {"[All] Improved Two-Weapon Fighting", "Feat (Improved Two-Weapon Fighting)", 2, 31070},
            {nullptr, "Offhand Weapon", 1, 42230},
        };
        for (const cOffHandFeat& row : kOffHandFeats) {
            if (row.feat != nullptr && c.attacker.hasFeat(row.feat) == 0) continue;
            addModifier(e.attackCountModifiers, row.term, row.attacks, row.helpTopic);
            break;
        }
    } else if (c.kind == cAttackList::kRangedEntry) {
        const char* shot = aimedShot ? "Aimed Shot" : carefulShot ? "Careful Shot" : "Critical Shot";
        addModifier(e.attackCountModifiers, shot, 1, 23140);
    }
    return run;
}

// Attacks at full bonus that the weapon, haste and the scorpion spirit add.
void addExtraAttacks(cWeaponEntryContext& c, bool specialShot, cAttackRun& run)
{
    cAttackEntry& e = c.entry;
    const bool swift = c.weapon.hasEnchantment("Swift", &c.wielder, &c.entry);
    if (!specialShot) {
        const bool rapidStrike = c.kind == cAttackList::kRightHandEntry && c.weapon.getName() != "Unarmed Strike" &&
                                 c.attacker.hasFeat("[All] Rapid Strike") != 0 && c.wieldedCount == 1;
        struct cExtraAttack
        {
            bool applies;
            const char* term;
            int helpTopic;
        };
        const cExtraAttack extras[] = {
            {swift, "Weapon Enchantment (Swift)", 43180},
            {c.attacker.isHasted() != 0, "Condition (Hasted)", 131107},
            {c.attacker.isSpiritAnimalScorpion() != 0, "Spirit Animal Scorpion", 23960},
            {rapidStrike, "Feat (Rapid Strike)", 31722},
        };
        for (const cExtraAttack& extra : extras) {
            if (!extra.applies) continue;
            addModifier(e.attackCountModifiers, extra.term, 1, extra.helpTopic);
            ++run.fullBonusAttacks;
        }
    }
    if (swift && c.attacker.hasFeat("Improved Swift Weapon", false, true) != 0) {
        addModifier(e.attackRollModifiers, "Feat (Improved Swift Weapon)", 1, 32300, kGeneric);
        addModifier(e.damageModifiers, "Feat (Improved Swift Weapon)", 1, 32300, kGeneric);
    }
}

// The penalty of a later attack of a full attack (or flurry) and the list's
// attack number.
void addIterativePenalty(cWeaponEntryContext& c, bool specialShot, int entryIndex, const cAttackRun& run)
{
    c.list.attackNumber = 0;
    cCreatureBattleQueries* battle = creatureBattleQueries(c.game);
    if (battle == nullptr || !battle->isCombatOn() || specialShot) return;
    const cAttackSequenceState state = battle->attackSequenceState();
    if (!state.hasCurrentAttacker) return;
    int n = 0;
    if (state.hasBlockingCreature && state.readiedAction == kReadyVersusApproach && state.readiedParam0 > 0) {
        const bool handMatches = (c.kind == cAttackList::kRightHandEntry && state.readiedParam1 == 0) ||
                                 (c.kind == cAttackList::kOffHandEntry && state.readiedParam1 > 0);
        if (!handMatches) return;
        n = state.readiedParam0;
        c.list.attackNumber = n;
    } else {
        n = state.attacksMade - (state.cleavePending ? 1 : 0);
        c.list.attackNumber = n;
        if (n <= 0 || state.hasBlockingCreature) return;
        const bool entryMatches = (c.kind == cAttackList::kRightHandEntry && state.attackEntryIndex == 0) ||
                                  (c.kind == cAttackList::kOffHandEntry && state.attackEntryIndex > 0) ||
                                  (c.kind == cAttackList::kRangedEntry && state.attackEntryIndex == entryIndex);
        if (!entryMatches) return;
    }
    const int w = run.fullBonusAttacks;
    int position = 0;
    int value = 0;
    if (w >= 2) {
        if (n <= w - 1) return;
        position = 4 - w + n;
        value = -5 * (n - (w - 1));
    } else {
        position = n + 1;
        value = -5 * n;
    }
    if (run.flurry) {
        const int first = c.attacker.flurryFirstBonus();
        const int at = c.attacker.flurryBonusAt(position);
        if (at != first) addModifier(c.entry.attackRollModifiers, "Decreasing Attack Bonus", at - first, 23100, kGeneric);
    } else {
        addModifier(c.entry.attackRollModifiers, "Decreasing Attack Bonus", value, 41003, kGeneric);
    }
}

// The weapon's dice, restated for the size it is used at.
void setDamageDice(cWeaponEntryContext& c)
{
    cAttackEntry& e = c.entry;
    e.damageDieSize = c.weapon.getDieSizeOrArmourBonus();
    e.damageDiceCount = c.weapon.getDamageDiceOrMaxDex();
    int size = c.attacker.sizeCategory().current;
    if (c.weapon.hasEnchantment("Giant Sized", &c.wielder, &c.entry)) size += 1;
    const std::string type = c.weapon.getType();
    if ((type == "Club" || type == "Quarterstaff") && c.attacker.findMagicEffect("Shillelagh") != nullptr) size += 2;
    if (c.game == nullptr) return;
    const cRulesData& rules = c.game->getRulesData();
    int from = 3;  // "Medium": the size weapon dice are given for
    if (c.weapon.getName() == "Unarmed Strike") {
        from = c.attacker.sizeCategory().base;
        if (size == from) return;
    } else if (size == from) {
        return;
    }
    const std::string fromName = rules.getSizeName(from);
    const std::string toName = rules.getSizeName(size);
    if (fromName.empty() || toName.empty()) return;
    cSizedDice dice;
    dice.setDiceCount(e.damageDiceCount);
    dice.setDieSides(e.damageDieSize);
    dice.setSizeName(fromName);
    const cSizedDice scaled = rules.scaleDamageDice(dice, toName);
    if (!scaled.isValid()) return;
    e.damageDiceCount = scaled.getDiceCount();
    e.damageDieSize = scaled.getDieSides();
}

}  // namespace

int attacksFromBaseAttack(int baseAttack)
{
    if (baseAttack <= 5) return 1;
    if (baseAttack <= 10) return 2;
    if (baseAttack <= 15) return 3;
    return 4;
}

void addFlurryAttackTerms(const cCreature& attacker, cModifierList& attackRoll)
{
    const int first = attacker.flurryFirstBonus();
    removeModifierByName(attackRoll, "Base Attack Bonus");
    addModifier(attackRoll, "Flurry Attack", first, 23100, kGeneric);
    if (attacker.isHighBaseAttackBonus() != 0) {
        const int high = std::min(static_cast<int>(attacker.hitDice().current), 20) - first;
        if (high > 0) addModifier(attackRoll, "High Base Attack Bonus", high, 21130, kGeneric);
    }
}

void cAttackList::fillWeaponEntry(cGameServices* game, cCreature& attacker, cCreature* target, int entryIndex,
                                  cWeapon* weapon, cWeapon* leftHandWeapon, cWeapon* rangedWeapon, bool useStrength,
                                  bool useDexterity, bool useAlternativePrimary, int kind, int strengthModifier,
                                  bool rapidShot, bool flurryOfBlows, bool aimedShot, bool carefulShot,
                                  bool criticalShot, bool sunderRoll, bool disarmRoll, bool feintRoll)
{
    cAttackEntry* found = entryAt(entryIndex);
    if (found == nullptr || weapon == nullptr) return;
    cAttackEntry& e = *found;
    cWeaponTable* weapons = currentModuleTables(game).weapons;
    cCreatureBattleQueries* battle = creatureBattleQueries(game);
    cWielder wielder;
    wielder.creature = &attacker;
    wielder.combatOn = battle != nullptr && battle->isCombatOn();
    wielder.shieldInLeftHand = leftHandWeapon != nullptr && leftHandWeapon->getCategory() == "Shield";
    const int wieldedCount = attacker.equipment().wieldedWeaponCount(weapons, &attacker);
    cWeaponEntryContext c{*this,   e,    game,         attacker,   target,
                          *weapon, leftHandWeapon, weapons, wielder, kind,
                          useDexterity, useAlternativePrimary, sunderRoll, wieldedCount, strengthModifier};
    const bool ranged = weapon == rangedWeapon;
    const bool specialShot = aimedShot || carefulShot || criticalShot;

    attacker.buildAttackRollModifiers(game, e.attackRollModifiers, useStrength, target, ranged, false, false, false,
                                      true, false, weapon, sunderRoll, disarmRoll, feintRoll,
                                      useDexterity && !ranged);
    attacker.buildDamageRollModifiers(*this, game, e.damageModifiers, ranged, false, false, true, weapon);
    e.criticalThreat = threatRangeStart(c);
    e.criticalMultiplier = criticalMultiplier(c);
    e.weapon = weapon;
    e.icon = weapon->getIconPath();

    cAttackRun run = addBaseAttacks(c, flurryOfBlows, specialShot, aimedShot, carefulShot);
    addExtraAttacks(c, specialShot, run);
    if (kind == kRangedEntry && rapidShot) {
        addModifier(e.attackCountModifiers, "Rapid Shot", 1, 31040);
        addModifier(e.attackRollModifiers, "Rapid Shot", -2, 31040, "Circumstance");
        ++run.fullBonusAttacks;
    }
    recomputeModifierTotal(e.attackCountModifiers);
    if (attacker.isSlowed() != 0 && e.attackCountModifiers.total >= 2) {
        addModifier(e.attackCountModifiers, "Condition (Slowed)", 1 - e.attackCountModifiers.total, 131108);
        run.fullBonusAttacks = 1;
    }
    addIterativePenalty(c, specialShot, entryIndex, run);

    e.displayText = textBeforeUnderscore(weapon->getName());
    setModifierListName(e.attackRollModifiers, "Attack Roll (" + e.displayText + ")");
    setModifierListHelpTopic(e.attackRollModifiers, 41003);
    setModifierListName(e.damageModifiers, "Damage Bonus (" + e.displayText + ")");
    setModifierListHelpTopic(e.damageModifiers, 41004);
    setModifierListName(e.attackCountModifiers, "Number Of Attacks (" + e.displayText + ")");
    setModifierListHelpTopic(e.attackCountModifiers, 21130);

    addWeaponEntryBonuses(c);

    setDamageDice(c);
    e.textColour = "Black";
    recomputeModifierTotal(e.attackRollModifiers);
    recomputeModifierTotal(e.damageModifiers);
    recomputeModifierTotal(e.attackCountModifiers);
}
