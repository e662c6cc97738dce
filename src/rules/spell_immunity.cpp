// Creature rules about spells: whether a spell can affect a target at all,
// a range category in feet for a caster, and a caster's spell focus.
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/spell.h"
#include "rules/spell_range.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

// The wound-dealing and healing families, which always affect the undead.
const tNames kWoundFamilies = {
    "Inflict Light Wounds",      "Inflict Moderate Wounds",      "Inflict Serious Wounds",
    "Inflict Critical Wounds",   "Harm",                         "Wilting",
    "Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds", "Mass Inflict Serious Wounds",
    "Mass Inflict Critical Wounds", "Mass Harm",                 "Cure Light Wounds",
    "Cure Moderate Wounds",      "Cure Serious Wounds",          "Cure Critical Wounds",
    "Heal",                      "Curing",                       "Mass Cure Light Wounds",
    "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",     "Mass Cure Critical Wounds",
    "Mass Heal"};

const tNames kNotOnMapObjects = {"Prismatic Spray", "Prismatic Void", "Prismatic Wall", "Glitterdust"};
const tNames kBoostAndCureAiTypes = {"Single target boost", "Group boost", "Single target cure", "Group cure"};
const tNames kBanishing = {"Dismissal", "Banishment", "Greater Banishment"};
const tNames kGroundSpells = {"Grease",       "Resilient Grease", "Web",           "Ranger Web",
                              "Resilient Web", "Entangle",        "Quicksand",     "Wall of Blades",
                              "Spike Growth",  "Energy Wall",     "Prismatic Wall"};
const tNames kBreathAndGaze = {"Breath Weapon", "Gaze Attack", "Breath Weapon Or Gaze Attack"};
// Spells that still affect a creature inside a globe of invulnerability.
const tNames kThroughGlobe = {"Web",          "Resilient Web",    "Ranger Web",      "Grease",
                              "Resilient Grease", "Entangle",     "Quicksand",       "Spike Growth",
                              "Wall of Blades", "Fog Cloud",      "Solid Fog",       "Acid Fog",
                              "Incendiary Cloud", "Cloudkill",    "Insect Plague",   "Antimagic Cloud",
                              "Psionic Fog",  "Stinking Cloud",   "Breath Weapon",   "Gaze Attack",
                              "Breath Weapon Or Gaze Attack"};

bool isMeaningful(const std::string& name) { return !name.empty() && name != "None"; }

// A school and the moon that raises (+1) or lowers (-1) its difficulty class.
const struct {
    const char* school;
    const char* raising;
    const char* lowering;
} kMoonSchools[] = {
    {"Necromancy", "Derorirev", "Duzidi"},
    {"Evocation", "Vevevur", "Rorez"},
    {"Conjuration", "Duzidi", "Derorirev"},
    {"Alteration", "Zidaz", "Vevevur"},
    {"Enchantment", "Rorez", "Zidaz"},
};

// Range categories: feet = 5 x (base squares + extension); a base below 0
// gives the fixed feet.
const struct {
    const char* category;
    int squares;
    int fixedFeet;
} kRangeFeet[] = {
    {"", -1, 0}, {"Personal", -1, 0}, {"Touch", -1, 8}, {"Close", 3, 0}, {"Medium", 7, 0}, {"Long", 12, 0},
};

}  // namespace

bool cCreature::isImmuneToSpell(cGameServices* game, cCreature& caster, cSpell& spell, cFlaggedInt effectIndex)
{
    const std::string name = game ? spell.getDisplayName(true) : spellRuleName(spell, nullptr);
    const std::string option = game ? game->getPendingOption() : std::string();
    const std::string& type = getCreatureType();

    if (type == "Undead" && isOneOf(name, kWoundFamilies)) return false;
    if (name == "Undeath to Death" && type != "Undead") return true;
    if (isMapObject() && (isOneOf(name, kNotOnMapObjects) || isOneOf(spell.getAiType(), kBoostAndCureAiTypes)))
        return true;
    if (isOneOf(name, kBanishing) && type != "Outsider" && type != "Elemental" && !movementMode("Extraplanar") &&
        !findMagicEffect("Summoned"))
        return true;
    if (isOneOf(name, kGroundSpells) && movementMode("Flying")) return true;
    if (name == "Psychic Turmoil" && getPowerPoints() <= 0) return true;
    if (name == "Turn Undead") return !caster.canTurnCreature(*this);

    // The immunities the spell as a whole meets.
    const bool breathOrGaze = isOneOf(name, kBreathAndGaze);
    const std::string names[3] = {
        getSpellEnergyType(&spell, name, option), spell.getDescriptor2(),
        breathOrGaze && ((game && game->getPendingSecondAbilityName() == "Gaze Attack") || name == "Gaze Attack")
            ? std::string("Patterns And Gaze Attacks")
            : std::string()};
    for (const std::string& immunity : names) {
        if (!isMeaningful(immunity)) continue;
        const int level = immunityLevel(immunity);
        if (level == kImmunityImmune || level == kImmunityReverse) return true;
    }
    const bool offensive = isOffensiveSpell(&spell);
    const bool mindAffecting = names[0] == "Mind Affecting" || names[1] == "Mind Affecting" ||
                               names[2] == "Mind Affecting";
    if (offensive && mindAffecting && findMagicEffect("Mind Blank")) return true;
    if (breathOrGaze) return false;

    // One effect of the spell: only full immunity counts here.
    if (effectIndex.isSet() && effectIndex.getValue() >= 0 &&
        effectIndex.getValue() < static_cast<int>(spell.getEffects().size())) {
        std::string second;
        const std::string first =
            getSpellEffectDescriptor(spell.getEffect(effectIndex.getValue()), name, option, &caster, &second);
        if (immunityLevel(first) == kImmunityImmune || (!second.empty() && immunityLevel(second) == kImmunityImmune))
            return true;
        if (offensive && (first == "Mind Affecting" || second == "Mind Affecting") && findMagicEffect("Mind Blank"))
            return true;
    }

    // A globe stops offensive spells up to the level it holds.
    if (offensive) {
        if (const cMagicEffect* globe = findMagicEffect("Globe Of Invulnerability")) {
            if (name == "Reduce" && !(game && game->getCreatureRelation(caster, *this) == "Enemies")) return false;
            if (getSpellLevelForCaster(&spell, &caster, std::string()) > globe->amount) return false;
            return !isOneOf(name, kThroughGlobe);
        }
    }
    return false;
}

std::int32_t cCreature::spellRangeInFeet(const std::string& category) const
{
    for (const auto& row : kRangeFeet)
        if (category == row.category) return row.squares < 0 ? row.fixedFeet : 5 * (row.squares + spellRangeExtension(*this));
    return 0;
}

int cCreature::spellFocusBonus(const std::string& school) const
{
    int bonus = 0;
    const std::string moon = attunementName();
    if (!moon.empty())
        for (const auto& row : kMoonSchools)
            if (school == row.school) bonus += moon == row.raising ? 1 : moon == row.lowering ? -1 : 0;
    if (hasFeat("Greater Spell Focus Wizard " + school, false, true) ||
        hasFeat("Greater Spell Focus " + school, false, true))
        bonus += 2;
    else if (hasFeat("Spell Focus Wizard " + school, false, true) || hasFeat("Spell Focus " + school, false, true))
        bonus += 1;
    if (hasFeat("[All] Epic Spell Focus")) bonus += 1;
    return bonus;
}
