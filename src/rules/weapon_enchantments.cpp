// Enchantments of weapons, armour and shields: the enhancement bonus and the
// enchantment tests in play, the families of weaker and stronger
// enchantments, the enchantment total, and adding enchantments.
#include "rules/weapon.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/rules_data.h"

namespace {

const char* const kEnhancements[] = {"+1 Enhancement", "+2 Enhancement", "+3 Enhancement", "+4 Enhancement",
                                     "+5 Enhancement"};

// N of "+N Enhancement", else 0.
int enhancementLevel(const std::string& name)
{
    for (int n = 1; n <= 5; ++n)
        if (name == kEnhancements[n - 1])
            return n;
    return 0;
}

// A family of enchantments, weakest first: a stronger member replaces every
// weaker one. The splash family is left out where only the short set counts.
struct cFamily
{
    const char* members[3];
    bool splash;
};

const cFamily kFamilies[] = {
    {{"Flaming", "Flaming Burst"}, false},
    {{"Frost", "Icy Burst"}, false},
    {{"Shocking", "Shocking Burst"}, false},
    {{"Acidic", "Acidic Burst"}, false},
    {{"Flaming Splash", "Greater Flaming Splash"}, true},
    {{"Icy Splash", "Greater Icy Splash"}, true},
    {{"Shocking Splash", "Greater Shocking Splash"}, true},
    {{"Acidic Splash", "Greater Acidic Splash"}, true},
    {{"Fortification I", "Fortification II", "Fortification III"}, false},
    {{"Spell Resistance I", "Spell Resistance II", "Spell Resistance III"}, false},
    {{"Acid Resistance I", "Acid Resistance II", "Acid Resistance III"}, false},
    {{"Fire Resistance I", "Fire Resistance II", "Fire Resistance III"}, false},
    {{"Cold Resistance I", "Cold Resistance II", "Cold Resistance III"}, false},
    {{"Electricity Resistance I", "Electricity Resistance II", "Electricity Resistance III"}, false},
    {{"Sonic Resistance I", "Sonic Resistance II", "Sonic Resistance III"}, false},
    {{"Vitality I", "Vitality II", "Vitality III"}, false},
    {{"Invulnerability", "Greater Invulnerability"}, false},
    {{"Bravery", "Greater Bravery"}, false},
    {{"Quickness", "Greater Quickness"}, false},
    {{"Fire Defence", "Greater Fire Defence"}, false},
    {{"Cold Defence", "Greater Cold Defence"}, false},
    {{"Electricity Defence", "Greater Electricity Defence"}, false},
    {{"Acid Defence", "Greater Acid Defence"}, false},
    {{"Phasing", "Greater Phasing"}, false},
    {{"Defending", "Greater Defending"}, false},
};

int memberCount(const cFamily& family)
{
    return family.members[2] != nullptr ? 3 : 2;
}

// The family of an enchantment and its rank in it (0 the weakest).
const cFamily* familyOf(const std::string& name, int* rank)
{
    for (const cFamily& family : kFamilies)
        for (int i = 0; i < memberCount(family); ++i)
            if (name == family.members[i])
            {
                *rank = i;
                return &family;
            }
    return nullptr;
}

// The rise of the total that a stronger member costs once the member it
// replaces is on the record: its bonus equivalent minus that member's.
int stepCost(const std::string& name, int bonus)
{
    if (textIsOneOf(name, {"Flaming Burst", "Icy Burst", "Shocking Burst", "Acidic Burst"}))
        return 1;
    if (textIsOneOf(name, {"Greater Flaming Splash", "Greater Icy Splash", "Greater Shocking Splash",
                       "Greater Acidic Splash", "Fortification II", "Fortification III"}))
        return 2;
    int rank = 0;
    const cFamily* family = familyOf(name, &rank);
    if (family != nullptr && memberCount(*family) == 3 && rank > 0)
        return 1;   // the resistances and vitality
    if (name == "Greater Phasing")
        return 3;
    if (family != nullptr && rank > 0)
        return 2;   // the other greater enchantments
    return bonus;
}

bool isSwordGroup(const std::string& group)
{
    return group == "One-handed swords" || group == "Two-handed swords";
}

// Whether the feats of the wielder extend the sword style to a weapon group.
bool swordStyleExtendsTo(cCreature& wielder, const std::string& group)
{
    struct cRow { std::vector<const char*> groups; const char* feat; };
    static const cRow kRows[] = {
        {{"Simple weapons", "Simple weapons and light swords", "Simple weapons and maces",
          "Simple weapons and natural weapons"},
         "[Samurai] Extra Samurai Weapon Simple Weapons"},
        {{"Light swords", "Simple weapons and light swords"}, "[Samurai] Extra Samurai Weapon Light Swords"},
        {{"Axes"}, "[Samurai] Extra Samurai Weapon Axes"},
        {{"Maces", "Simple weapons and maces"}, "[Samurai] Extra Samurai Weapon Maces"},
        {{"Hammers"}, "[Samurai] Extra Samurai Weapon Hammers"},
        {{"Flails"}, "[Samurai] Extra Samurai Weapon Flails"},
        {{"Picks"}, "[Samurai] Extra Samurai Weapon Picks"},
        {{"Spears"}, "[Samurai] Extra Samurai Weapon Spears"},
        {{"Reach weapons"}, "[Samurai] Extra Samurai Weapon Reach Weapons"},
    };
    for (const cRow& row : kRows)
        if (textIsOneOf(group, row.groups) && wielder.hasFeat(row.feat))
            return true;
    return false;
}

bool isMainHandAttack(const cAttackEntry* attack)
{
    return attack != nullptr && attack->name == kRightHandAttackName;
}

}  // namespace

