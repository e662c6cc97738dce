#include "ui/text_fitting.h"

#include "support/gui_fixture.h"
#include "support/test_paths.h"

#include <SFML/Graphics/Font.hpp>

#include <algorithm>

namespace {

class TextFitting : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(font.loadFromFile(testsupport::programFolder() + "/Graphics/Text/Vera.ttf"));
    }
    ByteText text(const std::string& s) { return ByteText(s, font, 16); }
    float width(const std::string& s) { return textWidth(text(s)); }

    sf::Font font;
};

}  // namespace

TEST_F(TextFitting, EllipsisKeepsTheStartOrTheEnd)
{
    const float maxWidth = std::max(width("Longswor..."), width("...ongsword"));
    ASSERT_LT(maxWidth, width("Longsword..."));
    EXPECT_EQ(fitTextWithEllipsis(text("Longsword"), true, false, maxWidth).getString(), "Longswor...");
    EXPECT_EQ(fitTextWithEllipsis(text("Longsword"), false, false, maxWidth).getString(), "...ongsword");
    EXPECT_EQ(fitTextWithEllipsis(text("Long sword"), true, false, width("Long s...")).getString(), "Long s...");
    EXPECT_EQ(fitTextWithEllipsis(text("Long sword"), true, false, width("Long...")).getString(), "Long...")
        << "a cut that would end in a space is skipped";
    EXPECT_EQ(fitTextWithEllipsis(text("Longsword"), true, false, 1.0f).getString(), "...");
    EXPECT_EQ(fitTextWithEllipsis(text(""), true, false, 50.0f).getString(), "");
    EXPECT_EQ(fitTextWithEllipsis(text("Longsword"), true, false, 0.0f).getString(), "Longsword");
}

TEST_F(TextFitting, FitToWidthOnlyShortensWhatIsTooWide)
{
    EXPECT_EQ(fitTextToWidth(text("Dagger"), true, false, 500.0f).getString(), "Dagger");
    EXPECT_EQ(fitTextToWidth(text("Dagger \xA3"), true, false, -1.0f).getString(), "Dagger \xA3");

    const std::string longText = "Scroll of Protection From Evil And Chaos";
    const float maxWidth = width(longText) / 2;
    const ByteText bisected = fitTextToWidth(text(longText), true, true, maxWidth);
    const std::string kept = bisected.getString();
    EXPECT_LE(textWidth(bisected), maxWidth);
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(longText.compare(0, kept.size(), kept), 0) << "a prefix, without an ellipsis: " << kept;
    const ByteText tail = fitTextToWidth(text(longText), false, true, maxWidth);
    EXPECT_LE(textWidth(tail), maxWidth);
    EXPECT_EQ(longText.substr(longText.size() - tail.getString().size()), tail.getString());
}
