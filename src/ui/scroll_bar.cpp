#include "ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
const char* const VTop = "Graphics/DynamicSize/ScrollBarVertical/Top.png";
const char* const VBottom = "Graphics/DynamicSize/ScrollBarVertical/Bottom.png";
const char* const VMiddle = "Graphics/DynamicSize/ScrollBarVertical/Middle.png";
const char* const HLeft = "Graphics/DynamicSize/ScrollBarHorizontal/Left.png";
const char* const HRight = "Graphics/DynamicSize/ScrollBarHorizontal/Right.png";
const char* const HMiddle = "Graphics/DynamicSize/ScrollBarHorizontal/Middle.png";
const char* const SmallThumb = "Graphics/Buttons/ScrollBarHorizontalSmall.png";

int spriteW(const sf::Sprite& s) { return s.getTexture() ? static_cast<int>(s.getTexture()->getSize().x) : 0; }
int spriteH(const sf::Sprite& s) { return s.getTexture() ? static_cast<int>(s.getTexture()->getSize().y) : 0; }
int rectW(const sf::Sprite& s) { return s.getTexture() ? s.getTextureRect().width : 0; }
int rectH(const sf::Sprite& s) { return s.getTexture() ? s.getTextureRect().height : 0; }
}  // namespace

cScrollBar::cScrollBar() = default;

sf::Vector2f cScrollBar::mouse() const { return ctx::mouse(context); }

void cScrollBar::recomputeStep()
{
    step = visible == total ? 0.f : (trackLength - thumbLength) / static_cast<float>(total - visible);
}

void cScrollBar::create(cpContext* c, int vis, int tot, bool vert, cpObject* ownerIn, float len, float nx,
                        float ny)
{
    arrow1.create(c, "", nullptr, "None", nx, ny, 15, 15);
    if (vert)
        arrow2.create(c, "", nullptr, "None", nx, ny + len - 15, 15, 15);
    else
        arrow2.create(c, "", nullptr, "None", nx + len - 15, ny, 15, 15);
    context = c;
    window = ctx::window(c);
    length = len;
    visible = vis;
    total = tot != 0 ? tot : 1;
    x = nx;
    y = ny;
    owner = ownerIn;
    arrowStep = 1;
    if (visible >= total) visible = total;
    vertical = vert;
    trackLength = length - 32;
    thumbLength = trackLength;
    if (total > 0) thumbLength = std::floor(visible * trackLength / total + 0.5f);
    recomputeStep();
    arrowHeld = thumbPressed = pageLatch = dragging = false;
    trackStart = 17;
    anchorX = mouse().x;
    anchorY = mouse().y;
    arrow1.setCornerCut(2.51f);
    arrow2.setCornerCut(2.51f);
    arrow1.setParent(owner);
    arrow2.setParent(owner);
    auto centre = [&](cpButton& b, const char* pic) {
        sf::Sprite s = ctx::sprite(c, pic);
        const float ox = std::floor((15 - static_cast<float>(rectW(s))) * 0.5f + 0.5f);
        const float oy = std::floor((15 - static_cast<float>(rectH(s))) * 0.5f + 0.5f);
        b.setPicture(s, false, ox, oy);
    };
    centre(arrow1, vert ? "Graphics/Buttons/ScrollBarUp.png" : "Graphics/Buttons/ScrollBarLeft.png");
    centre(arrow2, vert ? "Graphics/Buttons/ScrollBarDown.png" : "Graphics/Buttons/ScrollBarRight.png");
    cap1 = ctx::sprite(c, vert ? VTop : HLeft);
    cap2 = ctx::sprite(c, vert ? VBottom : HRight);
    ctx::bigSprite(c, middle, vert ? VMiddle : HMiddle, false);
    position = trackStart;
    ctx::unregisterWidget(c, &arrow1, true);
    ctx::unregisterWidget(c, &arrow2, true);
}

