// Fuzz harness of the party file reader (SaveChar.cml read into a module's
// creatures). A failed read leaves the module's creatures and the party as
// they were. A successful read is written back as a party file. The format
// does not allow a byte-for-byte round trip: reading brings a party to its
// settled form (a leader that takes over from a hidden one, aura data and
// companion figures brought up to date, positions the writer settles, only
// party members written, so a leader that is no member drops out). So the
// written file is read into a fresh module and written again until two
// writings agree, which must happen within a few rounds; every one of these
// reads must succeed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "module/player_state.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

std::vector<std::string> tagsOf(const cCreatureList& list)
{
    std::vector<std::string> tags;
    for (const cCreature& c : list.creatures()) tags.push_back(c.getTag());
    return tags;
}

// Reads a party file into an empty module and writes the party back.
bool settle(const std::string& from, const std::string& to)
{
    cCreatureList module;
    cPlayerState state;
    return state.readPartyFile(nullptr, module, from) && state.writePartyFile(to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("party-fuzz", ".cml");
    static const std::string first = fuzz::processPath("party-fuzz", "-1.cml");
    static const std::string second = fuzz::processPath("party-fuzz", "-2.cml");
    if (!fuzz::writeInput(input, data, size)) return 0;

    cCreatureList module;
    cCreature guard;
    guard.setTag("Guard");
    guard.setOriginalAllegiance("Party member");
    module.relinkReferences(guard, nullptr, true, nullptr, 0);
    cPlayerState state;
    state.rebuildParty(module);
    state.setPartyLeader(module.at(0));
    const cCreature* guardBefore = module.at(0);

    if (!state.readPartyFile(nullptr, module, input)) {
        if (tagsOf(module) != std::vector<std::string>{"Guard"} || module.at(0) != guardBefore) __builtin_trap();
        if (state.getPartyCount() != 1 || state.getPartyMember(0) != guardBefore) __builtin_trap();
        if (state.getPartyLeader() != guardBefore) __builtin_trap();
        return 0;
    }
    if (!state.writePartyFile(first)) __builtin_trap();
    std::string from = first;
    std::string to = second;
    for (int round = 0;; ++round) {
        if (round == 4 || !settle(from, to)) __builtin_trap();
        if (fuzz::fileBytes(from) == fuzz::fileBytes(to)) break;
        from.swap(to);
    }
    return 0;
}
