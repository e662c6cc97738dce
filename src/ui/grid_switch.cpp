#include "ui/grid_switch.h"

#include "platform/live_input.h"
#include "ui/button.h"
#include "ui/context_access.h"

namespace cp {

void switchGrid(cpButton& corner, bool& gridDisplayed)
{
    const char* picture = gridDisplayed ? "Graphics/Buttons/Disc.png" : "Graphics/Buttons/DiscDot.png";
    gridDisplayed = !gridDisplayed;
    corner.setPicture(ctx::sprite(corner.getContext(), picture), true);
}

void readNumberKeys(LiveInput& input, bool& keyPressed, int32_t& pressedKey)
{
    keyPressed = false;
    auto test = [&](int32_t key) {
        if (!input.isKeyDown(key)) return;
        input.setKeyLock(key, true);
        keyPressed = true;
        pressedKey = key;
    };
    for (int32_t k = KeyNum0; k <= KeyNum9; ++k) test(k);
    for (int32_t k = KeyNumpad0; k <= KeyNumpad9; ++k) test(k);
    test(KeyDelete);
}

}  // namespace cp
