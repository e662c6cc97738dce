// The map memory of a game in play: for every map the party has entered, one
// byte per square, 1 where the square has been explored. Saved as
// MapMemory.dat.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct cMapMemoryEntry
{
    std::string mapName;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Column c of row r is cell c + r * width.
    std::vector<std::int8_t> cells;

    // The cell; 0 outside the entry.
    std::int8_t getCell(std::int32_t column, std::int32_t row) const;
    // Sets the cell; nothing outside the entry.
    void setCell(std::int32_t column, std::int32_t row, std::int8_t value);
    bool contains(std::int32_t column, std::int32_t row) const
    {
        return column >= 0 && row >= 0 && column < width && row < height;
    }
    // Gives the entry the map's size when it has another (or its cells do not
    // match its size): the squares both sizes share keep their cells, the
    // others are unexplored. True when the size changed.
    bool fitTo(std::int32_t newWidth, std::int32_t newHeight);
};

class cMapMemory
{
public:
    cMapMemoryEntry* find(const std::string& mapName);
    const cMapMemoryEntry* find(const std::string& mapName) const;
    // Appends an unexplored entry for the map unless one of that name exists
    // (which then keeps its size and cells). A negative size counts as 0.
    void addIfAbsent(const std::string& mapName, std::int32_t width, std::int32_t height);

    std::int32_t getCount() const { return static_cast<std::int32_t>(entries.size()); }
    // The caller keeps i within 0 ... count - 1.
    cMapMemoryEntry& at(std::int32_t i) { return entries[static_cast<std::size_t>(i)]; }
    const cMapMemoryEntry& at(std::int32_t i) const { return entries[static_cast<std::size_t>(i)]; }
    void push_back(const cMapMemoryEntry& entry) { entries.push_back(entry); }
    void clear() { entries.clear(); }

    // The file is replaced only when complete; false on any failure.
    bool write(const std::string& path) const;
    // Replaces the entries with those of the file; false, keeping them, when
    // the file cannot be opened, is cut short or corrupt, or gives a negative
    // size or more cells than it holds.
    bool read(const std::string& path);

private:
    // Appending never moves an entry.
    std::deque<cMapMemoryEntry> entries;
};
