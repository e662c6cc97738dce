#include "script/script_line_text.h"

#include <cstdio>

#include "base/flagged_int.h"

namespace namespace_ScriptEditor {

namespace {

const char* const Pound = "\xA3";

// The hues by depth, control lines first, all opaque.
const cLineColour ControlColours[6] = {{0, 0, 0, 255},   {170, 0, 0, 255}, {90, 40, 0, 255},
                                       {0, 10, 90, 255}, {0, 80, 0, 255},  {70, 0, 60, 255}};
const cLineColour OtherColours[6] = {{0, 0, 0, 255},     {200, 10, 0, 255}, {120, 50, 10, 255},
                                     {10, 20, 120, 255}, {10, 110, 10, 255}, {90, 10, 80, 255}};

bool beginsWithIf(const std::string& command) { return command.compare(0, 3, "If ") == 0; }

// A text entry's value made safe for the markup: "|" becomes a space, "£"
// and "@" are left out.
std::string filteredText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '|')
            out += ' ';
        else if (c != '\xA3' && c != '@')
            out += c;
    }
    return out;
}

// The value of entry k between its marks, or false for a kind without any.
bool entryValue(const cScriptLine& line, const cScriptEntry& entry, int32_t kind, bool shorten, std::string& value)
{
    if (kind == kEntryChoice) {
        value = entry.getText();
    } else if (kind == kEntryBool) {
        value = entry.getBool() ? "True" : "False";
    } else if (cScriptEntry::isValueKind(kind)) {
        value = std::to_string(entry.getLength());
    } else if (cScriptEntry::isTextKind(kind)) {
        value = entry.getText();
        const size_t cut = line.getCommand() == "Comment" ? 64 : 16;
        if (shorten && value.size() > cut) value.resize(cut);
        value = filteredText(value);
    } else {
        return false;
    }
    return true;
}

void appendEntry(std::string& out, const cScriptLine& line, int32_t k, int32_t kind, const cFlaggedInt* selection,
                 bool shorten, bool markEntries)
{
    std::string value;
    if (!entryValue(line, line.getEntry(k), kind, shorten, value)) return;
    if (markEntries) {
        out += std::string(Pound) + "(*" + value + "*)|dark red" + Pound;
    } else if (!selection || !selection->isSet()) {
        out += "(*" + value + "*)";
    } else if (selection->getValue() == k) {
        out += std::string(Pound) + "(*" + value + "*)" + Pound;
    } else {
        char number[16];
        std::snprintf(number, sizeof number, "%.2i", static_cast<int>(k));
        out += "@(*" + value + "*)|" + number + "@";
    }
}

}  // namespace

bool opensBlock(const cScriptLine& line) { return beginsWithIf(line.getCommand()); }
bool isElseLine(const cScriptLine& line) { return line.getCommand() == "Else"; }
bool isEndIfLine(const cScriptLine& line) { return line.getCommand() == "End if"; }

int32_t lineNestingDepth(const cScript& script, const cScriptLine* line)
{
    int32_t depth = 0;
    for (int32_t i = 0; i < script.getLineCount(); ++i) {
        const cScriptLine& current = script.getLine(i);
        if (i > 0) {
            const cScriptLine& before = script.getLine(i - 1);
            if (opensBlock(before) || isElseLine(before)) ++depth;
        }
        if ((isEndIfLine(current) || isElseLine(current)) && depth > 0) --depth;
        if (&current == line) break;
    }
    return depth;
}

cLineColour lineColour(const cScriptLine& line, int32_t depth)
{
    const bool control = opensBlock(line) || isElseLine(line) || isEndIfLine(line);
    const int32_t index = ((control ? depth + 1 : depth) % 6 + 6) % 6;
    return control ? ControlColours[index] : OtherColours[index];
}

std::string indentLineText(const std::string& text, int32_t depth)
{
    if (depth <= 0) return text;
    return std::string(static_cast<size_t>(depth) * 7, ' ') + text;
}

bool formatLineText(const cCommandCatalogue& catalogue, std::string& out, const cScriptLine& line,
                    const cScript* script, const cFlaggedInt* selection, cLineColour* colour, bool shorten,
                    bool markEntries, bool nest)
{
    const int32_t depth = nest && script ? lineNestingDepth(*script, &line) : 0;
    if (colour) *colour = nest ? lineColour(line, depth) : cLineColour();
    const cCommandDefinition* def = findCommandDefinition(catalogue, line.getCommand());
    if (!def) return false;
    if (def->getEntryCount() == 0) {
        out += indentLineText(def->getTemplate(), depth);
        return true;
    }
    std::string text;
    int32_t k = 0;
    for (char c : def->getTemplate()) {
        if (c == '~' && k < line.getEntryCount()) {
            appendEntry(text, line, k, def->getEntryDefinition(k).getKind(), selection, shorten, markEntries);
            ++k;
        } else {
            text += c;
        }
    }
    std::string withoutBreaks;
    for (char c : text)
        if (c != '\n') withoutBreaks += c;
    out += nest ? indentLineText(withoutBreaks, depth) : withoutBreaks;
    return true;
}

}  // namespace namespace_ScriptEditor
