#pragma once
// A map's game information: everything about a map that is not its squares
// and objects (names, script, soundtracks, pictures, world-map link, special
// terrain, colour tint and the five weather effects). The map view keeps one
// with its map; the .map file stores it in its "GAME INFORMATION" section,
// written in version 8 and read in versions 1 to 8.
#include <cstdint>
#include <cstdio>
#include <string>

// Frequency codes of the weather effects.
enum eWeatherFrequency : int { kFrequencyNever = 0, kFrequencyRarely, kFrequencySometimes, kFrequencyFrequently,
                               kFrequencyAlways };
// "Never" ... "Always" for the codes 0 to 4; "" for any other code.
std::string weatherFrequencyName(int code);

// The settings of one weather kind (fog has no particle maximum).
struct cWeatherSettings {
    uint8_t enabled = 0;
    uint8_t frequency = 0;
    int32_t minDelay = 0;
    int32_t randomDelay = 0;
    int32_t angleDegrees = 0;
    float speed = 0.0f;
    int32_t maxParticles = 0;
    uint8_t opacity = 0;
    int32_t minDuration = 0;
    int32_t randomDuration = 0;

    bool operator==(const cWeatherSettings& o) const;
};

// The size label of the map editor's last creature-selection rectangle.
struct cMarkedArea {
    uint8_t set = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    uint8_t shown = 0;
};

class cMapInformation {
public:
    cMapInformation() { reset(); }

    // Every text empty, every number, flag and weather value 0, the marked
    // area cleared and both colours white.
    void reset();

    // The section, marker included ("GAME INFORMATION VERSION 8"). The colour
    // stored is the base colour; the current colour is left alone.
    bool writeGameInformation(FILE* f) const;
    // One version's data (1 to 8), the marker already read. Starts from a
    // reset record; from version 5 on the colour read is also the base colour.
    void readGameInformation(FILE* f, int version, bool* ok);
    // The version of a "GAME INFORMATION" marker, 0 for any other text.
    static int gameInformationVersion(const std::string& marker);

    bool isWorldOrCityMap() const { return mapKind == "World Map" || mapKind == "City Map"; }
    std::string getEnvironment() const { return specialTerrain; }

    // The fields a file stores, compared (the current colour and the marked
    // area are not stored).
    bool sameStoredFields(const cMapInformation& o) const;

    std::string mapName;
    std::string description;
    std::string mapScript;
    std::string soundtrack;
    std::string combatSoundtrack;
    std::string victorySoundtrack;
    std::string defeatSoundtrack;
    std::string backdropPicture;
    std::string mapKind;
    uint8_t allowsWorldMap = 0;
    std::string associatedWorldMap;
    int32_t worldMapX = 0;
    int32_t worldMapY = 0;
    std::string specialTerrain;
    std::string overlayPicture;
    uint8_t colourRed = 255;
    uint8_t colourGreen = 255;
    uint8_t colourBlue = 255;
    uint8_t rainSoundEffect = 0;
    uint8_t rainAffectsMapColour = 0;
    uint8_t limitLeavesToVegetation = 0;
    uint8_t limitGlowsToVegetationAndWater = 0;
    uint8_t snowAffectsMapColour = 0;
    cWeatherSettings rain;
    cWeatherSettings snow;
    cWeatherSettings leaves;
    cWeatherSettings glows;
    cWeatherSettings fog;
    cMarkedArea markedArea;
    uint8_t baseColourRed = 255;
    uint8_t baseColourGreen = 255;
    uint8_t baseColourBlue = 255;

    std::string getMapName() const { return mapName; }
};
