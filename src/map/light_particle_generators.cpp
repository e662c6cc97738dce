#include "map/light_particle_generators.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "map/activable_object.h"

void cLightParticleGenerator::applyOption(const std::string& word)
{
    if (word == "Clear") solid = 0;
    else if (word == "Solid") solid = 1;
    else if (word == "No Sound") fireSound = 0;
    else if (word == "Fire Sound") fireSound = 1;
    else if (word == "No Halo") halo = 0;
    else if (word == "Halo") halo = 1;
    else if (word == "No Campfire") campfire = 0;
    else if (word == "Campfire") campfire = 1;
    else if (word == "Not Isometric") isometric = 0;
    else if (word == "Isometric") isometric = 1;
    else if (word == "Not Overlay") overlay = 0;
    else if (word == "Overlay") overlay = 1;
    else if (word == "Fire" || word == "Orange") colour = "Orange";
    else if (word == "Cold" || word == "Light Blue") colour = "Light Blue";
    else if (word == "Shock" || word == "Lightning" || word == "Blue") colour = "Blue";
    else if (word == "Acid" || word == "Green") colour = "Green";
    else if (word == "Negative Energy" || word == "Purple") colour = "Purple";
    else if (word == "Grey") colour = "Grey";
}

void cLightParticleGenerator::setUp(cCreatureTokenList* tokenList, int32_t l, int32_t t, int32_t r, int32_t b,
                                    int32_t particleBudget, int32_t maxSize)
{
    setArea(tokenList, l, r, t, b, particleBudget);
    maximumSize = maxSize;
    centreX1 = wrap(static_cast<int64_t>(left) + width / 2);
    centreX2 = wrap(static_cast<int64_t>(right) - width / 2);
    centreY1 = wrap(static_cast<int64_t>(top) + height / 2);
    centreY2 = wrap(static_cast<int64_t>(bottom) - height / 2);
    // A damaged budget must not reserve a huge list; the update adds at most
    // ten particles a frame anyway.
    particles.reserve(static_cast<size_t>(std::max(0, std::min(count, 1000))));
}

void cLightParticleGeneratorList::rebuild(const std::vector<cActivableObject>& objects,
                                          cCreatureTokenList* tokenList)
{
    sources.clear();
    for (const cActivableObject& object : objects) {
        if (object.getHidden() == 1) continue;
        std::vector<std::string> items;
        splitString(object.getName(), items, ',');
        if (items.empty() || (items[0] != "Light Particles" && items[0] != "Particles")) continue;
        cLightParticleGenerator generator;
        for (size_t i = 1; i < items.size(); ++i) generator.applyOption(items[i]);
        const int32_t budget = object.getMaximumHitPoints() == 0 ? 10 : object.getMaximumHitPoints();
        generator.setUp(tokenList, object.getLeft(), object.getTop(), object.getRight(), object.getBottom(), budget,
                        object.getHardness());
        sources.push_back(generator);
    }
}

void cLightParticleGeneratorList::clearSoundStarted()
{
    for (cLightParticleGenerator& generator : sources) generator.setTorchSoundStarted(false);
}
