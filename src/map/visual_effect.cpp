#include "map/visual_effect.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/Texture.hpp>

#include "base/int_grid.h"
#include "map/map_dice.h"
#include "media/image_manager.h"
#include "media/sound_effects.h"
#include "ui/gui_context.h"

namespace {

uint64_t packPoint(int32_t px, int32_t py)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(px)) | (static_cast<uint64_t>(static_cast<uint32_t>(py)) << 32);
}

int32_t lowHalf(uint64_t packed) { return static_cast<int32_t>(static_cast<uint32_t>(packed & 0xFFFFFFFFu)); }
int32_t highHalf(uint64_t packed) { return static_cast<int32_t>(static_cast<uint32_t>(packed >> 32)); }

sf::Uint8 lowByte(int32_t v) { return static_cast<sf::Uint8>(static_cast<uint32_t>(v) & 0xFFu); }

int32_t roll(cp::cpContext* ctx, int32_t sides) { return rollMapDie(ctx, sides); }

// The nine offsets of a cluster around a point.
const int32_t kClusterOffsets[9][2] = {{0, -30}, {-20, -20}, {20, -20}, {-30, 0}, {0, 0},
                                       {30, 0},  {-20, 20},  {20, 20},  {0, 30}};

}  // namespace

// ---------------------------------------------------------------------------
void cSoundCue::resetNumbers()
{
    pitch = 1.0f;
    volume = 100.0f;
    soundX = 0.0f;
    soundY = 0.0f;
    played = 0;
}

// ---------------------------------------------------------------------------
uint64_t cMapSprite::getPosition() const { return packPoint(x, y); }

void cMapSprite::setPosition(uint64_t packed)
{
    x = lowHalf(packed);
    y = highHalf(packed);
}

uint64_t cMapSprite::getSize() const { return packPoint(width, height); }

void cMapSprite::setSize(uint64_t packed)
{
    width = lowHalf(packed);
    height = highHalf(packed);
}

// ---------------------------------------------------------------------------
cVisualEffect::cVisualEffect(const cVisualEffect& source) : cMapSprite(source)
{
    reset();
    copyMembers(source);
}

cVisualEffect& cVisualEffect::assign(const cVisualEffect& source)
{
    if (this == &source) return *this;
    cMapSprite::operator=(source);
    copyMembers(source);
    return *this;
}

void cVisualEffect::copyMembers(const cVisualEffect& s)
{
    startX = s.startX;
    startY = s.startY;
    targetX = s.targetX;
    targetY = s.targetY;
    pictureIndex = s.pictureIndex;
    pictureCount = s.pictureCount;
    legFrames = s.legFrames;
    ageFrames = s.ageFrames;
    parts = s.parts;
    scaleX = s.scaleX;
    scaleY = s.scaleY;
    heading = s.heading;
    spin = s.spin;
    spinParts = s.spinParts;
    framesPerPicture = s.framesPerPicture;
    startDelay = s.startDelay;
    pictureNames = s.pictureNames;
    speed = s.speed;
    velocityX = s.velocityX;
    velocityY = s.velocityY;
    spareCounter = s.spareCounter;
    started = s.started;
    finished = s.finished;
    looping = s.looping;
    if (&sound != &s.sound) sound = s.sound;
    red = s.red;
    green = s.green;
    blue = s.blue;
    alpha = s.alpha;
    lifeFrames = s.lifeFrames;
    swayX = s.swayX;
    swayY = s.swayY;
    swayPeriod = s.swayPeriod;
    holdFrames = s.holdFrames;
    stopAtTarget = s.stopAtTarget;
    boundsWidth = s.boundsWidth;
    boundsHeight = s.boundsHeight;
    boundsLeft = s.boundsLeft;
    boundsTop = s.boundsTop;
    moving = s.moving;
    additive = s.additive;
    fadeWithAnimation = s.fadeWithAnimation;
    fadeStep = s.fadeStep;
    fading = s.fading;
    widthFactor = s.widthFactor;
    heightFactor = s.heightFactor;
    pictureScaleX = s.pictureScaleX;
    pictureScaleY = s.pictureScaleY;
    fadeOnArrival = s.fadeOnArrival;
    spawnX = s.spawnX;
    spawnY = s.spawnY;
    tipOffsetX = s.tipOffsetX;
    tipOffsetY = s.tipOffsetY;
    lasting = s.lasting;
    lastingEffectId = s.lastingEffectId;
    drawPartsDirectly = s.drawPartsDirectly;
    arrivedWhenStill = s.arrivedWhenStill;
    fadeDelay = s.fadeDelay;
    fadingIn = s.fadingIn;
    fadeInTarget = s.fadeInTarget;
    fadeInStep = s.fadeInStep;
    hidden = s.hidden;
    swinging = s.swinging;
    swingFrom = s.swingFrom;
    swingTo = s.swingTo;
    swingStep = s.swingStep;
    swingTowardsTo = s.swingTowardsTo;
    swingAngle = s.swingAngle;
    arrived = s.arrived;
    keepPositionOnArrival = s.keepPositionOnArrival;
}

