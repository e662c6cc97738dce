// The GUI context: the hub every widget and screen reaches shared state
// through. It keeps the registry of live widgets (input, z-order and
// focus-cycle lists), the keyboard focus, the mouse position of the frame,
// the font cache, the picture, sound and music managers, the options record,
// the tooltip and the mouse cursor. It forwards to the game's rules database
// and random generator, which the game owns.
//
// The application object owns the one instance. Per frame it calls update()
// (input) and draw(); between frames it hands every window event to
// dispatchEvent().
//
// This header stays light: everything heavy is forward-declared and held
// through pointers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>

#include "base/dice.h"
#include "platform/wheel_steps.h"
#include "ui/context_host.h"

namespace sf {
class Event;
class Font;
class RenderWindow;
class Sprite;
class View;
}  // namespace sf

class LiveInput;
class GradientPolygon;
class cGameOptions;
class cRulesData;
class cHelpPages;
class cBitmapFont;
class ImageManager;
class BigImageManager;
namespace soundManager {
class SoundBufferManager;
class cMusicFileManager;
}  // namespace soundManager

namespace cp {

class cpObject;
class cpLabelledWindow;
class cpTooltip;

// Time source of the context: a monotonic millisecond count. The default one
// reads the steady clock; tests install a clock they step by hand.
class cpClock {
public:
    virtual ~cpClock() = default;
    virtual int64_t nowMs() const = 0;
};

class cpSteadyClock : public cpClock {
public:
    int64_t nowMs() const override;
};

class cpManualClock : public cpClock {
public:
    int64_t nowMs() const override { return m_now; }
    void set(int64_t ms) { m_now = ms; }
    void advance(int64_t ms) { m_now += ms; }

private:
    int64_t m_now = 0;
};

class cpContext {
public:
    cpContext();
    ~cpContext();
    cpContext(const cpContext&) = delete;
    cpContext& operator=(const cpContext&) = delete;

    // ---- life cycle -------------------------------------------------------
    // Once, at application start-up, before any widget is created.
    // The host is the program the context serves (null: the context serves
    // itself with a standalone host).
    void init(sf::RenderWindow* window, cpHost* host);
    // Deletes the fonts, the tooltip and the bitmap font, and forgets the help
    // pages.
    void release();
    // Puts the plain fields back to their constructed values.
    void reset();

    // ---- widget registry --------------------------------------------------
    void registerWidget(cpObject* widget);
    void unregisterWidget(cpObject* widget, bool withChildren);
    void unregisterWindowTree(cpObject* window);
    void syncObjectLists();
    bool isRegistered(const cpObject* widget) const;
    const std::vector<cpObject*>& getInputList() const { return m_inputList; }
    const std::vector<cpObject*>& getOrderList() const { return m_orderList; }
    const std::vector<cpObject*>& getFocusCycleList() const { return m_focusList; }
    int32_t getWidgetCount() const { return m_widgetCount; }

    // ---- focus and z-order ------------------------------------------------
    void setFocus(cpObject* widget);
    void bringToFront(cpObject* widget);
    void focusNext();

    // ---- events and frames ------------------------------------------------
    void dispatchEvent(const sf::Event& event);
    // Per-frame input: ticks the live input, serves the top-level widgets in
    // z-order, closes pop-ups that lost the focus, keeps the drag states.
    void update(LiveInput& input);
    void trackMouse(LiveInput& input);
    // Per-frame drawing: widgets bottom to top, the mouse cursor, the tooltip.
    // Does not display the window.
    void draw();
    // The input handed to the last update (null before the first).
    LiveInput* getLiveInput() const { return m_liveInput; }

    // ---- fonts --------------------------------------------------------------
    // The font for (file, size), loaded on first use. When the file cannot be
    // loaded, the regular font is returned (null only before init).
    sf::Font* getFont(const std::string& file, unsigned size);
    sf::Font* getRegularFont(unsigned size);
    sf::Font* getBoldFont(unsigned size);
    sf::Font* getMonoFont(unsigned size);
    std::string getRegularFontName() const { return m_regularFontFile; }
    std::string getDefaultFontName() const { return m_boldFontFile; }
    std::string getMonoFontName() const { return m_monoFontFile; }
    unsigned getDefaultCharacterSize() const { return static_cast<unsigned>(m_defaultCharSize); }
    float getLineHeight() const { return 17.0f; }

