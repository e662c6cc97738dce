#include "ui/picture_grid_drop_down.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/gui_context.h"
#include "ui/tooltip.h"
#include "platform/byte_text.h"
#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {

const char* const NoneSprite = "Graphics/Sprites/None.png";
const char* const HoverSoundPath = "Sounds/Interface 6.wav";
const char* const HoverSoundName = "Interface 6.wav";

sf::Vector2f pictureSize(const sf::Sprite& s)
{
    const sf::IntRect r = s.getTextureRect();
    return {static_cast<float>(std::abs(r.width)), static_cast<float>(std::abs(r.height))};
}

}  // namespace

cpDropDownPictureGridSelectionBox::cpDropDownPictureGridSelectionBox() = default;

cpDropDownPictureGridSelectionBox::~cpDropDownPictureGridSelectionBox() = default;

void cpDropDownPictureGridSelectionBox::create(cpContext* c, int cols, int rows, const std::string& t, bool o1,
                                               float nx, float ny, bool o2, bool o3, bool shapes, int cw, int ch,
                                               const std::string& f, bool bar, bool clip, cpObject* p)
{
    cpButton::create(c, t, p, "", nx, ny, cw + pictureMargin, ch + pictureMargin);
    typeCode = TypeDropDownPictureGrid;
    downButton.create(c, "Down Button", this, "None", x + width - downButtonSize - 1, y + 1, downButtonSize,
                      downButtonSize);
    downButton.setPicture(ctx::sprite(c, "Graphics/Buttons/ExpandDropDownBox.png"), true);
    ctx::unregisterWidget(c, &downButton, true);
    gridOffset = 0.75f * height;
    grid.create(c, cols, rows, t, o1, x + gridOffset, y + gridOffset, o2, o3, shapes, cw, ch, f, bar, clip, this);
    keepOnScreen();
    grid.setShown(false);
    grid.clearPressedThisFrame();
    showSelectedPictureUnlessNone();
}

void cpDropDownPictureGridSelectionBox::keepOnScreen()
{
    const float W = ctx::renderWidth(context), H = ctx::renderHeight(context);
    if (grid.getY() + grid.getHeight() > H) grid.setPosition(grid.getX(), std::max(y - grid.getHeight(), 15.f));
    if (grid.getX() + grid.getWidth() > W) grid.setPosition(std::max(x - grid.getWidth(), 15.f), grid.getY());
}

void cpDropDownPictureGridSelectionBox::setPosition(float nx, float ny)
{
    const float oldX = x, oldY = y;
    cpButton::setPosition(nx, ny);
    const float dx = x - oldX, dy = y - oldY;
    downButton.setPosition(downButton.getX() + dx, downButton.getY() + dy);
    grid.setPosition(grid.getX() + dx, grid.getY() + dy);
    keepOnScreen();
}

void cpDropDownPictureGridSelectionBox::setShown(bool s)
{
    grid.setShown(false);
    grid.clearPressedThisFrame();
    shown = s;
    downButton.setShownFlag(s);
}

void cpDropDownPictureGridSelectionBox::setCompact()
{
    width = width - pictureMargin - 2;
    height = height - pictureMargin - 2;
    cpButton::setPosition(x, y);
    downButton.setPosition(x + width - downButtonSize - 1, y + 1);
    keepPictureScale = true;
    pictureMargin = -2;
    grid.setPosition(grid.getX(), y + gridOffset);
    keepOnScreen();
}

void cpDropDownPictureGridSelectionBox::selectByName(const std::string& name)
{
    grid.selectByPictureName(name);
    showSelectedPictureUnlessNone();
}

void cpDropDownPictureGridSelectionBox::showPicture(const std::string& name)
{
    sf::Sprite s = ctx::sprite(context, name);
    s.setScale(1.f, 1.f);
    setPicture(s, true);
}

void cpDropDownPictureGridSelectionBox::showSelectedPicture()
{
    const std::string name = grid.selectedPictureName();
    showPicture(name.empty() ? NoneSprite : name);
}

