// Fuzz harness of the item list reader (.iml). A failed read must leave the
// table loaded before as it was; a successful read, written back and read
// again, must write the same bytes once more. (The input itself need not come
// back byte for byte: older section versions, unknown markers and sections in
// any order are read but written in the newest form.)
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "rules/item_table.h"

namespace {

cItem knownItem()
{
    cItem item;
    item.setName("Known Ring");
    item.setKind("Wearable item");
    item.setPrice(250);
    item.getEffects().push_back(cItemEffect("Give bonus", "Armour Class", "Deflection", 1));
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::processPath("item-list-fuzz", ".iml");
    const std::string first = fuzz::processPath("item-list-fuzz", "_1.iml");
    const std::string second = fuzz::processPath("item-list-fuzz", "_2.iml");
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    cItemTable table;
    table.getRecords().push_back(knownItem());
    table.rebuildIndex();
    if (!table.read(input))
    {
        if (table.getCount() != 1 || !table.getItem(0).equals(knownItem()) ||
            table.findByName("Known Ring") != &table.getItem(0))
            __builtin_trap();
    }
    else
    {
        cItemTable again;
        if (!table.write(first) || !again.read(first) || !again.write(second))
            __builtin_trap();
        if (again.getCount() != table.getCount() || fuzz::fileBytes(first) != fuzz::fileBytes(second))
            __builtin_trap();
    }
    std::remove(input.c_str());
    std::remove(first.c_str());
    std::remove(second.c_str());
    return 0;
}
