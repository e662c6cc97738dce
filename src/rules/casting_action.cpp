// The action a spell takes for one creature: feats, class features and domain
// powers that make certain spells faster, accelerated casting, and the turn's
// free action.
#include <initializer_list>

#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

// The conditions of a row: a feat (exact, or with any bracketed prefix) or a
// domain power.
using tTests = std::initializer_list<cCasterTest>;

// A row applies when the compared name is one of its names (each also with
// one of the endings, when the row has any) and one of its tests holds.
struct cSpeedRow
{
    tNames names;
    tNames endings;  // empty: the names only
    tTests tests;
    const char* action;
    bool fullName = false;  // compare the spell's full name
};

constexpr const char* kMove = "Move action";
constexpr const char* kFree = "Free action";
constexpr const char* kStandard = "Standard action";

#define QIRTH2_PROTECTION_FROM_ENERGY                                                                          \
    "Protection from Energy", "Mass Protection from Energy", "Greater Protection from Energy",                \
        "Mass Greater Protection from Energy", "Protection From Energy", "Mass Protection From Energy",       \
        "Greater Protection From Energy", "Mass Greater Protection From Energy"
#define QIRTH2_FREEDOM_OF_MOVEMENT                                                                             \
    "Freedom of Movement, Personal", "Freedom of Movement Personal", "Freedom of Movement, Touch",            \
        "Freedom of Movement Touch", "Freedom Of Movement, Personal", "Freedom Of Movement Personal",         \
        "Freedom Of Movement, Touch", "Freedom Of Movement Touch"
#define QIRTH2_GREEN_WIZARD_SPELLS                                                                             \
    "Protection from Arrows", "Protection From Arrows", "Enlarge", "Enhance Weapon", "Protection from Energy", \
        "Protection From Energy", "Enhance Ability", "Darkvision", "Greater Enhance Weapon", "Haste"

