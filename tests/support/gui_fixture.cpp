#include "support/gui_fixture.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Event.hpp>

namespace testsupport {

sf::RenderWindow& sharedWindow()
{
    // Never destroyed: tearing a GL context down during static destruction
    // is not safe, and the process ends right after the tests anyway.
    static sf::RenderWindow* window = nullptr;
    if (!window) {
        window = new sf::RenderWindow(
            sf::VideoMode(WindowWidth, WindowHeight, 32), "Qirth 2 tests",
            sf::Style::Titlebar | sf::Style::Close, sf::ContextSettings(24, 8, 0));
        window->setFramerateLimit(0);
        window->setVerticalSyncEnabled(false);
    }
    return *window;
}

sf::Image captureWindow(sf::RenderWindow& window)
{
    sf::Texture texture;
    const sf::Vector2u size = window.getSize();
    if (!texture.create(size.x, size.y))
        return sf::Image();
    texture.update(window);
    return texture.copyToImage();
}

}  // namespace testsupport

void GuiFixture::SetUp()
{
    m_window = &testsupport::sharedWindow();
    ASSERT_TRUE(m_window->isOpen());
    ASSERT_TRUE(m_window->setActive(true));
    sf::Event e;
    while (m_window->pollEvent(e)) {
    }
    glDisable(GL_SCISSOR_TEST);
    m_window->resetGLStates();
    m_window->setView(m_window->getDefaultView());
    m_window->clear(sf::Color::Black);
}

sf::Color GuiFixture::pixel(unsigned x, unsigned y)
{
    const sf::Image image = capture();
    if (x >= image.getSize().x || y >= image.getSize().y)
        return sf::Color::Transparent;
    return image.getPixel(x, y);
}
