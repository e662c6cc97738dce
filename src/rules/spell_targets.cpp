// The target kind of a spell, its touch attacks and how often its effect
// repeats, for a caster.
#include <algorithm>
#include <cmath>

#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

const tNames kAreaTargets = {"Line", "Cone", "Disc", "Rectangle", "One or more squares", "Creature-centred disc",
                             "Caster-centred disc"};

// A touch exception: when the name and the caster's test hold, the melee and
// ranged flags become the given values (-1 leaves a flag as it is).
struct cTouchRow
{
    tNames spells;
    cCasterTest test;
    int melee;
    int ranged;
};

const cTouchRow kTouchRows[] = {
    {{"Wilting", "Curing", "Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds",
      "Cure Critical Wounds", "Heal", "Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds",
      "Inflict Critical Wounds", "Harm"},
     {eTest::domain, "Flux"}, 0, 1},
    {{"Shocking Grasp", "Greater Shocking Grasp"}, {eTest::feat, "[Wizard] Red Wizard Improved Reach"}, 0, 1},
    {{"Irresistible Dance"}, {eTest::feat, "[Wizard] Blue Wizard Improved Reach"}, 0, 1},
    {{"Cause Fear", "Ghoul Touch", "Bestow Curse"}, {eTest::feat, "[Wizard] Black Wizard Improved Reach"}, 0, 1},
    {{"Energy Missile"}, {eTest::featAnyPrefix, "Improved Energy Missile"}, -1, 0},
    {{"Mind Leech"}, {eTest::featAnyPrefix, "Improved Range Mind Leech"}, 0, 1},
};

std::uint8_t touchFlag(const cSpell* spell, cCreature* caster, const cCreature* target, bool targetIsEnemy,
                       bool ranged)
{
    if (!spell) return 0;
    int flag = ranged ? spell->isStoredRangedTouch() : spell->isStoredMeleeTouch();
    if (!caster || !caster->getMapToken()) return static_cast<std::uint8_t>(flag);
    const std::string name = spellRuleName(*spell, caster);
    if (target && !targetIsEnemy && (spell->alliesSkipSaves() || (ranged && name == "Curing"))) return 0;
    for (const cTouchRow& row : kTouchRows) {
        const int value = ranged ? row.ranged : row.melee;
        if (isOneOf(name, row.spells) && casterPasses(row.test, *caster) && value >= 0) flag = value;
    }
    return static_cast<std::uint8_t>(flag);
}

// Times repeated that depend on the caster's level L.
int repeatsByLevel(const std::string& text, int level, bool* known)
{
    *known = true;
    if (text == "1 per two levels rounded up") return (std::max(level, 1) + 1) / 2;
    if (text == "3 at CL 3, 4 at CL 4, 5 at CL 5+") return level < 4 ? 3 : level == 4 ? 4 : 5;
    if (text == "1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+")
        return (std::min(std::max(level, 1), 9) + 1) / 2;
    if (text == "1 at CL 1-6, 2 at CL 7-10, 3 at CL 11+") return level <= 6 ? 1 : level <= 10 ? 2 : 3;
    if (text == "3 at CL 1-14, 4 at CL 15-18, 5 at CL 19+") return level < 15 ? 3 : level < 19 ? 4 : 5;
    *known = false;
    return 1;
}

}  // namespace

std::string getSpellTarget(const cSpell* spell, const std::string& mode, cCreature* caster)
{
    if (!spell) return std::string();
    const std::string& name = spell->shortName;
    if (isOneOf(name, {"Cell Division", "Purification"}) && caster &&
        caster->hasFeat("Psychic Healing", false, true))
        return "One or more creatures";
    if (isOneOf(name, {"Dispel Magic", "Greater Dispel Magic"}) &&
        (mode == "Effects on Creature" || mode == "Single Effect"))
        return "One or more creatures";
    return spell->getStoredTarget();
}

bool spellHasAreaTarget(const cSpell* spell) { return isOneOf(getSpellTarget(spell, "", nullptr), kAreaTargets); }

std::uint8_t spellRequiresMeleeTouch(const cSpell* spell, cCreature* caster, const cCreature* target,
                                     bool targetIsEnemy)
{
    return touchFlag(spell, caster, target, targetIsEnemy, false);
}

std::uint8_t spellRequiresRangedTouch(const cSpell* spell, cCreature* caster, const cCreature* target,
                                      bool targetIsEnemy)
{
    return touchFlag(spell, caster, target, targetIsEnemy, true);
}

std::int32_t getSpellTargetCount(const cSpell* spell, cCreature* caster, const cSpellUseState* use)
{
    if (!spell) return 1;
    const int level = caster ? static_cast<int>(std::trunc(caster->hitDice().current)) : 1;
    const bool onMap = caster && caster->getMapToken();
    const int extra = onMap && use ? use->augmentPoints : 0;
    const std::string& augmentation = spell->getAugmentation();
    if (spellIsPsionic(spell) && onMap && extra >= 1) {
        if (augmentation == "+1 target and +0.5 difficulty class per PP") return extra + 1;
        if (augmentation == "+1 target and +1 difficulty class per two PPs") return extra / 2 + 1;
    }
    const std::string& text = spell->getTimesRepeated();
    for (int n = 1; n <= 10; ++n)
        if (text == std::to_string(n)) return n;
    if (text == "Mind Hammer") return onMap && extra > 1 ? extra / 2 + 1 : 1;
    bool known = false;
    int count = repeatsByLevel(text, level, &known);
    if (text == "1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+" && onMap &&
        spellRuleName(*spell, caster) == "Magic Missile") {
        if (caster->hasFeat("[Wizard] Improved Magic Missile") && level > 10) ++count;
        if (caster->hasFeat("[Wizard] Greater Magic Missile") && level > 12) ++count;
    }
    return count;
}

void spellrules::collectTargetNames(std::vector<std::string>& into)
{
    collect(into, {"Cell Division", "Purification", "Dispel Magic", "Greater Dispel Magic", "Magic Missile"});
    for (const cTouchRow& row : kTouchRows) collect(into, row.spells);
}
