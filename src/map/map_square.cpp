#include "map/map_square.h"

eSquareSide sideFromName(const std::string& side)
{
    if (side == "Top") return kSideTop;
    if (side == "Right") return kSideRight;
    if (side == "Bottom") return kSideBottom;
    if (side == "Left") return kSideLeft;
    return kNoSide;
}

std::string oppositeSide(const std::string& side)
{
    if (side == "Top") return "Bottom";
    if (side == "Bottom") return "Top";
    if (side == "Left") return "Right";
    if (side == "Right") return "Left";
    return std::string();
}

bool isClosedDoorCode(int code) { return code >= 2 && code <= 20 && code % 2 == 0; }
bool isOpenDoorCode(int code) { return code >= 3 && code <= 21 && code % 2 == 1; }

bool doorPlaceOfCode(int code, int32_t& width, int32_t& position)
{
    int pair = -1;
    if (code >= 2 && code <= 21) pair = (code - 2) / 2;
    else if (code >= 23 && code <= 42) pair = (code - 23) / 2;
    if (pair < 0) return false;
    // Pairs 0 | 1 2 | 3 4 5 | 6 7 8 9.
    int first = 0;
    for (width = 1; first + width <= pair; ++width) first += width;
    position = pair - first;
    return true;
}
bool isClosedPortcullisCode(int code) { return code >= 23 && code <= 41 && code % 2 == 1; }
bool isOpenPortcullisCode(int code) { return code >= 24 && code <= 42 && code % 2 == 0; }

bool isStepBarringCode(int code, bool coverBlocks)
{
    if (code == kEdgeWall || isClosedDoorCode(code) || isClosedPortcullisCode(code)) return true;
    return coverBlocks && (code == kEdgeCover || code == kEdgeImprovedCover);
}

bool isSightBlockingCode(int code) { return code == kEdgeWall || isClosedDoorCode(code); }

bool isObstacleType(int type)
{
    return type == kSquareCanvass || type == kSquareHighObstacle || type == kSquareLowObstacle ||
           type == kSquareCampfire || type == kSquarePassage || type == kSquareSoftEdge;
}

bool isSightBlockingType(int type)
{
    return type == kSquareCanvass || type == kSquareHighObstacle || type == kSquareSoftEdge;
}

std::string edgeCodeDescription(int code)
{
    if (code == kEdgeEmpty) return "Empty";
    if (code == kEdgeWall) return "Inter-Square Wall";
    if (isClosedDoorCode(code)) return "Closed Inter-Square Door";
    if (isOpenDoorCode(code)) return "Open Inter-Square Door";
    if (code == kEdgeLadder) return "Inter-Square Ladder";
    if (isClosedPortcullisCode(code)) return "Closed Inter-Square Portcullis";
    if (isOpenPortcullisCode(code)) return "Open Inter-Square Portcullis";
    if (code == kEdgeHalfCover) return "Half Cover";
    if (code == kEdgeCover) return "Cover";
    if (code == kEdgeImprovedCover) return "Improved Cover";
    return "None";
}

// ---------------------------------------------------------------------------
int cMapSquare::getSideEdge(eSquareSide side) const
{
    switch (side) {
    case kSideTop: return topEdge;
    case kSideRight: return rightEdge;
    case kSideBottom: return bottomEdge;
    case kSideLeft: return leftEdge;
    default: return 0;
    }
}

int cMapSquare::getSideDoorNumber(eSquareSide side) const
{
    switch (side) {
    case kSideTop: return topDoorNumber;
    case kSideRight: return rightDoorNumber;
    case kSideBottom: return bottomDoorNumber;
    case kSideLeft: return leftDoorNumber;
    default: return 0;
    }
}

int cMapSquare::getSideEdge(const std::string& side) const { return getSideEdge(sideFromName(side)); }

int cMapSquare::getSideDoorNumber(const std::string& side) const { return getSideDoorNumber(sideFromName(side)); }

void cMapSquare::setSideEdge(const std::string& side, int code)
{
    const uint8_t v = static_cast<uint8_t>(code);
    switch (sideFromName(side)) {
    case kSideTop: topEdge = v; break;
    case kSideRight: rightEdge = v; break;
    case kSideBottom: bottomEdge = v; break;
    case kSideLeft: leftEdge = v; break;
    default: break;
    }
}

void cMapSquare::setSideDoorNumber(const std::string& side, int number)
{
    const uint8_t v = static_cast<uint8_t>(number);
    switch (sideFromName(side)) {
    case kSideTop: topDoorNumber = v; break;
    case kSideRight: rightDoorNumber = v; break;
    case kSideBottom: bottomDoorNumber = v; break;
    case kSideLeft: leftDoorNumber = v; break;
    default: break;
    }
}

void cMapSquare::toBytes(uint8_t out[12]) const
{
    out[0] = type;
    out[1] = hazardValue;
    out[2] = static_cast<uint8_t>(altitude);
    out[3] = topEdge;
    out[4] = rightEdge;
    out[5] = bottomEdge;
    out[6] = leftEdge;
    out[7] = triggerNumber;
    out[8] = topDoorNumber;
    out[9] = rightDoorNumber;
    out[10] = bottomDoorNumber;
    out[11] = leftDoorNumber;
}

void cMapSquare::fromBytes(const uint8_t in[12])
{
    type = in[0];
    hazardValue = in[1];
    altitude = static_cast<int8_t>(in[2]);
    topEdge = in[3];
    rightEdge = in[4];
    bottomEdge = in[5];
    leftEdge = in[6];
    triggerNumber = in[7];
    topDoorNumber = in[8];
    rightDoorNumber = in[9];
    bottomDoorNumber = in[10];
    leftDoorNumber = in[11];
}

bool cMapSquare::operator==(const cMapSquare& o) const
{
    uint8_t a[12], b[12];
    toBytes(a);
    o.toBytes(b);
    for (int i = 0; i < 12; ++i)
        if (a[i] != b[i]) return false;
    return true;
}
