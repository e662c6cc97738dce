// A picture grid whose pictures are all drawn at one common scale, taken from
// the first picture of the list (cell width / picture width), so that large
// pictures such as map tiles fit cells smaller than they are.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "ui/picture_grid.h"

namespace cp {

class cPictureGridSelectionBoxWithShrunkDownPictures : public cpPictureGridSelectionBox {
public:
    void create(cpContext* context, int columns, int rows, const std::string& title, bool windowOption1, float x,
                float y, bool windowOption2, bool windowOption3, bool cellShapesShown, int cellWidth,
                int cellHeight, const std::string& folder, bool hasScrollBar, bool clipCells, cpObject* parent);
    // pictureWidth 0 takes the width of the first entry's picture; an empty
    // list then leaves the scale as it is.
    void computeShrinkFactor(int pictureWidth);
    void rebuildGrid() override;
    void draw() override;

    sf::Vector2f getShrinkScale() const { return shrinkScale; }

private:
    sf::Vector2f shrinkScale{1.f, 1.f};
};

}  // namespace cp
