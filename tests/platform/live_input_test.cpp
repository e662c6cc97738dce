#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/live_input.h"
#include "platform/wheel_steps.h"

namespace ev = inputEvents;

namespace {

// A script step: an event at a time, or a frame tick at a time followed by
// the expected readings of one key (or button).
struct Step {
    enum Kind { Event, Frame, Lock, Unlock } kind;
    int64_t t;
    sf::Event event;
    // expected after a Frame: down / pure / timed (-1 = don't check)
    int down, pure, timed;
};

Step at(int64_t t, const sf::Event& e) { return Step{Step::Event, t, e, -1, -1, -1}; }
Step frame(int64_t t, int down, int pure, int timed) { return Step{Step::Frame, t, sf::Event{}, down, pure, timed}; }
Step lock() { return Step{Step::Lock, 0, sf::Event{}, -1, -1, -1}; }
Step unlock() { return Step{Step::Unlock, 0, sf::Event{}, -1, -1, -1}; }

struct KeyCase {
    const char* name;
    int32_t key;
    std::vector<Step> steps;
};

void runKeyCase(const KeyCase& c)
{
    LiveInput in;
    int n = 0;
    for (const Step& s : c.steps) {
        ++n;
        switch (s.kind) {
        case Step::Event: in.handle(s.event, s.t); break;
        case Step::Lock: in.setKeyLock(c.key, true); break;
        case Step::Unlock: in.setKeyLock(c.key, false); break;
        case Step::Frame:
            in.beginFrame(s.t);
            if (s.down >= 0) {
                EXPECT_EQ(in.isKeyDown(c.key), s.down == 1) << c.name << ", step " << n << " (t=" << s.t << ") down";
            }
            if (s.pure >= 0) {
                EXPECT_EQ(in.isPureKeyDown(c.key), s.pure == 1) << c.name << ", step " << n << " (t=" << s.t << ") pure";
            }
            if (s.timed >= 0) {
                EXPECT_EQ(in.isTimedKeyDown(c.key), s.timed == 1) << c.name << ", step " << n << " (t=" << s.t << ") timed";
            }
            break;
        }
    }
}

}  // namespace

TEST(LiveInput, KeyCases)
{
    const std::vector<KeyCase> cases = {
        {"lock while held reads up until release, down after a new press", KeyA,
         {at(0, ev::keyDown(KeyA)), frame(0, 1, 1, 1), lock(), frame(15, 0, 1, 0), frame(30, 0, 1, 0),
          at(40, ev::keyUp(KeyA)), frame(45, 0, 0, 0), at(50, ev::keyDown(KeyA)), frame(60, 1, 1, 1)}},
        {"Return locked: not down, but physically down", KeyReturn,
         {at(0, ev::keyDown(KeyReturn)), frame(0, 1, 1, 1), lock(), frame(15, 0, 1, -1)}},
        {"locking a released key does nothing", KeySpace,
         {frame(0, 0, 0, 0), lock(), at(10, ev::keyDown(KeySpace)), frame(15, 1, 1, 1)}},
        {"removing a lock makes the held key read down again", KeyEscape,
         {at(0, ev::keyDown(KeyEscape)), frame(0, 1, 1, 1), lock(), frame(15, 0, 1, 0), unlock(),
          frame(30, 1, 1, 0)}},
        {"held: timed at the press, at 500, 550, 600 ms, not between", KeyBack,
         {at(0, ev::keyDown(KeyBack)), frame(0, 1, 1, 1), frame(15, 1, 1, 0), frame(499, 1, 1, 0),
          frame(500, 1, 1, 1), frame(515, 1, 1, 0), frame(549, 1, 1, 0), frame(550, 1, 1, 1),
          frame(565, 1, 1, 0), frame(600, 1, 1, 1), frame(615, 1, 1, 0)}},
        {"timed ignores locks", KeyLeft,
         {at(0, ev::keyDown(KeyLeft)), frame(0, 1, 1, 1), lock(), frame(500, 0, 1, 1)}},
        {"a stall gives one repeat, not a burst", KeyRight,
         {at(0, ev::keyDown(KeyRight)), frame(0, -1, -1, 1), frame(900, -1, -1, 1), frame(915, -1, -1, 0),
          frame(949, -1, -1, 0), frame(950, -1, -1, 1)}},
        {"the system's repeat presses change nothing", KeyDown,
         {at(0, ev::keyDown(KeyDown)), frame(0, 1, 1, 1), lock(), at(20, ev::keyDown(KeyDown)),
          frame(30, 0, 1, 0), at(60, ev::keyDown(KeyDown)), frame(75, 0, 1, 0)}},
        {"a tap between two frames is invisible to down but fires timed once", KeyBack,
         {frame(0, 0, 0, 0), at(3, ev::keyDown(KeyBack)), at(8, ev::keyUp(KeyBack)), frame(15, 0, 0, 1),
          frame(30, 0, 0, 0)}},
        {"focus loss clears held keys and locks", KeyA,
         {at(0, ev::keyDown(KeyA)), frame(0, 1, 1, 1), lock(), at(5, ev::lostFocus()), frame(15, 0, 0, 0),
          at(20, ev::keyDown(KeyA)), frame(30, 1, 1, 1)}},
        {"release ends the repeat", KeyUp,
         {at(0, ev::keyDown(KeyUp)), frame(0, 1, 1, 1), at(400, ev::keyUp(KeyUp)), frame(500, 0, 0, 0),
          frame(550, 0, 0, 0)}},
    };
    for (const KeyCase& c : cases)
        runKeyCase(c);
}

