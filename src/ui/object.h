// The root of every widget, window and screen of the toolkit: geometry, a
// label, a bevelled eight-point background with a vertical gradient, the
// shown / enabled / focused state, the links to the GUI context and to the
// owning widget, and the per-frame input protocol.
//
// The toolkit is polled: once per frame the GUI context (or the owning
// window) calls handleInput, which reads the live input and returns one of
// the state codes below; callers act on the code and on the latches it
// leaves in the widget.
#pragma once

#include <string>

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include "platform/byte_text.h"
#include "platform/gradient_polygon.h"

class LiveInput;
namespace sf {
class Font;
class RenderWindow;
}

namespace cp {

class cpContext;

// State codes of cpObject::handleInput.
enum InputState : int {
    StateNone = 0,
    StateEntered = 1,        // the mouse has just come over the widget
    StateLeft = 2,           // the mouse has just left the widget
    StateOver = 3,           // the mouse stays over the widget
    StateLeftDown = 4,       // left button down over the widget (every frame)
    StateClick = 5,          // left released over the widget after a press on it
    StateRightDown = 6,      // right button down over the widget (every frame)
    StateRightClick = 7,     // right released over the widget after a press on it
    StateReturnDown = 8,     // Return down while focused (every frame)
    StateReturnUp = 9,       // Return released while focused, after 8
    StateIdle = 11           // nothing to report
};

// Kinds of widget (typeCode).
enum TypeCode : int {
    TypePlain = 0,
    TypeButton = 1,
    TypeCheckBox = 2,
    TypeDropDownBox = 3,
    TypeImageButton = 4,
    TypeSelectionBox = 5,
    TypeShapeButton = 6,
    TypeTextBox = 7,
    TypeTextInputBox = 8,
    TypeWindow = 9,
    TypeTabList = 11,
    TypeListBox = 13,
    TypeMenu = 14,
    TypeFileSelectionBox = 15,
    TypeMessageBox = 16,
    TypePictureGrid = 17,
    TypeButtonMenu = 18,
    TypeLargePictureWindow = 19,
    TypeScrollGridWindow = 20,
    TypeMiniMap = 21,
    TypePhaseInPicture = 22,
    TypeDropDownPictureGrid = 23
};

class cpObject {
public:
    cpObject();
    // Widgets are linked to their owner, context and children by pointer:
    // they are never copied.
    cpObject(const cpObject&) = delete;
    cpObject& operator=(const cpObject&) = delete;
    virtual ~cpObject();

    // ---- virtual operations, in the order every widget kind shares ----
    virtual void setPosition(float x, float y);
    virtual sf::Vector2f getSize() const;
    virtual void setSize(float w, float h);
    virtual void setCornerCut(float c);
    virtual void setFont(const std::string& fontFile, unsigned characterSize);
    virtual void setTopColour(const sf::Color& c);
    virtual void setBottomColour(const sf::Color& c);
    virtual void setTextStyle(unsigned style);
    virtual void setCharacterSize(int size);
    virtual void setTextColour(const sf::Color& c);
    virtual void setText(const std::string& text);
    virtual void setShown(bool shown);
    virtual void draw();
    virtual int handleInput(LiveInput& input);
    virtual void render();
    virtual void takeFocus();
    virtual void setFocused(bool focused);
    virtual void setEnabled(bool enabled);
    virtual void centreOnScreen();
    virtual void updateLayout(const std::string& text);

    // Whether the widget is an open pop-up (a drop-down box whose list is
    // shown, a menu whose pull-down is open, an open picture grid). Windows
    // serve and draw open pop-ups before and over their other children.
    virtual bool isPopupOpen() const { return false; }

    // The common initialiser every kind's create operation calls once.
    void init(cpContext* context, const std::string& labelText, int typeCode, cpObject* parent,
              bool makeShape, float x, float y, float w, float h);

