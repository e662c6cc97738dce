// Text drawn and measured from byte strings. Every byte is a Latin-1 code
// point (0xA3 is the pound sign); nothing is decoded through a locale.
// Glyphs are placed by their advance only (no kerning), the first baseline
// lies one character size below the position and "\n" moves down by the
// character size, so what is measured is exactly what is drawn.
//
// Include this only where text is drawn or measured: it pulls SFML graphics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/String.hpp>

namespace sf {
class Font;
}

// Latin-1 bytes to SFML code points: byte value == code point.
sf::String bytesToSf(const std::string& bytes);
// Back to bytes: code points above 0xFF cannot be represented and are dropped.
std::string sfToBytes(const sf::String& text);

class ByteText : public sf::Drawable, public sf::Transformable {
public:
    enum Style : uint32_t { Regular = 0, Bold = 1, Italic = 2, Underlined = 4 };

    ByteText();
    ByteText(const std::string& bytes, const sf::Font& font, unsigned characterSize = 30);

    void setString(const std::string& bytes);
    const std::string& getString() const { return m_bytes; }

    void setFont(const sf::Font& font);
    const sf::Font* getFont() const { return m_font; }

    void setCharacterSize(unsigned size);
    unsigned getCharacterSize() const { return m_size; }

    void setStyle(uint32_t style);
    uint32_t getStyle() const { return m_style; }

    void setColor(const sf::Color& color);
    void setFillColor(const sf::Color& color) { setColor(color); }
    const sf::Color& getColor() const { return m_color; }
    const sf::Color& getFillColor() const { return m_color; }

    // The text's rectangle after the transform: starts at the position, as
    // wide as the widest line's sum of advances (+1 when bold), as high as
    // the lines above the last (one character size each) plus the last
    // line's tallest glyph bottom below its top.
    sf::FloatRect measure() const;
    // The same rectangle before the transform (left and top are 0).
    sf::FloatRect localRect() const;
    // Where the index-th character starts, before the transform; index ==
    // length gives the position after the last character.
    sf::Vector2f characterPos(std::size_t index) const;

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void update() const;

    std::string m_bytes;
    const sf::Font* m_font = nullptr;
    unsigned m_size = 30;
    uint32_t m_style = Regular;
    sf::Color m_color = sf::Color::White;

    mutable sf::VertexArray m_vertices;
    mutable sf::FloatRect m_rect;
    mutable bool m_dirty = true;
};
