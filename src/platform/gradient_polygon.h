// A convex polygon with a colour per point for its fill and for its outline:
// the gradient widget backgrounds (points 0-1 top, 2-3 bottom), bevelled
// frames and tab outlines. The fill is a fan from the centroid, whose colour
// is the average of the point colours; the outline is a band pushed outward
// by the outline width, coloured per point. The polygon's own colour
// multiplies every point colour.
//
// Include this only where shapes are drawn: it pulls SFML graphics.
#pragma once

#include <cstddef>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

class GradientPolygon : public sf::Drawable, public sf::Transformable {
public:
    GradientPolygon();

    void addPoint(const sf::Vector2f& position, const sf::Color& color = sf::Color::White,
                  const sf::Color& outlineColor = sf::Color::Black);
    void addPoint(float x, float y, const sf::Color& color = sf::Color::White,
                  const sf::Color& outlineColor = sf::Color::Black)
    {
        addPoint(sf::Vector2f(x, y), color, outlineColor);
    }

    std::size_t getPointCount() const { return m_points.size(); }
    sf::Vector2f getPointPosition(std::size_t index) const;
    sf::Color getPointColor(std::size_t index) const;
    sf::Color getPointOutlineColor(std::size_t index) const;
    void setPointPosition(std::size_t index, const sf::Vector2f& position);
    void setPointColor(std::size_t index, const sf::Color& color);
    void setPointOutlineColor(std::size_t index, const sf::Color& color);

    void setOutlineWidth(float width);
    float getOutlineWidth() const { return m_outlineWidth; }
    void enableFill(bool on);
    void enableOutline(bool on);
    bool isFillEnabled() const { return m_fill; }
    bool isOutlineEnabled() const { return m_outline; }

    // Multiplies every point colour (white leaves them as they are).
    void setColor(const sf::Color& color);
    const sf::Color& getColor() const { return m_color; }

    // A segment of the given thickness from p1 to p2 (a four-point quad).
    static GradientPolygon Line(const sf::Vector2f& p1, const sf::Vector2f& p2, float thickness,
                                const sf::Color& color, float outline = 0.f,
                                const sf::Color& outlineColor = sf::Color::Black);
    // The rectangle with corners p1 (top-left) and p2 (bottom-right); points
    // run top-left, top-right, bottom-right, bottom-left.
    static GradientPolygon Rectangle(const sf::Vector2f& p1, const sf::Vector2f& p2,
                                     const sf::Color& color, float outline = 0.f,
                                     const sf::Color& outlineColor = sf::Color::Black);
    // A circle of 40 points.
    static GradientPolygon Circle(const sf::Vector2f& center, float radius, const sf::Color& color,
                                  float outline = 0.f,
                                  const sf::Color& outlineColor = sf::Color::Black);

    static constexpr std::size_t CirclePointCount = 40;

private:
    struct Point {
        sf::Vector2f position;
        sf::Color color;
        sf::Color outlineColor;
    };

    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void update() const;

    std::vector<Point> m_points;
    float m_outlineWidth = 0.f;
    bool m_fill = true;
    bool m_outline = true;
    sf::Color m_color = sf::Color::White;

    mutable sf::VertexArray m_fillVertices;
    mutable sf::VertexArray m_outlineVertices;
    mutable bool m_dirty = true;
};
