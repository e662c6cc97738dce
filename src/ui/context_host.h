#pragma once
// What the GUI context asks of the program that runs it: the window as the
// program keeps it, the start-up and mode state, and the facts of the frame
// that only the game knows (the battle state's screen mode). The application
// implements it; a context with no program of its own (a tool or a test)
// serves itself with cpStandaloneHost.
#include <cstdint>
#include <string>
#include <vector>

struct cCursorFacts;
class cGameOptions;
namespace sf {
class RenderWindow;
}

namespace cp {

class cpLabelledWindow;

class cpHost {
public:
    virtual ~cpHost() = default;

    virtual int32_t getWindowWidth() const = 0;
    virtual int32_t getWindowHeight() const = 0;
    virtual void setWindowWidth(int32_t width) = 0;
    virtual void setWindowHeight(int32_t height) = 0;
    // Resizes the real window.
    virtual void setWindowSize(int width, int height) = 0;
    virtual int getWindowX() const = 0;
    virtual int getWindowY() const = 0;
    virtual bool isFullscreen() const = 0;
    virtual void createWindow(bool fullscreen, bool recreate) = 0;

    virtual bool isStartupDone() const = 0;
    // "Game", "Editor" or "" (menus).
    virtual std::string getModeName() const = 0;
    // The labelled windows that ran their per-frame step this frame.
    virtual std::vector<cpLabelledWindow*>& getWindowsServedThisFrame() = 0;

    // The screen mode of this frame: the game corrects the mode it keeps from
    // what is on the screen (filling in the facts it knows) and keeps the
    // result. Returns the mode the cursor is chosen by.
    virtual int correctScreenMode(cCursorFacts& facts) = 0;
    // The combat-speed options changed: the game sets its animation delays.
    virtual void applyCombatSpeed(cGameOptions& options) = 0;
};

// The host of a context that runs on its own: the window's own size, start-up
// done, no mode, interface screens only.
class cpStandaloneHost : public cpHost {
public:
    void setWindow(sf::RenderWindow* window) { m_window = window; }

    int32_t getWindowWidth() const override;
    int32_t getWindowHeight() const override;
    void setWindowWidth(int32_t width) override { m_width = width; }
    void setWindowHeight(int32_t height) override { m_height = height; }
    void setWindowSize(int width, int height) override;
    int getWindowX() const override { return 0; }
    int getWindowY() const override { return 0; }
    bool isFullscreen() const override { return false; }
    void createWindow(bool, bool) override {}
    bool isStartupDone() const override { return m_startupDone; }
    void setStartupDone(bool flag) { m_startupDone = flag; }
    std::string getModeName() const override { return m_modeName; }
    void setModeName(const std::string& name) { m_modeName = name; }
    std::vector<cpLabelledWindow*>& getWindowsServedThisFrame() override { return m_served; }
    int correctScreenMode(cCursorFacts& facts) override;
    void applyCombatSpeed(cGameOptions&) override {}

private:
    sf::RenderWindow* m_window = nullptr;
    int32_t m_width = 0;   // 0: the window's own size
    int32_t m_height = 0;
    bool m_startupDone = false;
    std::string m_modeName;
    std::vector<cpLabelledWindow*> m_served;
};

}  // namespace cp
