// Short labels over pictures (quantities, "Known", numbers on slots and map
// squares), drawn with a two-pixel black ring around the text and then the
// text in the caller's colour. The GUI context owns the one instance.
#pragma once

#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace cp {
class cpContext;
}

class cBitmapFont {
public:
    static constexpr int GlyphCount = 85;
    static constexpr int SheetColumns = 12;

    // Takes the 85 glyph cells of "Graphics/Text/10x12.png" (registered as a
    // sheet of 10 x 12 cells by the GUI context).
    void load(cp::cpContext* context);
    void drawOutlinedText(const std::string& text, const sf::Color& colour, float x, float y) const;

    const std::vector<sf::Sprite>& getGlyphs() const { return glyphs; }
    // The cell name of glyph n: "Graphics/Text/10x12.png/<column>_<row>".
    static std::string glyphName(int n);

private:
    std::vector<sf::Sprite> glyphs;
    cp::cpContext* context = nullptr;
};
