// Power-point augmentation of psionic powers and whether a spell or power
// can be used now.
#include <algorithm>

#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

// How the extra points of an augmentation rule may be spent.
enum class eSteps {
    any,         // any number
    multiple,    // a multiple of the value
    atMost,      // at most the value
    exactly,     // exactly the value, or exactly the second value
};

struct cAugmentationRow
{
    const char* rule;
    eSteps steps;
    int value;
    int second;
};

const cAugmentationRow kAugmentationRows[] = {
    {"+1 round per PP", eSteps::any, 0, 0},
    {"+1 round per two PPs", eSteps::multiple, 2, 0},
    {"+1 round and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+1 round and +1 SR per PP", eSteps::any, 0, 0},
    {"+1 damage die per PP", eSteps::any, 0, 0},
    {"+1 damage die per two PPs", eSteps::multiple, 2, 0},
    {"+1 damage die per three PPs", eSteps::multiple, 3, 0},
    {"+1 damage die per four PPs", eSteps::multiple, 4, 0},
    {"+1 damage die per five PPs", eSteps::multiple, 5, 0},
    {"+1 damage die per six PPs", eSteps::multiple, 6, 0},
    {"+1 damage die to both the initial target and area targets per PP", eSteps::any, 0, 0},
    {"+1 difficulty class per PP", eSteps::any, 0, 0},
    {"+1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+1 damage die and +0.5 difficulty class per PP", eSteps::any, 0, 0},
    {"+1 damage die, +0.5 DC, +0.5 SR check bonus per PP", eSteps::any, 0, 0},
    {"+1d6 damage per two PPs", eSteps::multiple, 2, 0},
    {"+1d6 damage and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+2d6 damage and +0.5 difficulty class per PP", eSteps::any, 0, 0},
    {"+2d6 damage and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+1d6+1 damage per PP", eSteps::any, 0, 0},
    {"+1d6+1 damage and +0.5 difficulty class per PP", eSteps::any, 0, 0},
    {"+1d6+1 damage and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+1 target and +0.5 difficulty class per PP", eSteps::any, 0, 0},
    {"+1 target and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+1d12 healing per two PPs", eSteps::multiple, 2, 0},
    {"+2d10 healing per PP, up to 10d10", eSteps::atMost, 4, 0},
    {"+1 point per PP", eSteps::any, 0, 0},
    {"+1 point per two PPs", eSteps::multiple, 2, 0},
    {"+1 point per three PPs", eSteps::multiple, 3, 0},
    {"+1 point per four PPs", eSteps::multiple, 4, 0},
    {"+1 point per five PPs", eSteps::multiple, 5, 0},
    {"+1 point per six PPs", eSteps::multiple, 6, 0},
    {"+4 PP to increase duration by 1 round, DC by one, radius by 10'", eSteps::multiple, 4, 0},
    {"+2 points per three PPs", eSteps::multiple, 3, 0},
    {"+1 point and +1 difficulty class per three PPs", eSteps::multiple, 3, 0},
    {"+5 points and +1 difficulty class per two PPs", eSteps::multiple, 2, 0},
    {"+5 points per PP, up to 50", eSteps::atMost, 5, 0},
    {"+10 points per PP, up to 90", eSteps::atMost, 4, 0},
    {"+10 to the max HP of targets per PP", eSteps::any, 0, 0},
    {"Move action for four PPs or free action for eight PPs", eSteps::exactly, 4, 8},
    {"Resistance 30 up to 20*level points for six PPs", eSteps::exactly, 6, 6},
    {"Increase the die type by two for two PPs", eSteps::multiple, 2, 0},
};

int baseCost(const cSpell* spell, cCreature* creature)
{
    return 2 * getSpellLevelForCaster(spell, creature, "") - 1;
}

}  // namespace

bool isValidAugmentation(const cSpell* spell, cCreature* creature, std::int32_t points, bool acceptBaseCost)
{
    if (!spell || !creature) return false;
    if (points > creature->getPowerPoints() || points > creature->casterLevel()) return false;
    const int base = baseCost(spell, creature);
    if (acceptBaseCost && points == base) return true;
    if (points < base) return false;
    const std::string& rule = spell->getAugmentation();
    if (rule == "None") return false;
    if (points == base) return true;
    const int extra = std::max(points - base, 1);
    const std::string name = spellRuleName(*spell, creature);
    if (rule == "+1 point per six PPs" && name == "Expansion") return extra % 6 == 0 && extra <= 6;
    if (rule == "+5 points per PP, up to 50" && name == "Mind Leech" &&
        creature->hasFeat("Improved Mind Leech", false, true))
        return true;
    for (const cAugmentationRow& row : kAugmentationRows) {
        if (rule != row.rule) continue;
        switch (row.steps) {
        case eSteps::any: return true;
        case eSteps::multiple: return extra % row.value == 0;
        case eSteps::atMost: return extra <= row.value;
        case eSteps::exactly: return extra == row.value || extra == row.second;
        }
    }
    return true;
}

std::int32_t getMaxCastingLevel(const cSpell* spell, cCreature* creature)
{
    if (!spell || !creature) return 0;
    const int base = baseCost(spell, creature);
    const int points = creature->getPowerPoints();
    const int level = creature->casterLevel();
    const int limit = std::min(level, points);
    int best = points >= base && level >= base ? base : 0;
    for (int p = base + 1; p <= limit; ++p)
        if (isValidAugmentation(spell, creature, p, false)) best = p;
    return best;
}

std::int32_t getMaxCastingLevelByCasterLevel(const cSpell* spell, cCreature* creature)
{
    if (!spell || !creature) return 0;
    const int base = baseCost(spell, creature);
    int best = base;
    for (int p = base + 1; p <= creature->casterLevel(); ++p)
        if (isValidAugmentation(spell, creature, p, false)) best = p;
    return best;
}

std::int32_t getSpellMinimumCasterLevel(const cSpell* spell, cCreature* creature)
{
    return spell ? baseCost(spell, creature) : 0;
}

bool canCastSpellNow(const cSpell* spell, cCreature* creature, const std::string& metamagic)
{
    if (!spell || !creature) return false;
    if (spellIsPsionic(spell)) {
        const int minimum = getSpellMinimumCasterLevel(spell, creature);
        return creature->getPowerPoints() >= minimum && creature->casterLevel() >= minimum;
    }
    const cSpellSlotPair* slots = creature->spellSlots(getSpellLevelForCaster(spell, creature, metamagic));
    return slots && slots->spellSlotRemaining() > 0;
}

void spellrules::collectAugmentationNames(std::vector<std::string>& into)
{
    collect(into, {"Expansion", "Mind Leech"});
}
