#include "platform/gradient_polygon.h"

#include <cmath>

#include <SFML/Graphics/RenderTarget.hpp>

namespace {

sf::Vector2f unitNormal(const sf::Vector2f& a, const sf::Vector2f& b)
{
    sf::Vector2f n(a.y - b.y, b.x - a.x);
    const float len = std::sqrt(n.x * n.x + n.y * n.y);
    if (len > 0.f)
        n /= len;
    return n;
}

sf::Color modulate(const sf::Color& a, const sf::Color& b)
{
    return sf::Color(static_cast<sf::Uint8>(a.r * b.r / 255), static_cast<sf::Uint8>(a.g * b.g / 255),
                     static_cast<sf::Uint8>(a.b * b.b / 255), static_cast<sf::Uint8>(a.a * b.a / 255));
}

}  // namespace

GradientPolygon::GradientPolygon()
    : m_fillVertices(sf::TriangleFan), m_outlineVertices(sf::TriangleStrip)
{
}

void GradientPolygon::addPoint(const sf::Vector2f& position, const sf::Color& color,
                               const sf::Color& outlineColor)
{
    m_points.push_back(Point{position, color, outlineColor});
    m_dirty = true;
}

sf::Vector2f GradientPolygon::getPointPosition(std::size_t i) const
{
    return i < m_points.size() ? m_points[i].position : sf::Vector2f();
}

sf::Color GradientPolygon::getPointColor(std::size_t i) const
{
    return i < m_points.size() ? m_points[i].color : sf::Color();
}

sf::Color GradientPolygon::getPointOutlineColor(std::size_t i) const
{
    return i < m_points.size() ? m_points[i].outlineColor : sf::Color();
}

void GradientPolygon::setPointPosition(std::size_t i, const sf::Vector2f& position)
{
    if (i < m_points.size()) {
        m_points[i].position = position;
        m_dirty = true;
    }
}

void GradientPolygon::setPointColor(std::size_t i, const sf::Color& color)
{
    if (i < m_points.size()) {
        m_points[i].color = color;
        m_dirty = true;
    }
}

void GradientPolygon::setPointOutlineColor(std::size_t i, const sf::Color& color)
{
    if (i < m_points.size()) {
        m_points[i].outlineColor = color;
        m_dirty = true;
    }
}

void GradientPolygon::setOutlineWidth(float width)
{
    m_outlineWidth = width;
    m_dirty = true;
}

void GradientPolygon::enableFill(bool on) { m_fill = on; }
void GradientPolygon::enableOutline(bool on) { m_outline = on; }

void GradientPolygon::setColor(const sf::Color& color)
{
    m_color = color;
    m_dirty = true;
}

GradientPolygon GradientPolygon::Line(const sf::Vector2f& p1, const sf::Vector2f& p2, float thickness,
                                      const sf::Color& color, float outline,
                                      const sf::Color& outlineColor)
{
    const sf::Vector2f n = unitNormal(p1, p2) * (thickness / 2.f);
    GradientPolygon s;
    s.addPoint(p1 - n, color, outlineColor);
    s.addPoint(p2 - n, color, outlineColor);
    s.addPoint(p2 + n, color, outlineColor);
    s.addPoint(p1 + n, color, outlineColor);
    s.setOutlineWidth(outline);
    return s;
}

GradientPolygon GradientPolygon::Rectangle(const sf::Vector2f& p1, const sf::Vector2f& p2,
                                           const sf::Color& color, float outline,
                                           const sf::Color& outlineColor)
{
    GradientPolygon s;
    s.addPoint(sf::Vector2f(p1.x, p1.y), color, outlineColor);
    s.addPoint(sf::Vector2f(p2.x, p1.y), color, outlineColor);
    s.addPoint(sf::Vector2f(p2.x, p2.y), color, outlineColor);
    s.addPoint(sf::Vector2f(p1.x, p2.y), color, outlineColor);
    s.setOutlineWidth(outline);
    return s;
}

GradientPolygon GradientPolygon::Circle(const sf::Vector2f& center, float radius,
                                        const sf::Color& color, float outline,
                                        const sf::Color& outlineColor)
{
    GradientPolygon s;
    const float step = 2.f * 3.141592654f / static_cast<float>(CirclePointCount);
    for (std::size_t i = 0; i < CirclePointCount; ++i) {
        const float a = step * static_cast<float>(i);
        s.addPoint(center + sf::Vector2f(std::cos(a) * radius, std::sin(a) * radius), color,
                   outlineColor);
    }
    s.setOutlineWidth(outline);
    return s;
}

void GradientPolygon::update() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    m_fillVertices.clear();
    m_outlineVertices.clear();
    const std::size_t n = m_points.size();
    if (n < 3)
        return;

    sf::Vector2f center;
    unsigned r = 0, g = 0, b = 0, a = 0;
    for (const Point& p : m_points) {
        center += p.position;
        r += p.color.r;
        g += p.color.g;
        b += p.color.b;
        a += p.color.a;
    }
    center /= static_cast<float>(n);
    const sf::Color centerColor(static_cast<sf::Uint8>(r / n), static_cast<sf::Uint8>(g / n),
                                static_cast<sf::Uint8>(b / n), static_cast<sf::Uint8>(a / n));

    m_fillVertices.append(sf::Vertex(center, modulate(centerColor, m_color)));
    for (std::size_t i = 0; i <= n; ++i) {
        const Point& p = m_points[i % n];
        m_fillVertices.append(sf::Vertex(p.position, modulate(p.color, m_color)));
    }

    if (m_outlineWidth == 0.f)
        return;
    for (std::size_t i = 0; i <= n; ++i) {
        const Point& prev = m_points[(i + n - 1) % n];
        const Point& cur = m_points[i % n];
        const Point& next = m_points[(i + 1) % n];
        const sf::Vector2f n1 = unitNormal(prev.position, cur.position);
        const sf::Vector2f n2 = unitNormal(cur.position, next.position);
        const float factor = 1.f + (n1.x * n2.x + n1.y * n2.y);
        sf::Vector2f normal = factor != 0.f ? (n1 + n2) / factor : n1;
        // Point the normal away from the centre.
        const sf::Vector2f out = cur.position - center;
        if (normal.x * out.x + normal.y * out.y < 0.f)
            normal = -normal;
        const sf::Color c = modulate(cur.outlineColor, m_color);
        m_outlineVertices.append(sf::Vertex(cur.position, c));
        m_outlineVertices.append(sf::Vertex(cur.position + normal * m_outlineWidth, c));
    }
}

void GradientPolygon::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    update();
    states.transform *= getTransform();
    states.texture = nullptr;
    if (m_fill && m_fillVertices.getVertexCount() > 0)
        target.draw(m_fillVertices, states);
    if (m_outline && m_outlineWidth != 0.f && m_outlineVertices.getVertexCount() > 0)
        target.draw(m_outlineVertices, states);
}