void cpDropDownPictureGridSelectionBox::showSelectedPictureUnlessNone()
{
    const std::string name = grid.selectedPictureName();
    if (name.empty() || name == "Graphics/None.png") return;
    showPicture(name);
}

void cpDropDownPictureGridSelectionBox::closeGrid()
{
    grid.setShown(false);
    grid.clearPressedThisFrame();
}

bool cpDropDownPictureGridSelectionBox::hasFocusInside()
{
    cpTextInputBox* field = grid.getSearchField();
    if (grid.isSearchFieldShown() && (field->isMouseInside() || field->hasFocus())) return true;
    return grid.hasFocus();
}

void cpDropDownPictureGridSelectionBox::openGrid()
{
    savedName = grid.selectedPictureName();
    grid.setShown(true);
    grid.clearPressedThisFrame();
    ctx::setFocus(context, &grid);
}

void cpDropDownPictureGridSelectionBox::showPictureTooltip(const std::string& caption, const std::string& pictureName,
                                                           bool hoverRules)
{
    if (!context) return;
    const std::string text = caption + "\n@" + pictureName + (glowShown ? "|OUTGLOW" : "") + "@";
    const sf::Vector2f ps = pictureSize(ctx::sprite(context, pictureName));
    const float margin = context->getTooltipBox() ? context->getTooltipBox()->getLeftInset() : 0.f;
    float captionWidth = 0;
    if (const sf::Font* f = ctx::font(context, fontName.empty() ? ctx::boldFontName(context) : fontName,
                                      getCharacterSize()))
        captionWidth = ByteText(caption, *f, getCharacterSize()).measure().width;
    const float A = captionWidth + 10 + margin;
    const float B = ps.x + 10 + margin;
    float w = std::max(A, B), h = ps.y + 50 + 10;
    if (hoverRules) {
        w = B;
        if (A > B && B < 400) {
            w = A;
            if (A > 400) {
                w = 400;
                h = 0;
            }
        }
    }
    ctx::showTooltip(context, text, false, w, h);
}

void cpDropDownPictureGridSelectionBox::draw()
{
    if (!shown || !renderWindow) return;
    if (buttonShown) {
        if (!keepPictureScale && picture.getTexture() && picture.getScale().x == 1.f) {
            const sf::Vector2f ps = pictureSize(picture);
            float s = 0;
            if (ps.y > height - pictureMargin)
                s = (height - pictureMargin) / ps.y;
            else if (ps.x > width - pictureMargin)
                s = (width - pictureMargin) / ps.x;
            if (s != 0) {
                picture.setScale(s, s);
                setPictureOffset(0, 0);
                picture.setPosition(x, y);
            }
        }
        cpButton::draw();
        if (downButtonShown) downButton.draw();
    }
    grid.draw();
}

