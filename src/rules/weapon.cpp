#include "rules/weapon.h"

#include "rules/creature.h"
#include "rules/item.h"

namespace {

bool sameScript(const std::string& a, const std::string& b)
{
    return (a == "None" ? std::string() : a) == (b == "None" ? std::string() : b);
}

}  // namespace

bool cWeapon::isAnyWeapon() const
{
    return isWeapon() || isRangedWeapon();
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
        if (isLimitedUseEffectKind(e.getKind()))
            return true;
    return false;
}

bool cWeapon::worksInSlot(const std::string& slotName) const
{
    return slotKindWorksInSlot(slot, slotName);
}

bool cWeapon::hasEffect(const std::string& effectKind, const std::string& data) const
{
    for (const cItemEffect& e : effects)
        if (e.getKind() == effectKind && e.getData() == data)
            return true;
    return false;
}

bool cWeapon::isFinesse() const
{
    return category == "Light weapon" || hasEffect("Weapon attribute", "Finesse weapon");
}

std::string cWeapon::getReloadSpeed(cCreature* creature) const
{
    std::string speed = "free action";
    if (hasEffect("Weapon attribute", "Reload speed full-round action"))
        speed = "full-round action";
    else if (hasEffect("Weapon attribute", "Reload speed move action"))
        speed = "move action";
    if (creature != nullptr && creature->hasFeat("[All] Rapid Reload"))
    {
        if (speed == "full-round action")
            speed = "move action";
        else if (speed == "move action")
            speed = "free action";
    }
    return speed;
}

bool cWeapon::equals(const cWeapon& other, bool ignorePictures) const
{
    if (name != other.name || description != other.description || type != other.type)
        return false;
    if (price != other.price || !(weight == other.weight) || questItem != other.questItem)
        return false;
    if (slot != other.slot || material != other.material || category != other.category || group != other.group)
        return false;
    if (rangeIncrement != other.rangeIncrement || storedSpell != other.storedSpell || charges != other.charges ||
        damageType != other.damageType)
        return false;
    if (damageDiceOrMaxDex != other.damageDiceOrMaxDex || dieSizeOrArmourBonus != other.dieSizeOrArmourBonus ||
        critMinOrCheckPenalty != other.critMinOrCheckPenalty ||
        critMultiplierOrSpellFailure != other.critMultiplierOrSpellFailure)
        return false;
    if (effects.size() != other.effects.size())
        return false;
    for (const cItemEffect& a : effects)
    {
        bool found = false;
        for (const cItemEffect& b : other.effects)
            if (a.getKind() == b.getKind() && a.getData() == b.getData() && a.getBonusType() == b.getBonusType() &&
                (a.getBonusType() == "Enhancement" || a.getAmount() == b.getAmount()))
            {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    if (!ignorePictures && (iconPath != other.iconPath || sprite1 != other.sprite1 || sprite2 != other.sprite2))
        return false;
    return sameScript(scriptOnUse, other.scriptOnUse) && sameScript(scriptOnPickUp, other.scriptOnPickUp);
}
