// The special-ability list's limited-use counters, shared pools, damage dice
// and class-feature setters. Each value is addressed by its index in the
// ability's layout (ability_parameter_table.cpp); an entry stored shorter
// than its layout reads 0 past its end and is never written past it.
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "base/text_helpers.h"

namespace {

const char* const kBardSongs = "Bard Songs";
const char* const kSmite = "Smite";
const char* const kRage = "Rage";
const char* const kStunningFist = "Stunning Fist";
const char* const kBlindingStrike = "Blinding Strike";
const char* const kTurnUndead = "Turn Undead";
const char* const kSpiritDraw = "Draw Upon Spirit Animal";
const char* const kSneakAttack = "Sneak Attack";
const char* const kSamurai = "Samurai Single Weapon Damage Bonus";
const char* const kPowerfulCharge = "Powerful Charge";
const char* const kTigersLeap = "Tiger's Leap";
const char* const kCentaurCharge = "Centaur Charge";
const char* const kFlurry = "Flurry Of Blows";
const char* const kFeatOfStrength = "Feat Of Strength";
const char* const kEnergyOnHit = "Energy Damage On Hit";

// Value positions of the counters.
enum : int
{
    kMaximum = 0,    // maximum, or base for smite and rage
    kRemaining = 1,
    kThird = 2,      // bard song bonus, smite reset flag, rage bonus
    kEffective = 3,  // effective maximum of smite and rage
};

void setValue(cSpecialAbilityList& list, const char* name, int index, int value)
{
    if (cSpecialAbility* entry = list.find(name)) entry->setDataByte(index, value);
}

// Value += n, keeping the low 8 bits.
void addToValue(cSpecialAbilityList& list, const char* name, int index, int n)
{
    if (cSpecialAbility* entry = list.find(name)) entry->setDataByte(index, entry->getDataByte(index) + n);
}

void copyValue(cSpecialAbilityList& list, const char* name, int from, int to)
{
    if (cSpecialAbility* entry = list.find(name)) entry->setDataByte(to, entry->getDataByte(from));
}

void setDetail(cSpecialAbilityList& list, const char* name, const char* detail)
{
    if (cSpecialAbility* entry = list.find(name)) entry->detail = detail;
}

std::vector<std::int8_t> bytesOf(std::initializer_list<int> values)
{
    std::vector<std::int8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::int8_t>(v));
    return bytes;
}

// {maximum, remaining} counters: maximum = n and, when asked, remaining = n;
// a new entry starts full.
bool setUses(cSpecialAbilityList& list, const char* name, int n, bool alsoRemaining, std::initializer_list<int> created)
{
    if (cSpecialAbility* entry = list.find(name)) {
        entry->setDataByte(kMaximum, n);
        if (alsoRemaining) entry->setDataByte(kRemaining, n);
        return false;
    }
    list.add(name, "None", bytesOf(created));
    return true;
}

// {maximum, remaining} counters whose owner counts one use more with its extra feat.
void setUsesWithExtraFeat(cSpecialAbilityList& list, const char* name, const char* extraFeat, int n,
                          bool alsoRemaining)
{
    if (list.owner != nullptr && list.owner->hasFeat(extraFeat) != 0) ++n;
    setUses(list, name, n, alsoRemaining, {n, n});
}

// remaining - 1, never below 0; returns the new count.
int spendOne(cSpecialAbility& entry)
{
    const int remaining = entry.getDataByte(kRemaining);
    const int left = remaining > 0 ? remaining - 1 : 0;
    entry.setDataByte(kRemaining, left);
    return left;
}

std::string diceText(int dice, int dieType) { return toString(dice) + "d" + toString(dieType); }

std::string chargeText(const cSpecialAbilityList& list, const char* name)
{
    const cSpecialAbility* entry = list.findStored(name);
    if (!entry) return std::string();
    const int addition = entry->getDataByte(2);
    std::string text = diceText(entry->getDataByte(1), entry->getDataByte(0));
    if (addition > 0) text += "+" + toString(addition);
    return text;
}

