#pragma once
// The range category of a spell for a caster.
#include <string>

class cCreature;
class cItemTable;
class cSpell;

// The stored range ("Personal", "Touch", "Close", "Medium", "Long") moved by
// the caster's feats, domain powers, druid sphere and a worn bagpipes. Without
// a caster the stored range. items is the current module's item table, where
// a worn instrument is looked up (null: the caster's game's current module's;
// none: no instrument counts).
std::string getSpellRangeCategory(const cSpell& spell, cCreature* caster, cItemTable* items = nullptr);

// The caster's range extension in squares from its range feats: 4 with
// "[All] Epic Spell Range", else 3, 2 or 1 with "[All] Extend Spell Range
// III", "II" or "I", else 0.
int spellRangeExtension(const cCreature& caster);

// The reach in squares of the "Close" (3), "Medium" (7) and "Long" (12)
// range categories before extensions; -1 for any other category.
int spellRangeBaseSquares(const std::string& category);
