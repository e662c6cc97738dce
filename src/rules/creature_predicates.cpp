// Alignment and allegiance groups, bleeding, energy resistance and the
// creature-type tests.
#include <initializer_list>
#include <string>

#include "rules/creature.h"
#include "base/text_helpers.h"

bool cCreature::isLawfulAligned() const
{
    return textIsOneOf(getAlignment(), {"Lawful Good", "Lawful Neutral", "Lawful Evil"});
}

bool cCreature::isChaoticAligned() const
{
    return textIsOneOf(getAlignment(), {"Chaotic Good", "Chaotic Neutral", "Chaotic Evil"});
}

bool cCreature::isGoodAligned() const
{
    return textIsOneOf(getAlignment(), {"Lawful Good", "Neutral Good", "Chaotic Good"});
}

bool cCreature::isEvilAligned() const
{
    return textIsOneOf(getAlignment(), {"Lawful Evil", "Neutral Evil", "Chaotic Evil"});
}

bool cCreature::isNeutralOnLawfulChaoticAxis() const
{
    return textIsOneOf(getAlignment(), {"Neutral Good", "True Neutral", "Neutral Evil"});
}

bool cCreature::isNeutralOnGoodEvilAxis() const
{
    return textIsOneOf(getAlignment(), {"Lawful Neutral", "True Neutral", "Chaotic Neutral"});
}

bool cCreature::isAllyOutsideParty() const
{
    return textIsOneOf(getAllegiance(), {"Allied and helps PCs fight", "Allied and helps PCs fight under player control",
                                     "Allied and does not fight", "Allied and does not fight but may take damage"});
}

bool cCreature::isPartyOrAlly() const { return getAllegiance() == "Party member" || isAllyOutsideParty(); }

bool cCreature::isHostile() const
{
    return textIsOneOf(getAllegiance(), {"Attacks the PCs and their allies", "Attacks all groups except its own"});
}

int cCreature::totalBleeding() const
{
    int total = 0;
    for (const cMagicEffect& effect : effects())
        if (effect.type == "Condition" && effect.name == "Bleeding") total += effect.amount;
    return total;
}

bool cCreature::resistsOrImmune(const std::string& immunity, bool countImmunity) const
{
    const cBytePair* slot = immunities().slotByName(immunity);
    if (slot == nullptr) return false;
    const int code = slot->current;
    if (code >= 2 && code <= 4) return true;
    return countImmunity && (code == 1 || code == 5);
}

bool cCreature::isUndeadOrConstruct() const
{
    return getCreatureType() == "Undead" || getCreatureType() == "Construct";
}
