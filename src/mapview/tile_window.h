// The map view: a window showing part of one map, scrolled in pixels. Only
// the view geometry, the map link and the backdrop pictures are here so far;
// drawing the map and the view's input join them with the map subsystem.
// The window title is the name of the map shown.
#pragma once

#include <cstdint>

#include <SFML/System/Vector2.hpp>

#include "media/big_image.h"
#include "module/party_vision_view.h"
#include "ui/labelled_window.h"

class cMapData;

namespace cp {

class cpTileWindow : public cpLabelledWindow, public cPartyVisionView {
public:
    cMapData* getMap() const { return map; }
    cMapData* getShownMap() override { return map; }
    void setMap(cMapData* m) { map = m; }
    // The map's size in squares (0 without a map).
    int32_t getMapWidth() const;
    int32_t getMapHeight() const;
    // Pixels of one map square in the view.
    int32_t getSquareSize() const override { return squareSize; }
    void setSquareSize(int32_t s) { squareSize = s > 0 ? s : 1; }

    // Starts the looping ambient sounds whose sources are centred on the
    // square and have not started yet: every light with its fire sound on and
    // every sound-source zone, each at its centre in map pixels in the sound
    // manager's ambient category, so that it grows louder as the listener
    // comes near. Each is marked started even when no sound could play.
    void startAmbientSoundsAt(int32_t column, int32_t row) override;
    // Lets every torch of the shown map be started again.
    void resetTorchSounds();

    // Size of the drawing area in pixels (the window size unless set).
    void setDrawingAreaSize(int32_t w, int32_t h) { areaWidth = w; areaHeight = h; }
    int32_t getDrawingAreaWidth() const { return areaWidth > 0 ? areaWidth : static_cast<int32_t>(width); }
    int32_t getDrawingAreaHeight() const { return areaHeight > 0 ? areaHeight : static_cast<int32_t>(height); }

    int32_t getScrollX() const { return scrollX; }
    int32_t getScrollY() const { return scrollY; }
    void setScroll(int32_t sx, int32_t sy);
    // Scrolls so that the map pixel position is centred, kept inside the
    // map. The two options (smooth scrolling, keep the target) are the full
    // view's; this view scrolls at once.
    void centreOn(const sf::Vector2f& pixel, bool option1, bool option2);

    int32_t getFirstVisibleColumn() const { return scrollX / squareSize; }
    int32_t getFirstVisibleRow() const { return scrollY / squareSize; }
    int32_t getVisibleColumns() const { return getDrawingAreaWidth() / squareSize; }
    int32_t getVisibleRows() const { return getDrawingAreaHeight() / squareSize; }

    // The backdrop picture (possibly without an image) and the second
    // picture layer drawn over it (null when there is none).
    bigimage::cBigSprite& getBackdrop() { return backdrop; }
    bigimage::cBigSprite* getBackdropLayer2() { return backdropLayer2HasImage ? &backdropLayer2 : nullptr; }
    void setBackdropLayer2(const bigimage::cBigSprite& s);
    void clearBackdropLayer2() { backdropLayer2HasImage = false; }

private:
    cMapData* map = nullptr;
    int32_t squareSize = 64;
    int32_t areaWidth = 0;
    int32_t areaHeight = 0;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    bigimage::cBigSprite backdrop;
    bigimage::cBigSprite backdropLayer2;
    bool backdropLayer2HasImage = false;
};

}  // namespace cp
