// The scripts a new script of the editor starts from: the program folder's
// "Data/AutoScriptForDialogue.mls" (a creature's new dialogue script) and
// "Data/AutoScriptForRoomTriggers.mls" (a script trigger's new script). They
// are built from the command catalogue, so every line has its command's
// entries with their kinds, and written with the script writer.
#pragma once

#include <string>

#include "script/command_catalogue.h"
#include "script/script.h"

namespace namespace_ScriptEditor {

// A greeting that differs on the first meeting, two answers and the block of
// the hostile one. The creature's dialogue page puts the creature's tag into
// entry 0 of "Set attitude", "If never talked to" and "Scroll to character"
// and into entry 1 of "Set dialog"; those entries are left empty here.
// False when the catalogue lacks one of the commands.
bool buildDialogueStartingScript(const cCommandCatalogue& catalogue, cScript& script);
// A message to the party, then the removal of the trigger so that it runs
// once. The trigger dialog puts the trigger's number into entry 0 and the
// map's file name into entry 1 of "Remove script trigger".
bool buildRoomTriggerStartingScript(const cCommandCatalogue& catalogue, cScript& script);

// Builds both and saves them into folder under their file names.
bool writeStartingScripts(const cCommandCatalogue& catalogue, const std::string& folder);

}  // namespace namespace_ScriptEditor
