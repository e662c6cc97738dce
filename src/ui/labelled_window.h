// The container widget: a title bar, an optional resize strip, an optional
// background picture or frame, the child widgets it serves with input and
// draws, and child windows (modal sub-dialogs). It is moved and resized by
// the keyboard after a click on the title bar or on the strip. Every screen
// and dialog derives from it; each dialog's own per-frame logic runs in
// process().
//
// cpButtonMenu is a window holding a column of buttons (the main menu and the
// escape menu) that remembers which one was clicked and can fade in.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "media/big_image.h"
#include "base/flagged_int.h"
#include "ui/button.h"
#include "ui/frame.h"
#include "ui/shape_button.h"

namespace cp {

class cpLabelledWindow : public cpObject {
public:
    cpLabelledWindow();
    ~cpLabelledWindow() override;
    cpLabelledWindow(const cpLabelledWindow&) = delete;
    cpLabelledWindow& operator=(const cpLabelledWindow&) = delete;

    void create(cpContext* context, const std::string& title, bool movable, bool resizable, bool titleShown,
                float x, float y, float width, float height, cpObject* parent, bool withShape);

    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setText(const std::string& text) override;  // the title and the window's own label
    void draw() override;
    int handleInput(LiveInput& input) override;
    virtual void drawWindow(bool drawFrame);
    virtual void process(LiveInput& input);

    void setLabel(const std::string& text) { setText(text); }

    // Children.
    void addWidget(cpObject* widget, bool focusOnHover);
    void addChildWindow(cpLabelledWindow* window, bool hide);
    void addButton(cpButton* button);
    void collectButtons();
    cpButton* takeClickedButton();
    void setActive(bool shown, bool takeFocus);
    void centreOnScreen(bool keepCentred);
    using cpObject::centreOnScreen;

    // Dialog drawing.
    void drawWithChildWindows(bool drawFrame);
    void drawShownChildWindow();
    void drawModalShade();
    void drawFirstShownChildWindow();

    // The dialog protocol's input step: process on the first shown child
    // window (else on the window itself), then mark the parent.
    int dialogHandleInput(LiveInput& input);
    // The dialog protocol's process step. Returns true when the caller's own
    // logic should run (no child window shown and no button clicked).
    bool dialogProcess(LiveInput& input, int& state);

    // Accessors.
    cpButton& getTitleButton() { return titleButton; }
    std::string getTitle(bool stripMark) const;
    std::string getTitleCopy() const { return titleButton.getText(); }
    void setTitleShown(bool s) { titleShown = s; }
    bool isTitleShown() const { return titleShown; }
    float getTitleHeight() const { return titleShown ? titleButton.getHeight() : 0.f; }
    float getTitleHeightWithGap() const { return titleShown ? titleButton.getHeight() + 2 : 0.f; }
    float getTitleWidth() const { return titleButton.getWidth(); }
    float getResizeStripHeight() const { return resizable ? cornerCut : 0.f; }
    void setTitleWidth(float w);
    void setTitleOffset(float dx);
    bool takeEscapePressed(bool clear);
    void clearEscapePressed() { escapePressed = false; }
    void setSwallowEscape(bool s) { swallowEscape = s; }
    void setServeAllChildren(bool s) { serveAllChildren = s; }
    void setIsChildWindow(bool c) { isChildWindow = c; }
    bool getIsChildWindow() const { return isChildWindow; }
    bool isKeepCentred() const { return keepCentred; }
    bool wasChildLeftPressed() const { return childLeftPressed; }
    void setChildLeftPressed(bool p) { childLeftPressed = p; }
    bool wasChildRightPressed() const { return childRightPressed; }
    void setChildRightPressed(bool p) { childRightPressed = p; }
    bool isKeepListsOpen() const { return keepListsOpen; }
    void setKeepListsOpen(bool k) { keepListsOpen = k; }
    bool isOverlayChild() const { return overlayChild; }
    void setOverlayChild(bool o) { overlayChild = o; }
    bool isEmbedded() const { return embedded; }
    void setEmbedded(bool e) { embedded = e; }
    bool isMoving() const { return moving; }
    bool isResizing() const { return resizing; }
    bool isMovable() const { return movable; }
    bool isResizable() const { return resizable; }
    std::vector<cpObject*>& getChildren() { return children; }
    std::vector<cpObject*> getChildrenCopy() const { return children; }
    std::vector<cpLabelledWindow*>& getChildWindows() { return childWindows; }
    bigimage::cBigSprite& getBackground() { return background; }
    cDynamicSizeFrame& getFrame() { return frame; }
    cpShapeButton& getResizeGrip() { return resizeGrip; }
    cpLabelledWindow* findShownChildWindow(bool orSelf);
    bool hasShownChildWindow() const;
    bool hasShownNonOverlayChild() const;
    bool hasOpenPopup() const;
    void focusHoveredTextField();
    void applyContextColours();
    void setTextColourWithTitle(const sf::Color& c);
    void setCharacterSizeWithTitle(int size);
    void resetChildButtons();
    void clearChildHighlights();
    bool isTitleHovered(LiveInput& input);
    static bool isPopupType(int typeCode);
    void setPresetColours();

protected:
    void placeGrip();
    // Whether a child is an open pop-up (drop-down list, menu, picture grid).
    static bool isOpenPopup(cpObject* child);

