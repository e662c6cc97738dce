#include "rules/base_spells.h"

#include "rules/spell_list.h"

const char* const kBaseSpellsPath = "Data/BaseSpells.sml";

bool loadBaseSpellList(cSpellList& list, const std::string& programFolder)
{
    const std::string path = programFolder.empty() ? std::string(kBaseSpellsPath)
                                                   : programFolder + "/" + kBaseSpellsPath;
    return readSpellFile(list, path);
}
