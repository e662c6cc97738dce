// Widget records that need no window: gauge bar geometry, empty-slot picture
// names, bitmap-font cell names.
#include <gtest/gtest.h>

#include "ui/empty_slot.h"
#include "ui/gauge_bar.h"
#include "ui/outlined_text.h"

using namespace cp;

TEST(GaugeBar, FillFollowsValueWithAndWithoutInset)
{
    for (bool inset : {true, false}) {
        cGaugeBar bar;
        bar.create(nullptr, 0, 100, true, false, 92, 10, 50, 20, inset, sf::Color::Red, sf::Color::Yellow,
                   sf::Color::Black, nullptr);
        EXPECT_EQ(100, bar.getValue()) << "a new bar is full";
        bar.setValue(50, false);
        const float left = bar.getFill().getPointPosition(0).x;
        const float right = bar.getFill().getPointPosition(1).x;
        EXPECT_EQ(inset ? 51.f : 50.f, left);
        EXPECT_EQ(inset ? 45.f : 46.f, right - left);
        EXPECT_EQ(sf::Color::Red, bar.getFill().getPointColor(0));
        EXPECT_EQ(sf::Color::Yellow, bar.getFill().getPointColor(3));
    }
    cGaugeBar vertical;
    vertical.create(nullptr, 0, 100, false, false, 100, 8, 0, 0, false, sf::Color::Red, sf::Color::Yellow,
                    sf::Color::Black, nullptr);
    vertical.setValue(25, false);
    EXPECT_EQ(25.f, vertical.getFill().getPointPosition(2).y) << "fills from the top down";
    vertical.advance(200, false);
    EXPECT_EQ(100, vertical.getValue());
    // Drawing now with the value already shown does nothing (and needs no window).
    vertical.setValue(100, true);
    EXPECT_EQ(100, vertical.getLastShown());
}

TEST(EmptySlotPicture, ChosenBySlotName)
{
    struct Case {
        const char* slot;
        bool swordInLeft;
        const char* picture;
    };
    const Case cases[] = {
        {"Head", false, "Graphics/Buttons/EmptyHelmetSlot.png"},
        {"head", false, ""},
        {"Left hand", true, "Graphics/Buttons/EmptySwordSlot.png"},
        {"Left hand", false, "Graphics/Buttons/EmptyShieldSlot.png"},
        {"Left hand 2", false, "Graphics/Buttons/EmptySwordSlot.png"},
        {"Right hand 3", false, "Graphics/Buttons/EmptySwordSlot.png"},
        {"Left hand 3", false, "Graphics/Buttons/EmptySwordSlot.png"},
        {"Right handX", false, ""},
        {"Left handX", false, ""},
        {"Right finger", false, "Graphics/Buttons/EmptyRingSlot.png"},
        {"Ammunition", true, "Graphics/Buttons/EmptyAmmunitionSlot.png"},
        {"Tail", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.picture, emptySlotPicturePath(c.slot, c.swordInLeft)) << c.slot;
}

TEST(BitmapFont, GlyphCellsFillTwelveColumns)
{
    EXPECT_EQ("Graphics/Text/10x12.png/3_1", cBitmapFont::glyphName(15));
    EXPECT_EQ("Graphics/Text/10x12.png/0_7", cBitmapFont::glyphName(84));
    cBitmapFont font;
    font.load(nullptr);
    EXPECT_EQ(85u, font.getGlyphs().size());
}
