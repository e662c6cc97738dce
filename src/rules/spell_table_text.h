#pragma once
// The tab-separated text table from which the base spell list is built: a
// header row naming the columns, then one spell per row with its first
// effect entry. Every text field must be one of its field's values.
#include <string>

class cSpellList;

// Replaces the list with the table's spells and rebuilds its indexes. On any
// fault (missing file or column, unknown value, bad number) returns false
// with the row and field in error, and leaves the list as it was.
bool readSpellTable(const std::string& path, cSpellList& list, std::string* error);
