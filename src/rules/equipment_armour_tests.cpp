// What a creature wears and holds, asked of its equipment list and the
// weapon records of the module: armour weight and metal, shields, light,
// two-handed and off-hand weapons, stored spells and charged wands.
#include <initializer_list>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

namespace {

cWeapon* recordNamed(cWeaponTable* weapons, const std::string& name)
{
    return weapons && !name.empty() ? weapons->findByName(name) : nullptr;
}

// The weapon record a worn slot holds for the armour and shield tests: null
// for an empty slot, a name of the item list (even when the weapon list
// has it too) and a name the weapon list lacks.
cWeapon* wornRecord(cGameServices* game, const std::string& name)
{
    if (name.empty()) return nullptr;
    const cModuleTables tables = currentModuleTables(game);
    if (tables.items && tables.items->findByName(name)) return nullptr;
    return recordNamed(tables.weapons, name);
}

// An armour test: the answer for no armour (nothing worn, an item, group
// "None"), else what the test says of the armour record.
template <typename Test>
bool torsoTest(const cEquipmentList& list, cGameServices* game, bool withoutArmour, Test test)
{
    const cWeapon* armour = wornRecord(game, list.torsoName());
    if (armour == nullptr || armour->getGroup() == "None") return withoutArmour;
    return test(*armour);
}

bool isRobe(const cWeapon& armour) { return armour.getType() == "Robe"; }
bool groupIs(const cWeapon& armour, std::initializer_list<const char*> groups)
{
    return textIsOneOf(armour.getGroup(), groups);
}

// A test of the first hand's weapon record; false without one.
template <typename Test>
bool handTest(const cWeapon* weapon, Test test)
{
    return weapon != nullptr && test(*weapon);
}

} // namespace

// ---------------------------------------------------------------------------
// Records of the slots

cWeapon* cEquipmentList::rangedWeapon(cWeaponTable* weapons) const { return recordNamed(weapons, rangedWeaponName()); }

cWeapon* cEquipmentList::leftHandWeapon(cWeaponTable* weapons, int hand) const
{
    return recordNamed(weapons, leftHandName(hand));
}

cWeapon* cEquipmentList::rightHandWeapon(cWeaponTable* weapons, int hand) const
{
    return recordNamed(weapons, rightHandName(hand));
}

cWeapon* cEquipmentList::torsoArmour(cWeaponTable* weapons) const { return recordNamed(weapons, torsoName()); }

// ---------------------------------------------------------------------------
// Armour

bool cEquipmentList::wearsNoArmour(cGameServices* game) const
{
    return torsoTest(*this, game, true, isRobe);
}

bool cEquipmentList::wearsAtMostLightArmour(cGameServices* game) const
{
    return torsoTest(*this, game, true, [](const cWeapon& a) { return groupIs(a, {"Light armour"}) || isRobe(a); });
}

bool cEquipmentList::wearsAtMostMediumArmour(cGameServices* game) const
{
    return torsoTest(*this, game, true,
                     [](const cWeapon& a) { return groupIs(a, {"Light armour", "Medium armour"}) || isRobe(a); });
}

bool cEquipmentList::wearsArmour(cGameServices* game) const
{
    return torsoTest(*this, game, false,
                     [](const cWeapon& a) { return groupIs(a, {"Light armour", "Medium armour", "Heavy armour"}); });
}

bool cEquipmentList::wearsMediumOrHeavyArmour(cGameServices* game) const
{
    return torsoTest(*this, game, false,
                     [](const cWeapon& a) { return groupIs(a, {"Medium armour", "Heavy armour"}); });
}

bool cEquipmentList::wearsMediumArmour(cGameServices* game) const
{
    return torsoTest(*this, game, false, [](const cWeapon& a) { return groupIs(a, {"Medium armour"}); });
}

bool cEquipmentList::wearsHeavyArmour(cGameServices* game) const
{
    return torsoTest(*this, game, false, [](const cWeapon& a) { return groupIs(a, {"Heavy armour"}); });
}

bool cEquipmentList::wearsMetalArmour(cGameServices* game) const
{
    return torsoTest(*this, game, false, [](const cWeapon& a) {
        return !textIsOneOf(a.getType(), {"Hide", "Leather", "Robe", "Robes"});
    });
}

// ---------------------------------------------------------------------------
// Shields and hands

bool cEquipmentList::leftHandShield(cGameServices* game, cWeapon** shield) const
{
    if (shield) *shield = nullptr;
    cWeapon* record = wornRecord(game, leftHandName(1));
    if (record == nullptr || record->getCategory() != "Shield") return false;
    if (shield) *shield = record;
    return true;
}

bool cEquipmentList::leftHandHeavyShield(cGameServices* game) const
{
    const cWeapon* record = wornRecord(game, leftHandName(1));
    return record != nullptr && record->getCategory() == "Shield" &&
           groupIs(*record, {"Heavy shields", "Tower shields"});
}

bool cEquipmentList::rightHandNotLight(cWeaponTable* weapons) const
{
    return handTest(rightHandWeapon(weapons), [](const cWeapon& w) {
        return textIsOneOf(w.getCategory(), {"One-handed weapon", "Two-handed weapon"});
    });
}

bool cEquipmentList::rightHandTwoHanded(cWeaponTable* weapons) const
{
    return handTest(rightHandWeapon(weapons), [](const cWeapon& w) { return w.getCategory() == "Two-handed weapon"; });
}

bool cEquipmentList::rightHandSpikedGauntlets(cWeaponTable* weapons) const
{
    return handTest(rightHandWeapon(weapons), [](const cWeapon& w) { return w.getType() == "Spiked gauntlets"; });
}

bool cEquipmentList::leftHandHoldsWeapon(cWeaponTable* weapons) const
{
    return handTest(leftHandWeapon(weapons), [](const cWeapon& w) {
        return textIsOneOf(w.getCategory(), {"Two-handed weapon", "One-handed weapon", "Light weapon"});
    });
}

std::string cEquipmentList::rightHandStoredSpell(cWeaponTable* weapons) const
{
    const cWeapon* weapon = rightHandWeapon(weapons);
    if (weapon == nullptr || weapon->getStoredSpell() == "None") return std::string();
    return weapon->getStoredSpell();
}

bool cCreature::rightHandChargedWand(cGameServices* game, std::string* spellName) const
{
    if (spellName) spellName->clear();
    const cWeapon* wand = equipment().rightHandWeapon(currentModuleTables(game).weapons);
    if (wand == nullptr || !wand->holdsSpell() || equipment().rightHandUses() == 0) return false;
    if (spellName) *spellName = wand->getStoredSpell();
    return true;
}
