// Materials and masterwork quality of weapons, armour and shields, the armour
// bonus in play, and the prices of enhancements and wand charges.
#include "rules/weapon.h"

#include <cstdlib>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/item.h"

namespace {

bool isArmourGroup(const std::string& group)
{
    return textIsOneOf(group, {"Light armour", "Medium armour", "Heavy armour"});
}

// Surcharge by armour group: light, medium, heavy, any other.
std::int32_t byArmourGroup(const std::string& group, std::int32_t light, std::int32_t medium, std::int32_t heavy)
{
    if (group == "Light armour")
        return light;
    if (group == "Medium armour")
        return medium;
    if (group == "Heavy armour")
        return heavy;
    return 0;
}

// Adamantine armour by type: the surcharge in thousands of gold and the
// damage reduction; 0 for the other types.
struct cAdamantineArmour { const char* type; std::int32_t thousands; std::int32_t reduction; };
const cAdamantineArmour kAdamantineArmour[] = {
    {"Brigandine", 10, 1}, {"Scale mail", 20, 2}, {"Chainmail", 30, 3},
    {"Cuirass", 30, 3},    {"Half-plate", 40, 4}, {"Full plate", 50, 5},
};

const cAdamantineArmour* adamantineArmour(const std::string& type)
{
    for (const cAdamantineArmour& row : kAdamantineArmour)
        if (type == row.type)
            return &row;
    return nullptr;
}

float scaledWeight(float weight, float percent)
{
    const float scaled = weight * percent / 100;
    return scaled < 1.0f ? 1.0f : scaled;
}

// Makes the record of the material and adds its surcharge; false, changing
// nothing, when it already is of it.
bool takeMaterial(cWeapon& w, const char* material)
{
    if (w.getMaterial() == material)
        return false;
    w.setMaterial(material);
    w.setPrice(w.getPrice() + w.materialSurcharge());
    return true;
}

std::int64_t enhancementValue(std::int64_t n)
{
    return n >= 1 && n <= 10 ? 2000 * n * n : 0;
}

}  // namespace

std::int32_t cWeapon::materialSurcharge() const
{
    const bool armour = category == "Armour";
    if (material == "Adamantine")
    {
        if (!armour)
            return 10000;
        const cAdamantineArmour* row = adamantineArmour(type);
        return row != nullptr ? row->thousands * 1000 : 0;
    }
    if (material == "Mithral")
        return byArmourGroup(group, 5000, 10000, 15000);
    if (material == "Cold Iron")
        return 5000;
    if (material == "Silver")
        return 1000;
    if (material == "Crystal")
        return 20000;
    if (material == "Eternium")
    {
        if (armour)
            return byArmourGroup(group, 10000, 20000, 30000);
        return category == "Two-handed weapon" ? 15000 : 7500;
    }
    return 0;
}

std::int32_t cWeapon::enhancementPriceDelta(std::int32_t oldBonus, std::int32_t newBonus) const
{
    std::int64_t rate = 0;
    if (material == "Cold Iron")
        rate = 2000;
    else if (material == "Adamantine")
        rate = 1000;
    else if (material == "Silver")
        rate = 425;
    else if (material == "Mithral")
        rate = 750;
    else if (material == "Eternium")
        rate = 2500;
    else if (material == "Crystal")
        rate = 3000;
    return static_cast<std::int32_t>(enhancementValue(newBonus) - enhancementValue(oldBonus) +
                                     (std::int64_t(newBonus) - oldBonus) * rate);
}

bool cWeapon::isMasterwork() const
{
    return hasEffect("Weapon attribute", "Masterwork quality");
}

void cWeapon::makeMasterwork()
{
    if (isMasterwork())
        return;
    effects.push_back(cItemEffect("Weapon attribute", "Masterwork quality", "Generic", 0));
    price += price < 600 ? 300 : price / 2;
    if (!isAnyWeapon())
    {
        const int penalty = std::abs(static_cast<int>(critMinOrCheckPenalty));
        critMinOrCheckPenalty = static_cast<std::int8_t>(penalty == 0 ? 0 : -(penalty - 1));
    }
}

void cWeapon::makeMithral()
{
    if (category != "Armour" || !takeMaterial(*this, "Mithral"))
        return;
    weight = scaledWeight(weight, 80);
    if (isArmourGroup(group))
        damageDiceOrMaxDex = static_cast<std::int8_t>(damageDiceOrMaxDex + 2);
}

void cWeapon::makeColdIron()
{
    takeMaterial(*this, "Cold Iron");
}

void cWeapon::makeAdamantine()
{
    if (!takeMaterial(*this, "Adamantine"))
        return;
    weight = scaledWeight(weight, 110);
    if (category == "Armour")
        if (const cAdamantineArmour* row = adamantineArmour(type))
            effects.push_back(cItemEffect("Give damage reduction", "Adamantine", "Generic", row->reduction));
}

void cWeapon::makeSilver()
{
    if (!takeMaterial(*this, "Silver"))
        return;
    effects.push_back(cItemEffect("Weapon attribute", "Penalty to damage rolls", "Generic", 1));
}

void cWeapon::makeCrystal()
{
    if (!takeMaterial(*this, "Crystal"))
        return;
    weight = scaledWeight(weight, 75);
    effects.push_back(cItemEffect("Weapon attribute", "Bonus to attack rolls", "Generic", 1));
}

void cWeapon::makeEternium()
{
    if (!takeMaterial(*this, "Eternium"))
        return;
    if (category == "Armour")
        dieSizeOrArmourBonus = static_cast<std::int8_t>(dieSizeOrArmourBonus + 1);
    else
        effects.push_back(cItemEffect("Weapon attribute", "Bonus to damage rolls", "Generic",
                                      category == "Two-handed weapon" ? 2 : 1));
}

std::int32_t cWeapon::getDieSizeOrArmourBonus(const cWielder* wearer) const
{
    if (wearer != nullptr && wearer->combatOn && wearer->creature != nullptr &&
        wearer->creature->isDisruptedArmour())
        return 0;
    return dieSizeOrArmourBonus;
}

std::int32_t cWeapon::getFullChargesValue(const cSpellList& spells) const
{
    std::int32_t level = 0, gold = 0, xp = 0;
    if (storedSpell.empty() || !findSpellCosts(spells, storedSpell, &level, &gold, &xp))
        return 0;
    const std::int64_t c = charges;
    return static_cast<std::int32_t>(15 * c * level * (2 * std::int64_t(level) - 1) + c * (gold + 5 * std::int64_t(xp)));
}

std::int32_t cWeapon::getChargesValue(const cSpellList& spells, std::int32_t chargesLeft) const
{
    // A record without charges has no charge value to share out.
    if (charges == 0)
        return 0;
    const std::int64_t share = std::int64_t(chargesLeft) * 100 / charges;
    return static_cast<std::int32_t>(share * getFullChargesValue(spells) / 100);
}
