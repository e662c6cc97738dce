#pragma once
// The visual-effect record: everything that moves, glows, fades or flickers on
// a map and is not a creature token (particles, square glows, condition
// overlays, missiles, splashes, leaves, wisps, insects). An effect is a plain
// value: its owner keeps it in a vector, advances it once per frame and the
// map renderer draws it from its fields. Positions are map pixels.
#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

namespace cp {
class cpContext;
}
class cCreatureTokenList;
class cIntGrid;

// One part of an area effect: a copy of the effect's picture drawn at an
// offset from the effect's position, with its own colour and rotation.
class cVisualEffectPart {
public:
    int32_t getOffsetX() const { return offsetX; }
    void setOffsetX(int32_t v) { offsetX = v; }
    int32_t getOffsetY() const { return offsetY; }
    void setOffsetY(int32_t v) { offsetY = v; }
    int32_t getRed() const { return partRed; }
    void setRed(int32_t v) { partRed = v; }
    int32_t getGreen() const { return partGreen; }
    void setGreen(int32_t v) { partGreen = v; }
    int32_t getBlue() const { return partBlue; }
    void setBlue(int32_t v) { partBlue = v; }
    int32_t getAlpha() const { return partAlpha; }
    void setAlpha(int32_t v) { partAlpha = v; }
    float getRotation() const { return partRotation; }
    void setRotation(float v) { partRotation = v; }
    float getSpin() const { return partSpin; }
    void setSpin(float v) { partSpin = v; }
    void setColour(int32_t red, int32_t green, int32_t blue, int32_t alpha)
    {
        partRed = red;
        partGreen = green;
        partBlue = blue;
        partAlpha = alpha;
    }

    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t partRed = 0;
    int32_t partGreen = 0;
    int32_t partBlue = 0;
    int32_t partAlpha = 0;
    float partRotation = 0.0f;
    float partSpin = 0.0f;
};

// A sound to play once at a map point.
class cSoundCue {
public:
    std::string getFileName() const { return fileName; }
    void setFileName(const std::string& v) { fileName = v; }
    float getPitch() const { return pitch; }
    void setPitch(float v) { pitch = v; }
    float getVolume() const { return volume; }
    void setVolume(float v) { volume = v; }
    float getSoundX() const { return soundX; }
    void setSoundX(float v) { soundX = v; }
    float getSoundY() const { return soundY; }
    void setSoundY(float v) { soundY = v; }
    bool isPlayed() const { return played != 0; }
    void setPlayed(bool v) { played = v ? 1 : 0; }
    // The numbers back to their defaults; the name is kept.
    void resetNumbers();

    std::string fileName;
    float pitch = 1.0f;
    float volume = 100.0f;  // factor on the category volume
    float soundX = 0.0f;
    float soundY = 0.0f;
    uint8_t played = 0;
};

// The sprite base of an effect: name, position, size, picture and the
// borrowed context and token list.
class cMapSprite {
public:
    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    // x in the low 32 bits, y in the high 32 bits (likewise for every packed point).
    uint64_t getPosition() const;
    void setPosition(uint64_t packed);
    void setPosition(int32_t px, int32_t py) { x = px; y = py; }
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    uint64_t getSize() const;
    void setSize(uint64_t packed);
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    uint32_t getTag() const { return tag; }
    std::string getPictureName() const { return pictureName; }
    cp::cpContext* getContext() const { return context; }
    cCreatureTokenList* getTokenList() const { return tokenList; }
    sf::Sprite& getSprite() { return sprite; }
    const sf::Sprite& getSprite() const { return sprite; }
    bool isDrawn() const { return drawn != 0; }
    void setDrawn(bool v) { drawn = v ? 1 : 0; }

protected:
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t tag = 0;
    std::string pictureName;
    cp::cpContext* context = nullptr;
    sf::Sprite sprite;
    uint8_t drawn = 0;
    cCreatureTokenList* tokenList = nullptr;
};

class cVisualEffect : public cMapSprite {
public:
    cVisualEffect() { reset(); }
    cVisualEffect(const cVisualEffect& source);
    cVisualEffect& operator=(const cVisualEffect& source) { return assign(source); }
    cVisualEffect& assign(const cVisualEffect& source);

