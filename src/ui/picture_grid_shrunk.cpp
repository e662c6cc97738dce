#include "ui/picture_grid_shrunk.h"

#include <algorithm>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/gui_context.h"
#include "platform/scissor.h"
#include "ui/context_access.h"
#include "ui/outlined_text.h"

namespace cp {

void cPictureGridSelectionBoxWithShrunkDownPictures::create(cpContext* c, int cols, int rows, const std::string& t,
                                                            bool o1, float nx, float ny, bool o2, bool o3,
                                                            bool shapes, int cw, int ch, const std::string& f,
                                                            bool bar, bool clip, cpObject* p)
{
    cpPictureGridSelectionBox::create(c, cols, rows, t, o1, nx, ny, o2, o3, shapes, cw, ch, f, bar, clip, p);
    if (!entries.empty()) computeShrinkFactor(0);
}

void cPictureGridSelectionBoxWithShrunkDownPictures::computeShrinkFactor(int pictureWidth)
{
    if (pictureWidth == 0) {
        if (entries.empty()) return;
        const sf::Sprite s = ctx::sprite(context, entries.front().pictureName);
        pictureWidth = s.getTexture() ? std::abs(s.getTextureRect().width) : 0;
    }
    float s = 1.f;
    if (pictureWidth != cellWidth && pictureWidth != 0)
        s = static_cast<float>(cellWidth) / static_cast<float>(pictureWidth);
    shrinkScale = {s, s};
}

void cPictureGridSelectionBoxWithShrunkDownPictures::rebuildGrid()
{
    const int n = std::min(entryCount, cellCount);
    if (n <= 0) return;
    for (int i = 0; i < n && i < static_cast<int>(entries.size()); ++i) {
        cpButton& cell = cells[static_cast<size_t>(i)];
        const cPictureGridEntry& e = entries[static_cast<size_t>(i)];
        cell.setPicture(ctx::sprite(context, e.pictureName), false, 0, 0);
        cell.setHelpText(e.caption);
        cell.setShownFlag(true);
        cell.setLabel(e.label);
        cell.setLabelShown(false);
    }
    updateRange();
    computeShrinkFactor(0);
}

void cPictureGridSelectionBoxWithShrunkDownPictures::draw()
{
    if (!shown || !renderWindow) return;
    cpLabelledWindow::draw();
    const unsigned winH = renderWindow->getSize().y;
    cBitmapFont* bitmap = context ? context->getBitmapFont() : nullptr;
    auto drawScaled = [&](const std::string& name, float px, float py, bool rightAt) {
        if (name.empty()) return;
        sf::Sprite s = ctx::sprite(context, name);
        if (!s.getTexture()) return;
        s.setScale(shrinkScale);
        const float w = static_cast<float>(std::abs(s.getTextureRect().width));
        s.setPosition(rightAt ? px - w : px, py);
        renderWindow->draw(s);
    };
    for (int i = 0; i < cellCount; ++i) {
        cpButton& cell = cells[static_cast<size_t>(i)];
        if (!cell.isShown()) break;
        const int e = i + columns * firstRow;
        sf::Sprite pic = *cell.getPicture();
        pic.setScale(shrinkScale);
        if (clipCells) {
            ScissorBox clip(static_cast<int>(cell.getX() - 1), static_cast<int>(cell.getY() - 1),
                            static_cast<int>(cell.getWidth() + 2), static_cast<int>(cell.getHeight() + 2), winH);
            renderWindow->draw(pic);
        } else {
            renderWindow->draw(pic);
        }
        if (labelsShown && bitmap)
            bitmap->drawOutlinedText(cell.getText(), sf::Color(255, 255, 255, 210), cell.getX() + 3, cell.getY() + 3);
        if (e >= 0 && e < static_cast<int>(entries.size())) {
            const cPictureGridEntry& entry = entries[static_cast<size_t>(e)];
            if (!entry.cornerPicture.empty())
                drawScaled(entry.cornerPicture, cell.getX() + cell.getWidth() - 5, cell.getY() + 4, true);
            else if (!entry.overlayPicture.empty())
                drawScaled(entry.overlayPicture, cell.getX(), cell.getY(), false);
        }
    }
    for (int i = 0; i < cellCount; ++i) {
        if (!cells[static_cast<size_t>(i)].isShown()) break;
        if (i == selectedIndex - columns * firstRow) renderWindow->draw(selectionFrames[static_cast<size_t>(i)]);
    }
    if (hasScrollBar) scrollBar.draw();
}

}  // namespace cp
