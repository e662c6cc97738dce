#pragma once
// The text search over script files that the file-selection box offers.
#include <string>

// Whether the script file holds the lower-case text in a command name, an
// entry's text (underscores read as blanks) or an entry's number. A file that
// cannot be read holds nothing.
bool scriptFileContainsText(const std::string& path, const std::string& loweredText);
