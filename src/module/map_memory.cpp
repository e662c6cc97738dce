#include "module/map_memory.h"

#include <algorithm>
#include <cstdio>

#include "base/binary_file.h"
#include "module/whole_file_read.h"
#include "platform/paths.h"

namespace {

std::size_t cellCount(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0) return 0;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

std::int8_t cMapMemoryEntry::getCell(std::int32_t column, std::int32_t row) const
{
    if (!contains(column, row)) return 0;
    const std::size_t i = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width;
    return i < cells.size() ? cells[i] : 0;
}

void cMapMemoryEntry::setCell(std::int32_t column, std::int32_t row, std::int8_t value)
{
    if (!contains(column, row)) return;
    const std::size_t i = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width;
    if (i < cells.size()) cells[i] = value;
}

bool cMapMemoryEntry::fitTo(std::int32_t newWidth, std::int32_t newHeight)
{
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    const std::size_t wanted = cellCount(newWidth, newHeight);
    if (newWidth == width && newHeight == height && cells.size() == wanted) return false;
    std::vector<std::int8_t> fitted(wanted, 0);
    const std::int32_t columns = std::min(width, newWidth);
    const std::int32_t rows = std::min(height, newHeight);
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c)
            fitted[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * newWidth] = getCell(c, r);
    width = newWidth;
    height = newHeight;
    cells.swap(fitted);
    return true;
}

cMapMemoryEntry* cMapMemory::find(const std::string& mapName)
{
    for (cMapMemoryEntry& e : entries)
        if (e.mapName == mapName) return &e;
    return nullptr;
}

const cMapMemoryEntry* cMapMemory::find(const std::string& mapName) const
{
    for (const cMapMemoryEntry& e : entries)
        if (e.mapName == mapName) return &e;
    return nullptr;
}

void cMapMemory::addIfAbsent(const std::string& mapName, std::int32_t width, std::int32_t height)
{
    if (find(mapName)) return;
    cMapMemoryEntry entry;
    entry.mapName = mapName;
    entry.width = std::max(width, 0);
    entry.height = std::max(height, 0);
    entry.cells.assign(cellCount(entry.width, entry.height), 0);
    entries.push_back(std::move(entry));
}

bool cMapMemory::write(const std::string& path) const
{
    return writeFileReplacing(resolvePathNoCase(path).string(), [this](FILE* f) {
        bool ok = writeInt32(getCount(), f);
        for (const cMapMemoryEntry& e : entries) {
            ok = writeString(e.mapName, f) && ok;
            ok = writeInt32(e.width, f) && ok;
            ok = writeInt32(e.height, f) && ok;
            // Exactly width x height cells, whatever the entry holds.
            std::vector<std::int8_t> cells = e.cells;
            cells.resize(cellCount(e.width, e.height), 0);
            if (!cells.empty()) ok = std::fwrite(cells.data(), 1, cells.size(), f) == cells.size() && ok;
        }
        return ok;
    });
}

bool cMapMemory::read(const std::string& path)
{
    std::deque<cMapMemoryEntry> loaded;
    const bool read = readWholeFile(path, [&loaded](FILE* f, bool& ok) {
        const std::int32_t count = readInt32(f, &ok);
        // An entry is at least an empty name, a width and a height.
        if (!ok || count < 0 || count > bytesRemaining(f) / 13) ok = false;
        for (std::int32_t i = 0; ok && i < count; ++i) {
            cMapMemoryEntry e;
            e.mapName = readString(f, &ok);
            e.width = readInt32(f, &ok);
            e.height = readInt32(f, &ok);
            if (!ok || e.width < 0 || e.height < 0) {
                ok = false;
                break;
            }
            const long long cells = static_cast<long long>(e.width) * e.height;
            if (cells > bytesRemaining(f)) {
                ok = false;
                break;
            }
            e.cells.assign(static_cast<std::size_t>(cells), 0);
            if (cells > 0 &&
                std::fread(e.cells.data(), 1, e.cells.size(), f) != e.cells.size())
                ok = false;
            loaded.push_back(std::move(e));
        }
    });
    if (!read) return false;
    entries.swap(loaded);
    return true;
}
