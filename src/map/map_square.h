#pragma once
// One square of a map: twelve bytes, all unsigned but the altitude. The type
// is a square type code (the rules database's square type names in order);
// each side has an edge code (wall, door, portcullis, ladder, cover) and a
// door number counted from 1 (0: none); the trigger number likewise names
// the map's n-th script trigger. Sides are named "Top", "Right", "Bottom"
// and "Left"; any other text selects nothing.
#include <cstdint>
#include <string>

#include "rules/square_kinds.h"

// Edge codes named by themselves (doors and portcullises come in ranges).
enum eEdgeCode : int {
    kEdgeEmpty = 0,
    kEdgeWall = 1,
    kEdgeLadder = 22,
    kEdgeHalfCover = 43,
    kEdgeCover = 44,
    kEdgeImprovedCover = 45
};

// The side a text names; kNoSide for any other text.
enum eSquareSide : int { kNoSide = -1, kSideTop = 0, kSideRight = 1, kSideBottom = 2, kSideLeft = 3 };
eSquareSide sideFromName(const std::string& side);
// "Top" <-> "Bottom", "Left" <-> "Right"; "" for any other text.
std::string oppositeSide(const std::string& side);

// Edge code classes.
bool isClosedDoorCode(int code);        // even codes 2 to 20
bool isOpenDoorCode(int code);          // odd codes 3 to 21
bool isClosedPortcullisCode(int code);  // odd codes 23 to 41
bool isOpenPortcullisCode(int code);    // even codes 24 to 42
// A door or portcullis is one to four squares wide; each of its squares has
// its own pair of codes (closed, open), in the order 1-wide; 2-wide first and
// second square; 3-wide first to third; 4-wide first to fourth. For a door or
// portcullis code: its width and the square's place in it from 0 (counted
// from the top or the left); false for any other code.
bool doorPlaceOfCode(int code, int32_t& width, int32_t& position);
// Wall, closed doors and closed portcullises; with coverBlocks also Cover and
// Improved Cover. Half Cover, ladders and open doors never bar a step.
bool isStepBarringCode(int code, bool coverBlocks);
// Wall and closed doors (portcullises and cover never block sight).
bool isSightBlockingCode(int code);
// Types that block movement: Canvass, High and Low Obstacle, Campfire, Passage, Soft Edge.
bool isObstacleType(int type);
// Types that block sight: Canvass, High Obstacle, Soft Edge.
bool isSightBlockingType(int type);
// The name shown for an edge code ("Empty", "Inter-Square Wall", ..., "None").
std::string edgeCodeDescription(int code);

struct cMapSquare {
    uint8_t type = 0;
    uint8_t hazardValue = 0;
    int8_t altitude = 0;
    uint8_t topEdge = 0;
    uint8_t rightEdge = 0;
    uint8_t bottomEdge = 0;
    uint8_t leftEdge = 0;
    uint8_t triggerNumber = 0;
    uint8_t topDoorNumber = 0;
    uint8_t rightDoorNumber = 0;
    uint8_t bottomDoorNumber = 0;
    uint8_t leftDoorNumber = 0;

    int getType() const { return type; }
    void setType(int v) { type = static_cast<uint8_t>(v); }
    int getHazardValue() const { return hazardValue; }
    void setHazardValue(int v) { hazardValue = static_cast<uint8_t>(v); }
    int getAltitude() const { return altitude; }
    void setAltitude(int v) { altitude = static_cast<int8_t>(v); }
    int getTopEdge() const { return topEdge; }
    void setTopEdge(int v) { topEdge = static_cast<uint8_t>(v); }
    int getRightEdge() const { return rightEdge; }
    void setRightEdge(int v) { rightEdge = static_cast<uint8_t>(v); }
    int getBottomEdge() const { return bottomEdge; }
    void setBottomEdge(int v) { bottomEdge = static_cast<uint8_t>(v); }
    int getLeftEdge() const { return leftEdge; }
    void setLeftEdge(int v) { leftEdge = static_cast<uint8_t>(v); }
    int getTriggerNumber() const { return triggerNumber; }
    void setTriggerNumber(int v) { triggerNumber = static_cast<uint8_t>(v); }
    int getTopDoorNumber() const { return topDoorNumber; }
    void setTopDoorNumber(int v) { topDoorNumber = static_cast<uint8_t>(v); }
    int getRightDoorNumber() const { return rightDoorNumber; }
    void setRightDoorNumber(int v) { rightDoorNumber = static_cast<uint8_t>(v); }
    int getBottomDoorNumber() const { return bottomDoorNumber; }
    void setBottomDoorNumber(int v) { bottomDoorNumber = static_cast<uint8_t>(v); }
    int getLeftDoorNumber() const { return leftDoorNumber; }
    void setLeftDoorNumber(int v) { leftDoorNumber = static_cast<uint8_t>(v); }

    // The edge code of a side (0 for any other text) and its setter (which
    // writes nothing for any other text); the same for the door number.
    int getSideEdge(const std::string& side) const;
    void setSideEdge(const std::string& side, int code);
    int getSideDoorNumber(const std::string& side) const;
    void setSideDoorNumber(const std::string& side, int number);
    int getSideEdge(eSquareSide side) const;
    int getSideDoorNumber(eSquareSide side) const;

    // The twelve bytes in file order, and back.
    void toBytes(uint8_t out[12]) const;
    void fromBytes(const uint8_t in[12]);

    bool operator==(const cMapSquare& o) const;
    bool operator!=(const cMapSquare& o) const { return !(*this == o); }
};
