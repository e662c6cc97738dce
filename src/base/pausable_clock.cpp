#include "base/pausable_clock.h"

void cPausableClock::start(bool paused)
{
    m_paused = paused ? 1 : 0;
    m_accumulated = 0.0f;
    m_clock.restart();
}

void cPausableClock::pause()
{
    if (m_paused) return;
    m_paused = 1;
    m_accumulated += m_clock.getElapsedTime().asSeconds();
}

void cPausableClock::resume()
{
    if (!m_paused) return;
    m_clock.restart();
    m_paused = 0;
}

float cPausableClock::getElapsed() const
{
    return m_paused ? m_accumulated : m_accumulated + m_clock.getElapsedTime().asSeconds();
}
