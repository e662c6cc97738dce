// The input state the game reads once per frame. It is fed only from SFML
// events (handle) with the time passed in, and ticked once at the start of
// every frame (beginFrame), so every widget served in a frame sees the same
// values. Game code never polls SFML's keyboard or mouse directly.
//
// Queries:
//  - isKeyDown / isMouseButtonDown: held and not locked;
//  - isPure...: the physical state, ignoring locks;
//  - isTimed...: true on the frame of a press, then once per repeat interval
//    after the repeat delay while still held (locks are ignored);
//  - isMouseButtonDoubleClicked: true for the one frame of a press that came
//    within DoubleClickMs of the previous press of that button.
// A lock set on a held key makes it read as up until its physical release;
// locking a key that is up does nothing.
#pragma once

#include <array>
#include <cstdint>

#include <SFML/Window/Event.hpp>

namespace sf {
class Window;
}

#include "platform/keys.h"

namespace inputTiming {
constexpr int64_t RepeatDelayMs = 500;    // first repeat after a press
constexpr int64_t RepeatIntervalMs = 50;  // later repeats
constexpr int64_t DoubleClickMs = 500;    // largest gap between two presses of a double click
}
using inputTiming::DoubleClickMs;
using inputTiming::RepeatDelayMs;
using inputTiming::RepeatIntervalMs;

// Milliseconds of a monotonic clock; the time base handed to LiveInput.
int64_t steadyNowMs();

class LiveInput {
public:
    LiveInput();

    // Feeds one window event. Text, wheel and other events are ignored here.
    void handle(const sf::Event& event, int64_t nowMs);
    // Called exactly once at the start of every frame.
    void beginFrame(int64_t nowMs);

    bool isKeyDown(int32_t key) const;
    bool isPureKeyDown(int32_t key) const;
    bool isTimedKeyDown(int32_t key) const;
    void setKeyLock(int32_t key, bool locked);

    bool isMouseButtonDown(int button) const;
    bool isPureMouseButtonDown(int button) const;
    bool isTimedMouseButtonDown(int button) const;
    bool isMouseButtonDoubleClicked(int button) const;
    void setMouseLock(int button, bool locked);

    // Last known mouse position in window pixels.
    int getMouseX() const { return m_mouseX; }
    int getMouseY() const { return m_mouseY; }
    // Takes the pointer's position over the window from the system: the
    // position events report only once the mouse moves, so a program takes
    // it when its window opens (or is made again).
    void takePointerPosition(const sf::Window& window);

    // Forgets every held key and button, lock and latch (as on focus loss).
    void clear();

private:
    struct Slot {
        bool down = false;
        bool locked = false;
        bool pressLatch = false;
        bool timedNow = false;
        int64_t pressMs = 0;
        int64_t nextRepeatMs = 0;
    };
    struct ButtonSlot : Slot {
        bool hasLastPress = false;
        int64_t lastPressMs = 0;
        bool dcPending = false;
        bool dcNow = false;
    };

    static void press(Slot& s, int64_t nowMs);
    static void release(Slot& s);
    static void tick(Slot& s, int64_t nowMs);

    const Slot* key(int32_t code) const;
    const ButtonSlot* button(int b) const;

    std::array<Slot, KeyCount> m_keys;
    std::array<ButtonSlot, MouseButtonCount> m_buttons;
    int m_mouseX = 0;
    int m_mouseY = 0;
};

// Builders of window events, for tests and scripted event sources. Key codes
// are the game's own (KeyReturn, KeyA ...).
namespace inputEvents {
sf::Event keyDown(int32_t code, bool shift = false, bool control = false, bool alt = false);
sf::Event keyUp(int32_t code);
sf::Event mouseDown(int button, int x, int y);
sf::Event mouseUp(int button, int x, int y);
sf::Event mouseMove(int x, int y);
sf::Event lostFocus();
sf::Event gainedFocus();
sf::Event textEntered(uint32_t codepoint);
sf::Event wheel(float delta, int x = 0, int y = 0);
sf::Event closed();
}
