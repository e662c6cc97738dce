#include "ui/button.h"

#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"
#include "ui/frame.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
const char* const HoverSoundPath = "Sounds/Interface 6.wav";
const char* const HoverSoundName = "Interface 6.wav";
const char* const ClickSoundPath = "Sounds/Interface 4.wav";
const char* const ClickSoundName = "Interface 4.wav";
const sf::Color PressedBottom(44, 98, 139);

sf::Vector2f spriteSize(const sf::Sprite& s)
{
    const sf::IntRect r = s.getTextureRect();
    return {std::abs(r.width) * s.getScale().x, std::abs(r.height) * s.getScale().y};
}
}  // namespace

cpButton::cpButton() = default;
cpButton::~cpButton() = default;

void cpButton::copyFrom(const cpButton& o)
{
    layoutLabelFlag = o.layoutLabelFlag;
    picture = o.picture;
    hoverPicture = o.hoverPicture;
    bigPicture.reset(o.bigPicture ? new bigimage::cBigSprite(*o.bigPicture) : nullptr);
    bigHoverPicture.reset(o.bigHoverPicture ? new bigimage::cBigSprite(*o.bigHoverPicture) : nullptr);
    bigPictureShown = o.bigPictureShown;
    pictureShown = o.pictureShown;
    shapeShown = o.shapeShown;
    pictureOffsetX = o.pictureOffsetX;
    pictureOffsetY = o.pictureOffsetY;
    bigPictureOffsetX = o.bigPictureOffsetX;
    bigPictureOffsetY = o.bigPictureOffsetY;
    bigHoverOffsetX = o.bigHoverOffsetX;
    bigHoverOffsetY = o.bigHoverOffsetY;
    displayLabel = o.displayLabel;
    helpText = o.helpText;
    hasHelpText = o.hasHelpText;
    tooltipWidth = o.tooltipWidth;
    clicked = o.clicked;
    wasHovered = o.wasHovered;
    leftHeld = o.leftHeld;
    pressedNow = o.pressedNow;
    actionValue = o.actionValue;
    returnHeld = o.returnHeld;
    returnPressEvent = o.returnPressEvent;
    leftPressEvent = o.leftPressEvent;
    rightPressEvent = o.rightPressEvent;
    leftReleased = o.leftReleased;
    rightClicked = o.rightClicked;
    rightHeld = o.rightHeld;
    labelOutline = o.labelOutline;
    glowShown = o.glowShown;
    recolourOnEnable = o.recolourOnEnable;
    hoverSound = o.hoverSound;
    clickSound = o.clickSound;
    labelShown = o.labelShown;
    labelOffsetX = o.labelOffsetX;
    pressedElsewhere = o.pressedElsewhere;
    labelShortened = o.labelShortened;
    frame.reset(o.frame ? new cDynamicSizeFrame(*o.frame) : nullptr);
    if (frame && frame->getWidget() == &o) frame->setWidget(this);
    shrinkLabelToFit = o.shrinkLabelToFit;
    shrinkKeepsStart = o.shrinkKeepsStart;
    labelAtOffset = o.labelAtOffset;
    for (int i = 0; i < 4; ++i) overlayLayers[i] = o.overlayLayers[i];
    overlayMode = o.overlayMode;
    labelOffset = o.labelOffset;
}

void cpButton::create(cpContext* c, const std::string& labelIn, cpObject* parentIn, const std::string& styleIn,
                      float nx, float ny, float w, float h)
{
    const std::string style = styleIn.empty() ? "Graphics/DynamicSize/SmallTextButton" : styleIn;
    init(c, labelIn, TypeButton, parentIn, false, nx, ny, w, h);
    if (style != "None") getFrame(false)->build(this, style, sf::Color::Black);
    layoutLabelFlag = true;
    topColour = savedTopColour = sf::Color(240, 250, 255);
    cpButton::setBottomColour(sf::Color(255, 224, 197));
    outlineColour = sf::Color::Black;
    displayLabel = label;
    helpText.clear();
    hasHelpText = false;
    tooltipWidth = 0;
    layoutLabel();
}

cDynamicSizeFrame* cpButton::getFrame(bool noCreate)
{
    if (!frame && !noCreate) frame.reset(new cDynamicSizeFrame());
    return frame.get();
}

