// Creature files: round trips, every older section version read from hand-made
// bytes, and damaged files that must fail without touching the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <unistd.h>
#include <string>
#include <vector>

#include "rules/ability_parameter_table.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "rules/creature_section_loaders.h"

// While a test arms a budget, every allocation of this test program takes its
// size from it, and one that does not fit fails as the system's would: readers
// must neither ask for memory a file does not justify nor let its lack escape.
namespace {
long long allocationBudget = -1;  // -1: no limit
}  // namespace

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 11
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // malloc and free, as paired here
#endif

void* operator new(std::size_t size)
{
    if (allocationBudget >= 0) {
        if (static_cast<long long>(size) > allocationBudget) throw std::bad_alloc();
        allocationBudget -= static_cast<long long>(size);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

namespace fs = std::filesystem;

// Reads the file with at most budget bytes of new memory; threw tells whether
// an exception left the reader.
bool loadWithin(long long budget, cCreatureList& list, const std::string& path, bool& threw)
{
    bool read = false;
    threw = false;
    allocationBudget = budget;
    try {
        read = loadCreatureListFile(list, nullptr, path);
    } catch (...) {
        threw = true;
    }
    allocationBudget = -1;
    return read;
}

// A scratch folder per test.
class CreatureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("qirth2_cml_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { if (!getenv("KEEP_CML")) fs::remove_all(folder); }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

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

// Builds the bytes of a hand-made file field by field.
struct Bytes {
    std::vector<unsigned char> data;
    Bytes& i32(std::int32_t v)
    {
        for (int k = 0; k < 4; ++k) data.push_back(static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& f32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return i32(static_cast<std::int32_t>(bits));
    }
    Bytes& u8(int v)
    {
        data.push_back(static_cast<unsigned char>(v & 0xFF));
        return *this;
    }
    Bytes& s8(int v) { return u8(v); }
    Bytes& str(const std::string& s)
    {
        i32(static_cast<std::int32_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        data.push_back(0);
        return *this;
    }
};

struct Placement {
    std::int32_t gridX = 6, gridY = 4, savedX = 0, savedY = 0, pixelX = 384, pixelY = 256;
};

// Fields 1 to 49 of the basic data.
void basicBodyV1(Bytes& b, const Placement& at = Placement())
{
    b.u8(1).str("Old Orc").str("OldOrc").str("A relic").str("Orc").str("Graphics/Tokens/Orc.png").str("Humanoid");
    b.i32(1).str("Orc");
    b.str("Male").str("Warrior");
    b.i32(12).i32(12).i32(9);
    b.f32(2.0f).f32(1.0f);
    b.i32(30).i32(30);
    for (int v : {2, 3, 4, 1, 0, 15, 11, 13, 8, 9, 7}) b.s8(v);
    b.f32(0.5f).str("Chaotic Evil").i32(150).u8(1).s8(30).str("Darkvision");
    b.i32(at.gridX).i32(at.gridY).str("Cave.map").i32(at.savedX).i32(at.savedY).i32(at.pixelX).i32(at.pixelY);
    b.s8(1);
    for (int v : {0, 1, 2, 3, 0}) b.s8(v);
    b.s8(1).s8(1);
}

// A basic data section of a version, with the added fields of that version.
void basicSection(Bytes& b, int version)
{
    b.str("BASIC DATA VERSION " + std::to_string(version));
    basicBodyV1(b);
    if (version >= 3) b.s8(2);  // level adjustment
    if (version >= 2) b.s8(1).s8(2).s8(3);
    if (version >= 4) b.str("Graphics/Sprites/Orc.png");
    if (version >= 5) b.s8(-3);
    if (version >= 6) b.str("90%").str("11").str("5").u8(1);
    if (version >= 7) b.u8(1);
    if (version >= 8) b.str("No Armour").u8(1).u8(1);
    if (version >= 9) b.str("Red");
}

// A creature with every section filled.
cCreature fullCreature(const std::string& tag)
{
    cCreature c;
    c.setStateByte(1);
    c.setName("Grimwald");
    c.setTag(tag);
    c.setDescription("A gruff dwarf.");
    c.setRace("Dwarf");
    c.tokenPicture().base = "Graphics/Tokens/Dwarf.png";
    c.setCreatureType("Humanoid");
    c.subtypes() = {"Dwarf", "Earth"};
    c.setGender("Male");
    c.setClassName("Cleric");
    c.maxHitPoints().base = c.maxHitPoints().current = 34;
    c.setHitPoints(21);
    c.hitDice().base = 4.0f;
    c.setBaseHitDice(1.5f);
    c.speed().base = c.speed().current = 20;
    c.baseAttackBonus().base = 3;
    c.sizeCategory().base = 3;
    c.fortitude().base = 4;
    c.reflex().base = 1;
    c.willpower().base = 4;
    c.strength().base = 14;
    c.dexterity().base = 10;
    c.constitution().base = 16;
    c.intelligence().base = 8;
    c.wisdom().base = 17;
    c.charisma().base = -2;
    c.setChallengeRating(3.5f);
    c.setAlignment("Lawful Good");
    c.setExperience(6000);
    c.setStoredFlag(200);
    c.setSightRange(60);
    c.vision().base = "Darkvision";
    c.setGridX(7);
    c.setGridY(3);
    c.setMapName("Hall.map");
    c.setPixelX(7 * 64 + 10);
    c.setPixelY(3 * 64 + 5);
    c.squareSize().base = 1;
    c.spellResistance().base = 12;
    c.deflectionBonus().base = 1;
    c.dodgeBonus().base = 2;
    c.naturalArmour().base = 3;
    c.naturalArmourEnhancement().base = 1;
    c.setAttacksOfOpportunity(2);
    c.setAttacksOfOpportunityLeft(2);  // outside a battle the recompute keeps it at the full number
    c.setLevelAdjustment(1);
    c.setCoinTreasure(2);
    c.setValuableTreasure(-1);
    c.setItemTreasure(6);
    c.spritePicture().base = "Graphics/Sprites/Dwarf.png";
    c.setFacing(-5);
    c.spriteHeight().base = "80%";
    c.spriteHair().base = "No Hair";
    c.spriteBody().base = "5";
    c.usesComposedToken().base = 1;
    c.usesComposedSprite().base = 1;
    c.spriteArmour().base = "Item-Based Armour";
    c.showsWings().base = 1;
    c.darkArmour().base = 0;
    c.wingsPart().base = "White";

    c.setDamageReduction(5);
    c.setDamageReductionBypass("Good AND Cold Iron");
    for (int e = 0; e < kEnergyCount; ++e) c.energyResistances().resistances[e].base = static_cast<std::int8_t>(5 * e);

    cNaturalAttack bite;
    bite.category = "Primary";
    bite.name = "Bite";
    bite.attackType = "Melee";
    bite.projectile = "None";
    bite.attackCount = 1;
    bite.criticalThreat = 19;
    bite.criticalMultiplier = 3;
    bite.damage.push_back(cNaturalDamage{"Piercing", 1, 8, 0, "None"});
    bite.damage.push_back(cNaturalDamage{"Fire", 2, 6, 14, "Reflex half"});
    c.naturalAttacks().push_back(bite);
    c.naturalWeaponEnhancement().base = 2;

    c.feats() = {"[All] Toughness", "[Class] Domain Power Smite", "*Wildcard"};
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Turn Undead", "None", {3, 2}});
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Spell Like Ability", "Weakness", {4, 4, 5, 2}});
    c.immunities().slot(kImmFire) = cBytePair{1, 1};
    c.immunities().slot(kImmParalysisHamperingAndSlowing) = cBytePair{3, 3};
    c.immunities().slot(kImmSonic) = cBytePair{9, 9};
    c.immunities().slot(kImmSlowing) = cBytePair{2, 2};

    c.spellSlots() = {cSpellSlotPair{3, 2}, cSpellSlotPair{2, 0}};
    c.spells() = {"Bless", "Cure Light Wounds"};
    c.powerPoints().base = c.powerPoints().current = 7;
    c.setCurrentPowerPoints(4);
    c.setBaseCasterLevel(4);
    c.setCastingRange("Close");

    c.scripts().flag = 1;
    for (int i = 0; i < kCreatureScriptCount; ++i) c.scripts().names[i] = "Script" + std::to_string(i) + ".mls";

    c.properties().push_back(cNamedValue{"Use charge %", "75"});
    c.properties().push_back(cNamedValue{"Allow out-of-square position", "1"});
    c.setGroupName("Guards");
    c.setLeaderTag(tag);
    c.offsetToLeader().first = -1;
    c.offsetToLeader().second = 2;
    c.setMoveAsGroup(1);
    c.setAllegiance("Attacks the PCs and their allies");
    c.setIdleBehaviour("Stand");
    c.setAiValue(-77);
    c.setAiByte(5);

    cEquipmentEntry pouch{"Pouch", 0, "Bag", 2, 0, {}};
    pouch.contents.push_back(cEquipmentEntry{"Gem", 1, "Bag", 1, 3, {}});
    cEquipmentEntry bag{"Bag Of Holding", 1, "Backpack", 1, 0, {}};
    bag.contents.push_back(pouch);
    bag.contents.push_back(cEquipmentEntry{"Long Sword", 0, "Bag", 3, -1, {}});
    c.equipment().entries.push_back(cEquipmentEntry{"Warhammer", 1, "Right hand", 0, 5, {}});
    c.equipment().entries.push_back(bag);

    cMagicEffect effect;
    effect.type = "Condition";
    effect.name = "Prone";
    effect.bonusType = "None";
    effect.durationType = 0;
    effect.initialRounds = 5;
    effect.remainingRounds = 3;
    effect.origin = "Combat";
    effect.originator = "Orc1";
    effect.originSpell = "Trip";
    effect.originSpellDC = 15;
    effect.originalSave = 3;
    effect.level = 2;
    effect.amount = -4;
    effect.icon = "Graphics/EffectIcons/Prone.png";
    effect.helpTopic = 88;
    effect.originatorInitiative = 6;
    effect.remainingPoints = 12;
    c.effects().push_back(effect);
    return c;
}

}  // namespace

TEST_F(CreatureFileTest, FullCreatureSurvivesWriteReadWriteByteForByte)
{
    cCreatureList list;
    list.relinkReferences(fullCreature("Dwarf1"), nullptr, true, nullptr, 0);
    list.relinkReferences(fullCreature("Dwarf2"), nullptr, true, nullptr, 0);
    list.at(1)->properties().clear();  // this one is put on its square when saved
    ASSERT_TRUE(list.writeFile(path("first.cml")));
    EXPECT_FALSE(fs::exists(path("first.cml.tmp")));

    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("first.cml")));
    ASSERT_EQ(read.size(), 2);
    ASSERT_TRUE(read.writeFile(path("second.cml")));
    EXPECT_EQ(readAll(path("first.cml")), readAll(path("second.cml")));

    const cCreature& c = *read.at(0);
    EXPECT_EQ(c.getName(), "Grimwald");
    EXPECT_EQ(c.subtypes(), (std::vector<std::string>{"Dwarf", "Earth"}));
    EXPECT_EQ(c.charisma().base, -2);
    EXPECT_EQ(c.getStoredFlag(), 200);
    EXPECT_EQ(c.getFacing(), -5);
    EXPECT_EQ(c.naturalAttacks().at(0).damage.at(1).saveType, "Reflex half");
    EXPECT_EQ(c.equipment().at(1).contents.at(0).contents.at(0).itemName, "Gem");  // three levels deep
    EXPECT_EQ(c.immunities().slot(kImmParalysisHamperingAndSlowing).base, 3);
    EXPECT_EQ(c.immunities().slot(kImmSonic).current, 9);
    EXPECT_EQ(c.effects().at(0).remainingPoints, 12);
    EXPECT_EQ(c.getOriginalAllegiance(), "Attacks the PCs and their allies");
    EXPECT_EQ(c.getListIndex(), 0);
    EXPECT_EQ(read.at(1)->getListIndex(), 1);
    EXPECT_EQ(c.getOwnerList(), &read);
    EXPECT_EQ(read.findByTag("Dwarf2"), read.at(1));
    // Saving put the saved position on the grid position; the pixel position
    // stays off the square only with "Allow out-of-square position" = "1".
    EXPECT_EQ(c.getSavedGridX(), 7);
    EXPECT_EQ(c.getPixelX(), 7 * 64 + 10);
    EXPECT_EQ(read.at(1)->getPixelX(), 7 * 64);
    EXPECT_EQ(read.at(1)->getPixelY(), 3 * 64);
}

TEST_F(CreatureFileTest, EmptyListIsFourZeroBytes)
{
    cCreatureList list;
    ASSERT_TRUE(list.writeFile(path("empty.cml")));
    EXPECT_EQ(readAll(path("empty.cml")), (std::vector<unsigned char>{0, 0, 0, 0}));
    cCreatureList read;
    read.relinkReferences(cCreature(), nullptr, true, nullptr, 0);
    EXPECT_TRUE(loadCreatureListFile(read, nullptr, path("empty.cml")));
    EXPECT_EQ(read.size(), 0);
}

TEST_F(CreatureFileTest, EveryBasicDataVersionReadsItsFieldsAndLeavesTheRest)
{
    const cCreature fresh;
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        Bytes b;
        b.i32(1);
        basicSection(b, version);
        b.str("CREATURE DATA END");
        writeAll(path("old.cml"), b.data);
        cCreatureList read;
        ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("old.cml")));
        ASSERT_EQ(read.size(), 1);
        const cCreature& c = *read.at(0);
        EXPECT_EQ(c.getName(), "Old Orc");
        EXPECT_EQ(c.subtypes().size(), 1u);
        EXPECT_EQ(c.strength().base, 15);
        EXPECT_EQ(c.vision().base, "Darkvision");
        EXPECT_EQ(c.getAttacksOfOpportunityLeft(), 1);
        // Saved position (0, 0) with grid position (6, 4) becomes (6, 4).
        EXPECT_EQ(c.getSavedGridX(), 6);
        EXPECT_EQ(c.getSavedGridY(), 4);
        EXPECT_EQ(c.getLevelAdjustment(), version >= 3 ? 2 : fresh.getLevelAdjustment());
        EXPECT_EQ(c.getItemTreasure(), version >= 2 ? 3 : fresh.getItemTreasure());
        EXPECT_EQ(c.spritePicture().base, version >= 4 ? "Graphics/Sprites/Orc.png" : fresh.spritePicture().base);
        EXPECT_EQ(c.getFacing(), version >= 5 ? -3 : fresh.getFacing());
        EXPECT_EQ(c.spriteHeight().base, version >= 6 ? "90%" : fresh.spriteHeight().base);
        EXPECT_EQ(c.usesComposedToken().base, version >= 6 ? 1 : fresh.usesComposedToken().base);
        EXPECT_EQ(c.usesComposedSprite().base, version >= 7 ? 1 : fresh.usesComposedSprite().base);
        EXPECT_EQ(c.spriteArmour().base, version >= 8 ? "No Armour" : fresh.spriteArmour().base);
        EXPECT_EQ(c.darkArmour().base, version >= 8 ? 1 : fresh.darkArmour().base);
        EXPECT_EQ(c.wingsPart().base, version >= 9 ? "Red" : fresh.wingsPart().base);
        // A record of basic data only keeps the fresh creature's lists.
        EXPECT_TRUE(c.feats().empty());
        EXPECT_EQ(c.equipment().size(), 0);
        EXPECT_TRUE(c.effects().empty());
    }
}

