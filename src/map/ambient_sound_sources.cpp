#include "map/ambient_sound_sources.h"

namespace {

const std::vector<cAmbientSoundSource> kSources = {
    {"Water Fountain Sound Source", "Sounds/Fountain.wav", 80.f, -2.f},
    {"Water Drops Sound Source", "Sounds/Water drops.wav", 70.f, -2.f},
    {"Jungle Sound Source", "Sounds/Jungle mix.wav", 80.f, 0.f},
    {"Wind Blowing Sound Source", "Sounds/Windy caves.wav", 100.f, 0.f},
    {"Church Choir Sound Source", "Sounds/Choir.wav", 80.f, 0.f},
    {"Temple Prayer Sound Source", "Sounds/Temple prayer.wav", 100.f, 0.f},
    {"Bird Song Sound Source", "Sounds/Bird song.wav", 80.f, 0.f},
    {"Tavern Ambience Sound Source", "Sounds/Tavern ambience.wav", 100.f, 0.f},
    {"Bubbling Liquid Sound Source", "Sounds/Bubbling.wav", 100.f, 0.f},
    {"Snoring Giant Sound Source", "Sounds/Snoring giant.wav", 80.f, 0.f},
    {"Tavern Song 1 Sound Source", "Sounds/Tavern song medieval.wav", 100.f, 0.f},
    {"Tavern Song 2 Sound Source", "Sounds/Tavern song packingtons pound.wav", 100.f, 0.f},
    {"Tavern Song 3 Sound Source", "Sounds/Tavern song renaissance.wav", 100.f, 0.f},
    {"Campfire Song Sound Source", "Sounds/Campfire song.wav", 100.f, 0.f},
    {"Night Crickets Sound Source", "Sounds/Night crickets.wav", 100.f, 0.f},
    {"Ship Wood Creaking Sound Source", "Sounds/Ship wood creaking.wav", 100.f, 0.f},
    {"Sea Waves Sound Source", "Sounds/Sea waves.wav", 100.f, 0.f},
    {"Seagulls Sound Source", "Sounds/Seagulls.wav", 100.f, 0.f},
};

const cAmbientSoundSource kTorch = {"", "Sounds/Torch.wav", 70.f, 0.f};

}  // namespace

const std::vector<cAmbientSoundSource>& ambientSoundSources() { return kSources; }

const cAmbientSoundSource* findAmbientSoundSource(const std::string& zoneName)
{
    for (const cAmbientSoundSource& source : kSources)
        if (zoneName == source.zoneName) return &source;
    return nullptr;
}

const cAmbientSoundSource& torchSoundSource() { return kTorch; }

cSourceSquare ambientSourceSquare(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t squareSize)
{
    cSourceSquare s;
    s.centreX = static_cast<int32_t>((static_cast<int64_t>(left) + right) / 2);
    s.centreY = static_cast<int32_t>((static_cast<int64_t>(top) + bottom) / 2);
    const int32_t size = squareSize > 0 ? squareSize : 1;
    s.column = s.centreX / size;
    s.row = s.centreY / size;
    return s;
}
