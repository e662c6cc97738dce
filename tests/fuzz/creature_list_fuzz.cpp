// Fuzz harness of the creature list reader (.cml). A failed read must leave
// the list loaded before as it was; a successful read, written back and read
// again, must write the same bytes once more. (The input itself need not come
// back byte for byte: older section versions and sections in any order are
// read but written in the newest form.)
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"

namespace {


cCreature knownCreature()
{
    cCreature creature;
    creature.setName("Known Guard");
    creature.setTag("KnownGuard");
    creature.feats() = {"[All] Dodge"};
    return creature;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::TempFile input("creature_list.cml");
    const fuzz::TempFile first("creature_list_1.cml");
    const fuzz::TempFile second("creature_list_2.cml");
    FUZZ_CHECK(input.write(data, size));

    cCreatureList list;
    list.relinkReferences(knownCreature(), nullptr, true, nullptr, 0);
    if (!loadCreatureListFile(list, nullptr, input.path())) {
        FUZZ_CHECK(list.size() == 1);
        FUZZ_CHECK(list.at(0)->getTag() == "KnownGuard" && list.at(0)->getName() == "Known Guard");
        return 0;
    }
    FUZZ_CHECK(list.writeFile(first.path()));
    cCreatureList again;
    FUZZ_CHECK(loadCreatureListFile(again, nullptr, first.path()));
    FUZZ_CHECK(again.size() == list.size());
    FUZZ_CHECK(again.writeFile(second.path()));
    FUZZ_CHECK(fuzz::fileBytes(first.path()) == fuzz::fileBytes(second.path()));
    return 0;
}