int cpDropDownPictureGridSelectionBox::handleInput(LiveInput& input)
{
    pressedOnButton = inputConsumed = toggledThisFrame = closedThisFrame = false;
    if (!shown || !enabled) return StateIdle;
    const int result = cpObject::handleInput(input);

    if (mouseOver && !grid.isShown() && !grid.selectedCaption().empty())
        showPictureTooltip(grid.selectedCaption(), grid.selectedPictureName(), false);
    if (mouseOver && input.isPureKeyDown(KeyLControl))
        ctx::showTooltip(context, grid.selectedPictureName(), false, 500, 0);
    else if (mouseOver && input.isPureKeyDown(KeyLShift))
        ctx::showTooltip(context, grid.getRequestedName(), false, 500, 0);

    if (result != StateIdle) {
        displayLabel.setColor(textColour);
    } else {
        displayLabel.setColor(focused ? sf::Color(90, 90, 230) : sf::Color::Black);
    }

    if (downButtonShown) downButton.handleInput(input);
    const int g = grid.handleInput(input);

    bool escape = false;
    if (grid.isShown()) {
        const bool overGrid = grid.isMouseInside();
        if (overGrid) {
            cpTextInputBox* field = grid.getSearchField();
            const bool overField = grid.isSearchFieldShown() && field->isMouseInside();
            if (!grid.hasFocus() && !overField) ctx::setFocus(context, &grid);
            inputConsumed = true;
            if (grid.isHovering()) showPictureTooltip(grid.hoveredCaption(), grid.hoveredPictureName(), true);
        }
        bool returnKey = false;
        if (grid.hasFocus() || focused) {
            if (input.isKeyDown(KeyReturn)) {
                input.setKeyLock(KeyReturn, true);
                returnKey = true;
            } else if (input.isKeyDown(KeyEscape)) {
                input.setKeyLock(KeyEscape, true);
                escape = true;
                grid.selectByPictureName(savedName);
            }
        }
        if (input.isMouseButtonDown(MouseLeft)) {
            input.setMouseLock(MouseLeft, true);
            entryPicked = false;
            buttonPressed = pressedOnButton = isMouseInside();
        } else if (grid.wasLeftPressed() && grid.isHovering()) {
            entryPicked = true;
            buttonPressed = false;
        }
        const bool close = (overGrid && g == StateClick && (returnKey || escape || entryPicked)) || returnKey ||
                           escape;
        if (close) {
            closedThisFrame = true;
            grid.setShown(false);
            grid.clearPressedThisFrame();
            if (!escape && grid.getEntryCount() > 0) showSelectedPictureUnlessNone();
            ctx::setFocus(context, this);
        }
    }

    if (focused && !grid.isShown() && !closedThisFrame) {
        if (input.isKeyDown(KeyReturn) || input.isKeyDown(KeyDown)) {
            input.setKeyLock(KeyReturn, true);
            input.setKeyLock(KeyDown, true);
            openGrid();
            return result;
        }
    }

    if (focused && !grid.isShown() && !closedThisFrame) {
        if (!input.isMouseButtonDown(MouseLeft) && !downButton.isLeftHeld()) {
            if (downButton.takeClicked(true)) buttonPressed = true;
        } else {
            entryPicked = buttonPressed = false;
            if (isMouseInside()) {
                buttonPressed = pressedOnButton = true;
                input.setMouseLock(MouseLeft, true);
                if (context) context->recordMousePosition();
            }
        }
    }

    bool toggle = false;
    if (openOnDoubleClick) {
        if (grid.isShown())
            toggle = pressedOnButton;
        else
            toggle = pressedOnButton && input.isMouseButtonDoubleClicked(MouseLeft) && context &&
                     context->isMouseStill(5.f);
    } else {
        toggle = result == StateClick;
    }
    toggle = toggle && buttonPressed;
    if (toggle) {
        toggledThisFrame = true;
        if (grid.isShown()) {
            grid.setShown(false);
            grid.clearPressedThisFrame();
            ctx::setFocus(context, &grid);
            if (grid.getEntryCount() > 0) showSelectedPictureUnlessNone();
        } else {
            openGrid();
        }
    }
    clickedThisFrame = buttonPressed && result == StateClick;

    // Hover appearance.
    const bool hovered = mouseOver;
    const sf::Color tint = getFrame(false)->getStyleName() == "SmallTextButtonBright" ? sf::Color(240, 240, 240)
                                                                                     : sf::Color(200, 200, 200);
    if (!downButtonShown && hovered && !wasHovered && hoverSound)
        ctx::playSound(context, HoverSoundPath, HoverSoundName);
    wasHovered = hovered;
    picture.setColor(hovered ? tint : sf::Color::White);
    if (bigPicture) bigPicture->setColor(hovered ? tint : sf::Color::White);
    cDynamicSizeFrame* f = getFrame(false);
    const std::string style = f->getStyleName();
    if (style == "RedGemButtonDark" && hovered)
        f->build(this, "Graphics/DynamicSize/RedGemButtonBright", sf::Color::Black);
    else if (style == "RedGemButtonBright" && !hovered)
        f->build(this, "Graphics/DynamicSize/RedGemButtonDark", sf::Color::Black);
    else if (style != "RedGemButtonDark" && style != "RedGemButtonBright")
        f->setTint(hovered ? tint : sf::Color::White);
    return result;
}

}  // namespace cp
