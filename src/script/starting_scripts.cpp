#include "script/starting_scripts.h"

#include <initializer_list>
#include <utility>

namespace namespace_ScriptEditor {

namespace {

// Appends a new line of the command with the given entry texts (by index);
// false when the catalogue lacks the command or the line such an entry.
bool append(const cCommandCatalogue& catalogue, cScript& script, const std::string& command,
            std::initializer_list<std::pair<int32_t, const char*>> texts = {})
{
    cScriptLine line;
    if (!newLineForCommand(catalogue, command, line)) return false;
    for (const auto& text : texts) {
        cScriptEntry* entry = line.entryAt(text.first);
        if (!entry) return false;
        entry->setText(text.second);
    }
    script.appendLine(line);
    return true;
}

bool appendDialogue(const cCommandCatalogue& catalogue, cScript& script, const char* text)
{
    return append(catalogue, script, "Set dialog", {{0, text}, {2, "Yellow"}, {4, "100"}, {7, "Creature Name"}});
}

}  // namespace

bool buildDialogueStartingScript(const cCommandCatalogue& catalogue, cScript& script)
{
    cScript built;
    const bool good = append(catalogue, built, "Scroll to character", {{1, "Normal speed"}}) &&
                      append(catalogue, built, "If never talked to") &&
                      appendDialogue(catalogue, built, "Greetings, travellers. What brings you here?") &&
                      append(catalogue, built, "Else") &&
                      appendDialogue(catalogue, built, "Welcome back, friends.") &&
                      append(catalogue, built, "End if") &&
                      append(catalogue, built, "Add dialog answer", {{0, "Farewell."}, {1, "Blue"}}) &&
                      append(catalogue, built, "Add dialog answer", {{0, "Prepare to fight!"}, {1, "Red"}}) &&
                      append(catalogue, built, "Display dialog") &&
                      append(catalogue, built, "If selected answer", {{0, "Prepare to fight!"}}) &&
                      append(catalogue, built, "Set attitude", {{1, "Attacks the PCs and their allies"}}) &&
                      append(catalogue, built, "End if");
    if (good) script = std::move(built);
    return good;
}

bool buildRoomTriggerStartingScript(const cCommandCatalogue& catalogue, cScript& script)
{
    cScript built;
    const bool good =
        append(catalogue, built, "Set dialog",
               {{0, "You notice something here."}, {1, "{PARTY LEADER}"}, {2, "Yellow"}, {4, "100"}}) &&
        append(catalogue, built, "Display dialog") && append(catalogue, built, "Remove script trigger");
    if (good) script = std::move(built);
    return good;
}

bool writeStartingScripts(const cCommandCatalogue& catalogue, const std::string& folder)
{
    cScript dialogue, trigger;
    return buildDialogueStartingScript(catalogue, dialogue) && buildRoomTriggerStartingScript(catalogue, trigger) &&
           dialogue.save(folder + "/AutoScriptForDialogue.mls") &&
           trigger.save(folder + "/AutoScriptForRoomTriggers.mls");
}

}  // namespace namespace_ScriptEditor
