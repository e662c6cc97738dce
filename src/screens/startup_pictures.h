// The start-up logo and splash picture. The logo phases in, holds and phases
// out (or is skipped), then shows the splash; the splash phases in with the
// title overlay and a blinking prompt and waits to be skipped, then the main
// menu shows. Each is told what comes after it.
#pragma once

#include <memory>
#include <string>

#include "ui/phase_in_picture.h"

namespace mainMenu {
class classGameMenu;
}

namespace myMain {

class cMySplash;

class cMyLogo : public cp::cPhaseInBigSprite {
public:
    cMyLogo() = default;
    // The splash is shown when the logo ends (may be null).
    void build(cMySplash* splash, cp::cpContext* context, const std::string& name, cp::cpObject* parent,
               const std::string& picturePath, float x, float y);
    int handleInput(LiveInput& input) override;

private:
    cMySplash* m_splash = nullptr;
};

class cMySplash : public cp::cPhaseInBigSprite {
public:
    cMySplash();
    ~cMySplash() override;
    // The main menu is shown when the splash ends (may be null).
    void build(mainMenu::classGameMenu* menu, cp::cpContext* context, const std::string& name,
               cp::cpObject* parent, const std::string& picturePath, float x, float y);
    void fitToWindow();
    void setPosition(float x, float y) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    cp::cPhaseInBigSprite& getOverlay() { return *m_overlay; }

private:
    mainMenu::classGameMenu* m_mainMenu = nullptr;
    std::unique_ptr<cp::cPhaseInBigSprite> m_overlay;
};

// The picture of the title drawn over the splash.
extern const char* const kTitleOverlayPicture;
extern const char* const kTitleMusicPath;

}  // namespace myMain
