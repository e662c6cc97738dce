// Which creatures a spell list serves, and filling a creature's spell list
// from one: its class list up to its highest spell level, with the druid's
// sphere and the wizard's moon sub-lists, and the lich's fixed list.
#include <initializer_list>
#include <string>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"

namespace {

using tNames = std::initializer_list<const char*>;

const tNames kBardLists = {"Bard", "Bard (Songs)", "Bard (Spells)"};

// The classes that use spells of each kind.
const tNames kDivineUsers = {"Cleric", "Bishop", "Champion", "Druid", "Paladin", "Ranger", "Psychic Healer",
                             "Storm Warrior", "Sorcerer"};
const tNames kArcaneUsers = {"Rogue", "Sorcerer", "Wizard", "Mage Knight", "Warlock", "Lich"};
const tNames kPsionicUsers = {"Psionicist", "Psychic Healer", "Psychic Warrior", "Warlock"};

// Whose class list holds the spells of a caster class.
enum class eNeeds {
    nothing,
    moon,        // attuned to the moon of the list's colour
    sphere,      // a druid of the list's sphere
    notSwashbuckler,
};
struct cClassListRow
{
    const char* casterClass;
    tNames classes;
    eNeeds needs;
};
const cClassListRow kClassLists[] = {
    {"Wizard", {"Wizard", "Sorcerer", "Mage Knight", "Warlock", "Lich"}, eNeeds::nothing},
    {"Wizard [Black]", {"Wizard", "Sorcerer"}, eNeeds::moon},
    {"Wizard [Blue]", {"Wizard", "Sorcerer"}, eNeeds::moon},
    {"Wizard [Green]", {"Wizard", "Sorcerer"}, eNeeds::moon},
    {"Wizard [Red]", {"Wizard", "Sorcerer"}, eNeeds::moon},
    {"Wizard [White]", {"Wizard", "Sorcerer"}, eNeeds::moon},
    {"Cleric", {"Cleric", "Bishop", "Champion", "Psychic Healer", "Sorcerer"}, eNeeds::nothing},
    {"Druid", {"Druid", "Storm Warrior"}, eNeeds::nothing},
    {"Druid [Air]", {"Druid"}, eNeeds::sphere},
    {"Druid [Earth]", {"Druid"}, eNeeds::sphere},
    {"Druid [Fire]", {"Druid"}, eNeeds::sphere},
    {"Druid [Water]", {"Druid"}, eNeeds::sphere},
    {"Paladin", {"Paladin"}, eNeeds::nothing},
    {"Psionicist", {"Psionicist", "Psychic Healer", "Warlock"}, eNeeds::nothing},
    {"Psychic Warrior", {"Psychic Warrior"}, eNeeds::nothing},
    {"Ranger", {"Ranger"}, eNeeds::nothing},
    {"Rogue", {"Rogue"}, eNeeds::notSwashbuckler},
    {"Sorcerer", {"Sorcerer"}, eNeeds::nothing},
};

// The lists a class learns from besides its own.
struct cSharedListRow
{
    const char* className;
    tNames casterClasses;
};
const cSharedListRow kSharedLists[] = {
    {"Bishop", {"Cleric"}},
    {"Champion", {"Cleric"}},
    {"Psychic Healer", {"Cleric", "Psionicist"}},
    {"Mage Knight", {"Wizard"}},
    {"Storm Warrior", {"Druid"}},
    {"Warlock", {"Wizard", "Psionicist"}},
    {"Sorcerer", {"Cleric", "Wizard"}},
};

// The lich's spells in tiers by total hit dice (the first tier at any).
struct cLichTier
{
    float fromHitDice;
    tNames spells;
};
const cLichTier kLichTiers[] = {
    {0, {"Ray of Enfeeblement", "Chromatic Orb", "Colour Spray", "Burning Hands"}},
    {3, {"Acid Arrow", "Hideous Laughter", "Glitterdust", "Scorching Ray", "Web", "Mirror Image"}},
    {5, {"Ray of Exhaustion", "Vampiric Ray", "Minute Meteors", "Stinking Cloud", "Electric Sphere"}},
    {7,
     {"Energy Shield (Wizard)", "Crushing Despair", "Ice Storm (Wizard)", "Globe of Invulnerability",
      "Stoneskin Personal (Wizard)", "Fear", "Lesser Malison (Cleric)"}},
    {9, {"Dominate Person", "Feeblemind", "Cone of Cold", "Cloudkill", "Frailty", "Greater Shocking Grasp"}},
    {11,
     {"Freezing Sphere", "Circle of Death", "Disintegrate", "Chain Lightning (Wizard)", "Regeneration", "Harm"}},
    {13,
     {"Vampiric Blast", "Destruction (Cleric)", "Malison (Cleric)", "Vortex of Doom", "Greater Stoneskin",
      "Prismatic Spray", "Greater Ice Storm (Druid)", "Circle of Pain"}},
    {15,
     {"Horrid Wilting", "Polar Ray", "Control Monster", "Good Fortune", "Earthquake",
      "Accelerated Spell and Power (Wizard)", "Prismatic Wall", "Irresistible Dance", "Mass Frailty"}},
    {17,
     {"Acid Blast", "Energy Drain (Wizard)", "Greater Disintegrate", "Dominate Monster", "Mass Harm",
      "Meteor Shower", "Shadow Storm (Wizard)", "Wail of the Banshee"}},
};

bool isLichSpell(const std::string& name)
{
    for (const cLichTier& tier : kLichTiers)
        if (textIsOneOf(name, tier.spells)) return true;
    return false;
}

// The moon and sphere sub-lists a creature's attunement and sphere open ("" when none).
std::string moonList(const cCreature& creature)
{
    const std::string colour = creature.attunementColour();
    return colour.empty() ? std::string() : "Wizard [" + colour + "]";
}
std::string sphereList(const cCreature& creature)
{
    const std::string sphere = creature.elementalSphere();
    return sphere.empty() ? std::string() : "Druid [" + sphere + "]";
}

} // namespace