    // Every member of the effect back to its default (the sound's file name
    // is kept, parts and picture names emptied); the sprite base stays.
    void reset();
    void init(cp::cpContext* context, cCreatureTokenList* tokenList, const std::string& name, int32_t px,
              int32_t py, int32_t w, int32_t h, uint32_t tag, const std::string& picture);

    // ---- picture --------------------------------------------------------
    // Stores the name; with a context the sprite is replaced by the picture.
    void setPicture(const std::string& picture);
    // With startMoving the motion starts; then the picture at pictureIndex
    // is shown, keeping the sprite's centre and colour.
    void showCurrentPicture(bool startMoving);
    void setWidthFactor(bool apply, float factor);
    void setHeightFactor(bool apply, float factor);
    uint64_t getCentre() const;

    // ---- colour ---------------------------------------------------------
    void setColour(int32_t r, int32_t g, int32_t b, int32_t a);
    void applyColour();
    void setAlpha(int32_t a, bool alsoParts);
    void setPartAlphas(int32_t a);
    void setPrimaryPartColours(bool bright);
    void setNamedColour(const std::string& colourName);
    int32_t getRed() const { return red; }
    int32_t getGreen() const { return green; }
    int32_t getBlue() const { return blue; }
    int32_t getAlpha() const { return alpha; }

    // ---- parts ----------------------------------------------------------
    cVisualEffectPart& getPart(int32_t i) { return parts[static_cast<size_t>(i)]; }
    std::vector<cVisualEffectPart>& getParts() { return parts; }
    const std::vector<cVisualEffectPart>& getParts() const { return parts; }
    void setParts(const std::vector<cVisualEffectPart>& newParts);
    // Builds the parts of an area effect: one part per set cell of the grid
    // (nine in cluster mode), or the nine cluster parts without a grid.
    void layoutParts(cp::cpContext* ctx, const std::string& colourMode, bool cluster, const cIntGrid* area,
                     bool randomSpin);
    void randomisePartSpins(cp::cpContext* ctx);
    void randomisePartRotations(cp::cpContext* ctx);
    void randomisePartColours(cp::cpContext* ctx);
    void randomisePartAlphas(cp::cpContext* ctx, int32_t lowest, int32_t highest);

    // ---- motion ---------------------------------------------------------
    void computeVelocity();
    void moveTo(int32_t tx, int32_t ty);
    void randomiseSpeed(cp::cpContext* ctx);
    bool checkArrival(bool snap);
    void advance(double extraX, double extraY);
    void animate();
    bool isExpired() const { return ageFrames > lifeFrames; }

    static double getProjectileSpeed(bool accelerated, bool veryAccelerated, bool ultraAccelerated);
    static int32_t getMissileSize() { return 36; }

    // ---- sound ----------------------------------------------------------
    void setSound(const cSoundCue& cue);
    cSoundCue& getSound() { return sound; }