void cVisualEffect::reset()
{
    startX = startY = targetX = targetY = 0;
    pictureIndex = pictureCount = 0;
    legFrames = ageFrames = 0;
    parts.clear();
    scaleX = scaleY = 0.0f;
    heading = spin = 0.0f;
    spinParts = 0;
    framesPerPicture = startDelay = 0;
    pictureNames.clear();
    speed = velocityX = velocityY = 0.0;
    spareCounter = 0;
    started = finished = looping = 0;
    sound.resetNumbers();
    red = green = blue = alpha = 255;
    lifeFrames = 0;
    swayX = swayY = swayPeriod = 0.0f;
    holdFrames = 0;
    stopAtTarget = 0;
    boundsWidth = boundsHeight = boundsLeft = boundsTop = 0;
    moving = additive = fadeWithAnimation = 0;
    fadeStep = 0;
    fading = 0;
    widthFactor = heightFactor = 1.0f;
    pictureScaleX = pictureScaleY = 1.0f;
    fadeOnArrival = 1;
    spawnX = spawnY = tipOffsetX = tipOffsetY = 0;
    lasting = 0;
    lastingEffectId = 0;
    drawPartsDirectly = arrivedWhenStill = 0;
    fadeDelay = 0;
    fadingIn = 0;
    fadeInTarget = fadeInStep = 0;
    hidden = swinging = 0;
    swingFrom = swingTo = 0;
    swingStep = 0.0f;
    swingTowardsTo = 0;
    swingAngle = 0.0f;
    arrived = keepPositionOnArrival = 0;
}

void cVisualEffect::init(cp::cpContext* ctx, cCreatureTokenList* tokens, const std::string& effectName, int32_t px,
                         int32_t py, int32_t w, int32_t h, uint32_t effectTag, const std::string& picture)
{
    context = ctx;
    tokenList = tokens;
    name = effectName;
    x = px;
    y = py;
    width = w;
    height = h;
    tag = effectTag;
    setPicture(picture);
}

// ---------------------------------------------------------------------------
// Picture

void cVisualEffect::setPicture(const std::string& picture)
{
    pictureName = picture;
    if (context) sprite = context->getImageManager().getSprite(picture);
}

void cVisualEffect::showCurrentPicture(bool startMoving)
{
    if (startMoving && moving == 0) moving = 1;
    if (pictureNames.empty()) return;
    const sf::Vector2f centre = sprite.getOrigin();
    const sf::Color colour = sprite.getColor();
    const size_t i = static_cast<size_t>(pictureIndex);
    if (i < pictureNames.size()) setPicture(pictureNames[i]);
    sprite.setOrigin(centre);
    sprite.setColor(colour);
    sprite.setScale(pictureScaleX, pictureScaleY);
}

void cVisualEffect::setWidthFactor(bool apply, float factor)
{
    widthFactor = factor;
    if (!apply) return;
    scaleX *= factor;
    if (const sf::Texture* texture = sprite.getTexture()) {
        width = static_cast<int32_t>(static_cast<float>(texture->getSize().x) * scaleX);
        sprite.setScale(scaleX, scaleY);
    }
}

void cVisualEffect::setHeightFactor(bool apply, float factor)
{
    heightFactor = factor;
    if (!apply) return;
    scaleY *= factor;
    if (const sf::Texture* texture = sprite.getTexture()) {
        height = static_cast<int32_t>(static_cast<float>(texture->getSize().y) * scaleY);
        sprite.setScale(scaleX, scaleY);
    }
}

uint64_t cVisualEffect::getCentre() const
{
    const sf::Vector2f origin = sprite.getOrigin();
    if (sprite.getTexture() && origin.x == 0.0f && origin.y == 0.0f)
        return packPoint(static_cast<int32_t>(x + width * 0.5), static_cast<int32_t>(y + height * 0.5));
    return packPoint(x, y);
}

