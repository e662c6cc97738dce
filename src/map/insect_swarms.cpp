#include "map/insect_swarms.h"

#include "base/text_helpers.h"
#include "map/activable_object.h"

void cInsectSwarm::init(cCreatureTokenList* tokenList, int32_t l, int32_t r, int32_t t, int32_t b, int32_t n,
                        int32_t linger)
{
    setArea(tokenList, l, r, t, b, n);
    lingerMaximum = linger;
}

void cInsectSwarmList::applyColourOption(cInsectSwarm& swarm, const std::string& word)
{
    if (word == "Orange" || word == "Light Blue" || word == "Blue" || word == "Green" || word == "Purple" ||
        word == "Grey")
        swarm.setColour(word);
}

void cInsectSwarmList::rebuild(const std::vector<cActivableObject>& objects, cCreatureTokenList* tokenList)
{
    sources.clear();
    for (const cActivableObject& object : objects) {
        std::vector<std::string> items;
        splitString(object.getName(), items, ',');
        if (items.empty() || items[0] != "Bugs") continue;
        cInsectSwarm swarm;
        for (size_t i = 1; i < items.size(); ++i) applyColourOption(swarm, items[i]);
        const int32_t count = object.getMaximumHitPoints() == 0 ? 2 : object.getMaximumHitPoints();
        const int32_t linger = object.getHardness() == 0 ? 300 : object.getHardness();
        swarm.init(tokenList, object.getLeft(), object.getRight(), object.getTop(), object.getBottom(), count, linger);
        sources.push_back(swarm);
    }
}
