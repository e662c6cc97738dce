// Fuzz harness of the journal reader (Journal.dat). A failed read leaves the
// quests as they were; a successful read, written back and read again, gives
// the same quests and the same bytes. (The input's own bytes need not come
// back: blocks of unknown versions are passed over and a flag byte comes
// back as 0 or 1.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "module/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("journal-fuzz", ".dat");
    static const std::string before = fuzz::processPath("journal-fuzz", "-0.dat");
    static const std::string first = fuzz::processPath("journal-fuzz", "-1.dat");
    static const std::string second = fuzz::processPath("journal-fuzz", "-2.dat");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cJournal journal;
    cQuest& known = *journal.create("Known quest");
    known.hasDeadline = true;
    known.deadlineHour = 48;
    if (!journal.write(before)) __builtin_trap();
    if (!journal.read(input)) {
        if (!journal.write(first) || fuzz::fileBytes(first) != fuzz::fileBytes(before)) __builtin_trap();
        return 0;
    }
    cJournal again;
    if (!journal.write(first) || !again.read(first) || again.getCount() != journal.getCount()) __builtin_trap();
    for (std::int32_t i = 0; i < again.getCount(); ++i)
        if (!(again.at(i) == journal.at(i))) __builtin_trap();
    if (!again.write(second) || fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    return 0;
}
