// Fixture for tests that need a window and a GL context (run under Xvfb).
// One 1000 x 730 window is shared by every test of the process; each test
// starts with the default view, scissor off, an active context and the window
// cleared to black.
#pragma once

#include <gtest/gtest.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

namespace testsupport {

constexpr unsigned WindowWidth = 1000;
constexpr unsigned WindowHeight = 730;

// The shared window, created on first use.
sf::RenderWindow& sharedWindow();

// What the window's back buffer holds now (draw, then capture before display()).
sf::Image captureWindow(sf::RenderWindow& window);

}  // namespace testsupport

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override;

    sf::RenderWindow& window() { return *m_window; }
    sf::Image capture() { return testsupport::captureWindow(*m_window); }
    // One pixel of the back buffer, window coordinates with a top-left origin.
    sf::Color pixel(unsigned x, unsigned y);

private:
    sf::RenderWindow* m_window = nullptr;
};
