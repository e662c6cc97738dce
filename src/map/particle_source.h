#pragma once
// What the map's particle sources built from activable objects share (light
// particles, insect swarms): their particles, the object's rectangle in map
// pixels, the number of particles kept, the rectangle's size and the token
// list (with its context) the particles are made for; and the list in which
// the map keeps them, pointing back at the map.
#include <cstdint>
#include <vector>

#include "map/visual_effect.h"

class cCreatureTokenList;
class cMapData;

class cParticleSource {
public:
    std::vector<cVisualEffect>& getParticles() { return particles; }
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
    cCreatureTokenList* getTokenList() const { return tokens; }

protected:
    // Stores the token list (and its context), the rectangle and the count,
    // derives the size and empties the particles.
    void setArea(cCreatureTokenList* tokenList, int32_t l, int32_t r, int32_t t, int32_t b, int32_t particleCount);
    // A value of a rectangle from a damaged file may pass 32 bits: it wraps
    // instead of overflowing.
    static int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

    std::vector<cVisualEffect> particles;
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t count = 0;
    int32_t width = 0;
    int32_t height = 0;
    cCreatureTokenList* tokens = nullptr;
    cp::cpContext* context = nullptr;
};

template <class Source>
class cParticleSourceList {
public:
    int32_t getCount() const { return static_cast<int32_t>(sources.size()); }
    Source& getAt(int32_t i) { return sources[static_cast<size_t>(i)]; }
    std::vector<Source>& getSources() { return sources; }
    const std::vector<Source>& getSources() const { return sources; }
    cMapData* getMap() const { return map; }
    void setMap(cMapData* m) { map = m; }
    // Destroys every source with its particles.
    void clear() { sources.clear(); }

protected:
    std::vector<Source> sources;
    cMapData* map = nullptr;
};
