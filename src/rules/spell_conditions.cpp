// Spells that spare the caster's allies, the condition a spell leaves on its
// targets, and the entries of a spell list that are no real spells.
#include "base/enum_names.h"
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

struct cEnemiesOnlyRow
{
    tNames spells;
    const char* feat;  // written without its bracketed prefix: any prefix counts
};

const cEnemiesOnlyRow kEnemiesOnlyRows[] = {
    {{"Hail of Crystals"}, "Improved Hail Of Crystals"},
    {{"Gust of Wind", "Greater Gust of Wind"}, "Wind Mastery"},
    {{"Fireball"}, "Spell Shaping Fireball"},
    {{"Electric Sphere"}, "Spell Shaping Electric Sphere"},
    {{"Cone of Cold", "Cone Of Cold"}, "Spell Shaping Cone Of Cold"},
    {{"Ice Storm"}, "Spell Shaping Ice Storm"},
    {{"Power Fireball"}, "Spell Shaping Power Fireball"},
    {{"Prismatic Spray"}, "Spell Shaping Prismatic Spray"},
    {{"Acid Blast"}, "Spell Shaping Acid Blast"},
    {{"Energy Stun"}, "Energy Sculpting Energy Stun"},
    {{"Energy Bolt"}, "Energy Sculpting Energy Bolt"},
    {{"Energy Cone"}, "Energy Sculpting Energy Cone"},
    {{"Energy Ball"}, "Energy Sculpting Energy Ball"},
    {{"Energy Wave"}, "Energy Sculpting Energy Wave"},
    {{"Stomp", "Greater Stomp"}, "Improved Stomp"},
    {{"Glitterdust"}, "White Wizard Improved Glitterdust"},
    {{"Burning Hands"}, "Red Wizard Improved Burning Hands"},
    {{"Sleep", "Deep Slumber"}, "Blue Wizard Improved Sleep"},
    {{"Colour Spray"}, "Blue Wizard Improved Colour Spray"},
    {{"Scare"}, "Black Wizard Improved Scare"},
    {{"Breath Weapon", "Breath Weapon Or Gaze Attack", "Gaze Attack"}, "Breath Weapon and Gaze Attack Shaping"},
    {{"Breath Weapon"}, "Breath Weapon Shaping"},
};
const tNames kStormWarriorSplashes = {"Shocking Splash", "Greater Shocking Splash"};

struct cNamedConditionRow
{
    tNames spells;
    const char* condition;  // null: the chromatic orb's, by caster level
};
const cNamedConditionRow kNamedConditions[] = {
    {{"Transformation", "Mass Transformation"}, "Transformation"},
    {{"Spell and Power Surge"}, "Spell Surge"},
    {{"Enhance Armour"}, "Enhanced Armour"},
    {{"Enhance Weapon", "Greater Enhance Weapon", "Mass Greater Enhance Weapon"}, "Enhanced Weapon"},
    {{"Grease"}, "Grease"},
    {{"Resilient Grease"}, "Resilient Grease"},
    {{"Acid Fog"}, "Acid Fog"},
    {{"Solid Fog"}, "Solid Fog"},
    {{"Stinking Cloud"}, "Nauseated"},
    {{"Incendiary Cloud"}, "Incendiary Cloud"},
    {{"Cloudkill"}, "Cloudkill"},
    {{"Psychic Turmoil"}, "Psychic Turmoil"},
    {{"Prismatic Void"}, "Prismatic Void"},
    {{"Prismatic Spray"}, "Prismatic Spray"},
    {{"Prismatic Wall"}, "Prismatic Wall"},
    {{"Stoneskin Personal", "Stoneskin Touch", "Mass Stoneskin", "Greater Stoneskin"}, "Stoneskin"},
    {{"Glitterdust"}, "Blinded"},
    {{"Chromatic Orb"}, nullptr},
};

const struct {
    tNames data;
    const char* condition;
} kFixedConditionNames[] = {
    {{"Condition controlled to humanoid", "Condition controlled to undead"}, "Controlled"},
    {{"Condition dominated to animal", "Condition dominated to humanoid", "Condition dominated to undead"},
     "Dominated"},
    {{"Condition fatigue and exhaustion"}, "Exhausted"},
    {{"Condition paralysed to creature [Held]", "Condition paralysed to humanoid [Held]",
      "Condition paralysed to animal [Held]"},
     "Held"},
    {{"Condition paralysed to undead [Halted]"}, "Halted"},
    {{"Condition paralysed from poison [Paralysed]"}, "Paralysed"},
    {{"Condition protected from chosen alignment"}, "Protection From Alignment"},
    {{"Condition sleeping and prone"}, "Sleeping"},
};

