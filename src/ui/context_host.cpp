#include "ui/context_host.h"

#include <SFML/Graphics/RenderWindow.hpp>

namespace cp {

int32_t cpStandaloneHost::getWindowWidth() const
{
    if (m_width > 0) return m_width;
    return m_window ? static_cast<int32_t>(m_window->getSize().x) : 1000;
}

int32_t cpStandaloneHost::getWindowHeight() const
{
    if (m_height > 0) return m_height;
    return m_window ? static_cast<int32_t>(m_window->getSize().y) : 730;
}

void cpStandaloneHost::setWindowSize(int width, int height)
{
    if (m_window && width > 0 && height > 0)
        m_window->setSize(sf::Vector2u(static_cast<unsigned>(width), static_cast<unsigned>(height)));
}

int cpStandaloneHost::correctScreenMode(cCursorFacts&)
{
    return 4;  // interface screens: the plain cursor
}

}  // namespace cp
