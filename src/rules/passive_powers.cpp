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
        ability.setDataByte(0, uses);
        if (refill || ability.getDataByte(1) > uses) ability.setDataByte(1, uses);
        break;
    }
    return uses;
}

void setFlurryOfBlows(cSpecialAbilityList& list, int attacks, int bonus1, int bonus2, int bonus3, int bonus4,
                      int bonus5)
{
    list.setFlurryOfBlows(attacks, bonus1, bonus2, bonus3, bonus4, bonus5);
}

void setFlurryOfBlowsByLevel(cSpecialAbilityList& list) { list.setFlurryOfBlowsByLevel(); }

void setFeatOfStrengthUses(cSpecialAbilityList& list, int uses, bool refill) { list.setFeatOfStrengthUses(uses, refill); }

void setEnergyDamageOnHit(cSpecialAbilityList& list, const std::string& damageKind, int dieType, int dice)
{
    list.setEnergyDamageOnHit(damageKind, dieType, dice);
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
