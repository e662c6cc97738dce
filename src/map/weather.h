#pragma once
// The map's five ambient weather records: rain, snow, falling leaves and
// glowing wisps (particle kinds) and the fog (one tiled picture). Each is set
// from the map's game information when a map is shown (configure); their
// per-frame episodes and particles are run by the ambient-effect driver.
// A record belongs to its map (the owner back pointer); copying a map copies
// the settings of the particle kinds but never their particles, and the fog
// is not copied at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/visual_effect.h"
#include "media/big_image.h"

class cMapData;
class cMapWindowLink;
class cCreatureTokenList;
struct cWeatherSettings;
class cMapInformation;

// When a kind runs: its switch, frequency, delays and durations, and the
// state of its current episode (idle, fading in, full, fading out).
struct cWeatherEpisode {
    // Sets the switch, frequency (an unknown code reads "Never"), delays,
    // durations and opacity (at most opacityLimit) from the settings, then
    // starts afresh: "Always" runs at once when enabled, the other
    // frequencies but "Never" wait for minimum delay + d(random delay).
    void configure(const cWeatherSettings& settings, int32_t opacityLimit, cp::cpContext* context);

    uint8_t enabled = 0;
    int32_t episodeCounter = 0;
    uint8_t active = 0;
    std::string frequency = "Never";
    int32_t opacity = 0;
    int32_t minDelay = 0;
    int32_t randomDelay = 0;
    int32_t minDuration = 0;
    int32_t randomDuration = 0;
    int32_t nextStart = 0;
    int32_t stopAt = 0;
    uint8_t starting = 0;
    uint8_t stopping = 0;
    int32_t rampTick = 0;
};

// A particle vector owned by a weather record and never copied with it: a
// copy starts without one until its map gives it its own.
class cUncopiedParticles {
public:
    cUncopiedParticles() = default;
    cUncopiedParticles(const cUncopiedParticles&) {}
    cUncopiedParticles& operator=(const cUncopiedParticles&)
    {
        particles.reset();
        return *this;
    }
    std::vector<cVisualEffect>* get() const { return particles.get(); }
    void createEmpty() { particles = std::make_unique<std::vector<cVisualEffect>>(); }
    void free() { particles.reset(); }

private:
    std::unique_ptr<std::vector<cVisualEffect>> particles;
};

// The fields shared by rain, snow, leaves and glows.
class cParticleWeather {
public:
    // The particle vector: absent until the map allocates it.
    std::vector<cVisualEffect>* getParticles() { return particles.get(); }
    bool hasParticleVector() const { return particles.get() != nullptr; }
    // A new empty vector (the old one freed with its particles) and the owner.
    void allocate(cMapData* map)
    {
        owner = map;
        particles.createEmpty();
    }
    // Frees the vector with its particles.
    void freeParticles() { particles.free(); }

    cMapData* getOwner() const { return owner; }
    const cWeatherEpisode& getEpisode() const { return episode; }
    bool isEnabled() const { return episode.enabled != 0; }
    bool isActive() const { return episode.active != 0; }
    void setActive(bool v) { episode.active = v ? 1 : 0; }
    std::string getFrequency() const { return episode.frequency; }
    int32_t getOpacity() const { return episode.opacity; }
    int32_t getNextStart() const { return episode.nextStart; }
    int32_t getBudget() const { return budget; }
    int32_t getMaxParticles() const { return maxParticles; }
    int32_t getAngle() const { return angle; }
    float getSpeed() const { return speed; }
    int32_t getViewLeft() const { return viewLeft; }
    int32_t getViewRight() const { return viewRight; }
    int32_t getViewTop() const { return viewTop; }
    int32_t getViewBottom() const { return viewBottom; }
    int32_t getSpawnLeft() const { return spawnLeft; }
    int32_t getSpawnTop() const { return spawnTop; }
    // The colours of all four particle kinds follow the map colour.
    void setColour(int32_t r, int32_t g, int32_t b)
    {
        red = r;
        green = g;
        blue = b;
    }
    int32_t getRed() const { return red; }
    int32_t getGreen() const { return green; }
    int32_t getBlue() const { return blue; }

