#include "base/pausable_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(PausableClock, HoldsStillWhilePaused)
{
    cPausableClock clock;
    clock.start(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    clock.pause();
    const float held = clock.getElapsed();
    EXPECT_GT(held, 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(clock.getElapsed(), held);
    clock.resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(clock.getElapsed(), held);
}
