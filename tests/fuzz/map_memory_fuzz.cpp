// Fuzz harness of the map memory reader (MapMemory.dat). A failed read leaves
// the memory as it was; a successful read, written back and read again,
// gives the same entries and the same bytes. (The input's own bytes need not
// come back: a map name ends at its first zero byte, and bytes after the
// last entry are not kept.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "module/map_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("map-memory-fuzz", ".dat");
    static const std::string before = fuzz::processPath("map-memory-fuzz", "-0.dat");
    static const std::string first = fuzz::processPath("map-memory-fuzz", "-1.dat");
    static const std::string second = fuzz::processPath("map-memory-fuzz", "-2.dat");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cMapMemory memory;
    memory.addIfAbsent("Known.map", 3, 2);
    memory.find("Known.map")->setCell(2, 1, 1);
    if (!memory.write(before)) __builtin_trap();
    if (!memory.read(input)) {
        if (!memory.write(first) || fuzz::fileBytes(first) != fuzz::fileBytes(before)) __builtin_trap();
        return 0;
    }
    if (!memory.write(first)) __builtin_trap();
    cMapMemory again;
    if (!again.read(first) || again.getCount() != memory.getCount()) __builtin_trap();
    for (std::int32_t i = 0; i < again.getCount(); ++i)
        if (again.at(i).cells != memory.at(i).cells || again.at(i).width != memory.at(i).width) __builtin_trap();
    if (!again.write(second) || fuzz::fileBytes(second) != fuzz::fileBytes(first)) __builtin_trap();
    return 0;
}
