#include "mapview/tile_window.h"

#include <algorithm>

#include "map/ambient_sound_sources.h"
#include "map/map_data.h"
#include "media/sound_effects.h"
#include "ui/gui_context.h"

namespace cp {

int32_t cpTileWindow::getMapWidth() const { return map ? map->getWidth() : 0; }

int32_t cpTileWindow::getMapHeight() const { return map ? map->getHeight() : 0; }

void cpTileWindow::setScroll(int32_t sx, int32_t sy)
{
    const int32_t maxX = std::max(0, getMapWidth() * squareSize - getDrawingAreaWidth());
    const int32_t maxY = std::max(0, getMapHeight() * squareSize - getDrawingAreaHeight());
    scrollX = std::max(0, std::min(sx, maxX));
    scrollY = std::max(0, std::min(sy, maxY));
}

void cpTileWindow::centreOn(const sf::Vector2f& pixel, bool, bool)
{
    setScroll(static_cast<int32_t>(pixel.x) - getDrawingAreaWidth() / 2,
              static_cast<int32_t>(pixel.y) - getDrawingAreaHeight() / 2);
}

void cpTileWindow::startAmbientSoundsAt(int32_t column, int32_t row)
{
    if (!map) return;
    cpContext* context = getContext();
    const auto play = [&](const cAmbientSoundSource& source, const cSourceSquare& at) {
        if (!context) return;
        context->getSoundManager().playSoundAt(source.soundFile, true, true, false, true, 1.f, source.volumeFactor,
                                               static_cast<float>(at.centreX), static_cast<float>(at.centreY), 0.f,
                                               source.attenuationOffset);
    };
    for (cLightParticleGenerator& light : map->getLightSources().getGenerators()) {
        if (!light.hasFireSound() || light.isTorchSoundStarted()) continue;
        const cSourceSquare at =
            ambientSourceSquare(light.getLeft(), light.getTop(), light.getRight(), light.getBottom(), squareSize);
        if (at.column != column || at.row != row) continue;
        play(torchSoundSource(), at);
        light.setTorchSoundStarted(true);
    }
    for (cActivableObject& zone : map->getActivableObjects()) {
        const cAmbientSoundSource* source = findAmbientSoundSource(zone.getName());
        if (!source || zone.isSoundPlaying()) continue;
        const cSourceSquare at =
            ambientSourceSquare(zone.getLeft(), zone.getTop(), zone.getRight(), zone.getBottom(), squareSize);
        if (at.column != column || at.row != row) continue;
        play(*source, at);
        zone.setSoundPlaying(true);
    }
}

void cpTileWindow::resetTorchSounds()
{
    if (map) map->getLightSources().clearSoundStarted();
}

void cpTileWindow::setBackdropLayer2(const bigimage::cBigSprite& s)
{
    backdropLayer2 = s;
    backdropLayer2HasImage = true;
}

}  // namespace cp
