#include "rules/limited_use_rules.h"

#include <initializer_list>

#include "rules/creature.h"
#include "rules/creature_rules.h"

namespace {

int classLevelOf(const cSpecialAbilityList& list) { return list.owner ? list.owner->classLevel().base : 0; }

bool ownerHasFeat(const cSpecialAbilityList& list, const std::string& feat)
{
    return list.owner && list.owner->hasFeat(feat) != 0;
}

cSpecialAbility* findEntry(cSpecialAbilityList& list, const std::string& name)
{
    for (cSpecialAbility& ability : list.abilities) {
        if (ability.name == name) return &ability;
    }
    return nullptr;
}

const cSpecialAbility* findEntry(const cSpecialAbilityList& list, const std::string& name)
{
    for (const cSpecialAbility& ability : list.abilities) {
        if (ability.name == name) return &ability;
    }
    return nullptr;
}

void setByte(cSpecialAbility& ability, int index, int value)
{
    if (static_cast<int>(ability.data.size()) <= index) ability.data.resize(static_cast<std::size_t>(index) + 1, 0);
    ability.setDataByte(index, value);
}

cSpecialAbility& appendEntry(cSpecialAbilityList& list, const std::string& name, const std::string& detail,
                             std::initializer_list<int> values)
{
    cSpecialAbility ability{name, detail, {}};
    for (int v : values) ability.data.push_back(static_cast<std::int8_t>(v));
    list.abilities.push_back(ability);
    return list.abilities.back();
}

// {uses, uses} entries with detail "None": byte 0 = uses, byte 1 = uses with refill.
void setUses(cSpecialAbilityList& list, const std::string& name, int uses, bool refill)
{
    if (cSpecialAbility* entry = findEntry(list, name)) {
        setByte(*entry, 0, uses);
        if (refill) setByte(*entry, 1, uses);
        return;
    }
    appendEntry(list, name, "None", {uses, uses});
}

void refillFrom(cSpecialAbilityList& list, const std::string& name, int fromByte)
{
    if (cSpecialAbility* entry = findEntry(list, name)) {
        if (static_cast<int>(entry->data.size()) > fromByte) setByte(*entry, 1, entry->getDataByte(fromByte));
    }
}

}  // namespace

void setSneakAttackDice(cSpecialAbilityList& list, int dice, bool improved)
{
    if (!improved && list.owner && list.owner->getClassName() == "Rogue" && classLevelOf(list) >= 4) improved = true;
    const std::string detail = improved ? "Improved" : "Normal";
    if (cSpecialAbility* entry = findEntry(list, "Sneak Attack")) {
        setByte(*entry, 1, dice);
        entry->detail = detail;
        return;
    }
    appendEntry(list, "Sneak Attack", detail, {6, dice});
}

void setImprovedSneakAttack(cSpecialAbilityList& list)
{
    if (cSpecialAbility* entry = findEntry(list, "Sneak Attack")) entry->detail = "Improved";
}

void setBardSongUses(cSpecialAbilityList& list, int uses, bool refill)
{
    if (cSpecialAbility* entry = findEntry(list, "Bard Songs")) {
        setByte(*entry, 0, uses);
        if (refill) setByte(*entry, 1, uses);
        return;
    }
    appendEntry(list, "Bard Songs", "None", {uses, uses, 1});
    if (list.owner && !list.owner->getProperty("Use spell or psionic %"))
        setPropertyOverwrite(*list.owner, "Use spell or psionic %", "50");
}

void setBardSongBonus(cSpecialAbilityList& list, int bonus)
{
    if (cSpecialAbility* entry = findEntry(list, "Bard Songs")) setByte(*entry, 2, bonus);
}

void setFastBardSongs(cSpecialAbilityList& list)
{
    if (cSpecialAbility* entry = findEntry(list, "Bard Songs")) entry->detail = "Fast";
}

void setBlindingStrikeUses(cSpecialAbilityList& list, int uses, bool refill)
{
    if (ownerHasFeat(list, "[Gladiator] Extra Blinding Strike")) ++uses;
    setUses(list, "Blinding Strike", uses, refill);
}

void setStunningFistUses(cSpecialAbilityList& list, int uses, bool refill)
{
    if (ownerHasFeat(list, "[Monk] Extra Stunning Fist")) ++uses;
    setUses(list, "Stunning Fist", uses, refill);
}

void setTurnUndeadUses(cSpecialAbilityList& list, int uses, bool refill) { setUses(list, "Turn Undead", uses, refill); }

void setSpiritAnimalUses(cSpecialAbilityList& list, int uses, bool refill)
{
    setUses(list, "Draw Upon Spirit Animal", uses, refill);
}

int turnUndeadRemaining(const cSpecialAbilityList& list)
{
    const cSpecialAbility* entry = findEntry(list, "Turn Undead");
    return entry && entry->dataCount() > 1 ? entry->getDataByte(1) : 0;
}

void setRageBonus(cSpecialAbilityList& list, int bonus)
{
    if (cSpecialAbility* entry = findEntry(list, "Rage")) setByte(*entry, 2, bonus);
}

void setTirelessRage(cSpecialAbilityList& list)
{
    if (cSpecialAbility* entry = findEntry(list, "Rage")) entry->detail = "Tireless";
}

void setSamuraiSingleWeaponDamage(cSpecialAbilityList& list, int dice)
{
    if (cSpecialAbility* entry = findEntry(list, "Samurai Single Weapon Damage Bonus")) {
        setByte(*entry, 1, dice);
        return;
    }
    appendEntry(list, "Samurai Single Weapon Damage Bonus", "None", {6, dice});
}

void setTigersLeap(cSpecialAbilityList& list, int dieType, int dice, int third)
{
    if (cSpecialAbility* entry = findEntry(list, "Tiger's Leap")) {
        setByte(*entry, 0, dieType);
        setByte(*entry, 1, dice);
        setByte(*entry, 2, third);
        return;
    }
    appendEntry(list, "Tiger's Leap", "None", {dieType, dice, third});
}

void refillSmite(cSpecialAbilityList& list) { refillFrom(list, "Smite", 3); }
void refillRage(cSpecialAbilityList& list) { refillFrom(list, "Rage", 3); }
void refillStunningFist(cSpecialAbilityList& list) { refillFrom(list, "Stunning Fist", 0); }
void refillBlindingStrike(cSpecialAbilityList& list) { refillFrom(list, "Blinding Strike", 0); }
void refillBardSongs(cSpecialAbilityList& list) { refillFrom(list, "Bard Songs", 0); }

void refillLifeDrain(cSpecialAbilityList& list) { list.restoreLifeDrainUses(); }
void refillSpellLikeAbilities(cSpecialAbilityList& list) { list.restoreSpellLikeUses(); }
void resetBreathWeaponWaits(cSpecialAbilityList& list) { list.resetBreathRecharge(); }

