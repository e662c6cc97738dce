// Whether the carried ammunition suits a ranged weapon, and whether a
// creature should rather fight at range than in melee.
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

namespace {

// Which ammunition kind each kind of ranged weapon takes, tried in this order.
struct cAmmunitionRule
{
    bool byGroup;            // compare the weapon's group, else its type
    const char* weaponText;
    const char* ammunitionKind;
};

const cAmmunitionRule kAmmunitionRules[] = {
    {true, "Bows", "Arrow"},
    {true, "Crossbows", "Crossbow bolt"},
    {false, "Sling", "Sling bullet"},
};

// Arrows that make any creature carrying them prefer to shoot.
const std::vector<const char*> kSpecialArrows = {
    "Sleep Arrow",
    "Slaying Arrow (All)",
    "Slaying Arrow (Aberration)",
    "Slaying Arrow (Animal)",
    "Slaying Arrow (Construct)",
    "Slaying Arrow (Dragon)",
    "Slaying Arrow (Elemental)",
    "Slaying Arrow (Giant)",
    "Slaying Arrow (Humanoid)",
    "Slaying Arrow (Magical Beast)",
    "Slaying Arrow (Monstrous Humanoid)",
    "Slaying Arrow (Ooze)",
    "Slaying Arrow (Outsider)",
    "Slaying Arrow (Undead)",
};

std::int32_t priceOf(const cWeapon* weapon) { return weapon ? weapon->getPrice() : 0; }

} // namespace

cItem* cEquipmentList::ammunitionItem(cItemTable* items) const
{
    const std::string name = ammunitionName();
    return items && !name.empty() ? items->findByName(name) : nullptr;
}

bool cEquipmentList::ammunitionFits(cWeaponTable* weapons, cItemTable* items, const cWeapon* weapon) const
{
    if (weapon == nullptr) weapon = rangedWeapon(weapons);
    const cItem* ammunition = ammunitionItem(items);
    if (weapon == nullptr || ammunition == nullptr) return false;
    for (const cAmmunitionRule& rule : kAmmunitionRules)
        if ((rule.byGroup ? weapon->getGroup() : weapon->getType()) == rule.weaponText)
            return ammunition->getKind() == rule.ammunitionKind;
    return false;
}

bool cCreature::prefersRangedAttack(cWeaponTable* weapons) const
{
    const cEquipmentList& list = equipment();
    if (textIsOneOf(list.ammunitionName(), kSpecialArrows)) return true;
    const cWeapon* ranged = list.rangedWeapon(weapons);
    if (priceOf(ranged) > priceOf(list.rightHandWeapon(weapons))) return true;
    // Current scores, signed bytes.
    const int dexterityScore = dexterity().current;
    const int strengthScore = strength().current;
    return hasFeat("[All] Weapon Finesse") == 0 && ranged != nullptr && dexterityScore - strengthScore >= 2;
}
