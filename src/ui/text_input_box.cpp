#include "ui/text_input_box.h"

#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
bool smallStyle(const std::string& s)
{
    return s == "SmallTextButtonBright" || s == "SmallTextButtonDarkGreen" || s == "SmallTextButton";
}
}  // namespace

void cpTextInputBox::create(cpContext* c, const std::string& t, int align, cpObject* p, float nx, float ny, float w,
                            float h)
{
    init(c, t, TypeTextInputBox, p, false, nx, ny, w, h);
    frame.build(this, "SmallTextButtonBright", sf::Color::Black);
    topColour = sf::Color::White;
    caretVisible = true;
    caretBlinkTime = 0;
    alignment = (align == AlignRight || align == AlignLeft || align == AlignCentre) ? align : AlignLeft;
    entered = false;
    customInset = false;
    insetWidth = 0;
    text = label.getString();
    previousText = text;
    cpTextInputBox::updateLayout(text);
}

float cpTextInputBox::inset() const
{
    if (!frame.isShown()) return 0;
    if (customInset) return insetWidth;
    return smallStyle(frame.getStyleName()) ? ctx::smallFrameTextInset(context) : ctx::textInset(context);
}

bool cpTextInputBox::fitText()
{
    const float w = measureText.localRect().width;
    if (w == 0 || text.empty()) return true;
    if (w > width - 8 - inset()) {
        text.pop_back();
        return false;
    }
    return true;
}

void cpTextInputBox::setText(const std::string& t)
{
    text = t;
    for (;;) {
        measureText = label;
        measureText.setString(text);
        if (fitText()) break;
    }
    label.setString(text);
    labelText = text;
    measureText = label;
    cpTextInputBox::updateLayout(text);
    previousText = text;
}

bool cpTextInputBox::takeEntered(bool clear)
{
    const bool e = entered;
    if (clear) entered = false;
    return e;
}

void cpTextInputBox::setTextInset(float w)
{
    customInset = true;
    insetWidth = w;
}

void cpTextInputBox::onTextEntered(const sf::Event& event)
{
    if (!focused || event.type != sf::Event::TextEntered) return;
    const unsigned code = event.text.unicode & 0xFFFFu;
    if (!((code >= 32 && code <= 126) || (code >= 192 && code <= 255))) return;
    text.push_back(static_cast<char>(code));
    measureText = label;
    measureText.setString(text);
    if (fitText()) label.setString(text);
}

void cpTextInputBox::takeFocus()
{
    if (focused) return;
    caretBlinkTime = static_cast<float>(ctx::clockSeconds(context));
    caretVisible = true;
    ctx::setFocus(context, this);
}

void cpTextInputBox::setShown(bool s)
{
    if (s) {
        caretBlinkTime = static_cast<float>(ctx::clockSeconds(context));
        caretVisible = true;
    }
    shown = s;
    cpObject::setFocused(false);
}

void cpTextInputBox::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::setSize(float w, float h)
{
    width = w;
    height = h;
    cpTextInputBox::updateLayout(label.getString());
    if (frame.isShown()) frame.fitToWidget();
}

void cpTextInputBox::setFont(const std::string& f, unsigned size)
{
    cpObject::setFont(f, size);
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::setTopColour(const sf::Color& c)
{
    topColour = c;
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::setTextStyle(unsigned style)
{
    label.setStyle(style);
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::setCharacterSize(int size) { cpTextInputBox::setFont(fontName, static_cast<unsigned>(size)); }

void cpTextInputBox::setTextColour(const sf::Color& c)
{
    textColour = c;
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::setEnabled(bool e)
{
    enabled = e;
    cpTextInputBox::updateLayout(label.getString());
}

void cpTextInputBox::updateLayout(const std::string& shownText)
{
    label.setString(shownText);
    label.setColor(enabled ? textColour : sf::Color(150, 150, 150));
    measureText = label;
    if (!frame.isShown()) {
        shape = GradientPolygon::Rectangle({x, y}, {x + width, y + height}, topColour, 1.f, sf::Color::Black);
        for (std::size_t i = 0; i < shape.getPointCount(); ++i) shape.setPointOutlineColor(i, outlineColour);
    }
    const float halfInset = inset() / 2;
    const float c = static_cast<float>(label.getCharacterSize());
    const float tw = measureText.localRect().width;
    const float ly = std::floor(y + (height - c) / 2 - 2);
    float lx;
    if (alignment == AlignRight)
        lx = std::floor(x + width - tw - 8);
    else if (alignment == AlignCentre)
        lx = std::floor(x + width / 2 - tw / 2);
    else
        lx = std::floor(x + 4 + halfInset);
    label.setPosition(lx, ly);
    caret = GradientPolygon::Line({lx + tw + 2, y + 2}, {lx + tw + 2, y + height - 2}, 2.f, sf::Color(50, 50, 50));
}

int cpTextInputBox::handleInput(LiveInput& input)
{
    entered = textChanged = false;
    if (!shown) return StateIdle;
    const int state = cpObject::handleInput(input);
    outlineColour = state == StateIdle ? (focused ? colours::FocusedIdleOutline : sf::Color::Black)
                                       : inputOutlineColour;
    cpTextInputBox::updateLayout(label.getString());
    if (focused) {
        if (input.isKeyDown(KeyReturn)) {
            input.setKeyLock(KeyReturn, true);
            entered = true;
        }
        if (input.isKeyDown(KeyDelete)) {
            input.setKeyLock(KeyDelete, true);
            text.clear();
            measureText.setString("");
            label.setString("");
        }
        if (input.isTimedKeyDown(KeyBack) && !text.empty()) {
            text.pop_back();
            measureText.setString(text);
            if (fitText()) label.setString(text);
        }
        const std::string shownText = label.getString();
        textChanged = previousText != shownText;
        previousText = shownText;
        cpTextInputBox::updateLayout(shownText);
    }
    return state;
}

void cpTextInputBox::draw()
{
    if (!shown || !renderWindow) return;
    if (frame.isShown())
        frame.draw();
    else
        renderWindow->draw(shape);
    renderWindow->draw(label);
    const float now = static_cast<float>(ctx::clockSeconds(context));
    if (now - caretBlinkTime > 0.25f) {
        caretBlinkTime = now;
        caretVisible = !caretVisible;
    }
    if (focused && caretVisible) renderWindow->draw(caret);
}

}  // namespace cp
