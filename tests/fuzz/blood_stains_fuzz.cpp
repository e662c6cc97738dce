// Fuzz harness of the .blo reader. A failed read must leave the stains loaded
// before as they were; a successful read, written back, must give the input's
// bytes again (the format has one layout and nothing may follow its records).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "map/blood_stains.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::processPath("blood-stains-fuzz", ".blo");
    const std::string output = fuzz::processPath("blood-stains-fuzz", "_1.blo");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::remove(input.c_str());
    {
        std::ofstream out(input, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const tBloodStainList known = {{64, 128, 5}};
    tBloodStainList stains = known;
    if (!readBloodStainFile(stains, input)) {
        if (!(stains == known)) __builtin_trap();
    } else {
        std::remove(output.c_str());
        if (!writeBloodStainFile(stains, output) || fuzz::fileBytes(output) != bytes) __builtin_trap();
        std::remove(output.c_str());
    }
    std::remove(input.c_str());
    return 0;
}
