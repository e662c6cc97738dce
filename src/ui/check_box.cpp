#include "ui/check_box.h"

#include <algorithm>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/context_access.h"
#include "ui/shape_button.h"

namespace cp {

namespace {
const char* const TickedPicture = "Graphics/Buttons/ButtonTicked.png";
const char* const UntickedPicture = "Graphics/Buttons/ButtonNotTicked.png";
}

void cpCheckBox::create(cpContext* c, const std::string& l, cpObject* p, float nx, float ny)
{
    cpButton::create(c, l, p, "None", nx, ny, 0, 0);
    typeCode = TypeCheckBox;
    layoutLabelFlag = false;
    ticked = false;
    width = height = labelHeight() - 4;
    cpCheckBox::updateLayout(label.getString());
    setPicture(ctx::sprite(context, UntickedPicture), true);
}

void cpCheckBox::setTicked(bool t)
{
    ticked = t;
    const bool labelWasShown = labelShown;
    setPicture(ctx::sprite(context, t ? TickedPicture : UntickedPicture), true);
    labelShown = labelWasShown;
}

void cpCheckBox::setPosition(float nx, float ny)
{
    cpButton::setPosition(nx, ny);
    cpCheckBox::updateLayout(label.getString());
}

void cpCheckBox::updateLayout(const std::string& text)
{
    label.setString(text);
    label.setColor(textColour);
    const float side = std::max(20.f, labelHeight() - 4);
    width = height = side;
    label.setPosition(x + side + 4, y);
    displayLabel = label;
    cpObject::updateLayout(text);
}

int cpCheckBox::handleInput(LiveInput& input)
{
    if (!shown) return StateIdle;
    const int state = cpButton::handleInput(input);
    outlineColour = state == StateIdle ? (focused ? colours::FocusedIdleOutline : sf::Color::Black)
                                       : inputOutlineColour;
    if (clicked) setTicked(!ticked);
    cpCheckBox::updateLayout(label.getString());
    return state;
}

void cpCheckBox::draw()
{
    if (shown) cpButton::draw();
}

void cpCheckBoxNoLabelPrinting::draw()
{
    if (!shown || !renderWindow) return;
    if (shapeShown && hasShape()) renderWindow->draw(shape);
    if (pictureShown) renderWindow->draw(picture);
    if (focused && layoutLabelFlag) {
        const float l = x + 2.01f, t = y + 2.01f, r = x + width - 2, b = y + height - 2.5f;
        drawDottedLine(renderWindow, {l, t}, {r, t}, outlineColour);
        drawDottedLine(renderWindow, {r, t}, {r, b}, outlineColour);
        drawDottedLine(renderWindow, {r, b}, {l, b}, outlineColour);
        drawDottedLine(renderWindow, {l, b}, {l, t}, outlineColour);
    }
    if (ticked)
        for (const auto& s : tickShapes) renderWindow->draw(s);
}

}  // namespace cp
