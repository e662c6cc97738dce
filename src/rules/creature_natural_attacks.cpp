// A creature's natural attacks: its own, the bite of Baleful Polymorph and
// the attacks granted by conditions, their count, appending one, and the
// category queries the attack list is built from.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

struct cGrantedDamage
{
    const char* kind;
    int dice;
    int die;
};

// How the first damage entry of a granted attack gets its dice.
enum eGrantedDice
{
    kFixedDice,     // always those of the first choice
    kAmountDice,    // the condition's amount, taken as a byte, of the first choice's die
    kDiceByAmount,  // those of the choice for the condition's amount; 0 dice of die 0 for another
};

struct cDiceChoice
{
    int amount;
    int dice;
    int die;
};

// One granted attack: melee, critical threat 20, its first damage entry of
// firstKind with dice by the rule, then up to two fixed entries.
struct cGrantedAttack
{
    const char* condition;
    cCreatureList::eTemporaryAttack slot;
    const char* category;
    const char* name;
    int attackCount;
    const char* firstKind;
    eGrantedDice rule;
    cDiceChoice choices[2];
    cGrantedDamage extra[2];
};

const cGrantedAttack kBalefulPolymorphBite = {"Baleful Polymorph", cCreatureList::kBalefulPolymorphBite,
                                              "Primary", "Bite", 1, "Piercing", kFixedDice,
                                              {{0, 1, 4}, {0, 0, 0}}, {{nullptr, 0, 0}, {nullptr, 0, 0}}};

// The granted attacks in the order they follow the own attacks; of each group
// (by the same group number) only the first whose condition is set counts.
struct cGrantedRow
{
    int group;
    cGrantedAttack attack;
};

const cGrantedRow kGrantedAttacks[] = {
    {0, {"Form Of Doom", cCreatureList::kFormOfDoom, "Secondary", "Tentacle", 4, "Bludgeoning", kAmountDice,
         {{0, 0, 8}, {0, 0, 0}}, {{nullptr, 0, 0}, {nullptr, 0, 0}}}},
    {1, {"Greater Crocodile Bite", cCreatureList::kGreaterCrocodileBite, "Secondary", "Bite", 1, "Piercing",
         kDiceByAmount, {{4, 4, 6}, {3, 3, 6}}, {{"Bleeding", 1, 6}, {nullptr, 0, 0}}}},
    {1, {"Crocodile Bite", cCreatureList::kCrocodileBite, "Secondary", "Bite", 1, "Piercing", kDiceByAmount,
         {{2, 2, 6}, {1, 1, 8}}, {{nullptr, 0, 0}, {nullptr, 0, 0}}}},
    {2, {"Greater Scorpion Stinger", cCreatureList::kGreaterScorpionStinger, "Secondary", "Sting", 1, "Piercing",
         kDiceByAmount, {{4, 3, 6}, {3, 2, 6}}, {{"Strength loss", 2, 2}, {"Slow", 1, 1}}}},
    {2, {"Scorpion Stinger", cCreatureList::kScorpionStinger, "Secondary", "Sting", 1, "Piercing", kDiceByAmount,
         {{2, 1, 8}, {1, 1, 6}}, {{"Strength loss", 1, 2}, {nullptr, 0, 0}}}},
};

cNaturalDamage damageEntry(const char* kind, int dice, int die)
{
    cNaturalDamage entry;
    entry.damageType = kind;
    entry.numberOfDice = static_cast<std::int8_t>(dice);
    entry.dieType = static_cast<std::int8_t>(die);
    return entry;
}

// The amount of the creature's first "Condition" effect of that name (0 when none).
std::int32_t conditionAmount(const cCreature& creature, const char* name)
{
    const cFlaggedInt found = creature.findEffect(name);
    return found.isSet() ? creature.effectAt(found.getValue()).amount : 0;
}

cNaturalAttack& buildGranted(cCreatureList& list, const cGrantedAttack& granted, std::int32_t amount)
{
    cNaturalAttack& attack = list.temporaryAttack(granted.slot);
    attack.init();
    attack.category = granted.category;
    attack.name = granted.name;
    attack.attackType = "Melee";
    attack.attackCount = static_cast<std::int8_t>(granted.attackCount);
    attack.criticalThreat = 20;
    int dice = 0;
    int die = 0;
    if (granted.rule == kAmountDice) {
        dice = static_cast<std::uint8_t>(amount);
        die = granted.choices[0].die;
    } else {
        for (const cDiceChoice& choice : granted.choices) {
            if (granted.rule == kFixedDice || amount == choice.amount) {
                dice = choice.dice;
                die = choice.die;
                break;
            }
        }
    }
    attack.damage.push_back(damageEntry(granted.firstKind, dice, die));
    for (const cGrantedDamage& extra : granted.extra)
        if (extra.kind != nullptr) attack.damage.push_back(damageEntry(extra.kind, extra.dice, extra.die));
    return attack;
}

bool conditionSet(const cCreature& creature, const char* name) { return creature.hasConditionByName(name) != 0; }

// The granted attacks of the creature, in order (only the first of a group).
std::vector<const cGrantedAttack*> grantedAttacks(const cCreature& creature)
{
    std::vector<const cGrantedAttack*> granted;
    int takenGroup = -1;
    for (const cGrantedRow& row : kGrantedAttacks) {
        if (row.group == takenGroup || !conditionSet(creature, row.attack.condition)) continue;
        granted.push_back(&row.attack);
        takenGroup = row.group;
    }
    return granted;
}

const std::vector<const char*> kHandAttacks = {"Claw", "Slam", "Fist", "Touch"};

}  // namespace

