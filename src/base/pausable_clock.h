#pragma once
// A clock that can be paused: elapsed seconds accumulate across pauses.
#include <cstdint>

#include <SFML/System/Clock.hpp>

class cPausableClock {
public:
    explicit cPausableClock(bool paused = false) : m_paused(paused ? 1 : 0) {}
    void start(bool paused);
    void pause();
    void resume();
    float getElapsed() const;

private:
    uint8_t m_paused = 0;
    float m_accumulated = 0.0f;
    sf::Clock m_clock;
};
