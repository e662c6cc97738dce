#include "ui/phase_in_picture.h"

#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }

// Records and locks one skip key or button; a lock makes a held key count once.
void recordKey(LiveInput& input, int32_t key, bool& flag)
{
    if (input.isKeyDown(key)) {
        input.setKeyLock(key, true);
        flag = true;
    }
}
void recordClick(LiveInput& input, bool& flag)
{
    if (input.isMouseButtonDown(MouseLeft)) {
        input.setMouseLock(MouseLeft, true);
        flag = true;
    }
}
}  // namespace

cPhaseInBigSprite::cPhaseInBigSprite() = default;

void cPhaseInBigSprite::create(cpContext* c, const std::string& name, cpObject* p, const std::string& path, float nx,
                               float ny)
{
    init(c, name, TypePhaseInPicture, p, false, nx, ny, 0, 0);
    if (!path.empty()) {
        ctx::bigSprite(c, picture, path, false);
        picture.setPosition(nx, ny);
        cPhaseInBigSprite::setPosition(nx, ny);
        fitSizeToPicture();
    }
}

void cPhaseInBigSprite::startFade(int delay, int step)
{
    startDelay = delay;
    alphaStep = step;
    alpha = 0;
    delayCounter = 0;
}

void cPhaseInBigSprite::setFadeOut(bool f, int hold)
{
    fadeOutAfterHold = f;
    holdCount = hold;
}

void cPhaseInBigSprite::setPrompt(bool on, int delay, bool resetCounter)
{
    promptOn = on;
    if (resetCounter) promptCounter = 0;
    if (!on) return;
    ctx::bigSprite(context, prompt, "Graphics/Title/PleaseClickOrPressSpace.png", false);
    promptDelay = (delay == 0 && startDelay > 0) ? startDelay : delay;
    const int pw = prompt.image() ? prompt.image()->width() : 0;
    prompt.setPosition(static_cast<float>((1000 - pw) / 2), static_cast<float>(730 * 80 / 100));
}

void cPhaseInBigSprite::setPicture(const bigimage::cBigSprite& p) { picture = p; }

void cPhaseInBigSprite::fitSizeToPicture()
{
    const float w = picture.image() ? static_cast<float>(picture.image()->width()) : 0.f;
    const float h = picture.image() ? static_cast<float>(picture.image()->height()) : 0.f;
    cpObject::setSize(w, h);
}

bool cPhaseInBigSprite::takeSkipInput()
{
    if (escapeSkip || spaceSkip || clickSkip || returnSkip) {
        escapeSkip = spaceSkip = clickSkip = returnSkip = false;
        return true;
    }
    return false;
}

void cPhaseInBigSprite::showFully()
{
    delayCounter = startDelay;
    alpha = 255;
}

void cPhaseInBigSprite::setPosition(float nx, float ny)
{
    const float ox = x, oy = y;
    x = roundPixel(nx);
    y = roundPixel(ny);
    picture.move(nx - ox, ny - oy);
    prompt.move(nx - ox, ny - oy);
}

void cPhaseInBigSprite::setShown(bool s)
{
    shown = s;
    cpObject::setFocused(false);
}

void cPhaseInBigSprite::updateFade()
{
    if (promptOn) {
        if (promptActive) {
            const int old = blinkCounter;
            blinkCounter = old == blinkPeriod ? 1 : old + 1;
        } else {
            ++promptCounter;
            if (promptCounter >= promptDelay) promptActive = true;
        }
    }
    if (fadingOut) {
        if (alpha > 0) alpha -= alphaStep;
        if (alpha <= 0) {
            alpha = 0;
            finished = true;
        }
        return;
    }
    if (delayCounter < startDelay) {
        ++delayCounter;
        return;
    }
    if (alpha < 255) {
        alpha += alphaStep;
        if (alpha < 255) return;
    }
    alpha = 255;
    if (promptOn) return;
    if (holdCounter < holdCount) {
        ++holdCounter;
        return;
    }
    if (fadeOutAfterHold)
        fadingOut = true;
    else
        finished = true;
}

int cPhaseInBigSprite::handleInput(LiveInput& input)
{
    if (!shown) return StateIdle;
    updateFade();
    escapeSkip = spaceSkip = clickSkip = returnSkip = false;
    const int state = cpObject::handleInput(input);
    if (skippable) {
        recordKey(input, KeyEscape, escapeSkip);
        recordKey(input, KeySpace, spaceSkip);
        recordClick(input, clickSkip);
        recordKey(input, KeyReturn, returnSkip);
    }
    return state;
}

bool cPhaseInBigSprite::isPromptVisible() const
{
    return promptOn && promptActive && blinkCounter <= blinkPeriod / 2;
}

void cPhaseInBigSprite::draw()
{
    if (!shown || !renderWindow) return;
    picture.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(std::max(0, std::min(255, alpha)))));
    renderWindow->draw(picture);
    if (isPromptVisible()) renderWindow->draw(prompt);
}

// ---------------------------------------------------------------------------

void cPhaseInSprite::create(cpContext* c, const std::string& name, cpObject* p, const sf::Sprite& s, float nx,
                            float ny)
{
    init(c, name, TypePhaseInPicture, p, true, nx, ny, 0, 0);
    picture = s;
    cPhaseInSprite::setPosition(nx, ny);
    fitSizeToPicture();
}

void cPhaseInSprite::startFade(int delay, int step)
{
    startDelay = delay;
    alphaStep = step;
    alpha = 0;
    delayCounter = 0;
}

void cPhaseInSprite::setFadeOut(bool f, int hold)
{
    fadeOutAfterHold = f;
    holdCount = hold;
}

void cPhaseInSprite::fitSizeToPicture()
{
    const sf::IntRect r = picture.getTextureRect();
    cpObject::setSize(std::abs(r.width) * picture.getScale().x, std::abs(r.height) * picture.getScale().y);
}

void cPhaseInSprite::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    picture.setPosition(nx, ny);
}

int cPhaseInSprite::stepFade()
{
    if (fadingOut) {
        if (alpha > 0) alpha -= alphaStep;
        if (alpha <= 0) {
            alpha = 0;
            finished = true;
        }
        return alpha;
    }
    if (delayCounter < startDelay) return ++delayCounter;
    if (alpha < 255) {
        alpha += alphaStep;
        if (alpha >= 255) alpha = 255;
        return alpha;
    }
    if (fadeOutAfterHold) {
        if (holdCounter < holdCount) return ++holdCounter;
        fadingOut = true;
    }
    return holdCounter;
}

int cPhaseInSprite::handleInput(LiveInput& input)
{
    stepFade();
    escapeSkip = spaceSkip = clickSkip = false;
    const int state = cpObject::handleInput(input);
    if (skippable) {
        recordKey(input, KeyEscape, escapeSkip);
        recordKey(input, KeySpace, spaceSkip);
        recordClick(input, clickSkip);
    }
    return state;
}

void cPhaseInSprite::draw()
{
    if (!shown || !renderWindow) return;
    picture.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(std::max(0, std::min(255, alpha)))));
    renderWindow->draw(picture);
}

}  // namespace cp
