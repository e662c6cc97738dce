// The area templates: nine 81 x 81 grids that give, for every square near an
// area's origin, the ring of distance it lies in; one all-round grid for
// bursts and one per direction for cones.
#include "rules/rules_data.h"

#include <cstdlib>

namespace {

const std::int8_t kOutside = 99;

// Template order: all round, then clockwise from "Top".
const char* const kDirectionTemplates[8] = {"Top", "TopRight", "Right", "BottomRight",
                                            "Bottom", "BottomLeft", "Left", "TopLeft"};

std::int8_t ringOf(float squaredDistance, std::int32_t radius)
{
    for (std::int32_t r = 0; r <= radius; ++r)
        if (static_cast<float>(r * r) > squaredDistance)
            return static_cast<std::int8_t>(r);
    return kOutside;
}

}  // namespace

void cRulesData::buildAreaTemplates()
{
    areaTemplateRadius = 40;
    areaTemplateWidth = 2 * areaTemplateRadius + 1;
    const std::size_t cells = static_cast<std::size_t>(areaTemplateWidth) * static_cast<std::size_t>(areaTemplateWidth);
    areaTemplates[0].assign(cells, 0);
    for (int g = 1; g < kAreaTemplateCount; ++g)
        areaTemplates[g].assign(cells, kOutside);

    const std::int32_t c = areaTemplateRadius;
    for (std::int32_t y = 0; y < areaTemplateWidth; ++y)
        for (std::int32_t x = 0; x < areaTemplateWidth; ++x)
        {
            const std::int32_t ix = x - c;
            const std::int32_t iy = y - c;
            const float dx = static_cast<float>(ix);
            const float dy = static_cast<float>(iy);
            const std::size_t cell = static_cast<std::size_t>(x + y * areaTemplateWidth);
            auto sq = [](float v) { return v * v; };
            areaTemplates[0][cell] = ringOf(sq(dx - 0.5f) + sq(dy - 0.5f), c);
            if (iy < 0 && std::abs(iy) > std::abs(ix))
                areaTemplates[1][cell] = ringOf(sq(dx) + sq(dy + 0.5f), c);
            if (ix > 0 && iy < 0)
                areaTemplates[2][cell] = ringOf(sq(dx - 0.5f) + sq(dy + 0.5f), c);
            if (ix > 0 && std::abs(ix) > std::abs(iy))
                areaTemplates[3][cell] = ringOf(sq(dx - 0.5f) + sq(dy), c);
            if (ix > 0 && iy > 0)
                areaTemplates[4][cell] = ringOf(sq(dx - 0.5f) + sq(dy - 0.5f), c);
            if (iy > 0 && std::abs(iy) > std::abs(ix))
                areaTemplates[5][cell] = ringOf(sq(dx) + sq(dy - 0.5f), c);
            if (ix < 0 && iy > 0)
                areaTemplates[6][cell] = ringOf(sq(dx + 0.5f) + sq(dy - 0.5f), c);
            if (ix < 0 && std::abs(ix) > std::abs(iy))
                areaTemplates[7][cell] = ringOf(sq(dx + 0.5f) + sq(dy), c);
            if (ix < 0 && iy < 0)
                areaTemplates[8][cell] = ringOf(sq(dx + 0.5f) + sq(dy + 0.5f), c);
        }
}

std::int32_t cRulesData::areaRing(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= areaTemplateWidth || y >= areaTemplateWidth)
        return kOutside;
    return areaTemplates[0][static_cast<std::size_t>(x + y * areaTemplateWidth)];
}

std::int32_t cRulesData::areaRingByDirection(std::int32_t x, std::int32_t y, const std::string& direction) const
{
    for (int d = 0; d < 8; ++d)
    {
        if (direction != kDirectionTemplates[d])
            continue;
        if (x < 0 || y < 0 || x >= areaTemplateWidth || y >= areaTemplateWidth)
            return kOutside;
        return areaTemplates[d + 1][static_cast<std::size_t>(x + y * areaTemplateWidth)];
    }
    return 0;
}
