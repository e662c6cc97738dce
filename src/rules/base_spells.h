#pragma once
// The base spell list of the program folder.
#include <string>

class cSpellList;

// Where the base spell list lies, relative to the program folder.
extern const char* const kBaseSpellsPath;

// Reads Data/BaseSpells.sml (relative to the working folder, the program
// folder) into the list, with every spell's short name worked out. A missing
// or damaged file leaves the list as it was and gives false.
bool loadBaseSpellList(cSpellList& list, const std::string& programFolder = std::string());
