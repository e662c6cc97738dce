#pragma once
// Light-particle generators: the fires, glows and sparks that burn without
// end at activable objects named "Light Particles" or "Particles" (with
// options after commas). The map rebuilds its list from its objects whenever
// its run-time state is reset; the per-frame update keeps each generator's
// particles topped up.
#include <cstdint>
#include <string>
#include <vector>

#include "map/particle_source.h"

class cActivableObject;
class cCreatureTokenList;

class cLightParticleGenerator : public cParticleSource {
public:
    // Applies one option word of an object's name ("Solid", "Halo", "Fire"
    // ...); any other word is ignored.
    void applyOption(const std::string& word);
    // Stores the token list (and its context), the rectangle, the budget and
    // the maximum size, derives the sizes and centre, and gives the generator
    // an empty particle list with room for the budget.
    void setUp(cCreatureTokenList* tokenList, int32_t left, int32_t top, int32_t right, int32_t bottom,
               int32_t budget, int32_t maximumSize);

    int32_t getBudget() const { return count; }
    int32_t getCentreX1() const { return centreX1; }
    int32_t getCentreX2() const { return centreX2; }
    int32_t getCentreY1() const { return centreY1; }
    int32_t getCentreY2() const { return centreY2; }
    int32_t getState() const { return state; }
    int32_t getMaximumSize() const { return maximumSize; }
    bool isSolid() const { return solid != 0; }
    std::string getColour() const { return colour; }
    bool hasFireSound() const { return fireSound != 0; }
    bool isTorchSoundStarted() const { return torchSoundStarted != 0; }
    void setTorchSoundStarted(bool v) { torchSoundStarted = v ? 1 : 0; }
    bool hasHalo() const { return halo != 0; }
    bool isCampfire() const { return campfire != 0; }
    bool isIsometric() const { return isometric != 0; }
    bool isOverlay() const { return overlay != 0; }

private:
    int32_t centreX1 = 0;
    int32_t centreX2 = 0;
    int32_t centreY1 = 0;
    int32_t centreY2 = 0;
    int32_t state = 1;
    int32_t maximumSize = 0;
    uint8_t solid = 0;
    std::string colour;
    uint8_t fireSound = 0;
    uint8_t torchSoundStarted = 0;
    uint8_t halo = 0;
    uint8_t campfire = 0;
    uint8_t isometric = 0;
    uint8_t overlay = 0;
};

// The map's generators, with a back pointer to the map.
class cLightParticleGeneratorList : public cParticleSourceList<cLightParticleGenerator> {
public:
    std::vector<cLightParticleGenerator>& getGenerators() { return sources; }
    const std::vector<cLightParticleGenerator>& getGenerators() const { return sources; }
    // Builds the list again from the objects: one generator per visible object
    // whose name's first piece is exactly "Light Particles" or "Particles".
    void rebuild(const std::vector<cActivableObject>& objects, cCreatureTokenList* tokenList);
    // Clears every generator's torch-sound-started flag.
    void clearSoundStarted();
};