TEST(LiveInput, UnknownAndOutOfRangeKeysAreIgnored)
{
    LiveInput in;
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = sf::Keyboard::Unknown;
    in.handle(e, 0);
    in.beginFrame(0);
    for (int32_t k : {0, -1, 321, 100000}) {
        EXPECT_FALSE(in.isKeyDown(k));
        EXPECT_FALSE(in.isPureKeyDown(k));
        EXPECT_FALSE(in.isTimedKeyDown(k));
        in.setKeyLock(k, true);   // must not crash
    }
    EXPECT_FALSE(in.isMouseButtonDown(7));
    EXPECT_FALSE(in.isMouseButtonDoubleClicked(-1));
}

TEST(LiveInput, DoubleClickOnTheSecondAndThirdQuickPressOnly)
{
    LiveInput in;
    struct Click {
        int64_t press;
        bool expectDouble;
    };
    // Presses at 0, 200, 350 (quick), 1000 (slow), 1400 (quick again).
    const Click clicks[] = {{0, false}, {200, true}, {350, true}, {1000, false}, {1400, true}};
    for (const Click& c : clicks) {
        in.handle(ev::mouseDown(MouseLeft, 10, 20), c.press);
        in.beginFrame(c.press + 1);
        EXPECT_EQ(in.isMouseButtonDoubleClicked(MouseLeft), c.expectDouble) << "press at " << c.press;
        EXPECT_TRUE(in.isMouseButtonDown(MouseLeft));
        in.beginFrame(c.press + 16);
        EXPECT_FALSE(in.isMouseButtonDoubleClicked(MouseLeft)) << "only one frame, press at " << c.press;
        in.handle(ev::mouseUp(MouseLeft, 10, 20), c.press + 40);
        in.beginFrame(c.press + 45);
        EXPECT_FALSE(in.isMouseButtonDown(MouseLeft));
    }
    // The interval bound is inclusive, and buttons are tracked apart.
    LiveInput two;
    two.handle(ev::mouseDown(MouseRight, 0, 0), 0);
    two.handle(ev::mouseUp(MouseRight, 0, 0), 10);
    two.handle(ev::mouseDown(MouseLeft, 0, 0), 20);
    two.handle(ev::mouseUp(MouseLeft, 0, 0), 30);
    two.handle(ev::mouseDown(MouseRight, 0, 0), DoubleClickMs);
    two.beginFrame(DoubleClickMs + 1);
    EXPECT_TRUE(two.isMouseButtonDoubleClicked(MouseRight));
    EXPECT_FALSE(two.isMouseButtonDoubleClicked(MouseLeft));
}

