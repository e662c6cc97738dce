// Scissor clipping in window pixels with a top-left origin (SFML has none).
// ScissorBox clips while it lives and then restores the clipping that was in
// force before it, so boxes nest.
#pragma once

namespace scissor {
// Clips drawing to (x, y, w, h) in window pixels, y counted from the top.
void enable(int x, int y, int w, int h, unsigned windowHeight);
void disable();
bool isEnabled();
}

class ScissorBox {
public:
    ScissorBox(int x, int y, int w, int h, unsigned windowHeight);
    ~ScissorBox();
    ScissorBox(const ScissorBox&) = delete;
    ScissorBox& operator=(const ScissorBox&) = delete;

private:
    bool m_wasEnabled;
    int m_previous[4];
};