bool cCreature::canUseSpellKind(const cSpell& spell) const
{
    if (textIsOneOf(spell.getCasterClass(), kBardLists) && className_ == "Bard") return true;
    if (isDivineSpell(&spell)) return textIsOneOf(className_, kDivineUsers);
    if (isArcaneSpell(&spell)) return textIsOneOf(className_, kArcaneUsers);
    if (spellIsPsionic(&spell)) return textIsOneOf(className_, kPsionicUsers);
    return false;
}

bool cCreature::isSpellOnClassList(const cSpell& spell, bool lichByName) const
{
    const std::string casterClass = spell.getCasterClass();
    if (textIsOneOf(casterClass, kBardLists)) return className_ == "Bard";
    if (lichByName && className_ == "Lich") return isLichSpell(spell.getFullName());
    for (const cClassListRow& row : kClassLists) {
        if (casterClass != row.casterClass) continue;
        if (!textIsOneOf(className_, row.classes)) return false;
        switch (row.needs) {
        case eNeeds::nothing: return true;
        case eNeeds::moon: return moonList(*this) == casterClass;
        case eNeeds::sphere: return sphereList(*this) == casterClass;
        case eNeeds::notSwashbuckler: return rogueSpecialisation() != "Swashbuckler";
        }
    }
    return false;
}

void cCreature::learnClassSpells(const cSpellList& spells)
{
    const std::string sphere = sphereList(*this);
    const std::string moon = moonList(*this);
    const int highest = maxSpellLevel(false);
    const cSharedListRow* shared = nullptr;
    for (const cSharedListRow& row : kSharedLists)
        if (className_ == row.className) shared = &row;

    for (const cSpell& spell : spells.getSpells()) {
        if (!spell.isAvailableAtLevelUp()) continue;
        if (getSpellLevelForCaster(&spell, this, "") > highest) continue;
        const std::string casterClass = spell.getCasterClass();
        const bool learns = casterClass == className_ || (shared && textIsOneOf(casterClass, shared->casterClasses)) ||
                            (!sphere.empty() && casterClass == sphere) || (!moon.empty() && casterClass == moon);
        if (learns) addSpell(spell.getFullName());
    }
}

void cCreature::learnLichSpells()
{
    for (const cLichTier& tier : kLichTiers) {
        if (tier.fromHitDice > 0 && !(hitDice_.base >= tier.fromHitDice)) continue;
        for (const char* name : tier.spells) addSpell(name);
    }
}
