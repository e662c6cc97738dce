#pragma once
// Looping ambient sounds of a map: the activable zones named after a kind of
// sound (a fountain, a tavern song, sea waves) and every light whose fire
// sound is on. A source sounds from the centre of its rectangle; it is
// started the first time the party explores the square holding that centre.
#include <cstdint>
#include <string>
#include <vector>

struct cAmbientSoundSource {
    const char* zoneName;     // the zone's whole name, compared exactly
    const char* soundFile;    // the looping sound
    float volumeFactor;       // times the ambient volume
    float attenuationOffset;  // added to the sound manager's attenuation
};

// Every sound-source zone kind, in table order.
const std::vector<cAmbientSoundSource>& ambientSoundSources();
// The source of a zone name (exact, case and spaces count), or null.
const cAmbientSoundSource* findAmbientSoundSource(const std::string& zoneName);
// The crackling a light with its fire sound on makes.
const cAmbientSoundSource& torchSoundSource();

// The square holding the centre of a pixel rectangle (edges inclusive):
// column ((left + right) / 2) / squareSize, row likewise, integer divisions.
struct cSourceSquare {
    int32_t column = 0;
    int32_t row = 0;
    int32_t centreX = 0;
    int32_t centreY = 0;
};
cSourceSquare ambientSourceSquare(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t squareSize);
