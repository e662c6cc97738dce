// The .map format: the map body's writer, the reader of every section
// version, and whole-file saving and loading.
//
// The file is a run of sections, each a marker text followed by its data,
// with no lengths and no end marker: "BASE MAP DATA", "ACTIVABLE OBJECTS
// VERSION 6", "DOOR DATA VERSION 3", "SCRIPT TRIGGER DATA VERSION 2", "ITEMS
// ON MAP" and "GAME INFORMATION VERSION 8" as written; older versions of
// each and "BLOOD STAINS" are read too.
#include "map/map_file.h"

#include <algorithm>
#include <optional>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "map/creature_token_list.h"
#include "map/map_file_fields.h"
#include "map/map_game_services.h"
#include "map/map_information.h"
#include "map/map_window_link.h"

namespace {

// The largest map read from a stream whose size is unknown.
constexpr int64_t kMaxSquaresUnsized = 4096LL * 4096LL;

// The version of an object, door or trigger marker; 0 for any other text.
int versionOf(const std::string& marker, const std::string& base, int newest)
{
    if (marker == base) return 1;
    const std::string prefix = base + " VERSION ";
    if (marker.size() != prefix.size() + 1 || marker.compare(0, prefix.size(), prefix) != 0) return 0;
    const int v = marker.back() - '0';
    return v >= 2 && v <= newest ? v : 0;
}

// What a file holds, read whole before the map changes.
struct cMapFileContents {
    bool hasBase = false;
    float originX = 0.0f;
    float originY = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<cMapSquare> squares;
    std::vector<cActivableObject> objects;
    std::vector<cDoor> doors;
    std::vector<cScriptTrigger> triggers;
    std::vector<cFloorItem> floorItems;
    tBloodStainList bloodStains;
    std::optional<cMapInformation> information;
};

bool readBaseMapData(FILE* f, cMapFileContents& out)
{
    bool ok = true;
    out.originX = readFloat(f, &ok);
    out.originY = readFloat(f, &ok);
    out.width = readInt32(f, &ok);
    out.height = readInt32(f, &ok);
    if (!ok || out.width < 0 || out.height < 0) return false;
    // A map's squares always follow in full: a size the rest of the file
    // cannot hold is damage, not a map.
    const int64_t cells = static_cast<int64_t>(out.width) * out.height;
    if (!countFits(f, cells, kSquareRecordSize)) return false;
    if (remainingBytes(f) < 0 && cells > kMaxSquaresUnsized) return false;
    const int32_t count = readBoundedCount(f, kSquareRecordSize, &ok);
    if (!ok) return false;
    // Every square starts empty; the file's squares fill them from the first.
    out.squares.assign(static_cast<size_t>(cells), cMapSquare());
    const int64_t kept = std::min<int64_t>(count, cells);
    std::vector<uint8_t> bytes(static_cast<size_t>(kept) * kSquareRecordSize);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) return false;
    for (int64_t i = 0; i < kept; ++i) out.squares[static_cast<size_t>(i)].fromBytes(&bytes[static_cast<size_t>(i) * 12]);
    // Squares beyond the map are passed over so the next section stays in step.
    uint8_t surplus[kSquareRecordSize];
    for (int64_t i = kept; i < count; ++i)
        if (std::fread(surplus, 1, sizeof surplus, f) != sizeof surplus) return false;
    out.hasBase = true;
    return true;
}

template <class Record, class ReadOne>
bool readList(FILE* f, int32_t minSize, std::vector<Record>& out, ReadOne readOne)
{
    bool ok = true;
    const int32_t count = readBoundedCount(f, minSize, &ok);
    if (!ok) return false;
    std::vector<Record> records;
    for (int32_t i = 0; i < count; ++i) {
        Record record;
        readOne(record, &ok);
        if (!ok) return false;
        records.push_back(record);
    }
    out.swap(records);
    return true;
}

// One section after its marker; false when it is cut short or damaged.
// known is cleared for a marker the reader does not know.
bool readSection(FILE* f, const std::string& marker, cMapFileContents& out, bool& known)
{
    known = true;
    if (marker == "BASE MAP DATA") return readBaseMapData(f, out);
    if (const int v = versionOf(marker, "ACTIVABLE OBJECTS", kNewestObjectVersion))
        return readList(f, activableObjectMinSize(v), out.objects,
                        [&](cActivableObject& o, bool* ok) { o.read(f, v, ok); });
    if (marker == "ITEMS ON MAP")
        return readList(f, kFloorItemMinSize, out.floorItems, [&](cFloorItem& item, bool* ok) { item.read(f, ok); });
    if (const int v = versionOf(marker, "DOOR DATA", kNewestDoorVersion))
        return readList(f, doorMinSize(v), out.doors, [&](cDoor& d, bool* ok) { d.read(f, v, ok); });
    if (const int v = versionOf(marker, "SCRIPT TRIGGER DATA", 2))
        return readList(f, triggerMinSize(v), out.triggers, [&](cScriptTrigger& t, bool* ok) { t.read(f, v, ok); });
    if (const int v = cMapInformation::gameInformationVersion(marker)) {
        cMapInformation information;
        bool ok = true;
        information.readGameInformation(f, v, &ok);
        if (ok) out.information = information;
        return ok;
    }
    if (marker == "BLOOD STAINS") return readBloodStains(out.bloodStains, f);
    known = false;
    return true;
}

