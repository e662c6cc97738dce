// Fuzz harness of the .map reader. A failed read must leave the map and its
// information loaded before exactly as they were; a successful read, written
// back and read again, must write the same bytes once more. (The input itself
// need not come back byte for byte: older section versions, blood stains,
// surplus squares and one-pixel objects are read but not written as read.)
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "map/map_data.h"
#include "map/map_file.h"
#include "map/map_information.h"

namespace {

std::string tempPath(const char* suffix)
{
    return "/tmp/qirth2_map_file_fuzz_" + std::to_string(getpid()) + suffix;
}

std::string bytesOf(const cMapData& map, const cMapInformation& information)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f) __builtin_trap();
    if (!writeMapFile(map, information, f)) __builtin_trap();
    std::fclose(f);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

// A small map with something in every list, as a map loaded before.
void loadKnownMap(cMapData& map, cMapInformation& information)
{
    map.resize(3, 2);
    map.getSquare(1, 1)->setType(9);
    cActivableObject chest;
    chest.setRect(0, 63, 0, 63);
    chest.setName("Chest");
    map.getActivableObjects().push_back(chest);
    map.addDoor(cDoor());
    map.addScriptTrigger(cScriptTrigger());
    map.getFloorItems().push_back(cFloorItem());
    map.getBloodStains().push_back({1, 2, 3});
    information.mapName = "Known";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = tempPath(".map");
    std::remove(input.c_str());
    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }

    cMapData map;
    cMapInformation information;
    loadKnownMap(map, information);
    const std::string before = bytesOf(map, information);
    const eMapReadResult result = loadMapFile(map, information, input, nullptr, false);
    if (result == eMapReadResult::kFailed) {
        if (bytesOf(map, information) != before || map.getBloodStains().size() != 1) __builtin_trap();
    } else {
        const std::string first = tempPath("_1.map");
        std::remove(first.c_str());
        FILE* f = std::fopen(first.c_str(), "wb");
        if (!f) __builtin_trap();
        if (!writeMapFile(map, information, f)) __builtin_trap();
        std::fclose(f);
        cMapData again;
        cMapInformation againInformation;
        if (loadMapFile(again, againInformation, first, nullptr, false) != eMapReadResult::kRead) __builtin_trap();
        if (bytesOf(again, againInformation) != bytesOf(map, information)) __builtin_trap();
        std::remove(first.c_str());
    }
    std::remove(input.c_str());
    return 0;
}