// The domain powers that draw on the turn-undead pool, in the order they are
// brought in step: sharing ones take the pool's new count, spent ones go to 0
// when the pool is empty or they were the power just used.
struct cPoolPower
{
    const char* domain;
    const char* power;
    bool spellLike;  // a "Spell Like Ability" of that spell, else an entry of that name
    bool shares;
};

const cPoolPower kTurnUndeadPool[] = {
    {"Smite", "Smite", false, true},
    {"Strength", "Feat Of Strength", false, true},
    {"Weakness", "Weakness", true, true},
    {"Blood", "Life Drain", true, true},
    {"Wilting", "Wilting", true, true},
    {"Death", "Death Touch", true, false},
    {"Justice", "Summon Inevitable", true, true},
    {"Aberration", "Summon Tentacled Horror", true, true},
    {"Undeath", "Summon Ghoul Warrior", true, true},
    {"Madness", "Confusion Touch", true, true},
    {"Paralysis", "Paralysing Touch", true, true},
    {"Disease", "Sickness Touch", true, true},
    {"Pandemonium", "Pandemonium", true, false},
    {"Blindness", "Divine Light", true, false},
    {"Time", "Time Trap", true, false},
    {"Fire", "Hellish Flames", true, false},
    {"Storm", "Thunderstorm", true, false},
    {"Curing", "Curing", true, true},
    {"Rejuvenation", "Rejuvenation", true, false},
    {"Sun", "Sun Bolt", true, true},
    {"Disruption", "Disrupting Ray", true, false},
};

// The spirit animals whose "Spirit Animal " + name spell-like ability shares the draws.
const char* const kSpiritAnimals[] = {"Porpoise", "Spider", "Eagle", "Crocodile", "Cobra", "Jaguar",
                                      "Bear",     "Satyr",  "Bull",  "Rhinoceros", "Scorpion"};

// Flurry of blows {attacks, bonuses 1 to 5} for class levels 1 (or less) to 20 (or more).
const int kFlurryByLevel[20][6] = {
    {2, -2, -2, 0, 0, 0}, {2, -1, -1, 0, 0, 0}, {2, 0, 0, 0, 0, 0},     {2, 1, 1, 0, 0, 0},
    {2, 2, 2, 0, 0, 0},   {2, 3, 3, 0, 0, 0},   {2, 4, 4, 0, 0, 0},     {3, 5, 5, 0, 0, 0},
    {3, 6, 6, 1, 0, 0},   {3, 7, 7, 2, 0, 0},   {4, 8, 8, 8, 3, 0},     {4, 9, 9, 9, 4, 0},
    {4, 9, 9, 9, 4, 0},   {4, 10, 10, 10, 5, 0}, {5, 11, 11, 11, 6, 1}, {5, 12, 12, 12, 7, 2},
    {5, 12, 12, 12, 7, 2}, {5, 13, 13, 13, 8, 3}, {5, 14, 14, 14, 9, 4}, {5, 15, 15, 15, 10, 5}};

}  // namespace

// ---- bard songs
void cSpecialAbilityList::setBardSongsUses(int n, bool alsoRemaining)
{
    if (!setUses(*this, kBardSongs, n, alsoRemaining, {n, n, 1})) return;
    if (owner && !owner->getProperty("Use spell or psionic %"))
        setPropertyOverwrite(*owner, "Use spell or psionic %", "50");
}
void cSpecialAbilityList::addBardSongsUses(int n) { addToValue(*this, kBardSongs, kMaximum, n); }
void cSpecialAbilityList::setBardSongBonus(int bonus) { setValue(*this, kBardSongs, kThird, bonus); }
void cSpecialAbilityList::setBardSongsFast() { setDetail(*this, kBardSongs, "Fast"); }
void cSpecialAbilityList::restoreBardSongs() { copyValue(*this, kBardSongs, kMaximum, kRemaining); }
int cSpecialAbilityList::getBardSongsMaximum() const { return storedValue(kBardSongs, kMaximum); }
int cSpecialAbilityList::getBardSongsRemaining() const { return storedValue(kBardSongs, kRemaining); }

