// The spells a creature knows, and the class features the spell rules ask of it.
#include <algorithm>

#include "rules/creature.h"
#include "rules/spell_list.h"

void cCreature::addSpell(const std::string& spell)
{
    if (std::find(spells_.begin(), spells_.end(), spell) != spells_.end()) return;
    spells_.push_back(spell);
    updateSpellIndexes(spell);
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

bool cCreature::hasDomainPower(const std::string& domain)
{
    return hasFeat("[Class] Domain Power " + domain) != 0;
}

std::string cCreature::elementalSphere()
{
    if (getClassName() != "Druid") return std::string();
    for (const char* element : {"Fire", "Earth", "Air", "Water", "Cosmos"})
        if (hasFeat(std::string("[Class] Elemental Sphere, ") + element)) return element;
    return std::string();
}
