#include "map/map_file_fields.h"

#include "base/binary_file.h"

bool countFits(FILE* f, int64_t count, int32_t minRecordSize)
{
    if (count < 0) return false;
    const long long left = bytesRemaining(f);
    if (left < 0) return true;  // size unknown: the records are read one by one
    return count * static_cast<int64_t>(minRecordSize) <= left;
}

int32_t readBoundedCount(FILE* f, int32_t minRecordSize, bool* ok)
{
    bool readOk = true;
    const int32_t count = readInt32(f, &readOk);
    if (!readOk || !countFits(f, count, minRecordSize)) {
        if (ok) *ok = false;
        return 0;
    }
    return count;
}

bool writeMapText(const std::string& text, FILE* f) { return writeString(std::string(text.c_str()), f); }