TEST_F(CreatureFileTest, OlderScriptAndMagicEffectVersionsLeaveTheirMissingFields)
{
    const cMagicEffect freshEffect;
    for (int version = 1; version <= 2; ++version) {
        SCOPED_TRACE(version);
        Bytes b;
        b.i32(1);
        b.str("SCRIPTS DATA VERSION 1").u8(1);
        for (int i = 0; i < 6; ++i) b.str("S" + std::to_string(i));
        b.str("MAGIC EFFECTS VERSION " + std::to_string(version)).i32(1);
        b.str("Bonus").str("Armour Class").str("Dodge").s8(5).s8(10).s8(7).str("Spell").str("Cleric1").str("Shield Of Faith");
        b.s8(12).s8(2).s8(1).i32(2).str("Graphics/EffectIcons/Shield.png").i32(4);
        if (version >= 2) b.i32(9);
        b.str("CREATURE DATA END");
        writeAll(path("old.cml"), b.data);
        cCreatureList read;
        ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("old.cml")));
        const cCreature& c = *read.at(0);
        EXPECT_EQ(c.scripts().names[kScriptNonCombat], "S5");
        EXPECT_EQ(c.scripts().names[kScriptLostFight], "");
        EXPECT_EQ(c.scripts().names[kScriptTurn], "");
        ASSERT_EQ(c.effects().size(), 1u);
        EXPECT_EQ(c.effects()[0].helpTopic, 4);
        EXPECT_EQ(c.effects()[0].remainingRounds, 7);
        EXPECT_EQ(c.effects()[0].originatorInitiative, version >= 2 ? 9 : freshEffect.originatorInitiative);
        EXPECT_EQ(c.effects()[0].remainingPoints, freshEffect.remainingPoints);
    }
}

