#include "rules/weapon.h"

bool cWeapon::isAnyWeapon() const
{
    return category == "Light weapon" || category == "One-handed weapon" || category == "Two-handed weapon" ||
           category == "Ranged weapon";
}

bool cWeapon::isWeapon() const
{
    return category == "Light weapon" || category == "One-handed weapon" || category == "Two-handed weapon";
}

bool cWeapon::isRangedWeapon() const
{
    return category == "Ranged weapon";
}

bool cWeapon::isShield() const
{
    return category == "Shield";
}

bool cWeapon::isShieldOrArmour() const
{
    return category == "Shield" || category == "Armour";
}

bool cWeapon::hasLimitedUseEffect() const
{
    for (const cItemEffect& e : effects)
    {
        const std::string k = e.getKind();
        if (k == "Cast spell upon per-day use" || k == "Cast spell upon per-battle use" ||
            k == "Restore upon per-day use" || k == "Restore upon per-battle use")
            return true;
    }
    return false;
}
