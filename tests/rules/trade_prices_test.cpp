// Buying and selling prices after the party's Charisma, and the trade texts.
#include <gtest/gtest.h>

#include <string>

#include "rules/item.h"
#include "rules/spell_list.h"
#include "rules/trade_prices.h"
#include "rules/weapon.h"

namespace {

cItem item(const std::string& name, const std::string& kind, int price, const std::string& charges = "")
{
    cItem i;
    i.setName(name);
    i.setKind(kind);
    i.setPrice(price);
    i.setCodeOrCharges(charges);
    return i;
}

class TradePrices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cSpell fireball;
        fireball.setName("Fireball");
        fireball.setLevel(3);
        spells.getSpells() = {fireball};
        spells.rebuildIndexes();
        wand.setName("Wand of Fireball");
        wand.setType("Wand");
        wand.setStoredSpell("Fireball");
        wand.setCharges(50);
        wand.setPrice(11260);   // 10 and the full charges worth 11250
    }
    cSpellList spells;
    cWeapon wand;
};

TEST(TradeCharisma, ModifierAndMarkup)
{
    const struct { int average, modifier, price; } cases[] = {
        {10, 0, 16}, {11, 0, 16}, {18, 4, 13}, {3, -4, 19}, {0, -5, 20}, {60, 25, 1}, {127, 58, 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.modifier, partyCharismaModifier(c.average)) << c.average;
        EXPECT_EQ(c.price, markedUpPrice(15, c.modifier)) << c.average;
    }
    EXPECT_EQ(1, markedUpPrice(0, 0));
}

TEST_F(TradePrices, Buying)
{
    const cItem arrows = item("Arrows", "Arrow", 7);
    const cItem bolts = item("Crossbow Bolts", "Crossbow bolt", 7);
    const cItem potion = item("Potion", "Potion", 15);
    const cWeapon sword = [] {
        cWeapon w;
        w.setName("Potion");
        w.setPrice(100);
        return w;
    }();
    const struct { const char* label; const cItem* item; const cWeapon* weapon; const char* entry; int count, modifier;
                   int price; const char* caption; } cases[] = {
        {"arrows", &arrows, nullptr, "Arrows", 35, 0, 1, "\nBuy 20 for 1? (Push B to Buy)"},
        {"one arrow", &arrows, nullptr, "Arrows", 1, 0, 1, "\nBuy for 1? (Push B to Buy)"},
        {"bolts", &bolts, nullptr, "Crossbow Bolts", 15, 0, 2, "\nBuy 15 for 2? (Push B to Buy)"},
        {"few bolts", &bolts, nullptr, "Crossbow Bolts", 8, 0, 1, "\nBuy 8 for 1? (Push B to Buy)"},
        {"potions", &potion, nullptr, "Potion", 5, 0, 16, "\nBuy for 16? (Push B to Buy)"},
        {"potions, charming", &potion, nullptr, "Potion", 5, 4, 13, "\nBuy for 13? (Push B to Buy)"},
        {"both records", &potion, &sword, "Potion", 1, 0, 110, "\nBuy for 110? (Push B to Buy)"},
        {"full wand", nullptr, &wand, "Wand of Fireball", 50, 0, 12386, "\nBuy for 12386? (Push B to Buy)"},
        {"half wand", nullptr, &wand, "Wand of Fireball", 25, 0, 6198, "\nBuy for 6198? (Push B to Buy)"},
        {"nothing", nullptr, nullptr, "Ghost", 1, 0, 0, ""},
    };
    for (const auto& c : cases)
    {
        std::string caption = "Caption";
        EXPECT_EQ(c.price, buyPrice(c.item, c.weapon, c.entry, c.count, c.modifier, spells, &caption)) << c.label;
        EXPECT_EQ(std::string("Caption") + c.caption, caption) << c.label;
        EXPECT_EQ(c.price, buyPrice(c.item, c.weapon, c.entry, c.count, c.modifier, spells)) << c.label;
    }
}

TEST_F(TradePrices, Selling)
{
    const cWeapon sword = [] {
        cWeapon w;
        w.setName("Longsword");
        w.setPrice(15);
        return w;
    }();
    cItem quest = item("Idol", "Object", 500);
    quest.setQuestItem(true);
    cWeapon chargedSword = sword;
    chargedSword.setCharges(3);
    const cItem gem = item("Ruby", "Precious stone", 100);
    const cItem necklace = item("Gold Necklace", "Wearable item", 100);
    const cItem silverIngots = item("Silver Ingot", "Ingot", 50);
    const cItem steelIngots = item("Steel Ingot", "Ingot", 10);
    const cItem chargedRing = item("Ring", "Wearable item", 100, "3");
    const cItem arrows = item("Arrows", "Arrow", 10);
    const cItem bolts = item("Crossbow Bolts", "Crossbow bolt", 10);
    const struct { const char* label; const cItem* item; const cWeapon* weapon; int count, modifier, value; } cases[] = {
        {"sword", nullptr, &sword, 1, 0, 7},
        {"sword, charming", nullptr, &sword, 1, 4, 8},
        {"sword, repellent", nullptr, &sword, 1, -4, 6},
        {"gem", &gem, nullptr, 1, 0, 90},
        {"five gems", &gem, nullptr, 5, 0, 450},
        {"gold necklace", &necklace, nullptr, 1, 0, 90},
        {"silver ingot", &silverIngots, nullptr, 2, 0, 90},
        {"steel ingots", &steelIngots, nullptr, 3, 0, 15},
        {"charged ring", &chargedRing, nullptr, 3, 0, 45},
        {"charged sword", nullptr, &chargedSword, 3, 0, 7},
        {"arrows", &arrows, nullptr, 20, 0, 0},
        {"bolts", &bolts, nullptr, 20, 0, 0},
        {"quest item", &quest, nullptr, 1, 0, 0},
        {"full wand", nullptr, &wand, 50, 0, 5067},
        {"spent wand", nullptr, &wand, 0, 0, 5},
        {"nothing", nullptr, nullptr, 3, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, sellPrice(c.item, c.weapon, c.count, c.modifier, spells)) << c.label;
}

TEST(TradeTexts, SellPromptAndTooltip)
{
    EXPECT_EQ("Sell for 90?", sellPromptTitle(90, false));
    EXPECT_EQ("This item cannot be sold", sellPromptTitle(0, false));
    EXPECT_EQ("This item cannot be sold", sellPromptTitle(90, true));
    EXPECT_EQ("Ruby\n\xA3Sell for 90? (Push S to Sell)|dark red\xA3", sellTooltipText("Ruby", 90, false));
    EXPECT_EQ("Idol\n\xA3This item cannot be sold|dark red\xA3", sellTooltipText("Idol", 0, false));
    EXPECT_EQ("Bag\n\xA3This item cannot be sold|dark red\xA3\n\xA3Please remove any contained item first|dark red\xA3",
              sellTooltipText("Bag", 0, true));
}

}  // namespace
