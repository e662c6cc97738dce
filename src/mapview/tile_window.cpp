#include "mapview/tile_window.h"

#include <algorithm>

#include "map/map_data.h"

namespace cp {

int32_t cpTileWindow::getMapWidth() const { return map ? map->getWidth() : 0; }

int32_t cpTileWindow::getMapHeight() const { return map ? map->getHeight() : 0; }

void cpTileWindow::setScroll(int32_t sx, int32_t sy)
{
    const int32_t maxX = std::max(0, getMapWidth() * squareSize - getDrawingAreaWidth());
    const int32_t maxY = std::max(0, getMapHeight() * squareSize - getDrawingAreaHeight());
    scrollX = std::max(0, std::min(sx, maxX));
    scrollY = std::max(0, std::min(sy, maxY));
}

void cpTileWindow::centreOn(const sf::Vector2f& pixel, bool, bool)
{
    setScroll(static_cast<int32_t>(pixel.x) - getDrawingAreaWidth() / 2,
              static_cast<int32_t>(pixel.y) - getDrawingAreaHeight() / 2);
}

void cpTileWindow::setBackdropLayer2(const bigimage::cBigSprite& s)
{
    backdropLayer2 = s;
    backdropLayer2HasImage = true;
}

}  // namespace cp
