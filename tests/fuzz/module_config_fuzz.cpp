// Fuzz harness of the module settings reader (Config.dat). A failed read
// leaves the module store's settings as they were. A successful read,
// written back, read into a fresh store and written again, gives the same
// bytes. (The input's own bytes need not come back: a shorter, older file
// gets the newer fields on writing, flag bytes come back as 0 or 1, an empty
// level cap as "None", and bytes after the last field are not kept.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "module/module_files.h"
#include "module/module_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("module-config-fuzz", ".dat");
    static const std::string before = fuzz::processPath("module-config-fuzz", "-0.dat");
    static const std::string first = fuzz::processPath("module-config-fuzz", "-1.dat");
    static const std::string second = fuzz::processPath("module-config-fuzz", "-2.dat");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cModule module;
    module.setDescription("Known module");
    module.setStartingGold(500);
    module.disallowedClasses().push_back("Monk");
    module.setLevelCap("8");
    if (!moduleWriteConfig(module, before)) __builtin_trap();
    if (!moduleReadConfig(module, input)) {
        if (!moduleWriteConfig(module, first) || fuzz::fileBytes(first) != fuzz::fileBytes(before))
            __builtin_trap();
        return 0;
    }
    if (!moduleWriteConfig(module, first)) __builtin_trap();
    cModule again;
    if (!moduleReadConfig(again, first) || !moduleWriteConfig(again, second)) __builtin_trap();
    if (fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    return 0;
}
