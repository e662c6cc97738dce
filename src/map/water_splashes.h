#pragma once
// Water splashes: pictures that grow and fade where creatures move in water
// and where raindrops land on it. A splash cloud is a larger, fainter one
// that waits a few frames first. The map keeps both lists; they are emptied
// after a map is read and are never copied with the map.
#include <cstdint>
#include <memory>
#include <vector>

#include "map/visual_effect.h"

class cCreatureTokenList;
class cMapData;

class cWaterSplash {
public:
    cWaterSplash() = default;
    cWaterSplash(const cWaterSplash& source) { *this = source; }
    cWaterSplash& operator=(const cWaterSplash& source);

    cVisualEffect* getEffect() { return effect.get(); }
    void setEffect(const cVisualEffect& e) { effect = std::make_unique<cVisualEffect>(e); }
    bool isShown() const { return shown != 0; }
    void setShown(bool v) { shown = v ? 1 : 0; }
    int32_t getLeft() const { return left; }
    void setLeft(int32_t v) { left = v; }
    int32_t getRight() const { return right; }
    void setRight(int32_t v) { right = v; }
    int32_t getTop() const { return top; }
    void setTop(int32_t v) { top = v; }
    int32_t getBottom() const { return bottom; }
    void setBottom(int32_t v) { bottom = v; }
    float getGrowth() const { return growth; }
    void setGrowth(float v) { growth = v; }

protected:
    std::unique_ptr<cVisualEffect> effect;
    cCreatureTokenList* tokens = nullptr;
    cp::cpContext* context = nullptr;
    uint8_t shown = 1;
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    float growth = 0.0f;
};

class cWaterSplashCloud : public cWaterSplash {
public:
    int32_t getDelay() const { return delay; }
    void setDelay(int32_t v) { delay = v; }

private:
    int32_t delay = 0;
};

class cWaterSplashSet {
public:
    cWaterSplashSet() = default;
    // Splashes are never copied with their map.
    cWaterSplashSet(const cWaterSplashSet&) = delete;
    cWaterSplashSet& operator=(const cWaterSplashSet&) = delete;

    std::vector<cWaterSplash>& getSplashes() { return splashes; }
    std::vector<cWaterSplashCloud>& getClouds() { return clouds; }
    int32_t getSplashCount() const { return static_cast<int32_t>(splashes.size()); }
    int32_t getCloudCount() const { return static_cast<int32_t>(clouds.size()); }
    cMapData* getMap() const { return map; }
    void setMap(cMapData* m) { map = m; }
    // Deletes every splash and cloud with its effect.
    void clear()
    {
        splashes.clear();
        clouds.clear();
    }

private:
    std::vector<cWaterSplash> splashes;
    std::vector<cWaterSplashCloud> clouds;
    cMapData* map = nullptr;
};
