// What the fuzz harnesses share: the input laid into a file of this process
// and a written file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace fuzzfiles {

// "/tmp/qirth2-<name>-<process id>" followed by suffix.
inline std::string processPath(const std::string& name, const std::string& suffix)
{
    return "/tmp/qirth2-" + name + "-" + std::to_string(::getpid()) + suffix;
}

// Writes the input to path; false when it could not.
inline bool writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool good = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && good;
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzzfiles
