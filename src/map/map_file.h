#pragma once
// Saving and loading whole .map files: the map body (cMapData::write) and
// the game-information section after it, and the names a map view gives its
// file.
#include <cstdio>
#include <string>

#include "map/map_data.h"

class cMapInformation;
class cMapWindowLink;

// The body and then "GAME INFORMATION VERSION 8"; false when a write failed.
bool writeMapFile(const cMapData& map, const cMapInformation& information, FILE* f);
// Writes the file whole (temporary file, then rename): false, and the file
// as it was, when anything failed.
bool saveMapFile(const cMapData& map, const cMapInformation& information, const std::string& path);
// Reads the file into the map and the information (see cMapData::read); a
// file that cannot be opened fails with both left as they were. Loads that
// only look a map up (scripts, the item editor) keep the run-time state so
// they never stop the game's sounds.
eMapReadResult loadMapFile(cMapData& map, cMapInformation& information, const std::string& path,
                           cMapWindowLink* window, bool keepRunTimeState);

// A map view's title without its unsaved-changes mark (one trailing "*").
std::string mapTitleWithoutStar(const std::string& title);
// The title without the mark, followed by ".map".
std::string mapFileNameFromTitle(const std::string& title);
// Backdrop and overlay paths that point into another module's folder
// ("Modules/<other>/...") are pointed into this module's folder; other paths,
// and every path when the module name is empty, stay as they are.
void repointPicturePaths(cMapInformation& information, const std::string& moduleName);
