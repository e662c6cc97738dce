// The script record: an ordered list of lines, each naming one command and
// carrying a row of typed entries, its arguments. One record serves every use
// of scripts: module scripts in ".mls" files, the editor's working copy, the
// interpreter's running scripts (a derived class), the one-line scripts that
// game code builds, and the update scripts kept in saved games.
//
// An entry holds its value by its kind: the text kinds keep bytes (the length
// is their count, no terminating zero); BOOL and the four map positions keep
// an integer in the length-or-value field and no bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/dice.h"

namespace namespace_ScriptEditor {

class cScriptVariables;

// Entry kinds, as the command catalogue names them (TEXT, BOOL, INT ...).
enum eScriptEntryKind : int32_t {
    kEntryUnnamed = 0,  // the catalogue named no known kind
    kEntryText = 1,
    kEntryBool = 2,
    kEntryInt = 3,             // text of an integer or of an expression
    kEntryFloat = 4,           // text of a number or of an expression
    kEntryChoice = 5,          // one option of the command's option list
    kEntryCharacterName = 6,
    kEntryCharacterList = 7,   // names joined by ","
    kEntryItemName = 8,
    kEntryItemList = 9,        // names joined by ","
    kEntryMapName = 10,
    kEntryScriptName = 11,
    kEntryMapPositionX = 12,   // a square column, held as a value
    kEntryMapPositionY = 13,   // a square row, held as a value
    kEntryFineMapPositionX = 14,  // a map pixel x, held as a value
    kEntryFineMapPositionY = 15,  // a map pixel y, held as a value
    kEntryLabelName = 16,
    kEntryVariableName = 17,
    kEntryVariableList = 18,   // names joined by ","
    kEntryVariableValue = 19,
    kEntryAnswerName = 20,
    kEntryQuestName = 21,
    kEntryPictureName = 22,
    kEntryMusicName = 23,
    kEntrySoundName = 24,
    kEntryTemplateName = 25,
    kEntrySpellName = 26,
    kEntryConditionName = 27,
    kEntryFramedIconName = 28,
    kEntryKindCount = 29
};

class cScriptEntry {
public:
    // Text kinds: every kind from 1 to 28 but BOOL and the four map positions.
    static bool isTextKind(int32_t kind);
    // BOOL and the four map positions.
    static bool isValueKind(int32_t kind) { return kind == kEntryBool || (kind >= 12 && kind <= 15); }

    int32_t getType() const { return kind; }
    void setType(int32_t type) { kind = type; }

    // Text kinds: the number of bytes. Other kinds: the value field.
    int32_t getLength() const;
    // Text kinds: sizes the bytes to n (at least 0), new bytes zero, ready for
    // overwriteText. Other kinds: the value field becomes n.
    void setLength(int32_t n);
    // The value field's low byte, as BOOL entries hold their flag.
    bool getBool() const { return (value & 0xFF) != 0; }
    void setBool(bool flag) { value = flag ? 1 : 0; }
    // The value field seen as a 32-bit float.
    float getFloatField() const;
    void setFloatField(float f);

    // The bytes as text (empty when there are none).
    const std::string& getText() const { return bytes; }
    // Replaces the bytes; the length becomes the text's length.
    void setText(const std::string& text);
    // The text read as a decimal integer: leading blanks skipped, stops at
    // the first character that cannot continue the number; 0 when the text
    // does not begin with one.
    int32_t getInt() const;
    // Stores n as its decimal text.
    void setInt(int32_t n) { setText(std::to_string(n)); }
    // Copies text into the entry's present bytes: never more bytes than the
    // entry holds, the rest of them zero; the length stays as it is.
    void overwriteText(const std::string& text);

    // The text after its "{variable}" references are replaced by their values,
    // evaluated as an arithmetic expression in which each "roll(n)" is one
    // roll of an n-sided die from random. A text that is no expression gives 0.
    float evaluateFloat(const cScriptVariables& variables, tRandomGenerator& random) const;
    // The same, truncated toward zero (0 when out of the 32-bit range).
    int32_t evaluateInt(const cScriptVariables& variables, tRandomGenerator& random) const;

    // Kind 0, value 0, no bytes.
    void clear() { *this = cScriptEntry(); }