// ---- smite and rage
void cSpecialAbilityList::addSmiteUses(int n) { addToValue(*this, kSmite, kEffective, n); }
void cSpecialAbilityList::restoreSmite() { copyValue(*this, kSmite, kEffective, kRemaining); }
void cSpecialAbilityList::useSmite()
{
    if (cSpecialAbility* smite = find(kSmite)) spendOne(*smite);
}
int cSpecialAbilityList::getSmiteMaximum() const { return storedValue(kSmite, kEffective); }
int cSpecialAbilityList::getSmiteRemaining() const { return storedValue(kSmite, kRemaining); }
void cSpecialAbilityList::addRageUses(int n) { addToValue(*this, kRage, kEffective, n); }
void cSpecialAbilityList::setRageBonus(int bonus) { setValue(*this, kRage, kThird, bonus); }
void cSpecialAbilityList::setRageTireless() { setDetail(*this, kRage, "Tireless"); }
void cSpecialAbilityList::restoreRage() { copyValue(*this, kRage, kEffective, kRemaining); }
int cSpecialAbilityList::getRageBonus() const { return storedValue(kRage, kThird); }
int cSpecialAbilityList::getRageMaximum() const { return storedValue(kRage, kEffective); }
int cSpecialAbilityList::getRageRemaining() const { return storedValue(kRage, kRemaining); }

// ---- stunning fist, blinding strike, turn undead, spirit-animal draws
void cSpecialAbilityList::setStunningFistUses(int n, bool alsoRemaining)
{
    setUsesWithExtraFeat(*this, kStunningFist, "[Monk] Extra Stunning Fist", n, alsoRemaining);
}
void cSpecialAbilityList::addStunningFistUses(int n) { addToValue(*this, kStunningFist, kMaximum, n); }
void cSpecialAbilityList::restoreStunningFist() { copyValue(*this, kStunningFist, kMaximum, kRemaining); }
int cSpecialAbilityList::getStunningFistMaximum() const { return storedValue(kStunningFist, kMaximum); }
int cSpecialAbilityList::getStunningFistRemaining() const { return storedValue(kStunningFist, kRemaining); }
void cSpecialAbilityList::setBlindingStrikeUses(int n, bool alsoRemaining)
{
    setUsesWithExtraFeat(*this, kBlindingStrike, "[Gladiator] Extra Blinding Strike", n, alsoRemaining);
}
void cSpecialAbilityList::addBlindingStrikeUses(int n) { addToValue(*this, kBlindingStrike, kMaximum, n); }
void cSpecialAbilityList::restoreBlindingStrike() { copyValue(*this, kBlindingStrike, kMaximum, kRemaining); }
int cSpecialAbilityList::getBlindingStrikeRemaining() const { return storedValue(kBlindingStrike, kRemaining); }
void cSpecialAbilityList::setTurnUndeadUses(int n, bool alsoRemaining)
{
    setUses(*this, kTurnUndead, n, alsoRemaining, {n, n});
}
int cSpecialAbilityList::getTurnUndeadMaximum() const { return storedValue(kTurnUndead, kMaximum); }
int cSpecialAbilityList::getTurnUndeadRemaining() const { return storedValue(kTurnUndead, kRemaining); }
void cSpecialAbilityList::setSpiritAnimalDraws(int n, bool alsoRemaining)
{
    setUses(*this, kSpiritDraw, n, alsoRemaining, {n, n});
}
int cSpecialAbilityList::getSpiritAnimalDrawsMaximum() const { return storedValue(kSpiritDraw, kMaximum); }
int cSpecialAbilityList::getSpiritAnimalDrawsRemaining() const { return storedValue(kSpiritDraw, kRemaining); }

void cSpecialAbilityList::addDeathKnightLifeDrainUses(int n)
{
    if (!owner || owner->getClassName() != "Death Knight") return;
    if (cSpecialAbility* drain = findSpellLikeAbility("Life Drain (Death Knight)"))
        drain->setDataByte(kMaximum, drain->getDataByte(kMaximum) + n);
}

