#include "map/comet_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/game_options.h"
#include "map/creature_token_list.h"
#include "map/map_dice.h"
#include "media/sound_effects.h"
#include "ui/gui_context.h"

namespace {

struct cColourWord {
    const char* word;
    const char* head;
    const char* particle;
};

const cColourWord kColourWords[] = {
    {"Fire", "Orange", "Orange"},     {"Cold", "Teal", "Light Blue"},   {"Shock", "Purple", "Blue"},
    {"Acid", "Pink", "Green"},         {"Purple", "Purple", "Purple"},   {"Grey", "Teal", "Grey"},
    {"Black", "Teal", "Black"},        {"Rainbow", "Orange", "Comet Rainbow"},
    {"Gradient", "Orange", "Gradient"},
};

// floor(v + 0.5) in single precision.
int32_t roundHalfUp(float v) { return static_cast<int32_t>(std::floor(v + 0.5f)); }

constexpr float kDegreesToRadians = 0.0174533f;

}  // namespace

cCometKind cometKindOf(const std::string& kind)
{
    for (const cColourWord& c : kColourWords) {
        const std::string w = c.word;
        cCometKind k;
        k.headColour = c.head;
        k.particleColour = c.particle;
        k.known = true;
        if (kind == "Short " + w + " Comet") {
            k.isShort = true;
            return k;
        }
        if (kind == w + " Comet") return k;
        if (kind == w + " Ray" || kind == "Several " + w + " Rays") {
            k.isRay = true;
            k.isSeveral = kind.compare(0, 8, "Several ") == 0;
            return k;
        }
        if (kind == w + " Fluff" || kind == "Several " + w + " Fluffs") {
            k.isFluff = true;
            k.isSeveral = kind.compare(0, 8, "Several ") == 0;
            return k;
        }
        if (kind == "Several " + w + " Comets") {
            k.isSeveral = true;
            return k;
        }
    }
    return cCometKind();
}

void cCometGenerator::setUp(cCreatureTokenList* tokens, int32_t startX, int32_t startY, int32_t targetX,
                            int32_t targetY, int32_t limit, int32_t size, int32_t life, bool headShown,
                            const std::string& kind, int32_t frames)
{
    tokenList = tokens;
    context = tokens ? tokens->getContext() : nullptr;
    sizeDie = size;
    particleLimit = limit;
    lifeDie = life;
    extraFlag = headShown ? 1 : 0;
    delayCounter = 0;
    delay = frames;
    started = delay == 0 ? 1 : 0;
    driftFactor = 0.075;

    head = cVisualEffect();
    head.init(context, tokenList, "Comet Generator", startX, startY, 256, 256, 0,
              "Graphics/Glows/LightHalo256x256.png");
    const cGameOptions* options = context ? context->getOptions() : nullptr;
    head.setSpeed(options && options->isCombatAccelerated() ? 19.0
                  : options && options->acceleratedCombat != 0 ? 16.0
                                                                 : 13.0);
    head.setMoving(true);
    head.setAdditive(true);
    head.moveTo(targetX, targetY);

    particles.clear();
    particles.reserve(static_cast<size_t>(std::max(0, std::min(limit, 1000))));

    const cCometKind k = cometKindOf(kind);
    if (k.known) head.setNamedColour(k.headColour);
    particleColour = k.particleColour;
    head.setAlpha(127, false);
    head.setFadeStep(10);
    shortComet = k.isShort ? 1 : 0;
    ray = k.isRay ? 1 : 0;
    fluff = k.isFluff ? 1 : 0;
    if (fluff) {
        spawnStep = 16;
    } else {
        spawnStep = 8;
        // The head starts 16 pixels along its way.
        const float a = std::atan2(static_cast<float>(startY - targetY), static_cast<float>(targetX - startX));
        head.setPosition(startX + roundHalfUp(16.0f * std::cos(a)), startY + roundHalfUp(-16.0f * std::sin(a)));
        head.moveTo(targetX, targetY);
    }
    cSoundCue cue;
    cue.setFileName("Magic damaged by cold.wav");
    sound = cue;
}

void cCometGenerator::setSound(const cSoundCue& cue)
{
    if (!sound) sound.emplace();
    *sound = cue;
}

void cCometGenerator::setBoundsWithMargin(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    boundsLeft = left - 100;
    boundsRight = right + 100;
    boundsTop = top - 100;
    boundsBottom = bottom + 100;
}

