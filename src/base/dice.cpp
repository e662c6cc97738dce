#include "base/dice.h"

#include "base/modifier_list.h"

#include <ctime>

namespace {

struct DieName {
    int32_t sides;
    const char* name;
    int32_t helpTopic;
};

const DieName kDieNames[] = {
    {2, "D2 Roll Result", 134000},   {3, "D3 Roll Result", 134010},   {4, "D4 Roll Result", 134020},
    {6, "D6 Roll Result", 134030},   {8, "D8 Roll Result", 134040},   {10, "D10 Roll Result", 134050},
    {12, "D12 Roll Result", 134052}, {20, "D20 Roll Result", 134060},
};

}  // namespace

uint32_t makeRandomSeed()
{
    static uint64_t counter = 0;
    const uint64_t t = static_cast<uint64_t>(std::time(nullptr));
    const uint64_t c = static_cast<uint64_t>(std::clock());
    uint64_t h1 = 0, h2 = 0;
    for (int i = 0; i < 8; ++i) {
        h1 = h1 * 257u + ((t >> (8 * i)) & 0xFFu);
        h2 = h2 * 257u + ((c >> (8 * i)) & 0xFFu);
    }
    const uint64_t seed = (h1 + counter++) ^ h2;
    return static_cast<uint32_t>(seed);
}

int32_t rollDice(tRandomGenerator& generator, int32_t sides, int32_t count, bool dropLowest, cModifierList* list,
                 bool maximise, bool sneakAttack, bool valorousWeapon, bool criticalHit, const std::string& prefix)
{
    if (sides < 1 || count < 1) return 0;

    // The entry name and help topic, only needed when a list is written.
    std::string entryName;
    int32_t helpTopic = 21250;
    if (list) {
        std::string label;
        if (sneakAttack) label = "Sneak Attack ";
        else if (valorousWeapon) label = "Valorous Weapon ";
        else if (criticalHit) label = "Critical Hit ";
        else if (!prefix.empty()) label = prefix + " ";
        entryName = label + "Roll Result";
        for (const DieName& d : kDieNames) {
            if (d.sides == sides) {
                entryName = label + d.name;
                helpTopic = d.helpTopic;
            }
        }
    }

    uint32_t mask = static_cast<uint32_t>(sides - 1);
    for (int shift = 1; shift < 32; shift <<= 1) mask |= mask >> shift;

    int64_t sum = 0;
    int32_t lowest = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t value;
        if (maximise) {
            value = sides;
        } else {
            uint32_t r;
            do {
                r = generator() & mask;
            } while (r > static_cast<uint32_t>(sides - 1));
            value = static_cast<int32_t>(r) + 1;
        }
        if (i == 0 || value < lowest) lowest = value;
        sum += value;
        if (list) addModifier(*list, entryName, value, helpTopic, std::string());
    }
    if (dropLowest) {
        if (list) addModifier(*list, "Lowest Die Result Omitted", -lowest, 21250, std::string());
        sum -= lowest;
    }
    if (list) recomputeModifierTotal(*list);
    if (sum > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(sum);
}

int32_t randomInRange(tRandomGenerator& generator, int32_t low, int32_t high)
{
    const int64_t sides = static_cast<int64_t>(high) - low + 1;
    if (sides < 1) return static_cast<int32_t>(static_cast<int64_t>(low) - 1);
    if (sides > INT32_MAX) {
        // The whole 32-bit range: one generator output is already uniform.
        return static_cast<int32_t>(generator());
    }
    return static_cast<int32_t>(low + static_cast<int64_t>(rollDice(generator, static_cast<int32_t>(sides), 1)) - 1);
}

int32_t pickRandomTrack(tRandomGenerator& generator, int32_t trackCount, bool lastChosen, int32_t lastTrack)
{
    if (trackCount < 1) return 0;
    int32_t choice = rollDice(generator, trackCount, 1);
    if (lastChosen && choice == lastTrack) choice = choice >= trackCount ? 1 : choice + 1;
    return choice;
}
