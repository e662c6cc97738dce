#include "base/binary_file.h"

#include "base/flagged_int_pair.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void markFailed(bool* ok)
{
    if (ok) *ok = false;
}

bool writeBytes(const void* data, size_t size, FILE* stream)
{
    if (!stream) return false;
    if (size == 0) return true;
    return std::fwrite(data, 1, size, stream) == size;
}

// Reads exactly size bytes; on a short read the missing bytes stay zero.
bool readBytes(unsigned char* data, size_t size, FILE* stream)
{
    std::memset(data, 0, size);
    if (!stream) return false;
    if (size == 0) return true;
    return std::fread(data, 1, size, stream) == size;
}

bool readUint32(FILE* stream, uint32_t& out)
{
    unsigned char b[4];
    const bool whole = readBytes(b, 4, stream);
    out = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
          (static_cast<uint32_t>(b[3]) << 24);
    if (!whole) out = 0;
    return whole;
}

bool writeUint32(uint32_t v, FILE* stream)
{
    const unsigned char b[4] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
                                static_cast<unsigned char>((v >> 16) & 0xFF),
                                static_cast<unsigned char>((v >> 24) & 0xFF)};
    return writeBytes(b, 4, stream);
}

// Reads and drops everything up to the end of the stream.
void skipToEnd(FILE* stream)
{
    unsigned char sink[4096];
    while (std::fread(sink, 1, sizeof sink, stream) == sizeof sink) {
    }
}

}  // namespace

long long bytesRemaining(FILE* stream)
{
    const int fd = fileno(stream);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const long pos = std::ftell(stream);
    if (pos < 0) return -1;
    const long long left = static_cast<long long>(st.st_size) - pos;
    return left < 0 ? 0 : left;
}

bool writeInt32(int32_t value, FILE* stream) { return writeUint32(static_cast<uint32_t>(value), stream); }

bool writeFloat(float value, FILE* stream)
{
    uint32_t bits;
    static_assert(sizeof bits == sizeof value, "32-bit float expected");
    std::memcpy(&bits, &value, sizeof bits);
    return writeUint32(bits, stream);
}

bool writeByte(int value, FILE* stream)
{
    const unsigned char b = static_cast<unsigned char>(value & 0xFF);
    return writeBytes(&b, 1, stream);
}

bool writeUnsignedByteField(int value, FILE* stream) { return writeByte(value, stream); }

bool writeBoolByte(int value, FILE* stream) { return writeByte(value, stream); }

bool writeString(const std::string& text, FILE* stream)
{
    if (text.size() > 0x7FFFFFFEu) return false;
    const uint32_t n = static_cast<uint32_t>(text.size());
    // The characters as a C string: anything from an embedded zero on is stored as zeros.
    std::vector<unsigned char> buffer(static_cast<size_t>(n) + 1, 0);
    const size_t cLength = std::strlen(text.c_str());
    std::memcpy(buffer.data(), text.data(), cLength < n ? cLength : n);
    const bool lengthWritten = writeUint32(n, stream);
    return writeBytes(buffer.data(), buffer.size(), stream) && lengthWritten;
}

int32_t readInt32(FILE* stream, bool* ok)
{
    uint32_t u;
    if (!readUint32(stream, u)) markFailed(ok);
    return static_cast<int32_t>(u);
}

float readFloat(FILE* stream, bool* ok)
{
    uint32_t u;
    if (!readUint32(stream, u)) markFailed(ok);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

int readByte(FILE* stream, bool* ok)
{
    unsigned char b;
    if (!readBytes(&b, 1, stream)) markFailed(ok);
    return static_cast<int>(static_cast<signed char>(b));
}

int readUnsignedByte(FILE* stream, bool* ok)
{
    unsigned char b;
    if (!readBytes(&b, 1, stream)) markFailed(ok);
    return static_cast<int>(b);
}

int readUnsignedByteField(FILE* stream, bool* ok) { return readUnsignedByte(stream, ok); }

bool readBool(FILE* stream, bool* ok)
{
    unsigned char b;
    if (!readBytes(&b, 1, stream)) markFailed(ok);
    return b == 1;
}

std::string readString(FILE* stream, bool* ok)
{
    uint32_t u;
    if (!readUint32(stream, u)) {
        markFailed(ok);
        return std::string();
    }
    const int32_t n = static_cast<int32_t>(u);
    const long long needed = static_cast<long long>(n) + 1;  // characters and the zero byte
    char piece[65536];
    // A text of one piece or less reads (or fails) in one go; only a longer
    // length is checked against the size of the file first, so that reading
    // the many short texts of a file asks the file system nothing.
    const long long left = n < 0 ? 0 : needed <= static_cast<long long>(sizeof piece) ? -1 : bytesRemaining(stream);
    if (n < 0 || (left >= 0 && needed > left)) {
        skipToEnd(stream);
        markFailed(ok);
        return std::string();
    }
    // The size of a pipe is unknown: read in pieces so a corrupt length never
    // allocates more than the stream really holds.
    std::string buffer;
    long long toRead = needed;
    while (toRead > 0) {
        const size_t want = toRead < static_cast<long long>(sizeof piece) ? static_cast<size_t>(toRead) : sizeof piece;
        const size_t got = std::fread(piece, 1, want, stream);
        buffer.append(piece, got);
        toRead -= static_cast<long long>(got);
        if (got != want) {
            markFailed(ok);
            return std::string();
        }
    }
    // The text ends at its first zero byte.
    return std::string(buffer.c_str());
}

bool binaryStreamFailed(FILE* stream) { return !stream || std::ferror(stream) != 0 || std::feof(stream) != 0; }

bool writeCompleteFile(const std::string& temporary, const std::function<bool(FILE*)>& writer)
{
    if (temporary.empty() || !writer) return false;
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool good = writer(f);
    good = good && std::ferror(f) == 0;
    good = good && std::fflush(f) == 0;
    good = good && ::fsync(fileno(f)) == 0;
    good = (std::fclose(f) == 0) && good;
    if (!good) std::remove(temporary.c_str());
    return good;
}

bool writeFileReplacing(const std::string& path, const std::function<bool(FILE*)>& writer)
{
    if (path.empty() || !writer) return false;
    const std::string temporary = path + ".tmp";
    if (!writeCompleteFile(temporary, writer)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

// ---------------------------------------------------------------------------
// The pair record's own file form.

bool cFlaggedIntPair::write(FILE* stream) const
{
    const bool a = writeInt32(first, stream);
    const bool b = writeInt32(second, stream);
    const bool c = writeByte(flag, stream);
    return a && b && c;
}

bool cFlaggedIntPair::read(FILE* stream)
{
    bool ok = true;
    first = readInt32(stream, &ok);
    second = readInt32(stream, &ok);
    flag = static_cast<unsigned char>(readUnsignedByte(stream, &ok));
    return ok;
}