// ---- In play ----

std::int32_t cWeapon::getEnhancementBonus(const cWielder* wielder, bool allowSwordStyle, const cAttackEntry* attack,
                                          bool mainHand) const
{
    cCreature* creature = wielder != nullptr ? wielder->creature : nullptr;
    int bonus = 0;
    bool styleApplies = false;
    if (allowSwordStyle && creature != nullptr)
    {
        if (const cSpecialAbility* style = creature->specialAbilities().find("Samurai Sword Style"))
        {
            bonus = style->getDataByte(0);
            if (wielder->shieldInLeftHand)
                bonus = 0;
            else if (isSwordGroup(group) || swordStyleExtendsTo(*creature, group))
                styleApplies = true;
            else
                bonus = 0;
        }
    }
    if (creature != nullptr && wielder->combatOn)
    {
        if (creature->isSuppressedSword())
            return 0;
        if (creature->isHolySword() && (isMainHandAttack(attack) || mainHand))
        {
            const int floor = creature->hasFeat("[Paladin] Greater Favour") ? 6 : 5;
            return styleApplies && bonus > floor ? bonus : floor;
        }
    }
    for (const cItemEffect& e : effects)
    {
        const int n = e.getKind() == "Weapon enchantment" ? enhancementLevel(e.getData()) : 0;
        if (n > 0)
            return styleApplies && bonus > n ? bonus : n;
    }
    if (styleApplies)
        return bonus;
    if (creature != nullptr && (type == "Club" || type == "Quarterstaff") &&
        creature->findMagicEffect("Shillelagh") != nullptr)
        return 1;
    return 0;
}

bool cWeapon::hasEnchantment(const std::string& enchantment, const cWielder* wielder,
                             const cAttackEntry* attack) const
{
    if (wielder != nullptr && wielder->creature != nullptr && wielder->combatOn)
    {
        cCreature& creature = *wielder->creature;
        if (creature.isSuppressedSword())
            return false;
        if (isMainHandAttack(attack) && creature.isHolySword())
            if (const cMagicEffect* holySword = creature.findMagicEffect("Holy Sword"))
                return enchantment == "Holy" || (enchantment == "Axiomatic" && holySword->amount > 3);
    }
    return hasOwnEnchantment(enchantment, wielder);
}