void cScrollBar::applyThumbRule()
{
    if (total <= 0) {
        thumbLength = trackLength;
    } else {
        float d = std::floor(visible * trackLength / total + 0.5f);
        if (d < 10 && trackLength > 99) d = 10;
        thumbLength = std::max(1.f, d);
    }
    recomputeStep();
}

void cScrollBar::setCounts(int v, int t)
{
    visible = v;
    total = t != 0 ? t : 1;
    if (visible >= total) visible = total;
    applyThumbRule();
    layout();
}

void cScrollBar::resize(int v, float len)
{
    visible = v;
    length = len;
    if (v > total - 1) visible = total;
    trackLength = length - 32;
    applyThumbRule();
    layout();
}

void cScrollBar::moveTo(float nx, float ny)
{
    x = nx;
    y = ny;
    layout();
}

void cScrollBar::layout()
{
    if (!context) return;
    const sf::Color keep = cap1.getColor();
    auto changeThumb = [&](float newLength) {
        if (newLength != thumbLength) {
            thumbLength = newLength;
            recomputeStep();
        }
    };
    if (vertical) {
        float b = thumbLength - 29;
        if (b < 0) {
            cap2.setTextureRect(sf::IntRect(0, 0, 0, 0));
            if (thumbLength < 3) {
                cap1 = ctx::sprite(context, "Graphics/Buttons/ScrollBarVerticalSingleLine.png");
                changeThumb(1);
            } else if (thumbLength <= 7) {
                cap1 = ctx::sprite(context, "Graphics/Buttons/ScrollBarVerticalMini.png");
                changeThumb(3);
            } else if (thumbLength <= 14) {
                cap1 = ctx::sprite(context, "Graphics/Buttons/ScrollBarVerticalTiny.png");
                changeThumb(9);
            } else {
                cap1 = ctx::sprite(context, SmallThumb);
                changeThumb(17);
            }
            b = 0;
        } else {
            if (cap2.getTexture()) cap2.setTextureRect(sf::IntRect(0, 0, spriteW(cap2), spriteH(cap2)));
            cap1 = ctx::sprite(context, VTop);
        }
        cap1.setPosition(std::floor(x - 6), std::floor(y + position - 6));
        middle.setPosition(std::floor(x - 7), std::floor(y + position - 6 + rectH(cap1)));
        cap2.setPosition(std::floor(x - 6), std::floor(middle.getPosition().y + b));
        arrow1.setPosition(x, y);
        arrow2.setPosition(x, y + length - 15);
        const int mw = middle.image() ? middle.image()->width() : 0;
        const int mh = middle.image() ? middle.image()->height() : 0;
        middle.setSubRect(0, 0, mw, static_cast<int>(b));
        middle.setScale(1.f, mh > 0 && mh < static_cast<int>(b) ? b / mh : 1.f);
    } else {
        float b = thumbLength - 26;
        if (b < 0) {
            cap2.setTextureRect(sf::IntRect(0, 0, 0, 0));
            cap1 = ctx::sprite(context, SmallThumb);
            changeThumb(17);
            b = 0;
        } else {
            if (cap2.getTexture()) cap2.setTextureRect(sf::IntRect(0, 0, spriteW(cap2), spriteH(cap2)));
            cap1 = ctx::sprite(context, HLeft);
        }
        cap1.setPosition(std::floor(x + position - 5), std::floor(y - 7));
        middle.setPosition(std::floor(x + position - 5 + rectW(cap1)), std::floor(y - 7));
        cap2.setPosition(std::floor(middle.getPosition().x + b), std::floor(y - 7));
        arrow1.setPosition(x, y);
        arrow2.setPosition(x + length - 15, y);
        const int mw = middle.image() ? middle.image()->width() : 0;
        const int mh = middle.image() ? middle.image()->height() : 0;
        middle.setSubRect(0, 0, static_cast<int>(b), mh);
        middle.setScale(mw > 0 && mw < static_cast<int>(b) ? b / mw : 1.f, 1.f);
    }
    cap1.setColor(keep);
}

