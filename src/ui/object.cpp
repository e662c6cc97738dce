#include "ui/object.h"

#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"
#include "ui/drop_down_box.h"
#include "ui/shape_button.h"
#include "ui/button.h"
#include "ui/frame.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
const sf::Color DefaultTop(245, 255, 255, 255);
const sf::Color DefaultBottom(255, 255, 255, 255);

bool isSmallTextStyle(const std::string& s)
{
    return s == "SmallTextButton" || s == "SmallTextButtonDarkGreen" || s == "SmallTextButtonBright";
}
}  // namespace

cpObject::cpObject() = default;
// A widget leaves the context's lists when it goes, so the context never
// serves or draws a widget that no longer exists.
cpObject::~cpObject()
{
    if (registered && context)
        ctx::unregisterWidget(context, this, false);
}

void cpObject::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
}

sf::Vector2f cpObject::getSize() const { return {width, height}; }

void cpObject::setSize(float w, float h)
{
    width = w;
    height = h;
    sizeFollowsLabel = false;
}

void cpObject::setCornerCut(float c) { cornerCut = c; }

void cpObject::setFont(const std::string& fontFile, unsigned characterSize)
{
    const sf::Font* f = ctx::font(context, fontFile, characterSize);
    if (f) label.setFont(*f);
    label.setCharacterSize(characterSize);
    font = f;
    fontName = fontFile;
}

void cpObject::setTopColour(const sf::Color& c)
{
    topColour = c;
    savedTopColour = c;
}

void cpObject::setBottomColour(const sf::Color& c)
{
    bottomColour = c;
    savedBottomColour = c;
}

void cpObject::setTextStyle(unsigned style) { label.setStyle(style); }

void cpObject::setCharacterSize(int size)
{
    previousLabel = label;
    cpObject::setFont(fontName, static_cast<unsigned>(size));
}

void cpObject::setTextColour(const sf::Color& c) { textColour = c; }

void cpObject::setText(const std::string& text)
{
    label.setString(text);
    labelText = text;
}

void cpObject::setShown(bool s)
{
    shown = s;
    setFocused(false);
}

void cpObject::draw() {}

void cpObject::render()
{
    if (renderWindow && shape.getPointCount() > 0) renderWindow->draw(shape);
}

void cpObject::takeFocus()
{
    if (!focused) ctx::setFocus(context, this);
}

void cpObject::setFocused(bool f) { focused = f; }

void cpObject::setEnabled(bool e) { enabled = e; }

void cpObject::centreOnScreen()
{
    const float W = ctx::screenWidth(context);
    const float H = ctx::screenHeight(context);
    const sf::Vector2f s = getSize();
    setPosition((W - s.x) * 0.5f, (H - s.y) * 0.5f);
}

void cpObject::updateLayout(const std::string& text)
{
    label.setString(text);
    label.setColor(textColour);
    if (shape.getPointCount() == 0) return;
    const float c = cornerCut;
    const sf::Vector2f pts[8] = {{x, y + c},
                                 {x + c, y},
                                 {x + width - c, y},
                                 {x + width, y + c},
                                 {x + width, y + height - c},
                                 {x + width - c, y + height},
                                 {x + c, y + height},
                                 {x, y + height - c}};
    for (std::size_t i = 0; i < 8 && i < shape.getPointCount(); ++i) {
        shape.setPointPosition(i, pts[i]);
        shape.setPointColor(i, i < 4 ? topColour : bottomColour);
        shape.setPointOutlineColor(i, outlineColour);
    }
}

bool cpObject::hasShape() const { return shape.getPointCount() > 0; }

