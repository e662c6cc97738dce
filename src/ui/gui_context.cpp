#include "ui/gui_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Event.hpp>

#include <boost/filesystem.hpp>

#include "media/big_image_manager.h"
#include "base/dice.h"
#include "base/game_options.h"
#include "base/program_texts.h"
#include "media/image_manager.h"
#include "media/music.h"
#include "ui/screenshot.h"
#include "media/sound_effects.h"
#include "base/text_helpers.h"
#include "ui/tooltip.h"
#include "ui/widget_kinds.h"
#include "platform/gradient_polygon.h"
#include "platform/live_input.h"
#include "platform/paths.h"
#include "platform/platform_helpers.h"
#include "ui/outlined_text.h"
#include "ui/labelled_window.h"
#include "ui/object.h"

namespace cp {

using namespace widgetKinds;

int64_t cpSteadyClock::nowMs() const { return steadyNowMs(); }

namespace {

// Sprite sheets cut at initialisation, in the order they are cut.
struct SheetRow {
    const char* path;
    int cellWidth;
    int cellHeight;
};
const SheetRow kInitialSheets[] = {
    {"Graphics/Particles/Explosion.png", 96, 96},
    {"Graphics/Particles/Gas.png", 96, 96},
    {"Graphics/Particles/Sparkle.png", 96, 96},
    {"Graphics/Particles/Stars.png", 96, 96},
    {"Graphics/Particles/StarsDouble.png", 96, 96},
    {"Graphics/Combat/EnergyWall68x68WithGlows.png", 68, 68},
    {"Graphics/Combat/Rainbow68x68.png", 68, 68},
    {"Graphics/Combat/Flies.png", 128, 76},
    {"Graphics/Combat/FliesRed.png", 128, 76},
    {"Graphics/Combat/FliesBlack.png", 128, 76},
    {"Graphics/Combat/Butterfly-Red-128x86.png", 128, 86},
    {"Graphics/Combat/Butterfly-Yellow-128x86.png", 128, 86},
    {"Graphics/Combat/Butterfly-Purple-128x86.png", 128, 86},
    {"Graphics/Combat/Bugs-And-Snakes-48x48.png", 48, 48},
    {"Graphics/Combat/Grease136x68.png", 68, 68},
    {"Graphics/Combat/Quicksand136x68.png", 68, 68},
    {"Graphics/Combat/Web192x96.png", 96, 96},
    {"Graphics/Combat/Entangle96x96.png", 96, 96},
    {"Graphics/Combat/SpikeGrowth96x96.png", 96, 96},
    {"Graphics/Glows/Smoke48x96.png", 48, 96},
    {"Graphics/Combat/Sleep48x48.png", 48, 48},
    {"Graphics/Combat/Fascinated72x72.png", 72, 72},
    {"Graphics/Combat/Cowering72x72.png", 72, 72},
    {"Graphics/Combat/Nauseated72x72.png", 72, 72},
    {"Graphics/Combat/Stunned72x72.png", 72, 72},
    {"Graphics/Combat/Dazed72x72.png", 72, 72},
    {"Graphics/Combat/Paralysed72x72.png", 72, 72},
    {"Graphics/Combat/Paralysed144x144.png", 144, 144},
    {"Graphics/Combat/HideousLaughter72x72.png", 72, 72},
    {"Graphics/Combat/HideousLaughter144x144.png", 144, 144},
    {"Graphics/Combat/Forcecage72x72.png", 72, 72},
    {"Graphics/Combat/Forcecage144x144.png", 144, 144},
    {"Graphics/Combat/Confused48x48.png", 48, 48},
    {"Graphics/Combat/Berserk48x48.png", 48, 48},
    {"Graphics/Combat/Controlled48x48.png", 48, 48},
    {"Graphics/Combat/Dancing48x48.png", 48, 48},
    {"Graphics/Glows/TinySparkle64x64.png", 64, 64},
    {"Graphics/Icons1.png", 16, 16},
    {"Graphics/Icons2.png", 32, 32},
    {"Graphics/Icons3.png", 16, 16},
    {"Graphics/Icons4.png", 16, 16},
    {"Graphics/FieldOfViewEdge.png", 64, 64},
    {"Graphics/Text/10x12.png", 10, 12},
    {"Graphics/MiniMap/1.png", 2, 2},
};

bool hasAncestor(const cpObject* w, const cpObject* ancestor)
{
    for (const cpObject* p = w ? w->getParent() : nullptr; p; p = p->getParent())
        if (p == ancestor)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and initialisation

cpContext::cpContext()
    : m_imageManager(std::make_unique<ImageManager>()),
      m_bigImageManager(std::make_unique<BigImageManager>()),
      m_soundManager(std::make_unique<soundManager::SoundBufferManager>()),
      m_musicManager(std::make_unique<soundManager::cMusicFileManager>()),
      m_clock(std::make_unique<cpSteadyClock>()),
      m_options(std::make_unique<cGameOptions>()),
      m_background(std::make_unique<GradientPolygon>()),
      m_view(std::make_unique<sf::View>(sf::FloatRect(0.f, 0.f, 1000.f, 1000.f)))
{
    m_options->setDefaults();
    m_ownRandom.seed(makeRandomSeed());
    m_clockStartMs = m_clock->nowMs();
    reset();
}

cpContext::~cpContext()
{
    // Widgets that outlive the context must not reach back into it.
    for (cpObject* w : m_inputList)
        w->setRegistered(false);
    release();
    // Sounds and music stop before the rest goes.
    m_musicManager.reset();
    m_soundManager.reset();
}

void cpContext::reset()
{
    m_tooltipWidth = m_tooltipHeight = 0.f;
    m_tooltipSticky = false;
    m_widgetCount = static_cast<int32_t>(m_inputList.size());
    m_mouseMoved = false;
    m_leftPressed = m_rightPressed = false;
    m_leftHeldFrames = m_rightHeldFrames = 0;
    m_tokenSteps = TokenStepValues();
    m_rotationPhase = m_pulsePhase = m_thirdPhase = 0.f;
    m_textInset = 26.0f;
    m_smallFrameTextInset = 14.0f;
    m_tokenStepValue = 0;
    m_focusCycleStep = 0;
}

void cpContext::release()
{
    m_regularFont = m_boldFont = m_monoFont = nullptr;
    m_fontCache.clear();
    m_tooltip.reset();
    delete m_bitmapFont;
    m_bitmapFont = nullptr;
    // The help pages are built by the help subsystem and handed over with
    // setHelpPages; they are not deleted here.
    m_helpPages = nullptr;
}

void cpContext::setClock(std::unique_ptr<cpClock> clock)
{
    if (!clock)
        return;
    m_clock = std::move(clock);
    m_clockStartMs = m_clock->nowMs();
}

int64_t cpContext::getClockMs() const { return m_clock->nowMs(); }
float cpContext::getClockSeconds() const
{
    return static_cast<float>(m_clock->nowMs() - m_clockStartMs) / 1000.f;
}
void cpContext::restartClock() { m_clockStartMs = m_clock->nowMs(); }

int cpContext::getScreenWidth() const { return m_host->getWindowWidth(); }

int cpContext::getScreenHeight() const { return m_host->getWindowHeight(); }

void cpContext::rebuildBackground()
{
    const float W = static_cast<float>(getScreenWidth());
    const float H = static_cast<float>(getScreenHeight());
    *m_background = GradientPolygon();
    m_background->addPoint(0.f, 0.f, m_topColour, sf::Color::Black);
    m_background->addPoint(W, 0.f, m_topColour, sf::Color::Black);
    m_background->addPoint(W, H, m_bottomColour, sf::Color::Black);
    m_background->addPoint(0.f, H, m_bottomColour, sf::Color::Black);
    m_background->enableOutline(false);
}

void cpContext::init(sf::RenderWindow* window, cpHost* host)
{
    // 1
    release();
    m_standaloneHost.setWindow(window);
    m_host = host ? host : &m_standaloneHost;
    m_widgetCount = 0;
    m_mouseMoved = false;
    m_mouseX = m_mouseY = m_lastMouseX = m_lastMouseY = 0.f;
    // 2
    m_imageManager->setWindow(window);
    for (const SheetRow& row : kInitialSheets)
        m_imageManager->loadSpriteSheet(row.path, row.cellWidth, row.cellHeight);
    // 3
    m_bigImageManager->setWindow(window);
    m_window = window;
    // 4
    rebuildBackground();
    // 5
    restartClock();
    m_returnKeyFlag = true;
    m_secondKeyFlag = true;
    m_allShown = true;
    m_focusCycleStep = 1;
    // 6
    m_regularFont = getFont(m_regularFontFile, static_cast<unsigned>(m_defaultCharSize));
    m_boldFont = getFont(m_boldFontFile, static_cast<unsigned>(m_defaultCharSize));
    m_monoFont = getFont(m_monoFontFile, static_cast<unsigned>(m_defaultCharSize));
    // 7
    m_scrollThumbDrag = m_busy = m_windowMoving = false;
    m_leftDragState = m_rightDragState = 0;
    m_halfWidth = static_cast<float>(getScreenWidth()) * 0.5f;
    m_halfHeight = static_cast<float>(getScreenHeight()) * 0.5f;
    // 8
    m_tooltip = std::make_unique<cpTooltip>();
    m_tooltip->create(this, 0.f, 0.f, 150.f, static_cast<float>(m_defaultCharSize + 2 + 10));
    m_tooltipWidth = m_tooltipHeight = 0.f;
    m_lastTooltipText.clear();
    // 9
    m_movingWindow = nullptr;
    m_tooltipSticky = false;
    m_stickyX = m_stickyY = 0.f;
    // 10
    m_bitmapFont = new cBitmapFont();
    m_bitmapFont->load(this);
    // 11
    m_imageManager->getSprite("Graphics/Cursors/Gauntlet.png");
    m_imageManager->getSprite("Graphics/Cursors/Gauntlet2.png");
    m_cursorPicture = "Graphics/Cursors/Gauntlet.png";
    // 12: the battle state's screen mode (which picks the cursor) is kept by
    // the battle state; until it keeps one, interface screens use the plain
    // cursor.
    // 13: the window icon
    if (m_imageManager->registerSprite(windowIconPath, 0, 0, 32, 32) && m_window) {
        if (const sf::Texture* icon = m_imageManager->getPicture(windowIconPath))
            setWindowIcon(*m_window, *icon);
    }
    // 14: the rules database is the game's; it hands it over with setRulesData.
    // 15
    m_imageManager->registerSprite("Graphics/DoorHorizontal.png", 0, 0, 64, 53);
    m_imageManager->registerSprite("Graphics/DoorVertical.png", 0, 0, 53, 64);
    // 16
    m_highlight[0] = sf::Color(253, 236, 192, 200);
    m_highlight[1] = sf::Color(253, 190, 115, 200);
    m_highlight[2] = sf::Color(253, 216, 172, 255);
    m_highlight[3] = sf::Color(253, 216, 192, 255);
    m_tokenSteps.a1 = 8;
    m_tokenSteps.a2 = 8;
    m_tokenSteps.b = 0.0;
    m_tokenSteps.c1 = 16;
    m_tokenSteps.c2 = 16;
    m_tokenSteps.d1 = 4;
    m_tokenSteps.d2 = 4;
    m_tokenSteps.e1 = 8;
    m_tokenSteps.e2 = 8;
    m_tokenSteps.f = 64;
    m_tokenStepValue = 60;
    // 17: the help pages are built by the help subsystem and attached with
    // setHelpPages.
}

// ---------------------------------------------------------------------------
// Registry

void cpContext::registerWidget(cpObject* widget)
{
    if (!widget)
        return;
    m_inputList.push_back(widget);
    m_orderList.push_back(widget);
    m_focusList.push_back(widget);
    m_widgetCount = static_cast<int32_t>(m_inputList.size());
    widget->setRegistered(true);
}

namespace {
void swapRemove(std::vector<cpObject*>& list, cpObject* w)
{
    auto it = std::find(list.begin(), list.end(), w);
    if (it == list.end())
        return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

void cpContext::unregisterWidget(cpObject* widget, bool withChildren)
{
    if (!widget)
        return;
    // A menu's pull-downs and submenus are its own: they go with it.
    for (cpObject* child : ownedRegisteredWidgets(widget))
        unregisterWidget(child, true);
    if (withChildren) {
        bool found = true;
        while (found) {
            found = false;
            for (int i = static_cast<int>(m_inputList.size()) - 1; i >= 0; --i) {
                cpObject* w = m_inputList[static_cast<size_t>(i)];
                if (w->getParent() == widget) {
                    unregisterWidget(w, true);
                    found = true;
                    break;
                }
            }
        }
    }
    widget->setRegistered(false);
    if (m_activeWindow && static_cast<cpObject*>(m_activeWindow) == widget)
        m_activeWindow = nullptr;
    if (m_movingWindow && static_cast<cpObject*>(m_movingWindow) == widget) {
        m_movingWindow = nullptr;
        m_windowMoving = false;
    }
    swapRemove(m_orderList, widget);
    swapRemove(m_inputList, widget);
    swapRemove(m_focusList, widget);
    m_widgetCount = static_cast<int32_t>(m_inputList.size());
}

void cpContext::unregisterWindowTree(cpObject* window)
{
    for (int i = static_cast<int>(m_orderList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_orderList.size()))
            continue;
        cpObject* w = m_orderList[static_cast<size_t>(i)];
        if (w == window || hasAncestor(w, window)) {
            w->setRegistered(false);
            m_focusList.erase(std::remove(m_focusList.begin(), m_focusList.end(), w),
                              m_focusList.end());
            m_orderList[static_cast<size_t>(i)] = m_orderList.back();
            m_orderList.pop_back();
        }
    }
    m_inputList = m_orderList;
    m_widgetCount = static_cast<int32_t>(m_inputList.size());
}

void cpContext::syncObjectLists()
{
    m_orderList = m_inputList;
    m_focusList = m_inputList;
}

bool cpContext::isRegistered(const cpObject* widget) const
{
    return std::find(m_inputList.begin(), m_inputList.end(), widget) != m_inputList.end();
}

// ---------------------------------------------------------------------------
// Focus and z-order

void cpContext::setFocus(cpObject* widget)
{
    if (m_inputList.empty() || !widget || widget->hasFocus() || !isRegistered(widget))
        return;
    if (refusesFocus(widget))
        return;
    for (cpObject* w : m_inputList)
        w->setFocused(w == widget);
    bringToFront(widget);
}

void cpContext::bringToFront(cpObject* widget)
{
    if (m_orderList.size() < 2)
        return;
    auto it = std::find(m_orderList.begin(), m_orderList.end(), widget);
    if (it == m_orderList.end())
        return;
    const size_t pos = static_cast<size_t>(it - m_orderList.begin());
    const int code = widget->getTypeCode();
    const bool parentIsDropDown = widget->getParent() && widget->getParent()->getTypeCode() == 3;
    const bool parentIsGrid = widget->getParent() && widget->getParent()->getTypeCode() == 23;

    // Companions that travel with the widget.
    cpObject* after = nullptr;
    cpObject* before = nullptr;
    if (code == 3 && companionRegistered(widget) && pos + 1 < m_orderList.size())
        after = m_orderList[pos + 1];
    else if (code == 23 && companionRegistered(widget) && pos + 1 < m_orderList.size())
        after = m_orderList[pos + 1];
    else if (((code == 5 && parentIsDropDown) || (code == 17 && parentIsGrid)) && pos > 0)
        before = m_orderList[pos - 1];

    if (after) {
        m_orderList.erase(m_orderList.begin() + static_cast<long>(pos),
                          m_orderList.begin() + static_cast<long>(pos) + 2);
        m_orderList.insert(m_orderList.begin(), {widget, after});
        return;
    }
    if (before) {
        m_orderList.erase(m_orderList.begin() + static_cast<long>(pos) - 1,
                          m_orderList.begin() + static_cast<long>(pos) + 1);
        m_orderList.insert(m_orderList.begin(), {before, widget});
        return;
    }
    m_orderList.erase(m_orderList.begin() + static_cast<long>(pos));
    m_orderList.insert(m_orderList.begin(), widget);
    // A window's children, a tab list's tabs, a menu's lists come in front of
    // it, in list order (so the last one ends on top).
    for (cpObject* child : frontCompanions(widget))
        bringToFront(child);
}

void cpContext::focusNext()
{
    bool anyShown = false;
    for (cpObject* w : m_inputList)
        if (w->isShown())
            anyShown = true;
    if (!anyShown || m_focusList.empty())
        return;
    int start = 0;
    for (int i = static_cast<int>(m_focusList.size()) - 1; i >= 0; --i) {
        if (m_focusList[static_cast<size_t>(i)]->hasFocus()) {
            m_focusList[static_cast<size_t>(i)]->setFocused(false);
            start = i;
            break;
        }
    }
    const int n = static_cast<int>(m_focusList.size());
    std::vector<bool> visited(static_cast<size_t>(n), false);
    int index = start;
    int lastVisited = start;
    for (int guard = 0; guard < n * 2 + 2; ++guard) {
        index += m_focusCycleStep;
        if (index >= n)
            index = 0;
        if (index < 0)
            index = n - 1;
        if (visited[static_cast<size_t>(index)])
            break;
        visited[static_cast<size_t>(index)] = true;
        lastVisited = index;
        cpObject* w = m_focusList[static_cast<size_t>(index)];
        bool ancestorsShown = true;
        for (cpObject* p = w->getParent(); p; p = p->getParent())
            if (!p->isShown())
                ancestorsShown = false;
        bool inActive = m_activeWindow == nullptr;
        for (cpObject* p = w; p && !inActive; p = p->getParent())
            if (p == static_cast<cpObject*>(m_activeWindow))
                inActive = true;
        if (w->isShown() && ancestorsShown && inActive && w->isTabFocusable() && w->isHoverOutlineOn() &&
            w->isEnabled() && w->areAncestorsEnabled()) {
            setFocus(w);
            return;
        }
    }
    setFocus(m_focusList[static_cast<size_t>(lastVisited)]);
}

// ---------------------------------------------------------------------------
// Events

void cpContext::dispatchEvent(const sf::Event& event)
{
    if (m_inputList.empty())
        return;
    for (cpObject* w : m_inputList) {
        if (!w->hasFocus())
            continue;
        // Wheel steps add up until the widget consumes them in its next pass.
        if (w->getTakesWheel() && event.type == sf::Event::MouseWheelScrolled &&
            event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
            w->setWheelDelta(w->getWheelDelta() + m_wheelSteps.add(event.mouseWheelScroll.delta));
        break;
    }
    // Text boxes and text input boxes take every event.
    const std::vector<cpObject*> targets = m_inputList;
    for (cpObject* w : targets)
        if (w->getTypeCode() == 7 || w->getTypeCode() == 8)
            passEventToTextWidget(w, event);
}

// ---------------------------------------------------------------------------
// Fonts

sf::Font* cpContext::getFont(const std::string& file, unsigned size)
{
    const std::string key = file + ";" + std::to_string(size);
    auto it = m_fontCache.find(key);
    if (it != m_fontCache.end())
        return it->second.get();
    auto font = std::make_unique<sf::Font>();
    if (!file.empty() && fileExistsNoCase(file) &&
        font->loadFromFile(resolvePathNoCase(file).string())) {
        sf::Font* raw = font.get();
        m_fontCache[key] = std::move(font);
        return raw;
    }
    // An unloadable font falls back to the regular one, so callers always
    // get something to draw with (null only before any font loaded).
    if (m_regularFont)
        return m_regularFont;
    for (auto& entry : m_fontCache)
        return entry.second.get();
    return nullptr;
}

sf::Font* cpContext::getRegularFont(unsigned size) { return getFont(m_regularFontFile, size); }
sf::Font* cpContext::getBoldFont(unsigned size) { return getFont(m_boldFontFile, size); }
sf::Font* cpContext::getMonoFont(unsigned size) { return getFont(m_monoFontFile, size); }

// ---------------------------------------------------------------------------
// Small services

void cpContext::setBackgroundColours(const sf::Color& top, const sf::Color& bottom)
{
    m_topColour = top;
    m_bottomColour = bottom;
    if (m_background->getPointCount() >= 4) {
        m_background->setPointColor(0, top);
        m_background->setPointColor(1, top);
        m_background->setPointColor(2, bottom);
        m_background->setPointColor(3, bottom);
    }
}

void cpContext::onWindowResized()
{
    if (!m_window)
        return;
    const float W = static_cast<float>(m_window->getSize().x);
    const float H = static_cast<float>(m_window->getSize().y);
    if ((W * 0.5f == m_halfWidth && H * 0.5f == m_halfHeight) || W <= 0.f || H <= 0.f)
        return;
    m_host->setWindowWidth(static_cast<int32_t>(W));
    m_host->setWindowHeight(static_cast<int32_t>(H));
    m_halfWidth = W * 0.5f;
    m_halfHeight = H * 0.5f;
    m_view->setSize(W, H);
    m_view->setCenter(W * 0.5f, H * 0.5f);
    m_window->setView(*m_view);
    rebuildBackground();
    const std::vector<cpObject*> all = m_inputList;
    for (cpObject* w : all)
        w->setPosition(w->getX(), w->getY());
}

std::pair<float, float> cpContext::advanceAnimationPhase()
{
    m_rotationPhase += 0.5f;
    if (m_rotationPhase >= 360.f)
        m_rotationPhase = 0.f;
    m_pulsePhase += 0.5f;
    if (m_pulsePhase >= 45.f)
        m_pulsePhase = 0.f;
    return {m_rotationPhase, m_pulsePhase};
}

bool cpContext::isSquareKindImpassable(uint8_t kind)
{
    return (kind >= 1 && kind <= 3) || kind == 9 || kind == 18 || kind == 21;
}

bool cpContext::isSquareKindOpaque(uint8_t kind) { return kind == 1 || kind == 2 || kind == 21; }

void cpContext::centreTopLevelWidgets()
{
    const std::vector<cpObject*> all = m_inputList;
    for (cpObject* w : all)
        if (!w->getParent())
            w->centreOnScreen();
}

void cpContext::setTabFocusable(cpObject* widget, bool flag)
{
    if (!widget)
        return;
    widget->setTabFocusable(flag);
    for (cpObject* w : m_inputList)
        if (w->getParent() == widget)
            w->setTabFocusable(flag);
}

void cpContext::setAllShown(bool flag)
{
    const std::vector<cpObject*> all = m_inputList;
    for (cpObject* w : all)
        w->setShown(flag);
    m_allShown = flag;
}

void cpContext::setWidgetEnabled(cpObject* widget, bool flag)
{
    if (widget && isRegistered(widget))
        widget->setEnabled(flag);
}

void cpContext::setOthersEnabled(cpObject* widget, bool flag)
{
    for (cpObject* w : m_inputList) {
        if (w == widget || (widget && w->getRoot() == widget))
            continue;
        w->setEnabled(flag);
    }
}

void cpContext::setShownTopLevelEnabled(bool flag)
{
    for (cpObject* w : m_inputList)
        if (w->isShown() && !w->getParent())
            w->setEnabled(flag);
}

void cpContext::setAllEnabled(bool flag)
{
    for (cpObject* w : m_inputList)
        w->setEnabled(flag);
}

void cpContext::setRegisteredTopLevelShown(bool flag)
{
    const std::vector<cpObject*> all = m_inputList;
    for (cpObject* w : all)
        if (!w->getParent())
            w->setShown(flag);
}

void cpContext::recordMousePosition()
{
    if (m_recentMouse.size() >= 2)
        m_recentMouse.erase(m_recentMouse.begin());
    m_recentMouse.emplace_back(m_mouseX, m_mouseY);
}

bool cpContext::isMouseStill(float threshold) const
{
    if (m_recentMouse.size() < 2)
        return true;
    const int dx = std::abs(static_cast<int>(m_recentMouse[0].first) -
                            static_cast<int>(m_recentMouse[1].first));
    const int dy = std::abs(static_cast<int>(m_recentMouse[0].second) -
                            static_cast<int>(m_recentMouse[1].second));
    return static_cast<float>(dx) < threshold && static_cast<float>(dy) < threshold;
}

void cpContext::addOwnedWidget(cpObject* widget)
{
    if (widget)
        m_ownedWidgets.push_back(widget);
}

void cpContext::deleteOwnedWidgets()
{
    std::vector<cpObject*> owned;
    owned.swap(m_ownedWidgets);
    for (cpObject* w : owned) {
        if (w->isRegistered())
            unregisterWidget(w, true);
        delete w;
    }
}

float cpContext::getDefaultSoundVolume(const std::string& fileName) const
{
    return soundManager::defaultSoundVolume(fileName);
}

sf::Color cpContext::getColourByName(const std::string& name) const
{
    if (name == "Yellow")
        return sf::Color(255, 255, 0, 255);
    if (name == "Green")
        return sf::Color(0, 255, 0, 255);
    if (name == "Blue")
        return sf::Color(0, 0, 255, 255);
    if (name == "Purple")
        return sf::Color(170, 0, 170, 255);
    if (name == "Pink")
        return sf::Color(255, 0, 255, 255);
    return sf::Color(255, 0, 0, 255);
}

void cpContext::playRandomMusicTrack(bool force)
{
    if (!force && m_musicManager->hasActiveTracks())
        return;
    const int32_t choice = pickRandomTrack(*m_random, m_musicManager->trackCount(),
                                           m_lastRandomTrackSet, m_lastRandomTrack);
    if (choice <= 0)
        return;
    m_lastRandomTrackSet = true;
    m_lastRandomTrack = choice;
    m_musicManager->playMusicAt(choice - 1, false, true, 100.f);
}

// ---------------------------------------------------------------------------
// Settings

void cpContext::loadSettings()
{
    loadSettingsFile(settingsFilePath(), *m_options);
    if ((m_options->fullScreen != 0) != m_host->isFullscreen())
        m_host->createWindow(m_options->fullScreen != 0, true);
    m_soundManager->setEffectsVolume(static_cast<float>(m_options->soundVolume));
    m_soundManager->setAmbientVolume(static_cast<float>(m_options->ambientVolume));
    m_soundManager->setVoiceVolume(static_cast<float>(m_options->voiceVolume));
    m_soundManager->setVoiceFrequency(static_cast<float>(m_options->voiceFrequency));
    m_musicManager->setMusicVolume(static_cast<float>(m_options->musicVolume));
    m_host->applyCombatSpeed(*m_options);
    if (m_window)
        setVerticalSync(*m_window, m_options->verticalSync != 0);
}

bool readWindowLayout(cpContext& context, const std::string& path)
{
    std::vector<cWindowLayoutRecord> records;
    if (!readWindowLayoutFile(path, records))
        return false;
    if (records.empty())
        return true;
    const cWindowLayoutRecord& screen = records.front();
    cpHost& host = context.getHost();
    if (screen.width > 0 && screen.height > 0)
        host.setWindowSize(screen.width, screen.height);
    host.setWindowWidth(screen.width);
    host.setWindowHeight(screen.height);
    for (size_t i = 1; i < records.size(); ++i) {
        const cWindowLayoutRecord& r = records[i];
        for (cpObject* w : context.getOrderList()) {
            if (w->getLayoutKey() != 0 && w->getLayoutKey() == r.id) {
                w->setPosition(static_cast<float>(r.x), static_cast<float>(r.y));
                w->setSize(static_cast<float>(r.width), static_cast<float>(r.height));
                break;
            }
        }
    }
    return true;
}

bool writeWindowLayout(cpContext& context, const std::string& path)
{
    std::vector<cWindowLayoutRecord> records;
    records.push_back({1000, 0, 0, context.getScreenWidth(), context.getScreenHeight()});
    for (cpObject* w : context.getOrderList()) {
        if (w->getLayoutKey() == 0)
            continue;
        records.push_back({w->getLayoutKey(), static_cast<int32_t>(w->getX()),
                           static_cast<int32_t>(w->getY()), static_cast<int32_t>(w->getWidth()),
                           static_cast<int32_t>(w->getHeight())});
    }
    return writeWindowLayoutFile(path, records);
}

bool cpContext::saveSettings()
{
    if (!m_host->isFullscreen()) {
        m_options->windowPositionStored = 1;
        m_options->windowX = m_host->getWindowX();
        m_options->windowY = m_host->getWindowY();
    }
    return saveSettingsFile(settingsFilePath(), *m_options);
}

}  // namespace cp