// ---------------------------------------------------------------------------
// Colour

void cVisualEffect::setColour(int32_t r, int32_t g, int32_t b, int32_t a)
{
    red = r;
    green = g;
    blue = b;
    alpha = a;
    applyColour();
}

void cVisualEffect::applyColour() { sprite.setColor(sf::Color(lowByte(red), lowByte(green), lowByte(blue), lowByte(alpha))); }

void cVisualEffect::setAlpha(int32_t a, bool alsoParts)
{
    alpha = a;
    if (alsoParts) setAllPartAlphas(a);
}

void cVisualEffect::setPartAlphas(int32_t a) { setAllPartAlphas(a); }

void cVisualEffect::setAllPartAlphas(int32_t a)
{
    for (cVisualEffectPart& part : parts) part.partAlpha = a;
}

void cVisualEffect::setPrimaryPartColours(bool bright)
{
    const int32_t c = bright ? 150 : 20;
    for (size_t i = 0; i < parts.size(); ++i) {
        cVisualEffectPart& part = parts[i];
        part.partRed = i % 3 == 0 ? 255 : c;
        part.partGreen = i % 3 == 1 ? 255 : c;
        part.partBlue = i % 3 == 2 ? 255 : c;
    }
}

void cVisualEffect::setNamedColour(const std::string& colourName)
{
    if (colourName == "Yellow")
        setColour(206, 210, 112, 255);
    else if (colourName == "Orange")
        setColour(241, 177, 52, 255);
    else if (colourName == "Purple")
        setColour(145, 87, 253, 255);
    else if (colourName == "Teal")
        setColour(45, 209, 171, 255);
    else if (colourName == "Pink")
        setColour(190, 142, 221, 255);
    else if (colourName == "Faded Yellow")
        setColour(190, 142, 221, 170);
    else
        setColour(255, 255, 255, 255);
}

// ---------------------------------------------------------------------------
// Parts

void cVisualEffect::setParts(const std::vector<cVisualEffectPart>& newParts)
{
    parts = newParts;
    int32_t minLeft = 100000, minTop = 100000, maxLeft = -100000, maxTop = -100000;
    for (const cVisualEffectPart& part : parts) {
        const int32_t left = x + part.offsetX - width / 2;
        const int32_t top = y + part.offsetY - height / 2;
        minLeft = std::min(minLeft, left);
        minTop = std::min(minTop, top);
        maxLeft = std::max(maxLeft, left);
        maxTop = std::max(maxTop, top);
    }
    boundsLeft = minLeft;
    boundsTop = minTop;
    boundsWidth = (maxLeft + width) - minLeft + 1;
    boundsHeight = (maxTop + height) - minTop + 1;
    if (parts.empty()) {
        boundsWidth = -199999;
        boundsHeight = -199999;
    }
}

void cVisualEffect::layoutParts(cp::cpContext* ctx, const std::string& colourMode, bool cluster, const cIntGrid* area,
                                bool randomSpin)
{
    cVisualEffectPart templ;
    templ.setColour(red, green, blue, alpha);
    std::vector<cVisualEffectPart> laid;
    auto addAt = [&](int32_t cx, int32_t cy) {
        if (cluster) {
            for (const auto& offset : kClusterOffsets) {
                cVisualEffectPart part = templ;
                part.offsetX = cx + offset[0];
                part.offsetY = cy + offset[1];
                laid.push_back(part);
            }
        } else {
            cVisualEffectPart part = templ;
            part.offsetX = cx;
            part.offsetY = cy;
            laid.push_back(part);
        }
    };
    if (area) {
        for (int32_t c = 0; c < area->getWidth(); ++c)
            for (int32_t r = 0; r < area->getHeight(); ++r)
                if (area->get(c, r) != 0) addAt(32 + 64 * c, 32 + 64 * r);
    } else if (cluster) {
        addAt(0, 0);
    } else {
        return;
    }
    setParts(laid);
    if (colourMode == "Random") {
        randomisePartColours(ctx);
    } else if (colourMode == "Rainbow") {
        for (size_t i = 0; i < parts.size(); ++i) {
            parts[i].partRed = i % 3 == 0 ? 255 : 20;
            parts[i].partGreen = i % 3 == 1 ? 255 : 20;
            parts[i].partBlue = i % 3 == 2 ? 255 : 20;
        }
    }
    if (randomSpin) randomisePartSpins(ctx);
}