// ---- the shared pools
void cSpecialAbilityList::useTurnUndead(const std::string& usedPower)
{
    cSpecialAbility* turning = find(kTurnUndead);
    if (!turning) return;
    const int left = spendOne(*turning);
    for (const cPoolPower& row : kTurnUndeadPool) {
        if (!owner || !owner->hasDomainPower(row.domain)) continue;
        cSpecialAbility* power = row.spellLike ? findSpellLikeAbility(row.power) : find(row.power);
        if (!power) continue;
        if (row.shares)
            power->setDataByte(kRemaining, left);
        else if (left == 0 || usedPower == row.power)
            power->setDataByte(kRemaining, 0);
    }
}

void cSpecialAbilityList::useSpiritAnimalDraw()
{
    cSpecialAbility* draws = find(kSpiritDraw);
    if (!draws) return;
    const int left = spendOne(*draws);
    for (const char* animal : kSpiritAnimals) {
        if (!owner || !owner->hasSpiritAnimal(animal)) continue;
        if (cSpecialAbility* power = findSpellLikeAbility(std::string("Spirit Animal ") + animal))
            power->setDataByte(kRemaining, left);
    }
}

bool cSpecialAbilityList::hasReadyBreathOrGaze() const
{
    for (const cSpecialAbility& ability : abilities) {
        if (ability.name != "Breath Weapon" && ability.name != "Gaze Attack") continue;
        if (ability.getDataByte(8) != 0) continue;
        if (ability.detail != "Spirit Animal Elephant" || getSpiritAnimalDrawsRemaining() > 0) return true;
    }
    return false;
}

// ---- damage dice
void cSpecialAbilityList::setSneakAttackDice(int dice, bool improved)
{
    if (!improved && owner && owner->getClassName() == "Rogue" && owner->classLevel().base >= 4) improved = true;
    const char* detail = improved ? "Improved" : "Normal";
    if (cSpecialAbility* entry = find(kSneakAttack)) {
        entry->setDataByte(1, dice);
        entry->detail = detail;
        return;
    }
    add(kSneakAttack, detail, bytesOf({6, dice}));
}
void cSpecialAbilityList::setSneakAttackImproved() { setDetail(*this, kSneakAttack, "Improved"); }
int cSpecialAbilityList::getSneakAttackDieType() const { return storedValue(kSneakAttack, 0); }
int cSpecialAbilityList::getSneakAttackDice() const
{
    if (!findStored(kSneakAttack)) return 0;
    int dice = storedValue(kSneakAttack, 1);
    if (owner && owner->hasFeat("Enhanced Sneak Attack", false, true)) ++dice;
    if (owner && flaggedIntIsSet(owner->findEffect("Enhanced Sneak Attack"))) ++dice;
    return dice;
}
std::string cSpecialAbilityList::sneakAttackDamageText() const
{
    if (!findStored(kSneakAttack)) return std::string();
    return diceText(getSneakAttackDice(), getSneakAttackDieType());
}
void cSpecialAbilityList::setSamuraiSingleWeaponDice(int dice)
{
    if (cSpecialAbility* entry = find(kSamurai))
        entry->setDataByte(1, dice);
    else
        add(kSamurai, "None", bytesOf({6, dice}));
}
int cSpecialAbilityList::getSamuraiSingleWeaponDieType() const { return storedValue(kSamurai, 0); }
int cSpecialAbilityList::getSamuraiSingleWeaponDice() const { return storedValue(kSamurai, 1); }
void cSpecialAbilityList::setPowerfulCharge(int dieType, int dice, int additional)
{
    setValuesOrAppend(kPowerfulCharge, "None", {dieType, dice, additional});
}
void cSpecialAbilityList::setTigersLeap(int dieType, int dice, int additional)
{
    setValuesOrAppend(kTigersLeap, "None", {dieType, dice, additional});
}
void cSpecialAbilityList::setCentaurCharge(int dieType, int dice, int additional)
{
    setValuesOrAppend(kCentaurCharge, "None", {dieType, dice, additional});
}
std::string cSpecialAbilityList::powerfulChargeDamageText() const { return chargeText(*this, kPowerfulCharge); }
std::string cSpecialAbilityList::tigersLeapDamageText() const { return chargeText(*this, kTigersLeap); }
std::string cSpecialAbilityList::centaurChargeDamageText() const { return chargeText(*this, kCentaurCharge); }

