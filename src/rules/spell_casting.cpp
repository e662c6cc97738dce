// Casting time, components and the metamagic a caster may apply or gets for
// free on a spell.
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

#define QIRTH2_CURE_SPELLS                                                                                        \
    "Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds",                  \
        "Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds", "Mass Cure Critical Wounds"
#define QIRTH2_INFLICT_SPELLS                                                                                     \
    "Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds", "Inflict Critical Wounds",      \
        "Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds", "Mass Inflict Serious Wounds",              \
        "Mass Inflict Critical Wounds"

struct cAutoRow
{
    tNames spells;
    cCasterTest test;
};

const cAutoRow kAutoMaximised[] = {
    {{QIRTH2_CURE_SPELLS, "Curing"}, {eTest::domain, "Life"}},
    {{QIRTH2_INFLICT_SPELLS, "Wilting"}, {eTest::domain, "Devastation"}},
};

const cAutoRow kAutoEmpowered[] = {
    {{"Ice Lance"}, {eTest::sphere, "Water"}},
    {{QIRTH2_CURE_SPELLS}, {eTest::sphere, "Water"}},
    {{"Sirocco", "Whirlwind"}, {eTest::sphere, "Air"}},
    {{"Ice Storm", "Greater Ice Storm"}, {eTest::sphere, "Water"}},
    {{"Magic Stone", "Turn Pebble to Boulder", "Earthquake"}, {eTest::sphere, "Earth"}},
    {{"Produce Flame", "Flaming Sphere"}, {eTest::sphere, "Fire"}},
    {{"Sun Bolt"}, {eTest::domain, "Fire"}},
    {{"Searing Light"}, {eTest::domain, "Sun"}},
    {{"Curing", QIRTH2_CURE_SPELLS}, {eTest::domain, "Healing"}},
    {{"Wilting", QIRTH2_INFLICT_SPELLS}, {eTest::domain, "Destruction"}},
    {{"Magic Stone"}, {eTest::domain, "Magic"}},
    {{"Ray of Enfeeblement", "False Life", "Vampiric Ray"}, {eTest::feat, "[Wizard] Black Wizard Free Empower"}},
    {{"Healing Song"}, {eTest::instrument, "Harp"}},
    {{"Chromatic Orb"}, {eTest::feat, "[Wizard] Improved Firefly Familiar"}},
};

const cAutoRow kAutoSilencedAndStilled[] = {
    {{QIRTH2_CURE_SPELLS, QIRTH2_INFLICT_SPELLS, "Remove Paralysis", "Mass Remove Paralysis"},
     {eTest::domain, "Silence"}},
};
#undef QIRTH2_CURE_SPELLS
#undef QIRTH2_INFLICT_SPELLS

// The caster whose automatic metamagic is asked: one on a map (or with its
// application), else none.
cCreature* placedCaster(cCreature* caster)
{
    return caster && (caster->getMapToken() || caster->getApplication()) ? caster : nullptr;
}

bool anyRowHolds(const cAutoRow* begin, const cAutoRow* end, const cSpell* spell, cCreature* caster,
                 cItemTable* items = nullptr)
{
    caster = placedCaster(caster);
    if (!spell || !caster) return false;
    const std::string name = spellRuleName(*spell, caster);
    for (const cAutoRow* row = begin; row != end; ++row)
        if (isOneOf(name, row->spells) && casterPasses(row->test, *caster, items)) return true;
    return false;
}

template <std::size_t N>
bool anyRowHolds(const cAutoRow (&rows)[N], const cSpell* spell, cCreature* caster, cItemTable* items = nullptr)
{
    return anyRowHolds(rows, rows + N, spell, caster, items);
}

}  // namespace

std::string getSpellCastingTime(const cSpell* spell, cCreature* caster, bool noFreeAction)
{
    if (!spell) return std::string();
    return caster ? caster->castingActionFor(*spell, noFreeAction) : spell->getStoredCastingTime();
}

std::int32_t getSpellActionCode(const cSpell* spell, cCreature* caster, bool noFreeAction)
{
    const std::string action = getSpellCastingTime(spell, caster, noFreeAction);
    if (action == "Move action") return 1;
    if (action == "Standard action") return 2;
    if (action == "Full-round action") return 3;
    return 0;
}

bool spellUsableOutsideCombat(cSpell* spell, const cRulesData& rules)
{
    return spell && !rules.isCombatOnlySpell(spell);
}

bool spellIsAutoMaximised(const cSpell* spell, cCreature* caster) { return anyRowHolds(kAutoMaximised, spell, caster); }

bool spellIsAutoEmpowered(const cSpell* spell, cCreature* caster, cItemTable* items)
{
    if (!items && caster) items = currentModuleTables(caster->getApplication()).items;
    return anyRowHolds(kAutoEmpowered, spell, caster, items);
}

bool spellIsAutoWidened(const cSpell*, cCreature*) { return false; }

bool spellIsAutoSilenced(const cSpell* spell, cCreature* caster)
{
    if (anyRowHolds(kAutoSilencedAndStilled, spell, caster)) return true;
    caster = placedCaster(caster);
    return spell && caster && spell->getCasterClass() == "Barbarian" &&
           caster->hasFeat("[Barbarian] Stilled Spirit Animals");
}

bool spellIsAutoStilled(const cSpell* spell, cCreature* caster) { return spellIsAutoSilenced(spell, caster); }

bool spellMayBeMaximised(const cSpell* spell, cCreature* caster)
{
    return spell && spell->isStoredMayBeMaximised() && !(caster && spellIsAutoMaximised(spell, caster));
}

bool spellMayBeEmpowered(const cSpell* spell, cCreature* caster, cItemTable* items)
{
    return spell && spell->isStoredMayBeEmpowered() && !(caster && spellIsAutoEmpowered(spell, caster, items));
}

bool spellMayBeWidened(const cSpell* spell, cCreature* caster)
{
    return spell && spell->isStoredMayBeWidened() && !(caster && spellIsAutoWidened(spell, caster));
}

bool spellMayBeSilenced(const cSpell* spell, cCreature* caster)
{
    return spell && spell->isStoredMayBeSilenced() && !(caster && spellIsAutoSilenced(spell, caster));
}

bool spellMayBeStilled(const cSpell* spell, cCreature* caster)
{
    return spell && spell->isStoredMayBeStilled() && !(caster && spellIsAutoStilled(spell, caster));
}

bool spellHasVerbalComponent(const cSpell* spell, cCreature* caster, const std::string& metamagic)
{
    if (!spell || !spell->hasStoredVerbal() || spellIsPsionic(spell)) return false;
    if (metamagic == "Metamagic Silent" || metamagic == "Silent") return false;
    return !(caster && spellIsAutoSilenced(spell, caster));
}

bool spellHasSomaticComponent(const cSpell* spell, cCreature* caster, const std::string& metamagic)
{
    if (!spell || !spell->hasStoredSomatic() || spellIsPsionic(spell)) return false;
    if (metamagic == "Metamagic Still" || metamagic == "Still") return false;
    return !(caster && spellIsAutoStilled(spell, caster));
}

void spellrules::collectCastingNames(std::vector<std::string>& into)
{
    for (const cAutoRow& row : kAutoMaximised) collect(into, row.spells);
    for (const cAutoRow& row : kAutoEmpowered) collect(into, row.spells);
    for (const cAutoRow& row : kAutoSilencedAndStilled) collect(into, row.spells);
}