    // Effective particle count for a view: n for a 1000 x 730 view, else
    // n x view area / 730000 (truncated).
    static int32_t scaledParticleCount(int32_t n, int32_t viewWidth, int32_t viewHeight);
    // The configured count and the budget it gives for the record's view.
    void setParticleCount(int32_t n)
    {
        maxParticles = n;
        budget = scaledParticleCount(n, viewWidth, viewHeight);
    }
    void setViewSize(int32_t w, int32_t h)
    {
        viewWidth = w;
        viewHeight = h;
    }

protected:
    // Sets the common fields from a kind's settings and the window's view
    // (the steps shared by every particle kind's configure).
    void configureCommon(const cWeatherSettings& settings, cMapWindowLink& window, cMapData* map);

    cUncopiedParticles particles;
    int32_t viewLeft = 0;
    int32_t viewRight = 0;
    int32_t viewTop = 0;
    int32_t viewBottom = 0;
    int32_t maxParticles = 0;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t angle = 0;
    float speed = 0.0f;
    int32_t spawnLeft = 0;
    int32_t spawnRight = 0;
    int32_t spawnTop = 0;
    int32_t spawnBottom = 0;
    int32_t budget = 0;
    cCreatureTokenList* tokenList = nullptr;
    cp::cpContext* context = nullptr;
    cWeatherEpisode episode;
    int32_t level = 0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    cMapData* owner = nullptr;
};

// How rain and snow tint the map: the colour before they changed it and how
// far the change has gone.
struct cWeatherTint {
    uint8_t on = 0;
    int32_t savedRed = 0;
    int32_t savedGreen = 0;
    int32_t savedBlue = 0;
    int32_t progress = 0;

    // On when the setting byte is 1; the saved colour is the map's base colour.
    void configure(uint8_t setting, const cMapInformation& info);
};

class cRainWeather : public cParticleWeather {
public:
    // Sets the record from the window's map information and view.
    void configure(cMapWindowLink& window, cMapData* map);
    bool hasSound() const { return soundEffect != 0; }
    bool isTinting() const { return tint.on != 0; }
    double getDirectionCos() const { return directionCos; }
    double getDirectionSin() const { return directionSin; }
    int32_t getSplashOffsetX() const { return splashOffsetX; }
    int32_t getSplashOffsetY() const { return splashOffsetY; }

private:
    uint8_t soundEffect = 0;
    double directionCos = 0.0;
    double directionSin = 0.0;
    int32_t splashOffsetX = 0;
    int32_t splashOffsetY = 0;
    cWeatherTint tint;
    float soundVolume = 0.0f;
};

class cSnowWeather : public cParticleWeather {
public:
    void configure(cMapWindowLink& window, cMapData* map);
    bool isTinting() const { return tint.on != 0; }

private:
    cWeatherTint tint;
};

// Falling leaves and glowing wisps.
class cDriftWeather : public cParticleWeather {
public:
    void configureLeaves(cMapWindowLink& window, cMapData* map);
    void configureGlows(cMapWindowLink& window, cMapData* map);
    bool isLimitedToTerrain() const { return limitToTerrain != 0; }

private:
    uint8_t limitToTerrain = 0;
};

class cFogWeather {
public:
    cFogWeather() = default;
    cFogWeather(const cFogWeather&) = delete;
    cFogWeather& operator=(const cFogWeather&) = delete;

    void configure(cMapWindowLink& window, cMapData* map);
    // Deletes the fog picture and gives the record a new empty one.
    void allocate(cMapData* map);
    void releasePicture() { picture.reset(); }
    bigimage::cBigSprite* getPicture() { return picture.get(); }

    cMapData* getOwner() const { return owner; }
    bool isEnabled() const { return episode.enabled != 0; }
    bool isActive() const { return episode.active != 0; }
    std::string getFrequency() const { return episode.frequency; }
    int32_t getOpacity() const { return episode.opacity; }
    int32_t getNextStart() const { return episode.nextStart; }
    float getScale() const { return scale; }
    float getTileSize() const { return tileSize; }
    float getDriftVelocityX() const { return driftVelocityX; }
    float getDriftVelocityY() const { return driftVelocityY; }

private:
    float driftX = 0.0f;
    float driftY = 0.0f;
    std::unique_ptr<bigimage::cBigSprite> picture;
    float scale = 1.0f;
    float tileSize = 0.0f;
    int32_t angle = 0;
    float speed = 0.0f;
    cCreatureTokenList* tokenList = nullptr;
    cp::cpContext* context = nullptr;
    float driftVelocityX = 0.0f;
    float driftVelocityY = 0.0f;
    cWeatherEpisode episode;
    int32_t currentAlpha = 0;
    cMapData* owner = nullptr;
};
