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

// One condition of a row: a feat (exact, or with any bracketed prefix) or a
// domain power.
struct cSpeedTest
{
    enum eKind { feat, featAnyPrefix, domain } kind;
    const char* argument;
};

using tTests = std::initializer_list<cSpeedTest>;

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
    {{"Greater Stoneskin"}, {}, {{cSpeedTest::feat, "[Mage Knight] Greater Stoneskin"}}, kMove},
    {{"Interposing Hand"}, {}, {{cSpeedTest::feat, "[Mage Knight] Improved Interposing Hand"}}, kMove},
    {{"Globe of Invulnerability"}, {}, {{cSpeedTest::feat, "[Mage Knight] Improved Globe Of Invulnerability"}}, kMove},
    {{"Crocodile Bite", "Scorpion Stinger", "Constrictor Arms"}, {},
     {{cSpeedTest::featAnyPrefix, "Wild Shape Mastery"}}, kMove},
    {{"Greater Crocodile Bite", "Greater Scorpion Stinger"}, {}, {{cSpeedTest::featAnyPrefix, "Wild Shape Mastery"}},
     kFree},
    {{"Finger of Death"}, {}, {{cSpeedTest::featAnyPrefix, "Greater Finger Of Death"}}, kMove},
    {{"Control Person", "Control Monster", "Dominate Person", "Dominate Monster"}, {},
     {{cSpeedTest::featAnyPrefix, "Greater Domination"}}, kStandard},
    {{"Control Body", "Dominate"}, {}, {{cSpeedTest::featAnyPrefix, "Greater Control And Dominate"}}, kStandard},
    {{"Assimilate"}, {}, {{cSpeedTest::featAnyPrefix, "Swift Assimilate"}}, kMove},
    {{"Power Drain"}, {}, {{cSpeedTest::featAnyPrefix, "Fast Power Drain"}}, kMove},
    {{"Suppressed Sword"}, {}, {{cSpeedTest::feat, "[Mage Knight] Improved Suppressed Sword"}}, kMove},
    {{"Divine Favour", "Shield of Faith", "Enhance Weapon", "Mass Protection from Alignment", "Align Weapon",
      "Protection from Energy", "Enhance Ability", "Mass Greater Protection from Alignment", "Greater Enhance Weapon",
      "Death Ward", "Freedom of Movement Touch", "Mass Death Ward", "Judgement"},
     {}, {{cSpeedTest::feat, "[Paladin] Greater Favour"}}, kMove},
    {{"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds",
      "Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds", "Mass Cure Critical Wounds",
      "Heal", "Remove Blindness", "Remove Curse", "Remove Ailment", "Remove Paralysis", "Remove Fatigue",
      "Remove Fear", "Remove Negative Levels", "Lesser Restoration", "Greater Restoration"},
     {}, {{cSpeedTest::feat, "[Paladin] Righteous Healing"}}, kMove},
    {{QIRTH2_PROTECTION_FROM_ENERGY}, {"", " (Cleric)"},
     {{cSpeedTest::feat, "[Cleric] Improved Energy Defence"}, {cSpeedTest::feat, "[Bishop] Improved Energy Defence"},
      {cSpeedTest::feat, "[Champion] Improved Energy Defence"}},
     kMove},
    {{"Wind Wall"}, {}, {{cSpeedTest::feat, "[Class] Elemental Sphere, Air"}}, kMove},
    {{"Regeneration", "Mass Regeneration"}, {}, {{cSpeedTest::feat, "[Class] Elemental Sphere, Water"}}, kMove},
    {{"Barkskin", "Mass Barkskin"}, {}, {{cSpeedTest::feat, "[Class] Elemental Sphere, Earth"}}, kMove},
    {{"Cell Division", "Cell Division (Psionicist)", "Cell Division (Psychic Warrior)"}, {},
     {{cSpeedTest::feat, "[Psionicist] Fast Cell Division"}, {cSpeedTest::feat, "[Psychic Warrior] Fast Cell Division"},
      {cSpeedTest::feat, "[Psychic Healer] Fast Cell Division"}, {cSpeedTest::feat, "[Warlock] Fast Cell Division"},
      {cSpeedTest::featAnyPrefix, "Fast Cell Division"}},
     kMove},
    {{"Expansion", "Expansion (Psychic Warrior)"}, {}, {{cSpeedTest::feat, "[Psychic Warrior] Fast Expansion"}}, kMove},
    {{"Enlarge", "Blur", "Mirror Image", "Enhance Ability", "Darkvision", "Invisibility", "Displacement", "False Life",
      "True Seeing", "Mass Darkvision", "Freedom of Movement Touch", "Greater Invisibility", "Stoneskin Touch"},
     {}, {{cSpeedTest::feat, "[Rogue] Fast Spells"}}, kMove},
    {{"Cursed Dirge", "Pipes of Pain", "Pipes Of Pain"}, {}, {{cSpeedTest::feat, "[Bard] Fast Bard Spells I"}}, kMove},
    {{"Zone of Silence", "Healing Song", "Aria of Chaos", "Dancing Rhyme"}, {},
     {{cSpeedTest::feat, "[Bard] Fast Bard Spells II"}}, kMove},
    {{QIRTH2_FREEDOM_OF_MOVEMENT}, {"", " (Druid)"}, {{cSpeedTest::featAnyPrefix, "Environmental Aptitude"}}, kMove},
    {{"Mass Freedom of Movement", "Mass Freedom Of Movement", "Mass Freedom of Movement (Druid)",
      "Mass Freedom Of Movement (Druid)", "Water Breathing", "Water Breathing (Druid)"},
     {}, {{cSpeedTest::featAnyPrefix, "Environmental Aptitude"}}, kMove},
    {{"Summon Elemental", "Summon Elemental (Wizard)", "Summon Large Elemental", "Summon Huge Elemental",
      "Summon Gargantuan Elemental"},
     {}, {{cSpeedTest::feat, "[Wizard] White Wizard Improved Summon"}}, kStandard},
    {{"Globe of Invulnerability"}, {}, {{cSpeedTest::featAnyPrefix, "White Wizard Quick Globe"}}, kMove},
    {{QIRTH2_GREEN_WIZARD_SPELLS}, {"", " (Wizard)"}, {{cSpeedTest::feat, "[Wizard] Green Wizard Quick Casting"}},
     kMove},
    {{"Sleep", "Sleep (Wizard)", "Deep Slumber", "Deep Slumber (Wizard)"}, {},
     {{cSpeedTest::feat, "[Wizard] Blue Wizard Improved Sleep"}}, kStandard},
    {{"Bless", "Bane", "Prayer", "Greater Prayer"}, {}, {{cSpeedTest::domain, "Mysticism"}}, kMove},
    {{"Protection from Alignment", "Greater Protection from Alignment", "Mass Protection from Alignment",
      "Mass Greater Protection from Alignment", "Protection From Alignment", "Greater Protection From Alignment",
      "Mass Protection From Alignment", "Mass Greater Protection From Alignment"},
     {}, {{cSpeedTest::domain, "Banishment"}}, kMove},
    {{"Enhance Weapon", "Greater Enhance Weapon", "Mass Greater Enhance Weapon"}, {}, {{cSpeedTest::domain, "War"}},
     kMove},
    {{"Enhance Armour"}, {}, {{cSpeedTest::domain, "Metal"}}, kMove},
    {{"Freedom of Movement Touch", "Mass Freedom of Movement"}, {}, {{cSpeedTest::domain, "Travel"}}, kMove},
    {{"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds"}, {"", " (Cleric)"},
     {{cSpeedTest::domain, "Curing"}}, kMove},
    {{"Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds", "Mass Cure Critical Wounds"},
     {}, {{cSpeedTest::domain, "Curing"}}, kMove},
    {{"Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds", "Inflict Critical Wounds"},
     {"", " (Cleric)"}, {{cSpeedTest::domain, "Wilting"}}, kMove},
    {{"Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds", "Mass Inflict Serious Wounds",
      "Mass Inflict Critical Wounds"},
     {}, {{cSpeedTest::domain, "Wilting"}}, kMove},
    {{"Life Drain", "Weakness", "Wilting", "Death Touch", "Confusion Touch", "Paralysing Touch", "Sickness Touch",
      "Curing", "Sun Bolt"},
     {}, {{cSpeedTest::featAnyPrefix, "Fast Touch Domain Powers"}}, kMove},
    {{"Summon Elemental", "Summon Large Elemental", "Summon Huge Elemental", "Summon Gargantuan Elemental"}, {},
     {{cSpeedTest::domain, "Justice"}, {cSpeedTest::domain, "Aberration"}, {cSpeedTest::domain, "Undeath"}},
     kStandard},
    {{"Enhance Ability", "Mass Enhance Ability"}, {}, {{cSpeedTest::featAnyPrefix, "Fast Enhance Ability"}}, kMove},
    {{"Expansion", "Enhance Weapon", "Precognition", "Adrenalin Rush", "Biofeedback", "Energy Absorption",
      "Psionic Eye Personal", "Omnidirectional Eye Personal", "Enhance Ability", "Strength of my Enemy",
      "Lesser Concealment"},
     {}, {{cSpeedTest::featAnyPrefix, "Improved Psychometabolism"}}, kMove},
    // "Evade Burst" is the one spell of the superior row that becomes free.
    {{"Cell Division", "Vampiric Weapon", "Greater Concealment", "Psionic Darkvision", "Elemental Weapon",
      "Energy Shield", "Energy Adaptation", "Freedom of Movement Psionic", "True Seeing", "Spell and Power Resistance",
      "Fly Psionic"},
     {}, {{cSpeedTest::featAnyPrefix, "Superior Psychometabolism"}}, kMove},
    {{"Evade Burst"}, {}, {{cSpeedTest::featAnyPrefix, "Superior Psychometabolism"}}, kFree},
    {{"Enhance Weapon", "Precognition", "Adrenalin Rush", "Biofeedback", "Energy Absorption",
      "Freedom of Movement Psionic"},
     {}, {{cSpeedTest::featAnyPrefix, "Discipline Focus Psychometabolism"}}, kMove},
    {{"Life Drain (Death Knight)"}, {}, {{cSpeedTest::featAnyPrefix, "Swift Life Drain"}}, kFree, true},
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
    for (const cSpeedTest& test : tests) {
        switch (test.kind) {
        case cSpeedTest::feat:
            if (creature.hasFeat(test.argument)) return true;
            break;
        case cSpeedTest::featAnyPrefix:
            if (creature.hasFeat(test.argument, false, true)) return true;
            break;
        case cSpeedTest::domain:
            if (creature.hasDomainPower(test.argument)) return true;
            break;
        }
    }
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
