// The window-layout file (Config.dat): records of five int32.
//
// A read takes every whole record and drops a cut last one, so the records
// written back are the input without its cut tail, byte for byte.
#include <vector>

#include "base/game_options.h"
#include "fuzz_support.h"

namespace {

bool sameRecords(const std::vector<cWindowLayoutRecord>& a, const std::vector<cWindowLayoutRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width ||
            a[i].height != b[i].height)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TempFile input("layout-in");
    static const fuzz::TempFile written("layout-out");
    if (!input.write(data, size))
        return 0;

    const std::vector<cWindowLayoutRecord> held{{1000, 0, 0, 1000, 730}, {7, 10, 20, 300, 200}};
    std::vector<cWindowLayoutRecord> records = held;
    if (!readWindowLayoutFile(input.path(), records)) {
        FUZZ_CHECK(sameRecords(records, held));
        return 0;
    }
    FUZZ_CHECK(records.size() == size / 20);
    FUZZ_CHECK(writeWindowLayoutFile(written.path(), records));
    const std::vector<uint8_t> bytes = fuzz::readFile(written.path());
    FUZZ_CHECK(bytes.size() == records.size() * 20);
    FUZZ_CHECK(std::equal(bytes.begin(), bytes.end(), data));

    std::vector<cWindowLayoutRecord> again;
    FUZZ_CHECK(readWindowLayoutFile(written.path(), again));
    FUZZ_CHECK(sameRecords(again, records));
    return 0;
}
