#include "editor/script_entry_positions.h"

#include <memory>

#include "map/map_data.h"
#include "map/map_file.h"
#include "map/map_information.h"
#include "module/module_paths.h"
#include "platform/paths.h"

namespace namespace_ScriptEntries {

using namespace_ScriptEditor::cCommandCatalogue;
using namespace_ScriptEditor::cScriptLine;

namespace {

enum class eLookup { kDoor, kObject };

// Where each command keeps its map, X, Y and (doors) side entries.
struct cPositionEntries {
    const char* command;
    eLookup lookup;
    int32_t map, x, y, side;
};

// In the order the confirmation runs them.
const cPositionEntries kCommands[] = {
    {"Edit door", eLookup::kDoor, 0, 1, 2, 3},
    {"Get door data", eLookup::kDoor, 2, 3, 4, 5},
    {"Edit activable object", eLookup::kObject, 0, 1, 2, -1},
    {"Get zone data", eLookup::kObject, 2, 3, 4, -1},
    {"Process item in activable object", eLookup::kObject, 3, 4, 5, -1},
    {"Display inventory with items in activable object", eLookup::kObject, 0, 1, 2, -1},
    {"Remove party equipment and place it in container", eLookup::kObject, 0, 1, 2, -1},
};

// The map of a line: the open map of its title, or a copy read from the
// module folder (held by owned). Null when neither can be had; a map name
// that could leave the module folder is not read.
const cMapData* lineMap(const std::string& mapName, const cScriptMapSource& source, std::unique_ptr<cMapData>& owned)
{
    if (mapName.size() >= 4 && source.findOpenMap)
        if (const cMapData* open = source.findOpenMap(mapName.substr(0, mapName.size() - 4))) return open;
    if (source.moduleFolder.empty() || !isSafeModuleName(mapName)) return nullptr;
    const std::string path = resolvePathNoCase(joinPath(source.moduleFolder, mapName)).string();
    owned = std::make_unique<cMapData>();
    cMapInformation information;
    if (loadMapFile(*owned, information, path, nullptr, true) == eMapReadResult::kFailed) return nullptr;
    return owned.get();
}

bool align(const cPositionEntries& entries, const std::string& command, cScriptLine& line,
           const cCommandCatalogue& catalogue, const cScriptMapSource& source)
{
    if (command != entries.command || line.getCommand() != command) return false;
    if (!namespace_ScriptEditor::findCommandDefinition(catalogue, command)) return false;
    namespace_ScriptEditor::cScriptEntry* xEntry = line.entryAt(entries.x);
    namespace_ScriptEditor::cScriptEntry* yEntry = line.entryAt(entries.y);
    if (!xEntry || !yEntry) return false;
    const std::string mapName = line.getEntry(entries.map).getText();
    const int32_t x = xEntry->getLength();
    const int32_t y = yEntry->getLength();

    std::unique_ptr<cMapData> owned;
    const cMapData* map = lineMap(mapName, source, owned);
    if (!map) return false;
    int32_t newX = x, newY = y;
    if (entries.lookup == eLookup::kDoor) {
        const std::vector<cGridSquare> squares = map->doorSquares(line.getEntry(entries.side).getText(), x, y);
        if (squares.empty()) return false;
        newX = squares.front().x;
        newY = squares.front().y;
    } else {
        const cFlaggedInt found = map->findActivableObjectAt(x, y);
        if (!found.isSet()) return false;
        const cActivableObject& object = map->getActivableObjects()[static_cast<size_t>(found.getValue())];
        newX = object.getLeft();
        newY = object.getTop();
    }
    xEntry->setLength(newX);
    yEntry->setLength(newY);
    return newX != x || newY != y;
}

bool alignKind(eLookup kind, const std::string& command, cScriptLine& line, const cCommandCatalogue& catalogue,
               const cScriptMapSource& source)
{
    for (const cPositionEntries& entries : kCommands)
        if (entries.lookup == kind && align(entries, command, line, catalogue, source)) return true;
    return false;
}

}  // namespace

bool alignDoorPosition(const std::string& command, cScriptLine& line, const cCommandCatalogue& catalogue,
                       const cScriptMapSource& source)
{
    return alignKind(eLookup::kDoor, command, line, catalogue, source);
}

bool alignObjectPosition(const std::string& command, cScriptLine& line, const cCommandCatalogue& catalogue,
                         const cScriptMapSource& source)
{
    return alignKind(eLookup::kObject, command, line, catalogue, source);
}

bool alignScriptEntryPositions(cScriptLine& line, const cCommandCatalogue& catalogue, const cScriptMapSource& source)
{
    bool changed = false;
    for (const cPositionEntries& entries : kCommands)
        changed = align(entries, entries.command, line, catalogue, source) || changed;
    return changed;
}

}  // namespace namespace_ScriptEntries
