// Buttons of another outline: cpShapeButton is outlined by an arbitrary
// polygon (the window resize strip) or drawn as a three-piece tab picture
// (the tabs of the tab list); cpImageButton is a picture with a bevelled
// border and a dotted focus rectangle.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include "media/big_image.h"
#include "ui/object.h"

namespace cp {

class cpShapeButton : public cpObject {
public:
    void create(cpContext* context, bool outlineOn, bool labelOn, const std::string& label, bool tabStyle,
                float x, float y, float labelDX, float labelDY, float hitInsetLeft);
    void setShape(const GradientPolygon& polygon);
    GradientPolygon copyShape() const { return polygon; }

    void setPosition(float x, float y) override;
    void setSize(float, float) override {}
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setTopColour(const sf::Color&) override {}
    void setCharacterSize(int size) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void updateLayout(const std::string& text) override;

    void measure();
    void updateBounds();
    void placeLabel();

    float getHitInsetLeft() const { return hitInsetLeft; }
    GradientPolygon& getPolygon() { return polygon; }
    void* getUserPointer() const { return userPointer; }
    void setUserPointer(void* p) { userPointer = p; }
    bool isTabStyle() const { return tabStyle; }
    void setTabStyle(bool t) { tabStyle = t; }
    bool hasLabelOutline() const { return labelOutline; }
    void setLabelOutline(bool o) { labelOutline = o; }
    void setOutlineOn(bool o) { outlineOn = o; }
    void setLabelOn(bool o) { labelOn = o; }
    sf::Sprite& getTabLeft() { return tabLeft; }
    sf::Sprite& getTabRight() { return tabRight; }
    bigimage::cBigSprite& getTabMiddle() { return tabMiddle; }
    // Loads the three tab pieces of a style folder under "Graphics/DynamicSize/".
    void loadTabPictures(const std::string& style);

private:
    GradientPolygon polygon;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    int leftPoint = 0, topPoint = 0, rightPoint = 0, bottomPoint = 0;
    bool outlineOn = false;
    bool labelOn = false;
    float labelDX = 0, labelDY = 0;
    float hitInsetLeft = 0;
    void* userPointer = nullptr;
    bool tabStyle = false;
    sf::Sprite tabLeft;
    sf::Sprite tabRight;
    bigimage::cBigSprite tabMiddle;
    bool labelOutline = false;
    bool wasHovered = false;
};

class cpImageButton : public cpObject {
public:
    void create(cpContext* context, const sf::Sprite& image, float x, float y);
    void setImage(const sf::Sprite& image);
    void setPosition(float x, float y) override;
    void setSize(float, float) override {}
    void setTopColour(const sf::Color& c) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;

    void drawDashedLine(const sf::Vector2f& from, const sf::Vector2f& to) const;
    void drawDashedFrame() const;
    void drawDashedRect(float x, float y, float w, float h) const;

private:
    sf::Sprite picture;
    bool leftHeld = false;
    bool returnHeld = false;
};

// Dotted line in pieces of two pixels, drawn with the given colour.
void drawDottedLine(sf::RenderWindow* window, const sf::Vector2f& from, const sf::Vector2f& to,
                    const sf::Color& colour);

}  // namespace cp
