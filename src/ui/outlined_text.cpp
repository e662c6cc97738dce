#include "ui/outlined_text.h"

#include <cmath>
#include <cstdlib>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/byte_text.h"
#include "ui/context_access.h"

std::string cBitmapFont::glyphName(int n)
{
    return "Graphics/Text/10x12.png/" + std::to_string(n % SheetColumns) + "_" + std::to_string(n / SheetColumns);
}

void cBitmapFont::load(cp::cpContext* c)
{
    context = c;
    glyphs.assign(GlyphCount, sf::Sprite());
    for (int n = 0; n < GlyphCount; ++n) glyphs[std::size_t(n)] = cp::ctx::sprite(c, glyphName(n));
}

void cBitmapFont::drawOutlinedText(const std::string& text, const sf::Color& colour, float x, float y) const
{
    sf::RenderWindow* window = cp::ctx::window(context);
    const sf::Font* font = cp::ctx::font(context, cp::ctx::boldFontName(context), 14);
    if (!window || !font) return;
    ByteText t(text, *font, 14);
    t.setColor(sf::Color::Black);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
            t.setPosition(x + dx, y + dy);
            window->draw(t);
        }
    t.setColor(colour);
    t.setPosition(std::trunc(x), std::trunc(y));
    window->draw(t);
}
