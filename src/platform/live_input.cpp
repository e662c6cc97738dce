#include "platform/live_input.h"

#include <chrono>

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

int64_t steadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LiveInput::LiveInput() = default;

void LiveInput::takePointerPosition(const sf::Window& window)
{
    const sf::Vector2i p = sf::Mouse::getPosition(window);
    m_mouseX = p.x;
    m_mouseY = p.y;
}

void LiveInput::press(Slot& s, int64_t nowMs)
{
    s.down = true;
    s.pressLatch = true;
    s.pressMs = nowMs;
}

void LiveInput::release(Slot& s)
{
    s.down = false;
    s.locked = false;   // a lock ends at the physical release
}

void LiveInput::tick(Slot& s, int64_t nowMs)
{
    if (s.pressLatch) {
        s.timedNow = true;
        s.nextRepeatMs = s.pressMs + RepeatDelayMs;
    } else if (s.down && nowMs >= s.nextRepeatMs) {
        s.timedNow = true;
        // At most one repeat per frame, and no burst after a stall.
        while (s.nextRepeatMs <= nowMs)
            s.nextRepeatMs += RepeatIntervalMs;
    } else {
        s.timedNow = false;
    }
    s.pressLatch = false;
}

void LiveInput::handle(const sf::Event& e, int64_t nowMs)
{
    switch (e.type) {
    case sf::Event::KeyPressed: {
        const int32_t code = keyFromSf(e.key.code);
        if (code <= KeyNone || code >= KeyCount)
            return;
        Slot& s = m_keys[code];
        if (s.down)
            return;   // the system's own auto-repeat
        press(s, nowMs);
        break;
    }
    case sf::Event::KeyReleased: {
        const int32_t code = keyFromSf(e.key.code);
        if (code <= KeyNone || code >= KeyCount)
            return;
        release(m_keys[code]);
        break;
    }
    case sf::Event::MouseButtonPressed: {
        m_mouseX = e.mouseButton.x;
        m_mouseY = e.mouseButton.y;
        const int b = static_cast<int>(e.mouseButton.button);
        if (b < 0 || b >= MouseButtonCount)
            return;
        ButtonSlot& s = m_buttons[b];
        if (s.down)
            return;
        press(s, nowMs);
        s.dcPending = s.hasLastPress && nowMs - s.lastPressMs <= DoubleClickMs;
        s.hasLastPress = true;
        s.lastPressMs = nowMs;
        break;
    }
    case sf::Event::MouseButtonReleased: {
        m_mouseX = e.mouseButton.x;
        m_mouseY = e.mouseButton.y;
        const int b = static_cast<int>(e.mouseButton.button);
        if (b < 0 || b >= MouseButtonCount)
            return;
        release(m_buttons[b]);
        break;
    }
    case sf::Event::MouseMoved:
        m_mouseX = e.mouseMove.x;
        m_mouseY = e.mouseMove.y;
        break;
    case sf::Event::LostFocus:
        // No releases arrive for keys held while the window is unfocused.
        clear();
        break;
    default:
        break;
    }
}

void LiveInput::beginFrame(int64_t nowMs)
{
    for (Slot& s : m_keys)
        tick(s, nowMs);
    for (ButtonSlot& s : m_buttons) {
        tick(s, nowMs);
        s.dcNow = s.dcPending;
        s.dcPending = false;
    }
}

void LiveInput::clear()
{
    for (Slot& s : m_keys)
        s = Slot();
    for (ButtonSlot& s : m_buttons)
        s = ButtonSlot();
}

const LiveInput::Slot* LiveInput::key(int32_t code) const
{
    if (code <= KeyNone || code >= KeyCount)
        return nullptr;
    return &m_keys[code];
}

const LiveInput::ButtonSlot* LiveInput::button(int b) const
{
    if (b < 0 || b >= MouseButtonCount)
        return nullptr;
    return &m_buttons[b];
}

bool LiveInput::isKeyDown(int32_t code) const
{
    const Slot* s = key(code);
    return s && s->down && !s->locked;
}

bool LiveInput::isPureKeyDown(int32_t code) const
{
    const Slot* s = key(code);
    return s && s->down;
}

bool LiveInput::isTimedKeyDown(int32_t code) const
{
    const Slot* s = key(code);
    return s && s->timedNow;
}

void LiveInput::setKeyLock(int32_t code, bool locked)
{
    if (code <= KeyNone || code >= KeyCount)
        return;
    Slot& s = m_keys[code];
    if (!locked)
        s.locked = false;
    else if (s.down)
        s.locked = true;   // locking a key that is up would swallow its next press
}

bool LiveInput::isMouseButtonDown(int b) const
{
    const ButtonSlot* s = button(b);
    return s && s->down && !s->locked;
}

bool LiveInput::isPureMouseButtonDown(int b) const
{
    const ButtonSlot* s = button(b);
    return s && s->down;
}

bool LiveInput::isTimedMouseButtonDown(int b) const
{
    const ButtonSlot* s = button(b);
    return s && s->timedNow;
}

bool LiveInput::isMouseButtonDoubleClicked(int b) const
{
    const ButtonSlot* s = button(b);
    return s && s->dcNow;
}

void LiveInput::setMouseLock(int b, bool locked)
{
    if (b < 0 || b >= MouseButtonCount)
        return;
    ButtonSlot& s = m_buttons[b];
    if (!locked)
        s.locked = false;
    else if (s.down)
        s.locked = true;
}

namespace inputEvents {

sf::Event keyDown(int32_t code, bool shift, bool control, bool alt)
{
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = keyToSf(code);
    e.key.shift = shift;
    e.key.control = control;
    e.key.alt = alt;
    e.key.system = false;
    return e;
}

sf::Event keyUp(int32_t code)
{
    sf::Event e{};
    e.type = sf::Event::KeyReleased;
    e.key.code = keyToSf(code);
    return e;
}

static sf::Event mouseButtonEvent(sf::Event::EventType type, int button, int x, int y)
{
    sf::Event e{};
    e.type = type;
    e.mouseButton.button = static_cast<sf::Mouse::Button>(button);
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

sf::Event mouseDown(int button, int x, int y)
{
    return mouseButtonEvent(sf::Event::MouseButtonPressed, button, x, y);
}

sf::Event mouseUp(int button, int x, int y)
{
    return mouseButtonEvent(sf::Event::MouseButtonReleased, button, x, y);
}

sf::Event mouseMove(int x, int y)
{
    sf::Event e{};
    e.type = sf::Event::MouseMoved;
    e.mouseMove.x = x;
    e.mouseMove.y = y;
    return e;
}

sf::Event lostFocus()
{
    sf::Event e{};
    e.type = sf::Event::LostFocus;
    return e;
}

sf::Event gainedFocus()
{
    sf::Event e{};
    e.type = sf::Event::GainedFocus;
    return e;
}

sf::Event textEntered(uint32_t codepoint)
{
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = codepoint;
    return e;
}

sf::Event wheel(float delta, int x, int y)
{
    sf::Event e{};
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
    e.mouseWheelScroll.delta = delta;
    e.mouseWheelScroll.x = x;
    e.mouseWheelScroll.y = y;
    return e;
}

sf::Event closed()
{
    sf::Event e{};
    e.type = sf::Event::Closed;
    return e;
}

}  // namespace inputEvents
