// Castings per day by class and base caster level, with bonus spells, the
// feats and domain that add castings, item slots and the refill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caster_cast.h"

using namespace castercast;

namespace {

std::vector<int> perDay(const cCreature& c)
{
    std::vector<int> out;
    for (const cSpellSlotPair& slot : c.spellSlots()) out.push_back(slot.perDay);
    return out;
}
std::vector<int> remaining(const cCreature& c)
{
    std::vector<int> out;
    for (const cSpellSlotPair& slot : c.spellSlots()) out.push_back(slot.remaining);
    return out;
}

void setBaseScores(cCreature& c, int intelligence, int wisdom, int charisma)
{
    c.intelligence().base = static_cast<std::int8_t>(intelligence);
    c.wisdom().base = static_cast<std::int8_t>(wisdom);
    c.charisma().base = static_cast<std::int8_t>(charisma);
}

struct SlotsCase
{
    const char* label;
    const char* className;
    int baseCasterLevel;
    std::vector<std::string> feats;
    std::vector<int> scores;  // base Intelligence, Wisdom, Charisma
    std::vector<int> before;  // castings per day before the step
    std::vector<int> expected;
};

}  // namespace

TEST(SpellsPerDayTest, ClassTablesBonusSpellsAndFeats)
{
    const std::vector<int> plain = {10, 10, 10};
    const SlotsCase cases[] = {
        // The class tables.
        {"wizard 1", "Wizard", 1, {}, plain, {}, {1}},
        {"lich 12", "Lich", 12, {}, plain, {}, {4, 4, 4, 3, 3, 2}},
        {"wizard 25 uses the row for 20", "Wizard", 25, {}, plain, {}, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"sorcerer 4", "Sorcerer", 4, {}, plain, {}, {3, 1}},
        {"sorcerer 19", "Sorcerer", 19, {}, plain, {}, {6, 6, 5, 5, 4, 4, 3, 3, 1}},
        {"cleric 7", "Cleric", 7, {}, plain, {}, {4, 3, 2, 1}},
        {"druid 13", "Druid", 13, {}, plain, {}, {5, 5, 4, 4, 3, 2, 1}},
        {"bishop 11", "Bishop", 11, {}, plain, {}, {5, 4, 4, 3, 1}},
        {"champion 13", "Champion", 13, {}, plain, {}, {4, 4, 4, 3, 3, 1}},
        {"storm warrior 20", "Storm Warrior", 20, {}, plain, {}, {4, 4, 4, 4, 4, 4, 4}},
        {"mage knight 10", "Mage Knight", 10, {}, plain, {}, {3, 2, 2, 1}},
        {"psychic healer 6", "Psychic Healer", 6, {}, plain, {}, {3, 2, 1}},
        {"warlock 19", "Warlock", 19, {}, plain, {}, {4, 4, 4, 4, 4, 3, 3, 3, 1}},
        {"ranger 9: a level without castings", "Ranger", 9, {}, plain, {}, {2, 1, 0}},
        {"paladin 2: level 1 without castings", "Paladin", 2, {}, plain, {}, {0}},
        {"rogue 16", "Rogue", 16, {}, plain, {}, {3, 3, 2, 1}},
        // Bonus spells of the key ability, on the base score.
        {"wizard 5, Intelligence 17", "Wizard", 5, {}, {17, 10, 10}, {}, {4, 3, 2}},
        {"cleric 3, Wisdom 20", "Cleric", 3, {}, {10, 20, 10}, {}, {4, 2}},
        {"sorcerer 3 uses Charisma only", "Sorcerer", 3, {}, {18, 18, 10}, {}, {3}},
        {"paladin 4, Wisdom 14 and Charisma 12", "Paladin", 4, {}, {10, 14, 12}, {}, {2}},
        {"ranger 5 uses Wisdom", "Ranger", 5, {}, {10, 12, 18}, {}, {2}},
        {"caster level 0 keeps its table, bonus too", "Wizard", 0, {}, {14, 10, 10}, {2, 1}, {3, 2}},
        // Classes without spells, and classes without a table.
        {"a fighter loses its table", "Fighter", 8, {"[All] Astral Projection"}, {10, 20, 10}, {3, 2}, {}},
        {"a death knight has none", "Death Knight", 10, {}, plain, {1}, {}},
        {"a swashbuckler has none", "Rogue", 10, {"[Class] Rogue Specialisation Swashbuckler"}, {18, 10, 10},
         {2, 1}, {}},
        {"another class keeps its table, no bonus", "Bard", 6, {"[Bard] Astral Projection"}, {10, 10, 20}, {3, 2},
         {5, 4}},
        {"paladin 1 keeps its table, no bonus", "Paladin", 1, {}, {10, 20, 20}, {3, 3}, {3, 3}},
        // Feats, domain and speciality.
        {"ninja rogue 5", "Rogue", 5, {"[Class] Rogue Specialisation Ninja"}, {12, 10, 10}, {}, {3}},
        {"ninja rogue 9", "Rogue", 9, {"[Class] Rogue Specialisation Ninja"}, plain, {}, {3, 2, 1}},
        {"astral projection on wizard 3", "Wizard", 3, {"[Wizard] Astral Projection"}, plain, {}, {4, 3}},
        {"magic domain on cleric 9", "Cleric", 9, {"[Class] Domain Power Magic"}, plain, {}, {6, 6, 5, 3, 2}},
        {"astral balances on sorcerer 12", "Sorcerer", 12,
         {"[Sorcerer] Improved Astral Balance", "[Sorcerer] Greater Astral Balance",
          "[Epic] Perfect Astral Balance"},
         plain, {}, {6, 5, 5, 4, 3, 2}},
        {"cosmos sphere on druid 3", "Druid", 3, {"[Class] Elemental Sphere, Cosmos"}, plain, {}, {3, 2}},
        {"the sphere needs its exact name", "Druid", 3, {"[Druid] Elemental Sphere, Cosmos"}, plain, {}, {2, 1}},
    };
    for (const SlotsCase& c : cases) {
        cCreature creature = member(c.className, 1, c.feats);
        creature.rebuildFeatIndex();
        creature.setBaseCasterLevel(c.baseCasterLevel);
        setBaseScores(creature, c.scores[0], c.scores[1], c.scores[2]);
        for (int n : c.before) creature.spellSlots().push_back(cSpellSlotPair{static_cast<std::int8_t>(n), 1});
        creature.computeSpellcasting(false, nullptr);
        EXPECT_EQ(c.expected, perDay(creature)) << c.label;
    }
}