TEST_F(CreatureFileTest, SectionsReadInAnyOrder)
{
    cCreatureList list;
    list.relinkReferences(fullCreature("Dwarf1"), nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("forward.cml")));

    // Cut the written record into its sections and lay them out backwards.
    const std::vector<unsigned char> bytes = readAll(path("forward.cml"));
    std::FILE* file = std::fopen(path("forward.cml").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 4, SEEK_SET);
    const cCreatureSectionLoaders& loaders = defaultCreatureSectionLoaders();
    std::vector<long> starts;
    for (;;) {
        const long at = std::ftell(file);
        std::int32_t length = 0;
        ASSERT_EQ(std::fread(&length, 4, 1, file), 1u);
        std::string marker(static_cast<std::size_t>(length), '\0');
        ASSERT_EQ(std::fread(&marker[0], 1, marker.size() + 1, file), marker.size() + 1);
        marker.resize(std::strlen(marker.c_str()));
        if (marker == "CREATURE DATA END") {
            starts.push_back(at);
            break;
        }
        starts.push_back(at);
        cCreature scratch;
        std::string pending;
        cCreatureFileContext context;
        scratch.scriptedMove().creature = &scratch;
        scratch.scriptedMove().file = file;
        context.fileContext = &scratch.scriptedMove();
        context.pendingMarker = &pending;
        context.loaders = &loaders;
        ASSERT_TRUE(loaders.find(marker)->load(context));
    }
    std::fclose(file);
    ASSERT_EQ(starts.size(), 12u);
    std::vector<unsigned char> reversed(bytes.begin(), bytes.begin() + 4);
    for (std::size_t k = starts.size() - 1; k-- > 0;)
        reversed.insert(reversed.end(), bytes.begin() + starts[k], bytes.begin() + starts[k + 1]);
    reversed.insert(reversed.end(), bytes.begin() + starts.back(), bytes.end());
    ASSERT_EQ(reversed.size(), bytes.size());
    writeAll(path("reversed.cml"), reversed);

    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("reversed.cml")));
    ASSERT_TRUE(read.writeFile(path("again.cml")));
    EXPECT_EQ(readAll(path("again.cml")), bytes);
}

