// A button that shows the picture of the selected entry of a picture grid and
// opens that grid below it as a pop-up. The user opens the grid (click on the
// button or its arrow, or Return or Down while the button has the focus),
// presses an entry, or leaves with Return (keep) or Escape (restore).
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/picture_grid.h"

namespace cp {

class cpDropDownPictureGridSelectionBox : public cpButton {
public:
    cpDropDownPictureGridSelectionBox();
    ~cpDropDownPictureGridSelectionBox() override;

    // The grid arguments are those of cpPictureGridSelectionBox::create.
    void create(cpContext* context, int columns, int rows, const std::string& title, bool windowOption1, float x,
                float y, bool windowOption2, bool windowOption3, bool cellShapesShown, int cellWidth,
                int cellHeight, const std::string& folder, bool hasScrollBar, bool clipCells, cpObject* parent);
    using cpButton::create;

    cpPictureGridSelectionBox& getPictureGrid() { return grid; }
    cpButton& getDownButton() { return downButton; }
    // Called before create, so that the grid window gets room for the field.
    void setSearchFieldShown(bool on) { grid.setSearchFieldShown(on); }
    bool isSearchFieldShown() const { return grid.isSearchFieldShown(); }

    void selectByName(const std::string& name);
    std::string selectedPictureName() const { return grid.selectedPictureName(); }
    void showSelectedPicture();
    void showSelectedPictureUnlessNone();
    bool isOpen() const { return grid.isShown(); }
    void closeGrid();
    bool hasFocusInside();
    void setCompact();

    bool wasToggledThisFrame() const { return toggledThisFrame; }
    bool wasClosedThisFrame() const { return closedThisFrame; }
    bool wasClickedThisFrame() const { return clickedThisFrame; }
    bool wasPressedOnButton() const { return pressedOnButton; }
    bool isDownButtonShown() const { return downButtonShown; }
    void setDownButtonShown(bool on) { downButtonShown = on; }
    bool getOpenOnDoubleClick() const { return openOnDoubleClick; }
    void setOpenOnDoubleClick(bool on) { openOnDoubleClick = on; }
    bool isButtonShown() const { return buttonShown; }
    void setButtonShown(bool on) { buttonShown = on; }
    bool getKeepPictureScale() const { return keepPictureScale; }
    void setKeepPictureScale(bool on) { keepPictureScale = on; }
    float getPictureMargin() const { return pictureMargin; }
    void setPictureMargin(float m) { pictureMargin = m; }
    float getGridOffset() const { return gridOffset; }
    const std::string& getSavedName() const { return savedName; }

    void setPosition(float x, float y) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    bool isPopupOpen() const override { return grid.isShown(); }

private:
    void keepOnScreen();
    void openGrid();
    void showPicture(const std::string& name);
    void showPictureTooltip(const std::string& caption, const std::string& pictureName, bool hoverRules);

    cpPictureGridSelectionBox grid;
    cpButton downButton;
    bool toggledThisFrame = false;
    bool closedThisFrame = false;
    bool entryPicked = false;
    bool buttonPressed = false;
    float downButtonSize = 17.f;
    float pictureMargin = 4.f;
    bool downButtonShown = true;
    bool keepPictureScale = false;
    bool pressedOnButton = false;
    bool openOnDoubleClick = false;
    bool clickedThisFrame = false;
    bool buttonShown = true;
    float gridOffset = 0;
    std::string savedName;
};

}  // namespace cp
