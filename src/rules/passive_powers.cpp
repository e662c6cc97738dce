#include "rules/passive_powers.h"

#include "rules/creature.h"
#include "rules/creature_rules.h"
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

void setFlurryOfBlows(cSpecialAbilityList& list, int attacks, int bonus1, int bonus2, int bonus3, int bonus4,
                      int bonus5)
{
    const int values[6] = {attacks, bonus1, bonus2, bonus3, bonus4, bonus5};
    for (cSpecialAbility& ability : list.abilities) {
        if (ability.name != "Flurry Of Blows") continue;
        if (ability.data.size() < 6) ability.data.resize(6, 0);
        for (int k = 0; k < 6; ++k) ability.setDataByte(k, values[k]);
        return;
    }
    cSpecialAbility entry{"Flurry Of Blows", "None", {}};
    for (int v : values) entry.data.push_back(static_cast<std::int8_t>(v));
    list.abilities.push_back(entry);
}

void setFlurryOfBlowsByLevel(cSpecialAbilityList& list)
{
    // {attacks, bonuses 1 to 5} for class levels 1 (or less) to 20 (or more).
    static const int kFlurry[20][6] = {
        {2, -2, -2, 0, 0, 0},     {2, -1, -1, 0, 0, 0},     {2, 0, 0, 0, 0, 0},       {2, 1, 1, 0, 0, 0},
        {2, 2, 2, 0, 0, 0},       {2, 3, 3, 0, 0, 0},       {2, 4, 4, 0, 0, 0},       {3, 5, 5, 0, 0, 0},
        {3, 6, 6, 1, 0, 0},       {3, 7, 7, 2, 0, 0},       {4, 8, 8, 8, 3, 0},       {4, 9, 9, 9, 4, 0},
        {4, 9, 9, 9, 4, 0},       {4, 10, 10, 10, 5, 0},    {5, 11, 11, 11, 6, 1},    {5, 12, 12, 12, 7, 2},
        {5, 12, 12, 12, 7, 2},    {5, 13, 13, 13, 8, 3},    {5, 14, 14, 14, 9, 4},    {5, 15, 15, 15, 10, 5}};
    const int level = list.owner ? list.owner->classLevel().base : 1;
    const int* row = kFlurry[level < 1 ? 0 : level > 20 ? 19 : level - 1];
    setFlurryOfBlows(list, row[0], row[1], row[2], row[3], row[4], row[5]);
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
    bool removed = false;
    for (int k = creature.effectCount(); k-- > 0;) {
        const cMagicEffect& effect = creature.effectAt(k);
        if (effect.type == "Condition" && effect.name == condition) removed = creature.eraseEffectKeepingLinks(k) || removed;
    }
    if (removed) creature.rebuildConditionFlags();
}

void setGrapplePercents(cCreature& creature, cGameServices* game)
{
    creature.recompute(game, false, false, false, false, true, true);
    cSpecialAbilityList& abilities = creature.specialAbilities();
    if (abilities.find("Swallow Whole"))
        raiseProperty(creature, "Attempt grapple %", abilities.find("Rake") || abilities.find("Constrict") ? 80 : 50);
}
