#include "map/blood_stains.h"

#include "base/binary_file.h"
#include "map/map_file_fields.h"

bool writeBloodStains(const tBloodStainList& stains, FILE* f)
{
    if (stains.size() > 0x7FFFFFFFu) return false;
    bool good = writeInt32(static_cast<int32_t>(stains.size()), f);
    for (const cBloodStain& stain : stains) {
        good = writeInt32(stain.x, f) && good;
        good = writeInt32(stain.y, f) && good;
        good = writeByte(stain.variant, f) && good;
    }
    return good;
}

bool readBloodStains(tBloodStainList& out, FILE* f)
{
    bool ok = true;
    const int32_t count = readBoundedCount(f, kBloodStainRecordSize, &ok);
    if (!ok) return false;
    tBloodStainList stains;
    for (int32_t i = 0; ok && i < count; ++i) {
        cBloodStain stain;
        stain.x = readInt32(f, &ok);
        stain.y = readInt32(f, &ok);
        stain.variant = static_cast<int8_t>(readByte(f, &ok));
        if (ok) stains.push_back(stain);
    }
    if (!ok) return false;
    out.swap(stains);
    return true;
}

std::string bloodStainFileName(const std::string& mapFileName)
{
    const std::string suffix = ".map";
    std::string stem = mapFileName;
    if (stem.size() >= suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.erase(stem.size() - suffix.size());
    return stem + ".blo";
}

bool writeBloodStainFile(const tBloodStainList& stains, const std::string& path)
{
    return writeFileReplacing(path, [&](FILE* f) { return writeBloodStains(stains, f); });
}

bool readBloodStainFile(tBloodStainList& stains, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    tBloodStainList read;
    bool good = readBloodStains(read, f);
    // Nothing may follow the last record.
    good = good && std::fgetc(f) == EOF;
    std::fclose(f);
    if (good) stains.swap(read);
    return good;
}
