// Declared special attacks (stunning fist, blinding strike, smite) adding
// their bonuses to an attack entry, and the flurry-of-blows queries.
#include <algorithm>
#include <cstdlib>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/feat_values.h"

namespace {

// The named immunity of the creature reads 1 (immune) in its current or
// permanent byte.
bool currentlyImmune(const cCreature& c, const char* name) { return c.immunityLevel(name) == kImmunityImmune; }

bool permanentlyImmune(const cCreature& c, const char* name)
{
    const cBytePair* slot = c.immunities().slotByName(name);
    return slot != nullptr && slot->base == 1;
}

// The first feat the creature holds of a list (strongest first) and its bonus.
struct cFeatBonus
{
    const char* feat;
    const char* term;
    int value;
    int helpTopic;
};

template <std::size_t N>
void addFirstHeldFeat(const cCreature& c, cModifierList& list, const cFeatBonus (&feats)[N])
{
    for (const cFeatBonus& f : feats)
        if (c.hasFeat(f.feat, false, true)) {
            addModifier(list, f.term, f.value, f.helpTopic, "Generic");
            return;
        }
}

const cFeatBonus kStunningFistDamage[] = {
    {"Powerful Stunning Fist II", "Powerful Stunning Fist II", 4, 32365},
    {"Powerful Stunning Fist I", "Powerful Stunning Fist I", 2, 32364},
};
const cFeatBonus kBlindingStrikeDamage[] = {
    {"Powerful Blinding Strike II", "Powerful Blinding Strike II", 4, 32294},
    {"Powerful Blinding Strike I", "Powerful Blinding Strike I", 2, 32292},
};

// The smite's extra damage by feat, by whole name, the strongest first.
const cFeatValue kSmiteDamageFeats[] = {
    {"[Paladin] Greater Smite", 4},
    {"[Death Knight] Greater Smite", 4},
    {"[Paladin] Powerful Smite", 2},
    {"[Death Knight] Powerful Smite", 2},
};

// Value i of the creature's "Flurry Of Blows", 0 without it.
int flurryValue(const cCreature& c, int i)
{
    const cSpecialAbility* flurry = c.specialAbilities().findByNameAndDetail("Flurry Of Blows", "");
    return flurry != nullptr ? flurry->getDataByte(i) : 0;
}

void changeUsesPerDay(cCreature& c, const char* ability, bool gained)
{
    if (cSpecialAbility* a = c.specialAbilities().find(ability))
        a->setDataByte(0, a->getDataByte(0) + (gained ? 1 : -1));
}

}  // namespace

void cAttackList::applyStunningFist(cAttackEntry& entry)
{
    if (target == nullptr || attacker == nullptr || !stunningFist()) return;
    const bool pillar = attacker->hasFeat("[Class] Way Of The Pillar") != 0;
    if (!pillar && currentlyImmune(*target, "Critical Hits")) return;
    if (permanentlyImmune(*target, "Stunning")) return;
    const int wisdom = attacker->wisdomModifier();
    if (attacker->hasFeat("Spiritual Stunning Fist", false, true) && wisdom > 0)
        addModifier(entry.attackRollModifiers, "Spiritual Stunning Fist", wisdom, 32363, "Generic");
    addFirstHeldFeat(*attacker, entry.damageModifiers, kStunningFistDamage);
    if (pillar)
        addModifier(entry.damageModifiers, "Way Of The Pillar", std::max(1, attacker->classLevel().second()), 23986,
                    "Generic");
}

void cAttackList::applyBlindingStrike(cAttackEntry& entry)
{
    if (target == nullptr || attacker == nullptr || !blindingStrike()) return;
    if (currentlyImmune(*target, "Critical Hits") || currentlyImmune(*target, "Blindness")) return;
    if (attacker->hasFeat("Precise Blinding Strike", false, true))
        addModifier(entry.attackRollModifiers, "Precise Blinding Strike", 2, 32280, "Generic");
    addFirstHeldFeat(*attacker, entry.damageModifiers, kBlindingStrikeDamage);
}

void cAttackList::applySmite(cAttackEntry& entry, int enhancementBonus)
{
    if (target == nullptr || attacker == nullptr || !smite()) return;
    const cSpecialAbility* ability = attacker->specialAbilities().findByNameAndDetail("Smite", "");
    if (ability == nullptr) return;
    const bool evilOnly = ability->detail == "Evil";
    if (evilOnly && !target->isEvilAligned()) return;
    const char* name = evilOnly ? "Smite Evil Bonus" : "Smite Bonus";
    const int charisma = attacker->charismaModifier();
    if (charisma > 0) addModifier(entry.attackRollModifiers, name, charisma, 38520, "Generic");
    int bonus = std::max(1, static_cast<int>(attacker->hitDice().current)) +
                firstHeldFeatValue(*attacker, kSmiteDamageFeats, 0);
    if (enhancementBonus > 0 && attacker->hasFeat("Mystical Smite", false, true)) bonus += enhancementBonus;
    addModifier(entry.damageModifiers, name, bonus, 38520, "Generic");
}

int cCreature::flurryAttackCount() const { return flurryValue(*this, 0); }

int cCreature::flurryFirstBonus() const { return flurryValue(*this, 1); }

int cCreature::flurryBonusAt(int position) const
{
    return position >= 1 && position <= 5 ? flurryValue(*this, position) : 0;
}

int cCreature::flurryTopBonusCount() const
{
    if (specialAbilities().findByNameAndDetail("Flurry Of Blows", "") == nullptr) return 0;
    const int attacks = flurryAttackCount();
    const int first = flurryFirstBonus();
    int count = 1;
    for (int position = 2; position <= 5; ++position)
        if (attacks > position - 1 && flurryBonusAt(position) == first) count = position;
    return count;
}

void cCreature::changeStunningFistUses(bool gained) { changeUsesPerDay(*this, "Stunning Fist", gained); }

void cCreature::changeBlindingStrikeUses(bool gained) { changeUsesPerDay(*this, "Blinding Strike", gained); }
