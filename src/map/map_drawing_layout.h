#pragma once
// Where the map's drawing steps put things: the visible range of squares and
// their window positions, the editor's square labels and door numbers, the
// place of an object's picture and the "over" blending of whole-map
// pictures. The steps themselves draw with these.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>

class cActivableObject;
class cMapData;
struct cMapSquare;

// The squares the drawing steps visit: firstColumn .. firstColumn + columns
// - 1 and firstRow .. firstRow + rows - 1 (never past the map's edge).
struct cVisibleRange {
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t columns = 0;
    int32_t rows = 0;
};
cVisibleRange visibleRange(cMapData& map);
// The window position of the square at visible offset (row i, column j).
std::pair<int32_t, int32_t> visibleSquarePosition(cMapData& map, int32_t i, int32_t j);

struct cMapLabel {
    std::string text;
    sf::Color colour;
    int32_t x = 0;
    int32_t y = 0;
};
// The editor's labels of a square drawn at (x, y): its hazard value ("3 uses"
// on a campfire, else "2d6"), its altitude ("10FT") and its trigger ("#4").
std::vector<cMapLabel> squareLabels(const cMapSquare& square, int32_t x, int32_t y);
// The door numbers on a square's sides; top and left only on the first
// visited row and column, so that every inner side is labelled once.
std::vector<cMapLabel> doorNumberLabels(const cMapSquare& square, int32_t x, int32_t y, bool firstRow,
                                        bool firstColumn);

// The top-left corner of a picture of that size centred on the object.
std::pair<int32_t, int32_t> objectPictureCorner(const cActivableObject& object, int32_t width, int32_t height);
// A picture pixel laid over a target pixel ("over" blending, 8-bit integers).
sf::Color blendOver(const sf::Color& target, const sf::Color& picture);
