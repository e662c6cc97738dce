#include "map/water_splashes.h"

cWaterSplash& cWaterSplash::operator=(const cWaterSplash& source)
{
    if (this == &source) return *this;
    effect = source.effect ? std::make_unique<cVisualEffect>(*source.effect) : nullptr;
    tokens = source.tokens;
    context = source.context;
    shown = source.shown;
    left = source.left;
    right = source.right;
    top = source.top;
    bottom = source.bottom;
    growth = source.growth;
    return *this;
}