void cpButton::layoutLabel()
{
    if (sizeFollowsLabel) {
        const sf::FloatRect r = label.localRect();
        const float w = roundPixel(r.width + 10), h = roundPixel(r.height + 8);
        const bool changed = w != width || h != height;
        width = w;
        height = h;
        if (changed && frame && frame->isShown()) frame->fitToWidget();
    }
    labelShortened = false;
    displayLabel = label;
    const float lw = label.localRect().width;
    if (shrinkLabelToFit && width < lw) {
        displayLabel = ctx::fitWithEllipsis(label, shrinkKeepsStart, false, width - 6);
        labelShortened = true;
    }
    const float c = static_cast<float>(label.getCharacterSize());
    const float lx = labelAtOffset ? roundPixel(x + labelOffset)
                                   : roundPixel(x + width / 2 - displayLabel.localRect().width / 2);
    const float ly = std::floor(y + height / 2 - 0.75f * c + 1);
    labelX = lx;
    labelY = ly;
    label.setPosition(lx, ly);
    displayLabel.setPosition(std::trunc(lx + labelOffsetX), std::trunc(ly));
}

void cpButton::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    cpButton::updateLayout(label.getString());
    layoutLabel();
    picture.setPosition(x + pictureOffsetX, y + pictureOffsetY);
    hoverPicture.setPosition(x + pictureOffsetX, y + pictureOffsetY);
    if (bigPicture) bigPicture->setPosition(x + bigPictureOffsetX, y + bigPictureOffsetY);
    if (bigHoverPicture) bigHoverPicture->setPosition(x + bigHoverOffsetX, y + bigHoverOffsetY);
    if (overlayMode) {
        const sf::Vector2f s = overlayLayers[1].getScale();
        overlayLayers[1].setPosition(x + pictureOffsetX + 18 * s.x, y + pictureOffsetY + 12 * s.y);
        overlayLayers[2].setPosition(x + pictureOffsetX + 18 * s.x, y + pictureOffsetY + 12 * s.y);
        overlayLayers[3].setPosition(x + pictureOffsetX, y + pictureOffsetY);
    }
}

void cpButton::setSize(float w, float h)
{
    width = w;
    height = h;
    sizeFollowsLabel = false;
    cpButton::updateLayout(label.getString());
    layoutLabel();
    if (frame && frame->isShown()) frame->fitToWidget();
}

void cpButton::setFont(const std::string& f, unsigned size)
{
    cpObject::setFont(f, size);
    cpButton::updateLayout(label.getString());
    layoutLabel();
}

void cpButton::setTextStyle(unsigned style)
{
    cpObject::setTextStyle(style);
    cpButton::updateLayout(label.getString());
    layoutLabel();
}

void cpButton::setCharacterSize(int size)
{
    cpObject::setCharacterSize(size);
    cpButton::updateLayout(label.getString());
    layoutLabel();
}

void cpButton::setText(const std::string& text)
{
    cpObject::setText(text);
    if (layoutLabelFlag) layoutLabel();
    cpButton::updateLayout(label.getString());
}

void cpButton::setTopColour(const sf::Color& c)
{
    topColour = savedTopColour = c;
    auto dim = [](sf::Uint8 v) { return static_cast<sf::Uint8>(v > 70 ? v - 70 : 0); };
    bottomColour = savedBottomColour = sf::Color(dim(c.r), dim(c.g), dim(c.b), 255);
    cpButton::updateLayout(label.getString());
}

void cpButton::setBottomColour(const sf::Color& c)
{
    bottomColour = savedBottomColour = c;
    cpButton::updateLayout(label.getString());
}

void cpButton::setTextColour(const sf::Color& c)
{
    textColour = c;
    cpButton::updateLayout(label.getString());
}

void cpButton::setShown(bool s)
{
    shown = s;
    cpObject::setFocused(false);
    cpButton::updateLayout(label.getString());
    if (!s) {
        clicked = wasHovered = returnHeld = leftHeld = pressedNow = false;
        returnPressEvent = leftPressEvent = rightPressEvent = leftReleased = false;
        rightClicked = rightHeld = pressedElsewhere = false;
    }
}

void cpButton::updateLayout(const std::string& text)
{
    if (!enabled) bottomColour = savedBottomColour;
    displayLabel.setColor(textColour);
    cpObject::updateLayout(text);
}

void cpButton::setEnabled(bool e, bool recolourLabel)
{
    enabled = e;
    recolourOnEnable = recolourLabel;
    if (recolourLabel) textColour = e ? sf::Color(255, 255, 255) : sf::Color(175, 175, 175);
    cpButton::updateLayout(label.getString());
}

