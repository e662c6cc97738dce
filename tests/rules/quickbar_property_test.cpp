// The "Quickbar" property: the module screen's quickbar written into it and
// read back, older and newer slot layouts, spell slots brought up to the
// module's spells, and malformed texts read slot by slot without harm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/fake_battle_queries.h"
#include "rules/quickbar_property.h"
#include "rules/spell.h"
#include "rules/spell_list.h"

namespace {

using testsupport::FakeRunningGame;

// A slot with every stored field away from its default.
cSpellEntry itemSlot()
{
    cSpellEntry s;
    s.displayName = "Wand of Fire";
    s.name = "Burning Hands";
    s.specialAbilityName = "Breath Weapon";
    s.magicEffectType = "Bonus";
    s.magicEffectName = "Haste";
    s.itemName = "Wand of Burning Hands";
    s.isWeapon = 1;
    s.itemEffectKind = "Cast or learn spell upon use";
    s.itemEffectData = "Burning Hands";
    s.itemEffectText = "Third";
    s.itemEffectValue = -7;
    s.slotsLeft = 3;
    s.slotsMax = 50;
    s.spellIndex = 12;
    s.activablePosition = 4;
    s.specialAbilityIndex = 2;
    s.actionCode = 2;
    s.elementBonus = 1;
    s.helpTopic = 31050;
    s.fromActivable = 1;
    s.usesCreatureAsOrigin = 1;
    s.specialSetting = "Burning Hands (Fire)";
    s.metamagicSetting = "Maximise";
    s.casterClass = "Wizard";
    s.baseLevel = 4;
    s.valid = 1;
    s.storedNumber1 = 2147483647;
    s.storedNumber2 = -2147483647 - 1;
    s.spellLevel = 1;
    s.neverRemove = 1;
    s.listIndex = 9;
    s.iconPath = "Graphics/Icons/Wand.png";
    s.tradition = "Arcane";
    s.sheetLevelPage = 1;
    s.isPotion = 1;
    s.isScroll = 1;
    s.isWand = 1;
    s.isBreathWeapon = 1;
    s.isGazeAttack = 1;
    s.isOtherItem = 1;
    s.isOtherAbility = 1;
    s.hotkey = "Shift+F12";
    return s;
}

cSpellEntry spellSlot(const std::string& spell)
{
    cSpellEntry s;
    s.displayName = spell;
    s.name = spell;
    return s;
}

const char* const kBlessText =
    "1;43;Shortcut 0;Bless;Bless;;;;;false;;;;0;0;0;0;0;0;0;0;0;false;false;;;;0;false;0;0;0;false;0;;;0;0;0;0;0;0;0;0;None";

class QuickbarProperty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cSpell haste;
        haste.setName("Haste");
        haste.setCastingTime("Standard action");
        cSpell bless;
        bless.setName("Bless");
        bless.setCastingTime("Full-round action");
        cSpell feather;
        feather.setName("Feather Fall");
        feather.setCastingTime("Free action");
        spells.getSpells() = {haste, bless, feather};
        spells.rebuildIndexes();
        game.moduleTables.spells = &spells;
    }

    // Saves the slots through a creature and loads them back.
    std::vector<cSpellEntry> roundTrip(const std::vector<cSpellEntry>& slots, std::string* text = nullptr)
    {
        cCreature c;
        game.quickbar.getVector() = slots;
        c.saveQuickbar(&game);
        if (text) *text = getPropertyValue(c, "Quickbar");
        game.quickbar.getVector() = {itemSlot()};
        c.loadQuickbar(&game);
        return game.quickbar.getVector();
    }

    std::vector<cSpellEntry> load(const std::string& value)
    {
        cCreature c;
        c.properties().push_back(cNamedValue{"Quickbar", value});
        game.quickbar.getVector() = {itemSlot()};
        c.loadQuickbar(&game);
        return game.quickbar.getVector();
    }

    static bool same(const cSpellEntry& a, const cSpellEntry& b)
    {
        return rules::quickbarPropertyText({a}) == rules::quickbarPropertyText({b});
    }

    FakeRunningGame game;
    cSpellList spells;
};

} // namespace

