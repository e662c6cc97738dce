// The GUI context's per-frame input and drawing: serving the top-level
// widgets in z-order, closing pop-ups that lost the focus, the drag states,
// the mouse cursor.
#include "ui/gui_context.h"

#include <algorithm>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>

#include "ui/cursor_mode.h"
#include "ui/file_selection_box.h"
#include "base/game_options.h"
#include "media/image_manager.h"
#include "ui/tooltip.h"
#include "ui/widget_kinds.h"
#include "platform/live_input.h"
#include "ui/labelled_window.h"
#include "ui/object.h"

namespace cp {

using namespace widgetKinds;

void cpContext::trackMouse(LiveInput& input)
{
    if (m_window && m_window->getSize().x != 0 && m_window->getSize().y != 0) {
        const sf::Vector2f p =
            m_window->mapPixelToCoords(sf::Vector2i(input.getMouseX(), input.getMouseY()));
        m_mouseX = p.x;
        m_mouseY = p.y;
    }
    m_mouseMoved = (m_mouseX != m_lastMouseX || m_mouseY != m_lastMouseY);
    m_lastMouseX = m_mouseX;
    m_lastMouseY = m_mouseY;
    placeTooltip();
    showTooltip("", false, 0.f, 0.f);
}

void cpContext::placeTooltip()
{
    if (!m_tooltip)
        return;
    const float W = m_window ? static_cast<float>(m_window->getSize().x) : 1000.f;
    const float H = m_window ? static_cast<float>(m_window->getSize().y) : 730.f;
    float tx = m_mouseX + 30.f;
    float ty = m_mouseY + 18.f;
    const float h = m_tooltip->getHeight();
    const float w = m_tooltip->getWidth();
    if (static_cast<float>(static_cast<int>(ty)) + static_cast<float>(static_cast<int>(h)) >= H)
        ty = m_mouseY - h - 10.f;
    if (static_cast<float>(static_cast<int>(tx)) + static_cast<float>(static_cast<int>(w)) - 1.f >= W)
        tx = W - w - 2.f;
    m_tooltip->setPosition(tx, ty);
}

void cpContext::closeLostFocusPopups()
{
    const std::vector<cpObject*> all = m_inputList;
    for (cpObject* w : all) {
        const int code = w->getTypeCode();
        if (code != 3 && code != 23 && code != 14)
            continue;
        if (w->hasFocus() || !popupOpenWithoutFocus(w))
            continue;
        if (code == 3 || code == 23) {
            cpObject* p = w->getParent();
            auto* window = (p && p->getTypeCode() == 9) ? dynamic_cast<cpLabelledWindow*>(p) : nullptr;
            if (window) {
                if (window->isKeepListsOpen())
                    continue;
                bool childShown = false;
                for (cpLabelledWindow* cw : window->getChildWindows())
                    if (cw && cw->isShown())
                        childShown = true;
                if (childShown)
                    continue;
                if (window->isShown() && window->isInsideHiddenWindow())
                    continue;
            }
        }
        closePopup(w);
    }
}

void cpContext::update(LiveInput& input)
{
    m_liveInput = &input;
    input.beginFrame(getClockMs());
    // 1
    m_host->getWindowsServedThisFrame().clear();
    // 2: screenshot key
    if (input.isPureKeyDown(KeyLAlt) && input.isKeyDown(KeyX)) {
        input.setKeyLock(KeyX, true);
        saveScreenshot();
    }
    // 3
    m_busy = false;
    m_inputList = m_orderList;
    m_widgetCount = static_cast<int32_t>(m_inputList.size());
    // 4
    trackMouse(input);
    // 5
    if (m_windowMoving) {
        if (m_movingWindow)
            static_cast<cpObject*>(m_movingWindow)->handleInput(input);
        m_busy = false;
    } else {
        for (int i = 0; i < m_widgetCount; ++i) {
            cpObject* w = m_inputList[static_cast<size_t>(i)];
            // Widgets with a parent are served by their window. Their hover
            // marks from the last frame must not take the mouse away from
            // the window that is about to serve them.
            const bool served = w->isShown() && w->isEnabled() && !w->getParent();
            if (served)
                w->handleInput(input);
            if (m_widgetCount <= i || i >= static_cast<int>(m_inputList.size()))
                break;
            cpObject* now = m_inputList[static_cast<size_t>(i)];
            if (served && (now->isMouseOver() || now->isInputConsumed()))
                m_busy = true;
        }
    }
    // 6
    closeLostFocusPopups();
    // 7: left button
    if (input.isPureMouseButtonDown(0)) {
        ++m_leftHeldFrames;
        m_leftPressed = true;
        if (m_leftHeldFrames >= 4) {
            if (m_busy) {
                if (m_leftDragState == 0)
                    m_leftDragState = 2;
            } else if (!m_scrollThumbDrag && m_leftDragState == 0) {
                for (cpObject* w : m_inputList)
                    w->setFocused(false);
                m_leftDragState = 1;
            }
        } else if (!m_busy && !m_scrollThumbDrag && m_leftDragState == 0) {
            for (cpObject* w : m_inputList)
                w->setFocused(false);
        }
    } else {
        m_leftDragState = 0;
        m_leftHeldFrames = 0;
        m_leftPressed = false;
    }
    // 8: right button
    if (input.isPureMouseButtonDown(1)) {
        ++m_rightHeldFrames;
        m_rightPressed = true;
        if (m_rightHeldFrames >= 4) {
            if (m_busy) {
                if (m_rightDragState == 0)
                    m_rightDragState = 2;
            } else if (!m_scrollThumbDrag && m_rightDragState == 0) {
                m_rightDragState = 1;
            }
        }
    } else {
        m_rightDragState = 0;
        m_rightHeldFrames = 0;
        m_rightPressed = false;
    }
}

// ---------------------------------------------------------------------------
// Drawing

bool cpContext::isFileDraggedInServedWindow() const
{
    // A window served this frame may have gone since: only the registered
    // boxes are asked, the served list is only compared with.
    const std::vector<cpLabelledWindow*>& served = m_host->getWindowsServedThisFrame();
    for (cpObject* w : m_orderList) {
        if (w->getTypeCode() != TypeFileSelectionBox)
            continue;
        auto* box = dynamic_cast<cpFileSelectionBox*>(w);
        if (box && fileSelectionBoxIsDragging(*box) &&
            std::find(served.begin(), served.end(), box) != served.end())
            return true;
    }
    return false;
}


void cpContext::draw()
{
    if (!m_window)
        return;
    m_window->setActive(true);
    glDisable(GL_SCISSOR_TEST);
    // 1
    m_window->clear(sf::Color::Black);
    // 2
    for (int i = static_cast<int>(m_orderList.size()) - 1; i >= 0; --i) {
        cpObject* w = m_orderList[static_cast<size_t>(i)];
        if (w->getParent())
            continue;
        if (m_windowMoving && w->hasFocus())
            w->render();
        else
            w->draw();
    }
    // 3: the screen mode kept in the battle state is corrected from what is
    // on the screen and written back. The context knows the file drags; the
    // host adds what only the game knows.
    cCursorFacts facts;
    facts.dragging = isFileDraggedInServedWindow();
    facts.keepCursorWhenMovingItems = m_options && m_options->displayCursorWhenMovingItems == 1;
    const int mode = m_host->correctScreenMode(facts);
    // 4
    if (!isCursorDrawn(mode, facts))
        return;
    // 5, 6
    const bool pressed = m_leftPressed || m_rightPressed;
    m_cursorPicture = cursorPictureFor(mode, pressed);
    sf::Sprite cursor = m_imageManager->getSprite(m_cursorPicture);
    cursor.setPosition(m_mouseX, m_mouseY);
    if (cursor.getTexture())
        m_window->draw(cursor);
    // 7
    drawTooltip();
}

}  // namespace cp
