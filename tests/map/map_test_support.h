#pragma once
// Shared helpers of the map tests: a byte builder for hand-made files, a
// temporary file, a map with something in every stored field, and a fake map
// window.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "map/map_data.h"
#include "map/map_information.h"
#include "map/map_window_link.h"

namespace maptest {

// Little-endian fields as the map files store them.
struct Bytes {
    std::string data;

    Bytes& i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) data += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& f32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return i32(static_cast<int32_t>(bits));
    }
    Bytes& u8(int v)
    {
        data += static_cast<char>(v & 0xFF);
        return *this;
    }
    Bytes& str(const std::string& s)
    {
        i32(static_cast<int32_t>(s.size()));
        data += s;
        data += '\0';
        return *this;
    }
    Bytes& raw(const std::string& s)
    {
        data += s;
        return *this;
    }
};

// A file under /tmp named for the test process, removed at the end.
class TempFile {
public:
    explicit TempFile(const std::string& tag)
        : path("/tmp/qirth2_map_test_" + std::to_string(::getpid()) + "_" + tag)
    {
    }
    ~TempFile()
    {
        std::remove(path.c_str());
        std::remove((path + ".tmp").c_str());
    }
    void write(const std::string& bytes) const
    {
        // A new file each time: truncating one makes some file systems flush it.
        std::remove(path.c_str());
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::string read() const
    {
        std::string out;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return out;
        char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
        std::fclose(f);
        return out;
    }

    std::string path;
};

// A window showing a map: its information and a 1000 x 730 view at the origin.
class FakeWindow : public cMapWindowLink {
public:
    cMapInformation& getMapInformation() override { return information; }
    int32_t getScrollX() const override { return scrollX; }
    int32_t getScrollY() const override { return scrollY; }
    int32_t getViewWidth() const override { return viewWidth; }
    int32_t getViewHeight() const override { return viewHeight; }
    int32_t getMapWidth() const override { return mapWidth; }
    int32_t getMapHeight() const override { return mapHeight; }
    void updateSoundSources(bool) override { ++soundUpdates; }
    std::vector<int8_t> computeSightGrid(const cFlaggedRect& area, int32_t range, bool squeezing) override
    {
        lastArea = area;
        lastRange = range;
        lastSqueezing = squeezing;
        return sight;
    }
    std::pair<int32_t, int32_t> getDragSquareOffset() const override { return dragOffset; }
    void endDrag() override { ++dragEnds; }

    cMapInformation information;
    int32_t scrollX = 0, scrollY = 0, viewWidth = 1000, viewHeight = 730, mapWidth = 0, mapHeight = 0;
    int soundUpdates = 0;
    std::vector<int8_t> sight;
    cFlaggedRect lastArea;
    int32_t lastRange = 0;
    bool lastSqueezing = false;
    std::pair<int32_t, int32_t> dragOffset{0, 0};
    int dragEnds = 0;
};

// Something in every stored field of the map and its information.
void fillMap(cMapData& map, cMapInformation& info);
// Every stored field of two maps, compared (memory-only fields are not).
void expectSameStoredMap(const cMapData& a, const cMapData& b);
// The bytes a map and its information are written as.
std::string writtenBytes(const cMapData& map, const cMapInformation& info);

}  // namespace maptest