void cVisualEffect::randomisePartSpins(cp::cpContext* ctx)
{
    for (cVisualEffectPart& part : parts) {
        part.partRotation = static_cast<float>(roll(ctx, 360));
        part.partSpin = static_cast<float>(roll(ctx, 21) - 11);
    }
    spinParts = 1;
}

void cVisualEffect::randomisePartRotations(cp::cpContext* ctx)
{
    for (cVisualEffectPart& part : parts) part.partRotation = static_cast<float>(roll(ctx, 360));
}

void cVisualEffect::randomisePartColours(cp::cpContext* ctx)
{
    for (cVisualEffectPart& part : parts) {
        part.partBlue = roll(ctx, 256) - 1;
        part.partGreen = roll(ctx, 256) - 1;
        part.partRed = roll(ctx, 256) - 1;
    }
}

void cVisualEffect::randomisePartAlphas(cp::cpContext* ctx, int32_t lowest, int32_t highest)
{
    for (cVisualEffectPart& part : parts) part.partAlpha = roll(ctx, highest - lowest + 1) + lowest - 1;
}

// ---------------------------------------------------------------------------
// Motion

void cVisualEffect::computeVelocity()
{
    const double dx = static_cast<double>(targetX) - startX;
    const double dy = static_cast<double>(targetY) - startY;
    if (dx == 0.0 && dy == 0.0) {
        velocityX = velocityY = 0.0;
        return;
    }
    if (dx == 0.0) {
        velocityX = 0.0;
        velocityY = dy > 0.0 ? speed : -speed;
        return;
    }
    if (dy == 0.0) {
        velocityY = 0.0;
        velocityX = dx > 0.0 ? speed : -speed;
        return;
    }
    const double r = (dy / dx) * (dy / dx);
    velocityX = std::sqrt(speed * speed / (r + 1.0));
    velocityY = std::sqrt(speed * speed / (1.0 / r + 1.0));
    if (dx < 0.0) velocityX = -velocityX;
    if (dy < 0.0) velocityY = -velocityY;
    if (velocityX == 0.0) targetX = startX;
    if (velocityY == 0.0) targetY = startY;
}

void cVisualEffect::moveTo(int32_t tx, int32_t ty)
{
    startX = x;
    startY = y;
    targetX = tx;
    targetY = ty;
    legFrames = 0;
    computeVelocity();
}

void cVisualEffect::randomiseSpeed(cp::cpContext* ctx) { speed = 0.05 * roll(ctx, 6); }

bool cVisualEffect::checkArrival(bool snap)
{
    if (velocityX == 0.0 && velocityY == 0.0) return arrivedWhenStill != 0;
    const bool xDone = velocityX == 0.0 || (velocityX > 0.0 && x >= targetX) || (velocityX < 0.0 && x <= targetX);
    const bool yDone = velocityY == 0.0 || (velocityY > 0.0 && y >= targetY) || (velocityY < 0.0 && y <= targetY);
    if (!(xDone && yDone)) return false;
    if (snap && keepPositionOnArrival == 0) {
        x = targetX;
        y = targetY;
    }
    arrived = 1;
    return true;
}