int cScrollBar::lineFor(float p) const
{
    int d = total - visible;
    if (d <= 0) d = 1;
    return static_cast<int>(std::trunc((p - trackStart) / std::max(1.f, trackLength - thumbLength) * d + 0.5f));
}

int cScrollBar::getFirstLine(bool zeroWithoutRange) const
{
    if (zeroWithoutRange && trackLength - thumbLength <= 0) return 0;
    return lineFor(position);
}

int cScrollBar::getLineByStep() const
{
    if (step == 0) return 0;
    const float q = (position - trackStart) / step;
    const int t = static_cast<int>(std::trunc(q));
    return (t + 1 - q < 0.1f) ? t + 1 : t;
}

float cScrollBar::positionForLine(int n) const
{
    int d = total - visible;
    if (d <= 0) d = 1;
    return (n - 0.5f) * std::max(1.f, trackLength - thumbLength) / d + trackStart;
}

void cScrollBar::clampPosition()
{
    float lo = trackStart, hi = trackStart + trackLength - thumbLength;
    if (overhang) {
        lo = trackStart - thumbLength / 2;
        hi = trackStart + trackLength - thumbLength / 2;
    }
    if (position > hi) position = hi;
    if (position < lo) position = lo;
}

void cScrollBar::setLine(int n)
{
    position = trackStart + n * step;
    clampPosition();
}

void cScrollBar::setPositionClamped(float p)
{
    position = p;
    clampPosition();
}

float cScrollBar::scrollToStart()
{
    position = trackStart;
    return position;
}

float cScrollBar::scrollToEnd()
{
    position = trackStart + trackLength - thumbLength;
    return position;
}

void cScrollBar::scrollBy(int n)
{
    const int f = lineFor(position);
    if (!overhang) {
        if (total <= visible) return;
        if (f <= 0 && n < 0) {
            position = trackStart;
            return;
        }
        if (f >= total - 1 && n > 0) {
            position = trackStart + trackLength - thumbLength;
            return;
        }
    }
    float g = position;
    float h = g;
    for (;;) {
        const float saved = position;
        position = g + n * step;
        clampPosition();
        h = position;
        position = saved;
        if (h == g) break;
        if (lineFor(h) != f) break;
        g = h;
    }
    position = h;
}

void cScrollBar::pageForward()
{
    if (visible < 2) {
        scrollBy(1);
        return;
    }
    for (int i = 0; i < visible - 1; ++i) scrollBy(1);
}

void cScrollBar::pageBack()
{
    if (visible < 2) {
        scrollBy(-1);
        return;
    }
    for (int i = 0; i < visible - 1; ++i) scrollBy(-1);
}

bool cScrollBar::isMouseOverBar() const
{
    const sf::Vector2f m = mouse();
    if (vertical) return x <= m.x && m.x <= x + 15 && y <= m.y && m.y <= y + length;
    return x <= m.x && m.x <= x + length && y <= m.y && m.y <= y + 15;
}

bool cScrollBar::isMouseOverTrack() const
{
    const sf::Vector2f m = mouse();
    const float S = trackStart;
    if (vertical) return x - 1 <= m.x && m.x <= x + 15 && y + S - 1 <= m.y && m.y <= y + length - S;
    return x + S - 1 <= m.x && m.x <= x + length - S && y - 1 <= m.y && m.y <= y + 15;
}

bool cScrollBar::isMouseOverThumb() const
{
    const sf::Vector2f m = mouse();
    const float P = position;
    if (vertical) return x - 1 <= m.x && m.x <= x + 15 && y + P - 1 <= m.y && m.y <= y + P + thumbLength;
    return x + P - 1 <= m.x && m.x <= x + P + thumbLength && y - 1 <= m.y && m.y <= y + 15;
}

void cScrollBar::setThumbLength(float l)
{
    if (l == thumbLength) return;
    thumbLength = l;
    recomputeStep();
}

void cScrollBar::setTint(const sf::Color& c)
{
    cap1.setColor(c);
    middle.setColor(c);
    cap2.setColor(c);
}

