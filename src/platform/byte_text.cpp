#include "platform/byte_text.h"

#include <algorithm>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

sf::String bytesToSf(const std::string& bytes)
{
    std::basic_string<sf::Uint32> points(bytes.size(), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        points[i] = static_cast<unsigned char>(bytes[i]);
    return sf::String(points);
}

std::string sfToBytes(const sf::String& text)
{
    std::string out;
    out.reserve(text.getSize());
    for (sf::Uint32 c : text)
        if (c <= 0xFF)
            out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    return out;
}

ByteText::ByteText() : m_vertices(sf::Quads) {}

ByteText::ByteText(const std::string& bytes, const sf::Font& font, unsigned characterSize)
    : m_bytes(bytes), m_font(&font), m_size(characterSize), m_vertices(sf::Quads)
{
}

void ByteText::setString(const std::string& bytes)
{
    if (bytes != m_bytes) {
        m_bytes = bytes;
        m_dirty = true;
    }
}

void ByteText::setFont(const sf::Font& font)
{
    if (m_font != &font) {
        m_font = &font;
        m_dirty = true;
    }
}

void ByteText::setCharacterSize(unsigned size)
{
    if (size != m_size) {
        m_size = size;
        m_dirty = true;
    }
}

void ByteText::setStyle(uint32_t style)
{
    if (style != m_style) {
        m_style = style;
        m_dirty = true;
    }
}

void ByteText::setColor(const sf::Color& color)
{
    if (color == m_color)
        return;
    m_color = color;
    if (!m_dirty)
        for (std::size_t i = 0; i < m_vertices.getVertexCount(); ++i)
            m_vertices[i].color = color;
}

sf::FloatRect ByteText::localRect() const
{
    update();
    return m_rect;
}

sf::FloatRect ByteText::measure() const
{
    return getTransform().transformRect(localRect());
}

sf::Vector2f ByteText::characterPos(std::size_t index) const
{
    if (!m_font)
        return sf::Vector2f(0.f, 0.f);
    const bool bold = (m_style & Bold) != 0;
    index = std::min(index, m_bytes.size());
    float x = 0.f;
    float y = 0.f;
    for (std::size_t i = 0; i < index; ++i) {
        const sf::Uint32 c = static_cast<unsigned char>(m_bytes[i]);
        switch (c) {
        case '\n':
            x = 0.f;
            y += static_cast<float>(m_size);
            continue;
        case '\t':
            x += m_font->getGlyph(' ', m_size, bold).advance * 4.f;
            continue;
        default:
            x += m_font->getGlyph(c, m_size, bold).advance;
        }
    }
    return sf::Vector2f(x, y);
}

void ByteText::update() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    m_vertices.clear();
    m_rect = sf::FloatRect(0.f, 0.f, 0.f, 0.f);
    if (!m_font || m_bytes.empty())
        return;

    const bool bold = (m_style & Bold) != 0;
    const bool italic = (m_style & Italic) != 0;
    const float size = static_cast<float>(m_size);
    const float shear = italic ? 0.208f : 0.f;

    float x = 0.f;
    float lineTop = 0.f;
    float width = 0.f;
    float lastLineHeight = 0.f;

    for (char ch : m_bytes) {
        const sf::Uint32 c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            width = std::max(width, x);
            x = 0.f;
            lineTop += size;
            lastLineHeight = 0.f;
            continue;
        }
        if (c == '\t') {
            x += m_font->getGlyph(' ', m_size, bold).advance * 4.f;
            continue;
        }
        const sf::Glyph& g = m_font->getGlyph(c, m_size, bold);
        if (c != ' ' && g.bounds.width > 0.f && g.bounds.height > 0.f) {
            const float baseline = lineTop + size;
            const float left = x + g.bounds.left;
            const float top = baseline + g.bounds.top;
            const float right = left + g.bounds.width;
            const float bottom = top + g.bounds.height;
            const float u1 = static_cast<float>(g.textureRect.left);
            const float v1 = static_cast<float>(g.textureRect.top);
            const float u2 = u1 + static_cast<float>(g.textureRect.width);
            const float v2 = v1 + static_cast<float>(g.textureRect.height);
            const float topShear = -shear * g.bounds.top;
            const float bottomShear = -shear * (g.bounds.top + g.bounds.height);
            m_vertices.append(sf::Vertex(sf::Vector2f(left + topShear, top), m_color, sf::Vector2f(u1, v1)));
            m_vertices.append(sf::Vertex(sf::Vector2f(right + topShear, top), m_color, sf::Vector2f(u2, v1)));
            m_vertices.append(sf::Vertex(sf::Vector2f(right + bottomShear, bottom), m_color, sf::Vector2f(u2, v2)));
            m_vertices.append(sf::Vertex(sf::Vector2f(left + bottomShear, bottom), m_color, sf::Vector2f(u1, v2)));
            lastLineHeight = std::max(lastLineHeight, size + g.bounds.top + g.bounds.height);
        }
        x += g.advance;
    }
    width = std::max(width, x);
    if (bold)
        width += 1.f;
    if (italic)
        width += shear * size;

    if (m_style & Underlined) {
        const float y = lineTop + size + 2.f;
        const float thick = std::max(1.f, size / 14.f);
        // SFML keeps a small white square at the top-left of every glyph
        // page for exactly this.
        const sf::Vector2f t(1.f, 1.f);
        m_vertices.append(sf::Vertex(sf::Vector2f(0.f, y), m_color, t));
        m_vertices.append(sf::Vertex(sf::Vector2f(x, y), m_color, t));
        m_vertices.append(sf::Vertex(sf::Vector2f(x, y + thick), m_color, t));
        m_vertices.append(sf::Vertex(sf::Vector2f(0.f, y + thick), m_color, t));
        lastLineHeight = std::max(lastLineHeight, size + 2.f + thick);
    }

    m_rect = sf::FloatRect(0.f, 0.f, width, lineTop + lastLineHeight);
}

void ByteText::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (!m_font)
        return;
    update();
    if (m_vertices.getVertexCount() == 0)
        return;
    states.transform *= getTransform();
    states.texture = &m_font->getTexture(m_size);
    target.draw(m_vertices, states);
}
