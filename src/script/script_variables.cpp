#include "script/script_variables.h"

namespace namespace_ScriptEditor {

namespace {

// Rounds of expansion and the text size beyond which expansion stops.
const int MaxRounds = 64;
const size_t MaxExpandedSize = 1u << 20;

// One left-to-right pass: every reference to an existing variable is
// replaced, the scan going on after the inserted value. True when any was.
bool expandOnce(std::string& text, const cScriptVariables& variables)
{
    bool replaced = false;
    size_t at = text.find('{');
    while (at != std::string::npos) {
        const size_t close = text.find('}', at + 1);
        if (close == std::string::npos) break;
        std::string value;
        if (variables.findValue(text.substr(at + 1, close - at - 1), value)) {
            text.replace(at, close + 1 - at, value);
            replaced = true;
            if (text.size() > MaxExpandedSize) break;
            at = text.find('{', at + value.size());
        } else {
            at = text.find('{', at + 1);
        }
    }
    return replaced;
}

}  // namespace

std::string expandScriptVariables(const std::string& text, const cScriptVariables& variables)
{
    if (text.find('{') == std::string::npos) return text;
    std::string out = text;
    for (int round = 0; round < MaxRounds && out.size() <= MaxExpandedSize; ++round)
        if (!expandOnce(out, variables)) break;
    return out;
}

}  // namespace namespace_ScriptEditor