const tNames kNotRealShortNames = {
    "Ghoul Sickness",          "Breath Weapon",          "Gaze Attack",         "Breath Weapon Or Gaze Attack",
    "Turn Undead",             "Death Throes",           "Fire Effect On Grease", "Fire Effect On Web",
    "Flaming Splash",          "Icy Splash",             "Shocking Splash",     "Acidic Splash",
    "Knockback",               "Dispelling",             "Sleep Arrow",         "Glue Arrow",
    "Stink Arrow",             "Knockback Arrow",        "Barbed Arrow",        "Stun Arrow",
    "Hold Arrow",              "Slow Arrow",             "Wound Arrow",         "Feat of Strength",
    "Spirit Animal Porpoise",  "Spirit Animal Spider",   "Spirit Animal Eagle", "Spirit Animal Crocodile",
    "Spirit Animal Cobra",     "Spirit Animal Jaguar",   "Spirit Animal Bear",  "Spirit Animal Satyr",
    "Spirit Animal Bull",      "Spirit Animal Rhinoceros", "Spirit Animal Scorpion", "Life Drain",
    "Wilting",                 "Curing",                 "Death Touch",         "Confusion Touch",
    "Paralysing Touch",        "Sickness Touch",         "Barbarian Rage",      "Song of Valiance",
    "Sanctuary Score",         "Courage Canticle",       "Arcane Rhyme",        "Battle March"};
const tNames kNotRealFullNames = {"True Seeing (Monk)", "Mirror Image (Monk)", "Energy Shield (Monk)",
                                  "Life Drain (Death Knight)"};

}  // namespace

std::uint8_t spellAffectsEnemiesOnly(const cSpell* spell, cCreature* caster)
{
    if (!spell) return 0;
    if (spell->isStoredEnemiesOnly() || !caster) return spell->isStoredEnemiesOnly() ? 1 : 0;
    const std::string name = spellRuleName(*spell, caster);
    if (isOneOf(name, kStormWarriorSplashes) && caster->getClassName() == "Storm Warrior" &&
        caster->hasFeat("[Storm Warrior] Improved Shocking Splash"))
        return 1;
    for (const cEnemiesOnlyRow& row : kEnemiesOnlyRows)
        if (isOneOf(name, row.spells) && caster->hasFeat(row.feat, false, true)) return 1;
    return 0;
}

std::string getSpellGivenCondition(const cSpell* spell, bool asConditionName, const cSpellUseState* use,
                                   cCreature* caster)
{
    if (!spell || spell->getEffects().empty()) return std::string();
    if (use) {
        const std::string name = spellRuleName(*spell, caster);
        for (const cNamedConditionRow& row : kNamedConditions)
            if (isOneOf(name, row.spells)) return row.condition ? row.condition : chromaticOrbCondition(use->casterLevel);
    }
    const cSpellEffect* effect = findGiveConditionEffect(spell);
    if (!effect) return std::string();
    const std::string data = adjustSpellEffectForEnergy(*effect, "", "");
    if (!asConditionName) return data;
    for (const auto& row : kFixedConditionNames)
        if (isOneOf(data, row.data)) return row.condition;
    const std::size_t blank = data.find(' ');
    const std::string rest = blank != std::string::npos && blank + 1 < data.size() ? data.substr(blank + 1) : data;
    return capitaliseKeepingAbbreviations(rest, true);
}

bool isRealSpell(const cSpell* spell)
{
    if (!spell) return false;
    return !isOneOf(spell->shortName, kNotRealShortNames) && !isOneOf(spell->getFullName(), kNotRealFullNames);
}

void spellrules::collectConditionNames(std::vector<std::string>& into)
{
    for (const cEnemiesOnlyRow& row : kEnemiesOnlyRows) collect(into, row.spells);
    collect(into, kStormWarriorSplashes);
    for (const cNamedConditionRow& row : kNamedConditions) collect(into, row.spells);
    collect(into, kNotRealShortNames);
    for (const char* full : kNotRealFullNames) into.emplace_back(full);
}
