// The level at which a caster casts a spell, with its metamagic cost, and
// the names of the common spells of a level band.
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

struct cLevelRow
{
    tNames spells;
    cCasterTest test;
    int level;
};

// Walked from top to bottom; a later row that applies overwrites an earlier one.
const cLevelRow kLevelRows[] = {
    {{"Good Fortune"}, {eTest::feat, "[Champion] Divine Fortune"}, 7},
    {{"Time Control"}, {eTest::feat, "[Mage Knight] Time Control"}, 6},
    {{"Vortex of Doom"}, {eTest::feat, "[Mage Knight] Vortex Of Doom"}, 6},
    {{"Mass Mirror Image"}, {eTest::feat, "[Mage Knight] Mass Mirror Image"}, 6},
    {{"Greater Stoneskin"}, {eTest::feat, "[Mage Knight] Greater Stoneskin"}, 6},
    {{"Interposing Hand"}, {eTest::feat, "[Mage Knight] Improved Interposing Hand"}, 5},
    {{"Chaos"}, {eTest::feat, "[Mage Knight] Greater Chaos"}, 5},
    {{"Freezing Sphere"}, {eTest::feat, "[Mage Knight] Improved Freezing Sphere"}, 5},
    {{"Blast of Force"}, {eTest::feat, "[Mage Knight] Improved Blast Of Force"}, 4},
    {{"Greater Shocking Grasp"}, {eTest::feat, "[Mage Knight] Improved Shocking Grasp"}, 4},
    {{"Globe of Invulnerability"}, {eTest::feat, "[Mage Knight] Improved Globe Of Invulnerability"}, 3},
    {{"Stoneskin Personal"}, {eTest::feat, "[Mage Knight] Improved Stoneskin Personal"}, 3},
    {{"Suppress Sword"}, {eTest::feat, "[Mage Knight] Improved Suppress Sword"}, 2},
    {{"Haste"}, {eTest::feat, "[Mage Knight] Improved Haste"}, 2},
    {{"Flame Arrow"}, {eTest::feat, "[Mage Knight] Improved Flame Arrow"}, 2},
    {{"Cell Division"}, {eTest::feat, "[Psychic Healer] Healing Focus"}, 1},
    {{"Stoneskin, Personal", "Stoneskin Personal"}, {eTest::feat, "[Class] Elemental Sphere, Earth"}, 4},
    {{"Earthquake"}, {eTest::feat, "[Class] Elemental Sphere, Earth"}, 7},
    {{"Fire Storm"}, {eTest::feat, "[Class] Elemental Sphere, Fire"}, 6},
    {{"Insect Plague"}, {eTest::feat, "[Class] Elemental Sphere, Air"}, 4},
    {{"Ice Lance"}, {eTest::feat, "[Class] Elemental Sphere, Water"}, 3},
    {{"Heal"}, {eTest::feat, "[Class] Elemental Sphere, Water"}, 6},
    {{"Forcecage"}, {eTest::featAnyPrefix, "White Wizard Advanced Specialisation"}, 6},
    {{"Meteor Shower"}, {eTest::featAnyPrefix, "White Wizard Advanced Specialisation"}, 8},
    {{"Power Fireball"}, {eTest::featAnyPrefix, "Red Wizard Advanced Specialisation"}, 6},
    {{"Acid Blast"}, {eTest::featAnyPrefix, "Red Wizard Advanced Specialisation"}, 8},
    {{"Disintegrate"}, {eTest::featAnyPrefix, "Green Wizard Advanced Specialisation"}, 5},
    {{"Greater Disintegrate"}, {eTest::featAnyPrefix, "Green Wizard Advanced Specialisation"}, 8},
    {{"Mass Fly"}, {eTest::featAnyPrefix, "Green Wizard Advanced Specialisation"}, 7},
    {{"Control Monster"}, {eTest::featAnyPrefix, "Blue Wizard Advanced Specialisation"}, 7},
    {{"Dominate Monster"}, {eTest::featAnyPrefix, "Blue Wizard Advanced Specialisation"}, 8},
    {{"Horrid Wilting"}, {eTest::featAnyPrefix, "Black Wizard Advanced Specialisation"}, 7},
    {{"Shadow Storm"}, {eTest::featAnyPrefix, "Black Wizard Advanced Specialisation"}, 8},
    {{"Harm"}, {eTest::domain, "Wilting"}, 5},
    {{"Bestow Curse"}, {eTest::domain, "Disruption"}, 2},
    {{"Mass Bestow Curse"}, {eTest::domain, "Disruption"}, 7},
    {{"Divine Power"}, {eTest::domain, "Smite"}, 3},
    {{"Righteous Might"}, {eTest::domain, "Strength"}, 4},
    {{"Blindness"}, {eTest::domain, "Trickery"}, 2},
    {{"Mass Blindness"}, {eTest::domain, "Trickery"}, 6},
    {{"Freedom of Movement Touch"}, {eTest::domain, "Travel"}, 3},
    {{"Mass Freedom of Movement"}, {eTest::domain, "Travel"}, 7},
    {{"Stoneskin Personal"}, {eTest::domain, "Protection"}, 5},
    {{"Dispel Magic"}, {eTest::domain, "Banishment"}, 2},
    {{"Greater Dispel Magic"}, {eTest::domain, "Banishment"}, 5},
    {{"Dismissal"}, {eTest::domain, "Banishment"}, 3},
    {{"Banishment"}, {eTest::domain, "Banishment"}, 5},
    {{"Greater Banishment"}, {eTest::domain, "Banishment"}, 7},
    {{"Poison"}, {eTest::domain, "Weakness"}, 3},
    {{"Mass Poison"}, {eTest::domain, "Weakness"}, 8},
    {{"Slay Living"}, {eTest::domain, "Death"}, 4},
    {{"Destruction"}, {eTest::domain, "Death"}, 6},
    {{"Hold Person"}, {eTest::domain, "Paralysis"}, 1},
    {{"Hold Monster"}, {eTest::domain, "Paralysis"}, 5},
    {{"Heal"}, {eTest::domain, "Rejuvenation"}, 5},
    {{"Cleansing"}, {eTest::domain, "Rejuvenation"}, 7},
    {{"Silence"}, {eTest::domain, "Silence"}, 1},
};