    // ---- plain accessors ------------------------------------------------
    uint64_t getStart() const;
    void setStart(uint64_t packed);
    uint64_t getTarget() const;
    int32_t getTargetX() const { return targetX; }
    int32_t getTargetY() const { return targetY; }
    int32_t getLegFrames() const { return legFrames; }
    void setLegFrames(int32_t v) { legFrames = v; }
    int32_t getAgeFrames() const { return ageFrames; }
    void setAgeFrames(int32_t v) { ageFrames = v; }
    float getHeading() const { return heading; }
    void setHeading(float v) { heading = v; }
    float getSpin() const { return spin; }
    void setSpin(float v) { spin = v; }
    bool isSpinParts() const { return spinParts != 0; }
    void setSpinParts(bool v) { spinParts = v ? 1 : 0; }
    double getSpeed() const { return speed; }
    void setSpeed(double v) { speed = v; }
    double getVelocityX() const { return velocityX; }
    void setVelocityX(double v) { velocityX = v; }
    double getVelocityY() const { return velocityY; }
    void setVelocityY(double v) { velocityY = v; }
    uint32_t getSpareCounter() const { return spareCounter; }
    bool isStarted() const { return started != 0; }
    void setStarted(bool v) { started = v ? 1 : 0; }
    bool isFinished() const { return finished != 0; }
    void setFinished(bool v) { finished = v ? 1 : 0; }
    bool isLooping() const { return looping != 0; }
    void setLooping(bool v) { looping = v ? 1 : 0; }
    int32_t getLifeFrames() const { return lifeFrames; }
    void setLifeFrames(int32_t v) { lifeFrames = v; }
    float getSwayX() const { return swayX; }
    void setSwayX(float v) { swayX = v; }
    float getSwayY() const { return swayY; }
    void setSwayY(float v) { swayY = v; }
    float getSwayPeriod() const { return swayPeriod; }
    void setSwayPeriod(float v) { swayPeriod = v; }
    int32_t getHoldFrames() const { return holdFrames; }
    void setHoldFrames(int32_t v) { holdFrames = v; }
    bool isStopAtTarget() const { return stopAtTarget != 0; }
    void setStopAtTarget(bool v) { stopAtTarget = v ? 1 : 0; }
    int32_t getBoundsWidth() const { return boundsWidth; }
    int32_t getBoundsHeight() const { return boundsHeight; }
    int32_t getBoundsLeft() const { return boundsLeft; }
    int32_t getBoundsTop() const { return boundsTop; }
    bool isMoving() const { return moving != 0; }
    void setMoving(bool v) { moving = v ? 1 : 0; }
    bool isAdditive() const { return additive != 0; }
    void setAdditive(bool v) { additive = v ? 1 : 0; }
    bool isFadeWithAnimation() const { return fadeWithAnimation != 0; }
    void setFadeWithAnimation(bool v) { fadeWithAnimation = v ? 1 : 0; }
    int32_t getFadeStep() const { return fadeStep; }
    void setFadeStep(int32_t v) { fadeStep = v; }
    bool isFading() const { return fading != 0; }
    void setFading(bool v) { fading = v ? 1 : 0; }
    float getWidthFactor() const { return widthFactor; }
    float getHeightFactor() const { return heightFactor; }
    float getPictureScaleX() const { return pictureScaleX; }
    void setPictureScaleX(float v) { pictureScaleX = v; }
    float getPictureScaleY() const { return pictureScaleY; }
    void setPictureScaleY(float v) { pictureScaleY = v; }
    bool isFadeOnArrival() const { return fadeOnArrival != 0; }
    void setFadeOnArrival(bool v) { fadeOnArrival = v ? 1 : 0; }
    uint64_t getSpawn() const;
    void setSpawn(uint64_t packed);
    int32_t getTipOffsetX() const { return tipOffsetX; }
    void setTipOffsetX(int32_t v) { tipOffsetX = v; }
    int32_t getTipOffsetY() const { return tipOffsetY; }
    void setTipOffsetY(int32_t v) { tipOffsetY = v; }
    bool isLasting() const { return lasting != 0; }
    void setLasting(bool v) { lasting = v ? 1 : 0; }
    int32_t getLastingEffectId() const { return lastingEffectId; }
    void setLastingEffectId(int32_t v) { lastingEffectId = v; }
    bool isDrawPartsDirectly() const { return drawPartsDirectly != 0; }
    void setDrawPartsDirectly(bool v) { drawPartsDirectly = v ? 1 : 0; }
    bool isArrivedWhenStill() const { return arrivedWhenStill != 0; }
    void setArrivedWhenStill(bool v) { arrivedWhenStill = v ? 1 : 0; }
    int32_t getFadeDelay() const { return fadeDelay; }
    void setFadeDelay(int32_t v) { fadeDelay = v; }
    bool isFadingIn() const { return fadingIn != 0; }
    void setFadingIn(bool v) { fadingIn = v ? 1 : 0; }
    int32_t getFadeInTarget() const { return fadeInTarget; }
    void setFadeInTarget(int32_t v) { fadeInTarget = v; }
    int32_t getFadeInStep() const { return fadeInStep; }
    void setFadeInStep(int32_t v) { fadeInStep = v; }
    bool isHidden() const { return hidden != 0; }
    void setHidden(bool v) { hidden = v ? 1 : 0; }
    bool isSwinging() const { return swinging != 0; }
    void setSwinging(bool v) { swinging = v ? 1 : 0; }
    int32_t getSwingFrom() const { return swingFrom; }
    void setSwingFrom(int32_t v) { swingFrom = v; }
    int32_t getSwingTo() const { return swingTo; }
    void setSwingTo(int32_t v) { swingTo = v; }
    float getSwingStep() const { return swingStep; }
    void setSwingStep(float v) { swingStep = v; }
    bool isSwingTowardsTo() const { return swingTowardsTo != 0; }
    void setSwingTowardsTo(bool v) { swingTowardsTo = v ? 1 : 0; }
    float getSwingAngle() const { return swingAngle; }
    void setSwingAngle(float v) { swingAngle = v; }
    bool isArrived() const { return arrived != 0; }
    void setArrived(bool v) { arrived = v ? 1 : 0; }
    bool isKeepPositionOnArrival() const { return keepPositionOnArrival != 0; }
    void setKeepPositionOnArrival(bool v) { keepPositionOnArrival = v ? 1 : 0; }