TEST_F(CreatureFileTest, ImmunityListEndsAtAnyMarkerAndTakesAliases)
{
    Bytes b;
    b.i32(1);
    // The count promises five entries; the third "entry" is the next section.
    b.str("IMMUNITY DATA VERSION 1").i32(5).str("Bull Rush").s8(1).str("NoSuchImmunity").s8(4);
    b.str("SCRIPTS DATA VERSION 2").u8(0);
    for (int i = 0; i < 9; ++i) b.str("Scr" + std::to_string(i));
    b.str("FEATS DATA VERSION 1").i32(1).str("[All] Dodge");
    b.str("CREATURE DATA END");
    writeAll(path("imm.cml"), b.data);
    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("imm.cml")));
    const cCreature& c = *read.at(0);
    EXPECT_EQ(c.immunities().slot(kImmBullRush).base, 1);
    EXPECT_EQ(c.immunities().countSet(), 1);
    EXPECT_EQ(c.scripts().names[kScriptTurn], "Scr8");
    EXPECT_EQ(c.feats(), std::vector<std::string>{"[All] Dodge"});
}

TEST_F(CreatureFileTest, StoredCastingRangeSurvivesForAMonk)
{
    cCreature monk;
    monk.setTag("Monk1");
    monk.setClassName("Monk");
    monk.setCastingRange("Close");
    cCreatureList list;
    list.relinkReferences(monk, nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("monk.cml")));
    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("monk.cml")));
    EXPECT_EQ(read.at(0)->getCastingRange(), "Close");
    EXPECT_EQ(read.at(0)->getRangePreference(), "Touch");
}