void cpObject::init(cpContext* ctxPtr, const std::string& labelTextIn, int type, cpObject* parentIn,
                    bool makeShape, float nx, float ny, float w, float h)
{
    registered = false;
    if (!ctxPtr) return;
    if (ctx::isInInputList(ctxPtr, this))
        registered = true;
    else
        ctx::registerWidget(ctxPtr, this);
    width = w;
    height = h;
    x = nx;
    y = ny;
    labelX = labelY = 0;
    hoverOutline = true;
    sizeFollowsLabel = mouseOver = inputConsumed = false;
    leftPressed = rightPressed = returnPressed = false;
    focused = takesWheel = isWindow = false;
    tabFocusable = true;
    shown = true;
    wheelDelta = 0;
    context = ctxPtr;
    renderWindow = ctx::window(ctxPtr);
    typeCode = type;
    parent = parentIn;
    if (w == 0 || h == 0) sizeFollowsLabel = true;
    topColour = savedTopColour = DefaultTop;
    bottomColour = savedBottomColour = DefaultBottom;
    outlineColour = inputOutlineColour = sf::Color(0, 0, 0, 255);
    hoverOutlineColour = colours::HoverOutline;
    textColour = sf::Color::Black;
    cornerCut = 3.51f;
    lastState = 0;
    fontName = ctx::regularFontName(ctxPtr);
    cpObject::setFont(fontName, ctx::defaultCharacterSize(ctxPtr));
    enabled = true;
    textColour = sf::Color::Black;
    label.setString(labelTextIn);
    labelText = labelTextIn;
    label.setColor(textColour);
    x = roundPixel(nx);
    y = roundPixel(ny);
    if (makeShape) {
        shape = GradientPolygon();
        for (int i = 0; i < 8; ++i)
            shape.addPoint(sf::Vector2f(0, 0), i < 4 ? topColour : bottomColour, sf::Color(0, 0, 0, 255));
        shape.setOutlineWidth(1.f);
        shape.enableFill(true);
        shape.enableOutline(true);
        const std::string keep = label.getString();
        cpObject::updateLayout(keep);
    }
    layoutKey = 0;
}

std::string cpObject::getText() const { return label.getString(); }
unsigned cpObject::getTextStyle() const { return label.getStyle(); }
unsigned cpObject::getCharacterSize() const { return label.getCharacterSize(); }

void cpObject::setLabelPosition(float lx, float ly) { label.setPosition(lx, ly); }

void cpObject::setTextFitWidth(const std::string& text)
{
    setText(text);
    setSize(labelWidth() + 10, getSize().y);
}

void cpObject::applyOutlineColour(const sf::Color& c)
{
    outlineColour = c;
    updateLayout("");
}

cpObject* cpObject::getParentWindow()
{
    if (parent && (mouseOver || inputConsumed)) parent->inputConsumed = true;
    return parent;
}

cpObject* cpObject::getRoot()
{
    cpObject* o = this;
    while (o->parent) o = o->parent;
    return o;
}

bool cpObject::isHiddenInTree() const
{
    for (const cpObject* o = this; o; o = o->parent)
        if (!o->shown) return true;
    return false;
}

bool cpObject::isDescendantOf(const cpObject* other) const
{
    for (const cpObject* o = parent; o; o = o->parent)
        if (o == other) return true;
    return false;
}

bool cpObject::areAncestorsEnabled() const
{
    for (const cpObject* o = parent; o; o = o->parent)
        if (!o->enabled) return false;
    return true;
}

cpObject* cpObject::findWindow(bool skipSelf)
{
    for (cpObject* o = skipSelf ? parent : this; o; o = o->parent)
        if (o->isWindow) return o;
    return nullptr;
}

bool cpObject::isInActiveWindow() const
{
    const cpObject* active = reinterpret_cast<const cpObject*>(ctx::activeWindow(context));
    if (!active) return false;
    for (const cpObject* o = this; o; o = o->parent)
        if (o->isWindow && o == active) return true;
    return false;
}

bool cpObject::isInsideHiddenWindow() const
{
    for (const cpObject* o = parent; o && o->typeCode == TypeWindow; o = o->parent)
        if (!o->shown) return true;
    return false;
}

bool cpObject::isMouseInside() const
{
    const sf::Vector2f m = ctx::mouse(context);
    const float rx = roundPixel(x), ry = roundPixel(y);
    bool enlarged = typeCode == TypeMenu;
    if (typeCode == TypeButton) {
        // A button gets an empty frame record at its first hit test.
        auto* self = const_cast<cpButton*>(dynamic_cast<const cpButton*>(this));
        if (self) enlarged = isSmallTextStyle(self->getFrame(false)->getStyleName());
    } else if (typeCode == TypeDropDownBox) {
        auto* box = dynamic_cast<const cpDropDownBox*>(this);
        if (box && box->getFrame()) enlarged = isSmallTextStyle(box->getFrame()->getStyleName());
    }
    if (typeCode == TypeShapeButton) {
        float inset = 0;
        if (auto* sb = dynamic_cast<const cpShapeButton*>(this)) inset = sb->getHitInsetLeft();
        return rx - 1 + inset <= m.x && m.x <= rx + width && ry - 1 <= m.y && m.y <= ry + height;
    }
    if (enlarged)
        return rx - 1 <= m.x && m.x <= rx + width && ry - 2 <= m.y && m.y <= ry + height + 3;
    return rx <= m.x && m.x <= rx + width - 1 && ry <= m.y && m.y <= ry + height - 1;
}

