// The tooltip shows rich text: colour runs draw in their colours, and the box
// is sized by the text without its markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text_helpers.h"
#include "ui/tooltip.h"

#include "support/context_fixture.h"

namespace {

class TooltipTest : public ContextFixture {
protected:
    static bool isRed(const sf::Color& c) { return c.r > 150 && c.g < 90 && c.b < 90; }
    static bool isDarkBlue(const sf::Color& c) { return c.r < 90 && c.g < 90 && c.b > c.r + 40; }

    // Shows the text as this frame's tooltip, sizes and draws it on a black
    // window and returns how many pixels of the box are plainly red, and the
    // left-most of them.
    int redPixels(const std::string& text, int& leftMost) { return pixelsLike(text, isRed, leftMost); }

    int pixelsLike(const std::string& text, bool (*like)(const sf::Color&), int& leftMost)
    {
        frame();
        ctx->showTooltip(text, false, 0.f, 0.f);
        window().clear(sf::Color::Black);
        ctx->drawTooltip();
        const sf::Image shot = capture();
        cp::cpTooltip* box = ctx->getTooltipBox();
        const int x0 = static_cast<int>(box->getX()), y0 = static_cast<int>(box->getY());
        const int x1 = x0 + static_cast<int>(box->getWidth()), y1 = y0 + static_cast<int>(box->getHeight());
        int count = 0;
        leftMost = x1;
        for (int py = std::max(0, y0); py < std::min<int>(y1, shot.getSize().y); ++py)
            for (int px = std::max(0, x0); px < std::min<int>(x1, shot.getSize().x); ++px) {
                const sf::Color c = shot.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
                if (like(c)) {
                    ++count;
                    leftMost = std::min(leftMost, px);
                }
            }
        return count;
    }
};

TEST_F(TooltipTest, ColourRunDrawsInItsColourAndMarkupTakesNoWidth)
{
    int leftMost = 0;
    EXPECT_EQ(redPixels("Saved Error While Saving", leftMost), 0);

    const std::string marked = "Saved \xA3" "Error While Saving|red\xA3";
    EXPECT_GT(redPixels(marked, leftMost), 20);
    cp::cpTooltip* box = ctx->getTooltipBox();
    EXPECT_EQ(ctx->getTooltipText(), marked);
    // The red run starts after the plain word before it.
    EXPECT_GE(static_cast<float>(leftMost), box->getX() + box->measurePlain("Saved"));

    // A short fitted tooltip is as wide as its plain text plus the left inset.
    ASSERT_EQ(box->getLines().size(), 1u);
    EXPECT_EQ(box->getLines()[0], "Saved Error While Saving");
    EXPECT_FLOAT_EQ(box->getWidth(), box->getLeftInset() + box->measurePlain("Saved Error While Saving"));
    EXPECT_FLOAT_EQ(box->getHeight(), box->getTopInset() + box->getLineHeight());

    // A long marked-up text wraps at 220, grows a line at a time and then
    // shrinks to its widest line.
    const std::string longText = "\xA3" "Saving failed|dark blue\xA3: the folder is locked";
    ASSERT_LE(longText.size(), 50u);
    ASSERT_GE(box->measurePlain(plainTextFromRichText(longText)), 250.f);
    EXPECT_EQ(redPixels(longText, leftMost), 0);
    EXPECT_GT(pixelsLike(longText, isDarkBlue, leftMost), 20);
    const size_t n = box->getLines().size();
    ASSERT_GT(n, 1u);
    EXPECT_TRUE(box->showsAllText());
    EXPECT_FLOAT_EQ(box->getHeight(), box->getTopInset() + static_cast<float>(n) * box->getLineHeight());
    EXPECT_FALSE(box->hasHyphenBreak());
    EXPECT_FLOAT_EQ(box->getWidth(), std::floor(box->getLeftInset() + box->getWidestLineWidth()));
    EXPECT_LE(box->getWidth(), 220.f);
    std::string joined;
    for (const std::string& line : box->getLines())
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, plainTextFromRichText(longText));
}

}  // namespace
