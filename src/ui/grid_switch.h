// Helpers of the scrolled grid windows (the map views): the corner button that
// switches the cell grid on and off, and the number keys read for the map
// editor. The window and its drawing-area record live with the map views.
#pragma once

#include <cstdint>

#include <SFML/Graphics/Color.hpp>

class LiveInput;

namespace cp {

class cpButton;

// The footprint highlight colour of a drawing area at rest.
const sf::Color DrawingAreaHighlightColour(255, 255, 255, 120);

// Flips gridDisplayed; the corner button shows the dotted disc while the grid
// is shown and the empty disc while it is hidden.
void switchGrid(cpButton& cornerButton, bool& gridDisplayed);

// Tests 0-9, keypad 0-9 and Delete in that order; every key that is down is
// locked, keyPressed is set and pressedKey becomes its code (the last wins).
void readNumberKeys(LiveInput& input, bool& keyPressed, int32_t& pressedKey);

}  // namespace cp
