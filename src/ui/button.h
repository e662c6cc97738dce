// The clickable widget: a label (shortened to fit), an optional frame or
// plain bevelled shape, small and large pictures with hover variants, a help
// text shown as a tooltip, hover and click sounds, and a click recognised on
// release. Concrete buttons put their action into onClick, which the owning
// dialog calls when it finds the clicked latch set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SFML/Graphics/Sprite.hpp>

#include "media/big_image.h"
#include "ui/object.h"

namespace cp {

class cDynamicSizeFrame;

class cpButton : public cpObject {
public:
    cpButton();
    ~cpButton() override;

    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setTopColour(const sf::Color& c) override;
    void setBottomColour(const sf::Color& c) override;
    void setTextStyle(unsigned style) override;
    void setCharacterSize(int size) override;  // re-lays the label too
    void setTextColour(const sf::Color& c) override;
    void setText(const std::string& text) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void updateLayout(const std::string& text) override;

    // An empty frame style means "Graphics/DynamicSize/SmallTextButton";
    // "None" means no frame.
    virtual void create(cpContext* context, const std::string& label, cpObject* parent,
                        const std::string& frameStyle, float x, float y, float width, float height);
    virtual void onClick() {}

    void setLabel(const std::string& text) { setText(text); }
    void relayoutText(int characterSize) { setCharacterSize(characterSize); }
    void layoutLabel();

    void setEnabled(bool enabled, bool recolourLabel);
    using cpObject::setEnabled;
    void setPicture(const sf::Sprite& sprite, bool centred, float px = 0, float py = 0);
    void setHoverPicture(const sf::Sprite& sprite);
    void setOverlayPicture(const bigimage::cBigSprite& big, bool centred, float px = 0, float py = 0);
    void setOverlayLayer(int layer, const bigimage::cBigSprite& drawable, bool shifted);
    void setOverlayMode(bool on) { overlayMode = on; }
    bool isOverlayMode() const { return overlayMode; }
    void setBigPicture(const bigimage::cBigSprite& big, bool centred, bool labelOverPicture, float px = 0,
                       float py = 0);
    void setBigHoverPicture(const bigimage::cBigSprite& big, bool centred, float px = 0, float py = 0);
    void setOutlinedWhiteLabel();
    void setHelpText(const std::string& text);
    const std::string& getHelpText() const { return helpText; }
    void clearHelpText();
    void setTooltipWidth(int w) { tooltipWidth = w; }

    bool takeClicked(bool clear);
    void clearClicked() { clicked = false; }
    bool isClicked() const { return clicked; }
    bool takeLeftPressed(bool clear);
    bool wasLeftPressEvent() const { return leftPressEvent; }
    bool isPressedNow() const { return pressedNow; }
    bool wasLeftReleased() const { return leftReleased; }
    bool wasRightClicked() const { return rightPressEvent; }
    bool isRightClickReleased() const { return rightClicked; }
    bool isReturnPressEvent() const { return returnPressEvent; }
    bool isPressedElsewhere() const { return pressedElsewhere; }
    void setLabelOffsetX(float dx);
    void setLabelAtOffset(bool on, float offset);

    cDynamicSizeFrame* getFrame(bool noCreate);
    void resetFrameColours();
    void resetHighlight();
    void restoreBottomColour();
    void deleteOwnedParts();
    void resetState();

