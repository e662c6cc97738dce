#include "map/map_file_fields.h"

#include "base/binary_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The memory streams alive on this thread, with their sizes.
thread_local std::vector<std::pair<FILE*, long long>> gMemoryStreams;

}  // namespace

cMemoryStream::cMemoryStream(std::string bytes) : data(std::move(bytes))
{
    // fmemopen refuses an empty buffer; an empty temporary file serves.
    if (data.empty()) {
        stream = std::tmpfile();
        return;
    }
    stream = fmemopen(&data[0], data.size(), "rb");
    if (stream) gMemoryStreams.emplace_back(stream, static_cast<long long>(data.size()));
}

cMemoryStream::~cMemoryStream()
{
    if (!stream) return;
    gMemoryStreams.erase(std::remove_if(gMemoryStreams.begin(), gMemoryStreams.end(),
                                        [&](const std::pair<FILE*, long long>& e) { return e.first == stream; }),
                         gMemoryStreams.end());
    std::fclose(stream);
}

long long remainingBytes(FILE* f)
{
    for (const auto& entry : gMemoryStreams) {
        if (entry.first != f) continue;
        const long position = std::ftell(f);
        return position < 0 ? -1 : std::max(0LL, entry.second - position);
    }
    return bytesRemaining(f);
}

std::string readRemainingBytes(FILE* f)
{
    std::string bytes;
    char piece[65536];
    size_t got;
    while ((got = std::fread(piece, 1, sizeof piece, f)) > 0) bytes.append(piece, got);
    return bytes;
}

bool countFits(FILE* f, int64_t count, int32_t minRecordSize)
{
    if (count < 0) return false;
    const long long left = remainingBytes(f);
    if (left < 0) return true;  // size unknown: the records are read one by one
    return minRecordSize <= 0 || count <= left / minRecordSize;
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
