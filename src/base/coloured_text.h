#pragma once
// A text with the colour to draw it in.
#include <string>

#include <SFML/Graphics/Color.hpp>

struct cColouredText {
    std::string text;
    sf::Color colour = sf::Color(0, 0, 0, 255);
};
