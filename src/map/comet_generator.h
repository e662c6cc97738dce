#pragma once
// A flying projectile drawn as a glowing head that moves from a start point
// to a target point and leaves a trail of small particles: comets (shrinking
// trail), rays (long-lived particles, so the trail stays as a beam) and
// fluffs (particles spread around the head). The module screen keeps sets of
// them while a projectile flies; positions are map pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/visual_effect.h"

namespace cp {
class cpContext;
}
class cCreatureTokenList;

// The colours and shape a kind name ("Fire Comet", "Several Cold Rays" ...)
// stands for; known is false for any other name.
struct cCometKind {
    bool known = false;
    std::string headColour;
    std::string particleColour;
    bool isShort = false;
    bool isRay = false;
    bool isFluff = false;
    bool isSeveral = false;
};
cCometKind cometKindOf(const std::string& kind);

class cCometGenerator {
public:
    // Sets the generator up for a flight from the start to the target point.
    // extraFlag (the head is drawn) is kept for the drawing.
    void setUp(cCreatureTokenList* tokenList, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
               int32_t particleLimit, int32_t sizeDie, int32_t lifeDie, bool extraFlag, const std::string& kind,
               int32_t delay);
    // One frame: waits out the delay, plays the sound once, moves the head
    // and the trail, drops spent particles and spawns new ones; once the
    // head has arrived the trail only fades.
    void update();
    // Started, and every particle's alpha 0 or less.
    bool isFinished() const;
    // Creates the sound record when there is none, then copies the cue into it.
    void setSound(const cSoundCue& cue);

    cVisualEffect& getOwnedEffect() { return head; }
    const cVisualEffect& getHead() const { return head; }
    std::vector<cVisualEffect>& getParticles() { return particles; }
    // The bounds with their margin: left - 100, right + 100, top - 100, bottom + 100.
    void setBoundsWithMargin(int32_t left, int32_t right, int32_t top, int32_t bottom);
    int32_t getBoundsLeft() const { return boundsLeft; }
    int32_t getBoundsRight() const { return boundsRight; }
    int32_t getBoundsTop() const { return boundsTop; }
    int32_t getBoundsBottom() const { return boundsBottom; }
    int32_t getParticleLimit() const { return particleLimit; }
    int32_t getSpawnStep() const { return spawnStep; }
    bool isRay() const { return ray != 0; }
    bool isShort() const { return shortComet != 0; }
    bool isFluff() const { return fluff != 0; }
    bool isStarted() const { return started != 0; }
    bool isHeadShown() const { return extraFlag != 0; }
    int32_t getDelay() const { return delay; }
    std::string getParticleColour() const { return particleColour; }
    const cSoundCue* getSound() const { return sound ? &*sound : nullptr; }

private:
    void spawnParticle();

    cVisualEffect head;
    std::vector<cVisualEffect> particles;
    int32_t boundsLeft = 0;
    int32_t boundsRight = 0;
    int32_t boundsTop = 0;
    int32_t boundsBottom = 0;
    int32_t particleLimit = 0;
    cCreatureTokenList* tokenList = nullptr;
    cp::cpContext* context = nullptr;
    int32_t sizeDie = 0;
    int32_t lifeDie = 0;
    double driftFactor = 0.075;
    int32_t spawnStep = 8;
    uint8_t ray = 0;
    uint8_t extraFlag = 0;
    uint8_t shortComet = 0;
    int32_t delay = 0;
    int32_t delayCounter = 0;
    uint8_t started = 0;
    std::optional<cSoundCue> sound;
    uint8_t fluff = 0;
    std::string particleColour;
};

using tCometSet = std::vector<cCometGenerator>;

// A "Several" kind: 3 to 7 generators aimed around the target point, each
// starting 18 frames after the one before.
void startCometSet(tCometSet& set, cCreatureTokenList* tokenList, int32_t startX, int32_t startY, int32_t targetX,
                   int32_t targetY, int32_t sizeDie, bool extraFlag, const std::string& kind);
void updateCometSet(tCometSet& set);
// The mean head position (integer division); the set must not be empty.
std::pair<int32_t, int32_t> meanHeadPosition(const tCometSet& set);
bool isCometSetFinished(const tCometSet& set);
