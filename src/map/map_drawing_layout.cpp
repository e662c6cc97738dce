#include "map/map_drawing_layout.h"

#include <algorithm>
#include <cmath>

#include "map/activable_object.h"
#include "map/map_data.h"

cVisibleRange visibleRange(cMapData& map)
{
    const cMapViewGeometry& g = map.getViewGeometry();
    cVisibleRange r;
    r.firstColumn = g.firstVisibleColumn;
    r.firstRow = g.firstVisibleRow;
    r.columns = std::max(0, std::min(g.visibleColumns + g.extraSquare + 1, map.getWidth() - g.firstVisibleColumn));
    r.rows = std::max(0, std::min(g.visibleRows + g.extraSquare + 1, map.getHeight() - g.firstVisibleRow));
    return r;
}

std::pair<int32_t, int32_t> visibleSquarePosition(cMapData& map, int32_t i, int32_t j)
{
    const cMapViewGeometry& g = map.getViewGeometry();
    const int32_t d = map.getSquareSize();
    return {j * d + static_cast<int32_t>(map.getViewScreenX()) - g.scrollRemainderX,
            i * d + static_cast<int32_t>(map.getViewScreenY()) - g.scrollRemainderY};
}

std::vector<cMapLabel> squareLabels(const cMapSquare& square, int32_t x, int32_t y)
{
    std::vector<cMapLabel> labels;
    if (square.hazardValue != 0) {
        const std::string n = std::to_string(square.hazardValue);
        labels.push_back({square.type == kSquareCampfire ? n + " uses" : n + "d6", sf::Color(255, 230, 230, 255),
                          x + 2, y + 4});
    }
    if (square.altitude != 0)
        labels.push_back({std::to_string(square.altitude) + "FT", sf::Color(230, 230, 255, 255), x + 2, y + 18});
    if (square.triggerNumber != 0)
        labels.push_back({"#" + std::to_string(square.triggerNumber), sf::Color(255, 255, 255, 255), x + 2, y + 32});
    return labels;
}

std::vector<cMapLabel> doorNumberLabels(const cMapSquare& square, int32_t x, int32_t y, bool firstRow,
                                        bool firstColumn)
{
    const sf::Color colour(244, 188, 225, 255);
    const int32_t left = x, right = x + 64, top = y, bottom = y + 64;
    std::vector<cMapLabel> labels;
    auto add = [&](int number, int32_t lx, int32_t ly) {
        const std::string text = std::to_string(number);
        const int32_t k = static_cast<int32_t>(text.size());
        labels.push_back({text, colour, lx - 5 * k, ly});
    };
    if (firstRow && square.topDoorNumber != 0) add(square.topDoorNumber, (left + right) / 2, top - 3);
    if (square.bottomDoorNumber != 0) add(square.bottomDoorNumber, (left + right) / 2, bottom - 6);
    if (firstColumn && square.leftDoorNumber != 0) add(square.leftDoorNumber, left + 2, (top + bottom) / 2 - 6);
    if (square.rightDoorNumber != 0) add(square.rightDoorNumber, right - 1, (top + bottom) / 2 - 6);
    return labels;
}

std::pair<int32_t, int32_t> objectPictureCorner(const cActivableObject& object, int32_t width, int32_t height)
{
    const double cx = (static_cast<double>(object.getLeft()) + object.getRight()) / 2.0;
    const double cy = (static_cast<double>(object.getTop()) + object.getBottom()) / 2.0;
    return {static_cast<int32_t>(std::floor(cx - width / 2.0)), static_cast<int32_t>(std::floor(cy - height / 2.0))};
}

sf::Color blendOver(const sf::Color& target, const sf::Color& picture)
{
    const int da = target.a;
    const int sa = picture.a;
    const int a = da + (255 - da) * sa / 255;
    if (a == 0) return sf::Color(0, 0, 0, 0);
    auto channel = [&](int t, int p) {
        return static_cast<sf::Uint8>(std::min(255, (da * (255 - sa) * t / 255 + p * sa) / a));
    };
    return sf::Color(channel(target.r, picture.r), channel(target.g, picture.g), channel(target.b, picture.b),
                     static_cast<sf::Uint8>(a));
}