// Walked in order; a later row that applies replaces what an earlier one set.
const cSpeedRow kSpeedRows[] = {
    {{"Greater Stoneskin"}, {}, {{eTest::feat, "[Mage Knight] Greater Stoneskin"}}, kMove},
    {{"Interposing Hand"}, {}, {{eTest::feat, "[Mage Knight] Improved Interposing Hand"}}, kMove},
    {{"Globe of Invulnerability"}, {}, {{eTest::feat, "[Mage Knight] Improved Globe Of Invulnerability"}}, kMove},
    {{"Crocodile Bite", "Scorpion Stinger", "Constrictor Arms"}, {},
     {{eTest::featAnyPrefix, "Wild Shape Mastery"}}, kMove},
    {{"Greater Crocodile Bite", "Greater Scorpion Stinger"}, {}, {{eTest::featAnyPrefix, "Wild Shape Mastery"}},
     kFree},
    {{"Finger of Death"}, {}, {{eTest::featAnyPrefix, "Greater Finger Of Death"}}, kMove},
    {{"Control Person", "Control Monster", "Dominate Person", "Dominate Monster"}, {},
     {{eTest::featAnyPrefix, "Greater Domination"}}, kStandard},
    {{"Control Body", "Dominate"}, {}, {{eTest::featAnyPrefix, "Greater Control And Dominate"}}, kStandard},
    {{"Assimilate"}, {}, {{eTest::featAnyPrefix, "Swift Assimilate"}}, kMove},
    {{"Power Drain"}, {}, {{eTest::featAnyPrefix, "Fast Power Drain"}}, kMove},
    {{"Suppressed Sword"}, {}, {{eTest::feat, "[Mage Knight] Improved Suppressed Sword"}}, kMove},
    {{"Divine Favour", "Shield of Faith", "Enhance Weapon", "Mass Protection from Alignment", "Align Weapon",
      "Protection from Energy", "Enhance Ability", "Mass Greater Protection from Alignment", "Greater Enhance Weapon",
      "Death Ward", "Freedom of Movement Touch", "Mass Death Ward", "Judgement"},
     {}, {{eTest::feat, "[Paladin] Greater Favour"}}, kMove},
    {{"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds",
      "Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds", "Mass Cure Critical Wounds",
      "Heal", "Remove Blindness", "Remove Curse", "Remove Ailment", "Remove Paralysis", "Remove Fatigue",
      "Remove Fear", "Remove Negative Levels", "Lesser Restoration", "Greater Restoration"},
     {}, {{eTest::feat, "[Paladin] Righteous Healing"}}, kMove},
    {{QIRTH2_PROTECTION_FROM_ENERGY}, {"", " (Cleric)"},
     {{eTest::feat, "[Cleric] Improved Energy Defence"}, {eTest::feat, "[Bishop] Improved Energy Defence"},
      {eTest::feat, "[Champion] Improved Energy Defence"}},
     kMove},
    {{"Wind Wall"}, {}, {{eTest::feat, "[Class] Elemental Sphere, Air"}}, kMove},
    {{"Regeneration", "Mass Regeneration"}, {}, {{eTest::feat, "[Class] Elemental Sphere, Water"}}, kMove},
    {{"Barkskin", "Mass Barkskin"}, {}, {{eTest::feat, "[Class] Elemental Sphere, Earth"}}, kMove},
    {{"Cell Division", "Cell Division (Psionicist)", "Cell Division (Psychic Warrior)"}, {},
     {{eTest::feat, "[Psionicist] Fast Cell Division"}, {eTest::feat, "[Psychic Warrior] Fast Cell Division"},
      {eTest::feat, "[Psychic Healer] Fast Cell Division"}, {eTest::feat, "[Warlock] Fast Cell Division"},
      {eTest::featAnyPrefix, "Fast Cell Division"}},
     kMove},
    {{"Expansion", "Expansion (Psychic Warrior)"}, {}, {{eTest::feat, "[Psychic Warrior] Fast Expansion"}}, kMove},
    {{"Enlarge", "Blur", "Mirror Image", "Enhance Ability", "Darkvision", "Invisibility", "Displacement", "False Life",
      "True Seeing", "Mass Darkvision", "Freedom of Movement Touch", "Greater Invisibility", "Stoneskin Touch"},
     {}, {{eTest::feat, "[Rogue] Fast Spells"}}, kMove},
    {{"Cursed Dirge", "Pipes of Pain", "Pipes Of Pain"}, {}, {{eTest::feat, "[Bard] Fast Bard Spells I"}}, kMove},
    {{"Zone of Silence", "Healing Song", "Aria of Chaos", "Dancing Rhyme"}, {},
     {{eTest::feat, "[Bard] Fast Bard Spells II"}}, kMove},
    {{QIRTH2_FREEDOM_OF_MOVEMENT}, {"", " (Druid)"}, {{eTest::featAnyPrefix, "Environmental Aptitude"}}, kMove},
    {{"Mass Freedom of Movement", "Mass Freedom Of Movement", "Mass Freedom of Movement (Druid)",
      "Mass Freedom Of Movement (Druid)", "Water Breathing", "Water Breathing (Druid)"},
     {}, {{eTest::featAnyPrefix, "Environmental Aptitude"}}, kMove},
    {{"Summon Elemental", "Summon Elemental (Wizard)", "Summon Large Elemental", "Summon Huge Elemental",
      "Summon Gargantuan Elemental"},
     {}, {{eTest::feat, "[Wizard] White Wizard Improved Summon"}}, kStandard},
    {{"Globe of Invulnerability"}, {}, {{eTest::featAnyPrefix, "White Wizard Quick Globe"}}, kMove},
    {{QIRTH2_GREEN_WIZARD_SPELLS}, {"", " (Wizard)"}, {{eTest::feat, "[Wizard] Green Wizard Quick Casting"}},
     kMove},
    {{"Sleep", "Sleep (Wizard)", "Deep Slumber", "Deep Slumber (Wizard)"}, {},
     {{eTest::feat, "[Wizard] Blue Wizard Improved Sleep"}}, kStandard},
    {{"Bless", "Bane", "Prayer", "Greater Prayer"}, {}, {{eTest::domain, "Mysticism"}}, kMove},
    {{"Protection from Alignment", "Greater Protection from Alignment", "Mass Protection from Alignment",
      "Mass Greater Protection from Alignment", "Protection From Alignment", "Greater Protection From Alignment",
      "Mass Protection From Alignment", "Mass Greater Protection From Alignment"},
     {}, {{eTest::domain, "Banishment"}}, kMove},
    {{"Enhance Weapon", "Greater Enhance Weapon", "Mass Greater Enhance Weapon"}, {}, {{eTest::domain, "War"}},
     kMove},
    {{"Enhance Armour"}, {}, {{eTest::domain, "Metal"}}, kMove},
    {{"Freedom of Movement Touch", "Mass Freedom of Movement"}, {}, {{eTest::domain, "Travel"}}, kMove},
    {{"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds"}, {"", " (Cleric)"},
     {{eTest::domain, "Curing"}}, kMove},
    {{"Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds", "Mass Cure Critical Wounds"},
     {}, {{eTest::domain, "Curing"}}, kMove},
    {{"Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds", "Inflict Critical Wounds"},
     {"", " (Cleric)"}, {{eTest::domain, "Wilting"}}, kMove},
    {{"Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds", "Mass Inflict Serious Wounds",
      "Mass Inflict Critical Wounds"},
     {}, {{eTest::domain, "Wilting"}}, kMove},
    {{"Life Drain", "Weakness", "Wilting", "Death Touch", "Confusion Touch", "Paralysing Touch", "Sickness Touch",
      "Curing", "Sun Bolt"},
     {}, {{eTest::featAnyPrefix, "Fast Touch Domain Powers"}}, kMove},
    {{"Summon Elemental", "Summon Large Elemental", "Summon Huge Elemental", "Summon Gargantuan Elemental"}, {},
     {{eTest::domain, "Justice"}, {eTest::domain, "Aberration"}, {eTest::domain, "Undeath"}},
     kStandard},
    {{"Enhance Ability", "Mass Enhance Ability"}, {}, {{eTest::featAnyPrefix, "Fast Enhance Ability"}}, kMove},
    {{"Expansion", "Enhance Weapon", "Precognition", "Adrenalin Rush", "Biofeedback", "Energy Absorption",
      "Psionic Eye Personal", "Omnidirectional Eye Personal", "Enhance Ability", "Strength of my Enemy",
      "Lesser Concealment"},
     {}, {{eTest::featAnyPrefix, "Improved Psychometabolism"}}, kMove},
    // "Evade Burst" is the one spell of the superior row that becomes free.
    {{"Cell Division", "Vampiric Weapon", "Greater Concealment", "Psionic Darkvision", "Elemental Weapon",
      "Energy Shield", "Energy Adaptation", "Freedom of Movement Psionic", "True Seeing", "Spell and Power Resistance",
      "Fly Psionic"},
     {}, {{eTest::featAnyPrefix, "Superior Psychometabolism"}}, kMove},
    {{"Evade Burst"}, {}, {{eTest::featAnyPrefix, "Superior Psychometabolism"}}, kFree},
    {{"Enhance Weapon", "Precognition", "Adrenalin Rush", "Biofeedback", "Energy Absorption",
      "Freedom of Movement Psionic"},
     {}, {{eTest::featAnyPrefix, "Discipline Focus Psychometabolism"}}, kMove},
    {{"Life Drain (Death Knight)"}, {}, {{eTest::featAnyPrefix, "Swift Life Drain"}}, kFree, true},
};