TEST_F(CreatureFileTest, CastingsAddedByFeatsAreNotSavedIntoTheSlots)
{
    // A bard keeps its slots (no casting table); a feat adds two castings a
    // level. Saved and read again, the recompute's step gives the same slots.
    cCreature bard;
    bard.setTag("Bard1");
    bard.setClassName("Bard");
    bard.feats().push_back("[Bard] Astral Projection");
    bard.rebuildFeatIndex();
    bard.spellSlots() = {cSpellSlotPair{2, 1}};
    bard.computeSpellcasting(false, nullptr);
    ASSERT_EQ(4, bard.spellSlots()[0].perDay);
    cCreatureList list;
    list.relinkReferences(bard, nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("bard.cml")));
    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("bard.cml")));
    cCreature& again = *read.at(0);
    EXPECT_EQ(2, again.spellSlots()[0].perDay);
    again.computeSpellcasting(false, nullptr);
    EXPECT_EQ(4, again.spellSlots()[0].perDay);
    EXPECT_EQ(1, again.spellSlots()[0].remaining);
}

TEST_F(CreatureFileTest, FailedReadsLeaveTheListAsItWas)
{
    cCreatureList source;
    source.relinkReferences(fullCreature("A"), nullptr, true, nullptr, 0);
    source.relinkReferences(fullCreature("B"), nullptr, true, nullptr, 0);
    source.relinkReferences(fullCreature("C"), nullptr, true, nullptr, 0);
    ASSERT_TRUE(source.writeFile(path("good.cml")));
    const std::vector<unsigned char> good = readAll(path("good.cml"));

    cCreatureList list;
    list.relinkReferences(fullCreature("Keep"), nullptr, true, nullptr, 0);
    const cCreature* kept = list.at(0);
    const auto untouched = [&] {
        return list.size() == 1 && list.at(0) == kept && kept->getTag() == "Keep" && kept->feats().size() == 3;
    };

    EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("missing.cml")));
    EXPECT_TRUE(untouched());

    // Every file cut short fails, wherever the cut falls.
    for (std::size_t cut = 0; cut < good.size(); cut += (cut < 64 ? 1 : 7)) {
        writeAll(path("cut.cml"), std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(cut)));
        ASSERT_FALSE(loadCreatureListFile(list, nullptr, path("cut.cml"))) << "cut at " << cut;
        ASSERT_TRUE(untouched()) << "cut at " << cut;
    }

    // An unknown marker and a marker differing only in case.
    for (const char* marker : {"BASIC DATA VERSION 10", "creature data end"}) {
        Bytes b;
        b.i32(1);
        basicSection(b, 9);
        b.str(marker).str("CREATURE DATA END");
        writeAll(path("unknown.cml"), b.data);
        EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("unknown.cml"))) << marker;
        EXPECT_TRUE(untouched());
    }

    // Counts that are negative or larger than the file.
    const std::vector<std::pair<std::string, std::int32_t>> badCounts = {
        {"FEATS DATA VERSION 1", 0x7FFFFFFF}, {"FEATS DATA VERSION 1", -1},
        {"MAGIC EFFECTS VERSION 3", 50000000}, {"IMMUNITY DATA VERSION 1", -3},
        {"EQUIPMENT DATA VERSION 1", 1000000}};
    for (const auto& [marker, count] : badCounts) {
        Bytes b;
        b.i32(1).str(marker).i32(count).str("CREATURE DATA END");
        writeAll(path("count.cml"), b.data);
        EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("count.cml"))) << marker << " " << count;
        EXPECT_TRUE(untouched());
    }
    Bytes hugeList;
    hugeList.i32(0x7FFFFFFF);
    writeAll(path("huge.cml"), hugeList.data);
    EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("huge.cml")));
    // A negative contents count of an equipment entry.
    Bytes negative;
    negative.i32(1).str("EQUIPMENT DATA VERSION 1").i32(1).str("Bag").u8(0).str("Backpack").s8(1).i32(0).s8(-2);
    negative.str("CREATURE DATA END");
    writeAll(path("negative.cml"), negative.data);
    EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("negative.cml")));
    EXPECT_TRUE(untouched());
    // Containers nested 200 deep are taken for damage, not followed down the stack.
    Bytes deep;
    deep.i32(1).str("EQUIPMENT DATA VERSION 1").i32(1);
    for (int level = 0; level < 200; ++level) deep.str("Box").u8(0).str("Bag").s8(1).i32(0).s8(level < 199 ? 1 : 0);
    deep.str("CREATURE DATA END");
    writeAll(path("deep.cml"), deep.data);
    EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("deep.cml")));
    EXPECT_TRUE(untouched());
}

TEST_F(CreatureFileTest, WriterRefusesAnOverfullContainerAndKeepsTheOldFile)
{
    cCreatureList list;
    list.relinkReferences(fullCreature("A"), nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("keep.cml")));
    const std::vector<unsigned char> before = readAll(path("keep.cml"));

    cEquipmentEntry chest{"Chest", 0, "Backpack", 1, 0, {}};
    chest.contents.assign(127, cEquipmentEntry{"Coin", 0, "Bag", 1, 1, {}});
    list.at(0)->equipment().entries.push_back(chest);
    ASSERT_TRUE(list.writeFile(path("full.cml")));  // 127 still fits
    list.at(0)->equipment().entries.back().contents.emplace_back();
    EXPECT_FALSE(list.writeFile(path("keep.cml")));
    EXPECT_EQ(readAll(path("keep.cml")), before);
    EXPECT_FALSE(fs::exists(path("keep.cml.tmp")));

    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(list.writeFile(path("no/such/folder/x.cml")));
}

