// Pictures that fade in from transparent, optionally hold and fade out again,
// and record the keys a player uses to skip them. The fading advances once
// per input call, that is once per frame while the widget is served.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include "media/big_image.h"
#include "ui/object.h"

namespace cp {

class cPhaseInBigSprite : public cpObject {
public:
    cPhaseInBigSprite();

    void create(cpContext* context, const std::string& name, cpObject* parent, const std::string& picturePath,
                float x, float y);
    void startFade(int startDelay, int alphaStep);
    void setFadeOut(bool fadeOutAfterHold, int holdCount);
    void setSkippable(bool s) { skippable = s; }
    void setPrompt(bool on, int promptDelay, bool resetCounter);
    void setPicture(const bigimage::cBigSprite& picture);
    bigimage::cBigSprite getPicture() const { return picture; }
    bigimage::cBigSprite* getPictureAddress() { return &picture; }
    bigimage::cBigSprite* getPromptAddress() { return &prompt; }
    void fitSizeToPicture();

    bool isFinished() const { return finished; }
    bool wasEscapePressed() const { return escapeSkip; }
    bool wasSpacePressed() const { return spaceSkip; }
    bool wasLeftClicked() const { return clickSkip; }
    bool wasReturnPressed() const { return returnSkip; }
    bool isPromptOn() const { return promptOn; }
    bool takeSkipInput();
    void showFully();
    void setAlpha(int a) { alpha = a; }
    int getAlpha() const { return alpha; }
    bool isFadingOut() const { return fadingOut; }
    bool isPromptVisible() const;
    int getBlinkCounter() const { return blinkCounter; }

    void setPosition(float x, float y) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    virtual void updateFade();

protected:
    bigimage::cBigSprite picture;
    int32_t startDelay = 0;
    int32_t alphaStep = 2;
    int32_t delayCounter = 0;
    int32_t holdCounter = 0;
    bool fadeOutAfterHold = false;
    int32_t holdCount = 0;
    bool fadingOut = false;
    bool finished = false;
    bool skippable = false;
    int32_t alpha = 0;
    bool escapeSkip = false, spaceSkip = false, clickSkip = false, returnSkip = false;
    bool promptOn = false;
    int32_t blinkCounter = 1;
    int32_t blinkPeriod = 40;
    int32_t promptDelay = 0;
    bool promptActive = false;
    bigimage::cBigSprite prompt;
    int32_t promptCounter = 0;
};

class cPhaseInSprite : public cpObject {
public:
    void create(cpContext* context, const std::string& name, cpObject* parent, const sf::Sprite& sprite, float x,
                float y);
    void startFade(int startDelay, int alphaStep);
    void setFadeOut(bool fadeOutAfterHold, int holdCount);
    void setSkippable(bool s) { skippable = s; }
    void setAlpha(int a) { alpha = a; }
    int getAlpha() const { return alpha; }
    bool isFinished() const { return finished; }
    bool wasEscapePressed() const { return escapeSkip; }
    bool wasSpacePressed() const { return spaceSkip; }
    bool wasLeftClicked() const { return clickSkip; }
    void fitSizeToPicture();
    // One fade step on its own; returns the counter it last changed.
    int stepFade();

    void setPosition(float x, float y) override;
    void draw() override;
    int handleInput(LiveInput& input) override;

private:
    sf::Sprite picture;
    int32_t startDelay = 0;
    int32_t alphaStep = 2;
    int32_t alpha = 0;
    int32_t delayCounter = 0;
    int32_t holdCounter = 0;
    bool fadeOutAfterHold = false;
    int32_t holdCount = 0;
    bool fadingOut = false;
    bool finished = false;
    bool skippable = false;
    bool escapeSkip = false, spaceSkip = false, clickSkip = false;
};

}  // namespace cp
