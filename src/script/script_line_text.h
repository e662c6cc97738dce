// How the editors show a script line: one rich text built from the
// command's template, every "~" replaced by its entry's value between "(*"
// and "*)", indented and coloured by the line's depth inside "If " ... "Else"
// ... "End if" blocks.
#pragma once

#include <cstdint>
#include <string>

#include "script/command_catalogue.h"
#include "script/script.h"

struct cFlaggedInt;

namespace namespace_ScriptEditor {

struct cLineColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    bool operator==(const cLineColour& o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
};

// True for a line that begins a conditional block ("If " as its first three
// characters), and for the lines that continue and close one.
bool opensBlock(const cScriptLine& line);
bool isElseLine(const cScriptLine& line);
bool isEndIfLine(const cScriptLine& line);

// The depth of the line (found by identity) in the script's blocks: walking
// from the first line, a line after an "If " or "Else" line goes one deeper,
// and an "Else" or "End if" line one shallower (never below 0), so "Else" and
// "End if" stand at the depth of their "If ". A line that is not in the script
// gets the depth after the last line.
int32_t lineNestingDepth(const cScript& script, const cScriptLine* line);

// The colour of a line at a depth: control lines ("If ", "Else", "End if")
// a darker shade of the hue of the lines they hold.
cLineColour lineColour(const cScriptLine& line, int32_t depth);

// Puts 7 spaces per depth level in front of the text.
std::string indentLineText(const std::string& text, int32_t depth);

// Appends the line's text to out. script: the script holding the line, for
// the depth (may be null without nest); selection: none, or the entry being
// edited when set (the other entries then become links "@(*...*)|NN@");
// colour: receives the line's colour when given; shorten cuts long texts for
// list rows (16 characters, 64 in a "Comment"); markEntries shows every
// entry in dark red; nest indents and colours by depth. Returns false, out
// unchanged, when the catalogue lacks the line's command.
bool formatLineText(const cCommandCatalogue& catalogue, std::string& out, const cScriptLine& line,
                    const cScript* script, const cFlaggedInt* selection, cLineColour* colour, bool shorten,
                    bool markEntries, bool nest);

}  // namespace namespace_ScriptEditor
