// Damaged creature files: a written file, damaged in many
// seeded ways (bytes changed, cut short, runs repeated or dropped, counts set
// to extremes), must read whole or fail leaving the list as it was, and never
// crash, hang or throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"

namespace {

namespace fs = std::filesystem;

cCreature sampleCreature(const std::string& tag)
{
    cCreature c;
    c.setName("Sample " + tag);
    c.setTag(tag);
    c.subtypes() = {"Goblinoid"};
    c.setGridX(3);
    c.setGridY(4);
    c.feats() = {"[All] Dodge", "[All] Toughness"};
    c.spells() = {"Bless"};
    c.spellSlots() = {cSpellSlotPair{2, 1}};
    c.properties().push_back(cNamedValue{"Use charge %", "50"});
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Rage", "None", {1, 2, 3}});
    cNaturalAttack claw;
    claw.name = "Claw";
    claw.damage.push_back(cNaturalDamage{"Slashing", 1, 4, 0, "None"});
    c.naturalAttacks().push_back(claw);
    cEquipmentEntry bag{"Bag", 0, "Backpack", 1, 0, {}};
    bag.contents.push_back(cEquipmentEntry{"Rope", 0, "Bag", 1, 0, {}});
    c.equipment().entries.push_back(bag);
    c.immunities().slot(kImmFire) = cBytePair{1, 1};
    cMagicEffect effect;
    effect.type = "Condition";
    effect.name = "Prone";
    c.effects().push_back(effect);
    return c;
}

std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(CreatureFileFuzz, DamagedFilesReadWholeOrLeaveTheListAlone)
{
    const fs::path folder = fs::temp_directory_path() / ("qirth2_cml_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string good = (folder / "good.cml").string();
    const std::string damaged = (folder / "damaged.cml").string();
    {
        cCreatureList source;
        source.relinkReferences(sampleCreature("A"), nullptr, true, nullptr, 0);
        source.relinkReferences(sampleCreature("B"), nullptr, true, nullptr, 0);
        ASSERT_TRUE(source.writeFile(good));
    }
    const std::vector<unsigned char> original = readAll(good);
    ASSERT_GT(original.size(), 100u);

    cCreatureList list;
    list.relinkReferences(sampleCreature("Keep"), nullptr, true, nullptr, 0);
    const cCreature* kept = list.at(0);

    int readWhole = 0;
    std::mt19937 random(20240611);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % (n == 0 ? 1 : n)); };
    for (int round = 0; round < 1000; ++round) {
        std::vector<unsigned char> bytes = original;
        const int changes = 1 + static_cast<int>(below(4));
        for (int k = 0; k < changes && !bytes.empty(); ++k) {
            const std::size_t at = below(bytes.size());
            switch (below(5)) {
            case 0:  // a byte changed
                bytes[at] = static_cast<unsigned char>(random());
                break;
            case 1:  // cut short
                bytes.resize(at);
                break;
            case 2: {  // a run repeated
                const std::size_t length = 1 + below(32);
                const std::vector<unsigned char> run(bytes.begin() + static_cast<long>(at),
                                                     bytes.begin() + static_cast<long>(std::min(bytes.size(), at + length)));
                bytes.insert(bytes.begin() + static_cast<long>(at), run.begin(), run.end());
                break;
            }
            case 3:  // a run dropped
                bytes.erase(bytes.begin() + static_cast<long>(at),
                            bytes.begin() + static_cast<long>(std::min(bytes.size(), at + 1 + below(32))));
                break;
            default: {  // four bytes (a count or a length) set to an extreme
                const std::uint32_t extremes[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00010000u, 127u};
                const std::uint32_t value = extremes[below(5)];
                for (std::size_t b = 0; b < 4 && at + b < bytes.size(); ++b)
                    bytes[at + b] = static_cast<unsigned char>(value >> (8 * b));
                break;
            }
            }
        }
        writeAll(damaged, bytes);
        bool read = false;
        ASSERT_NO_THROW(read = loadCreatureListFile(list, nullptr, damaged)) << "round " << round;
        if (read) {
            ++readWhole;
            // Whatever was read is a consistent list: back to the one creature.
            for (std::int32_t i = 0; i < list.size(); ++i) {
                ASSERT_EQ(list.at(i)->getListIndex(), i);
                ASSERT_EQ(list.at(i)->getOwnerList(), &list);
            }
            list = cCreatureList();
            list.relinkReferences(sampleCreature("Keep"), nullptr, true, nullptr, 0);
            kept = list.at(0);
        } else {
            ASSERT_EQ(list.size(), 1) << "round " << round;
            ASSERT_EQ(list.at(0), kept) << "round " << round;
            ASSERT_EQ(kept->getTag(), "Keep") << "round " << round;
        }
    }
    // Some damage leaves a readable file (a changed letter of a name).
    EXPECT_GT(readWhole, 0);
    fs::remove_all(folder);
}