    // ---- tooltip, screenshot ----------------------------------------------
    void showTooltip(const std::string& text, bool sticky, float width, float height);
    void clearTooltip();
    bool isTooltipEmpty() const;
    std::string getTooltipText() const;
    void drawTooltip();
    bool isTooltipSticky() const { return m_tooltipSticky; }
    // The size requested by the last showTooltip (0: fitted to the text) and
    // the box's size as last laid out.
    float getTooltipRequestedWidth() const { return m_tooltipWidth; }
    std::pair<float, float> getTooltipBoxSize() const;
    cpTooltip* getTooltipBox() const { return m_tooltip.get(); }
    void setTooltipSticky(bool sticky) { m_tooltipSticky = sticky; }
    // Writes the window's picture as the next numbered JPEG of the user's
    // Screenshots folder and shows a sticky confirmation tooltip. Returns the
    // file written, or "" when nothing could be written (the tooltip then
    // says so).
    std::string saveScreenshot();

    // ---- settings -----------------------------------------------------------
    // Reads Settings.dat into the options record and applies it (window mode,
    // volumes, combat speed, vertical sync).
    void loadSettings();
    // Writes the options record to Settings.dat. Returns whether it was written.
    bool saveSettings();

    // ---- small services -----------------------------------------------------
    void setBackgroundColours(const sf::Color& top, const sf::Color& bottom);
    void onWindowResized();
    std::pair<float, float> advanceAnimationPhase();
    static bool isSquareKindImpassable(uint8_t kind);
    static bool isSquareKindOpaque(uint8_t kind);
    void centreTopLevelWidgets();
    void setTabFocusable(cpObject* widget, bool flag);
    void setAllShown(bool flag);
    bool getAllShown() const { return m_allShown; }
    void setWidgetEnabled(cpObject* widget, bool flag);
    void setOthersEnabled(cpObject* widget, bool flag);
    void setShownTopLevelEnabled(bool flag);
    void setAllEnabled(bool flag);
    void setRegisteredTopLevelShown(bool flag);
    void recordMousePosition();
    bool isMouseStill(float threshold) const;
    void addOwnedWidget(cpObject* widget);
    void deleteOwnedWidgets();
    float getDefaultSoundVolume(const std::string& fileName) const;
    sf::Color getColourByName(const std::string& name) const;
    sf::Color getPaleGreenColour() const { return sf::Color(230, 255, 210, 255); }
    sf::Color getIvoryColour() const { return sf::Color(255, 255, 240, 255); }
    void playRandomMusicTrack(bool force);

    // ---- plain accessors -----------------------------------------------------
    sf::RenderWindow* getWindow() const { return m_window; }
    cpHost& getHost() const { return *m_host; }
    cGameOptions* getOptions() const { return m_options.get(); }
    // The game's rules database (null until the game hands it over).
    cRulesData* getRulesData() const { return m_rulesData; }
    void setRulesData(cRulesData* rules) { m_rulesData = rules; }
    cHelpPages* getHelpPages() const { return m_helpPages; }
    void setHelpPages(cHelpPages* pages) { m_helpPages = pages; }
    cBitmapFont* getBitmapFont() const { return m_bitmapFont; }
    ImageManager& getImageManager() { return *m_imageManager; }
    BigImageManager& getBigImageManager() { return *m_bigImageManager; }
    soundManager::SoundBufferManager& getSoundManager() { return *m_soundManager; }
    soundManager::cMusicFileManager& getMusicManager() { return *m_musicManager; }
    // The game's random generator; until the game hands one over, the
    // context's own, seeded once.
    tRandomGenerator& getRandomState() { return *m_random; }
    void setRandomGenerator(tRandomGenerator* random) { m_random = random ? random : &m_ownRandom; }

    std::pair<float, float> getMousePosition() const { return {m_mouseX, m_mouseY}; }
    float getMouseX() const { return m_mouseX; }
    float getMouseY() const { return m_mouseY; }
    std::pair<float, float> getLastMousePosition() const { return {m_lastMouseX, m_lastMouseY}; }
    bool isMouseMoved() const { return m_mouseMoved; }

