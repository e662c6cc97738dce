// The spells a creature knows: adding and removing names, the bard's spells
// by class level, and whether it knows or can still cast a spell of a level.
#include <algorithm>

#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"

void cCreature::addSpell(const std::string& spell)
{
    if (std::find(spells_.begin(), spells_.end(), spell) != spells_.end()) return;
    spells_.push_back(spell);
    updateSpellIndexes(spell);
}

void cCreature::removeSpell(const std::string& name)
{
    if (name.empty()) return;
    auto indexHolds = [this](cNameIndex::const_iterator found) {
        return found->second >= 0 && static_cast<std::size_t>(found->second) < spells_.size() &&
               spells_[static_cast<std::size_t>(found->second)] == found->first;
    };
    auto found = spellIndex_.find(name);
    if (found == spellIndex_.end()) return;
    if (!indexHolds(found)) {
        // A stale index never leads to the wrong spell or outside the list.
        rebuildSpellIndexes();
        found = spellIndex_.find(name);
        if (found == spellIndex_.end()) return;
    }
    spells_.erase(spells_.begin() + found->second);
    rebuildSpellIndexes();
}

void cCreature::learnBardSpells(const cSpellList& spells)
{
    const int level = classLevel().base;
    for (const cSpell& spell : spells.getSpells()) {
        const std::string& casterClass = spell.getCasterClass();
        if (casterClass != "Bard" && casterClass != "Bard (Songs)" && casterClass != "Bard (Spells)") continue;
        const int spellLevel = spell.getStoredLevel();
        if ((spellLevel == 2 && level <= 1) || (spellLevel == 3 && level <= 7) || (spellLevel == 4 && level <= 14))
            continue;
        addSpell(spell.getFullName());
    }
}

bool cCreature::knowsSpellOfLevel(int level)
{
    if (!getMapToken()) return false;
    const cSpellList* list = currentModuleTables(getApplication()).spells;
    if (!list) return false;
    for (std::size_t i = 0; i < spells_.size(); ++i) {
        const cSpell* spell = findSpellByName(*list, spells_[i]);
        if (!spell || spellIsPsionic(spell)) continue;
        if (getSpellLevelForCaster(spell, this, "") == level) return true;
    }
    return false;
}

bool cCreature::hasCastableSpellOfLevel(int lowestLevel)
{
    const int highest = maxSpellLevel(false);
    for (int level = std::max(lowestLevel, 1); level <= highest; ++level) {
        const cSpellSlotPair* slot = spellSlots(level);
        if (slot && slot->remaining > 0 && knowsSpellOfLevel(level)) return true;
    }
    return false;
}
