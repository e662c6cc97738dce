#include "rules/passive_powers.h"

#include "rules/creature.h"
#include "rules/domain_powers.h"

void healOrHarm(cCreature& creature, int hitPoints, bool /*flag*/) { creature.setHitPoints(hitPoints); }

int turningUses(cCreature& creature, bool refreshDomainPowers, int extra, bool refill)
{
    int uses = creature.charisma().base / 2 - 4;
    if (uses < 1) uses = 1;
    if (creature.hasFeat("Extra Turning", false, true)) uses += 2;
    if (extra > 0) uses += extra;
    if (refreshDomainPowers) refreshDomainPowerUses(creature, uses, refill);
    for (cSpecialAbility& ability : creature.specialAbilities().abilities) {
        if (ability.name != "Turn Undead") continue;
        if (ability.data.size() < 2) ability.data.resize(2, 0);
        ability.setDataByte(0, uses);
        if (refill || ability.getDataByte(1) > uses) ability.setDataByte(1, uses);
        break;
    }
    return uses;
}

void setFeatOfStrengthUses(cSpecialAbilityList& list, int uses, bool refill)
{
    for (cSpecialAbility& ability : list.abilities) {
        if (ability.name != "Feat Of Strength") continue;
        if (ability.data.size() < 2) ability.data.resize(2, 0);
        ability.setDataByte(0, uses);
        if (refill) ability.setDataByte(1, uses);
        return;
    }
    list.abilities.push_back(
        cSpecialAbility{"Feat Of Strength", "None", {static_cast<std::int8_t>(uses), static_cast<std::int8_t>(uses)}});
}

void setEnergyDamageOnHit(cSpecialAbilityList& list, const std::string& damageKind, int dieType, int dice)
{
    for (cSpecialAbility& ability : list.abilities) {
        if (ability.name != "Energy Damage On Hit") continue;
        if (ability.data.size() < 2) ability.data.resize(2, 0);
        ability.detail = damageKind;
        ability.setDataByte(0, dieType);
        ability.setDataByte(1, dice);
        return;
    }
    list.abilities.push_back(cSpecialAbility{
        "Energy Damage On Hit", damageKind, {static_cast<std::int8_t>(dieType), static_cast<std::int8_t>(dice)}});
}

void grantAllWeaponGroupProficiencies(cCreature& creature)
{
    static const char* const kGroups[] = {"Light Swords", "One-Handed Swords", "Two-Handed Swords", "Axes",
                                          "Maces",        "Hammers",           "Flails",            "Picks",
                                          "Natural Weapons", "Spears",         "Reach Weapons",     "Bows",
                                          "Crossbows"};
    for (const char* group : kGroups) creature.addFeat(std::string("[All] Weapon Group Proficiency ") + group, true);
}

void removeConditionByName(cCreature& creature, const std::string& condition)
{
    auto& effects = creature.effects();
    bool removed = false;
    for (std::size_t k = effects.size(); k-- > 0;) {
        if (effects[k].type == "Condition" && effects[k].name == condition) {
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(k));
            removed = true;
        }
    }
    if (removed) creature.rebuildConditionFlags();
}