    // ---- plain accessors ----
    cpContext* getContext() const { return context; }
    cpObject* getParent() const { return parent; }
    void setParent(cpObject* p) { parent = p; }
    sf::Vector2f getRoundedPosition() const { return {x, y}; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    float getRight() const { return x + width; }
    void moveTo(const sf::Vector2f& v) { setPosition(v.x, v.y); }
    void setHeight(float h) { setSize(getSize().x, h); }
    int getTypeCode() const { return typeCode; }
    void setTypeCode(int t) { typeCode = t; }
    int getLastState() const { return lastState; }

    ByteText& getLabel() { return label; }
    const ByteText& getLabel() const { return label; }
    std::string getText() const;
    const std::string& getLabelText() const { return labelText; }
    unsigned getTextStyle() const;
    void setLabelPosition(float lx, float ly);
    // Sets the label (through the kind's own setText) and makes the widget
    // as wide as the label plus 10.
    void setTextFitWidth(const std::string& text);
    std::string getFontName() const { return fontName; }
    const sf::Font* getFont() const { return font; }
    unsigned getCharacterSize() const;

    sf::Color getTopColour() const { return topColour; }
    sf::Color getBottomColour() const { return bottomColour; }
    sf::Color getSavedTopColour() const { return savedTopColour; }
    sf::Color getSavedBottomColour() const { return savedBottomColour; }
    sf::Color getTextColour() const { return textColour; }
    sf::Color getOutlineColour() const { return outlineColour; }
    void setOutlineColour(const sf::Color& c) { outlineColour = c; }
    sf::Color getInputOutlineColour() const { return inputOutlineColour; }
    void applyOutlineColour(const sf::Color& c);
    sf::Color getHoverOutlineColour() const { return hoverOutlineColour; }
    void setHoverOutlineColour(const sf::Color& c) { hoverOutlineColour = c; }
    float getCornerCut() const { return cornerCut; }

    void setHoverOutline(bool on) { hoverOutline = on; }
    bool isHoverOutlineOn() const { return hoverOutline; }
    bool isShown() const { return shown; }
    void setShownFlag(bool s) { shown = s; }
    bool isEnabled() const { return enabled; }
    bool hasFocus() const { return focused; }
    bool isMouseOver() const { return mouseOver; }
    void setMouseOver(bool m) { mouseOver = m; }
    void clearHover() { mouseOver = false; inputConsumed = false; }
    bool isInputConsumed() const { return inputConsumed; }
    void setInputConsumed(bool c) { inputConsumed = c; }
    cpObject* getParentWindow();
    bool isRegistered() const { return registered; }
    void setRegistered(bool r) { registered = r; }
    void setTakesWheel(bool t) { takesWheel = t; }
    bool getTakesWheel() const { return takesWheel; }
    int getWheelDelta() const { return wheelDelta; }
    void setWheelDelta(int d) { wheelDelta = d; }
    void setTabFocusable(bool t) { tabFocusable = t; }
    bool isTabFocusable() const { return tabFocusable; }
    void setWindowFlag(bool w) { isWindow = w; }
    bool isWindowFlagSet() const { return isWindow; }
    int getLayoutKey() const { return layoutKey; }
    void setLayoutKey(int k) { layoutKey = k; }
    void setLeftPressed(bool p) { leftPressed = p; }
    void setReturnPressed(bool p) { returnPressed = p; }
    bool isLeftPressed() const { return leftPressed; }
    bool isSizeFollowingLabel() const { return sizeFollowsLabel; }
    sf::RenderWindow* getRenderWindow() const { return renderWindow; }
    GradientPolygon& getShape() { return shape; }

    cpObject* getRoot();
    bool isHiddenInTree() const;
    bool isDescendantOf(const cpObject* other) const;
    bool areAncestorsEnabled() const;
    cpObject* findWindow(bool skipSelf);
    bool isInActiveWindow() const;
    bool isInsideHiddenWindow() const;
    bool isMouseInside() const;

    void setBlackGradient();
    void setPaperGradient();
    void setParchmentGradient();

    // The label width as the game measures it (advances only).
    float labelWidth() const;
    float labelHeight() const;

    // Whether the shape was made (eight points).
    bool hasShape() const;

protected:
    // Draws the label with a two-pixel black ring, then in the text colour at
    // whole pixels (button labels over pictures and frames).
    void drawOutlinedLabel(const ByteText& text, bool outline) const;

    std::string labelText;
    bool takesWheel = false;
    int wheelDelta = 0;
    std::string fontName;
    const sf::Font* font = nullptr;
    int typeCode = 0;
    int lastState = 0;
    float width = 0, height = 0;
    float x = 0, y = 0;
    float labelX = 0, labelY = 0;
    sf::RenderWindow* renderWindow = nullptr;
    sf::Color topColour = sf::Color::Black;
    sf::Color savedTopColour = sf::Color::Black;
    sf::Color bottomColour = sf::Color::Black;
    sf::Color savedBottomColour = sf::Color::Black;
    sf::Color textColour = sf::Color::Black;
    sf::Color outlineColour = sf::Color::Black;
    float cornerCut = 0;
    sf::Color inputOutlineColour = sf::Color::Black;
    sf::Color hoverOutlineColour = sf::Color::Black;
    ByteText label;
    ByteText previousLabel;
    bool sizeFollowsLabel = false;
    bool mouseOver = false;
    bool leftPressed = false;
    bool rightPressed = false;
    bool returnPressed = false;
    bool shown = false;
    bool inputConsumed = false;
    bool registered = false;
    bool hoverOutline = false;
    GradientPolygon shape;
    cpContext* context = nullptr;
    cpObject* parent = nullptr;
    int layoutKey = 0;
    bool focused = false;
    bool enabled = false;
    bool tabFocusable = false;
    bool isWindow = false;
};

// Default widget colours.
namespace colours {
const sf::Color FocusOutline(0, 0, 255, 255);
const sf::Color FocusedIdleOutline(90, 90, 230, 255);
const sf::Color HoverOutline(167, 217, 245, 255);
}

}  // namespace cp
