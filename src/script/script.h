// The script record: an ordered list of lines, each a command name with its
// entries (a kind, a length-or-value field and, for text kinds, the text).
// Only reading a script file is here so far; the editors, the command
// catalogue and writing join it with the script subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace namespace_ScriptEditor {

class cScriptEntry {
public:
    int32_t getKind() const { return kind; }
    // Byte count of a text kind's text; the value of the other kinds.
    int32_t getLength() const { return lengthOrValue; }
    // The entry's data as text (empty for kinds without text).
    const std::string& getText() const { return text; }

    // Text kinds: every kind from 1 to 28 but 2 and 12 to 15.
    static bool isTextKind(int32_t kind);

    int32_t kind = 0;
    int32_t lengthOrValue = 0;
    std::string text;
};

class cScriptLine {
public:
    const std::string& getCommand() const { return command; }
    int32_t getEntryCount() const { return static_cast<int32_t>(entries.size()); }
    // The entry at the index; an empty entry for a bad index.
    const cScriptEntry& getEntry(int32_t index) const;

    std::string command;
    std::vector<cScriptEntry> entries;
};

class cScript {
public:
    // Reads a script file (".mls"): its lines replace the script's. Returns
    // false, leaving the script as it was, when the file could not be opened
    // or is damaged (counts or lengths beyond what the file holds).
    bool load(const std::string& path);
    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    // The line at the index; an empty line for a bad index.
    const cScriptLine& getLine(int32_t index) const;

    std::vector<cScriptLine> lines;
};

}  // namespace namespace_ScriptEditor