#undef QIRTH2_PROTECTION_FROM_ENERGY
#undef QIRTH2_FREEDOM_OF_MOVEMENT
#undef QIRTH2_GREEN_WIZARD_SPELLS

bool nameMatches(const std::string& name, const cSpeedRow& row)
{
    if (row.endings.size() == 0) return isOneOf(name, row.names);
    for (const char* base : row.names)
        for (const char* ending : row.endings)
            if (name == std::string(base) + ending) return true;
    return false;
}

bool anyTestHolds(const cCreature& creature, tTests tests)
{
    for (const cCasterTest& test : tests)
        if (casterPasses(test, creature)) return true;
    return false;
}

// One step faster, as accelerated casting makes it.
std::string fasterAction(const std::string& action)
{
    if (action == "Full-round action") return "Standard action";
    if (action == "Standard action") return "Move action";
    if (action == "Move action") return "Free action";
    return action;
}

}  // namespace

std::string cCreature::castingActionFor(const cSpell& spell, bool freeActionUsed) const
{
    std::string action = spell.getStoredCastingTime();
    const std::string shortName = spellRuleName(spell, this);
    const std::string fullName = spell.getFullName();
    for (const cSpeedRow& row : kSpeedRows)
        if (nameMatches(row.fullName ? fullName : shortName, row) && anyTestHolds(*this, row.tests))
            action = row.action;
    if (isAccelerated()) action = fasterAction(action);
    if (freeActionUsed && action == "Free action") action = "Move action";
    return action;
}