enum class eCost { empower, maximise, widen };

struct cCostRow
{
    tNames spells;
    cCasterTest test;
    eCost cost;
    int value;
};

#define QIRTH2_RED_EVOCATIONS                                                                                      \
    {"Burning Hands", "Magic Missile", "Shocking Grasp", "Ray of Frost", "Flaming Sphere", "Scorching Ray",        \
     "Scorch",        "Acid Splash",   "Ice Blast",      "Fireball",     "Electric Sphere", "Lightning Bolt",      \
     "Sound Lance"}

const cCostRow kCostRows[] = {
    {{"Grease", "Fog Cloud", "Flaming Oil", "Glitterdust", "Web", "Stinking Cloud", "Resilient Grease"},
     {eTest::featAnyPrefix, "White Wizard Improved Widen"}, eCost::widen, 1},
    {{"Dispel Magic", "Haste", "Slow"}, {eTest::featAnyPrefix, "Green Wizard Improved Widen"}, eCost::widen, 1},
    {{"Sleep", "Colour Spray", "Mass Blur", "Hypnotic Pattern", "Mass Protection from Alignment", "Deep Slumber",
      "Mass Invisibility"},
     {eTest::featAnyPrefix, "Blue Wizard Improved Widen"}, eCost::widen, 1},
    {QIRTH2_RED_EVOCATIONS, {eTest::featAnyPrefix, "Red Wizard Improved Empower"}, eCost::empower, 1},
    {QIRTH2_RED_EVOCATIONS, {eTest::featAnyPrefix, "Red Wizard Improved Maximise"}, eCost::maximise, 2},
};
#undef QIRTH2_RED_EVOCATIONS

const char* const kCommonClasses[] = {"Wizard", "Cleric", "Sorcerer", "Ranger", "Rogue", "Paladin"};

}  // namespace

std::int8_t getSpellLevelForCaster(const cSpell* spell, cCreature* caster, const std::string& metamagic)
{
    if (!spell) return 0;
    int level = spell->getStoredLevel();
    if (!caster) return static_cast<std::int8_t>(level);
    const std::string name = spellRuleName(*spell, caster);
    int empower = 2, maximise = 3, widen = 2;
    for (const cLevelRow& row : kLevelRows)
        if (isOneOf(name, row.spells) && casterPasses(row.test, *caster)) level = row.level;
    for (const cCostRow& row : kCostRows) {
        if (!isOneOf(name, row.spells) || !casterPasses(row.test, *caster)) continue;
        int& cost = row.cost == eCost::empower ? empower : row.cost == eCost::maximise ? maximise : widen;
        cost = row.value;
    }
    if (!metamagic.empty() && !spellIsPsionic(spell)) {
        if (metamagic == "Empower" || metamagic == "Metamagic Empower")
            level += empower;
        else if (metamagic == "Maximise" || metamagic == "Metamagic Maximise")
            level += maximise;
        else if (metamagic == "Widen" || metamagic == "Metamagic Widen")
            level += widen;
        else if (isOneOf(metamagic, {"Still", "Metamagic Still", "Silent", "Metamagic Silent"}))
            level += 1;
    }
    return static_cast<std::int8_t>(level);
}

std::vector<std::string>& listSpellNamesByLevelBand(cSpellList& list, std::int32_t low, std::int32_t high)
{
    std::vector<std::string>& result = list.getResultNames();
    result.clear();
    for (cSpell& spell : list.getSpells()) {
        if (!spell.isAvailableAtLevelUp()) continue;
        bool common = false;
        for (const char* c : kCommonClasses) common = common || spell.getCasterClass() == c;
        if (!common) continue;
        const int level = getSpellLevelForCaster(&spell, nullptr, "");
        if (level < low || level > high) continue;
        result.push_back(spell.getDisplayName(false));
    }
    return result;
}

void spellrules::collectLevelNames(std::vector<std::string>& into)
{
    for (const cLevelRow& row : kLevelRows) collect(into, row.spells);
    for (const cCostRow& row : kCostRows) collect(into, row.spells);
}