// ---- class-feature setters
void cSpecialAbilityList::setFlurryOfBlows(int attacks, int bonus1, int bonus2, int bonus3, int bonus4, int bonus5)
{
    setValuesOrAppend(kFlurry, "None", {attacks, bonus1, bonus2, bonus3, bonus4, bonus5});
}

void cSpecialAbilityList::setFlurryOfBlowsByLevel()
{
    const int level = owner ? owner->classLevel().base : 1;
    const int* row = kFlurryByLevel[level < 1 ? 0 : level > 20 ? 19 : level - 1];
    setFlurryOfBlows(row[0], row[1], row[2], row[3], row[4], row[5]);
}

void cSpecialAbilityList::setFeatOfStrengthUses(int uses, bool alsoRemaining)
{
    setUses(*this, kFeatOfStrength, uses, alsoRemaining, {uses, uses});
}

void cSpecialAbilityList::setEnergyDamageOnHit(const std::string& energy, int dieType, int diceCount)
{
    if (!setValuesOrAppend(kEnergyOnHit, energy, {dieType, diceCount})) find(kEnergyOnHit)->detail = energy;
}

int cSpecialAbilityList::tripAndBullRushBonus() const
{
    const int stable = owner && owner->movementMode("Stable") ? 4 : 0;
    return stable + storedValue("Bonus Versus Trip And Bull Rush Attempts", 0);
}

// ---- the creature's side

cSpecialAbility* cCreature::findSpecialAbility(const std::string& name) { return specialAbilities_.find(name); }

bool cCreature::isCasterOrHasSpellLikeAbility() const
{
    return usesSpellsPowersOrSongs() || !specialAbilities_.spellLikeAbilitySpell().empty();
}

bool cCreature::hasCastingLeft() const
{
    return canCastSomething() || specialAbilities_.getBardSongsRemaining() > 0;
}

bool cCreature::hasCastingOrSpellLikeLeft() const
{
    return hasCastingLeft() || specialAbilities_.hasUsableSpellLikeAbility();
}

void cCreature::applyDevastatingChargeI(bool gained)
{
    specialAbilities_.setCentaurCharge(gained ? 10 : 6, 1, 0);
}

void cCreature::applyDevastatingChargeII(bool gained)
{
    if (gained)
        specialAbilities_.setCentaurCharge(8, 2, 0);
    else
        specialAbilities_.setCentaurCharge(10, 1, 0);
}

tools::cConditionalStringAndInteger cEquipmentList::handHoldingWeapon(const cWeapon* weapon, cWeaponTable* weapons,
                                                                      const cCreature& creature) const
{
    tools::cConditionalStringAndInteger result;
    if (!weapon || !weapons) return result;
    for (int pair = 1; pair <= creature.armPairCount(); ++pair) {
        const char* side = rightHandWeapon(weapons, pair) == weapon  ? "Right"
                           : leftHandWeapon(weapons, pair) == weapon ? "Left"
                                                                     : nullptr;
        if (!side) continue;
        result.set(side);
        result.setInteger(pair - 1);
        return result;
    }
    return result;
}

int cSpecialAbilityList::storedValue(const std::string& name, int index) const
{
    const cSpecialAbility* entry = findStored(name);
    return entry ? entry->getDataByte(index) : 0;
}

bool cSpecialAbilityList::setValuesOrAppend(const std::string& name, const std::string& detail,
                                            std::initializer_list<int> values)
{
    if (cSpecialAbility* entry = find(name)) {
        int index = 0;
        for (int v : values) entry->setDataByte(index++, v);
        return false;
    }
    add(name, detail, bytesOf(values));
    return true;
}