TEST(LiveInput, MouseButtonsLockRepeatAndPosition)
{
    LiveInput in;
    in.handle(ev::mouseMove(5, 6), 0);
    EXPECT_EQ(in.getMouseX(), 5);
    EXPECT_EQ(in.getMouseY(), 6);
    in.handle(ev::mouseDown(MouseLeft, 300, 200), 0);
    EXPECT_EQ(in.getMouseX(), 300);
    EXPECT_EQ(in.getMouseY(), 200);
    in.beginFrame(0);
    EXPECT_TRUE(in.isMouseButtonDown(MouseLeft));
    EXPECT_TRUE(in.isTimedMouseButtonDown(MouseLeft));
    in.setMouseLock(MouseLeft, true);
    in.beginFrame(15);
    EXPECT_FALSE(in.isMouseButtonDown(MouseLeft));
    EXPECT_TRUE(in.isPureMouseButtonDown(MouseLeft));
    EXPECT_FALSE(in.isTimedMouseButtonDown(MouseLeft));
    in.beginFrame(RepeatDelayMs);
    EXPECT_TRUE(in.isTimedMouseButtonDown(MouseLeft)) << "scroll-bar arrows repeat while locked";
    in.handle(ev::mouseUp(MouseLeft, 301, 202), 600);
    EXPECT_EQ(in.getMouseX(), 301);
    in.beginFrame(615);
    EXPECT_FALSE(in.isPureMouseButtonDown(MouseLeft));
    // Locking a released button does nothing.
    in.setMouseLock(MouseRight, true);
    in.handle(ev::mouseDown(MouseRight, 0, 0), 700);
    in.beginFrame(715);
    EXPECT_TRUE(in.isMouseButtonDown(MouseRight));
    // Focus loss clears buttons too.
    in.handle(ev::lostFocus(), 720);
    in.beginFrame(730);
    EXPECT_FALSE(in.isPureMouseButtonDown(MouseRight));
}

TEST(LiveInput, TextAndWheelEventsLeaveTheStateAlone)
{
    LiveInput in;
    in.handle(ev::textEntered(0xA3), 0);
    in.handle(ev::wheel(1.f, 40, 50), 0);
    in.beginFrame(0);
    for (int32_t k = 1; k < KeyCount; ++k)
        ASSERT_FALSE(in.isPureKeyDown(k));
    EXPECT_EQ(in.getMouseX(), 0);
}

TEST(Keys, TranslationKeepsTheGameNumbering)
{
    struct Row {
        sf::Keyboard::Key sf;
        int32_t code;
    };
    const Row rows[] = {
        {sf::Keyboard::A, 97},        {sf::Keyboard::C, 99},         {sf::Keyboard::Z, 122},
        {sf::Keyboard::Num0, 48},     {sf::Keyboard::Num9, 57},      {sf::Keyboard::Escape, 256},
        {sf::Keyboard::LControl, 257}, {sf::Keyboard::LShift, 258},  {sf::Keyboard::LAlt, 259},
        {sf::Keyboard::RControl, 261}, {sf::Keyboard::LBracket, 266}, {sf::Keyboard::RBracket, 267},
        {sf::Keyboard::Hyphen, 276},  {sf::Keyboard::Space, 277},    {sf::Keyboard::Enter, 278},
        {sf::Keyboard::Backspace, 279}, {sf::Keyboard::Tab, 280},    {sf::Keyboard::PageUp, 281},
        {sf::Keyboard::PageDown, 282}, {sf::Keyboard::End, 283},     {sf::Keyboard::Home, 284},
        {sf::Keyboard::Delete, 286},  {sf::Keyboard::Subtract, 288}, {sf::Keyboard::Left, 291},
        {sf::Keyboard::Right, 292},   {sf::Keyboard::Up, 293},       {sf::Keyboard::Down, 294},
        {sf::Keyboard::Numpad0, 295}, {sf::Keyboard::Numpad1, 296},  {sf::Keyboard::Numpad5, 300},
        {sf::Keyboard::Numpad9, 304}, {sf::Keyboard::F1, 305},       {sf::Keyboard::F10, 314},
        {sf::Keyboard::F12, 316},     {sf::Keyboard::F15, 319},      {sf::Keyboard::Pause, 320},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(keyFromSf(r.sf), r.code) << "sf key " << static_cast<int>(r.sf);
        EXPECT_EQ(keyToSf(r.code), r.sf) << "code " << r.code;
    }
    EXPECT_EQ(keyFromSf(sf::Keyboard::Unknown), KeyNone);
    EXPECT_EQ(keyToSf(KeyNone), sf::Keyboard::Unknown);
    EXPECT_EQ(keyToSf(200), sf::Keyboard::Unknown);
    EXPECT_EQ(KeyBack, 279);
    EXPECT_EQ(KeyF15, 319);
    EXPECT_EQ(KeyNumpad9, 304);
}

TEST(WheelSteps, WholeStepsWithTheRemainderKept)
{
    struct Row {
        float delta;
        int steps;
    };
    const Row rows[] = {{1.f, 1}, {0.4f, 0}, {0.4f, 0}, {0.4f, 1}, {-2.f, -1}, {-0.5f, -1}, {3.f, 2}};
    WheelSteps w;
    for (const Row& r : rows)
        EXPECT_EQ(w.add(r.delta), r.steps) << "delta " << r.delta;
    w.reset();
    EXPECT_EQ(w.remainder(), 0.f);
}