    // File form: kind, length or value, then the bytes of a text kind.
    bool write(FILE* file) const;
    // False, leaving the entry as it was, when the record is cut or damaged
    // (a negative text length, more bytes than the file holds).
    bool read(FILE* file);

    // Same kind and bytes, and for the other kinds the same value.
    bool operator==(const cScriptEntry& other) const
    {
        return kind == other.kind && bytes == other.bytes && (isTextKind(kind) || value == other.value);
    }
    bool operator!=(const cScriptEntry& other) const { return !(*this == other); }

private:
    int32_t kind = kEntryUnnamed;
    int32_t value = 0;  // the value of value kinds; the text length of others
    std::string bytes;
};

class cScriptLine {
public:
    const std::string& getCommand() const { return command; }
    void setCommand(const std::string& name) { command = name; }

    int32_t getEntryCount() const { return static_cast<int32_t>(entries.size()); }
    // Resizes the entries to n (at least 0); new entries are cleared.
    void setEntryCount(int32_t n);
    // The entry at the index; an empty entry for an index outside the line.
    const cScriptEntry& getEntry(int32_t index) const;
    // The entry at the index for changing it; null outside the line.
    cScriptEntry* entryAt(int32_t index);
    const std::vector<cScriptEntry>& getEntries() const { return entries; }

    // True when the command is longer than three characters and begins "If ".
    bool isIf() const;

    // The interpreter's handler for this line, kept once looked up (not owned).
    void* getCachedHandler() const { return cachedHandler; }
    void setCachedHandler(void* handler) { cachedHandler = handler; }

    // An empty command, no entries, no cached handler.
    void clear() { *this = cScriptLine(); }

    bool write(FILE* file) const;
    // False, leaving the line as it was, when the record is cut or damaged.
    bool read(FILE* file);

    // Command and entries; the cached handler does not count.
    bool operator==(const cScriptLine& other) const { return command == other.command && entries == other.entries; }
    bool operator!=(const cScriptLine& other) const { return !(*this == other); }

private:
    std::string command;
    std::vector<cScriptEntry> entries;
    void* cachedHandler = nullptr;
};

class cScript {
public:
    // Reads a script file (".mls"): its lines replace the script's. Returns
    // false, leaving the script as it was, when the file could not be opened
    // or is cut or damaged anywhere (a marker, a count, a line or an entry).
    bool load(const std::string& path);
    // Writes the script through a temporary file that replaces path only when
    // complete; false when any part could not be written.
    bool save(const std::string& path) const;
    // The whole file form at the file's position.
    bool write(FILE* file) const;
    // Its pieces: the lines marker, the line count and the lines; then the
    // end marker.
    bool writeLines(FILE* file) const;
    static bool writeEndMarker(FILE* file);
    // Reads the markers and sections of a whole file from its current
    // position into lines (replaced only on success).
    static bool readSections(FILE* file, std::vector<cScriptLine>& lines);

    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    // The line at the index; an empty line for an index outside the script.
    const cScriptLine& getLine(int32_t index) const;
    // The line at the index for changing it; null outside the script.
    cScriptLine* lineAt(int32_t index);
    const std::vector<cScriptLine>& getLines() const { return lines; }

    // Index operations; each checks its indices and changes nothing (false)
    // when one lies outside the script.
    void appendLine(const cScriptLine& line) { lines.push_back(line); }
    bool insertLine(const cScriptLine& line, int32_t index);  // index == count appends
    bool deleteLine(int32_t index);
    bool swapLines(int32_t a, int32_t b);
    // Removes the line that is this very record (not an equal one); false
    // when it is not one of the script's lines.
    bool removeLine(const cScriptLine* line);
    // Index of the line that is this very record, or -1.
    int32_t indexOfLine(const cScriptLine* line) const;
    void appendLines(const std::vector<cScriptLine>& more) { lines.insert(lines.end(), more.begin(), more.end()); }
    void clear() { lines.clear(); }

    bool operator==(const cScript& other) const { return lines == other.lines; }
    bool operator!=(const cScript& other) const { return !(*this == other); }

private:
    std::vector<cScriptLine> lines;
};

}  // namespace namespace_ScriptEditor
