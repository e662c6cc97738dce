#pragma once
// Field helpers shared by the readers and writers of map files (.map and
// .blo): counts bounded by what the file still holds, and texts written only
// up to their first zero byte so that a text reads back as it was written.
#include <cstdint>
#include <cstdio>
#include <string>

// Smallest size on file of each record, used to bound the counts.
constexpr int32_t kSquareRecordSize = 12;
constexpr int32_t kItemEntryMinSize = 11;
constexpr int32_t kContainedItemMinSize = 11;
constexpr int32_t kFloorItemMinSize = 19;
constexpr int32_t kBloodStainRecordSize = 9;

// Bytes left between the stream's position and its end: known for files and
// for the memory streams below, -1 otherwise.
long long remainingBytes(FILE* f);

// A read-only stream over bytes held in memory, whose size the field readers
// know (a reader that parses a whole file from memory makes no system call
// per field). Valid while the object lives.
class cMemoryStream {
public:
    explicit cMemoryStream(std::string bytes);
    ~cMemoryStream();
    cMemoryStream(const cMemoryStream&) = delete;
    cMemoryStream& operator=(const cMemoryStream&) = delete;
    FILE* get() const { return stream; }

private:
    std::string data;
    FILE* stream = nullptr;
};

// Reads what is left of a stream into memory.
std::string readRemainingBytes(FILE* f);

// Whether count records of at least minRecordSize bytes each can still follow
// in the file: false for a negative count or one the rest of the file cannot
// hold (when the file's size is known).
bool countFits(FILE* f, int64_t count, int32_t minRecordSize);

// Reads an int32 count; clears *ok and returns 0 when it does not fit.
int32_t readBoundedCount(FILE* f, int32_t minRecordSize, bool* ok);

// Writes the text up to its first zero byte.
bool writeMapText(const std::string& text, FILE* f);
