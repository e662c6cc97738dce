// The choice of the mouse cursor.
#include "ui/cursor_mode.h"

int correctScreenMode(int mode, const cCursorFacts& f)
{
    const bool thinking = f.thinkingFlag && f.moduleScreen;
    const bool targeting = f.targeting && f.moduleScreen;
    const bool overPanel = targeting && f.overPanel;
    // a
    if (!(f.inventoryShown && mode == 9)) {
        if (thinking || f.scrolling || targeting || f.dragging || f.dialogueBlocking) {
            const bool keep = f.inventoryShown && f.dragging && f.keepCursorWhenMovingItems;
            if (!keep)
                mode = 0;
        }
    }
    // b to f test the mode as it stands now.
    const int m0 = mode;
    if (m0 == 0 && f.moduleScreen && f.inCombat && f.gameState == 1 && !f.dialogueShown &&
        !f.dialogueBlocking && !targeting && !f.dragging && !f.scrolling && !thinking && f.canGiveOrders)
        mode = 4;
    if (m0 != 4 && f.interfaceScreenShown)
        mode = 4;
    if (f.moduleScreen && m0 != 4 && f.moduleOverlayShown)
        mode = 4;
    if (m0 == 0 && f.moduleScreen && !f.dragging && !targeting && !f.dialogueShown && !f.dialogueBlocking &&
        !f.inCombat && !f.choosingTarget)
        mode = 4;
    if (m0 != 4 && overPanel)
        mode = 14;
    return mode;
}

bool isCursorDrawn(int mode, const cCursorFacts& f)
{
    if (f.thinkingFlag)
        return false;
    return mode != 0 || !f.moduleScreen || (f.moduleChildWindowShown && !f.dragging) ||
           (f.dialogueShown && !f.dialogueBlocking);
}

const char* cursorPictureFor(int mode, bool pressed)
{
    switch (mode) {
    case 1: return "Graphics/Cursors/TalkImpossible.png";
    case 2: return "Graphics/Cursors/BowImpossible.png";
    case 3: return "Graphics/Cursors/SwordImpossible.png";
    case 7: return "Graphics/Cursors/Talk.png";
    case 9: return "Graphics/Cursors/Grab.png";
    case 11: return "Graphics/Cursors/Door.png";
    case 12: return "Graphics/Cursors/Sword.png";
    case 13: return "Graphics/Cursors/Bow.png";
    case 14: return "Graphics/Cursors/Wand.png";
    case 16:
    case 35:
        return pressed ? "Graphics/Cursors/Impossible2.png" : "Graphics/Cursors/Impossible.png";
    case 32: return "Graphics/Cursors/GrabImpossible.png";
    case 33: return "Graphics/Cursors/DoorImpossible.png";
    case 34: return "Graphics/Cursors/WandImpossible.png";
    default:
        return pressed ? "Graphics/Cursors/Gauntlet2.png" : "Graphics/Cursors/Gauntlet.png";
    }
}
