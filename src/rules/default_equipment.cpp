// The kit a character of a class receives in its empty slots: body armour, a
// melee weapon by its weapon-group feats, a sling or a longbow with
// ammunition, and the first backpack item moved to the body slot it belongs in.
#include "base/dice.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/item_table.h"

namespace {

// The armour of a class; moon: for the attunement classes, the moon that
// chooses the robe ("" for none, null for any); armour "" draws a cape plate.
struct cArmourKit
{
    const char* className;
    const char* moon;
    const char* armour;
};

const cArmourKit kArmourKits[] = {
    {"Barbarian", nullptr, "Barbarian Armour"},
    {"Storm Warrior", nullptr, "Barbarian Armour"},
    {"Bard", nullptr, "Quilted Armour"},
    {"Bishop", nullptr, ""},
    {"Cleric", nullptr, ""},
    {"Samurai", nullptr, ""},
    {"Champion", nullptr, "Banded Cuirass"},
    {"Paladin", nullptr, "Banded Cuirass"},
    {"Death Knight", nullptr, "Majestic Scale Armour"},
    {"Druid", nullptr, "Druidic Garb"},
    {"Fighter", nullptr, "Chainmail Armour"},
    {"Gladiator", nullptr, "Amber Scale Armour"},
    {"Psychic Warrior", nullptr, "Amber Scale Armour"},
    {"Mage Knight", nullptr, "Leather Brigandine"},
    {"Ranger", nullptr, "Leather Brigandine"},
    {"Monk", nullptr, "Black Robe"},
    {"Rogue", nullptr, "Black Robe"},
    {"Psionicist", nullptr, "Azure Robe"},
    {"Psychic Healer", nullptr, "Magenta Robe"},
    {"Warlock", nullptr, "Warlock Robe"},
    {"Wizard", "Derorirev", "Warlock Robe"},
    {"Wizard", "Vevevur", "Golden Robe"},
    {"Wizard", "Duzidi", "Cyan Robe"},
    {"Wizard", "Zidaz", "Emerald Robe"},
    {"Wizard", "Rorez", "Azure Robe"},
    {"Wizard", "", "Majestic Robe"},
    {"Sorcerer", "Derorirev", "Warlock Robe"},
    {"Sorcerer", "Vevevur", "Golden Robe"},
    {"Sorcerer", "Duzidi", "Cyan Robe"},
    {"Sorcerer", "Zidaz", "Emerald Robe"},
    {"Sorcerer", "Rorez", "Azure Robe"},
    {"Sorcerer", "", "Majestic Robe"},
};

// Drawn by a five-sided die, in order of the roll.
const char* const kCapePlates[] = {"Crimson Cape Plate", "Azure Cape Plate", "Golden Cape Plate",
                                   "Majestic Cape Plate", "Emerald Cape Plate"};

struct cWeaponKit
{
    const char* feat;
    const char* weapon;
};

// The first feat held chooses the melee weapon.
const cWeaponKit kWeaponKits[] = {
    {"[All] Weapon Group Proficiency Two-Handed Swords", "Greatsword"},
    {"[All] Weapon Group Proficiency One-Handed Swords", "Longsword"},
    {"[All] Weapon Group Proficiency Reach Weapons", "Glaive"},
    {"[All] Weapon Group Proficiency Maces", "Heavy mace"},
    {"[All] Weapon Group Proficiency Flails", "Flail"},
    {"[All] Weapon Group Proficiency Axes", "Battleaxe"},
    {"[All] Weapon Group Proficiency Hammers", "Warhammer"},
    {"[All] Weapon Group Proficiency Picks", "Scythe"},
    {"[All] Weapon Group Proficiency Spears", "Trident"},
    {"[All] Weapon Group Proficiency Light Swords", "Short sword"},
};

struct cBodySlot
{
    const char* slotKind;
    const char* slot;
};

// Where the first backpack item goes, by its slot kind.
const cBodySlot kBodySlots[] = {
    {"Head item (Helmets)", "Head"},    {"Neck item (Amulets)", "Neck"},   {"Back item (Cloaks)", "Back"},
    {"Waist item (Belts)", "Waist"},    {"Arms item (Bracers)", "Arms"},   {"Arms item (Bardic)", "Arms"},
    {"Feet item (Boots)", "Feet"},      {"Finger item (Rings)", "Left finger"},
};

constexpr int kKitAmmunition = 15;

bool slotEmpty(const cEquipmentList& equipment, const std::string& slot)
{
    const cEquipmentEntry* entry = equipment.find(slot, 0);
    return entry == nullptr || isNoneOrEmpty(entry->itemName);
}

// The kit armour of the creature's class; "" for none (or a cape plate without a die).
std::string kitArmour(const cCreature& creature, cGameServices* game)
{
    const std::string moon = creature.attunementName();
    for (const cArmourKit& row : kArmourKits) {
        if (creature.getClassName() != row.className || (row.moon && moon != row.moon)) continue;
        if (*row.armour) return row.armour;
        if (!game) return std::string();
        return kCapePlates[rollDice(game->getRandomGenerator(), 5, 1) - 1];
    }
    return std::string();
}

std::string kitWeapon(const cCreature& creature)
{
    for (const cWeaponKit& row : kWeaponKits)
        if (creature.hasFeat(row.feat) != 0) return row.weapon;
    const std::string& className = creature.getClassName();
    return className == "Druid" || className == "Storm Warrior" ? "Club" : "Dagger";
}

}  // namespace

void cCreature::distributeDefaultEquipment(cGameServices* game)
{
    if (!game) game = application_;

    // A creature that cannot wear armour is given none.
    const bool wearsArmour = !specialAbilities_.findByNameAndDetail("Cannot Wear Armour", std::string()) &&
                             getRace() != "Mantis";
    if (wearsArmour && slotEmpty(equipment_, "Torso")) {
        const std::string armour = kitArmour(*this, game);
        if (!armour.empty()) equipment_.setTorso(armour);
    }

    if (slotEmpty(equipment_, "Right hand") && getClassName() != "Monk") equipment_.setRightHand(kitWeapon(*this), 0);

    if (slotEmpty(equipment_, "Ranged weapon") && slotEmpty(equipment_, "Ammunition") &&
        dexterity_.base > strength_.base) {
        const bool bow = getClassName() == "Ranger" && hasFeat("[All] Weapon Group Proficiency Bows") != 0;
        equipment_.setRangedWeapon(bow ? "Longbow" : "Sling");
        equipment_.setAmmunition(bow ? "Arrow" : "Sling Bullet", kKitAmmunition);
    }

    cItemTable* items = currentModuleTables(game).items;
    const cEquipmentEntry* first = equipment_.find("Backpack", 1);
    if (!items || !first || isNoneOrEmpty(first->itemName)) return;
    const cItem* item = items->findByName(first->itemName);
    if (!item) return;
    const std::string kind = item->getSlot();
    for (const cBodySlot& row : kBodySlots) {
        if (kind != row.slotKind) continue;
        if (!slotEmpty(equipment_, row.slot)) return;
        const std::string name = first->itemName;
        equipment_.removeEntry(first);
        equipment_.setItemInSlot(row.slot, name);
        return;
    }
}
