#include "map/map_information.h"

#include "base/binary_file.h"
#include "map/map_file_fields.h"

std::string weatherFrequencyName(int code)
{
    switch (code) {
    case kFrequencyNever: return "Never";
    case kFrequencyRarely: return "Rarely";
    case kFrequencySometimes: return "Sometimes";
    case kFrequencyFrequently: return "Frequently";
    case kFrequencyAlways: return "Always";
    default: return std::string();
    }
}

bool cWeatherSettings::operator==(const cWeatherSettings& o) const
{
    return enabled == o.enabled && frequency == o.frequency && minDelay == o.minDelay &&
           randomDelay == o.randomDelay && angleDegrees == o.angleDegrees && speed == o.speed &&
           maxParticles == o.maxParticles && opacity == o.opacity && minDuration == o.minDuration &&
           randomDuration == o.randomDuration;
}

void cMapInformation::reset()
{
    // Every text is emptied, the three extra soundtracks and the special
    // terrain included, so an older section never keeps another map's.
    mapName.clear();
    description.clear();
    mapScript.clear();
    soundtrack.clear();
    combatSoundtrack.clear();
    victorySoundtrack.clear();
    defeatSoundtrack.clear();
    backdropPicture.clear();
    mapKind.clear();
    allowsWorldMap = 0;
    associatedWorldMap.clear();
    worldMapX = worldMapY = 0;
    specialTerrain.clear();
    overlayPicture.clear();
    colourRed = colourGreen = colourBlue = 255;
    rainSoundEffect = rainAffectsMapColour = 0;
    limitLeavesToVegetation = limitGlowsToVegetationAndWater = 0;
    snowAffectsMapColour = 0;
    rain = snow = leaves = glows = fog = cWeatherSettings();
    markedArea = cMarkedArea();
    baseColourRed = baseColourGreen = baseColourBlue = 255;
}

