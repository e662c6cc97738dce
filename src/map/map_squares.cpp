// Squares, walls and sight of the map record: side tests, side texts, the
// passage shape, the square across a side and the field of view.
#include "map/map_data.h"

namespace {

// The square across a side of (x, y); false for any other text.
bool acrossSide(int32_t x, int32_t y, eSquareSide side, int32_t& ax, int32_t& ay)
{
    ax = x;
    ay = y;
    switch (side) {
    case kSideTop: ay = y - 1; return true;
    case kSideBottom: ay = y + 1; return true;
    case kSideLeft: ax = x - 1; return true;
    case kSideRight: ax = x + 1; return true;
    default: return false;
    }
}

}  // namespace

bool cMapData::isSideBlocked(int32_t x, int32_t y, const std::string& side, bool checkBounds, bool checkAltitude,
                             bool coverIsPassable) const
{
    (void)checkBounds;  // a square outside the map never bars a step
    if (!isInside(x, y)) return false;
    const eSquareSide s = sideFromName(side);
    const cMapSquare& square = *getSquare(x, y);
    const int edge = square.getSideEdge(s);
    if (edge != 0 && isStepBarringCode(edge, !coverIsPassable)) return true;
    if (!checkAltitude) return false;
    int32_t ax, ay;
    // No square across the map's edge, so no altitude to differ from.
    if (!acrossSide(x, y, s, ax, ay) || !isInside(ax, ay)) return false;
    const cMapSquare& other = *getSquare(ax, ay);
    if (square.altitude == other.altitude) return false;
    return !(square.type == kSquareSlope || other.type == kSquareSlope || edge == kEdgeLadder);
}

bool cMapData::isClosedDoorOnSide(int32_t x, int32_t y, const std::string& side, bool checkBounds) const
{
    (void)checkBounds;
    if (!isInside(x, y)) return false;
    const int edge = getSquare(x, y)->getSideEdge(side);
    return isClosedDoorCode(edge) || isClosedPortcullisCode(edge);
}

bool cMapData::isSideBlockingMovement(int32_t x, int32_t y, const std::string& side, bool coverIsPassable) const
{
    if (!isInside(x, y)) return false;
    const int edge = getSquare(x, y)->getSideEdge(side);
    if (edge == kEdgeWall || isClosedDoorCode(edge)) return true;
    return !coverIsPassable && (edge == kEdgeCover || edge == kEdgeImprovedCover);
}

bool cMapData::isSideBlockingSight(int32_t x, int32_t y, const std::string& side) const
{
    if (!isInside(x, y)) return false;
    return isSightBlockingCode(getSquare(x, y)->getSideEdge(side));
}

bool cMapData::isSideOrSquareBlockingSight(int32_t x, int32_t y, const std::string& side) const
{
    if (getSightValue(x, y) == 1) return true;
    int32_t ax, ay;
    if (acrossSide(x, y, sideFromName(side), ax, ay) && getSightValue(ax, ay) == 1) return true;
    return isSideBlockingSight(x, y, side);
}

std::string cMapData::getSideDescription(int32_t x, int32_t y, const std::string& side) const
{
    if (!isInside(x, y)) return "None";
    return edgeCodeDescription(getSquare(x, y)->getSideEdge(side));
}

std::string cMapData::classifyPassageShape(int32_t x, int32_t y) const
{
    auto isPassage = [&](int32_t px, int32_t py) { return isInside(px, py) && getSquare(px, py)->type == kSquarePassage; };
    bool neighbour = false;
    for (int32_t dy = -1; dy <= 1 && !neighbour; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && isPassage(x + dx, y + dy)) {
                neighbour = true;
                break;
            }
    if (!neighbour) return "Single square";
    // The block's top-left corner relative to (x, y), in the order tried.
    const int32_t corners[4][2] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
    for (int shape = 0; shape < 4; ++shape) {
        const int32_t bx = x + corners[shape][0];
        const int32_t by = y + corners[shape][1];
        bool fits = true;
        for (int32_t py = by - 1; py <= by + 2 && fits; ++py) {
            for (int32_t px = bx - 1; px <= bx + 2; ++px) {
                if ((px == x && py == y) || !isInside(px, py)) continue;
                const bool inBlock = px >= bx && px <= bx + 1 && py >= by && py <= by + 1;
                if (isPassage(px, py) != inBlock) {
                    fits = false;
                    break;
                }
            }
        }
        if (fits) return "Two by two shape " + std::to_string(shape + 1);
    }
    return "Unknown";
}

