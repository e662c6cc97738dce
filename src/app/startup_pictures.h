// The start-up logo and splash picture. The logo phases in, holds and phases
// out (or is skipped), then shows the splash; the splash phases in with the
// title overlay and a blinking prompt and waits to be skipped, then the main
// menu shows.
#pragma once

#include <memory>
#include <string>

#include "ui/phase_in_picture.h"

namespace myMain {

class cMyApp;

class cMyLogo : public cp::cPhaseInBigSprite {
public:
    explicit cMyLogo(cMyApp* app) : m_app(app) {}
    void build(cMyApp* app, cp::cpContext* context, const std::string& name, cp::cpObject* parent,
               const std::string& picturePath, float x, float y);
    int handleInput(LiveInput& input) override;

private:
    cMyApp* m_app = nullptr;
};

class cMySplash : public cp::cPhaseInBigSprite {
public:
    explicit cMySplash(cMyApp* app);
    ~cMySplash() override;
    void build(cMyApp* app, cp::cpContext* context, const std::string& name, cp::cpObject* parent,
               const std::string& picturePath, float x, float y);
    void fitToWindow();
    void setPosition(float x, float y) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    cp::cPhaseInBigSprite& getOverlay() { return *m_overlay; }

private:
    cMyApp* m_app = nullptr;
    std::unique_ptr<cp::cPhaseInBigSprite> m_overlay;
};

// The picture of the title drawn over the splash.
extern const char* const kTitleOverlayPicture;
extern const char* const kTitleMusicPath;

}  // namespace myMain