TEST_F(CreatureFileTest, AFailedSaveLeavesThePositionsAsTheyWere)
{
    cCreature c = fullCreature("A");
    c.properties().clear();  // would be put on its square
    c.setSavedGridX(1);
    c.setSavedGridY(2);
    cCreatureList list;
    list.relinkReferences(c, nullptr, true, nullptr, 0);
    const cCreature& kept = *list.at(0);

    EXPECT_FALSE(list.writeFile(path("no/such/folder/x.cml")));
    EXPECT_EQ(kept.getSavedGridX(), 1);
    EXPECT_EQ(kept.getSavedGridY(), 2);
    EXPECT_EQ(kept.getPixelX(), 7 * 64 + 10);
    EXPECT_EQ(kept.getPixelY(), 3 * 64 + 5);

    // A save that succeeds puts it on its square.
    ASSERT_TRUE(list.writeFile(path("ok.cml")));
    EXPECT_EQ(kept.getSavedGridX(), 7);
    EXPECT_EQ(kept.getSavedGridY(), 3);
    EXPECT_EQ(kept.getPixelX(), 7 * 64);
    EXPECT_EQ(kept.getPixelY(), 3 * 64);
}

TEST_F(CreatureFileTest, PositionsFromAFileStaySmallEnoughForPixelArithmetic)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // A position in pixels is a square x 64, plus up to 127 squares of footprint.
    const auto fits = [](std::int64_t square) { return (square < 0 ? -square : square) * 64 + 127 * 64 <= kMax; };
    const Placement cases[] = {
        {33554432, -33554433, 0, 0, kMax, kMin},  // x 64 leaves 32 bits
        {kMax, kMin, kMin, kMax, 5, -5},
        {-2, 40000000, 0, 0, kMin + 1, kMax - 1},
    };
    for (const Placement& at : cases) {
        SCOPED_TRACE(at.gridX);
        Bytes b;
        b.i32(1).str("BASIC DATA VERSION 1");
        basicBodyV1(b, at);
        b.str("CREATURE DATA END");
        writeAll(path("far.cml"), b.data);
        cCreatureList read;
        ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("far.cml")));
        const cCreature& c = *read.at(0);
        EXPECT_TRUE(fits(c.getGridX()) && fits(c.getGridY())) << c.getGridX() << ", " << c.getGridY();
        EXPECT_TRUE(fits(c.getSavedGridX()) && fits(c.getSavedGridY()));
        EXPECT_LE(std::int64_t{c.getPixelX()} + 127 * 64, kMax);
        EXPECT_GE(std::int64_t{c.getPixelX()} - 127 * 64, kMin);
        EXPECT_LE(std::int64_t{c.getPixelY()} + 127 * 64, kMax);
        EXPECT_GE(std::int64_t{c.getPixelY()} - 127 * 64, kMin);
        // Saving puts the creature on its square without leaving 32 bits.
        ASSERT_TRUE(read.writeFile(path("again.cml")));
        EXPECT_EQ(std::int64_t{c.getPixelX()}, std::int64_t{c.getGridX()} * 64);
        EXPECT_EQ(std::int64_t{c.getPixelY()}, std::int64_t{c.getGridY()} * 64);
    }
}

TEST_F(CreatureFileTest, CountsAllocateOnlyForWhatTheFileHolds)
{
    cCreatureList list;
    list.relinkReferences(fullCreature("Keep"), nullptr, true, nullptr, 0);
    // 2 MB: a count as large as the bytes allow, then one text and bytes that
    // read as a corrupt text length.
    const std::size_t fileSize = 2 * 1024 * 1024;
    const auto padded = [&](Bytes& b) {
        b.str("NO SUCH SECTION");
        b.data.resize(fileSize, 0xFF);
        return b.data;
    };
    struct Case { const char* marker; std::int32_t count; };
    const Case cases[] = {
        {nullptr, static_cast<std::int32_t>(fileSize / 5) - 1},  // creatures
        {"MAGIC EFFECTS VERSION 3", static_cast<std::int32_t>(fileSize / 60)},
        {"EQUIPMENT DATA VERSION 1", static_cast<std::int32_t>(fileSize / 20)},
        {"NATURAL ATTACKS VERSION 1", static_cast<std::int32_t>(fileSize / 30)},
        {"SPECIAL ABILITIES VERSION 1", static_cast<std::int32_t>(fileSize / 15)},
        {"FEATS DATA VERSION 1", static_cast<std::int32_t>(fileSize / 6)},
        {"AI DATA VERSION 1", static_cast<std::int32_t>(fileSize / 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker ? c.marker : "creatures");
        Bytes b;
        if (c.marker == nullptr) {
            b.i32(c.count).str("CREATURE DATA END");
        } else {
            b.i32(1).str(c.marker).i32(c.count);
        }
        writeAll(path("big.cml"), padded(b));
        bool threw = false;
        EXPECT_FALSE(loadWithin(1024 * 1024, list, path("big.cml"), threw));
        EXPECT_FALSE(threw);
        EXPECT_EQ(list.size(), 1);
        EXPECT_EQ(list.at(0)->getTag(), "Keep");
    }
}

TEST_F(CreatureFileTest, RunningOutOfMemoryIsAFailedRead)
{
    cCreatureList source;
    for (const char* tag : {"A", "B", "C"}) source.relinkReferences(fullCreature(tag), nullptr, true, nullptr, 0);
    ASSERT_TRUE(source.writeFile(path("good.cml")));

    cCreatureList list;
    list.relinkReferences(fullCreature("Keep"), nullptr, true, nullptr, 0);
    const cCreature* kept = list.at(0);
    // Budgets 500 bytes apart run out in every stage: while the records are
    // read and while the creatures read are prepared for play.
    for (long long budget = 0; budget < 400000; budget += 500) {
        SCOPED_TRACE(budget);
        bool threw = false;
        const bool read = loadWithin(budget, list, path("good.cml"), threw);
        ASSERT_FALSE(threw);
        if (read) break;  // enough memory at last
        ASSERT_EQ(list.size(), 1);
        ASSERT_EQ(list.at(0), kept);
        EXPECT_EQ(kept->getTag(), "Keep");
        EXPECT_EQ(list.findByTag("Keep"), kept);
    }
    EXPECT_TRUE(loadCreatureListFile(list, nullptr, path("good.cml")));
    EXPECT_EQ(list.size(), 3);
}

TEST_F(CreatureFileTest, RepeatedPropertyKeysReadAsOneEntryWithTheLaterValue)
{
    cCreature c;
    c.properties() = {{"Use charge %", "10"}, {"Melee caster", "1"}, {"Use charge %", "45"}, {"Melee caster", "0"}};
    cCreatureList list;
    list.relinkReferences(c, nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("repeated.cml")));

    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("repeated.cml")));
    ASSERT_EQ(read.size(), 1);
    const auto& properties = read.at(0)->properties();
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0].key, "Use charge %");
    EXPECT_EQ(properties[0].value, "45");
    EXPECT_EQ(properties[1].key, "Melee caster");
    EXPECT_EQ(properties[1].value, "0");
}

