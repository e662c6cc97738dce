// Turns mouse-wheel deltas (floats; fractional on smooth-scrolling devices)
// into whole steps, keeping the remainder for the next event. Feed it only
// vertical-wheel events: each notch arrives twice in SFML, once as a
// MouseWheelMoved and once as a MouseWheelScrolled event.
#pragma once

#include <cmath>

class WheelSteps {
public:
    // The whole steps this delta completes (positive = away from the user).
    int add(float delta)
    {
        m_remainder += delta;
        const float whole = std::trunc(m_remainder);
        m_remainder -= whole;
        return static_cast<int>(whole);
    }
    void reset() { m_remainder = 0.f; }
    float remainder() const { return m_remainder; }

private:
    float m_remainder = 0.f;
};