void cVisualEffect::advance(double extraX, double extraY)
{
    ageFrames += 1;
    legFrames += 1;
    const int32_t n = legFrames;
    if (moving == 1 && !(stopAtTarget == 1 && arrived == 1)) {
        double px = startX + (extraX + velocityX) * n;
        double py = startY + (extraY + velocityY) * n;
        if (swayX != 0.0f || swayY != 0.0f) {
            const float theta = static_cast<float>(n) / swayPeriod;
            px += swayX * std::cos(theta);
            py += swayY * std::sin(theta);
        }
        x = static_cast<int32_t>(px);
        y = static_cast<int32_t>(py);
    }
    if (spin != 0.0f || spinParts == 1) {
        sprite.setRotation(sprite.getRotation() + spin);
        for (cVisualEffectPart& part : parts) part.partRotation += part.partSpin;
    }
    const bool arrivedNow = moving == 1 ? checkArrival(stopAtTarget != 0) : false;
    if (arrivedNow && holdFrames > 0) {
        holdFrames -= 1;
        return;
    }
    const bool fadeDue = (arrivedNow && fadeOnArrival == 1) || (lifeFrames != 0 && ageFrames > lifeFrames);
    if (alpha > 0 && fadeDue && (fadeDelay == 0 || ageFrames >= fadeDelay) && fadingIn == 0) {
        fading = 1;
        alpha = std::max(0, alpha - (fadeStep == 0 ? 26 : fadeStep));
        setAllPartAlphas(alpha);
    }
    if (fadingIn == 1) {
        alpha = std::min(255, alpha + fadeInStep);
        if (alpha >= fadeInTarget) {
            alpha = fadeInTarget;
            fadingIn = 0;
        }
    }
    if (swinging == 1 && !arrivedNow) {
        float a = swingAngle;
        const float s = swingStep;
        const float from = static_cast<float>(swingFrom);
        const float to = static_cast<float>(swingTo);
        if (swingTowardsTo == 1) {
            if (to > from) {
                a += s;
                if (a > to) {
                    a = to;
                    swingTowardsTo = 0;
                }
            } else {
                a -= s;
                if (a < to) {
                    a = to;
                    swingTowardsTo = 0;
                }
            }
        } else {
            if (to > from) {
                a -= s;
                if (a < from) {
                    a = from;
                    swingTowardsTo = 1;
                }
            } else {
                a += s;
                if (a > from) {
                    a = from;
                    swingTowardsTo = 1;
                }
            }
        }
        sprite.setRotation(a);
        swingAngle = a;
    }
}

void cVisualEffect::animate()
{
    if (started == 0) {
        if (startDelay == 0) {
            started = 1;
            showCurrentPicture(false);
        } else if (legFrames > startDelay) {
            started = 1;
            legFrames = 0;
            showCurrentPicture(false);
        } else {
            return;
        }
    }
    if (!sound.fileName.empty() && sound.played == 0) {
        if (context)
            context->getSoundManager().playSoundAt(sound.fileName, false, true, false, false, sound.pitch,
                                                   sound.volume, sound.soundX, sound.soundY, 0.0f, 0.0f);
        sound.played = 1;
    }
    // A builder that fades with the animation sets both factors above 0; with
    // either at 0 the alpha stays as it is.
    if (fadeWithAnimation == 1 && framesPerPicture > 0 && pictureCount > 0) {
        alpha = std::max(0, 100 - ageFrames * 100 / (framesPerPicture * pictureCount));
        setAllPartAlphas(alpha);
    }
    if (legFrames >= framesPerPicture) {
        legFrames = 0;
        pictureIndex += 1;
        if (pictureIndex == pictureCount) {
            if (looping == 0) {
                finished = 1;
                return;
            }
            pictureIndex = 0;
        }
        showCurrentPicture(false);
    }
}

double cVisualEffect::getProjectileSpeed(bool accelerated, bool veryAccelerated, bool ultraAccelerated)
{
    if (ultraAccelerated) return 22.0;
    if (veryAccelerated) return 19.0;
    if (accelerated) return 16.0;
    return 13.0;
}

void cVisualEffect::setSound(const cSoundCue& cue)
{
    sound.fileName = cue.fileName;
    sound.pitch = cue.pitch;
    sound.volume = cue.volume;
    sound.soundX = cue.soundX;
    sound.soundY = cue.soundY;
    sound.played = cue.played;
}

uint64_t cVisualEffect::getStart() const { return packPoint(startX, startY); }

void cVisualEffect::setStart(uint64_t packed)
{
    startX = lowHalf(packed);
    startY = highHalf(packed);
}

uint64_t cVisualEffect::getTarget() const { return packPoint(targetX, targetY); }

uint64_t cVisualEffect::getSpawn() const { return packPoint(spawnX, spawnY); }

void cVisualEffect::setSpawn(uint64_t packed)
{
    spawnX = lowHalf(packed);
    spawnY = highHalf(packed);
}

// ---------------------------------------------------------------------------
void cVisualEffectList::clear()
{
    effects.clear();
    effects.reserve(500);
}

void cVisualEffectList::advanceAll()
{
    size_t n = effects.size();
    size_t j = 0;
    while (j < n) {
        cVisualEffect& effect = effects[j];
        effect.advance(0.0, 0.0);
        effect.animate();
        if (effect.isFinished()) {
            if (j != n - 1) effects[j] = effects[n - 1];
            effects.pop_back();
            --n;
            continue;
        }
        ++j;
    }
}
