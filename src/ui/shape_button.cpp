#include "ui/shape_button.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
}

void cpShapeButton::create(cpContext* c, bool outline, bool labelOnIn, const std::string& l, bool tab, float nx,
                           float ny, float dx, float dy, float inset)
{
    labelOutline = false;
    tabStyle = tab;
    init(c, l, TypeShapeButton, nullptr, !tab, nx, ny, 0, 0);
    if (tab) loadTabPictures("TabHorizontal");
    labelDX = dx;
    labelDY = dy;
    hitInsetLeft = inset;
    minX = minY = maxX = maxY = left = top = right = bottom = 0;
    userPointer = nullptr;
    outlineOn = outline;
    labelOn = labelOnIn;
    measure();
    cpShapeButton::setPosition(nx, ny);
}

void cpShapeButton::loadTabPictures(const std::string& style)
{
    const std::string base = "Graphics/DynamicSize/" + style;
    tabLeft = ctx::sprite(context, base + "/Left.png");
    tabRight = ctx::sprite(context, base + "/Right.png");
    ctx::bigSprite(context, tabMiddle, base + "/Middle.png", false);
}

void cpShapeButton::setShape(const GradientPolygon& p)
{
    polygon = p;
    measure();
    updateBounds();
    cpShapeButton::updateLayout("");
}

void cpShapeButton::measure()
{
    const std::size_t n = polygon.getPointCount();
    if (n > 0) {
        leftPoint = topPoint = rightPoint = bottomPoint = 0;
        sf::Vector2f p0 = polygon.getPointPosition(0);
        minX = maxX = p0.x;
        minY = maxY = p0.y;
        for (std::size_t i = 1; i < n; ++i) {
            const sf::Vector2f p = polygon.getPointPosition(i);
            if (p.x < minX) { minX = p.x; leftPoint = int(i); }
            if (p.y < minY) { minY = p.y; topPoint = int(i); }
            if (p.x > maxX) { maxX = p.x; rightPoint = int(i); }
            if (p.y > maxY) { maxY = p.y; bottomPoint = int(i); }
        }
        width = roundPixel(maxX - minX);
        height = roundPixel(maxY - minY);
    } else if (tabStyle) {
        width = roundPixel(labelWidth() + 20);
        height = 17;
    }
}

void cpShapeButton::updateBounds()
{
    if (polygon.getPointCount() > 0) {
        const sf::Transform& t = polygon.getTransform();
        left = t.transformPoint(polygon.getPointPosition(leftPoint)).x;
        right = t.transformPoint(polygon.getPointPosition(rightPoint)).x;
        top = t.transformPoint(polygon.getPointPosition(topPoint)).y;
        bottom = t.transformPoint(polygon.getPointPosition(bottomPoint)).y;
    }
    placeLabel();
}

void cpShapeButton::placeLabel()
{
    if (!labelOn) return;
    const float c = static_cast<float>(label.getCharacterSize());
    float lx, ly;
    if (tabStyle) {
        lx = roundPixel(x + 10);
        ly = y + (17 - c) / 2;
    } else {
        lx = roundPixel((left + right) / 2 - labelWidth() / 2);
        ly = (top + bottom) / 2 - c / 2;
    }
    label.setPosition(lx + labelDX, roundPixel(ly) + labelDY);
}

void cpShapeButton::setPosition(float nx, float ny)
{
    x = nx;
    y = ny;
    polygon.move(roundPixel(nx - left), roundPixel(ny - top));
    cpShapeButton::updateLayout("");
    updateBounds();
}

void cpShapeButton::setFont(const std::string& f, unsigned size)
{
    cpObject::setFont(f, size);
    placeLabel();
    measure();
}

void cpShapeButton::setCharacterSize(int size)
{
    cpObject::setCharacterSize(size);
    placeLabel();
    measure();
}

void cpShapeButton::updateLayout(const std::string& text)
{
    // The label keeps its own text (the shape's label is set at creation).
    (void)text;
    label.setColor(textColour);
    if (!tabStyle) {
        if (outlineOn) {
            polygon.setOutlineWidth(1.f);
            for (std::size_t i = 0; i < polygon.getPointCount(); ++i) polygon.setPointOutlineColor(i, outlineColour);
        }
    } else {
        tabLeft.setPosition(std::floor(x), std::floor(y));
        const float lw = static_cast<float>(tabLeft.getTextureRect().width);
        tabMiddle.setPosition(std::floor(x + lw), std::floor(y));
        const float m = std::max(0.f, labelWidth() + 20 - 46);
        tabRight.setPosition(std::floor(tabMiddle.getPosition().x + m), std::floor(y));
        const int mh = tabMiddle.image() ? tabMiddle.image()->height() : 0;
        tabMiddle.setSubRect(0, 0, static_cast<int>(m), mh);
    }
}

