#include "script/command_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "platform/paths.h"

namespace namespace_ScriptEditor {

namespace {

const char* const Keywords[kEntryKindCount] = {
    "",              "TEXT",          "BOOL",          "INT",           "FLOAT",
    "CHOICE",        "CHARACTERNAME", "CHARACTERLIST", "ITEMNAME",      "ITEMLIST",
    "MAPNAME",       "SCRIPTNAME",    "MAPPOSITIONX",  "MAPPOSITIONY",  "FINEMAPPOSITIONX",
    "FINEMAPPOSITIONY", "LABELNAME",  "VARIABLENAME",  "VARIABLELIST",  "VARIABLEVALUE",
    "ANSWERNAME",    "QUESTNAME",     "PICTURENAME",   "MUSICNAME",     "SOUNDNAME",
    "TEMPLATENAME",  "SPELLNAME",     "CONDITIONNAME", "FRAMEDICONNAME"};

// The keyword written for an entry of kind 0: a word that names no kind.
const char* const UnnamedKeyword = "UNNAMED";

bool hasIntegerRange(int32_t kind) { return kind == kEntryInt || (kind >= 12 && kind <= 15); }

// The tokens of a command file over its bytes.
class cCommandFileReader {
public:
    explicit cCommandFileReader(const std::string& text) : text(text) {}

    bool atEnd() const { return at >= text.size(); }
    size_t bytesLeft() const { return text.size() - at; }

    // The next quoted text. opened: a double quote was found; the result is
    // true only when the text was closed as well. Line breaks are dropped.
    bool quoted(std::string& out, bool& opened)
    {
        out.clear();
        const size_t open = text.find('"', at);
        opened = open != std::string::npos;
        if (!opened) {
            at = text.size();
            return false;
        }
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) {
            at = text.size();
            return false;
        }
        for (size_t i = open + 1; i < close; ++i)
            if (text[i] != '\n' && text[i] != '\r') out += text[i];
        at = close + 1;
        return true;
    }

    // The next word: blanks and line breaks skipped, then up to the next
    // blank, line break or the end. False when only those were left.
    bool word(std::string& out)
    {
        out.clear();
        while (at < text.size() && isSeparator(text[at])) ++at;
        while (at < text.size() && !isSeparator(text[at])) out += text[at++];
        return !out.empty();
    }

private:
    static bool isSeparator(char c) { return c == ' ' || c == '\n' || c == '\r'; }