TEST_F(QuickbarProperty, EmptyQuickbarIsZero)
{
    std::string text;
    EXPECT_TRUE(roundTrip({}, &text).empty());
    EXPECT_EQ("0", text);
    EXPECT_TRUE(load("0").empty());
    EXPECT_TRUE(load("").empty());
    cCreature without;
    game.quickbar.getVector() = {itemSlot()};
    without.loadQuickbar(&game);
    EXPECT_TRUE(game.quickbar.getVector().empty());
}

TEST_F(QuickbarProperty, ASpellSlotIsWrittenFieldByField)
{
    cSpellEntry bless = spellSlot("Bless");
    std::string text;
    const std::vector<cSpellEntry> back = roundTrip({bless}, &text);
    EXPECT_EQ(kBlessText, text);
    ASSERT_EQ(1u, back.size());
    // Taken up from the module's spells: its place and its action.
    EXPECT_EQ(1, back[0].spellIndex);
    EXPECT_EQ(3, back[0].actionCode);
    EXPECT_EQ("None", back[0].hotkey);
}

TEST_F(QuickbarProperty, EveryStoredFieldRoundTrips)
{
    cSpellEntry second = itemSlot();
    second.hotkey = "F2";
    second.unavailable = 1;
    second.unavailableReason = "drawn";
    cSpellEntry haste = spellSlot("Haste");
    haste.actionCode = 2;  // as the module's spells have it
    std::string text;
    const std::vector<cSpellEntry> back = roundTrip({itemSlot(), second, haste}, &text);
    ASSERT_EQ(3u, back.size());
    EXPECT_TRUE(same(itemSlot(), back[0]));
    EXPECT_EQ(-7, back[0].itemEffectValue);
    EXPECT_EQ(-2147483647 - 1, back[0].storedNumber2);
    EXPECT_EQ("Burning Hands (Fire)", back[0].specialSetting);
    EXPECT_EQ("F2", back[1].hotkey);
    // The drawing state is not stored.
    EXPECT_EQ(0, back[1].unavailable);
    EXPECT_EQ("", back[1].unavailableReason);
    EXPECT_EQ(0, back[2].spellIndex);
    EXPECT_EQ(2, back[2].actionCode);
    EXPECT_EQ(text, rules::quickbarPropertyText(back));
    EXPECT_NE(std::string::npos, text.find(";Shortcut 2;Haste;Haste;"));
}

TEST_F(QuickbarProperty, SpellSlotsFollowTheModuleAndTheTurn)
{
    // A spell the module lacks: index 0, the stored action stays.
    cSpellEntry lost = spellSlot("Lost Spell");
    lost.spellIndex = 7;
    lost.actionCode = 1;
    const std::vector<cSpellEntry> back = roundTrip({lost});
    EXPECT_EQ(0, back[0].spellIndex);
    EXPECT_EQ(1, back[0].actionCode);
    // A free action already used this turn makes a free spell a move action.
    EXPECT_EQ(0, roundTrip({spellSlot("Feather Fall")})[0].actionCode);
    game.battle.freeActionUsed = true;
    EXPECT_EQ(1, roundTrip({spellSlot("Feather Fall")})[0].actionCode);
    // A slot of an item is not a spell slot: nothing is looked up.
    cSpellEntry scroll = spellSlot("Bless");
    scroll.itemName = "Scroll of Bless";
    scroll.spellIndex = 5;
    EXPECT_EQ(5, roundTrip({scroll})[0].spellIndex);
}

TEST_F(QuickbarProperty, OlderAndNewerSlotLayouts)
{
    // Three fields per slot: marker and both names; the rest at defaults.
    const std::vector<cSpellEntry> old = load("1;3;Shortcut 0;Blessing;Bless");
    ASSERT_EQ(1u, old.size());
    EXPECT_EQ("Blessing", old[0].displayName);
    EXPECT_EQ("Bless", old[0].name);
    EXPECT_EQ(1, old[0].spellIndex);
    EXPECT_EQ(3, old[0].actionCode);
    EXPECT_EQ("", old[0].hotkey);
    // Two more fields per slot than now: they are passed over.
    std::string text = std::string(kBlessText) + ";extra;more";
    text.replace(0, 4, "1;45");
    const std::vector<cSpellEntry> newer = load(text);
    ASSERT_EQ(1u, newer.size());
    cSpellEntry bless = spellSlot("Bless");
    bless.spellIndex = 1;
    bless.actionCode = 3;
    bless.hotkey = "None";
    EXPECT_TRUE(same(bless, newer[0]));
    EXPECT_EQ("None", newer[0].hotkey);
}

