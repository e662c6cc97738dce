#pragma once
// Blood stains lying on a map, and the .blo file in which a saved game keeps
// them for each map: a 32-bit count, then per stain x and y (int32, the
// stain's centre in map pixels) and the variant (one byte, 1 to 9, which
// stain picture). The map file's "BLOOD STAINS" section holds the same.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct cBloodStain {
    int32_t x = 0;
    int32_t y = 0;
    int8_t variant = 0;

    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    int getVariant() const { return variant; }
    // Only the variants 1 to 9 have a picture; drawing skips the others.
    bool hasPicture() const { return variant >= 1 && variant <= 9; }
    bool operator==(const cBloodStain& o) const { return x == o.x && y == o.y && variant == o.variant; }
};

using tBloodStainList = std::vector<cBloodStain>;

// The count and the records. Reading bounds the count by what the file still
// holds; on failure (negative count, more records than the file holds, a
// short record) out is left as it was.
bool writeBloodStains(const tBloodStainList& stains, FILE* f);
bool readBloodStains(tBloodStainList& out, FILE* f);

// The .blo file of a map file name: a final ".map" replaced by ".blo" (a name
// without it keeps all its characters and gets ".blo").
std::string bloodStainFileName(const std::string& mapFileName);

// Writes the file whole (temporary file, then rename); false when it could
// not be written, the file then as it was.
bool writeBloodStainFile(const tBloodStainList& stains, const std::string& path);
// Replaces the list with the stains of the file. False when the file cannot
// be opened or is damaged (a count the file cannot hold, a record cut short,
// bytes after the last record); the list is then left as it was, and callers
// that take a missing file for "no stains" empty it themselves.
bool readBloodStainFile(tBloodStainList& stains, const std::string& path);
