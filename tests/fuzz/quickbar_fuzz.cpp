// Fuzz harness of the "Quickbar" property reader: the property's text comes
// from creature files, so any bytes may reach it. Reading never fails (a
// malformed text gives default or fewer slots), so there is no earlier state
// to keep; checked are that the slots are bounded by the text and that the
// slots read, written back and read again, give the same text. (The input
// itself need not come back: older and newer slot layouts, unknown hotkeys
// and numbers in other forms are written in the current form.)
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "rules/quickbar_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::TempFile input("quickbar.txt");
    FUZZ_CHECK(input.write(data, size));
    const std::string text = fuzz::fileBytes(input.path());
    FUZZ_CHECK(text.size() == size);

    // A spell slot is refreshed as the game does: a place and an action.
    int refreshed = 0;
    const auto refresh = [&](cSpellEntry& slot) {
        ++refreshed;
        slot.spellIndex = 1;
        slot.actionCode = 2;
    };
    const std::vector<cSpellEntry> slots = rules::readQuickbarPropertyText(text, refresh);
    FUZZ_CHECK(slots.size() <= size);
    FUZZ_CHECK(static_cast<size_t>(refreshed) <= slots.size());
    for (const cSpellEntry& slot : slots)
        FUZZ_CHECK(slot.hotkey.empty() || slot.hotkey == "None" || rules::isQuickbarHotkey(slot.hotkey));

    const std::string written = rules::quickbarPropertyText(slots);
    const std::vector<cSpellEntry> again = rules::readQuickbarPropertyText(written, refresh);
    FUZZ_CHECK(again.size() == slots.size());
    FUZZ_CHECK(rules::quickbarPropertyText(again) == written);
    return 0;
}
