#pragma once
// A text with the colour to draw it in.
#include <string>

#include <SFML/Graphics/Color.hpp>

struct cColouredText {
    std::string text;
    sf::Color colour = sf::Color(0, 0, 0, 255);

    const std::string& getText() const { return text; }
    void setText(const std::string& t) { text = t; }
    const sf::Color& getColour() const { return colour; }
    void setColour(const sf::Color& c) { colour = c; }
};
