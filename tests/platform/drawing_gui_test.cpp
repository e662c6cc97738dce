#include <gtest/gtest.h>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/OpenGL.hpp>

#include "platform/gradient_polygon.h"
#include "platform/scissor.h"
#include "support/gui_fixture.h"

namespace {

bool near(const sf::Color& a, const sf::Color& b, int tolerance = 6)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

using DrawingTest = GuiFixture;

TEST_F(DrawingTest, GradientFillRunsFromTheTopPointsToTheBottomPoints)
{
    GradientPolygon p;
    const sf::Color top(255, 0, 0), bottom(0, 0, 255);
    p.addPoint(100, 100, top);
    p.addPoint(300, 100, top);
    p.addPoint(300, 300, bottom);
    p.addPoint(100, 300, bottom);
    window().draw(p);
    const sf::Image img = capture();
    const sf::Color nearTop = img.getPixel(200, 102);
    const sf::Color middle = img.getPixel(200, 200);
    const sf::Color nearBottom = img.getPixel(200, 298);
    EXPECT_GT(nearTop.r, 230);
    EXPECT_LT(nearTop.b, 25);
    EXPECT_GT(nearBottom.b, 230);
    EXPECT_LT(nearBottom.r, 25);
    EXPECT_TRUE(near(middle, sf::Color(128, 0, 128), 8)) << int(middle.r) << "," << int(middle.b);
    EXPECT_EQ(img.getPixel(99, 200), sf::Color::Black);
}

TEST_F(DrawingTest, OutlineIsPushedOutwardInThePointsOutlineColours)
{
    GradientPolygon r = GradientPolygon::Rectangle(sf::Vector2f(400, 100), sf::Vector2f(500, 200),
                                                   sf::Color(200, 200, 200), 5.f, sf::Color(0, 255, 0));
    window().draw(r);
    sf::Image img = capture();
    EXPECT_TRUE(near(img.getPixel(397, 150), sf::Color(0, 255, 0))) << "outside the left edge";
    EXPECT_TRUE(near(img.getPixel(450, 197), sf::Color(200, 200, 200))) << "inside stays fill";
    EXPECT_TRUE(near(img.getPixel(450, 203), sf::Color(0, 255, 0))) << "outside the bottom edge";
    EXPECT_EQ(img.getPixel(450, 207), sf::Color::Black);

    // Switches: outline only, then fill only.
    window().clear();
    r.enableFill(false);
    window().draw(r);
    img = capture();
    EXPECT_EQ(img.getPixel(450, 150), sf::Color::Black);
    EXPECT_TRUE(near(img.getPixel(397, 150), sf::Color(0, 255, 0)));
    window().clear();
    r.enableFill(true);
    r.enableOutline(false);
    window().draw(r);
    img = capture();
    EXPECT_EQ(img.getPixel(397, 150), sf::Color::Black);

    // The polygon's own colour multiplies the point colours.
    window().clear();
    r.setColor(sf::Color(255, 0, 0));
    window().draw(r);
    EXPECT_TRUE(near(capture().getPixel(450, 150), sf::Color(200, 0, 0)));
}

TEST_F(DrawingTest, LineAndCircleHelpers)
{
    GradientPolygon c = GradientPolygon::Circle(sf::Vector2f(600, 400), 50.f, sf::Color::White);
    EXPECT_EQ(c.getPointCount(), 40u);
    GradientPolygon l = GradientPolygon::Line(sf::Vector2f(100, 500), sf::Vector2f(300, 500), 6.f,
                                              sf::Color(255, 255, 0));
    EXPECT_EQ(l.getPointCount(), 4u);
    window().draw(c);
    window().draw(l);
    const sf::Image img = capture();
    EXPECT_EQ(img.getPixel(600, 400), sf::Color::White);
    EXPECT_EQ(img.getPixel(600, 455), sf::Color::Black);
    EXPECT_TRUE(near(img.getPixel(200, 501), sf::Color(255, 255, 0)));
    EXPECT_EQ(img.getPixel(200, 506), sf::Color::Black);
}

TEST_F(DrawingTest, ScissorBoxClipsAndRestoresThePreviousClip)
{
    sf::RectangleShape full(sf::Vector2f(1000.f, 730.f));
    {
        ScissorBox outer(100, 100, 300, 200, 730);
        EXPECT_TRUE(scissor::isEnabled());
        full.setFillColor(sf::Color::Red);
        window().draw(full);
        {
            ScissorBox inner(150, 150, 20, 20, 730);
            full.setFillColor(sf::Color::Green);
            window().draw(full);
        }
        // Back to the outer box.
        sf::RectangleShape strip(sf::Vector2f(1000.f, 10.f));
        strip.setPosition(0.f, 280.f);
        strip.setFillColor(sf::Color::Blue);
        window().draw(strip);
    }
    EXPECT_FALSE(scissor::isEnabled());
    const sf::Image img = capture();
    EXPECT_EQ(img.getPixel(99, 150), sf::Color::Black);
    EXPECT_EQ(img.getPixel(100, 100), sf::Color::Red) << "top-left corner of the box, top-left origin";
    EXPECT_EQ(img.getPixel(399, 299), sf::Color::Red) << "bottom-right corner of the box";
    EXPECT_EQ(img.getPixel(399, 300), sf::Color::Black);
    EXPECT_EQ(img.getPixel(400, 150), sf::Color::Black);
    EXPECT_EQ(img.getPixel(160, 160), sf::Color::Green);
    EXPECT_EQ(img.getPixel(175, 160), sf::Color::Red);
    EXPECT_EQ(img.getPixel(500, 285), sf::Color::Black) << "the strip was clipped by the restored outer box";
    EXPECT_EQ(img.getPixel(200, 285), sf::Color::Blue);
}
