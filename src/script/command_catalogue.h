// The command catalogue: every script command the editors offer, with the
// template in which its entries appear (one "~" per entry) and, for each
// entry, its kind and the range or options the entry editor offers. It is
// read from "Data/Commands.mla", a text file of command blocks:
//
//   "Name" "Template with ~ for each entry"
//   KEYWORD [values] ...   one keyword per "~", in entry order
//
// Keywords are the entry kinds' names (TEXT, BOOL, INT min max, FLOAT min max,
// CHOICE n "option" ..., MAPPOSITIONX min max, ...). Anything between blocks
// but a double quote is skipped, so blank lines and comments may stand there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script.h"

namespace namespace_ScriptEditor {

class cEntryDefinition {
public:
    int32_t getKind() const { return kind; }
    // INT and the four map positions: the range of a plain number.
    int32_t getMinimum() const { return minimum; }
    int32_t getMaximum() const { return maximum; }
    // FLOAT: the range of a plain number.
    float getFloatMinimum() const { return floatMinimum; }
    float getFloatMaximum() const { return floatMaximum; }
    // CHOICE: the options, in file order.
    const std::vector<std::string>& getOptions() const { return options; }

    void setKind(int32_t k) { kind = k; }
    void setRange(int32_t low, int32_t high) { minimum = low, maximum = high; }
    void setFloatRange(float low, float high) { floatMinimum = low, floatMaximum = high; }
    void setOptions(const std::vector<std::string>& list) { options = list; }

    bool operator==(const cEntryDefinition& o) const;
    bool operator!=(const cEntryDefinition& o) const { return !(*this == o); }

private:
    int32_t kind = kEntryUnnamed;
    int32_t minimum = 0;
    int32_t maximum = 0;
    float floatMinimum = 0.f;
    float floatMaximum = 0.f;
    std::vector<std::string> options;
};

class cCommandDefinition {
public:
    const std::string& getName() const { return name; }
    const std::string& getTemplate() const { return templateText; }
    int32_t getEntryCount() const { return static_cast<int32_t>(entries.size()); }
    // Entry definition i; an unnamed one for an index outside the command.
    const cEntryDefinition& getEntryDefinition(int32_t index) const;
    const std::vector<cEntryDefinition>& getEntryDefinitions() const { return entries; }

    void setName(const std::string& text) { name = text; }
    void setTemplate(const std::string& text) { templateText = text; }
    void setEntryDefinitions(const std::vector<cEntryDefinition>& list) { entries = list; }

    // The template with each "~" replaced by a placeholder for its entry's
    // kind: "(*TEXT*)", "(*TRUE*)", "(*" minimum "*)", "(*" first option
    // "*)", "(*CHARACTER NAME*)" ... A command without entries shows its
    // template as it stands.
    std::string placeholderText() const;

    bool operator==(const cCommandDefinition& o) const
    {
        return name == o.name && templateText == o.templateText && entries == o.entries;
    }
    bool operator!=(const cCommandDefinition& o) const { return !(*this == o); }

private:
    std::string name;
    std::string templateText;
    std::vector<cEntryDefinition> entries;
};

// The commands in file order.
using cCommandCatalogue = std::vector<cCommandDefinition>;

// The catalogue keyword of an entry kind ("TEXT" ...), "" for kinds without one;
// and the kind of a keyword, kEntryUnnamed for a word that is none (compared exactly).
const char* entryKindKeyword(int32_t kind);
int32_t entryKindFromKeyword(const std::string& keyword);

// Reads a command file into the catalogue. Returns false, leaving the
// catalogue as it was, when the file cannot be opened or is cut inside a
// block (a name, template, keyword, number or option not complete) or holds a
// CHOICE option count that is negative or more than the file could hold. An
// empty name, or an empty template, ends the reading like the end of the file.
// A keyword that names no kind gives an entry of kind 0 that reads no values.
bool readCommandDefinitions(cCommandCatalogue& catalogue, const std::string& path);
// Writes the catalogue in the file's form, through a temporary file. False
// (nothing written) for a catalogue that the file cannot hold: an empty name
// or template, a text holding a double quote or a line break, or a template
// whose "~" count differs from its entries.
bool writeCommandDefinitions(const cCommandCatalogue& catalogue, const std::string& path);

// The first definition of that exact name (case and spaces count), or null.
const cCommandDefinition* findCommandDefinition(const cCommandCatalogue& catalogue, const std::string& name);
// Its index, or 0 when there is none (the first command stands for a missing one).
int32_t findCommandDefinitionIndex(const cCommandCatalogue& catalogue, const std::string& name);

// A new line for the command: its name and one entry per entry definition,
// each with its kind and starting value (BOOL true, map positions their
// minimum, every other kind an empty text). False when the catalogue lacks it.
bool newLineForCommand(const cCommandCatalogue& catalogue, const std::string& name, cScriptLine& line);

// The program's catalogue, "Data/Commands.mla", kept once read. The editors
// and the renames across scripts read it on first need; start-up reads it
// once. A failed read keeps whatever was there and leaves it marked unread.
class cProgramCommandCatalogue {
public:
    static const char* const DefaultPath;

    const cCommandCatalogue& get() const { return catalogue; }
    bool isLoaded() const { return loaded; }
    // Reads path into the catalogue; marked read only when that succeeded.
    bool load(const std::string& path = DefaultPath);
    // Reads DefaultPath unless a read has already succeeded.
    bool ensureLoaded();

private:
    cCommandCatalogue catalogue;
    bool loaded = false;
};

cProgramCommandCatalogue& programCommandCatalogue();

// The start-up step: reads the program's catalogue and, when that fails,
// says so on the standard error stream. Returns whether it was read.
bool loadCommandCatalogueAtStartup();

}  // namespace namespace_ScriptEditor