    void setHoverSound(bool on) { hoverSound = on; }
    void setClickSound(bool on) { clickSound = on; }
    void setShapeShown(bool on) { shapeShown = on; }
    bool isShapeShown() const { return shapeShown; }
    void setLabelShown(bool on) { labelShown = on; }
    bool isLabelShown() const { return labelShown; }
    void setLabelOutline(bool on) { labelOutline = on; }
    bool hasLabelOutline() const { return labelOutline; }
    void setShrinkLabelToFit(bool on) { shrinkLabelToFit = on; }
    void setShrinkKeepsStart(bool on) { shrinkKeepsStart = on; }
    void setGlowShown(bool on) { glowShown = on; }
    void setActionValue(int64_t v) { actionValue = v; }
    int64_t getActionValue() const { return actionValue; }
    bool isPictureShown() const { return pictureShown; }
    void setPictureShown(bool on) { pictureShown = on; }
    bool isLabelShortened() const { return labelShortened; }
    bool getRecolourOnEnable() const { return recolourOnEnable; }
    bool isLeftHeld() const { return leftHeld; }
    bool isReturnHeld() const { return returnHeld; }
    float getLabelOffset() const { return labelOffset; }
    sf::Vector2f getPictureOffset() const { return {pictureOffsetX, pictureOffsetY}; }
    void setPictureOffset(float ox, float oy) { pictureOffsetX = ox; pictureOffsetY = oy; }
    sf::Sprite* getPicture() { return &picture; }
    ByteText* getDisplayLabel() { return &displayLabel; }
    bigimage::cBigSprite* getOverlayLayer(int i) { return &overlayLayers[i]; }
    bigimage::cBigSprite* getBigPicture() { return bigPicture.get(); }

protected:
    // Every field of the button (not of the base object) from another button.
    void copyFrom(const cpButton& other);

    bool layoutLabelFlag = false;
    sf::Sprite picture;
    sf::Sprite hoverPicture;
    std::unique_ptr<bigimage::cBigSprite> bigPicture;
    std::unique_ptr<bigimage::cBigSprite> bigHoverPicture;
    bool bigPictureShown = false;
    bool pictureShown = false;
    bool shapeShown = true;
    float pictureOffsetX = 0, pictureOffsetY = 0;
    float bigPictureOffsetX = 0, bigPictureOffsetY = 0;
    float bigHoverOffsetX = 0, bigHoverOffsetY = 0;
    ByteText displayLabel;
    std::string helpText;
    bool hasHelpText = false;
    int32_t tooltipWidth = 0;
    bool clicked = false;
    bool wasHovered = false;
    bool leftHeld = false;
    bool pressedNow = false;
    int64_t actionValue = 0;
    bool returnHeld = false;
    bool returnPressEvent = false;
    bool leftPressEvent = false;
    bool rightPressEvent = false;
    bool leftReleased = false;
    bool rightClicked = false;
    bool rightHeld = false;
    bool labelOutline = false;
    bool glowShown = false;
    bool recolourOnEnable = true;
    bool hoverSound = true;
    bool clickSound = true;
    bool labelShown = true;
    float labelOffsetX = 0;
    bool pressedElsewhere = false;
    bool labelShortened = false;
    std::unique_ptr<cDynamicSizeFrame> frame;
    bool shrinkLabelToFit = true;
    bool shrinkKeepsStart = true;
    bool labelAtOffset = false;
    bigimage::cBigSprite overlayLayers[4];
    bool overlayMode = false;
    float labelOffset = 0;
};

// A disabled button used as a static text label.
class cpButtonLabelOnly : public cpButton {
public:
    void create(cpContext* context, const std::string& label, cpObject* parent, float x, float y, float width,
                float height);
    using cpButton::create;
};

// A button that also clicks on a keyboard shortcut (a first key and an
// optional second key; a Control shortcut is stored with Left Control first).
class cpButtonWithHelpEntryAndShortcutKey : public cpButton {
public:
    void create(cpContext* context, const std::string& label, cpObject* parent, float x, float y, float width,
                float height);
    void createPlain(cpContext* context, const std::string& label, cpObject* parent, float x, float y,
                     float width, float height);
    using cpButton::create;
    int handleInput(LiveInput& input) override;

    int32_t getHelpEntry() const { return helpEntry; }
    void setHelpEntry(int32_t e) { helpEntry = e; }
    int32_t getShortcutKey() const { return shortcutKey; }
    void setShortcutKey(int32_t k) { shortcutKey = k; }
    int32_t getSecondKey() const { return secondKey; }
    void setSecondKey(int32_t k) { secondKey = k; }
    bool wasShortcutPressed() const { return shortcutPressed; }
    void setShortcutPressed(bool p) { shortcutPressed = p; }

private:
    int32_t helpEntry = 0;
    int32_t shortcutKey = 0;
    int32_t secondKey = 0;
    bool shortcutPressed = false;
};

}  // namespace cp