int cpShapeButton::handleInput(LiveInput& input)
{
    if (!shown) return StateIdle;
    const int state = cpObject::handleInput(input);
    if (!tabStyle) {
        outlineColour = state == StateIdle ? (focused ? colours::FocusedIdleOutline : sf::Color::Black)
                                           : inputOutlineColour;
    } else {
        const sf::Color c = (state == StateOver || state == StateLeftDown || state == StateClick)
                                ? sf::Color(255, 235, 230)
                                : sf::Color::White;
        tabLeft.setColor(c);
        tabRight.setColor(c);
        tabMiddle.setColor(c);
    }
    if (mouseOver && !wasHovered) ctx::playSound(context, "Sounds/Interface 6.wav", "Interface 6.wav");
    wasHovered = mouseOver;
    cpShapeButton::updateLayout("");
    return state;
}

void cpShapeButton::draw()
{
    if (!shown || !renderWindow) return;
    if (tabStyle) {
        renderWindow->draw(tabLeft);
        renderWindow->draw(tabMiddle);
        renderWindow->draw(tabRight);
    } else {
        renderWindow->draw(polygon);
    }
    if (labelOn) {
        ByteText l = label;
        l.setColor(textColour);
        drawOutlinedLabel(l, labelOutline);
    }
}

// ---------------------------------------------------------------------------

void drawDottedLine(sf::RenderWindow* window, const sf::Vector2f& from, const sf::Vector2f& to,
                    const sf::Color& colour)
{
    if (!window) return;
    const sf::Vector2f d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0) return;
    const sf::Vector2f u = d / len;
    for (float s = 0; s + 2 <= len; s += 4) {
        const sf::Vector2f a = from + u * s;
        const sf::Vector2f b = from + u * (s + 2);
        window->draw(GradientPolygon::Line(a, b, 1.f, colour));
    }
}

void cpImageButton::create(cpContext* c, const sf::Sprite& image, float nx, float ny)
{
    const sf::IntRect r = image.getTextureRect();
    init(c, "", TypePlain, nullptr, true, nx, ny, float(r.width + 3), float(r.height + 3));
    typeCode = TypeImageButton;
    picture = image;
    picture.setPosition(x + 1, y + 1);
    leftHeld = returnHeld = false;
}

void cpImageButton::setImage(const sf::Sprite& image)
{
    const sf::IntRect r = image.getTextureRect();
    width = float(r.width + 3);
    height = float(r.height + 3);
    picture = image;
    picture.setPosition(x + 1, y + 1);
    cpObject::updateLayout("");
}

void cpImageButton::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    picture.setPosition(x + 1, y + 1);
    cpObject::updateLayout("");
}

void cpImageButton::setTopColour(const sf::Color& c)
{
    topColour = savedTopColour = c;
    cpObject::updateLayout("");
}

void cpImageButton::setShown(bool s)
{
    shown = s;
    cpObject::setFocused(false);
    cpObject::updateLayout("");
}

int cpImageButton::handleInput(LiveInput& input)
{
    const int state = cpObject::handleInput(input);
    if (state == StateLeftDown || state == StateReturnUp) {
        topColour = sf::Color(140, 140, 140);
        if (input.isMouseButtonDown(MouseLeft)) {
            leftHeld = true;
            input.setMouseLock(MouseLeft, true);
        }
        if (input.isKeyDown(KeyReturn)) {
            returnHeld = true;
            input.setKeyLock(KeyReturn, true);
        }
    }
    if (state == StateReturnUp || state == StateClick) topColour = savedTopColour;
    if (!input.isPureMouseButtonDown(MouseLeft)) leftHeld = false;
    if (!input.isPureKeyDown(KeyReturn)) returnHeld = false;
    cpObject::updateLayout("");
    return state;
}

void cpImageButton::draw()
{
    if (!shown || !renderWindow) return;
    renderWindow->draw(shape);
    renderWindow->draw(picture);
    if (focused) drawDashedRect(x + 2.01f, y + 2.01f, width - 4.01f, height - 4.01f);
}

void cpImageButton::drawDashedLine(const sf::Vector2f& from, const sf::Vector2f& to) const
{
    drawDottedLine(renderWindow, from, to, outlineColour);
}

void cpImageButton::drawDashedFrame() const
{
    drawDashedRect(x + 2.01f, y + 2.01f, width - 4.01f, height - 5.01f);
}

void cpImageButton::drawDashedRect(float rx, float ry, float w, float h) const
{
    drawDashedLine({rx, ry}, {rx + w, ry});
    drawDashedLine({rx + w, ry}, {rx + w, ry + h});
    drawDashedLine({rx + w, ry + h}, {rx, ry + h});
    drawDashedLine({rx, ry + h}, {rx, ry});
}

}  // namespace cp