int cMapData::getSquareTypeCode(const std::string& name) const
{
    const auto found = squareTypeCodes.find(name);
    return found == squareTypeCodes.end() ? 0 : found->second;
}

cFlaggedIntPair cMapData::getSquareAcrossSide(int32_t x, int32_t y, const std::string& side) const
{
    int32_t ax, ay;
    if (!acrossSide(x, y, sideFromName(side), ax, ay)) return cFlaggedIntPair();
    if (ax < 0 || ay < 0 || ax >= width || ay >= height) return cFlaggedIntPair();
    return cFlaggedIntPair(ax, ay, true);
}

bool cMapData::isHazardSquare(int32_t x, int32_t y) const
{
    const cMapSquare* square = findSquare(x, y);
    return square && square->type >= kSquareFire && square->type <= kSquareInstantDeath;
}

// ---------------------------------------------------------------------------
// Field of view: recursive shadowcasting over eight octants.

namespace {

// The octant multipliers (xx, xy, yx, yy) of the octants 1 to 8.
const int kOctantMultipliers[8][4] = {{1, 0, 0, 1},  {0, 1, 1, 0},  {0, -1, 1, 0}, {-1, 0, 0, 1},
                                      {-1, 0, 0, -1}, {0, -1, -1, 0}, {0, 1, -1, 0}, {1, 0, 0, -1}};

}  // namespace

bool cMapData::isSeenFromOrigin(int32_t x, int32_t y, int octant) const
{
    if (!isInside(x, y)) return false;
    const int32_t ox = visibilityOriginX;
    const int32_t oy = visibilityOriginY;
    auto side = [&](const char* s) { return isSideBlockingSight(x, y, s); };
    auto near = [&](int32_t nx, int32_t ny, const char* s) { return isSideOrSquareBlockingSight(nx, ny, s); };
    bool hidden = false;
    switch (octant) {
    case 1:
        hidden = (ox == x && side("Bottom")) || (side("Bottom") && near(x + 1, y, "Bottom")) ||
                 (side("Right") && side("Bottom")) ||
                 (ox != x && side("Right") && isSideBlockingSight(x, y + 1, "Right"));
        break;
    case 4:
        hidden = (ox == x && side("Bottom")) || (side("Bottom") && near(x - 1, y, "Bottom")) ||
                 (side("Left") && side("Bottom")) || (ox != x && side("Left") && near(x, y + 1, "Left"));
        break;
    case 3:
        hidden = (oy == y && side("Left")) || (side("Left") && near(x, y + 1, "Left")) ||
                 (side("Left") && side("Bottom")) || (oy != y && side("Bottom") && near(x - 1, y, "Bottom"));
        break;
    case 6:
        hidden = (oy == y && side("Left")) || (side("Left") && near(x, y - 1, "Left")) ||
                 (side("Left") && side("Top")) || (oy != y && side("Top") && near(x - 1, y, "Top"));
        break;
    case 5:
        hidden = (ox == x && side("Top")) || (side("Top") && near(x - 1, y, "Top")) ||
                 (side("Left") && side("Top")) || (ox != x && side("Left") && near(x, y - 1, "Left"));
        break;
    case 8:
        hidden = (ox == x && side("Top")) || (side("Top") && near(x + 1, y, "Top")) ||
                 (side("Right") && side("Top")) || (ox != x && side("Right") && near(x, y - 1, "Right"));
        break;
    case 7:
        hidden = (oy == y && side("Right")) || (side("Right") && near(x, y - 1, "Right")) ||
                 (side("Right") && side("Top")) || (oy != y && side("Top") && near(x + 1, y, "Top"));
        break;
    case 2:
        hidden = (oy == y && side("Right")) || (side("Right") && near(x, y + 1, "Right")) ||
                 (side("Right") && side("Bottom")) || (oy != y && side("Bottom") && near(x + 1, y, "Bottom"));
        break;
    default:
        break;
    }
    return !hidden;
}