// ---- the special-ability section

namespace {

// One entry of every layout of the parameter table, its values running
// through the whole signed range, with a plain flag, an entry stored shorter
// than its layout and one longer.
std::vector<cSpecialAbility> everyAbilityLayout()
{
    std::vector<cSpecialAbility> entries;
    int count = 0;
    const cSpecialAbilityParameters* table = specialAbilityParameterTable(&count);
    int next = -128;
    for (int i = 0; i < count; ++i) {
        cSpecialAbility entry{table[i].name, "Detail " + std::to_string(i), {}};
        for (int k = 0; k < table[i].count; ++k, next = next >= 127 ? -128 : next + 37)
            entry.data.push_back(static_cast<std::int8_t>(next));
        entries.push_back(entry);
    }
    entries.push_back(cSpecialAbility{"Pounce", "None", {}});
    entries.push_back(cSpecialAbility{"Rage", "Tireless", {2}});                                  // shorter
    entries.push_back(cSpecialAbility{"Turn Undead", "None", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});  // longer
    return entries;
}

}  // namespace

TEST_F(CreatureFileTest, SpecialAbilitiesOfEveryLayoutRoundTrip)
{
    cCreature c;
    c.setTag("Abilities");
    c.specialAbilities().abilities = everyAbilityLayout();
    cCreatureList list;
    list.relinkReferences(c, nullptr, true, nullptr, 0);
    ASSERT_TRUE(list.writeFile(path("first.cml")));
    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("first.cml")));
    ASSERT_TRUE(read.writeFile(path("second.cml")));
    EXPECT_EQ(readAll(path("first.cml")), readAll(path("second.cml")));

    const std::vector<cSpecialAbility> expected = everyAbilityLayout();
    const cSpecialAbilityList& abilities = read.at(0)->specialAbilities();
    ASSERT_EQ(abilities.size(), static_cast<int>(expected.size()));
    EXPECT_EQ(abilities.owner, read.at(0));
    for (int i = 0; i < abilities.size(); ++i) {
        const cSpecialAbility& got = abilities.at(i);
        const cSpecialAbility& want = expected[static_cast<std::size_t>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.detail, want.detail);
        EXPECT_EQ(got.data, want.data);
        // Every value of the layout reads sign-extended at its index; past the
        // stored values the entry reads 0.
        for (int k = 0; k < want.dataCount(); ++k) EXPECT_EQ(got.getDataByte(k), want.data[static_cast<std::size_t>(k)]);
        EXPECT_EQ(got.getDataByte(want.dataCount()), 0);
    }
}

