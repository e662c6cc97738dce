// The has-feat test through the feat indexes, and the bookkeeping entries of
// the feat list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_rules.h"

namespace {

cCreature withFeats(const std::vector<std::string>& feats)
{
    cCreature c;
    for (const std::string& f : feats) c.addFeat(f, false);
    return c;
}

} // namespace

TEST(CreatureFeats, HasFeatFormsOnATableOfCases)
{
    cCreature c = withFeats({"[All] Combat Reflexes", "[Psionicist] Psionic Talent", "[Psychic Healer] Psionic Talent",
                             "[Subrace]High Elf", "*[All] Cleave", "[Statistic] Number Of Monsters Killed/4"});
    struct
    {
        const char* name;
        bool starred, prefixFree, expected;
        const char* found;
    } cases[] = {
        {"[All] Combat Reflexes", false, false, true, "[All] Combat Reflexes"},
        {"Combat Reflexes", false, true, true, "[All] Combat Reflexes"},
        {"[Fighter] Combat Reflexes", false, true, true, "[All] Combat Reflexes"},
        {"Combat Reflexes", false, false, false, ""},
        {"Psionic Talent", false, true, true, "[Psionicist] Psionic Talent"},
        {"[Subrace]High Elf", false, false, true, "[Subrace]High Elf"},
        {"High Elf", false, true, false, ""},
        {"[All] Cleave", false, false, false, ""},
        {"[All] Cleave", true, false, true, "*[All] Cleave"},
        {"Cleave", false, true, false, ""},
        {"Cleave", true, true, true, "*[All] Cleave"},
        {"Number Of Monsters Killed/4", false, true, true, "[Statistic] Number Of Monsters Killed/4"},
        {"", true, true, false, ""},
        {"[All]", false, true, false, ""},
    };
    for (const auto& k : cases)
    {
        std::string found = "stale";
        EXPECT_EQ(c.hasFeat(k.name, k.starred, k.prefixFree, &found) != 0, k.expected) << k.name;
        EXPECT_EQ(found, k.found) << k.name;
    }
}

TEST(CreatureFeats, IndexFollowsAddsRemovesAndDirectAppends)
{
    cCreature c = withFeats({"[All] Dodge", "[All] Mobility"});
    EXPECT_TRUE(c.removeFeat("[All] Dodge", false));
    EXPECT_FALSE(c.hasFeat("[All] Dodge"));
    EXPECT_TRUE(c.hasFeat("Mobility", false, true));
    c.featList().push_back("[All] Spring Attack"); // appended without indexing: the size differs
    EXPECT_TRUE(c.hasFeat("Spring Attack", false, true));
    c.featList()[0] = "[All] Whirlwind Attack"; // rewritten in place: found only under its old text
    EXPECT_TRUE(c.hasFeat("[All] Mobility"));
    c.rebuildFeatIndex();
    EXPECT_FALSE(c.hasFeat("[All] Mobility"));
    EXPECT_TRUE(c.hasFeat("[All] Whirlwind Attack"));

    cCreature empty;
    EXPECT_FALSE(empty.hasFeat("[All] Dodge"));
    EXPECT_EQ(empty.featAt(0, true), "");
    EXPECT_EQ(empty.getSubrace(), "");
}

TEST(CreatureFeats, BookkeepingEntriesAndCutNames)
{
    cCreature c = withFeats({"[Subrace]Mountain Dwarf", "[Eye Colour]Hazel", "[Familiar Icon]", "[Monk] Still Mind"});
    c.setRace("Elf");
    EXPECT_EQ(c.getSubrace(), "Mountain Dwarf");
    EXPECT_EQ(c.subraceWord(), "");
    EXPECT_EQ(c.eyeColour(), "Hazel");
    EXPECT_EQ(c.familiarIcon(), "");
    EXPECT_EQ(c.featAt(3, true), "Still Mind");
    EXPECT_EQ(c.featAt(3, false), "[Monk] Still Mind");

    cCreature elf = withFeats({"[Subrace]High Elf", "[Subrace]Wood Elf"});
    elf.setRace("Elf");
    EXPECT_EQ(elf.getSubrace(), "High Elf");
    EXPECT_EQ(elf.subraceWord(), "High");

    const char* names[][2] = {{"Long Sword", "Long Sword"}, {"Rope_2/Spare", "Rope"}, {"Shield/Big_1", "Shield"},
                              {"/x", ""}};
    for (const auto& n : names) EXPECT_EQ(itemDisplayName(n[0]), n[1]) << n[0];
}