bool cWeapon::hasOwnEnchantment(const std::string& enchantment, const cWielder* wielder) const
{
    if (hasEffect("Weapon enchantment", enchantment))
        return true;
    const int n = enhancementLevel(enchantment);
    return n > 0 && getEnhancementBonus(wielder) >= n;
}

// ---- The catalogue on a record ----

namespace {

// Whether the record carries a member of the enchantment's family stronger
// than it (in the short set, the splash family does not count).
bool carriesStrongerMember(const cWeapon& weapon, const std::string& name, bool shortSet)
{
    int rank = 0;
    const cFamily* family = familyOf(name, &rank);
    if (family == nullptr || (shortSet && family->splash))
        return false;
    for (int i = rank + 1; i < memberCount(*family); ++i)
        if (weapon.hasEnchantment(family->members[i]))
            return true;
    return false;
}

}  // namespace

std::int32_t cWeapon::getEnchantmentBonusTotal(const cRulesData& rules) const
{
    std::int32_t total = 0;
    for (const cItemEffect& e : effects)
        if (e.getKind() == "Weapon enchantment" && !carriesStrongerMember(*this, e.getData(), false))
            total += rules.findEnchantmentBonus(e.getData());
    return total;
}

std::string cWeapon::getTopEnchantment(const cRulesData& rules) const
{
    std::string top;
    std::int32_t topBonus = 0;
    for (const cItemEffect& e : effects)
    {
        if (e.getKind() != "Weapon enchantment" || enhancementLevel(e.getData()) > 0)
            continue;
        const std::int32_t bonus = rules.findEnchantmentBonus(e.getData());
        if (bonus > topBonus)
        {
            top = e.getData();
            topBonus = bonus;
        }
    }
    if (!top.empty())
        return top;
    const std::int32_t enhancement = getEnhancementBonus();
    return enhancement > 0 ? "+" + std::to_string(enhancement) + " Enhancement" : std::string();
}

bool cWeapon::isEnchantmentSuperseded(const std::string& enchantment) const
{
    return carriesStrongerMember(*this, enchantment, true);
}

// ---- Enchanting ----

std::int32_t cWeapon::addEnchantment(const std::string& enchantment, cRulesData& rules, bool rename, bool* addedOut,
                                     bool ignoreCap)
{
    if (addedOut != nullptr)
        *addedOut = false;
    const std::int32_t oldEnhancement = getEnhancementBonus();
    const int requestedLevel = enhancementLevel(enchantment);
    if ((requestedLevel > 0 && oldEnhancement >= requestedLevel) || hasEffect("Weapon enchantment", enchantment) ||
        carriesStrongerMember(*this, enchantment, false))
        return 0;

    // The weaker members the request needs, weakest first.
    std::int32_t result = 0;
    int rank = 0;
    if (const cFamily* family = familyOf(enchantment, &rank))
    {
        std::vector<const char*> needed;
        if (memberCount(*family) == 3 && rank == 2)
        {
            needed.push_back(family->members[1]);   // itself adds step I when missing
            needed.push_back(family->members[0]);
        }
        else if (rank > 0)
            needed.push_back(family->members[rank - 1]);
        for (const char* weaker : needed)
        {
            if (hasEnchantment(weaker))
                continue;
            const std::int32_t cost = addEnchantment(weaker, rules, false, nullptr, true);
            if (cost == 0)
                return 0;
            result += cost;
        }
    }

    const std::int32_t total = getEnchantmentBonusTotal(rules);
    const std::int32_t bonus = rules.findEnchantmentBonus(enchantment);
    const std::int32_t newTotal = cRulesData::isEnhancementEnchantment("Weapon enchantment", enchantment)
                                      ? total + bonus - oldEnhancement
                                      : total + stepCost(enchantment, bonus);
    result += newTotal - total;
    if (!ignoreCap && newTotal >= 11)
        return result;

    if (requestedLevel > 0)
        removeEnhancements();
    effects.push_back(requestedLevel > 0 ? cItemEffect("Weapon enchantment", enchantment, "Enhancement", requestedLevel)
                                         : cItemEffect("Weapon enchantment", enchantment, "Generic", 0));
    if (addedOut != nullptr)
        *addedOut = true;
    price += enhancementPriceDelta(total, newTotal);
    if (rename)
        composeName(rules);
    if (enchantment == "Light Weight")
        weight = weight * 20 / 100;
    refreshGlow(rules);
    return result;
}

