#include "map/weather.h"

#include <algorithm>
#include <cmath>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_dice.h"
#include "map/map_information.h"
#include "map/map_window_link.h"
#include "media/big_image_manager.h"
#include "ui/gui_context.h"

namespace {

// Room reserved up front for particles; a larger maximum (a damaged file)
// grows the vector only as particles are really made.
constexpr int32_t kMaxReservedParticles = 4000;

// The frequency text of a stored code; a code the dialog never writes is
// taken as "Never".
std::string frequencyText(int code)
{
    const std::string name = weatherFrequencyName(code);
    return name.empty() ? std::string("Never") : name;
}

int32_t notNegative(int32_t v) { return std::max(0, v); }

// A delay and a roll added without overflow.
int32_t addDelay(int32_t a, int32_t b)
{
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, static_cast<int64_t>(a) + b));
}

}  // namespace

// ---------------------------------------------------------------------------
void cWeatherEpisode::configure(const cWeatherSettings& settings, int32_t opacityLimit, cp::cpContext* context)
{
    enabled = settings.enabled == 1 ? 1 : 0;
    frequency = frequencyText(settings.frequency);
    minDelay = notNegative(settings.minDelay);
    randomDelay = notNegative(settings.randomDelay);
    minDuration = notNegative(settings.minDuration);
    randomDuration = notNegative(settings.randomDuration);
    opacity = std::min<int32_t>(opacityLimit, settings.opacity);
    episodeCounter = 0;
    nextStart = 0;
    active = 0;
    if (frequency == "Always")
        active = enabled;
    else if (frequency != "Never")
        nextStart = addDelay(minDelay, rollMapDie(context, randomDelay));
    starting = stopping = 0;
    rampTick = 0;
}

void cWeatherTint::configure(uint8_t setting, const cMapInformation& info)
{
    on = setting == 1 ? 1 : 0;
    savedRed = info.baseColourRed;
    savedGreen = info.baseColourGreen;
    savedBlue = info.baseColourBlue;
}

namespace {

// The live map colour goes back to the map's own.
void restoreMapColour(cMapInformation& info)
{
    info.colourRed = info.baseColourRed;
    info.colourGreen = info.baseColourGreen;
    info.colourBlue = info.baseColourBlue;
}

}  // namespace

// ---------------------------------------------------------------------------
int32_t cParticleWeather::scaledParticleCount(int32_t n, int32_t w, int32_t h)
{
    const int64_t area = static_cast<int64_t>(w) * h;
    if (area == 730000) return n;
    const int64_t scaled = static_cast<int64_t>(n) * area / 730000;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, scaled)));
}

void cParticleWeather::configureCommon(const cWeatherSettings& settings, cMapWindowLink& window, cMapData* map)
{
    speed = std::max(0.0f, settings.speed);
    angle = settings.angleDegrees;
    maxParticles = notNegative(settings.maxParticles);
    const int32_t w = window.getViewWidth();
    const int32_t h = window.getViewHeight();
    budget = notNegative(scaledParticleCount(maxParticles, w, h));
    tokenList = map ? map->getTokenList() : nullptr;
    context = tokenList ? tokenList->getContext() : nullptr;
    episode.configure(settings, 100, context);
    const int32_t sx = window.getScrollX();
    const int32_t sy = window.getScrollY();
    viewLeft = sx;
    viewRight = sx + w;
    viewTop = sy;
    viewBottom = sy + h;
    viewWidth = w;
    viewHeight = h;
    spawnLeft = viewLeft - 200;
    spawnRight = viewRight + 200;
    spawnTop = viewTop - h / 2 - 200;
    spawnBottom = viewBottom;
    if (std::vector<cVisualEffect>* list = particles.get()) {
        list->clear();
        list->reserve(static_cast<size_t>(std::min(maxParticles, kMaxReservedParticles)));
    }
    restoreMapColour(window.getMapInformation());
    level = 0;
}

// ---------------------------------------------------------------------------
void cRainWeather::configure(cMapWindowLink& window, cMapData* map)
{
    const cMapInformation& info = window.getMapInformation();
    configureCommon(info.rain, window, map);
    soundEffect = info.rainSoundEffect == 1 ? 1 : 0;
    tint.configure(info.rainAffectsMapColour, info);
    const double theta = (static_cast<double>(angle) + 180.0) * 0.0174533;
    directionCos = std::cos(theta);
    directionSin = std::sin(theta);
    splashOffsetX = static_cast<int32_t>(99.0 * directionSin + 0.5);
    splashOffsetY = static_cast<int32_t>(-99.0 * directionCos + 0.5);
}

void cSnowWeather::configure(cMapWindowLink& window, cMapData* map)
{
    const cMapInformation& info = window.getMapInformation();
    configureCommon(info.snow, window, map);
    tint.configure(info.snowAffectsMapColour, info);
}

void cDriftWeather::configureLeaves(cMapWindowLink& window, cMapData* map)
{
    const cMapInformation& info = window.getMapInformation();
    configureCommon(info.leaves, window, map);
    limitToTerrain = info.limitLeavesToVegetation == 1 ? 1 : 0;
}

void cDriftWeather::configureGlows(cMapWindowLink& window, cMapData* map)
{
    const cMapInformation& info = window.getMapInformation();
    configureCommon(info.glows, window, map);
    limitToTerrain = info.limitGlowsToVegetationAndWater == 1 ? 1 : 0;
}

// ---------------------------------------------------------------------------
void cFogWeather::allocate(cMapData* map)
{
    owner = map;
    picture = std::make_unique<bigimage::cBigSprite>();
}

void cFogWeather::configure(cMapWindowLink& window, cMapData* map)
{
    cMapInformation& info = window.getMapInformation();
    speed = std::max(0.0f, info.fog.speed);
    angle = info.fog.angleDegrees;
    tokenList = map ? map->getTokenList() : nullptr;
    context = tokenList ? tokenList->getContext() : nullptr;
    // The fog's opacity byte is an alpha (0 to 255), not a percentage.
    episode.configure(info.fog, 255, context);
    if (!picture) picture = std::make_unique<bigimage::cBigSprite>();
    if (context) context->getBigImageManager().initBigSprite(*picture, "Graphics/Glows/Fog.png/Smooth", false);
    picture->setScale(scale, scale);
    tileSize = picture->image() ? static_cast<float>(picture->image()->width()) * scale : 0.0f;
    picture->setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(episode.opacity)));
    const double phi = (static_cast<double>(angle) + 180.0) * 0.0174533 + 1.57079632675;
    driftVelocityX = static_cast<float>(speed * std::cos(phi));
    driftVelocityY = static_cast<float>(speed * std::sin(phi));
    restoreMapColour(info);
}