    const std::string& text;
    size_t at = 0;
};

enum class eBlock { Read, End, Damaged };

// One entry's keyword and values; false when the file ends first.
bool readEntryDefinition(cCommandFileReader& in, cEntryDefinition& def)
{
    std::string word;
    if (!in.word(word)) return false;
    def.setKind(entryKindFromKeyword(word));
    const int32_t kind = def.getKind();
    if (hasIntegerRange(kind)) {
        std::string low, high;
        if (!in.word(low) || !in.word(high)) return false;
        def.setRange(stringToInt(low), stringToInt(high));
    } else if (kind == kEntryFloat) {
        std::string low, high;
        if (!in.word(low) || !in.word(high)) return false;
        def.setFloatRange(stringToFloat(low), stringToFloat(high));
    } else if (kind == kEntryChoice) {
        std::string countWord;
        if (!in.word(countWord)) return false;
        const int32_t count = stringToInt(countWord);
        // Every option takes at least its two quotes.
        if (count < 0 || static_cast<size_t>(count) > in.bytesLeft() / 2) return false;
        std::vector<std::string> options;
        for (int32_t i = 0; i < count; ++i) {
            std::string option;
            bool opened = false;
            if (!in.quoted(option, opened)) return false;
            options.push_back(option);
        }
        def.setOptions(options);
    }
    return true;
}

eBlock readBlock(cCommandFileReader& in, cCommandDefinition& def)
{
    std::string name, templateText;
    bool opened = false;
    if (!in.quoted(name, opened)) return opened ? eBlock::Damaged : eBlock::End;
    if (name.empty()) return eBlock::End;
    if (!in.quoted(templateText, opened)) return eBlock::Damaged;
    if (templateText.empty()) return eBlock::End;
    def.setName(name);
    def.setTemplate(templateText);
    std::vector<cEntryDefinition> entries;
    const size_t count = static_cast<size_t>(std::count(templateText.begin(), templateText.end(), '~'));
    for (size_t i = 0; i < count; ++i) {
        cEntryDefinition entry;
        if (!readEntryDefinition(in, entry)) return eBlock::Damaged;
        entries.push_back(entry);
    }
    def.setEntryDefinitions(entries);
    return eBlock::Read;
}

bool readWholeFile(const std::string& path, std::string& out)
{
    FILE* f = openForReadNoCase(path, "rb");
    if (!f) return false;
    bool good = true;
    try {
        char piece[65536];
        size_t got;
        while ((got = std::fread(piece, 1, sizeof piece, f)) > 0)
            out.append(piece, got);
        good = std::ferror(f) == 0;
    } catch (const std::bad_alloc&) {
        good = false;
    }
    std::fclose(f);
    return good;
}

// A text the file can hold inside quotes.
bool quotable(const std::string& text) { return text.find_first_of("\"\n\r") == std::string::npos; }

std::string floatWord(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// The placeholder of one entry in a command's template.
std::string placeholderFor(const cEntryDefinition& def)
{
    switch (def.getKind()) {
    case kEntryText: return "(*TEXT*)";
    case kEntryBool: return "(*TRUE*)";
    case kEntryInt:
    case kEntryMapPositionX:
    case kEntryMapPositionY:
    case kEntryFineMapPositionX:
    case kEntryFineMapPositionY: return "(*" + std::to_string(def.getMinimum()) + "*)";
    case kEntryFloat: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(def.getFloatMinimum()));
        return std::string("(*") + buffer + "*)";
    }
    case kEntryChoice: return "(*" + (def.getOptions().empty() ? std::string() : def.getOptions().front()) + "*)";
    case kEntryCharacterName: return "(*CHARACTER NAME*)";
    case kEntryCharacterList: return "(*CHARACTER LIST*)";
    case kEntryItemName: return "(*ITEM NAME*)";
    case kEntryItemList: return "(*ITEM LIST*)";
    case kEntryMapName: return "(*MAP NAME*)";
    case kEntryScriptName: return "(*SCRIPT NAME*)";
    case kEntryLabelName: return "(*LABEL NAME*)";
    case kEntryVariableName: return "(*VARIABLE NAME*)";
    case kEntryVariableList: return "(*VARIABLE LIST*)";
    case kEntryVariableValue: return "(*VARIABLE VALUE*)";
    case kEntryAnswerName: return "(*ANSWER NAME*)";
    case kEntryQuestName: return "(*QUEST NAME*)";
    case kEntryPictureName: return "(*PICTURE NAME*)";
    case kEntryMusicName: return "(*MUSIC NAME*)";
    case kEntrySoundName: return "(*SOUND NAME*)";
    case kEntryTemplateName: return "(*TEMPLATE NAME*)";
    case kEntrySpellName: return "(*SPELL NAME*)";
    case kEntryConditionName: return "(*CONDITION LIST*)";
    case kEntryFramedIconName: return "(*FRAMED ICON NAME*)";
    default: return std::string();
    }
}

}  // namespace

const char* entryKindKeyword(int32_t kind)
{
    return kind > 0 && kind < kEntryKindCount ? Keywords[kind] : "";
}

int32_t entryKindFromKeyword(const std::string& keyword)
{
    for (int32_t k = 1; k < kEntryKindCount; ++k)
        if (keyword == Keywords[k]) return k;
    return kEntryUnnamed;
}

bool cEntryDefinition::operator==(const cEntryDefinition& o) const
{
    if (kind != o.kind) return false;
    if (hasIntegerRange(kind)) return minimum == o.minimum && maximum == o.maximum;
    if (kind == kEntryFloat) return floatMinimum == o.floatMinimum && floatMaximum == o.floatMaximum;
    if (kind == kEntryChoice) return options == o.options;
    return true;
}

const cEntryDefinition& cCommandDefinition::getEntryDefinition(int32_t index) const
{
    static const cEntryDefinition unnamed;
    if (index < 0 || index >= getEntryCount()) return unnamed;
    return entries[static_cast<size_t>(index)];
}

std::string cCommandDefinition::placeholderText() const
{
    if (entries.empty()) return templateText;
    std::string out;
    size_t k = 0;
    for (char c : templateText) {
        if (c == '~' && k < entries.size())
            out += placeholderFor(entries[k++]);
        else
            out += c;
    }
    return out;
}

