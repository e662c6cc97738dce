// Body defences: the damaging auras that hurt a creature's attackers, given
// by the special ability "Body Defence" or by an aura condition of a spell or
// item, and what kind of damage they deal.
#include "rules/creature.h"

namespace {

// An aura condition, its flag and the damage it deals.
struct cAuraKind
{
    int flag;
    const char* name;
    const char* damage;
};

// The shields are asked before the armours.
const cAuraKind kShieldAuras[] = {
    {kCondFireShield, "Fire Shield", "Fire Damage"},
    {kCondColdShield, "Cold Shield", "Cold Damage"},
    {kCondAcidShield, "Acid Shield", "Acid Damage"},
    {kCondElectricityShield, "Electricity Shield", "Electricity Damage"},
    {kCondBabauSlime, "Babau Slime", "Acid Damage"},
    {kCondCloakOfPain, "Cloak Of Pain", "Negative Energy Damage"},
};
const cAuraKind kArmourAuras[] = {
    {kCondFireArmour, "Fire Armour", "Fire Damage"},
    {kCondColdArmour, "Cold Armour", "Cold Damage"},
    {kCondAcidArmour, "Acid Armour", "Acid Damage"},
    {kCondElectricityArmour, "Electricity Armour", "Electricity Damage"},
    {kCondGreaterFireArmour, "Greater Fire Armour", "Fire Damage"},
    {kCondGreaterColdArmour, "Greater Cold Armour", "Cold Damage"},
    {kCondGreaterAcidArmour, "Greater Acid Armour", "Acid Damage"},
    {kCondGreaterElectricityArmour, "Greater Electricity Armour", "Electricity Damage"},
};

template <std::size_t N>
bool anyAuraFlag(const cCreature& creature, const cAuraKind (&group)[N])
{
    for (const cAuraKind& aura : group)
        if (creature.conditionFlagAt(aura.flag) != 0) return true;
    return false;
}

// The first "Condition" effect (in effect order) named like an aura of the
// group, and that aura; null when none, or when no flag of the group is set.
template <std::size_t N>
const cMagicEffect* firstAuraEffect(const cCreature& creature, const cAuraKind (&group)[N],
                                    const cAuraKind** kind)
{
    if (!anyAuraFlag(creature, group)) return nullptr;
    for (const cMagicEffect& effect : creature.effects()) {
        if (effect.type != "Condition") continue;
        for (const cAuraKind& aura : group)
            if (effect.name == aura.name) {
                if (kind) *kind = &aura;
                return &effect;
            }
    }
    return nullptr;
}

// The aura effect that answers: the shields' first, else the armours'.
const cMagicEffect* auraEffect(const cCreature& creature, const cAuraKind** kind)
{
    if (const cMagicEffect* effect = firstAuraEffect(creature, kShieldAuras, kind)) return effect;
    return firstAuraEffect(creature, kArmourAuras, kind);
}

const cSpecialAbility* bodyDefenceAbility(const cCreature& creature)
{
    return creature.specialAbilities().findByNameAndDetail("Body Defence", std::string());
}

}  // namespace

bool cCreature::hasBodyDefence() const
{
    return bodyDefenceAbility(*this) || anyAuraFlag(*this, kShieldAuras) || anyAuraFlag(*this, kArmourAuras);
}

std::string cCreature::bodyDefenceDamageKind() const
{
    if (const cSpecialAbility* ability = bodyDefenceAbility(*this)) return ability->detail;
    const cAuraKind* kind = nullptr;
    return auraEffect(*this, &kind) ? std::string(kind->damage) : std::string();
}

std::string cCreature::bodyDefenceOrigin() const
{
    if (bodyDefenceAbility(*this)) return std::string();
    const cMagicEffect* effect = auraEffect(*this, nullptr);
    return effect ? effect->originator : std::string();
}
