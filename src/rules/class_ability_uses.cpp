#include "rules/class_ability_uses.h"

#include <algorithm>

#include "rules/ai_use_percentages.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/rules_data.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

void recomputeOwner(cSpecialAbilityList& list, cGameServices* game)
{
    if (list.owner) list.owner->recompute(game, false, false, false, false, true, true);
}

cSpecialAbility* findEntry(cSpecialAbilityList& list, const std::string& name)
{
    for (cSpecialAbility& ability : list.abilities) {
        if (ability.name == name) return &ability;
    }
    return nullptr;
}


bool isPerUseKind(const std::string& kind)
{
    return kind == "Cast spell upon per-day use" || kind == "Restore upon per-day use" ||
           kind == "Cast spell upon per-battle use" || kind == "Restore upon per-battle use";
}

}  // namespace

void refreshBardSongs(cSpecialAbilityList& list, cGameServices* game, bool refill)
{
    if (!findEntry(list, "Bard Songs")) return;
    recomputeOwner(list, game);
    if (!refill) return;
    list.restoreBardSongs();
}

void setRageUses(cSpecialAbilityList& list, cGameServices* game, int baseUses, bool refill)
{
    if (cSpecialAbility* rage = findEntry(list, "Rage")) {
        rage->setDataByte(0, baseUses);
    } else {
        const auto n = static_cast<std::int8_t>(baseUses);
        list.abilities.push_back(cSpecialAbility{"Rage", "Normal", {n, n, 4, n}});
    }
    recomputeOwner(list, game);
    if (refill) list.restoreRage();
}

void setDeathKnightLifeDrain(cSpecialAbilityList& list, cGameServices* game, bool refill)
{
    cCreature* owner = list.owner;
    if (!owner) return;
    int uses = std::max(1, owner->charisma().base / 2 - 5);
    if (owner->hasFeat("Extra Life Drain", false, true)) uses += 2;
    if (owner->hasFeat("Improved Life Drain", false, true)) uses += 1;
    const bool swift = owner->hasFeat("Swift Life Drain", false, true) != 0;
    if (swift) uses += 1;
    list.addSpellLikeAbility("Life Drain (Death Knight)", uses, uses, owner->classLevel().base,
                        swift ? "Free" : "Standard", true, refill, true);
    raiseProperty(*owner, "Use spell-like ability %", 40);
    recomputeOwner(list, game);
    if (refill) list.restoreLifeDrainUses();
}

void setSmiteUses(cSpecialAbilityList& list, cGameServices* game, int baseUses, bool refill, bool resetAtEndOfCombat,
                  bool evilOnly)
{
    if (cSpecialAbility* smite = findEntry(list, "Smite")) {
        smite->setDataByte(0, baseUses);
    } else {
        const auto n = static_cast<std::int8_t>(baseUses);
        list.abilities.push_back(
            cSpecialAbility{"Smite", evilOnly ? "Evil" : "All", {n, n, static_cast<std::int8_t>(resetAtEndOfCombat ? 1 : 0), n}});
    }
    if (game) recomputeOwner(list, game);
    if (refill) list.restoreSmite();
}

void applyClassAbilityUses(cCreature& creature, cGameServices* game, bool keepAiPercentages, cWeaponTable* weapons,
                           cItemTable* items, const cSpellList* spells)
{
    // Tables not given are the current module's.
    const cModuleTables module = currentModuleTables(game);
    if (!weapons) weapons = module.weapons;
    if (!items) items = module.items;
    if (!spells) spells = module.spells;
    cSpecialAbilityList& abilities = creature.specialAbilities();
    if (creature.hasFeat("[Class] Path to Lichdom")) creature.updateConditions("Dead", false, false, nullptr, true, false, 0);
    if (!keepAiPercentages)
        setAIBehaviourFromFeats(creature, creature.equipment().rightHandTwoHanded(weapons), spells, game);
    creature.removeEffectsUntilRest();
    creature.recompute(game, false, false, false, false, false, true);

    creature.updateSpiritAnimalPowers(true, creature.getSpiritAnimalUsesBonus(), true);
    creature.applyTurningAndDomainPowers(true, creature.getTurnUndeadUsesBonus(), true);

    abilities.resetBreathRecharge();
    abilities.restoreSpellLikeUses();
    abilities.restoreLifeDrainUses();
    abilities.restoreStunningFist();
    abilities.restoreBlindingStrike();
    abilities.restoreSmite();
    abilities.restoreRage();
    abilities.restoreBardSongs();

    creature.computePowerPoints(true);
    for (cSpellSlotPair& slot : creature.spellSlots()) slot.remaining = slot.perDay;
    creature.setCurrentPowerPoints(creature.powerPoints().current);
    creature.healOrHarm(creature.maxHitPoints().current, true);
    creature.recompute(game, false, false, false, false, true, true);

    // The uses of carried things: the largest number among the per-day and
    // per-battle effects of the weapon or item, or its own charges when it has
    // any. Contained entries are not visited.
    if (!weapons && !items) return;
    for (cEquipmentEntry& entry : creature.equipment().entries) {
        const cWeapon* weapon = weapons ? weapons->findByName(entry.itemName) : nullptr;
        const cItem* item = (!weapon && items) ? items->findByName(entry.itemName) : nullptr;
        if (!weapon && !item) continue;
        bool hasPerUseEffect = false;
        int largest = 0;
        for (const cItemEffect& effect : weapon ? weapon->getEffects() : item->getEffects()) {
            if (!isPerUseKind(effect.getKind())) continue;
            hasPerUseEffect = true;
            largest = std::max(largest, static_cast<int>(effect.getAmount()));
        }
        if (!hasPerUseEffect) continue;
        const int charges = weapon ? weapon->getCharges() : item->getCharges();
        if (charges >= 1)
            entry.usesLeft = charges;
        else if (largest > 0)
            entry.usesLeft = largest;
    }
}

bool hasBardicInstrument(const cEquipmentList& equipment, cItemTable* items, const std::string& instrument)
{
    if (!items) return false;
    for (const cEquipmentEntry& entry : equipment.entries) {
        if (entry.slotName != "Arms") continue;
        const cItem* item = items->findByName(entry.itemName);
        if (item && item->getSlot() == "Arms item (Bardic)" && item->getInstrument() == instrument) return true;
    }
    return false;
}

bool hasLimitedUses(const cEquipmentEntry& entry, const cRulesData& rules, cWeaponTable* weapons, cItemTable* items)
{
    const cWeapon* weapon = weapons ? weapons->findByName(entry.itemName) : nullptr;
    const cItem* item = (!weapon && items) ? items->findByName(entry.itemName) : nullptr;
    return rules.hasLimitedUses(weapon, item);
}
