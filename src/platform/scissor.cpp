#include "platform/scissor.h"

#include <SFML/OpenGL.hpp>

namespace scissor {

void enable(int x, int y, int w, int h, unsigned windowHeight)
{
    if (w < 0)
        w = 0;
    if (h < 0)
        h = 0;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, static_cast<int>(windowHeight) - y - h, w, h);
}

void disable() { glDisable(GL_SCISSOR_TEST); }

bool isEnabled() { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

}  // namespace scissor

ScissorBox::ScissorBox(int x, int y, int w, int h, unsigned windowHeight)
    : m_wasEnabled(scissor::isEnabled()), m_previous{0, 0, 0, 0}
{
    glGetIntegerv(GL_SCISSOR_BOX, m_previous);
    scissor::enable(x, y, w, h, windowHeight);
}

ScissorBox::~ScissorBox()
{
    glScissor(m_previous[0], m_previous[1], m_previous[2], m_previous[3]);
    if (!m_wasEnabled)
        glDisable(GL_SCISSOR_TEST);
}
