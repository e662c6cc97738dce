#include "base/map_view_colours.h"

const sf::Color squareMarkOutline(246, 41, 0, 255);
const sf::Color squareMarkFill(240, 123, 104, 128);
const sf::Color squareGoodOutline(61, 210, 2, 255);
const sf::Color squareGoodFill(154, 254, 114, 64);
const sf::Color mapLineYellow(254, 227, 44, 255);
const sf::Color mapLineOrange(255, 128, 25, 255);
const sf::Color mapLineRed(255, 0, 0, 255);
const sf::Color mapLineBlue(7, 20, 149, 255);
