// What a creature holds in its hands: its pairs of arms, the weapons it holds,
// its melee reach, and whether a shield beside a weapon leaves it a hand for
// spellcasting.
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

bool hasDivineShield(const cCreature& creature)
{
    return creature.hasFeat("[Champion] Divine Shield") != 0 || creature.hasFeat("[Paladin] Divine Shield") != 0;
}

bool tokenOnMap(const cCreatureToken* token)
{
    if (token == nullptr) return false;
    const auto isOnMap = creatureTokenHooks().isOnMap;
    return isOnMap == nullptr || isOnMap(token);
}

}  // namespace

int cCreature::armPairCount() const
{
    const cSpecialAbility* arms = specialAbilities_.findByNameAndDetail("Additional Pairs Of Arms", std::string());
    return arms ? 1 + arms->getDataByte(0) : 1;
}

bool cCreature::shieldAllowsSpell(const std::string& spellName)
{
    if (armPairCount() >= 2 || !tokenOnMap(getMapToken())) return true;
    if (getClassName() == "Death Knight" && spellName == "Life Drain (Death Knight)") return true;
    if (!equipment_.leftHandShield(application_)) return true;
    cWeaponTable* weapons = currentModuleTables(application_).weapons;
    const cWeapon* weapon = equipment_.rightHandWeapon(weapons);
    const cWeapon* shield = equipment_.leftHandWeapon(weapons);
    if (!weapon || !shield || !weapon->isWeapon()) return true;
    const std::string kind = shield->getType();
    const bool bard = getClassName() == "Bard";
    if (kind == "Tower shield" && bard) return false;
    if (kind != "Tower shield" && (bard || kind != "Heavy shield")) return true;
    return hasDivineShield(*this);
}

std::vector<const cWeapon*> cEquipmentList::heldWeapons(cWeaponTable* weapons, const cCreature* creature) const
{
    std::vector<const cWeapon*> held;
    if (!creature || !weapons) return held;
    const int pairs = creature->armPairCount();
    for (int hand = 1; hand <= pairs; ++hand)
        for (const cWeapon* weapon : {rightHandWeapon(weapons, hand), leftHandWeapon(weapons, hand)})
            if (weapon && weapon->isWeapon()) held.push_back(weapon);
    return held;
}

int cEquipmentList::wieldedWeaponCount(cWeaponTable* weapons, const cCreature* creature) const
{
    return static_cast<int>(heldWeapons(weapons, creature).size());
}

int cCreature::reachInSquares(cGameServices* game)
{
    const cSpecialAbility* reach = specialAbilities_.find("Reach");
    const int feet = reach ? reach->getDataByte(0) : 0;
    int squares = feet >= 6 ? feet / 5 : 1;
    for (const cWeapon* weapon : equipment_.heldWeapons(currentModuleTables(game).weapons, this))
        if (weapon->hasEffect("Weapon attribute", "Reach weapon")) {
            ++squares;
            break;
        }
    return squares;
}

bool cCreature::handsAllowCasting(cGameServices* game)
{
    if (armPairCount() > 1) return true;
    cWeaponTable* weapons = playedModuleTables(game).weapons;
    const cWeapon* shield = equipment_.leftHandWeapon(weapons);
    if (!shield || shield->getCategory() != "Shield" ||
        !textIsOneOf(shield->getGroup(), {"Heavy shields", "Tower shields"}))
        return true;
    if (!equipment_.rightHandWeapon(weapons)) return true;
    return hasDivineShield(*this);
}
