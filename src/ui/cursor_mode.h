#pragma once
// The choice of the mouse cursor: the screen mode kept in the battle state is
// corrected each frame from what is on the screen, then picks the picture.

// What the screen shows this frame, as far as the cursor cares.
struct cCursorFacts {
    bool moduleScreen = false;       // a module screen exists
    bool dragging = false;           // an item, file or editor tool is being dragged
    bool scrolling = false;          // the map view scrolls to a target
    bool thinkingFlag = false;       // the battle state's computer-thinking flag
    bool targeting = false;          // the spell-use record is aiming
    bool overPanel = false;          // the mouse is over one of the module screen's panels
    bool dialogueShown = false;
    bool dialogueBlocking = false;
    bool inventoryShown = false;
    bool keepCursorWhenMovingItems = false;  // option "Display Cursor When Moving Items"
    bool inCombat = false;                   // the battle state's first flag
    int gameState = 0;
    bool canGiveOrders = false;
    bool choosingTarget = false;     // action mode between 9 and 13
    bool interfaceScreenShown = false;  // main menu, saved-game screen or the editor
    bool moduleOverlayShown = false;    // the module screen's options, defeat or help screens
    bool moduleChildWindowShown = false;
};

// The corrected screen mode (written back into the battle state).
int correctScreenMode(int mode, const cCursorFacts& facts);
// Whether the cursor (and the tooltip) is drawn in the final mode.
bool isCursorDrawn(int mode, const cCursorFacts& facts);
// The picture of the mode; pressed: a mouse button is held.
const char* cursorPictureFor(int mode, bool pressed);
