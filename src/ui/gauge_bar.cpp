#include "ui/gauge_bar.h"

#include <algorithm>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/context_access.h"

namespace cp {

void cGaugeBar::create(cpContext* c, int32_t mn, int32_t mx, bool horiz, bool spareIn, float len, float thick,
                       float nx, float ny, bool insetIn, const sf::Color& start, const sf::Color& end,
                       const sf::Color& back, void* ownerIn)
{
    context = c;
    window = ctx::window(c);
    minimum = mn;
    maximum = mx;
    horizontal = horiz;
    spare = spareIn;
    length = len;
    thickness = thick;
    x = nx;
    y = ny;
    inset = insetIn;
    startColour = start;
    endColour = end;
    backgroundColour = back;
    owner = ownerIn;
    value = lastShown = maximum;
    const float w = horizontal ? length : thickness, h = horizontal ? thickness : length;
    background = GradientPolygon::Rectangle({x, y}, {x + w, y + h}, backgroundColour, 0.f, sf::Color::Black);
    fill = GradientPolygon();
    fill.addPoint({x + 1, y + 1});
    fill.addPoint({x + w - 1, y + 1});
    fill.addPoint({x + w - 1, y + h - 1});
    fill.addPoint({x + 1, y + h - 1});
    fill.enableOutline(false);
    colourFill();
    layout();
}

void cGaugeBar::colourFill()
{
    if (fill.getPointCount() < 4) return;
    if (horizontal) {
        fill.setPointColor(0, startColour);
        fill.setPointColor(1, startColour);
        fill.setPointColor(2, endColour);
        fill.setPointColor(3, endColour);
    } else {
        fill.setPointColor(0, startColour);
        fill.setPointColor(3, startColour);
        fill.setPointColor(1, endColour);
        fill.setPointColor(2, endColour);
    }
}

void cGaugeBar::layout()
{
    const float i = inset ? 1.f : 0.f;
    const float range = static_cast<float>(maximum - minimum);
    const float filled = range != 0 ? (length - 2 * i) * static_cast<float>(value - minimum) / range : 0.f;
    const float w = horizontal ? length : thickness, h = horizontal ? thickness : length;
    background = GradientPolygon::Rectangle({x, y}, {x + w, y + h}, backgroundColour, 0.f, sf::Color::Black);
    if (fill.getPointCount() < 4) return;
    if (horizontal) {
        fill.setPointPosition(0, {x + i, y + i});
        fill.setPointPosition(1, {x + i + filled, y + i});
        fill.setPointPosition(2, {x + i + filled, y + thickness - i});
        fill.setPointPosition(3, {x + i, y + thickness - i});
    } else {
        fill.setPointPosition(0, {x + i, y + i});
        fill.setPointPosition(1, {x + thickness - i, y + i});
        fill.setPointPosition(2, {x + thickness - i, y + i + filled});
        fill.setPointPosition(3, {x + i, y + i + filled});
    }
}

void cGaugeBar::drawAndShow()
{
    if (!window) return;
    window->draw(background);
    window->draw(fill);
    window->display();
}

void cGaugeBar::setValue(int32_t v, bool drawNow)
{
    value = v;
    if (!drawNow || v == lastShown) {
        layout();
        return;
    }
    lastShown = v;
    layout();
    drawAndShow();
}

void cGaugeBar::advance(int32_t delta, bool drawNow)
{
    value = std::min(value + delta, maximum);
    layout();
    if (drawNow) drawAndShow();
}

void cGaugeBar::setPosition(float nx, float ny)
{
    x = nx;
    y = ny;
    layout();
}

void cGaugeBar::setColours(const sf::Color& start, const sf::Color& end, const sf::Color& back)
{
    startColour = start;
    endColour = end;
    backgroundColour = back;
    colourFill();
}

void cGaugeBar::draw()
{
    if (!window) return;
    window->draw(background);
    window->draw(fill);
}

bool cGaugeBar::isMouseOver() const
{
    const sf::Vector2f m = ctx::mouse(context);
    const float w = horizontal ? length : thickness, h = horizontal ? thickness : length;
    return x <= m.x && m.x <= x + w && y <= m.y && m.y <= y + h;
}

}  // namespace cp
