// Phase-in pictures: fade counts, hold, fade-out, prompt blinking and skips,
// stepped frame by frame.
#include "ui/phase_in_picture.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {
// Runs updates until the predicate holds; returns the update number (1-based).
template <class F>
int updatesUntil(cPhaseInBigSprite& p, LiveInput& input, F done, int limit = 1000)
{
    for (int n = 1; n <= limit; ++n) {
        p.handleInput(input);
        if (done()) return n;
    }
    return -1;
}
}  // namespace

TEST_F(WidgetTest, PhaseInCountsWithHoldAndFadeOut)
{
    struct Case {
        bool fadeOut;
        int hold;
        int fullAt, fadingAt, finishedAt;
    };
    const Case cases[] = {{true, 40, 64, 104, 168}, {false, 40, 64, -1, 104}, {false, 0, 64, -1, 64}};
    for (const Case& c : cases) {
        cPhaseInBigSprite p;
        p.create(context.get(), "Logo", nullptr, "Graphics/Title/DoubleSizeLogo.png", 180, 205);
        ASSERT_EQ(640.f, p.getWidth());
        context->unregisterWidget(&p, true);  // served by hand
        p.startFade(0, 4);
        p.setFadeOut(c.fadeOut, c.hold);
        int n = 0, full = -1, fading = -1, finished = -1, firstDrop = -1;
        while (n < 400 && finished < 0) {
            ++n;
            p.handleInput(input);
            if (full < 0 && p.getAlpha() == 255) full = n;
            if (fading < 0 && p.isFadingOut()) fading = n;
            if (fading > 0 && firstDrop < 0 && p.getAlpha() < 255) firstDrop = n;
            if (p.isFinished()) finished = n;
        }
        EXPECT_EQ(c.fullAt, full) << c.hold;
        EXPECT_EQ(c.fadingAt, fading) << c.hold;
        if (c.fadeOut) {
            EXPECT_EQ(c.fadingAt + 1, firstDrop);
        }
        EXPECT_EQ(c.finishedAt, finished) << c.hold;
    }
}

TEST_F(WidgetTest, PhaseInStartDelayAndHiddenPictureWaits)
{
    cPhaseInBigSprite p;
    p.create(context.get(), "Splash", nullptr, "Graphics/Title/Splash1000x730.png", 0, 0);
    context->unregisterWidget(&p, true);
    p.startFade(100, 2);
    for (int i = 0; i < 100; ++i) p.handleInput(input);
    EXPECT_EQ(0, p.getAlpha());
    p.handleInput(input);
    EXPECT_EQ(2, p.getAlpha()) << "the first visible step is the 101st";
    p.setShown(false);
    EXPECT_EQ(StateIdle, p.handleInput(input));
    EXPECT_EQ(2, p.getAlpha()) << "a hidden picture does not advance";
}

TEST_F(WidgetTest, PhaseInPromptBlinksAfterItsDelay)
{
    cPhaseInBigSprite p;
    p.create(context.get(), "Splash", nullptr, "Graphics/Title/Splash1000x730.png", 0, 0);
    context->unregisterWidget(&p, true);
    p.startFade(0, 5);
    p.setPrompt(true, 210, true);
    std::vector<bool> visible;
    for (int i = 0; i < 300; ++i) {
        p.handleInput(input);
        visible.push_back(p.isPromptVisible());
    }
    EXPECT_FALSE(visible[208]);
    EXPECT_TRUE(visible[209]) << "shows after the 210th update";
    EXPECT_TRUE(visible[228]);
    EXPECT_FALSE(visible[229]);
    EXPECT_FALSE(visible[248]);
    EXPECT_TRUE(visible[249]);
    EXPECT_FALSE(p.isFinished()) << "a prompted picture waits for its owner";

    // Off hides it; on again shows it at once without a new delay.
    p.setPrompt(false, 0, false);
    EXPECT_FALSE(p.isPromptVisible());
    p.setPrompt(true, 210, false);
    while (!p.isPromptVisible()) p.handleInput(input);
    SUCCEED();

    // A zero delay takes the start delay.
    cPhaseInBigSprite q;
    q.create(context.get(), "Q", nullptr, "Graphics/Title/Splash1000x730.png", 0, 0);
    context->unregisterWidget(&q, true);
    q.startFade(7, 5);
    q.setPrompt(true, 0, true);
    EXPECT_EQ(7, updatesUntil(q, input, [&] { return q.isPromptVisible(); }));
}

TEST_F(WidgetTest, PhaseInRecordsEachSkipOnce)
{
    cPhaseInBigSprite p;
    p.create(context.get(), "Logo", nullptr, "Graphics/Title/DoubleSizeLogo.png", 180, 205);
    p.setSkippable(true);
    p.startFade(0, 2);
    context->syncObjectLists();
    keyDown(KeySpace);
    frame();
    EXPECT_TRUE(p.wasSpacePressed());
    frame();
    EXPECT_FALSE(p.wasSpacePressed()) << "the held key was locked";
    keyUp(KeySpace);
    keyDown(KeyReturn);
    frame();
    EXPECT_TRUE(p.takeSkipInput());
    EXPECT_FALSE(p.takeSkipInput());
    keyUp(KeyReturn);
    frame();

    cPhaseInSprite s;
    s.create(context.get(), "Old logo", nullptr, sf::Sprite(), 0, 0);
    s.setSkippable(true);
    context->syncObjectLists();
    keyDown(KeyReturn);
    frame();
    EXPECT_FALSE(s.wasEscapePressed() || s.wasSpacePressed() || s.wasLeftClicked()) << "Return never skips it";
    keyUp(KeyReturn);
    frame();
}