void cpButton::setPicture(const sf::Sprite& s, bool centred, float px, float py)
{
    labelShown = false;
    picture = s;
    pictureShown = true;
    if (centred) {
        const sf::Vector2f sz = spriteSize(s);
        pictureOffsetX = roundPixel((width - sz.x) / 2);
        pictureOffsetY = roundPixel((height - sz.y) / 2);
    } else {
        pictureOffsetX = px;
        pictureOffsetY = py;
    }
    picture.setPosition(x + pictureOffsetX, y + pictureOffsetY);
}

void cpButton::setHoverPicture(const sf::Sprite& s)
{
    hoverPicture = s;
    hoverPicture.setPosition(x + pictureOffsetX, y + pictureOffsetY);
}

void cpButton::setOverlayPicture(const bigimage::cBigSprite& big, bool centred, float px, float py)
{
    labelShown = false;
    overlayLayers[0] = big;
    pictureShown = true;
    if (centred) {
        const sf::Vector2f sz = big.getSize();
        pictureOffsetX = roundPixel((width - sz.x) / 2);
        pictureOffsetY = roundPixel((height - sz.y) / 2);
    } else {
        pictureOffsetX = px;
        pictureOffsetY = py;
    }
    overlayLayers[0].setPosition(x + pictureOffsetX, y + pictureOffsetY);
}

void cpButton::setOverlayLayer(int layer, const bigimage::cBigSprite& d, bool shifted)
{
    if (layer < 1 || layer > 3) return;
    overlayLayers[layer] = d;
    float ox = pictureOffsetX, oy = pictureOffsetY;
    if (layer == 1 || layer == 2) {
        ox += shifted ? 4.f : 9.f;
        oy += shifted ? 3.f : 6.f;
    }
    overlayLayers[layer].setPosition(x + ox, y + oy);
}

void cpButton::setBigPicture(const bigimage::cBigSprite& big, bool centred, bool labelOverPicture, float px,
                             float py)
{
    bigPicture.reset(new bigimage::cBigSprite(big));
    bigPictureShown = true;
    if (centred) {
        const sf::Vector2f sz = big.getSize();
        bigPictureOffsetX = roundPixel((width - sz.x) / 2);
        bigPictureOffsetY = roundPixel((height - sz.y) / 2);
    } else {
        bigPictureOffsetX = px;
        bigPictureOffsetY = py;
    }
    bigPicture->setPosition(x + bigPictureOffsetX, y + bigPictureOffsetY);
    if (labelOverPicture) {
        labelOutline = true;
        textColour = sf::Color::White;
        cpObject::setFont(ctx::boldFontName(context), 14);
        cpButton::updateLayout(label.getString());
        layoutLabel();
    } else {
        labelShown = false;
    }
    shapeShown = false;
}

void cpButton::setBigHoverPicture(const bigimage::cBigSprite& big, bool centred, float px, float py)
{
    bigHoverPicture.reset(new bigimage::cBigSprite(big));
    if (centred) {
        const sf::Vector2f sz = big.getSize();
        bigHoverOffsetX = roundPixel((width - sz.x) / 2);
        bigHoverOffsetY = roundPixel((height - sz.y) / 2);
    } else {
        bigHoverOffsetX = px;
        bigHoverOffsetY = py;
    }
    bigHoverPicture->setPosition(x + bigHoverOffsetX, y + bigHoverOffsetY);
}

void cpButton::setOutlinedWhiteLabel()
{
    labelOutline = true;
    textColour = sf::Color::White;
    cpButton::setFont(ctx::boldFontName(context), label.getCharacterSize());
}

void cpButton::setHelpText(const std::string& t)
{
    helpText = t;
    hasHelpText = true;
}

void cpButton::clearHelpText()
{
    helpText.clear();
    hasHelpText = false;
    tooltipWidth = 0;
}

bool cpButton::takeClicked(bool clear)
{
    const bool c = clicked;
    if (clear) clicked = false;
    return c;
}

bool cpButton::takeLeftPressed(bool clear)
{
    const bool p = leftPressEvent;
    if (clear) leftPressEvent = false;
    return p;
}

void cpButton::setLabelOffsetX(float dx)
{
    labelOffsetX = dx;
    displayLabel.setPosition(std::trunc(labelX + labelOffsetX), std::trunc(labelY));
}

void cpButton::setLabelAtOffset(bool on, float offset)
{
    labelAtOffset = on;
    labelOffset = offset;
}

void cpButton::resetFrameColours()
{
    getFrame(false)->setTint(sf::Color::White);
    bottomColour = savedBottomColour;
    cpButton::updateLayout(label.getString());
}