int cCreature::naturalAttackCount() const
{
    if (isBalefulPolymorphed() != 0) return 1;
    // The crocodile and scorpion attacks together count once: with both, the
    // sting lies beyond the count.
    bool tentacles = false;
    bool biteOrSting = false;
    for (const cGrantedAttack* granted : grantedAttacks(*this))
        (granted->slot == cCreatureList::kFormOfDoom ? tentacles : biteOrSting) = true;
    return static_cast<int>(naturalAttacks_.size()) + (tentacles ? 1 : 0) + (biteOrSting ? 1 : 0);
}

const cNaturalAttack* cCreature::naturalAttackAt(int i) const
{
    if (i < 0) return nullptr;
    if (isBalefulPolymorphed() != 0 && ownerList_ != nullptr)
        return &buildGranted(*ownerList_, kBalefulPolymorphBite, 0);
    const int own = static_cast<int>(naturalAttacks_.size());
    if (i < own) return &naturalAttacks_[static_cast<std::size_t>(i)];
    if (ownerList_ == nullptr) return nullptr;
    const std::vector<const cGrantedAttack*> granted = grantedAttacks(*this);
    const std::size_t position = static_cast<std::size_t>(i - own);
    if (position >= granted.size()) return nullptr;
    const cGrantedAttack& attack = *granted[position];
    return &buildGranted(*ownerList_, attack, conditionAmount(*this, attack.condition));
}

cNaturalAttack* cCreature::naturalAttackAt(int i)
{
    // Points into this creature's own attacks or its list's scratch slots, both writable.
    return const_cast<cNaturalAttack*>(static_cast<const cCreature*>(this)->naturalAttackAt(i));
}

void cCreature::addNaturalAttack(const std::string& category, const std::string& name, const std::string& type,
                                 int attackCount, int criticalThreat, const std::string& graphic,
                                 const std::string& kind1, int dice1, int die1, int difficulty1,
                                 const std::string& save1, const std::string& kind2, int dice2, int die2,
                                 int difficulty2, const std::string& save2)
{
    cNaturalAttack attack;
    attack.category = category;
    attack.name = name;
    attack.attackType = type;
    attack.projectile = graphic;
    attack.attackCount = static_cast<std::int8_t>(attackCount);
    attack.criticalThreat = static_cast<std::int8_t>(criticalThreat);
    const auto entry = [](const std::string& kind, int dice, int die, int difficulty, const std::string& save) {
        return cNaturalDamage{kind, static_cast<std::int8_t>(dice), static_cast<std::int8_t>(die),
                              static_cast<std::int8_t>(difficulty), save};
    };
    attack.damage.push_back(entry(kind1, dice1, die1, difficulty1, save1));
    if (!kind2.empty()) attack.damage.push_back(entry(kind2, dice2, die2, difficulty2, save2));
    naturalAttacks_.push_back(attack);
}

namespace {

// The index of the n-th (from 0) usable natural attack of that category.
cFlaggedInt findNthOfCategory(const cCreature& creature, const char* category, int n)
{
    const int count = creature.naturalAttackCount();
    for (int i = 0; i < count; ++i) {
        const cNaturalAttack* attack = creature.naturalAttackAt(i);
        if (attack != nullptr && attack->category == category && n-- == 0) return cFlaggedInt(true, i);
    }
    return cFlaggedInt();
}

}  // namespace

cFlaggedInt cCreature::findPrimaryNaturalAttack() const { return findNthOfCategory(*this, "Primary", 0); }

cFlaggedInt cCreature::findAlternativePrimaryNaturalAttack() const
{
    return findNthOfCategory(*this, "Alternative primary", 0);
}

cFlaggedInt cCreature::findSecondaryNaturalAttack(int n) const
{
    return n < 0 ? cFlaggedInt() : findNthOfCategory(*this, "Secondary", n);
}

std::vector<int> cCreature::secondaryNaturalAttackIndices() const
{
    std::vector<int> indices;
    const int count = naturalAttackCount();
    for (int i = 0; i < count; ++i)
        if (isSecondaryNaturalAttack(i)) indices.push_back(i);
    return indices;
}

bool cCreature::isSecondaryNaturalAttack(int i) const
{
    const cNaturalAttack* attack = naturalAttackAt(i);
    return attack != nullptr && attack->category == "Secondary";
}

bool cCreature::isPrimaryNaturalAttack(int i) const
{
    const cNaturalAttack* attack = naturalAttackAt(i);
    return attack != nullptr && (attack->category == "Primary" || attack->category == "Alternative Primary");
}

bool cCreature::isHandNaturalAttack(int i) const
{
    const cNaturalAttack* attack = naturalAttackAt(i);
    return attack != nullptr && textIsOneOf(attack->name, kHandAttacks);
}

int cCreature::countNaturalAttacks(bool skipAlternative) const
{
    const int count = naturalAttackCount();
    if (!skipAlternative) return count;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const cNaturalAttack* attack = naturalAttackAt(i);
        if (attack != nullptr && attack->category != "Alternative Primary") ++kept;
    }
    return kept;
}

int cCreature::totalNaturalAttackNumber() const
{
    int total = 0;
    const int own = static_cast<int>(naturalAttacks_.size());
    for (int i = 0; i < own; ++i) {
        const cNaturalAttack* attack = naturalAttackAt(i);
        if (attack != nullptr && attack->category != "Alternative Primary") total += attack->attackCount;
    }
    return total;
}

bool cCreature::hasMultipleHandAttack(bool notPrimaryOnly) const
{
    const int count = naturalAttackCount();
    for (int i = 0; i < count; ++i) {
        const cNaturalAttack* attack = naturalAttackAt(i);
        if (attack == nullptr || attack->attackCount < 2 || !isHandNaturalAttack(i)) continue;
        if (attack->category != (notPrimaryOnly ? "Primary" : "Alternative primary")) return true;
    }
    return false;
}
