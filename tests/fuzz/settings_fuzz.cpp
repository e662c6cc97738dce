// The settings file (Settings.dat): the options record, 224 bytes.
//
// Any file that opens reads: whole fields found in the file replace the
// record's, a value out of its range takes its default, and fields past the
// end keep what the record held. So the round trip starts from what was read:
// the record written back and read again into a fresh record is the same
// record, and writing that gives the same bytes.
#include "base/game_options.h"
#include "fuzz_support.h"

namespace {

// A record that differs from the defaults, so fields the file does not hold
// show whether they were kept.
cGameOptions before()
{
    cGameOptions o;
    o.musicVolume = 7;
    o.fullScreen = 1;
    o.version = 150;
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TempFile input("settings-in");
    static const fuzz::TempFile written("settings-out");
    if (!input.write(data, size))
        return 0;

    cGameOptions options = before();
    const auto held = encodeSettings(options);
    if (!loadSettingsFile(input.path(), options)) {
        FUZZ_CHECK(encodeSettings(options) == held);
        return 0;
    }
    FUZZ_CHECK(saveSettingsFile(written.path(), options));
    const std::vector<uint8_t> first = fuzz::readFile(written.path());
    FUZZ_CHECK(first.size() == cGameOptions::kFileSize);

    cGameOptions again;
    FUZZ_CHECK(loadSettingsFile(written.path(), again));
    FUZZ_CHECK(encodeSettings(again) == encodeSettings(options));
    FUZZ_CHECK(saveSettingsFile(written.path(), again));
    FUZZ_CHECK(fuzz::readFile(written.path()) == first);
    return 0;
}