    cpLabelledWindow* getActiveWindow() const { return m_activeWindow; }
    void setActiveWindow(cpLabelledWindow* window) { m_activeWindow = window; }

    // Flags the widgets share through the context.
    bool isReturnKeyEnabled() const { return m_returnKeyFlag; }
    void setReturnKeyEnabled(bool flag) { m_returnKeyFlag = flag; }
    void setSecondKeyFlag(bool flag) { m_secondKeyFlag = flag; }
    bool isScrollThumbDragged() const { return m_scrollThumbDrag; }
    void setScrollThumbDragged(bool flag) { m_scrollThumbDrag = flag; }
    int32_t getLeftDragState() const { return m_leftDragState; }
    int32_t getRightDragState() const { return m_rightDragState; }
    void setLeftDragState(int32_t s) { m_leftDragState = s; }
    void setRightDragState(int32_t s) { m_rightDragState = s; }
    bool isBusy() const { return m_busy; }
    void setBusy(bool flag) { m_busy = flag; }
    bool isWindowMoving() const { return m_windowMoving; }
    void setWindowMoving(bool flag) { m_windowMoving = flag; }
    cpLabelledWindow* getMovingWindow() const { return m_movingWindow; }
    void setMovingWindow(cpLabelledWindow* window) { m_movingWindow = window; }
    bool isLeftPressed() const { return m_leftPressed; }
    bool isRightPressed() const { return m_rightPressed; }
    int32_t getLeftHeldFrames() const { return m_leftHeldFrames; }
    int32_t getRightHeldFrames() const { return m_rightHeldFrames; }

    sf::Color getHighlightColour1() const { return m_highlight[0]; }
    sf::Color getHighlightColour2() const { return m_highlight[1]; }
    sf::Color getHighlightColour3() const { return m_highlight[2]; }
    sf::Color getHighlightColour4() const { return m_highlight[3]; }
    sf::Color getBackgroundTopColour() const { return m_topColour; }
    sf::Color getBackgroundBottomColour() const { return m_bottomColour; }
    float getTextInset() const { return m_textInset; }
    float getSmallFrameTextInset() const { return m_smallFrameTextInset; }
    float getHalfWidth() const { return m_halfWidth; }
    float getHalfHeight() const { return m_halfHeight; }

    float getRotationPhase() const { return m_rotationPhase; }
    float getPulsePhase() const { return m_pulsePhase; }
    // Stays 0; the rotating glows of list boxes add it to their centre.
    float getThirdPhase() const { return m_thirdPhase; }

    // Token walking values read by the map tokens.
    struct TokenStepValues {
        int32_t a1 = 0, a2 = 0;
        double b = 0.0;
        int32_t c1 = 0, c2 = 0;
        int32_t d1 = 0, d2 = 0;
        int32_t e1 = 0, e2 = 0;
        int32_t f = 0;
    };
    const TokenStepValues& getTokenStepValues() const { return m_tokenSteps; }
    void setTokenStepValues(const TokenStepValues& v) { m_tokenSteps = v; }
    int32_t getTokenStepValue() const { return m_tokenStepValue; }
    void setTokenStepValue(int32_t v) { m_tokenStepValue = v; }

    // The context's clock: seconds since init (or since the clock was set).
    float getClockSeconds() const;
    int64_t getClockMs() const;
    void restartClock();
    cpClock& getClock() { return *m_clock; }
    // Replaces the time source (tests step time by hand).
    void setClock(std::unique_ptr<cpClock> clock);

    // Size of the application's window as the context last knew it.
    int getScreenWidth() const;
    int getScreenHeight() const;

    // The cursor picture drawn in the last draw (for tests).
    const std::string& getCursorPictureName() const { return m_cursorPicture; }

private:
    void rebuildBackground();
    void placeTooltip();
    void closeLostFocusPopups();
    // A file-selection box that took input this frame drags a file.
    bool isFileDraggedInServedWindow() const;