int cMapInformation::gameInformationVersion(const std::string& marker)
{
    if (marker == "GAME INFORMATION") return 1;
    const std::string prefix = "GAME INFORMATION VERSION ";
    if (marker.size() != prefix.size() + 1 || marker.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = marker.back();
    return digit >= '2' && digit <= '8' ? digit - '0' : 0;
}

bool cMapInformation::sameStoredFields(const cMapInformation& o) const
{
    return mapName == o.mapName && description == o.description && mapScript == o.mapScript &&
           soundtrack == o.soundtrack && combatSoundtrack == o.combatSoundtrack &&
           victorySoundtrack == o.victorySoundtrack && defeatSoundtrack == o.defeatSoundtrack &&
           backdropPicture == o.backdropPicture && mapKind == o.mapKind && allowsWorldMap == o.allowsWorldMap &&
           associatedWorldMap == o.associatedWorldMap && worldMapX == o.worldMapX && worldMapY == o.worldMapY &&
           specialTerrain == o.specialTerrain && overlayPicture == o.overlayPicture &&
           rainSoundEffect == o.rainSoundEffect && rainAffectsMapColour == o.rainAffectsMapColour &&
           limitLeavesToVegetation == o.limitLeavesToVegetation &&
           limitGlowsToVegetationAndWater == o.limitGlowsToVegetationAndWater &&
           snowAffectsMapColour == o.snowAffectsMapColour && rain == o.rain && snow == o.snow &&
           leaves == o.leaves && glows == o.glows && fog == o.fog && baseColourRed == o.baseColourRed &&
           baseColourGreen == o.baseColourGreen && baseColourBlue == o.baseColourBlue;
}

namespace {

void writeKindValues(const cWeatherSettings& w, bool withParticles, bool& good, FILE* f)
{
    good = writeInt32(w.minDelay, f) && good;
    good = writeInt32(w.randomDelay, f) && good;
    good = writeInt32(w.angleDegrees, f) && good;
    good = writeFloat(w.speed, f) && good;
    if (withParticles) good = writeInt32(w.maxParticles, f) && good;
    good = writeByte(w.opacity, f) && good;
}

void readKindValues(cWeatherSettings& w, bool withParticles, FILE* f, bool* ok)
{
    w.minDelay = readInt32(f, ok);
    w.randomDelay = readInt32(f, ok);
    w.angleDegrees = readInt32(f, ok);
    w.speed = readFloat(f, ok);
    if (withParticles) w.maxParticles = readInt32(f, ok);
    w.opacity = static_cast<uint8_t>(readUnsignedByte(f, ok));
}

uint8_t readU8(FILE* f, bool* ok) { return static_cast<uint8_t>(readUnsignedByte(f, ok)); }

}  // namespace

bool cMapInformation::writeGameInformation(FILE* f) const
{
    bool good = writeMapText("GAME INFORMATION VERSION 8", f);
    for (const std::string* text : {&mapName, &description, &backdropPicture, &mapScript, &soundtrack,
                                    &combatSoundtrack, &victorySoundtrack, &defeatSoundtrack, &mapKind})
        good = writeMapText(*text, f) && good;
    good = writeByte(allowsWorldMap, f) && good;
    good = writeMapText(associatedWorldMap, f) && good;
    good = writeInt32(worldMapX, f) && good;
    good = writeInt32(worldMapY, f) && good;
    good = writeMapText(specialTerrain, f) && good;
    good = writeMapText(overlayPicture, f) && good;
    // The map's own tint; the live one may be darkened by the weather.
    good = writeByte(baseColourRed, f) && good;
    good = writeByte(baseColourGreen, f) && good;
    good = writeByte(baseColourBlue, f) && good;
    good = writeByte(rainSoundEffect, f) && good;
    good = writeByte(rainAffectsMapColour, f) && good;
    good = writeByte(rain.enabled, f) && good;
    good = writeByte(rain.frequency, f) && good;
    writeKindValues(rain, true, good, f);
    for (const cWeatherSettings* w : {&snow, &leaves, &glows}) {
        good = writeByte(w->enabled, f) && good;
        good = writeByte(w->frequency, f) && good;
        writeKindValues(*w, true, good, f);
    }
    good = writeByte(fog.enabled, f) && good;
    good = writeByte(fog.frequency, f) && good;
    writeKindValues(fog, false, good, f);
    for (const cWeatherSettings* w : {&rain, &snow, &leaves, &glows, &fog}) {
        good = writeInt32(w->minDuration, f) && good;
        good = writeInt32(w->randomDuration, f) && good;
    }
    good = writeByte(snowAffectsMapColour, f) && good;
    good = writeByte(limitLeavesToVegetation, f) && good;
    good = writeByte(limitGlowsToVegetationAndWater, f) && good;
    return good;
}

void cMapInformation::readGameInformation(FILE* f, int version, bool* ok)
{
    reset();
    mapName = readString(f, ok);
    description = readString(f, ok);
    backdropPicture = readString(f, ok);
    mapScript = readString(f, ok);
    soundtrack = readString(f, ok);
    if (version >= 3) {
        combatSoundtrack = readString(f, ok);
        victorySoundtrack = readString(f, ok);
        defeatSoundtrack = readString(f, ok);
    }
    if (version == 1)
        readUnsignedByte(f, ok);  // a byte old writers stored here, ignored
    else
        mapKind = readString(f, ok);
    allowsWorldMap = readU8(f, ok);
    associatedWorldMap = readString(f, ok);
    worldMapX = readInt32(f, ok);
    worldMapY = readInt32(f, ok);
    specialTerrain = readString(f, ok);
    if (version < 4) return;
    overlayPicture = readString(f, ok);
    if (version < 5) return;
    colourRed = readU8(f, ok);
    colourGreen = readU8(f, ok);
    colourBlue = readU8(f, ok);
    baseColourRed = colourRed;
    baseColourGreen = colourGreen;
    baseColourBlue = colourBlue;
    if (version < 6) return;
    rainSoundEffect = readU8(f, ok);
    rainAffectsMapColour = readU8(f, ok);
    rain.enabled = readU8(f, ok);
    rain.frequency = readU8(f, ok);
    readKindValues(rain, true, f, ok);
    for (cWeatherSettings* w : {&snow, &leaves, &glows}) {
        w->enabled = readU8(f, ok);
        w->frequency = readU8(f, ok);
        readKindValues(*w, true, f, ok);
    }
    fog.enabled = readU8(f, ok);
    fog.frequency = readU8(f, ok);
    readKindValues(fog, false, f, ok);
    if (version < 7) return;
    for (cWeatherSettings* w : {&rain, &snow, &leaves, &glows, &fog}) {
        w->minDuration = readInt32(f, ok);
        w->randomDuration = readInt32(f, ok);
    }
    if (version < 8) return;
    snowAffectsMapColour = readU8(f, ok);
    limitLeavesToVegetation = readU8(f, ok);
    limitGlowsToVegetationAndWater = readU8(f, ok);
}
