// The spell list file: round trip, an older version, damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <boost/filesystem.hpp>

#include "base/binary_file.h"
#include "rules/spell_list.h"

namespace {

namespace fs = boost::filesystem;

class SpellFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / fs::unique_path("sml-%%%%-%%%%");
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }
    static std::string bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path folder;
};

cSpell fullSpell(const std::string& name, const std::string& casterClass)
{
    cSpell s;
    s.setName(name);
    s.setIconPath("Graphics/SpellIcons/" + name + ".png");
    s.setDescription("A spell.");
    s.setGoldCost(25);
    s.setXpCost(-3);
    s.setLevel(-2);
    s.setCasterClass(casterClass);
    s.setAiType("Single target weaken");
    s.setAiFrequency("Often");
    s.setTarget("Cone");
    s.setSpreads(true);
    s.setEnemiesOnly(true);
    s.setRange("Medium");
    s.setCastingTime("Standard action");
    s.setSchool("Necromancy");
    s.setDescriptor1("Fire");
    s.setDescriptor2("None");
    s.setVerbal(true);
    s.setSomatic(true);
    s.setRadiusOrLength(127);
    s.setHeight(-5);
    s.setTimesRepeated("1 per two levels rounded up");
    s.setMeleeTouch(true);
    s.setVisualEffect("On area: gas");
    s.setArrowType("Cold Ray");
    s.setEffectColour("Teal");
    s.setBurstSound("Burst.wav");
    s.setAffectedSound("Hit.wav");
    s.setNotAffectedSound("Miss.wav");
    s.setMayBeWidened(true);
    s.setAugmentation("+1 damage die per PP");
    s.setMayBeStilled(true);
    s.setAvailableAtLevelUp(false);
    cSpellEffect e;
    e.setKind("Give condition");
    e.setData("Condition stunned");
    e.setDuration("1d4+1 rounds");
    e.setQuantity("None");
    e.setNumberOfDice("3");
    e.setSavingThrow("Fortitude negates");
    e.setSpellResistance(true);
    e.setDescriptor("Mind Affecting");
    s.getEffects().push_back(e);
    e.setData("Condition bless");
    s.getEffects().push_back(e);
    return s;
}

}  // namespace

TEST_F(SpellFileTest, RoundTripKeepsEveryField)
{
    cSpellList list;
    list.getSpells() = {fullSpell("Freezing Cone (Wizard)", "Wizard"), fullSpell("Mind Thrust", "Psionicist"),
                        cSpell()};
    ASSERT_TRUE(writeSpellFile(list, path("Spells.sml")));

    cSpellList back;
    ASSERT_TRUE(readSpellFile(back, path("Spells.sml")));
    ASSERT_EQ(3, back.getCount());
    const cSpell& a = spellListGet(back, 0);
    const cSpell& want = spellListGet(list, 0);
    EXPECT_EQ(want.name, a.name);
    EXPECT_EQ(want.iconPath, a.iconPath);
    EXPECT_EQ(25, a.goldCost);
    EXPECT_EQ(-3, a.xpCost);
    EXPECT_EQ(-2, a.getStoredLevel());
    EXPECT_EQ("Often", a.aiFrequency);
    EXPECT_TRUE(a.spreads());
    EXPECT_FALSE(a.alliesSkipSaves());
    EXPECT_TRUE(a.isStoredEnemiesOnly());
    EXPECT_EQ("Necromancy", a.school);
    EXPECT_TRUE(a.hasStoredVerbal());
    EXPECT_EQ(127, a.getStoredRadiusOrLength());
    EXPECT_EQ(-5, a.getHeight());
    EXPECT_EQ("1 per two levels rounded up", a.timesRepeated);
    EXPECT_TRUE(a.isStoredMeleeTouch());
    EXPECT_EQ("Miss.wav", a.notAffectedSound);
    EXPECT_FALSE(a.isStoredMayBeMaximised());
    EXPECT_TRUE(a.isStoredMayBeWidened());
    EXPECT_EQ("+1 damage die per PP", a.augmentation);
    EXPECT_TRUE(a.isStoredMayBeStilled());
    EXPECT_FALSE(a.isAvailableAtLevelUp());
    ASSERT_EQ(2u, a.getEffects().size());
    EXPECT_EQ("Stunning", a.getEffect(0).descriptor);      // normalised by what it does
    EXPECT_EQ("Mind Affecting", a.getEffect(1).descriptor);
    EXPECT_EQ("3", a.getEffect(0).numberOfDice);
    EXPECT_TRUE(a.getEffect(0).allowsSpellResistance());
    // A psionic power has no components; the empty spell comes back empty.
    EXPECT_FALSE(spellListGet(back, 1).hasStoredVerbal());
    EXPECT_FALSE(spellListGet(back, 1).hasStoredSomatic());
    EXPECT_EQ("", spellListGet(back, 2).name);
    EXPECT_TRUE(spellListGet(back, 2).isAvailableAtLevelUp());
    EXPECT_NE(nullptr, findSpellByName(back, "Mind Thrust"));

    ASSERT_TRUE(writeSpellFile(back, path("Again.sml")));
    const std::string again = bytesOf(path("Again.sml"));
    ASSERT_TRUE(readSpellFile(back, path("Again.sml")));
    ASSERT_TRUE(writeSpellFile(back, path("Third.sml")));
    EXPECT_EQ(again, bytesOf(path("Third.sml")));
}