TEST_F(QuickbarProperty, AWrongMarkerEndsTheReading)
{
    cSpellEntry second = itemSlot();
    std::string text = rules::quickbarPropertyText({itemSlot(), second, itemSlot()});
    text.replace(text.find("Shortcut 1"), 10, "Shortcut 5");
    const std::vector<cSpellEntry> back = load(text);
    ASSERT_EQ(3u, back.size());
    EXPECT_TRUE(same(itemSlot(), back[0]));
    EXPECT_TRUE(same(cSpellEntry(), back[1]));
    EXPECT_TRUE(same(cSpellEntry(), back[2]));
}

TEST_F(QuickbarProperty, MalformedTextsAreReadSlotBySlot)
{
    struct Case
    {
        const char* what;
        std::string text;
        size_t slots;
        const char* firstDisplayName;
        const char* firstHotkey;
    };
    const Case cases[] = {
        {"a count that is no number", "many;43;Shortcut 0;A", 0, "", ""},
        {"a negative count", "-3;43;Shortcut 0;A", 0, "", ""},
        {"a huge count", "2147483647;43;Shortcut 0;A", 4, "A", ""},
        {"a count past the number", "99999999999;43;Shortcut 0;A", 0, "", ""},
        {"no stride", "1", 1, "", ""},
        {"a huge stride", "2;2147483647;Shortcut 0;A", 2, "A", ""},
        {"a negative stride", "2;-5;Shortcut 0;A", 2, "", ""},
        {"cut inside a slot", "1;43;Shortcut 0;A;B;;;;;true;;;;1", 1, "A", ""},
        {"an unknown hotkey", std::string(kBlessText).replace(std::string(kBlessText).size() - 4, 4, "F1"), 1,
         "Bless", "None"},
        {"a hotkey beyond F12", std::string(kBlessText).replace(std::string(kBlessText).size() - 4, 4, "F13"), 1,
         "Bless", "None"},
        {"a known hotkey", std::string(kBlessText).replace(std::string(kBlessText).size() - 4, 4, "Shift+F7"), 1,
         "Bless", "Shift+F7"},
        {"only separators", ";;;;", 0, "", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::vector<cSpellEntry> back = load(test.text);
        ASSERT_EQ(test.slots, back.size());
        if (back.empty()) continue;
        EXPECT_EQ(test.firstDisplayName, back[0].displayName);
        EXPECT_EQ(test.firstHotkey, back[0].hotkey);
    }
    // Numbers beyond 32 bits read as 0.
    std::string text = kBlessText;
    text.replace(text.find(";0;"), 3, ";99999999999;");
    EXPECT_EQ(0, load(text)[0].itemEffectValue);
}

TEST_F(QuickbarProperty, NothingHappensWithoutAPlayedModule)
{
    cCreature c;
    c.properties().push_back(cNamedValue{"Quickbar", kBlessText});
    game.moduleShown = false;
    c.saveQuickbar(&game);
    c.loadQuickbar(&game);
    c.saveQuickbar(nullptr);
    c.loadQuickbar(nullptr);
    EXPECT_EQ(kBlessText, getPropertyValue(c, "Quickbar"));
    // Saving adds the property when missing and replaces its value.
    game.moduleShown = true;
    game.quickbar.getVector().clear();
    c.saveQuickbar(&game);
    EXPECT_EQ("0", getPropertyValue(c, "Quickbar"));
    cCreature fresh;
    fresh.saveQuickbar(&game);
    ASSERT_EQ(1u, fresh.properties().size());
    EXPECT_EQ("0", getPropertyValue(fresh, "Quickbar"));
}
