#include "screens/startup_pictures.h"

#include <algorithm>

#include "media/big_image_manager.h"
#include "ui/gui_context.h"
#include "media/music.h"
#include "platform/live_input.h"
#include "screens/main_menu.h"

namespace myMain {

const char* const kTitleOverlayPicture = "Graphics/Title/Title.png";
const char* const kTitleMusicPath = "Music/01 The Quorvane Theme.ogg";

namespace {
void playTitleMusicFadingIn(cp::cpContext* context)
{
    if (!context)
        return;
    std::string title = kTitleMusicPath;
    context->getMusicManager().playMusic(title, true, true, 100.f);
}
}  // namespace

// ---------------------------------------------------------------------------

void cMyLogo::build(cMySplash* splash, cp::cpContext* context, const std::string& name,
                    cp::cpObject* parent, const std::string& picturePath, float x, float y)
{
    m_splash = splash;
    create(context, name, parent, picturePath, x, y);
    centreOnScreen();
    startFade(0, 4);
    setFadeOut(true, 40);
    setSkippable(true);
    setShown(false);
}

int cMyLogo::handleInput(LiveInput& input)
{
    const int state = cPhaseInBigSprite::handleInput(input);
    if (!isShown())
        return state;
    if (isFinished() || wasEscapePressed() || wasSpacePressed() || wasLeftClicked()) {
        setShown(false);
        if (context)
            context->getBigImageManager().removeSprite(picture);
        if (m_splash)
            m_splash->setShown(true);
    }
    return state;
}

// ---------------------------------------------------------------------------

cMySplash::cMySplash() : m_overlay(std::make_unique<cp::cPhaseInBigSprite>()) {}

cMySplash::~cMySplash() = default;

void cMySplash::build(mainMenu::classGameMenu* menu, cp::cpContext* ctx, const std::string& name,
                      cp::cpObject* parent, const std::string& picturePath, float x, float y)
{
    m_mainMenu = menu;
    // 1
    create(ctx, name, parent, picturePath, x, y);
    startFade(0, 4);
    setFadeOut(false, 0);
    // 2: the prompt, centred in the 1000-point layout at y = 584
    setPrompt(true, 210, true);
    // 3
    setSkippable(true);
    // 4: the title overlay, drawn and served by the splash only
    m_overlay->create(ctx, "Qirth 2 Title Overlay", this, kTitleOverlayPicture, x + 322.f, y + 40.f);
    m_overlay->startFade(100, 4);
    if (ctx)
        ctx->unregisterWidget(m_overlay.get(), true);
    // 5
    centreOnScreen();
    setShown(false);
}

void cMySplash::setPosition(float x, float y)
{
    const float ox = getX(), oy = getY();
    cPhaseInBigSprite::setPosition(x, y);
    if (m_overlay)
        m_overlay->setPosition(m_overlay->getX() + (getX() - ox), m_overlay->getY() + (getY() - oy));
}

void cMySplash::fitToWindow()
{
    if (!context)
        return;
    const int W = context->getScreenWidth();
    const int H = context->getScreenHeight();
    bigimage::cBigImage* img = picture.image();
    if (!img || img->width() <= 0 || img->height() <= 0)
        return;
    const int w = img->width(), h = img->height();
    const float s = std::min(static_cast<float>(W) / static_cast<float>(w),
                             static_cast<float>(H) / static_cast<float>(h));
    picture.setScale(s, s);
    const int sw = static_cast<int>(static_cast<float>(w) * s);
    const int sh = static_cast<int>(static_cast<float>(h) * s);
    setSize(static_cast<float>(sw), static_cast<float>(sh));
    const int nx = (W - sw) / 2;
    const int ny = (H - sh) / 2;
    // The picture is placed absolutely; the overlay by its centre on the
    // scaled picture.
    x = static_cast<float>(nx);
    y = static_cast<float>(ny);
    picture.setPosition(static_cast<float>(nx), static_cast<float>(ny));
    if (m_overlay) {
        const int ow = static_cast<int>(m_overlay->getWidth());
        const int oh = static_cast<int>(m_overlay->getHeight());
        const int ox = nx + static_cast<int>((static_cast<float>(ow / 2) + 322.f) * s) - ow / 2;
        const int oy = ny + static_cast<int>((static_cast<float>(oh / 2) + 40.f) * s) - oh / 2;
        m_overlay->setPosition(static_cast<float>(ox), static_cast<float>(oy));
        m_overlay->getPictureAddress()->setPosition(static_cast<float>(ox), static_cast<float>(oy));
    }
    bigimage::cBigSprite* p = getPromptAddress();
    if (bigimage::cBigImage* pi = p->image())
        p->setPosition(static_cast<float>((W - pi->width()) / 2), static_cast<float>(H * 80 / 100));
}

void cMySplash::draw()
{
    if (!isShown())
        return;
    cPhaseInBigSprite::draw();
    if (m_overlay)
        m_overlay->draw();
}

int cMySplash::handleInput(LiveInput& input)
{
    const int state = cPhaseInBigSprite::handleInput(input);
    if (!isShown())
        return state;
    if (m_overlay)
        m_overlay->handleInput(input);
    if (isFinished() || wasEscapePressed() || wasSpacePressed() || wasLeftClicked()) {
        setShown(false);
        if (context) {
            BigImageManager& pictures = context->getBigImageManager();
            pictures.removeSprite(picture);
            if (m_overlay)
                pictures.removeSprite(*m_overlay->getPictureAddress());
        }
        if (m_mainMenu)
            m_mainMenu->showAtStartup();
    }
    playTitleMusicFadingIn(context);
    return state;
}

}  // namespace myMain