bool readCommandDefinitions(cCommandCatalogue& catalogue, const std::string& path)
{
    std::string text;
    if (!readWholeFile(path, text)) return false;
    cCommandFileReader in(text);
    cCommandCatalogue read;
    try {
        for (;;) {
            cCommandDefinition def;
            const eBlock result = readBlock(in, def);
            if (result == eBlock::Damaged) return false;
            if (result == eBlock::End) break;
            read.push_back(std::move(def));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    catalogue = std::move(read);
    return true;
}

bool writeCommandDefinitions(const cCommandCatalogue& catalogue, const std::string& path)
{
    std::ostringstream out;
    for (const cCommandDefinition& def : catalogue) {
        const std::string& templateText = def.getTemplate();
        if (def.getName().empty() || templateText.empty() || !quotable(def.getName()) || !quotable(templateText))
            return false;
        if (std::count(templateText.begin(), templateText.end(), '~') != def.getEntryCount()) return false;
        out << '"' << def.getName() << "\" \"" << templateText << "\"\n";
        for (const cEntryDefinition& e : def.getEntryDefinitions()) {
            const int32_t kind = e.getKind();
            out << "    " << (kind == kEntryUnnamed || !*entryKindKeyword(kind) ? UnnamedKeyword : entryKindKeyword(kind));
            if (hasIntegerRange(kind)) {
                out << ' ' << e.getMinimum() << ' ' << e.getMaximum();
            } else if (kind == kEntryFloat) {
                out << ' ' << floatWord(e.getFloatMinimum()) << ' ' << floatWord(e.getFloatMaximum());
            } else if (kind == kEntryChoice) {
                out << ' ' << e.getOptions().size();
                for (const std::string& option : e.getOptions()) {
                    if (!quotable(option)) return false;
                    out << " \"" << option << '"';
                }
            }
            out << '\n';
        }
        out << '\n';
    }
    const std::string bytes = out.str();
    return writeFileReplacing(path, [&bytes](FILE* f) {
        return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    });
}

const cCommandDefinition* findCommandDefinition(const cCommandCatalogue& catalogue, const std::string& name)
{
    for (const cCommandDefinition& def : catalogue)
        if (def.getName() == name) return &def;
    return nullptr;
}

int32_t findCommandDefinitionIndex(const cCommandCatalogue& catalogue, const std::string& name)
{
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].getName() == name) return static_cast<int32_t>(i);
    return 0;
}

bool newLineForCommand(const cCommandCatalogue& catalogue, const std::string& name, cScriptLine& line)
{
    const cCommandDefinition* def = findCommandDefinition(catalogue, name);
    if (!def) return false;
    line.clear();
    line.setCommand(def->getName());
    line.setEntryCount(def->getEntryCount());
    for (int32_t i = 0; i < def->getEntryCount(); ++i) {
        const cEntryDefinition& d = def->getEntryDefinition(i);
        cScriptEntry& e = *line.entryAt(i);
        e.setType(d.getKind());
        if (d.getKind() == kEntryBool)
            e.setBool(true);
        else if (cScriptEntry::isValueKind(d.getKind()))
            e.setLength(d.getMinimum());
        else if (cScriptEntry::isTextKind(d.getKind()))
            e.setText(std::string());
    }
    return true;
}

// ---------------------------------------------------------------------------

const char* const cProgramCommandCatalogue::DefaultPath = "Data/Commands.mla";

bool cProgramCommandCatalogue::load(const std::string& path)
{
    if (!readCommandDefinitions(catalogue, path)) return false;
    loaded = true;
    return true;
}

bool cProgramCommandCatalogue::ensureLoaded() { return loaded || load(DefaultPath); }

cProgramCommandCatalogue& programCommandCatalogue()
{
    static cProgramCommandCatalogue catalogue;
    return catalogue;
}

bool loadCommandCatalogueAtStartup()
{
    if (programCommandCatalogue().load()) return true;
    std::cerr << "Qirth 2: the command catalogue " << cProgramCommandCatalogue::DefaultPath
              << " could not be read; the script editor will try again when it opens\n";
    return false;
}

}  // namespace namespace_ScriptEditor