void cpButton::resetHighlight()
{
    if (picture.getTexture()) picture.setColor(sf::Color::White);
    if (bigPicture && bigPicture->image()) bigPicture->setColor(sf::Color::White);
    if (frame && frame->isShown()) frame->setTint(sf::Color::White);
    mouseOver = false;
    inputConsumed = false;
}

void cpButton::restoreBottomColour()
{
    if (bottomColour == savedBottomColour) return;
    if (hoverOutline) outlineColour = inputOutlineColour = sf::Color::Black;
    bottomColour = savedBottomColour;
    cpButton::updateLayout(label.getString());
}

void cpButton::deleteOwnedParts()
{
    bigPicture.reset();
    bigHoverPicture.reset();
    frame.reset();
}

void cpButton::resetState()
{
    const cpButton fresh;
    copyFrom(fresh);
}

int cpButton::handleInput(LiveInput& input)
{
    returnPressEvent = leftPressEvent = rightPressEvent = leftReleased = rightClicked = clicked = pressedNow = false;
    if (!shown || !enabled) return StateIdle;
    cDynamicSizeFrame* f = getFrame(false);
    const sf::Color tint = f->getStyleName() == "SmallTextButtonBright" ? sf::Color(240, 240, 240)
                                                                          : sf::Color(200, 200, 200);
    const bool pureLeft = input.isPureMouseButtonDown(MouseLeft);
    const bool pureRight = input.isPureMouseButtonDown(MouseRight);
    const int state = cpObject::handleInput(input);
    bottomColour = savedBottomColour;

    if (pressedElsewhere) {
        if (!pureLeft) pressedElsewhere = false;
    } else if (!mouseOver && pureLeft) {
        pressedElsewhere = true;
    }
    const bool hovered = mouseOver;
    if (hovered && !wasHovered && hoverSound) ctx::playSound(context, HoverSoundPath, HoverSoundName);
    wasHovered = hovered;

    if (pictureShown) picture.setColor(hovered ? tint : sf::Color::White);
    if (bigPictureShown && bigPicture)
        bigPicture->setColor(hovered && !bigHoverPicture ? tint : sf::Color::White);

    const std::string style = f->getStyleName();
    if (style != "RedGemButtonDark" && style != "RedGemButtonBright") {
        f->setTint(hovered ? tint : sf::Color::White);
    } else if (style == "RedGemButtonDark" && hovered) {
        f->build(this, "Graphics/DynamicSize/RedGemButtonBright", sf::Color::Black);
    } else if (style == "RedGemButtonBright" && !hovered) {
        f->build(this, "Graphics/DynamicSize/RedGemButtonDark", sf::Color::Black);
    }

    if (hovered && input.isMouseButtonDown(MouseRight)) {
        input.setMouseLock(MouseRight, true);
        rightPressEvent = true;
        rightHeld = true;
    } else if (rightHeld && !pureRight) {
        rightHeld = false;
        if (hovered) rightClicked = true;
    }

    if (leftHeld && !pureLeft && hovered) leftReleased = true;

    if (state == StateLeftDown || state == StateReturnDown) {
        bottomColour = PressedBottom;
        if (!pressedElsewhere && input.isMouseButtonDown(MouseLeft)) {
            input.setMouseLock(MouseLeft, true);
            leftPressEvent = leftHeld = pressedNow = true;
        }
        if (input.isKeyDown(KeyReturn)) {
            returnPressEvent = returnHeld = true;
            input.setKeyLock(KeyReturn, true);
        }
    } else if (hovered) {
        bottomColour = hoverOutlineColour;
    }

    if (hasHelpText && hovered) ctx::showTooltip(context, helpText, false, static_cast<float>(tooltipWidth), 0);

    if (leftHeld && state == StateClick) clicked = true;
    if (returnHeld && state == StateReturnUp) clicked = true;

    if ((leftPressEvent || rightPressEvent || returnPressEvent) && clickSound)
        ctx::playSound(context, ClickSoundPath, ClickSoundName);

    if (!pureLeft) leftHeld = false;
    if (!input.isPureKeyDown(KeyReturn)) returnHeld = false;
    cpButton::updateLayout(label.getString());
    return state;
}

