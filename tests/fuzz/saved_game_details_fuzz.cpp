// Fuzz harness of the saved-game details reader (Details.dat). A failed read
// leaves the party state as it was (its details written before and after
// give the same bytes). A successful read, written back, read into a fresh
// state and written again, gives the same bytes. (The input's own bytes need
// not come back: older versions, unknown markers and bytes after the end
// marker are read but the newest version alone is written, and bytes that
// stand for flags come back as 0 or 1.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "module/player_state.h"
#include "rules/creature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("details-fuzz", ".dat");
    static const std::string before = fuzz::processPath("details-fuzz", "-0.dat");
    static const std::string first = fuzz::processPath("details-fuzz", "-1.dat");
    static const std::string second = fuzz::processPath("details-fuzz", "-2.dat");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cCreature leader;
    leader.setName("Known leader");
    cPlayerState state;
    state.setModuleName("Known module");
    state.setGold(321);
    state.setDays(9);
    state.getDifficulty().combatXpAdjustment.start(-15);
    state.setPartyLeader(&leader);
    if (!state.writeDetails(before)) __builtin_trap();

    if (!state.readDetails(input)) {
        if (!state.writeDetails(first) || fuzz::fileBytes(first) != fuzz::fileBytes(before))
            __builtin_trap();
        return 0;
    }
    leader.setName(state.getSavedLeaderName());
    if (!state.writeDetails(first)) __builtin_trap();
    cPlayerState again;
    cCreature sameLeader;
    if (again.readDetails(first) != 1) __builtin_trap();
    sameLeader.setName(again.getSavedLeaderName());
    again.setPartyLeader(&sameLeader);
    if (!again.writeDetails(second) || fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    return 0;
}
