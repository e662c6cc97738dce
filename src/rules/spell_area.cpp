// The area size of a spell that a caster achieves.
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

enum class eSize {
    set,          // the size becomes the value
    add,          // the value is added
    turning,      // 45 with "Extra Turning", else 30
    iceStorm,     // by caster level: 25, 30 at 9-10, 35 from 11
    greaterIce,   // by caster level: 40, 45 at 15-16, 50 from 17
    psionicBlast, // 30 + 10 per four augment points, when any were spent
};

struct cAreaRow
{
    tNames spells;
    cCasterTest test;
    eSize kind;
    int value;
};

const cAreaRow kAreaRows[] = {
    {{"Colour Spray"}, {eTest::featAnyPrefix, "Widened Colour Spray"}, eSize::set, 25},
    {{"Freezing Sphere"}, {eTest::feat, "[Mage Knight] Improved Freezing Sphere"}, eSize::set, 15},
    {{"Boulder Strike"}, {eTest::sphere, "Earth"}, eSize::add, 10},
    {{"Wall of Stone", "Wall Of Stone"}, {eTest::sphere, "Earth"}, eSize::set, 35},
    {{"Turn Undead"}, {eTest::always, ""}, eSize::turning, 0},
    {{"Flame Strike"}, {eTest::feat, "[Class] Elemental Sphere, Fire"}, eSize::set, 15},
    {{"Flame Strike"}, {eTest::domain, "Fire"}, eSize::set, 15},
    {{"Silence"}, {eTest::domain, "Silence"}, eSize::set, 30},
    {{"Sound Burst"}, {eTest::domain, "Reach"}, eSize::set, 15},
    {{"Holy Smite"}, {eTest::domain, "Reach"}, eSize::set, 30},
    {{"Quicksand"}, {eTest::feat, "[Class] Elemental Sphere, Earth"}, eSize::set, 15},
    {{"SLA Call Lightning", "SLA Call Lightning Storm"}, {eTest::feat, "[Class] Elemental Sphere, Air"}, eSize::set,
     15},
    {{"Entangle", "Spike Growth"}, {eTest::feat, "[Class] Elemental Sphere, Earth"}, eSize::set, 20},
    {{"Ice Storm"}, {eTest::always, ""}, eSize::iceStorm, 0},
    {{"Greater Ice Storm"}, {eTest::always, ""}, eSize::greaterIce, 0},
    {{"Stomp", "Greater Stomp"}, {eTest::featAnyPrefix, "Improved Stomp"}, eSize::add, 10},
    {{"Energy Cone"}, {eTest::featAnyPrefix, "Improved Radius Energy Cone"}, eSize::set, 65},
    {{"Energy Ball"}, {eTest::featAnyPrefix, "Improved Radius Energy Ball"}, eSize::set, 30},
    {{"Ultrablast"}, {eTest::featAnyPrefix, "Improved Ultrablast"}, eSize::set, 20},
    {{"Psionic Blast"}, {eTest::always, ""}, eSize::psionicBlast, 0},
    {{"Swarm of Crystals"}, {eTest::featAnyPrefix, "Crystal Range"}, eSize::set, 25},
    {{"Hail of Crystals"}, {eTest::featAnyPrefix, "Crystal Range"}, eSize::set, 30},
    {{"Rogue Fireball"}, {eTest::featAnyPrefix, "Improved Rogue Fireball"}, eSize::set, 15},
    {{"Zone of Silence"}, {eTest::featAnyPrefix, "Improved Silence"}, eSize::set, 30},
    {{"Aria of Chaos"}, {eTest::featAnyPrefix, "Improved Chaos"}, eSize::set, 30},
    {{"Pipes of Pain"}, {eTest::instrument, "Bagpipes"}, eSize::add, 5},
    {{"Zone of Silence"}, {eTest::instrument, "Flute"}, eSize::add, 5},
    {{"Burning Hands"}, {eTest::featAnyPrefix, "Red Wizard Improved Burning Hands"}, eSize::add, 5},
};

const tNames kMassCures = {"Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
                           "Mass Cure Critical Wounds"};
const tNames kHealingGroup = {"Mass Cure Light Wounds",    "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
                              "Mass Cure Critical Wounds", "Mass Heal",                 "Rejuvenation"};
const tNames kHarmingGroup = {"Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds",
                              "Mass Inflict Serious Wounds", "Mass Inflict Critical Wounds", "Mass Harm"};

}  // namespace

std::int8_t getSpellAreaRadius(const cSpell* spell, cCreature* caster, const cSpellUseState* use, cItemTable* items)
{
    if (!spell) return 0;
    int size = spell->getStoredRadiusOrLength();
    if (!caster) return static_cast<std::int8_t>(size);
    const std::string name = spellRuleName(*spell, caster);
    for (const cAreaRow& row : kAreaRows) {
        if (!isOneOf(name, row.spells) || !casterPasses(row.test, *caster, items)) continue;
        switch (row.kind) {
        case eSize::set: size = row.value; break;
        case eSize::add: size += row.value; break;
        case eSize::turning: size = caster->hasFeat("Extra Turning", false, true) ? 45 : 30; break;
        case eSize::iceStorm:
            // A caster on no map has no use under way and keeps the stored size.
            if (use) size = use->casterLevel <= 8 ? 25 : use->casterLevel <= 10 ? 30 : 35;
            break;
        case eSize::greaterIce:
            if (use) size = use->casterLevel <= 14 ? 40 : use->casterLevel <= 16 ? 45 : 50;
            break;
        case eSize::psionicBlast:
            if (use && use->augmentPoints > 0) size = 30 + 10 * (use->augmentPoints / 4);
            break;
        }
    }
    const bool healing = isOneOf(name, kHealingGroup);
    const bool harming = isOneOf(name, kHarmingGroup);
    if ((healing && caster->hasFeat("Widened Healing", false, true)) ||
        (harming && caster->hasFeat("Widened Destruction", false, true)) ||
        ((healing || harming) && caster->hasFeat("Widened Healing And Destruction", false, true)) ||
        (isOneOf(name, kMassCures) && caster->elementalSphere() == "Water"))
        size += 5;
    return static_cast<std::int8_t>(size);
}

void spellrules::collectAreaNames(std::vector<std::string>& into)
{
    for (const cAreaRow& row : kAreaRows) collect(into, row.spells);
    collect(into, kHealingGroup);
    collect(into, kHarmingGroup);
}