TEST(SpellsPerDayTest, RemainingCastingsAndTheRefill)
{
    // Without refill the castings left of old levels stay, new levels start at 0.
    cCreature wizard = member("Wizard", 1);
    wizard.setBaseCasterLevel(5);
    wizard.spellSlots() = {cSpellSlotPair{1, 1}, cSpellSlotPair{1, 1}};
    wizard.computeSpellcasting(false, nullptr);
    EXPECT_EQ((std::vector<int>{3, 2, 1}), perDay(wizard));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), remaining(wizard));

    // A cleric whose lost levels lower the highest castable level.
    cCreature cleric = member("Cleric", 9);
    cleric.hitDice().current = 4.0f;
    const int highest = cleric.maxSpellLevel(false);
    ASSERT_LT(highest, 5);
    cleric.computeSpellcasting(true, nullptr);
    ASSERT_EQ(5u, cleric.spellSlots().size());
    for (int level = 1; level <= 5; ++level) {
        const cSpellSlotPair& slot = cleric.spellSlots()[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(level <= highest ? slot.perDay : 0, slot.remaining) << level;
    }

    // A paladin below level 2 is not refilled; a fighter's table is gone.
    cCreature paladin = member("Paladin", 1);
    paladin.spellSlots() = {cSpellSlotPair{2, 0}};
    paladin.computeSpellcasting(true, nullptr);
    EXPECT_EQ((std::vector<int>{0}), remaining(paladin));
}

TEST(SpellsPerDayTest, ItemsInEverySlotOfEveryHand)
{
    Game game;
    const cItemEffect second("Give extra spell slot", "Spells Of Level 2", "Generic", 1);
    game.addItem("Ring of Wizardry", "Ring", "Finger item (Rings)", {second});
    game.addItem("Pearl of Power", "Gem", "Backpack-only item", {second});
    game.addWeapon("Staff of Power", "Quarterstaff", "Two-handed weapon", "Simple weapons", "Weapon two-handed",
                   {second});

    cCreature wizard = member("Wizard", 5);
    wizard.specialAbilities().add("Additional Pairs Of Arms", "None", {1});
    cEquipmentEntry backpack = carried("Bag", "Backpack", 3);
    backpack.addContent(carried("Pearl of Power", "Bag", 1));
    for (const cEquipmentEntry& entry :
         {carried("Ring of Wizardry", "Left finger"), carried("Pearl of Power", "Backpack", 1),
          carried("Staff of Power", "Right hand"), carried("Staff of Power", "Left hand 2"), backpack,
          carried("Ring of Wizardry", "Feet")})
        wizard.equipment().entries.push_back(entry);
    wizard.computeSpellcasting(true, &game);
    // Ring, pearl, both staves and the pearl in the bag: five more at level 2;
    // a ring on the feet does not fit.
    EXPECT_EQ((std::vector<int>{3, 7, 1}), perDay(wizard));
    EXPECT_EQ((std::vector<int>{3, 7, 1}), remaining(wizard));
}

TEST(SpellsPerDayTest, AClassThatKeepsItsSlotsGetsTheAddedCastingsOnce)
{
    // A bard (no casting table: its slots stay as they are) with a feat and a
    // ring that add castings: however often the step runs, they count once,
    // and they go again when the ring comes off.
    Game game;
    const cItemEffect first("Give extra spell slot", "Spells Of Level 1", "Generic", 1);
    game.addItem("Ring of Wizardry", "Ring", "Finger item (Rings)", {first});
    cCreature bard = member("Bard", 4, {"[Bard] Astral Projection"});
    bard.rebuildFeatIndex();
    bard.spellSlots() = {cSpellSlotPair{2, 0}, cSpellSlotPair{1, 0}};
    bard.equipment().entries.push_back(carried("Ring of Wizardry", "Left finger"));
    for (int call = 0; call < 3; ++call) {
        bard.computeSpellcasting(false, &game);
        EXPECT_EQ((std::vector<int>{5, 3}), perDay(bard)) << call;
    }
    bard.equipment().entries.clear();
    bard.computeSpellcasting(false, &game);
    EXPECT_EQ((std::vector<int>{4, 3}), perDay(bard));
}
