// A value between a minimum and a maximum shown as a filled bar: a plain
// background rectangle with a gradient fill whose length follows the value.
// Not a widget: its owner embeds it, draws it and sets its value; it can also
// draw itself and show the frame at once during a long operation.
#pragma once

#include <cstdint>

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include "platform/gradient_polygon.h"

namespace sf {
class RenderWindow;
}

namespace cp {

class cpContext;

class cGaugeBar {
public:
    void create(cpContext* context, int32_t minimum, int32_t maximum, bool horizontal, bool spare, float length,
                float thickness, float x, float y, bool inset, const sf::Color& startColour,
                const sf::Color& endColour, const sf::Color& backgroundColour, void* owner);
    void setValue(int32_t value, bool drawNow);
    void advance(int32_t delta, bool drawNow);
    void setPosition(float x, float y);
    void setColours(const sf::Color& startColour, const sf::Color& endColour, const sf::Color& backgroundColour);
    void draw();
    bool isMouseOver() const;
    void layout();

    int32_t getValue() const { return value; }
    int32_t getMaximum() const { return maximum; }
    void setMaximum(int32_t m) { maximum = m; }
    float getThickness() const { return thickness; }
    sf::Vector2f getPosition() const { return {x, y}; }
    const GradientPolygon& getFill() const { return fill; }
    const GradientPolygon& getBackground() const { return background; }
    int32_t getLastShown() const { return lastShown; }

private:
    void colourFill();
    void drawAndShow();

    sf::RenderWindow* window = nullptr;
    GradientPolygon background;
    GradientPolygon fill;
    sf::Color backgroundColour = sf::Color::Black;
    sf::Color startColour = sf::Color::Black;
    sf::Color endColour = sf::Color::Black;
    cpContext* context = nullptr;
    void* owner = nullptr;
    float length = 0, thickness = 0;
    float x = 0, y = 0;
    int32_t minimum = 0, maximum = 0;
    int32_t value = 0;
    int32_t lastShown = 0;
    bool horizontal = true;
    bool spare = false;
    bool inset = false;
};

}  // namespace cp

using cp::cGaugeBar;