    sf::RenderWindow* m_window = nullptr;
    std::unique_ptr<ImageManager> m_imageManager;
    std::unique_ptr<BigImageManager> m_bigImageManager;
    std::unique_ptr<soundManager::SoundBufferManager> m_soundManager;
    std::unique_ptr<soundManager::cMusicFileManager> m_musicManager;
    std::vector<cpObject*> m_inputList;
    WheelSteps m_wheelSteps;  // fractional wheel movement carried to the next event
    std::vector<cpObject*> m_orderList;   // index 0 is the topmost widget
    std::vector<cpObject*> m_focusList;
    std::string m_regularFontFile = "Graphics/Text/Vera.ttf";
    std::string m_boldFontFile = "Graphics/Text/VeraBd.ttf";
    std::string m_monoFontFile = "Graphics/Text/VeraMono.ttf";
    int32_t m_defaultCharSize = 16;
    bool m_returnKeyFlag = false;
    bool m_secondKeyFlag = false;
    bool m_allShown = false;
    std::unique_ptr<cpClock> m_clock;
    int64_t m_clockStartMs = 0;
    bool m_scrollThumbDrag = false;
    int32_t m_leftDragState = 0;
    int32_t m_rightDragState = 0;
    bool m_busy = false;
    bool m_windowMoving = false;
    cpLabelledWindow* m_movingWindow = nullptr;
    std::unique_ptr<cGameOptions> m_options;
    std::map<std::string, std::unique_ptr<sf::Font>> m_fontCache;
    std::string m_cursorPicture;
    bool m_leftPressed = false;
    bool m_rightPressed = false;
    int16_t m_focusCycleStep = 0;
    sf::Font* m_regularFont = nullptr;
    sf::Font* m_boldFont = nullptr;
    sf::Font* m_monoFont = nullptr;
    std::unique_ptr<GradientPolygon> m_background;
    sf::Color m_topColour = sf::Color::Black;
    sf::Color m_bottomColour = sf::Color::Black;
    float m_halfWidth = 0.f;
    float m_halfHeight = 0.f;
    std::unique_ptr<sf::View> m_view;
    std::unique_ptr<cpTooltip> m_tooltip;
    float m_tooltipWidth = 0.f;
    float m_tooltipHeight = 0.f;
    std::string m_lastTooltipText;
    bool m_tooltipSticky = false;
    float m_stickyX = 0.f;
    float m_stickyY = 0.f;
    int32_t m_widgetCount = 0;
    float m_mouseX = 0.f;
    float m_mouseY = 0.f;
    float m_lastMouseX = 0.f;
    float m_lastMouseY = 0.f;
    bool m_mouseMoved = false;
    tRandomGenerator m_ownRandom;
    tRandomGenerator* m_random = &m_ownRandom;
    cBitmapFont* m_bitmapFont = nullptr;
    cpStandaloneHost m_standaloneHost;
    cpHost* m_host = &m_standaloneHost;
    cpLabelledWindow* m_activeWindow = nullptr;
    std::vector<cpObject*> m_ownedWidgets;
    cRulesData* m_rulesData = nullptr;
    sf::Color m_highlight[4];
    std::vector<std::pair<float, float>> m_recentMouse;
    int32_t m_leftHeldFrames = 0;
    int32_t m_rightHeldFrames = 0;
    TokenStepValues m_tokenSteps;
    bool m_lastRandomTrackSet = false;
    int32_t m_lastRandomTrack = 0;
    cHelpPages* m_helpPages = nullptr;
    float m_rotationPhase = 0.f;
    float m_pulsePhase = 0.f;
    float m_thirdPhase = 0.f;
    float m_textInset = 26.0f;
    float m_smallFrameTextInset = 14.0f;
    int32_t m_tokenStepValue = 0;
    LiveInput* m_liveInput = nullptr;
};

// The window layout file "Config.dat" of the working folder: the window size,
// then the position and size of every widget with a layout key. Nothing in
// the game calls them. False when the file cannot be opened or written.
bool readWindowLayout(cpContext& context, const std::string& path = "Config.dat");
bool writeWindowLayout(cpContext& context, const std::string& path = "Config.dat");

}  // namespace cp

// Every screen and rule reaches the context as cpContext.
using cp::cpContext;
