// Fuzz harness of the game variables reader (GameVariables.dat). A failed
// read leaves the variables as they were; a successful read, written back
// and read again, gives the same bytes when written once more. (The input's
// own bytes need not come back: a text ends at its first zero byte, and
// bytes after the last variable are not kept.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "module/game_variables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("variables-fuzz", ".dat");
    static const std::string before = fuzz::processPath("variables-fuzz", "-0.dat");
    static const std::string first = fuzz::processPath("variables-fuzz", "-1.dat");
    static const std::string second = fuzz::processPath("variables-fuzz", "-2.dat");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cGameVariables vars;
    vars.add("Known", "kept");
    if (!vars.write(before)) __builtin_trap();
    if (!vars.read(input)) {
        if (!vars.write(first) || fuzz::fileBytes(first) != fuzz::fileBytes(before)) __builtin_trap();
        return 0;
    }
    cGameVariables again;
    if (!vars.write(first) || !again.read(first) || again.getCount() != vars.getCount()) __builtin_trap();
    if (!again.write(second) || fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    return 0;
}