TEST_F(SpellFileTest, OlderVersionAndOldConditionNames)
{
    // A version 1 spell without an effects section, then one with an old
    // condition name behind an unknown section.
    const cSpell plain = fullSpell("Old", "Cleric");
    cSpellList one;
    one.getSpells() = {plain};
    ASSERT_TRUE(writeSpellFile(one, path("New.sml")));
    std::string bytes = bytesOf(path("New.sml"));
    // Turn the newest basic section into version 1: drop the level-up byte.
    const std::string v2 = "BASIC DATA VERSION 2";
    const std::size_t at = bytes.find(v2);
    ASSERT_NE(std::string::npos, at);
    bytes[at + v2.size() - 1] = '1';
    const std::size_t effects = bytes.find("SPELL EFFECTS VERSION 1") - 4;
    bytes.erase(effects - 1, 1);                                // the availableAtLevelUp byte
    bytes.erase(effects - 1, bytes.size() - (effects - 1));     // and the effects section
    FILE* f = std::fopen(path("Old.sml").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    writeString("SPELL DATA END", f);
    std::fclose(f);
    // Patch the count to two and append the second spell by hand.
    f = std::fopen(path("Old.sml").c_str(), "r+b");
    writeInt32(2, f);
    std::fseek(f, 0, SEEK_END);
    writeString("SOME LATER SECTION", f);
    writeString("SPELL EFFECTS VERSION 1", f);
    writeInt32(1, f);
    for (const char* text : {"Give condition", "Condition paralysis", "Permanent", "None", "None", "None"})
        writeString(text, f);
    writeByte(0, f);
    writeString("", f);
    writeString("", f);
    std::fclose(f);

    cSpellList list;
    ASSERT_TRUE(readSpellFile(list, path("Old.sml")));
    ASSERT_EQ(2, list.getCount());
    EXPECT_EQ("Old", spellListGet(list, 0).name);
    EXPECT_TRUE(spellListGet(list, 0).isAvailableAtLevelUp());
    EXPECT_TRUE(spellListGet(list, 0).getEffects().empty());
    ASSERT_EQ(1u, spellListGet(list, 1).getEffects().size());
    EXPECT_EQ("Condition paralysed to creature [Held]", spellListGet(list, 1).getEffect(0).data);

    FILE* empty = std::fopen(path("Empty.sml").c_str(), "wb");
    writeInt32(0, empty);
    std::fclose(empty);
    ASSERT_TRUE(readSpellFile(list, path("Empty.sml")));
    EXPECT_EQ(0, list.getCount());
    EXPECT_EQ(nullptr, findSpellByName(list, "Old"));
}

TEST_F(SpellFileTest, DamagedFilesFailAndKeepTheList)
{
    cSpellList source;
    source.getSpells() = {fullSpell("Sleep", "Wizard"), fullSpell("Haste", "Bard")};
    ASSERT_TRUE(writeSpellFile(source, path("Good.sml")));
    const std::string good = bytesOf(path("Good.sml"));

    cSpellList list;
    ASSERT_TRUE(readSpellFile(list, path("Good.sml")));
    for (std::size_t cut = 0; cut < good.size(); cut += 11) {
        std::ofstream(path("Cut.sml"), std::ios::binary) << good.substr(0, cut);
        EXPECT_FALSE(readSpellFile(list, path("Cut.sml"))) << cut;
        ASSERT_EQ(2, list.getCount());
    }
    for (std::int32_t count : {-5, 100000}) {
        FILE* f = std::fopen(path("Count.sml").c_str(), "wb");
        writeInt32(count, f);
        std::fclose(f);
        EXPECT_FALSE(readSpellFile(list, path("Count.sml")));
        f = std::fopen(path("Effects.sml").c_str(), "wb");
        writeInt32(1, f);
        writeString("SPELL EFFECTS VERSION 1", f);
        writeInt32(count, f);
        writeString("SPELL DATA END", f);
        std::fclose(f);
        EXPECT_FALSE(readSpellFile(list, path("Effects.sml")));
    }
    EXPECT_FALSE(readSpellFile(list, path("Missing.sml")));
    EXPECT_EQ(2, list.getCount());
    EXPECT_NE(nullptr, findSpellByName(list, "Haste"));
    EXPECT_FALSE(writeSpellFile(list, path("NoFolder/Spells.sml")));
}
