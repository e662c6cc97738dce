#pragma once
// Insect swarms: clouds of small insects at activable objects whose name's
// first piece is "Bugs" (a colour may follow after a comma). The map rebuilds
// them from its objects whenever its run-time state is reset; the per-frame
// update spawns the insects and moves them inside the object's rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "map/particle_source.h"

class cActivableObject;
class cCreatureTokenList;

class cInsectSwarm : public cParticleSource {
public:
    // Stores the token list (and its context), the rectangle, the count and
    // the linger maximum; the insects come with the first update.
    void init(cCreatureTokenList* tokenList, int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t count,
              int32_t lingerMaximum);

    std::vector<cVisualEffect>& getInsects() { return particles; }
    std::string getColour() const { return colour; }
    void setColour(const std::string& v) { colour = v; }
    int32_t getLingerMaximum() const { return lingerMaximum; }

private:
    std::string colour;
    int32_t lingerMaximum = 0;
};

class cInsectSwarmList : public cParticleSourceList<cInsectSwarm> {
public:
    std::vector<cInsectSwarm>& getSwarms() { return sources; }
    const std::vector<cInsectSwarm>& getSwarms() const { return sources; }
    // One swarm per object whose first name piece is exactly "Bugs": a later
    // colour word ("Orange", "Light Blue", "Blue", "Green", "Purple", "Grey")
    // names its colour; count = hit points or 2, linger maximum = hardness or 300.
    void rebuild(const std::vector<cActivableObject>& objects, cCreatureTokenList* tokenList);
    // Applies one word of a swarm's name: a colour word sets the colour.
    static void applyColourOption(cInsectSwarm& swarm, const std::string& word);
};