void cWeapon::raiseEnhancement(std::int32_t level, cRulesData& rules)
{
    const std::int32_t total = getEnchantmentBonusTotal(rules);
    const std::int32_t enhancement = getEnhancementBonus();
    if (enhancement >= level)
        return;
    removeEnhancements();
    effects.push_back(cItemEffect("Weapon enchantment", "+" + std::to_string(level) + " Enhancement", "Enhancement",
                                  level));
    price += enhancementPriceDelta(total, total + level - enhancement);
    refreshGlow(rules);
}

void cWeapon::removeEnhancements()
{
    for (std::size_t i = effects.size(); i-- > 0;)
        if (cRulesData::isEnhancementEnchantment(effects[i].getKind(), effects[i].getData()))
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
}

void cWeapon::refreshGlow(const cRulesData& rules)
{
    const std::string glow = glowOfTopEnchantment(rules);
    iconPath = iconForGlow(glow);
    sprite1 = recolourSprite1(glow);
    sprite2 = recolourSprite2(glow);
}

std::string cWeapon::glowOfTopEnchantment(const cRulesData& rules) const
{
    const std::string top = getTopEnchantment(rules);
    if (top.empty())
        return std::string();
    if (cRulesData::isEnhancementEnchantment("Weapon enchantment", top) && isShieldOrArmour())
        return "Shockacid";
    const cEnchantmentDefinition* entry = rules.findEnchantment(top);
    return entry != nullptr ? entry->getGlowColour() : std::string();
}

void cWeapon::composeName(cRulesData& rules)
{
    const cWeapon* base = rules.findBaseWeapon(type);
    const std::string baseName = base != nullptr ? base->getName() : type;
    if (baseName.empty())
        return;   // nothing to name the record after: it keeps its name
    std::string enchantments;
    for (const cItemEffect& e : effects)
        if (cRulesData::isSpecialWeaponEnchantment(e.getKind(), e.getData()) && !isEnchantmentSuperseded(e.getData()))
            enchantments += e.getData() + " ";
    const std::int32_t enhancement = getEnhancementBonus();
    const std::string plus = enhancement > 0 ? "+" + std::to_string(enhancement) + " " : std::string();
    if (plus.empty() && enchantments.empty() && isMasterwork())
        enchantments = "Masterwork ";
    const bool plainMaterial = material.empty() || material == "Standard" || material == "Base materials";
    name = plus + enchantments + (plainMaterial ? std::string() : material + " ") + baseName;
}

std::int32_t cWeapon::computePrice(cRulesData& rules, const cSpellList& spells) const
{
    const cWeapon* base = rules.findBaseWeapon(type);
    const std::int64_t basePrice = base != nullptr ? base->getPrice() : 0;
    std::int64_t masterwork = 0;
    if (isMasterwork())
        masterwork = basePrice >= 600 ? basePrice / 2 : 300;
    return static_cast<std::int32_t>(basePrice + masterwork + materialSurcharge() +
                                     enhancementPriceDelta(0, getEnchantmentBonusTotal(rules)) +
                                     getFullChargesValue(spells));
}
