#include "rules/rich_text_spells.h"

#include "rules/spell_list.h"

namespace cp {

const cSpell* cSpellListLinkSource::findSpell(const std::string& name) const
{
    if (baseList)
        if (const cSpell* s = findSpellByName(*baseList, name)) return s;
    if (moduleList) return findSpellByName(*moduleList, name);
    return nullptr;
}

std::string cSpellListLinkSource::spellDescription(const std::string& name) const
{
    if (!describe) return std::string();
    std::string text;
    if (baseList) text = describe(*baseList, name);
    if (text.empty() && moduleList) text = describe(*moduleList, name);
    return text;
}

}  // namespace cp
