#pragma once
// Insect swarms: clouds of small insects at activable objects whose name's
// first piece is "Bugs" (a colour may follow after a comma). The map rebuilds
// them from its objects whenever its run-time state is reset; the per-frame
// update spawns the insects and moves them inside the object's rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "map/visual_effect.h"

class cActivableObject;
class cCreatureTokenList;
class cMapData;

class cInsectSwarm {
public:
    // Stores the token list (and its context), the rectangle, the count and
    // the linger maximum; the insects come with the first update.
    void init(cCreatureTokenList* tokenList, int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t count,
              int32_t lingerMaximum);

    std::vector<cVisualEffect>& getInsects() { return insects; }
    // The bounds in the order (left, top, right, bottom).
    void setBounds(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    int32_t getLeft() const { return left; }
    int32_t getRight() const { return right; }
    int32_t getTop() const { return top; }
    int32_t getBottom() const { return bottom; }
    int32_t getCount() const { return count; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    std::string getColour() const { return colour; }
    void setColour(const std::string& v) { colour = v; }
    int32_t getLingerMaximum() const { return lingerMaximum; }
    cCreatureTokenList* getTokenList() const { return tokens; }

private:
    std::vector<cVisualEffect> insects;
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t count = 0;
    int32_t width = 0;
    int32_t height = 0;
    cCreatureTokenList* tokens = nullptr;
    cp::cpContext* context = nullptr;
    std::string colour;
    int32_t lingerMaximum = 0;
};

class cInsectSwarmList {
public:
    int32_t getCount() const { return static_cast<int32_t>(swarms.size()); }
    cInsectSwarm& getAt(int32_t i) { return swarms[static_cast<size_t>(i)]; }
    std::vector<cInsectSwarm>& getSwarms() { return swarms; }
    const std::vector<cInsectSwarm>& getSwarms() const { return swarms; }
    cMapData* getMap() const { return map; }
    void setMap(cMapData* m) { map = m; }
    void clear() { swarms.clear(); }
    // One swarm per object whose first name piece is exactly "Bugs": a later
    // colour word ("Orange", "Light Blue", "Blue", "Green", "Purple", "Grey")
    // names its colour; count = hit points or 2, linger maximum = hardness or 300.
    void rebuild(const std::vector<cActivableObject>& objects, cCreatureTokenList* tokenList);
    // Applies one word of a swarm's name: a colour word sets the colour.
    static void applyColourOption(cInsectSwarm& swarm, const std::string& word);

private:
    std::vector<cInsectSwarm> swarms;
    cMapData* map = nullptr;
};
