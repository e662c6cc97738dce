#pragma once
// A colour that is only meaningful while its flag is set.
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

struct cOptionalColour {
    uint8_t flag = 0;
    sf::Color colour = sf::Color(0, 51, 240, 255);

    bool isSet() const { return flag != 0; }
};

// The default value (flag clear), for callers that need an empty one.
extern const cOptionalColour& defaultOptionalColour;
