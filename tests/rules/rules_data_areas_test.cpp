// The area templates: the all-round grid of bursts and the eight cone grids.
#include <gtest/gtest.h>

#include <map>

#include "rules/rules_data.h"

namespace {

const char* const kDirections[8] = {"Top", "TopRight", "Right", "BottomRight",
                                    "Bottom", "BottomLeft", "Left", "TopLeft"};

class AreaTemplatesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rules = new cRulesData();
        rules->buildAreaTemplates();
    }
    static void TearDownTestSuite()
    {
        delete rules;
        rules = nullptr;
    }
    // Ring at an offset from the origin.
    static int burst(int dx, int dy) { return rules->areaRing(40 + dx, 40 + dy); }
    static int cone(const char* direction, int dx, int dy)
    {
        return rules->areaRingByDirection(40 + dx, 40 + dy, direction);
    }
    static cRulesData* rules;
};

cRulesData* AreaTemplatesTest::rules = nullptr;

TEST_F(AreaTemplatesTest, BurstRingsCountFromTheOriginsLowerRightCorner)
{
    EXPECT_EQ(40, rules->areaTemplateCentre());
    EXPECT_EQ(81, rules->getAreaTemplateWidth());
    for (auto offset : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(1, 1)})
        EXPECT_EQ(1, burst(offset.first, offset.second));
    EXPECT_EQ(2, burst(2, 0));
    EXPECT_EQ(3, burst(-1, -1));

    std::map<int, int> ringSizes;
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 81; ++x)
            ++ringSizes[rules->areaRing(x, y)];
    EXPECT_EQ(4, ringSizes[1]);
    EXPECT_EQ(8, ringSizes[2]);
    EXPECT_EQ(20, ringSizes[3]);
    EXPECT_EQ(20, ringSizes[4]);
    EXPECT_EQ(28, ringSizes[5]);
    EXPECT_EQ(0, ringSizes.count(0));

    // Not symmetric about the origin square.
    EXPECT_EQ(40, burst(40, 0));
    EXPECT_EQ(40, burst(0, 40));
    EXPECT_EQ(99, burst(-40, 0));
    EXPECT_EQ(99, burst(0, -40));
    EXPECT_EQ(99, rules->areaRing(0, 0));
    EXPECT_EQ(99, rules->areaRing(80, 80));
    // Outside the grid.
    EXPECT_EQ(99, rules->areaRing(81, 40));
    EXPECT_EQ(99, rules->areaRing(-1, 40));
}

TEST_F(AreaTemplatesTest, ConesOfTheEightDirections)
{
    struct Case
    {
        const char* direction;
        int dx, dy, ring;
    };
    const Case cases[] = {
        {"Top", 0, -1, 1},         {"Top", 0, -40, 40},        {"Top", -1, -2, 2},        {"Top", 1, -1, 99},
        {"Top", 0, 1, 99},         {"TopRight", 1, -1, 1},     {"TopRight", 1, -40, 40},  {"TopRight", 40, -40, 99},
        {"TopRight", 0, -3, 99},   {"Right", 1, 0, 1},         {"Right", 40, 0, 40},      {"Right", 3, 3, 99},
        {"BottomRight", 1, 1, 1},  {"BottomRight", 3, 2, 3},   {"BottomRight", 0, 2, 99}, {"Bottom", 0, 1, 1},
        {"Bottom", 0, 40, 40},     {"Bottom", 2, 3, 4},        {"Bottom", -2, -3, 99},    {"BottomLeft", -1, 1, 1},
        {"BottomLeft", -5, 5, 7},  {"Left", -1, 0, 1},         {"Left", -40, 0, 40},      {"Left", -2, 2, 99},
        {"TopLeft", -1, -1, 1},    {"TopLeft", -2, -1, 2},     {"TopLeft", 1, -1, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ring, cone(c.direction, c.dx, c.dy)) << c.direction << " (" << c.dx << ", " << c.dy << ")";
    for (const char* direction : kDirections)
        EXPECT_EQ(99, cone(direction, 0, 0)) << direction;
}

TEST_F(AreaTemplatesTest, ConeGridsCoverWedgesAndQuadrants)
{
    for (int d = 0; d < 8; ++d)
    {
        int inside = 0;
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x)
            {
                const int ring = rules->areaRingByDirection(x, y, kDirections[d]);
                EXPECT_NE(0, ring);
                EXPECT_TRUE(ring == 99 || (ring >= 1 && ring <= 40));
                if (ring != 99)
                    ++inside;
            }
        EXPECT_EQ(d % 2 == 0 ? 1258 : 1256, inside) << kDirections[d];
    }
    // Outside the bottom-right quadrant, that grid keeps 99; inside it
    // matches the burst.
    EXPECT_EQ(burst(5, 7), cone("BottomRight", 5, 7));
}

TEST_F(AreaTemplatesTest, UnknownDirectionNamesGiveZero)
{
    for (const char* name : {"top", "Top-Right", "", "Up"})
        EXPECT_EQ(0, cone(name, 0, -1)) << name;
    EXPECT_EQ(99, cone("Top", 0, 0));
}

}  // namespace