    // Builders write these directly.
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t pictureIndex = 0;
    int32_t pictureCount = 0;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    int32_t framesPerPicture = 0;
    int32_t startDelay = 0;
    std::vector<std::string> pictureNames;

private:
    void copyMembers(const cVisualEffect& source);
    void setAllPartAlphas(int32_t a);

    int32_t legFrames = 0;
    int32_t ageFrames = 0;
    std::vector<cVisualEffectPart> parts;
    float heading = 0.0f;
    float spin = 0.0f;
    uint8_t spinParts = 0;
    double speed = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
    uint32_t spareCounter = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t looping = 0;
    cSoundCue sound;
    int32_t red = 255;
    int32_t green = 255;
    int32_t blue = 255;
    int32_t alpha = 255;
    int32_t lifeFrames = 0;
    float swayX = 0.0f;
    float swayY = 0.0f;
    float swayPeriod = 0.0f;
    int32_t holdFrames = 0;
    uint8_t stopAtTarget = 0;
    int32_t boundsWidth = 0;
    int32_t boundsHeight = 0;
    int32_t boundsLeft = 0;
    int32_t boundsTop = 0;
    uint8_t moving = 0;
    uint8_t additive = 0;
    uint8_t fadeWithAnimation = 0;
    int32_t fadeStep = 0;
    uint8_t fading = 0;
    float widthFactor = 1.0f;
    float heightFactor = 1.0f;
    float pictureScaleX = 1.0f;
    float pictureScaleY = 1.0f;
    uint8_t fadeOnArrival = 1;
    int32_t spawnX = 0;
    int32_t spawnY = 0;
    int32_t tipOffsetX = 0;
    int32_t tipOffsetY = 0;
    uint8_t lasting = 0;
    int32_t lastingEffectId = 0;
    uint8_t drawPartsDirectly = 0;
    uint8_t arrivedWhenStill = 0;
    int32_t fadeDelay = 0;
    uint8_t fadingIn = 0;
    int32_t fadeInTarget = 0;
    int32_t fadeInStep = 0;
    uint8_t hidden = 0;
    uint8_t swinging = 0;
    int32_t swingFrom = 0;
    int32_t swingTo = 0;
    float swingStep = 0.0f;
    uint8_t swingTowardsTo = 0;
    float swingAngle = 0.0f;
    uint8_t arrived = 0;
    uint8_t keepPositionOnArrival = 0;
};

// The plain vector in which owners keep their effects.
class cVisualEffectList {
public:
    cVisualEffect& getAt(int32_t i) { return effects[static_cast<size_t>(i)]; }
    int32_t getCount() const { return static_cast<int32_t>(effects.size()); }
    std::vector<cVisualEffect>& getEffects() { return effects; }
    const std::vector<cVisualEffect>& getEffects() const { return effects; }
    // Destroys every effect and reserves room for 500.
    void clear();
    // advance and animate every effect; finished ones are exchanged with the
    // last and removed (the order of the survivors is not kept).
    void advanceAll();

private:
    std::vector<cVisualEffect> effects;
};
