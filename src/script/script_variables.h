// Game variables as scripts see them: named texts that "{" + name + "}"
// refers to inside entry texts. The store itself belongs to the party state;
// scripts reach it through this interface.
#pragma once

#include <string>

namespace namespace_ScriptEditor {

class cScriptVariables {
public:
    virtual ~cScriptVariables() = default;
    // True, with its value, when a variable of that name exists.
    virtual bool findValue(const std::string& name, std::string& value) const = 0;
};

// No variables at all (one-line scripts built outside a game, tests).
class cNoScriptVariables : public cScriptVariables {
public:
    bool findValue(const std::string&, std::string&) const override { return false; }
};

// Replaces every "{" + name + "}" whose name is an existing variable by the
// variable's value, again and again until no such reference is left;
// references to missing variables stay as written. A text without "{" comes
// back unchanged. Values that keep referring to each other stop being
// expanded after a bounded number of rounds (or when the text grows past a
// bound), so a variable holding its own reference cannot hang the game.
std::string expandScriptVariables(const std::string& text, const cScriptVariables& variables);

}  // namespace namespace_ScriptEditor
