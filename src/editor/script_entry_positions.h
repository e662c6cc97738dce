// Positions of doors and activable objects in script lines. Seven script
// commands name a door, an activable zone or an activable object by a map and
// a position; the user may give any square of a door or any point inside an
// object, while the commands expect the door's first square and the object's
// top-left corner. When the script-entry editor confirms a line, these
// operations look the door or object up in the map and write its reference
// position into the line's X and Y entries (directly into their values; the
// editor's changed flag is not touched). A line of another command, a map
// that cannot be read, a side text that names no side, or a position with no
// door or object leaves the line as it was.
#pragma once

#include <functional>
#include <string>

#include "script/command_catalogue.h"

class cMapData;

namespace namespace_ScriptEntries {

// Where a line's map comes from: the map open in a map tab of the module
// editor under that title (the map file name without ".map"), unsaved changes
// included, or else the file in the module folder.
struct cScriptMapSource {
    std::string moduleFolder;
    // The open map shown under the title, or null; may be empty (no tabs).
    std::function<const cMapData*(const std::string& title)> findOpenMap;
};

// "Edit door" and "Get door data": X and Y become the first square of the
// door on the line's side of square (X, Y). True when the line changed.
bool alignDoorPosition(const std::string& command, namespace_ScriptEditor::cScriptLine& line,
                       const namespace_ScriptEditor::cCommandCatalogue& catalogue, const cScriptMapSource& source);
// "Edit activable object", "Get zone data", "Process item in activable
// object", "Display inventory with items in activable object" and "Remove
// party equipment and place it in container": X and Y become the top-left
// corner of the smallest object holding pixel (X, Y). True when the line
// changed.
bool alignObjectPosition(const std::string& command, namespace_ScriptEditor::cScriptLine& line,
                         const namespace_ScriptEditor::cCommandCatalogue& catalogue, const cScriptMapSource& source);
// The confirmation's sequence: all seven, in the order "Edit door", "Get door
// data", "Edit activable object", "Get zone data", "Process item in activable
// object", "Display inventory with items in activable object", "Remove party
// equipment and place it in container" (at most one applies to a line).
bool alignScriptEntryPositions(namespace_ScriptEditor::cScriptLine& line,
                               const namespace_ScriptEditor::cCommandCatalogue& catalogue,
                               const cScriptMapSource& source);

}  // namespace namespace_ScriptEntries
