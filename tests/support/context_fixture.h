// A GUI context on the shared test window, run from the program folder and
// driven by injected input and a clock stepped by hand: each frame() advances
// 15 ms and runs the context's per-frame input, as the main loop does.
#pragma once

#include <memory>

#include <unistd.h>

#include "ui/gui_context.h"
#include "platform/live_input.h"
#include "support/gui_fixture.h"
#include "support/test_paths.h"

class ContextFixture : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_EQ(chdir(testsupport::programFolder().c_str()), 0);
        ctx = std::make_unique<cp::cpContext>();
        auto manual = std::make_unique<cp::cpManualClock>();
        clock = manual.get();
        ctx->setClock(std::move(manual));
        ctx->init(&window(), host());
    }
    // The program the context serves; null: the context's standalone host.
    virtual cp::cpHost* host() { return nullptr; }
    void TearDown() override { ctx.reset(); }
    void frame()
    {
        clock->advance(15);
        ctx->update(input);
    }

    std::unique_ptr<cp::cpContext> ctx;
    cp::cpManualClock* clock = nullptr;
    LiveInput input;
};
