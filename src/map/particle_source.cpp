#include "map/particle_source.h"

#include "map/creature_token_list.h"

void cParticleSource::setArea(cCreatureTokenList* tokenList, int32_t l, int32_t r, int32_t t, int32_t b,
                              int32_t particleCount)
{
    tokens = tokenList;
    context = tokenList ? tokenList->getContext() : nullptr;
    left = l;
    right = r;
    top = t;
    bottom = b;
    count = particleCount;
    width = wrap(static_cast<int64_t>(right) - left);
    height = wrap(static_cast<int64_t>(bottom) - top);
    particles.clear();
}
