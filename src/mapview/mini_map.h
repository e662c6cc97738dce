// The mini map: a small window showing the whole map of one map view as a
// square thumbnail: the backdrop picture scaled into the square, in play
// with the unexplored parts blacked out, a blinking marker on the party
// leader and a translucent rectangle over the part the map view shows.
// Holding the left button on the square centres the view on the pointed
// spot (in play the right button too); in the map editor a right click asks
// for help instead.
#pragma once

#include <cstdint>
#include <string>

#include <SFML/Graphics/Sprite.hpp>

#include "platform/gradient_polygon.h"
#include "ui/labelled_window.h"

class cPlayerState;

namespace bigimage {
class cBigSprite;
}

namespace cp {

class cpTileWindow;

class cpMiniMap : public cpLabelledWindow {
public:
    cpMiniMap();
    ~cpMiniMap() override;

    // The options, title, parent and frame style go to the window; an empty
    // frame style makes a window without frame, "None" one without pictures.
    void create(cpContext* context, const std::string& title, bool option1, bool option2, bool option3, float x,
                float y, float width, float height, cpTileWindow* mapView, cpObject* parent,
                const std::string& frameStyle);

    void setMapView(cpTileWindow* view) { mapView = view; }
    cpTileWindow* getMapView() const { return mapView; }
    void setFogCellSize(int32_t pixels) { fogCellSize = pixels; }
    int32_t getFogCellSize() const { return fogCellSize; }
    uint8_t takeHelpRequest(bool clear);

    // The party state is given by the screen that owns the mini map; the mode
    // name is the context's host's unless one is given here.
    void setPartyStateSource(cPlayerState* state) { partySource = state; }
    void setModeNameSource(const std::string& mode) { modeSource = mode; }

    // The square area in window pixels.
    float getSquareLeft() const { return squareLeft; }
    float getSquareTop() const { return squareTop; }
    float getSquareRight() const { return squareRight; }
    float getSquareBottom() const { return squareBottom; }
    float getSquareSide() const { return side; }
    int32_t getStateCode() const { return stateCode; }
    // The view rectangle as last drawn (left, top, width, height).
    sf::FloatRect getViewRectangle() const { return viewRect; }

    void setPosition(float x, float y) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void takeFocus() override { cpObject::takeFocus(); }
    void process(LiveInput& input) override;

private:
    void placeSquare();
    void drawWithFog(const bigimage::cBigSprite* backdrop, const bigimage::cBigSprite* layer2);
    cPlayerState* partyState() const;
    std::string modeName() const;

    int32_t stateCode = StateIdle;
    cpTileWindow* mapView = nullptr;
    GradientPolygon backgroundSquare;
    GradientPolygon viewRectangle;
    sf::Color backgroundColour{239, 212, 181, 255};
    float squareTop = 0, squareBottom = 0, squareLeft = 0, squareRight = 0;
    float side = 0;
    float titleHeight = 0;
    float leftMargin = 0;
    float verticalOffset = 0;
    sf::Sprite fogCell;
    sf::Sprite leaderMarker;
    uint8_t helpRequest = 0;
    int32_t fogCellSize = 0;
    sf::FloatRect viewRect;
    cPlayerState* partySource = nullptr;
    std::string modeSource;
};

}  // namespace cp
