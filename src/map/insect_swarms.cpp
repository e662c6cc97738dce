#include "map/insect_swarms.h"

#include "base/text_helpers.h"
#include "map/activable_object.h"
#include "map/creature_token_list.h"

void cInsectSwarm::init(cCreatureTokenList* tokenList, int32_t l, int32_t r, int32_t t, int32_t b, int32_t n,
                        int32_t linger)
{
    tokens = tokenList;
    context = tokenList ? tokenList->getContext() : nullptr;
    left = l;
    right = r;
    top = t;
    bottom = b;
    width = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(right) - left));
    height = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(bottom) - top));
    count = n;
    lingerMaximum = linger;
    insects.clear();
}

void cInsectSwarmList::applyColourOption(cInsectSwarm& swarm, const std::string& word)
{
    if (word == "Orange" || word == "Light Blue" || word == "Blue" || word == "Green" || word == "Purple" ||
        word == "Grey")
        swarm.setColour(word);
}

void cInsectSwarmList::rebuild(const std::vector<cActivableObject>& objects, cCreatureTokenList* tokenList)
{
    swarms.clear();
    for (const cActivableObject& object : objects) {
        std::vector<std::string> items;
        splitString(object.getName(), items, ',');
        if (items.empty() || items[0] != "Bugs") continue;
        cInsectSwarm swarm;
        for (size_t i = 1; i < items.size(); ++i) applyColourOption(swarm, items[i]);
        const int32_t count = object.getMaximumHitPoints() == 0 ? 2 : object.getMaximumHitPoints();
        const int32_t linger = object.getHardness() == 0 ? 300 : object.getHardness();
        swarm.init(tokenList, object.getLeft(), object.getRight(), object.getTop(), object.getBottom(), count, linger);
        swarms.push_back(swarm);
    }
}
