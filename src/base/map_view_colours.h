#pragma once
// Colours of the map views: the red and green square marks and the lines the
// map renderer draws.
#include <SFML/Graphics/Color.hpp>

extern const sf::Color squareMarkOutline;
extern const sf::Color squareMarkFill;
extern const sf::Color squareGoodOutline;
extern const sf::Color squareGoodFill;
extern const sf::Color mapLineYellow;
extern const sf::Color mapLineOrange;
extern const sf::Color mapLineRed;
extern const sf::Color mapLineBlue;
