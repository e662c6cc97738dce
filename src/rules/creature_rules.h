#pragma once
// Creature rules used by the class rules: properties, feats-by-class tests,
// spell-like abilities, damage reduction and the grapple percentages of a role.
// (Only what the class rules need so far; the rest of the creature rules joins
// here.)
#include <string>
#include <vector>

#include "rules/creature_fwd.h"

class cWeaponTable;

// ---- properties ({key, value} texts) -------------------------------------------
// Appends {key, value} when the key is missing. Otherwise: with overwrite (and
// without raiseOnly) replaces the value; with raiseOnly replaces it only when
// the stored number is lower than the new one; with neither leaves it.
void setProperty(cCreature& creature, const std::string& key, const std::string& value, bool overwrite,
                 bool raiseOnly);
// Shorthands of the three write forms.
inline void setPropertyAppend(cCreature& c, const std::string& key, const std::string& value)
{
    setProperty(c, key, value, false, false);
}
inline void setPropertyOverwrite(cCreature& c, const std::string& key, const std::string& value)
{
    setProperty(c, key, value, true, false);
}
inline void raiseProperty(cCreature& c, const std::string& key, int value)
{
    setProperty(c, key, std::to_string(value), false, true);
}
// The property's value read as a decimal integer; 0 when the key is missing.
int getPropertyInt(const cCreature& creature, const std::string& key);
// Removes the first property with the key.
void removeProperty(cCreature& creature, const std::string& key);

// The property's value; "" when the key is missing.
std::string getPropertyValue(const cCreature& creature, const std::string& key);
// True when the key exists and its value reads as a number other than 0.
bool getPropertyBool(const cCreature& creature, const std::string& key);
// After a file read: a key given more than once keeps one entry, at the place
// of its first, with the value of its last.
void settleDuplicateProperties(std::vector<cNamedValue>& properties);
// "Preferred allied target", or "".
std::string preferredAlliedTarget(const cCreature& creature);
// "Melee caster" is exactly "1", "Yes" or "yes".
bool isMeleeCaster(const cCreature& creature);
// A full casting class that does not prefer melee.
bool isPureCaster(const cCreature& creature);
// Removes every "Last Page Visited ..." property of the creature, or of every creature of the list.
void clearLastVisitedPages(cCreature& creature);
void clearLastVisitedPages(cCreatureList& list);
// Grapple percentages that follow the AI profile of a caster.
void applyCasterGrappleDefaults(cCreature& creature, const std::string& profile);
// The setting names a module author can give a creature, in the editor's order.
const std::vector<std::string>& aiSettingKeys();

// ---- class queries ---------------------------------------------------------------------
// Spell slots, a psionic class ("Psionicist", "Psychic Warrior", "Warlock",
// "Psychic Healer") or the class "Bard".
bool isSpellcaster(const cCreature& creature);
// The highest spell level the creature can cast: the highest level of its slot
// list; with the flag false one level lower.
int maxSpellLevel(const cCreature& creature, bool flag);

// ---- AI percentages of a role ------------------------------------------------------------------
void setGrapplePercentsFromRole(cCreature& creature, const std::string& role);

// ---- item names ---------------------------------------------------------------------------------
// The part of an equipment slot's text before its first "/" and, of that, before its first "_".
std::string itemDisplayName(const std::string& name);
