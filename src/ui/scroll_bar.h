// A scroll bar: a plain record held by value in the widget that scrolls (its
// owner), never registered with the GUI context. Vertical or horizontal and
// 15 pixels thick, with an arrow button at each end and a thumb dragged along
// the track between them. It counts in lines: the owner gives the visible
// count and the total, hands it the live input once per frame and reads back
// the first visible line.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include "media/big_image.h"
#include "ui/button.h"

namespace cp {

class cScrollBar {
public:
    cScrollBar();

    void create(cpContext* context, int visible, int total, bool vertical, cpObject* owner, float length,
                float x, float y);
    void setCounts(int visible, int total);
    void resize(int visible, float length);
    void moveTo(float x, float y);
    sf::Vector2f getOrigin() const { return {x, y}; }
    void layout();

    int handleInput(LiveInput& input, bool blocked);
    int thumbState(LiveInput& input);
    void draw();

    void scrollBy(int lines);
    void pageForward();
    void pageBack();
    void setLine(int n);
    void setPositionClamped(float p);
    void setPosition(float p) { position = p; }
    void clampPosition();
    float scrollToStart();
    float scrollToEnd();

    int getFirstLine(bool zeroWithoutRange) const;
    int getLineByStep() const;
    float positionForLine(int n) const;
    float getPosition() const { return position; }
    float getTrackStart() const { return trackStart; }
    float getTrackEnd() const { return trackStart + trackLength - thumbLength; }
    float getThumbLength() const { return thumbLength; }
    float getStep() const { return step; }
    float getLength() const { return length; }
    int getVisible() const { return visible; }
    int getTotal() const { return total; }
    bool isAtStart() const { return position == trackStart; }
    bool isAtEnd() const { return position >= getTrackEnd(); }
    bool isDragging() const { return dragging; }
    bool isMouseOver() const { return mouseOver; }
    bool isMouseOverArrow1() const { return arrow1.isMouseOver(); }
    bool isMouseOverArrow2() const { return arrow2.isMouseOver(); }
    bool isOverhang() const { return overhang; }
    bool isMouseOverBar() const;
    bool isMouseOverTrack() const;
    bool isMouseOverThumb() const;
    bool isVertical() const { return vertical; }

    void setThumbLength(float l);
    void setArrowStep(int n) { arrowStep = n; }
    void setOverhang(bool o) { overhang = o; }
    void setDragging(bool d) { dragging = d; }
    void setMouseOver(bool m) { mouseOver = m; }
    void resetTint();
    void resetArrows();

    cpButton& getArrow1() { return arrow1; }
    cpButton& getArrow2() { return arrow2; }
    const sf::Sprite& getCap1() const { return cap1; }
    const sf::Sprite& getCap2() const { return cap2; }
    const bigimage::cBigSprite& getMiddle() const { return middle; }

private:
    void recomputeStep();
    void applyThumbRule();
    int lineFor(float p) const;
    void setTint(const sf::Color& c);
    sf::Vector2f mouse() const;

    sf::RenderWindow* window = nullptr;
    cpContext* context = nullptr;
    cpObject* owner = nullptr;
    cpButton arrow1;
    cpButton arrow2;
    float length = 0;
    float x = 0, y = 0;
    float step = 0;
    float position = 0;
    float trackLength = 0;
    float thumbLength = 0;
    float anchorX = 0, anchorY = 0;
    int visible = 0;
    int total = 0;
    bool arrowHeld = false;
    bool pageLatch = false;
    bool dragging = false;
    bool thumbPressed = false;
    float trackStart = 0;
    bool vertical = false;
    int arrowStep = 0;
    bool overhang = false;
    bool mouseOver = false;
    sf::Sprite cap1;
    sf::Sprite cap2;
    bigimage::cBigSprite middle;
};

}  // namespace cp

using cp::cScrollBar;