bool cMapData::blocksLight(int32_t x, int32_t y, int octant, bool skipSeenTest, bool ignoreSightGrid) const
{
    if (!isInside(x, y)) return false;
    if (!ignoreSightGrid && sightGrid[index(x, y)] == 1) return true;
    if (!skipSeenTest && !isSeenFromOrigin(x, y, octant)) return true;
    // The two far sides of the cell, by the octant's place in the direction
    // table: its first and last entries look up and left, the next pair up
    // and right, then down and right, then down and left.
    int position = -1;
    for (int i = 0; i < 8; ++i)
        if (sightDirectionTable[i] == octant) position = i;
    if (position < 0) return false;
    const bool up = position == 0 || position == 7 || position == 1 || position == 2;
    const bool left = position == 0 || position == 7 || position == 5 || position == 6;
    const char* vertical = up ? "Top" : "Bottom";
    const char* horizontal = left ? "Left" : "Right";
    const int a = getSightValue(x, up ? y - 1 : y + 1);
    const int b = getSightValue(left ? x - 1 : x + 1, y);
    if (a == 1 && b == 1) return false;
    return (a == 1 || isSideBlockingSight(x, y, vertical)) && (b == 1 || isSideBlockingSight(x, y, horizontal));
}

void cMapData::castLight(int32_t row, double start, double end, int32_t radius, int xx, int xy, int yx, int yy,
                         int octant, bool ignoreSightGrid)
{
    if (start < end) return;
    double newStart = 0.0;
    const int64_t radiusSquared = static_cast<int64_t>(radius) * radius;
    for (int32_t j = row; j <= radius; ++j) {
        const int32_t dy = -j;
        bool blocked = false;
        for (int32_t dx = -j; dx <= 0; ++dx) {
            const int32_t cx = visibilityOriginX + dx * xx + dy * xy;
            const int32_t cy = visibilityOriginY + dx * yx + dy * yy;
            const double leftSlope = (dx - 0.5) / (dy + 0.5);
            const double rightSlope = (dx + 0.5) / (dy - 0.5);
            if (start < rightSlope) continue;
            if (end > leftSlope) break;
            const int64_t distance = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
            if (distance < radiusSquared && isInside(cx, cy) && isSeenFromOrigin(cx, cy, octant)) markSeen(cx, cy);
            const bool blocks = blocksLight(cx, cy, octant, false, ignoreSightGrid);
            if (blocked) {
                if (blocks) {
                    newStart = rightSlope;
                    continue;
                }
                blocked = false;
                start = newStart;
            } else if (blocks && j < radius) {
                blocked = true;
                castLight(j + 1, start, leftSlope, radius, xx, xy, yx, yy, octant, ignoreSightGrid);
                newStart = rightSlope;
            }
        }
        if (blocked) break;
    }
}

const std::vector<int8_t>& cMapData::computeFieldOfView(int32_t x, int32_t y, int32_t radius, bool ignoreSightGrid)
{
    visibleGrid.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    markSeen(x, y);
    visibilityOriginX = x;
    visibilityOriginY = y;
    for (int octant = 1; octant <= 8; ++octant) {
        if (blocksLight(x, y, octant, true, ignoreSightGrid)) continue;
        const int* m = kOctantMultipliers[octant - 1];
        castLight(1, 1.0, 0.0, radius, m[0], m[1], m[2], m[3], octant, ignoreSightGrid);
    }
    return visibleGrid;
}