void cpButton::draw()
{
    if (!shown || !renderWindow) return;
    cDynamicSizeFrame* f = getFrame(false);
    const bool editor = ctx::inEditor(context);
    if (f->isShown()) {
        if (!editor || ctx::editorButtonGraphics(context)) f->draw();
    } else if (shapeShown && hasShape()) {
        renderWindow->draw(shape);
    } else if (shapeShown) {
        // Buttons made without the plain shape still show their bevel.
        GradientPolygon p;
        const float c = cornerCut;
        const sf::Vector2f pts[8] = {{x, y + c}, {x + c, y}, {x + width - c, y}, {x + width, y + c},
                                     {x + width, y + height - c}, {x + width - c, y + height},
                                     {x + c, y + height}, {x, y + height - c}};
        for (int i = 0; i < 8; ++i) p.addPoint(pts[i], i < 4 ? topColour : bottomColour, outlineColour);
        p.setOutlineWidth(1.f);
        renderWindow->draw(p);
    }
    if (glowShown && picture.getTexture()) {
        sf::Sprite glow = ctx::sprite(context, "Graphics/Glows/Glow64x64Filled.png");
        if (glow.getTexture()) {
            glow.setColor(sf::Color(0, 0, 0, 220));
            const sf::Vector2f p = picture.getPosition();
            const float gw = static_cast<float>(glow.getTextureRect().width);
            if (spriteSize(picture).x == 32 && gw > 0) {
                glow.setScale(96.f / gw, 96.f / gw);
                glow.setPosition(p.x - 32, p.y - 32);
            } else {
                glow.setPosition(p.x - 64, p.y - 64);
            }
            renderWindow->draw(glow);
        }
    }
    if (bigPictureShown && bigPicture && bigPicture->image()) {
        if (mouseOver && bigHoverPicture && bigHoverPicture->image())
            renderWindow->draw(*bigHoverPicture);
        else
            renderWindow->draw(*bigPicture);
    }
    if (pictureShown) {
        if (mouseOver && hoverPicture.getTexture()) {
            renderWindow->draw(hoverPicture);
        } else if (overlayMode) {
            for (int i = 0; i < 3; ++i)
                if (overlayLayers[i].image()) renderWindow->draw(overlayLayers[i]);
            if (overlayLayers[3].image()) renderWindow->draw(overlayLayers[3]);
        } else if (picture.getTexture()) {
            renderWindow->draw(picture);
        }
    }
    if (labelShown) {
        ByteText d = displayLabel;
        d.setColor(textColour);
        const bool outline = labelOutline && (!editor || ctx::editorTextHighlights(context));
        drawOutlinedLabel(d, outline);
    }
}

// ---------------------------------------------------------------------------

void cpButtonLabelOnly::create(cpContext* c, const std::string& l, cpObject* p, float nx, float ny, float w,
                               float h)
{
    cpButton::create(c, l, p, "", nx, ny, w, h);
    cpButton::setEnabled(false, false);
    cpButton::setTopColour(sf::Color(250, 243, 232));
    cpButton::setBottomColour(sf::Color(240, 219, 186));
}

void cpButtonWithHelpEntryAndShortcutKey::create(cpContext* c, const std::string& l, cpObject* p, float nx,
                                                 float ny, float w, float h)
{
    helpEntry = 0;
    cpButton::create(c, l, p, "SmallTextButton", nx, ny, w, h);
}

void cpButtonWithHelpEntryAndShortcutKey::createPlain(cpContext* c, const std::string& l, cpObject* p,
                                                      float nx, float ny, float w, float h)
{
    helpEntry = 0;
    cpButton::create(c, l, p, "", nx, ny, w, h);
}

int cpButtonWithHelpEntryAndShortcutKey::handleInput(LiveInput& input)
{
    shortcutPressed = false;
    const int result = cpButton::handleInput(input);
    if (!shown || !enabled || shortcutKey == 0) return result;
    bool firstDown = input.isKeyDown(shortcutKey);
    if (shortcutKey == KeyLControl && input.isPureKeyDown(KeyRControl)) firstDown = true;
    if (!firstDown) return result;
    if (secondKey != 0 && !input.isKeyDown(secondKey)) return result;
    if (shortcutKey != KeyLControl && (input.isPureKeyDown(KeyLControl) || input.isPureKeyDown(KeyRControl)))
        return result;
    if (shortcutKey != KeyLAlt && input.isPureKeyDown(KeyLAlt)) return result;
    if (shortcutKey != KeyLControl && shortcutKey != KeyLAlt) input.setKeyLock(shortcutKey, true);
    if (secondKey != 0) input.setKeyLock(secondKey, true);
    shortcutPressed = true;
    clicked = true;
    return result;
}

}  // namespace cp
