// What the fuzz harnesses share. A harness writes the input to a file of its
// own process, runs the reader on it and checks, besides not crashing:
//  - a failed read leaves what was loaded before as it was;
//  - a successful read, written back with the project's writer and read
//    again, gives the same bytes (where the format allows; a harness says so
//    where it does not).
// A failed check traps, which libFuzzer and the replay test both report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#define FUZZ_CHECK(cond)          \
    do {                          \
        if (!(cond))              \
            __builtin_trap();     \
    } while (0)

namespace fuzz {

// Writes the input to path; false when it could not.
inline bool writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool good = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && good;
}

// A file of this process in the temporary folder ($TMPDIR, else /tmp),
// removed at the process's end. (tools/fuzz points TMPDIR at a memory file
// system: the writers flush every file to the disk.)
class TempFile {
public:
    explicit TempFile(const std::string& tag)
        : m_path(folder() + "/qirth2-fuzz-" + std::to_string(getpid()) + "-" + tag)
    {
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return m_path; }
    // Replaces the file's content; false when it could not be written.
    bool write(const uint8_t* data, size_t size) const { return writeInput(m_path, data, size); }

    // The temporary folder: $TMPDIR, else /tmp.
    static std::string folder()
    {
        const char* tmp = std::getenv("TMPDIR");
        return tmp && *tmp ? tmp : "/tmp";
    }

private:

    std::string m_path;
};

// The whole content of a file (empty when it cannot be read).
inline std::vector<uint8_t> readFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    uint8_t buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    return bytes;
}

// "<temporary folder>/qirth2-<name>-<process id>" followed by suffix.
inline std::string processPath(const std::string& name, const std::string& suffix)
{
    return TempFile::folder() + "/qirth2-" + name + "-" + std::to_string(::getpid()) + suffix;
}

// A written file's bytes as a string ("" when it cannot be read).
inline std::string fileBytes(const std::string& path)
{
    const std::vector<uint8_t> bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace fuzz