bool atEndOfFile(FILE* f)
{
    const int c = std::fgetc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Writing

bool cMapData::write(FILE* f) const
{
    bool good = writeMapText("BASE MAP DATA", f);
    good = writeFloat(viewScreenX, f) && good;
    good = writeFloat(viewScreenY, f) && good;
    good = writeInt32(width, f) && good;
    good = writeInt32(height, f) && good;
    const size_t cells = std::min(squares.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
    good = writeInt32(static_cast<int32_t>(cells), f) && good;
    std::vector<uint8_t> bytes(cells * kSquareRecordSize);
    for (size_t i = 0; i < cells; ++i) squares[i].toBytes(&bytes[i * kSquareRecordSize]);
    if (!bytes.empty()) good = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && good;

    // Objects of one pixel are left out of the file (the map keeps them, so
    // its working list and its as-loaded copy stay index for index).
    good = writeMapText("ACTIVABLE OBJECTS VERSION 6", f) && good;
    const auto written = std::count_if(activableObjects.begin(), activableObjects.end(),
                                       [](const cActivableObject& o) { return !o.isSinglePixel(); });
    good = writeInt32(static_cast<int32_t>(written), f) && good;
    for (const cActivableObject& object : activableObjects)
        if (!object.isSinglePixel()) good = object.write(f) && good;

    good = writeMapText("DOOR DATA VERSION 3", f) && good;
    good = writeInt32(getDoorCount(), f) && good;
    for (const cDoor& door : doors) good = door.writeSectionFields(f) && good;

    good = writeMapText("SCRIPT TRIGGER DATA VERSION 2", f) && good;
    good = writeInt32(getScriptTriggerCount(), f) && good;
    for (const cScriptTrigger& trigger : scriptTriggers) {
        good = trigger.write(f) && good;
        good = writeByte(trigger.getAllowScriptDuringCombat(), f) && good;
    }

    good = writeMapText("ITEMS ON MAP", f) && good;
    good = writeInt32(static_cast<int32_t>(floorItems.size()), f) && good;
    for (const cFloorItem& item : floorItems) good = item.write(f) && good;
    return good;
}

// ---------------------------------------------------------------------------
// Reading

eMapReadResult cMapData::read(FILE* file, cMapInformation& information, cMapWindowLink* window,
                              bool keepRunTimeState)
{
    // The rest of the file is parsed from memory: the readers bound every
    // count by what is left, which a file would answer with system calls.
    const cMemoryStream memory(readRemainingBytes(file));
    FILE* f = memory.get();
    if (!f) return eMapReadResult::kFailed;
    cMapFileContents contents;
    eMapReadResult result = eMapReadResult::kRead;
    while (!atEndOfFile(f)) {
        bool ok = true;
        const std::string marker = readString(f, &ok);
        if (!ok) return eMapReadResult::kFailed;
        if (marker.empty()) break;
        bool known = true;
        if (!readSection(f, marker, contents, known)) return eMapReadResult::kFailed;
        if (!known) {
            // No section carries its length: nothing after an unknown marker
            // can be trusted.
            result = eMapReadResult::kStoppedEarly;
            break;
        }
    }

    if (contents.hasBase) {
        viewScreenX = contents.originX;
        viewScreenY = contents.originY;
        clear();
        width = contents.width;
        height = contents.height;
        allocate();
        if (tokenList) tokenList->setMapWindow(window);
        squares.swap(contents.squares);
        // The grids and their rebuild cache described the previous map.
        std::fill(obstacleGrid.begin(), obstacleGrid.end(), 0);
        std::fill(occupancyGrid.begin(), occupancyGrid.end(), 0);
        std::fill(sightGrid.begin(), sightGrid.end(), 0);
        obstacleGridCreature = nullptr;
        if (gameServices) gameServices->setGridsStale(true);
    }
    // A read replaces every list it could hold, so a missing section never
    // leaves the previous map's objects behind.
    activableObjects.swap(contents.objects);
    activableObjectsCopy.clear();
    doors.swap(contents.doors);
    doorsCopy.clear();
    scriptTriggers.swap(contents.triggers);
    scriptTriggersCopy.clear();
    floorItems.swap(contents.floorItems);
    floorItemsCopy.clear();
    bloodStains.swap(contents.bloodStains);
    if (contents.information)
        information = *contents.information;
    else
        information.reset();

    if (!keepRunTimeState) {
        resetTransientState();
        configureWeather();
        waterSplashes.clear();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Whole files

bool writeMapFile(const cMapData& map, const cMapInformation& information, FILE* f)
{
    const bool body = map.write(f);
    return information.writeGameInformation(f) && body;
}

bool saveMapFile(const cMapData& map, const cMapInformation& information, const std::string& path)
{
    return writeFileReplacing(path, [&](FILE* f) { return writeMapFile(map, information, f); });
}

eMapReadResult loadMapFile(cMapData& map, cMapInformation& information, const std::string& path,
                           cMapWindowLink* window, bool keepRunTimeState)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return eMapReadResult::kFailed;
    const eMapReadResult result = map.read(f, information, window, keepRunTimeState);
    std::fclose(f);
    return result;
}

std::string mapTitleWithoutStar(const std::string& title)
{
    if (!title.empty() && title.back() == '*') return title.substr(0, title.size() - 1);
    return title;
}

std::string mapFileNameFromTitle(const std::string& title) { return mapTitleWithoutStar(title) + ".map"; }

void repointPicturePaths(cMapInformation& information, const std::string& moduleName)
{
    if (moduleName.empty()) return;
    for (std::string* path : {&information.backdropPicture, &information.overlayPicture}) {
        if (path->empty()) continue;
        std::vector<std::string> parts;
        splitString(*path, parts, '/');
        if (parts.size() < 2 || parts[0] != "Modules" || parts[1] == moduleName) continue;
        std::string repointed = "Modules/" + moduleName;
        for (size_t i = 2; i < parts.size(); ++i) repointed += "/" + parts[i];
        *path = repointed;
    }
}
