#include <gtest/gtest.h>

#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include "platform/byte_text.h"
#include "support/gui_fixture.h"
#include "support/test_paths.h"

namespace {

class ByteTextTest : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(regular.loadFromFile(testsupport::programFolder() + "/Graphics/Text/Vera.ttf"));
        ASSERT_TRUE(bold.loadFromFile(testsupport::programFolder() + "/Graphics/Text/VeraBd.ttf"));
    }

    float advances(const std::string& bytes, unsigned size, bool isBold = false)
    {
        float sum = 0.f;
        for (unsigned char c : bytes)
            sum += (isBold ? bold : regular).getGlyph(c, size, isBold).advance;
        return sum;
    }

    // Draws d on black and returns the window region (x, y, w, h).
    sf::Image render(const sf::Drawable& d)
    {
        window().clear(sf::Color::Black);
        window().draw(d);
        return capture();
    }

    sf::Font regular;
    sf::Font bold;
};

int litPixels(const sf::Image& img, unsigned x0, unsigned y0, unsigned w, unsigned h)
{
    int n = 0;
    for (unsigned y = y0; y < y0 + h; ++y)
        for (unsigned x = x0; x < x0 + w; ++x)
            n += img.getPixel(x, y).r > 64;
    return n;
}

}  // namespace

TEST_F(ByteTextTest, PoundByteDrawsThePoundGlyph)
{
    ByteText pound("\xA3", regular, 40);
    pound.setPosition(100.f, 100.f);
    const sf::Image mine = render(pound);

    sf::Text reference(sf::String(static_cast<sf::Uint32>(0xA3)), regular, 40);
    reference.setPosition(100.f, 100.f);
    const sf::Image theirs = render(reference);

    ASSERT_GT(litPixels(mine, 90, 90, 80, 80), 30) << "something was drawn";
    int different = 0;
    for (unsigned y = 90; y < 170; ++y)
        for (unsigned x = 90; x < 170; ++x)
            different += mine.getPixel(x, y) != theirs.getPixel(x, y);
    EXPECT_EQ(different, 0) << "the byte 0xA3 draws exactly as the code point U+00A3";

    // And not as what a locale-decoded byte would have become.
    ByteText other("#", regular, 40);
    other.setPosition(100.f, 100.f);
    const sf::Image hash = render(other);
    int differsFromHash = 0;
    for (unsigned y = 90; y < 170; ++y)
        for (unsigned x = 90; x < 170; ++x)
            differsFromHash += mine.getPixel(x, y) != hash.getPixel(x, y);
    EXPECT_GT(differsFromHash, 0);
}

TEST_F(ByteTextTest, MeasuredWidthIsTheSumOfAdvancesWithoutKerning)
{
    const std::string text = "Cost: \xA3" "5 AVAWAY To";
    for (unsigned size : {9u, 14u, 16u, 30u}) {
        ByteText t(text, regular, size);
        t.setPosition(12.f, 34.f);
        const sf::FloatRect r = t.measure();
        EXPECT_FLOAT_EQ(r.width, advances(text, size)) << "size " << size;
        EXPECT_FLOAT_EQ(r.left, 12.f);
        EXPECT_FLOAT_EQ(r.top, 34.f);
        EXPECT_FLOAT_EQ(t.characterPos(text.size()).x, advances(text, size));
        EXPECT_FLOAT_EQ(t.characterPos(7).x, advances(text.substr(0, 7), size));
    }
    // Sizes from the known case: Vera 16 sums to 167 where kerned SFML text ends at 160.
    ByteText t(text, regular, 16);
    EXPECT_FLOAT_EQ(t.localRect().width, 167.f);
}

TEST_F(ByteTextTest, LinesStepByTheCharacterSizeAndBoldAddsOne)
{
    ByteText t("ab\ncdef", regular, 20);
    EXPECT_FLOAT_EQ(t.localRect().width, advances("cdef", 20));
    EXPECT_EQ(t.characterPos(3), sf::Vector2f(0.f, 20.f));
    EXPECT_FLOAT_EQ(t.characterPos(5).x, advances("cd", 20));
    const float oneLine = ByteText("cdef", regular, 20).localRect().height;
    EXPECT_GT(oneLine, 0.f);
    EXPECT_FLOAT_EQ(t.localRect().height, 20.f + oneLine);

    ByteText b("Bold", bold, 14);
    b.setStyle(ByteText::Bold);
    EXPECT_FLOAT_EQ(b.localRect().width, advances("Bold", 14, true) + 1.f);

    ByteText tab("a\tb", regular, 16);
    EXPECT_FLOAT_EQ(tab.localRect().width,
                    advances("ab", 16) + 4.f * regular.getGlyph(' ', 16, false).advance);

    ByteText empty("", regular, 16);
    EXPECT_EQ(empty.localRect(), sf::FloatRect(0.f, 0.f, 0.f, 0.f));
    ByteText noFont;
    noFont.setString("x");
    EXPECT_EQ(noFont.localRect(), sf::FloatRect(0.f, 0.f, 0.f, 0.f));
    window().draw(noFont);   // draws nothing, must not crash
}

TEST_F(ByteTextTest, DrawnInkStaysInsideTheMeasuredRectangle)
{
    ByteText t("Hello \xA3world\nSecond line gjpqy", regular, 18);
    t.setPosition(200.f, 300.f);
    t.setColor(sf::Color::White);
    const sf::Image img = render(t);
    const sf::FloatRect r = t.measure();
    int inside = 0, outside = 0;
    for (unsigned y = 250; y < 400; ++y)
        for (unsigned x = 150; x < 500; ++x) {
            if (img.getPixel(x, y).r <= 64)
                continue;
            if (r.contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                ++inside;
            else
                ++outside;
        }
    EXPECT_GT(inside, 100);
    EXPECT_LE(outside, 4) << "glyph overhang only";

    // Changing the colour recolours without a rebuild.
    t.setFillColor(sf::Color(0, 255, 0));
    const sf::Image green = render(t);
    bool anyGreen = false;
    for (unsigned y = 300; y < 340 && !anyGreen; ++y)
        for (unsigned x = 200; x < 300 && !anyGreen; ++x)
            anyGreen = green.getPixel(x, y).g > 128 && green.getPixel(x, y).r < 64;
    EXPECT_TRUE(anyGreen);
}
