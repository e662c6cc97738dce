#pragma once
// Small records a creature token embeds: the icons of its creature's effects
// and the options of its last path search.
#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

#include "base/flagged_int.h"
#include "base/rectangles.h"

class cEffectIcon {
public:
    int32_t getEffectIndex() const { return effectIndex; }
    void setEffectIndex(int32_t v) { effectIndex = v; }
    int32_t getLeft() const { return left; }
    void setLeft(int32_t v) { left = v; }
    int32_t getTop() const { return top; }
    void setTop(int32_t v) { top = v; }
    int32_t getRight() const { return right; }
    void setRight(int32_t v) { right = v; }
    int32_t getBottom() const { return bottom; }
    void setBottom(int32_t v) { bottom = v; }
    sf::Sprite& getSprite() { return iconSprite; }
    std::string getText() const { return iconText; }
    void setText(const std::string& v) { iconText = v; }

private:
    int32_t effectIndex = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    sf::Sprite iconSprite;
    std::string iconText;
};

class cEffectIconList {
public:
    int32_t getCount() const { return static_cast<int32_t>(icons.size()); }
    cEffectIcon& getAt(int32_t i) { return icons[static_cast<size_t>(i)]; }
    const cEffectIcon& getAt(int32_t i) const { return icons[static_cast<size_t>(i)]; }
    // n default entries in place of the old ones.
    void rebuild(int32_t n)
    {
        icons.clear();
        icons.resize(static_cast<size_t>(n < 0 ? 0 : n));
    }
    bool isStale() const { return iconsStale != 0; }
    void setStale(bool v) { iconsStale = v ? 1 : 0; }

private:
    std::vector<cEffectIcon> icons;
    uint8_t iconsStale = 0;
};

// The options of a token's last path search, written by the search and read
// back by the movement-path code; this record only keeps them.
class cPathSearchState {
public:
    static constexpr int kFlagCount = 9;

    // The search's target area, or four zeros without one.
    void setTargetArea(const cFlaggedRect* area)
    {
        if (area)
            target = *area;
        else
            target = cFlaggedRect();
    }
    const cFlaggedRect& getTargetArea() const { return target; }

    uint8_t leadFlags[2] = {0, 0};
    cFlaggedRect target;
    int32_t firstValue = 0;
    cFlaggedInt flaggedValue;
    uint8_t flags[kFlagCount] = {0, 0, 0, 0, 0, 0, 1, 1, 0};
    int32_t secondValue = 0;
    uint8_t tailFlags[3] = {0, 0, 0};
};
