// A GUI context on the shared test window, driven by injected input and a
// clock stepped by hand: each frame() advances 15 ms and runs the context's
// per-frame input, exactly as the main loop does.
#pragma once

#include <memory>

#include <unistd.h>

#include "ui/gui_context.h"
#include "platform/live_input.h"
#include "support/gui_fixture.h"
#include "support/test_paths.h"

class WidgetTest : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_EQ(0, chdir(testsupport::programFolder().c_str()));
        context = std::make_unique<cp::cpContext>();
        auto clockOwned = std::make_unique<cp::cpManualClock>();
        clock = clockOwned.get();
        clock->set(1000);
        context->setClock(std::move(clockOwned));
        context->init(&window(), nullptr);
        frame();
    }

    void TearDown() override { context.reset(); }

    // One frame: the clock moves on and the context serves its widgets.
    void frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock->advance(15);
            context->update(input);
        }
    }
    void send(const sf::Event& e) { input.handle(e, clock->nowMs()); }
    void moveMouse(int x, int y) { send(inputEvents::mouseMove(x, y)); }
    void pressLeft(int x, int y) { send(inputEvents::mouseDown(MouseLeft, x, y)); }
    void releaseLeft(int x, int y) { send(inputEvents::mouseUp(MouseLeft, x, y)); }
    void pressRight(int x, int y) { send(inputEvents::mouseDown(MouseRight, x, y)); }
    void releaseRight(int x, int y) { send(inputEvents::mouseUp(MouseRight, x, y)); }
    void keyDown(int32_t k) { send(inputEvents::keyDown(k)); }
    void keyUp(int32_t k) { send(inputEvents::keyUp(k)); }
    // Move, press and release over a point, one frame each.
    void click(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pressLeft(x, y);
        frame();
        releaseLeft(x, y);
        frame();
    }
    void tapKey(int32_t k)
    {
        keyDown(k);
        frame();
        keyUp(k);
        frame();
    }
    void typeText(const std::string& bytes)
    {
        for (unsigned char c : bytes) context->dispatchEvent(inputEvents::textEntered(c));
    }
    // Draws every widget as the main loop does (without showing the frame).
    void drawFrame() { context->draw(); }

    std::unique_ptr<cp::cpContext> context;
    cp::cpManualClock* clock = nullptr;
    LiveInput input;
};