    bool moving = false;
    bool movable = false;
    bool resizing = false;
    bool resizable = false;
    bool titleShown = false;
    bool keepCentred = false;
    bool isChildWindow = false;
    bool childLeftPressed = false;
    bool childRightPressed = false;
    cpButton titleButton;
    cpShapeButton resizeGrip;
    GradientPolygon gripShape;
    std::vector<cpObject*> children;
    std::vector<bool> focusOnHover;
    std::vector<cpLabelledWindow*> childWindows;
    std::vector<cpButton*> buttons;
    float titleOffsetX = 0;
    bool escapePressed = false;
    bool swallowEscape = false;
    bool serveAllChildren = false;
    bigimage::cBigSprite background;
    cDynamicSizeFrame frame;
    bool keepListsOpen = false;
    bool overlayChild = false;
    bool embedded = false;
};

class cpButtonMenu : public cpLabelledWindow {
public:
    cpButtonMenu();

    void create(cpContext* context, int capacity, const std::string& title, bool movable, bool resizable,
                float x, float y, bool titleShown, cpObject* parent);
    void createWithWidth(cpContext* context, int capacity, const std::string& title, bool movable,
                         bool resizable, float x, float y, float width, bool titleShown, cpObject* parent);
    cpButton* addButton(const std::string& label, int64_t action, const std::string& helpText,
                        const std::string& picturePath, const std::string& hoverPicturePath, bool shapeShown);
    void setWidth(float width);

    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void setEnabled(bool enabled) override;

    void setButtonsTopColour(const sf::Color& c);
    void setButtonsBottomColour(const sf::Color& c);
    void setButtonsTextColour(const sf::Color& c);
    void setButtonsOutlineColour(const sf::Color& c);
    void setButtonEnabled(const std::string& label, bool enabled, bool recolourLabel);

    bool isChosen() const { return chosen; }
    int takeChosenIndex(bool clear);
    void setChosen(int index);
    void clearChosen();
    int64_t takeChosenAction(bool clear);
    std::string takeChosenLabel(bool clear);
    bool isRightClicked() const { return rightClickedButton.isSet(); }
    int64_t takeRightClickedAction(bool clear);
    cFlaggedInt getRightClickedButton() const { return rightClickedButton; }
    void setRightClickedButton(const cFlaggedInt& f) { rightClickedButton = f; }
    void clearRightClickedButton() { rightClickedButton = cFlaggedInt(); }
    void setDrawFrame(bool d) { drawFrameFlag = d; }
    float getButtonSpacing() const { return buttonSpacing; }
    void setButtonSpacing(float s) { buttonSpacing = s; }
    void resetMenu();
    void clearButtons(int capacity);
    int getButtonCount() const { return buttonCount; }
    cpButton& getMenuButton(int i) { return menuButtons[static_cast<std::size_t>(i)]; }

    void startFade(float delaySeconds, float durationSeconds);
    void stepFade();
    void finishFade();
    void applyFade(int percent);
    float getFadeDuration() const { return fadeDuration; }
    float getFadeDelay() const { return fadeDelay; }

private:
    // The buttons keep their addresses as the menu grows: the window's child
    // list points at them.
    std::deque<cpButton> menuButtons;
    int32_t buttonCount = 0;
    int32_t chosenIndex = 0;
    bool chosen = false;
    cFlaggedInt rightClickedButton;
    sf::Color fadeFromWindowTop, fadeFromWindowBottom, fadeFromTitleText, fadeFromButtonTop,
        fadeFromButtonBottom, fadeFromOutline;
    float fadeDelay = 0;
    float fadeDuration = 0;
    float fadeStart = 0;
    bool shownOnce = false;
    bool drawFrameFlag = true;
    float buttonSpacing = 60.0f;
    int capacity = 0;
};

}  // namespace cp