void cCometGenerator::update()
{
    if (!started) {
        if (delayCounter < delay) {
            ++delayCounter;
            return;
        }
        started = 1;
    }
    if (sound && !sound->fileName.empty() && !sound->isPlayed()) {
        if (context)
            context->getSoundManager().playSound(sound->fileName, false, true, false, false, sound->pitch,
                                                 sound->volume);
        sound->setPlayed(true);
    }
    head.advance(0.0, 0.0);
    const double stepX = head.getVelocityX();
    const double stepY = head.getVelocityY();
    if (head.isArrived()) {
        for (cVisualEffect& p : particles) p.setAlpha(p.getAlpha() - head.getFadeStep(), false);
        return;
    }
    const float shrink = shortComet ? 0.02f : ray ? 0.005f : 0.01f;
    const int32_t dx = static_cast<int32_t>(std::lround(driftFactor * stepX));
    const int32_t dy = static_cast<int32_t>(std::lround(driftFactor * stepY));
    int32_t minX = std::numeric_limits<int32_t>::max(), minY = minX;
    int32_t maxX = std::numeric_limits<int32_t>::min(), maxY = maxX;
    for (size_t n = particles.size(); n-- > 0;) {
        cVisualEffect& p = particles[n];
        // The whole leg moves with the head's drift, so the particle's own
        // motion carries on from where it is.
        p.setPosition(p.getX() + dx, p.getY() + dy);
        p.startX += dx;
        p.startY += dy;
        p.targetX += dx;
        p.targetY += dy;
        p.scaleX = std::max(0.0f, p.scaleX - shrink);
        p.scaleY = std::max(0.0f, p.scaleY - shrink);
        p.getSprite().setScale(p.scaleX, p.scaleY);
        minX = std::min(minX, p.getX());
        maxX = std::max(maxX, p.getX());
        minY = std::min(minY, p.getY());
        maxY = std::max(maxY, p.getY());
        if (p.getAlpha() <= 0 || p.scaleX <= 0.0f) {
            if (n != particles.size() - 1) p = particles.back();
            particles.pop_back();
        }
    }
    if (minX <= maxX) setBoundsWithMargin(minX, maxX, minY, maxY);
    const int32_t count = static_cast<int32_t>(particles.size());
    if (count < particleLimit) {
        const int32_t add = std::min(spawnStep, particleLimit - count);
        for (int32_t i = 0; i < add; ++i) spawnParticle();
    }
}

void cCometGenerator::spawnParticle()
{
    const int32_t s = sizeDie == 0 ? rollMapDie(context, 26) + 4 : rollMapDie(context, sizeDie - 4) + 4;
    int32_t sx = head.getX() + rollMapDie(context, 11) - 6;
    int32_t sy = head.getY() + rollMapDie(context, 11) - 6;
    const float a = static_cast<float>(rollMapDie(context, 360)) * kDegreesToRadians;
    const int32_t tx = sx + roundHalfUp(64.0f * std::cos(a));
    const int32_t ty = sy + roundHalfUp(-64.0f * std::sin(a));
    if (fluff) {
        sx += roundHalfUp(16.0f * std::cos(a));
        sy += roundHalfUp(-16.0f * std::sin(a));
    }
    int32_t life = 1000;
    if (!ray) life = rollMapDie(context, 4) > 1 ? rollMapDie(context, lifeDie) : rollMapDie(context, lifeDie / 2);

    cVisualEffect p;
    p.init(context, tokenList, "Comet Particles", sx, sy, s, s, 0, "Graphics/Particles/Particle.png");
    p.startX = sx;
    p.startY = sy;
    p.targetX = tx;
    p.targetY = ty;
    p.scaleX = p.scaleY = 1.0f;
    p.setSpin(0.0f);
    p.setLifeFrames(life);
    if (particleColour == "Gradient") {
        const int32_t u = head.getLegFrames() % 30;
        if (u <= 9)
            p.setColour(15 * u + 15, 20, 135 - 15 * u, 255);
        else if (u <= 19)
            p.setColour(285 - 15 * u, 15 * u - 135, 20, 255);
        else
            p.setColour(20, 435 - 15 * u, 15 * u - 285, 255);
    } else {
        p.setNamedColour(particleColour);
    }
    p.setFadeStep(10);
    particles.push_back(p);
}

bool cCometGenerator::isFinished() const
{
    return started && std::all_of(particles.begin(), particles.end(),
                                  [](const cVisualEffect& p) { return p.getAlpha() <= 0; });
}

// ---------------------------------------------------------------------------
void startCometSet(tCometSet& set, cCreatureTokenList* tokenList, int32_t startX, int32_t startY, int32_t targetX,
                   int32_t targetY, int32_t sizeDie, bool extraFlag, const std::string& kind)
{
    cp::cpContext* context = tokenList ? tokenList->getContext() : nullptr;
    const int32_t n = 2 + rollMapDie(context, 5);
    set.clear();
    set.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t tx = targetX - 33 + rollMapDie(context, 65);
        const int32_t ty = targetY - 33 + rollMapDie(context, 65);
        set[static_cast<size_t>(i)].setUp(tokenList, startX, startY, tx, ty, 400, sizeDie, 15, extraFlag, kind, 18 * i);
    }
}

void updateCometSet(tCometSet& set)
{
    for (cCometGenerator& generator : set) generator.update();
}

std::pair<int32_t, int32_t> meanHeadPosition(const tCometSet& set)
{
    int64_t x = 0, y = 0;
    for (const cCometGenerator& generator : set) {
        x += generator.getHead().getX();
        y += generator.getHead().getY();
    }
    const int64_t n = static_cast<int64_t>(set.size());
    if (n == 0) return {0, 0};
    return {static_cast<int32_t>(x / n), static_cast<int32_t>(y / n)};
}

bool isCometSetFinished(const tCometSet& set)
{
    return std::all_of(set.begin(), set.end(), [](const cCometGenerator& g) { return g.isFinished(); });
}