void cScrollBar::resetTint() { setTint(sf::Color::White); }

void cScrollBar::resetArrows()
{
    arrow1.resetHighlight();
    arrow2.resetHighlight();
}

int cScrollBar::thumbState(LiveInput& input)
{
    const bool down = input.isPureMouseButtonDown(MouseLeft);
    if (isMouseOverThumb() && down) {
        thumbPressed = true;
        return StateLeftDown;
    }
    if (!down && thumbPressed) {
        thumbPressed = false;
        return StateClick;
    }
    return StateIdle;
}

int cScrollBar::handleInput(LiveInput& input, bool blocked)
{
    mouseOver = false;
    const int s1 = arrow1.handleInput(input);
    if (s1 == StateOver) {
        mouseOver = true;
        ctx::showTooltip(context, vertical ? "Click to scroll up" : "Click to scroll left", false, 0, 0);
    }
    const int s2 = arrow2.handleInput(input);
    if (s2 == StateOver) {
        mouseOver = true;
        ctx::showTooltip(context, vertical ? "Click to scroll down" : "Click to scroll right", false, 0, 0);
    }
    const int t = thumbState(input);
    const bool busy = ctx::busy(context);
    const int dragState = ctx::leftDragState(context);
    const sf::Vector2f m = mouse();
    if (!busy && dragState == 0 && t == StateLeftDown && !dragging && !blocked) {
        if (vertical)
            anchorY = m.y;
        else
            anchorX = m.x;
        dragging = true;
        arrowHeld = true;
        ctx::setThumbDrag(context, true);
    }
    if (dragging) {
        const float mm = vertical ? m.y : m.x;
        float& a = vertical ? anchorY : anchorX;
        const float o = vertical ? y : x;
        const float pmax = trackStart + trackLength - thumbLength;
        const bool waitEnd = position >= pmax && mm > o + length - trackStart;
        const bool waitStart = position <= trackStart && mm < o + trackStart;
        if (!waitEnd && !waitStart) {
            position = position + mm - a;
            clampPosition();
            a = mm;
        }
        if (t == StateClick || !input.isPureMouseButtonDown(MouseLeft)) {
            dragging = false;
            arrowHeld = false;
            ctx::setThumbDrag(context, false);
        }
    }
    if (!blocked) {
        if (s1 == StateLeftDown && input.isTimedMouseButtonDown(MouseLeft)) {
            arrowHeld = true;
            scrollBy(-arrowStep);
        } else if (s2 == StateLeftDown && input.isTimedMouseButtonDown(MouseLeft)) {
            arrowHeld = true;
            scrollBy(arrowStep);
        }
    }
    if (s1 == StateClick || s2 == StateClick) arrowHeld = false;
    const bool overTrack = isMouseOverTrack();
    if (overTrack) mouseOver = true;
    if (!busy && dragState == 0 && input.isMouseButtonDown(MouseLeft) && !arrowHeld && !pageLatch && overTrack &&
        !blocked && !dragging) {
        const float o = vertical ? y : x;
        const float e = std::floor(o + position + thumbLength + 0.5f);
        const float mm = vertical ? m.y : m.x;
        if (mm > e)
            pageForward();
        else
            pageBack();
        pageLatch = true;
    }
    if (!input.isMouseButtonDown(MouseLeft) && pageLatch) pageLatch = false;
    const int result = lineFor(position) * (trackLength - thumbLength <= 0 ? 0 : 1);
    if (dragging) {
        setTint(sf::Color(150, 150, 150, 255));
    } else if (isMouseOverThumb() && !busy) {
        setTint(sf::Color(200, 200, 200, 255));
        ctx::showTooltip(context, "Click and drag to scroll", false, 0, 0);
    } else {
        setTint(sf::Color::White);
    }
    clampPosition();
    layout();
    return result;
}

void cScrollBar::draw()
{
    arrow1.draw();
    arrow2.draw();
    if (!window) return;
    window->draw(cap1);
    window->draw(middle);
    window->draw(cap2);
}

}  // namespace cp