int cpObject::handleInput(LiveInput& input)
{
    if (!shown) return StateIdle;
    int code = StateIdle;
    if (hoverOutline) outlineColour = inputOutlineColour = sf::Color(0, 0, 0, 255);

    const bool taken = ctx::busy(context);
    const bool thumb = ctx::thumbDrag(context);
    const bool free = ctx::leftDragState(context) == 0 && ctx::rightDragState(context) == 0;
    const bool leftDown = input.isPureMouseButtonDown(MouseLeft);
    const bool rightDown = input.isPureMouseButtonDown(MouseRight);

    if (isMouseInside()) {
        if (taken || thumb) {
            code = StateIdle;
        } else {
            if (mouseOver) {
                code = StateOver;
                if (hoverOutline) outlineColour = inputOutlineColour = hoverOutlineColour;
            } else {
                code = StateEntered;
            }
            mouseOver = true;
        }
        const bool mayPress =
            (!taken && !thumb && free) || focused || (parent && parent->focused) || !registered;
        if (leftDown) {
            if (mayPress) {
                leftPressed = true;
                if (!focused && free) ctx::setFocus(context, this);
                code = StateLeftDown;
            }
        } else if (leftPressed) {
            leftPressed = false;
            code = StateClick;
        }
        if (rightDown) {
            if (mayPress) {
                rightPressed = true;
                if (free) ctx::setFocus(context, this);
                code = StateRightDown;
            }
        } else if (rightPressed) {
            rightPressed = false;
            code = StateRightClick;
        }
    } else {
        if (mouseOver) {
            code = StateLeft;
            mouseOver = false;
            if (hoverOutline) outlineColour = inputOutlineColour = sf::Color(0, 0, 0, 255);
        } else {
            code = StateIdle;
        }
        if (!leftDown) leftPressed = false;
        if (!rightDown) rightPressed = false;
    }

    const bool returnSwitch = ctx::returnSwitch(context);
    const bool returnDown = input.isPureKeyDown(KeyReturn);
    if (focused) {
        if (hoverOutline) outlineColour = inputOutlineColour = colours::FocusOutline;
        if (returnSwitch && returnDown) {
            returnPressed = true;
            code = StateReturnDown;
        }
    }
    if (focused && !returnDown && returnSwitch && returnPressed) {
        returnPressed = false;
        code = StateReturnUp;
    }
    lastState = code;
    return code;
}

float cpObject::labelWidth() const { return label.localRect().width; }
float cpObject::labelHeight() const { return label.localRect().height; }

void cpObject::setBlackGradient()
{
    setTopColour(sf::Color(0, 0, 0, 255));
    setBottomColour(sf::Color(0, 0, 0, 255));
}

void cpObject::setPaperGradient()
{
    setTopColour(sf::Color(255, 240, 220, 255));
    setBottomColour(sf::Color(247, 232, 207, 255));
}

void cpObject::setParchmentGradient()
{
    setTopColour(sf::Color(254, 249, 236, 255));
    setBottomColour(sf::Color(244, 216, 172, 255));
}

void cpObject::drawOutlinedLabel(const ByteText& text, bool outline) const
{
    if (!renderWindow) return;
    if (outline) {
        ByteText copy = text;
        copy.setColor(sf::Color::Black);
        const sf::Vector2f p = text.getPosition();
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
                copy.setPosition(p.x + dx, p.y + dy);
                renderWindow->draw(copy);
            }
        ByteText top = text;
        top.setPosition(std::trunc(p.x), std::trunc(p.y));
        renderWindow->draw(top);
    } else {
        renderWindow->draw(text);
    }
}

}  // namespace cp