TEST_F(CreatureFileTest, HandMadeSpecialAbilitiesAfterOldestBasicData)
{
    Bytes b;
    b.i32(1);
    basicSection(b, 1);
    b.str("SPECIAL ABILITIES VERSION 1").i32(4);
    b.str("Pounce").str("None").i32(0);
    b.str("Turn Undead").str("None").i32(1).s8(5);                          // shorter than its layout
    b.str("Breath Weapon").str("Fire Damage").i32(9);
    for (int v : {1, 30, 6, 130, 2, 4, 1, 255, 0}) b.u8(v);                 // 130 and 255 as stored bytes
    b.str("Spell Like Ability").str("Fireball").i32(4).s8(3).s8(2).s8(9).s8(2);
    b.str("CREATURE DATA END");
    writeAll(path("old.cml"), b.data);

    cCreatureList read;
    ASSERT_TRUE(loadCreatureListFile(read, nullptr, path("old.cml")));
    cCreature& c = *read.at(0);
    EXPECT_EQ(c.getName(), "Old Orc");
    ASSERT_EQ(c.specialAbilityCount(), 4);
    EXPECT_TRUE(c.specialAbilityAt(0).data.empty());
    EXPECT_EQ(c.findSpecialAbility("Breath Weapon")->getDataByte(3), -126);
    EXPECT_EQ(c.findSpecialAbility("Breath Weapon")->getDataByte(7), -1);
    EXPECT_EQ(c.findSpellLikeAbility("Fireball")->getDataByte(2), 9);
    // The short entry reads 0 past its end and a setter never writes there.
    cSpecialAbilityList& abilities = c.specialAbilities();
    EXPECT_EQ(abilities.getTurnUndeadMaximum(), 5);
    EXPECT_EQ(abilities.getTurnUndeadRemaining(), 0);
    abilities.setTurnUndeadUses(7, true);
    abilities.useTurnUndead("");
    EXPECT_EQ(c.findSpecialAbility("Turn Undead")->data, (std::vector<std::int8_t>{7}));
}

TEST_F(CreatureFileTest, DamagedSpecialAbilitySectionsFailAndKeepTheList)
{
    cCreatureList list;
    list.relinkReferences(fullCreature("Keep"), nullptr, true, nullptr, 0);
    const cCreature* kept = list.at(0);
    const auto untouched = [&] {
        return list.size() == 1 && list.at(0) == kept && kept->specialAbilityCount() == 2 &&
               kept->specialAbilityAt(1).data == std::vector<std::int8_t>{4, 4, 5, 2};
    };

    // Entry counts and value counts that are negative or beyond the bytes left.
    struct Case { std::int32_t entries; std::int32_t values; };
    const Case cases[] = {{-1, 0}, {0x7FFFFFFF, 0}, {1, -1}, {1, 0x7FFFFFFF}, {1, 200}, {2, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.entries) + " " + std::to_string(k.values));
        Bytes b;
        b.i32(1).str("SPECIAL ABILITIES VERSION 1").i32(k.entries);
        if (k.entries > 0) b.str("Rage").str("None").i32(k.values).s8(1).s8(2);
        b.str("CREATURE DATA END");
        writeAll(path("bad.cml"), b.data);
        EXPECT_FALSE(loadCreatureListFile(list, nullptr, path("bad.cml")));
        EXPECT_TRUE(untouched());
    }

    // A file cut anywhere inside the section.
    Bytes whole;
    whole.i32(1).str("SPECIAL ABILITIES VERSION 1").i32(2);
    const std::size_t start = whole.data.size();
    whole.str("Rage").str("Tireless").i32(4).s8(1).s8(1).s8(4).s8(1);
    whole.str("Smite").str("Evil").i32(4).s8(2).s8(2).s8(0).s8(2);
    const std::size_t end = whole.data.size();
    whole.str("CREATURE DATA END");
    writeAll(path("whole.cml"), whole.data);
    cCreatureList check;
    ASSERT_TRUE(loadCreatureListFile(check, nullptr, path("whole.cml")));
    ASSERT_EQ(check.at(0)->specialAbilities().getRageBonus(), 4);
    for (std::size_t cut = start - 4; cut < end; ++cut) {
        writeAll(path("cut.cml"), std::vector<unsigned char>(whole.data.begin(), whole.data.begin() + static_cast<long>(cut)));
        ASSERT_FALSE(loadCreatureListFile(list, nullptr, path("cut.cml"))) << "cut at " << cut;
        ASSERT_TRUE(untouched()) << "cut at " << cut;
    }
}

TEST_F(CreatureFileTest, SpecialAbilitySectionMakesTheListExactlyAsLongAsTheFile)
{
    const auto section = [&](const std::vector<cSpecialAbility>& entries) {
        Bytes b;
        b.i32(static_cast<std::int32_t>(entries.size()));
        for (const cSpecialAbility& entry : entries) {
            b.str(entry.name).str(entry.detail).i32(entry.dataCount());
            for (std::int8_t v : entry.data) b.s8(v);
        }
        writeAll(path("section.bin"), b.data);
    };
    cCreature c;
    for (int i = 0; i < 5; ++i) c.addSpecialAbility("Old " + std::to_string(i), "Kept?", {1, 2, 3, 4, 5, 6});
    c.specialAbilities().scratch.name = "Constrict";

    section({{"Reach", "None", {10}}, {"Rage", "Normal", {}}});
    std::FILE* file = std::fopen(path("section.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    c.readSpecialAbilities(file);
    std::fclose(file);
    ASSERT_EQ(c.specialAbilityCount(), 2);
    EXPECT_EQ(c.specialAbilityAt(0).name, "Reach");
    EXPECT_EQ(c.specialAbilityAt(0).data, (std::vector<std::int8_t>{10}));
    EXPECT_EQ(c.specialAbilityAt(1).detail, "Normal");
    EXPECT_TRUE(c.specialAbilityAt(1).data.empty());
    EXPECT_EQ(c.specialAbilities().owner, &c);
    EXPECT_EQ(c.specialAbilities().scratch.name, "Constrict");  // the derived entry is not the file's

    section({});
    file = std::fopen(path("section.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    c.readSpecialAbilities(file);
    std::fclose(file);
    EXPECT_EQ(c.specialAbilityCount(), 0);
}
