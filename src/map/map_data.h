// The map record: one area of a module held in memory. Its squares with
// their walls, doors and altitudes (square (x, y) is element x + y x width of
// every per-square list), its activable objects, doors, script triggers,
// floor items and blood stains, the per-square grids movement and sight
// read, and the state drawing needs from frame to frame (view geometry,
// counters, fixture pictures, ambient and weather records). The map view owns
// one by pointer; the map owns its creature-token list.
//
// Editable lists come in pairs: the working list and its second copy, which
// holds the editor's one-level undo state (undo swaps them) or, in play, the
// objects as loaded (so scripts find an object under its loaded position).
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "base/rectangles.h"
#include "map/activable_object.h"
#include "map/blood_stains.h"
#include "map/insect_swarms.h"
#include "map/light_particle_generators.h"
#include "map/map_door.h"
#include "map/map_items.h"
#include "map/map_square.h"
#include "map/water_splashes.h"
#include "map/weather.h"

namespace sf {
class RenderTarget;
}
namespace cp {
class cpContext;
}
class cCreature;
class cCreatureList;
class cCreatureTokenList;
class cMapGameServices;
class cMapInformation;
class cMapWindowLink;
class cVisualEffect;

// A square of the map, column and row.
struct cGridSquare {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const cGridSquare& o) const { return x == o.x && y == o.y; }
};

// The view geometry the map draw stores each frame and the particle passes read.
struct cMapViewGeometry {
    int32_t firstVisibleColumn = 0;
    int32_t firstVisibleRow = 0;
    int32_t scrollRemainderX = 0;
    int32_t scrollRemainderY = 0;
    int32_t visibleRows = 0;
    int32_t visibleColumns = 0;
    int32_t extraSquare = 0;
    int32_t scrollX = 0;
    int32_t scrollY = 0;

    void clear() { *this = cMapViewGeometry(); }
    void clearFirst() { firstVisibleColumn = 0; }
};

// The ten ambient animations a map keeps, in slot order.
enum eAmbientEffect : int {
    kAmbientFlies = 0,
    kAmbientRedButterfly,
    kAmbientYellowButterfly,
    kAmbientPurpleButterfly,
    kAmbientSmallSnake,
    kAmbientRedBug,
    kAmbientGreenBug,
    kAmbientChimneySmoke,
    kAmbientWater,
    kAmbientBanner,
    kAmbientEffectCount
};

// How a map read ended.
enum class eMapReadResult {
    kRead,          // the whole file (or up to an empty marker)
    kStoppedEarly,  // an unknown marker ended the read; the sections before it were taken
    kFailed         // cut short or damaged: the map and its information are as they were
};

class cMapData {
public:
    cMapData();
    ~cMapData();
    cMapData(const cMapData& source);
    cMapData& operator=(const cMapData& source);

    // ---- lifecycle --------------------------------------------------------
    // Makes the record ready for a window: clears it, stores the geometry and
    // context, sizes the run-time parts and, with a context, loads the ten
    // fixture pictures.
    void setup(sf::RenderTarget* target, cp::cpContext* context, int32_t width, int32_t height, int32_t squareSize,
               int32_t viewWidth, int32_t viewHeight, int32_t windowHeight, int32_t squareKindCount);
    // Creates the run-time parts for the current size (squares kept by count,
    // new squares and grid bytes zero, a new token list, the ambient effects).
    void allocate();
    // Releases the run-time parts (the token list, whose creatures lose their
    // token pointers first, the ambient effects, the light sources, swarms and
    // weather particles, the blood stains) and sets the size to 0.
    void clear();
    // clear, new size, allocate: squares are kept by count, so rows shift
    // unless the caller lays them out again.
    void resize(int32_t columns, int32_t rows);
    // resize that keeps the squares where they stand: the block both sizes
    // share is laid out again row by row, the rest is empty.
    void resizeKeepingSquares(int32_t columns, int32_t rows);
    // The game's services (battle state, grids-stale flag) this map reaches.
    void setGameServices(cMapGameServices* services) { gameServices = services; }
    cMapGameServices* getGameServices() const { return gameServices; }
    // Whether the game behind the map has a battle on (false without a game).
    bool isBattleOn() const;
    cp::cpContext* getContext() const { return context; }

    // ---- size and squares -------------------------------------------------
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    bool isInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Element x + y x width; no range test.
    cMapSquare* getSquare(int32_t x, int32_t y) { return &squares[index(x, y)]; }
    const cMapSquare* getSquare(int32_t x, int32_t y) const { return &squares[index(x, y)]; }
    // The same, or null outside the map.
    cMapSquare* findSquare(int32_t x, int32_t y) { return isInside(x, y) ? getSquare(x, y) : nullptr; }
    const cMapSquare* findSquare(int32_t x, int32_t y) const { return isInside(x, y) ? getSquare(x, y) : nullptr; }
    std::vector<cMapSquare>& getSquares() { return squares; }
    const std::vector<cMapSquare>& getSquares() const { return squares; }
    std::vector<cMapSquare>& getSquaresCopy() { return squaresCopy; }
    static int getSquareType(const cMapSquare& s) { return s.type; }
    static int getSquareLevel(const cMapSquare& s) { return s.altitude; }

    // ---- squares, walls and sight ----------------------------------------
    static int wallSideIndex(const cMapSquare& square, const std::string& side) { return square.getSideEdge(side); }
    // Whether the side bars a step out of (x, y): a wall, closed door or
    // closed portcullis (also Cover and Improved Cover unless cover is
    // passable), or, with checkAltitude, a different altitude across the side
    // (not from or onto a Slope, not over a ladder; never across the map's edge).
    bool isSideBlocked(int32_t x, int32_t y, const std::string& side, bool checkBounds, bool checkAltitude,
                       bool coverIsPassable) const;
    bool isClosedDoorOnSide(int32_t x, int32_t y, const std::string& side, bool checkBounds) const;
    bool isSideBlockingMovement(int32_t x, int32_t y, const std::string& side, bool coverIsPassable) const;
    bool isSideBlockingSight(int32_t x, int32_t y, const std::string& side) const;
    bool isSideOrSquareBlockingSight(int32_t x, int32_t y, const std::string& side) const;
    std::string getSideDescription(int32_t x, int32_t y, const std::string& side) const;
    std::string classifyPassageShape(int32_t x, int32_t y) const;
    // The code registered under a square type name; 0 when absent.
    int getSquareTypeCode(const std::string& name) const;
    void setSquareTypeCode(const std::string& name, int code) { squareTypeCodes[name] = static_cast<int8_t>(code); }
    std::map<std::string, int8_t>& getSquareTypeCodes() { return squareTypeCodes; }
    // Recursive shadowcasting from (x, y); fills visibleGrid and returns it.
    const std::vector<int8_t>& computeFieldOfView(int32_t x, int32_t y, int32_t radius, bool ignoreSightGrid);
    // The field of view of a creature of w x h squares at (x, y).
    const std::vector<int8_t>& computeFieldOfViewForSize(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius,
                                                         bool checkSteps);
    int32_t getVisibilityOriginX() const { return visibilityOriginX; }
    int32_t getVisibilityOriginY() const { return visibilityOriginY; }
    // The square across a side, flagged; a clear flag at the map's edge or
    // for any other text.
    cFlaggedIntPair getSquareAcrossSide(int32_t x, int32_t y, const std::string& side) const;
    // Types 10 to 17 (damaging squares and the bottomless pit); (x, y) in the map.
    bool isHazardSquare(int32_t x, int32_t y) const;

    // ---- grids ------------------------------------------------------------
    int getObstacleValue(int32_t x, int32_t y) const { return obstacleGrid[index(x, y)]; }
    int getSquareValue(int32_t x, int32_t y) const { return occupancyGrid[index(x, y)]; }
    void setSquareValue(int32_t x, int32_t y, int v) { occupancyGrid[index(x, y)] = static_cast<int8_t>(v); }
    // 0 outside the map.
    int getSightValue(int32_t x, int32_t y) const { return isInside(x, y) ? sightGrid[index(x, y)] : 0; }
    int isSeen(int32_t x, int32_t y) const { return visibleGrid[index(x, y)]; }
    // Does nothing outside the map.
    void markSeen(int32_t x, int32_t y)
    {
        if (isInside(x, y)) visibleGrid[index(x, y)] = 1;
    }
    int8_t* getObstacleGridData() { return obstacleGrid.data(); }
    int8_t* getOccupancyGridData() { return occupancyGrid.data(); }
    std::vector<int8_t>& getObstacleGrid() { return obstacleGrid; }
    std::vector<int8_t>& getOccupancyGrid() { return occupancyGrid; }
    std::vector<int8_t>& getSightGrid() { return sightGrid; }
    std::vector<int8_t>& getVisibleGrid() { return visibleGrid; }

    // Whether the square blocks movement: its type, or with withWallOfStone
    // a wall of stone during a fight. (x, y) in the map.
    int isObstacleSquare(int32_t x, int32_t y, bool withWallOfStone) const;
    // Refills the obstacle, sight and occupancy grids for a creature (or
    // none); skipped when the grids are current for it unless forced.
    void rebuildMovementGrids(const cCreature* creature, bool withWallOfStone, bool force);
    // Whether a step out of (x, y) across the side is barred: the square is an
    // obstacle, the neighbour's type blocks, or the side's wall code bars it.
    bool isStepAcrossSideBlocked(int32_t x, int32_t y, const std::string& side, bool checkBounds,
                                 bool withWallOfStone) const;
    // 1 for sight-blocking types and, in a fight, walls of stone.
    void rebuildSightGrid();
    int isSightBlocker(int32_t x, int32_t y, bool askWallOfStone) const;
    int isBlockingSquare(int32_t x, int32_t y, bool* wallOfStoneFound, bool* blockedEdgeFound, bool wallOfStoneDecides,
                         bool askEdges) const;
    int isWallOfStoneInBattle(int32_t x, int32_t y) const;
    const cCreature* getObstacleGridCreature() const { return obstacleGridCreature; }
    int getObstacleGridFlag() const { return obstacleGridFlag; }

    // ---- activable objects -----------------------------------------------
    int32_t getActivableObjectCount() const { return static_cast<int32_t>(activableObjects.size()); }
    cActivableObject* getActivableObject(int32_t i) { return &activableObjects[static_cast<size_t>(i)]; }
    cActivableObject* getActivableObjectCopy(int32_t i) { return &activableObjectsCopy[static_cast<size_t>(i)]; }
    std::vector<cActivableObject>& getActivableObjects() { return activableObjects; }
    const std::vector<cActivableObject>& getActivableObjects() const { return activableObjects; }
    std::vector<cActivableObject>& getActivableObjectsCopy() { return activableObjectsCopy; }
    // Later objects move up one place; the caller passes an existing index.
    void removeActivableObject(int32_t i);
    // The first object whose combat creature is k, or a clear flag.
    cFlaggedInt findObjectOfCombatCreature(int32_t k) const;
    // Every object whose combat creature is set and is k (the parts of one
    // destructible object) takes the hit points.
    void setHitPointsOfCombatCreatureObjects(int32_t k, int32_t hitPoints);
    // Removes every object that stands for a fight creature; the number removed.
    int32_t removeFightObjects();
    // The object whose rectangle holds the pixel point, edges included: among
    // several the one of the smallest area ((right - left) x (bottom - top)),
    // among equal areas the one stored last; a clear flag when none does.
    cFlaggedInt findActivableObjectAt(int32_t x, int32_t y) const;

    // ---- doors and triggers ----------------------------------------------
    static constexpr int32_t kMaxDoors = 255;
    static constexpr int32_t kMaxScriptTriggers = 255;
    int32_t getDoorCount() const { return static_cast<int32_t>(doors.size()); }
    // The n-th door (from 1), or null.
    cDoor* getDoor(int32_t n) { return n >= 1 && n <= getDoorCount() ? &doors[static_cast<size_t>(n - 1)] : nullptr; }
    std::vector<cDoor>& getDoors() { return doors; }
    const std::vector<cDoor>& getDoors() const { return doors; }
    // Appends a door; false (nothing added) when a square byte could not
    // number it (255 doors already).
    bool addDoor(const cDoor& door);
    void removeDoor(int32_t n);
    int32_t getScriptTriggerCount() const { return static_cast<int32_t>(scriptTriggers.size()); }
    cScriptTrigger* getScriptTrigger(int32_t n)
    {
        return n >= 1 && n <= getScriptTriggerCount() ? &scriptTriggers[static_cast<size_t>(n - 1)] : nullptr;
    }
    std::vector<cScriptTrigger>& getScriptTriggers() { return scriptTriggers; }
    const std::vector<cScriptTrigger>& getScriptTriggers() const { return scriptTriggers; }
    bool addScriptTrigger(const cScriptTrigger& trigger);
    void removeScriptTrigger(int32_t n);
    // "Open", "Closed" or "Locked" for a door or portcullis side, else "";
    // isPortcullis (when given) tells which.
    std::string getDoorState(const cMapSquare& square, const std::string& side, bool* isPortcullis = nullptr) const;
    static bool isPortcullisEdge(const cMapSquare& square, const std::string& side);
    // The squares of the door or portcullis on the side of square (x, y): the
    // unbroken run of squares along that side carrying the same door number,
    // first square first (top-most for "Left" and "Right", left-most for
    // "Top" and "Bottom"). Empty when the side holds none, for a square
    // outside the map or any other side text.
    std::vector<cGridSquare> doorSquares(const std::string& side, int32_t x, int32_t y) const;
    static bool isDoorEdge(const cMapSquare& square, const std::string& side);
    // A copy of the state icon of "Open", "Closed" or "Locked"; an empty sprite otherwise.
    sf::Sprite doorStateSprite(const std::string& state) const;

    // ---- floor items ------------------------------------------------------
    std::vector<cFloorItem>& getFloorItems() { return floorItems; }
    const std::vector<cFloorItem>& getFloorItems() const { return floorItems; }
    std::vector<cFloorItem>& getFloorItemsCopy() { return floorItemsCopy; }
    bool hasFloorItemAt(int32_t x, int32_t y) const;
    void getFloorItemsAt(int32_t x, int32_t y, std::vector<cFloorItem>& out) const;
    // Renames an item or weapon in the floor items, every object's entries
    // (working list and second copy) and their contained items; true when a
    // name changed.
    bool renameItem(const std::string& oldName, const std::string& newName);
    void forgetItemPictures(const std::string& name);

    // ---- blood stains and effects -----------------------------------------
    tBloodStainList& getBloodStains() { return bloodStains; }
    const tBloodStainList& getBloodStains() const { return bloodStains; }
    cCreatureTokenList* getTokenList() const { return tokenList.get(); }
    int32_t getTokenCount() const;
    cLightParticleGeneratorList& getLightSources() { return lightSources; }
    cInsectSwarmList& getSwarmSources() { return swarmSources; }
    cWaterSplashSet& getWaterSplashes() { return waterSplashes; }
    cRainWeather& getRainEmitter() { return rainEmitter; }
    cSnowWeather& getSnowEmitter() { return snowEmitter; }
    cDriftWeather& getLeavesEmitter() { return leavesEmitter; }
    cDriftWeather& getGlowsEmitter() { return glowsEmitter; }
    cFogWeather& getFogEmitter() { return fogEmitter; }
    cVisualEffect* getAmbientEffect(int which) const;
    std::vector<int32_t>& getBannerObjectIndices() { return bannerObjectIndices; }
    cFlaggedInt& getHoverMarkMode() { return hoverMarkMode; }

    // ---- run-time state ---------------------------------------------------
    // Rebuilds the light sources and swarms from the objects, stops every
    // looping sound and, with a window, restarts the objects' sound sources.
    void resetTransientState();
    // Sets the five weather records from the window's map information.
    void configureWeather();

    // ---- view and drawing state ------------------------------------------
    void setViewScreenPosition(float x, float y)
    {
        viewScreenX = x;
        viewScreenY = y;
    }
    float getViewScreenX() const { return viewScreenX; }
    float getViewScreenY() const { return viewScreenY; }
    void setViewSize(int32_t w, int32_t h)
    {
        viewWidth = w;
        viewHeight = h;
    }
    void setWindowHeight(int32_t h) { windowHeight = h; }
    int32_t getSquareSize() const { return squareSize; }
    cMapViewGeometry& getViewGeometry() { return viewGeometry; }
    std::vector<sf::Sprite>& getTileSprites() { return tileSprites; }
    // Replaces the tiles; a non-empty list also sets the square size to the
    // first tile's width.
    void setTileSprites(const std::vector<sf::Sprite>& tiles);
    // The state each draw starts with: the counters advance, the scroll and
    // visible squares are stored, the insect flags are cleared.
    void beginDraw(int32_t extraSquare, int32_t scrollX, int32_t scrollY, int32_t visibleRows, int32_t visibleColumns);
    // The drawing's clip box (left, top from the window's bottom, width,
    // height): the view, cut where the map ends inside it.
    cIntRect getScissorBox() const;
    // One frame of the acting-creature arrow's pulse (opacity 0 to 255 and
    // back, resting 20 frames at each end).
    void stepArrowPulse();
    int32_t getArrowAlpha() const { return arrowAlpha; }
    bool isArrowPaused() const { return arrowPaused != 0; }
    bool areInsectsDrawn() const { return insectsDrawn != 0; }
    int32_t getBlinkCounter() const { return drawCycle20; }
    void setBlinkCounter(int32_t v) { drawCycle20 = v; }
    void advanceBlinkCounter() { drawCycle20 = (drawCycle20 + 1) % 20; }
    int32_t getDrawCycle10() const { return drawCycle10; }
    int32_t getAnimationFrame() const { return animationFrame; }
    const int32_t* getSightDirectionTable() const { return sightDirectionTable; }
    sf::Sprite& getCampfireSprite() { return campfireSprite; }
    sf::Sprite& getDoorHorizontalSprite() { return doorHorizontalSprite; }
    sf::Sprite& getDoorVerticalSprite() { return doorVerticalSprite; }
    sf::Sprite& getPortcullisHorizontalSprite() { return portcullisHorizontalSprite; }
    sf::Sprite& getPortcullisVerticalSprite() { return portcullisVerticalSprite; }
    sf::Sprite& getHalfWallHorizontalSprite() { return halfWallHorizontalSprite; }
    sf::Sprite& getHalfWallVerticalSprite() { return halfWallVerticalSprite; }

    // ---- copies and undo --------------------------------------------------
    // Every second list becomes a copy of its working list, and the creatures
    // of the module that stand on this map are kept as the undo snapshot.
    void copyToSecondLists(const cCreatureList* moduleCreatures, const std::string& mapFileName);
    void copyObjectsToSecondList() { activableObjectsCopy = activableObjects; }
    // The creatures of the list that stand on the map file name, in list order.
    void takeCreatureSnapshot(cCreatureList& snapshot, const cCreatureList* moduleCreatures,
                              const std::string& mapFileName) const;
    // Swaps every working list with its second copy and brings the module's
    // creatures on this map back to the snapshot (the snapshot then holds the
    // creatures as they were before, so a second undo reverses the first).
    void undo(cCreatureList* moduleCreatures, const std::string& mapFileName);

    // ---- file -------------------------------------------------------------
    // Writes the map body: "BASE MAP DATA", the objects, doors, triggers and
    // floor items. Objects of one pixel are left out of the file; containers
    // keep at most 127 items; texts end at their first zero byte. False when a
    // write failed.
    bool write(FILE* f) const;
    // Reads a map file into this map and the information (the game-information
    // section). The file is read whole before anything changes: a file cut
    // short or damaged leaves map and information as they were. A read
    // replaces the objects, doors, triggers, floor items and blood stains and
    // resets the information even when their sections are missing. Unless
    // keepRunTimeState, the run-time state is rebuilt afterwards. The window
    // (may be null) gets the new token list.
    eMapReadResult read(FILE* f, cMapInformation& information, cMapWindowLink* window, bool keepRunTimeState);

private:
    size_t index(int32_t x, int32_t y) const
    {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    void copyFrom(const cMapData& source);
    void constructDefaults();
    bool blocksLight(int32_t x, int32_t y, int octant, bool skipSeenTest, bool ignoreSightGrid) const;
    bool isSeenFromOrigin(int32_t x, int32_t y, int octant) const;
    void castLight(int32_t row, double start, double end, int32_t radius, int xx, int xy, int yx, int yy, int octant,
                   bool ignoreSightGrid);
    bool isWallOfStone(int32_t x, int32_t y) const;

    int32_t width = 0;
    int32_t height = 0;
    std::vector<cMapSquare> squares;
    std::vector<cMapSquare> squaresCopy;
    std::vector<cActivableObject> activableObjects;
    std::vector<cActivableObject> activableObjectsCopy;
    cActivableObject spareActivableObject;
    std::vector<cDoor> doors;
    std::vector<cDoor> doorsCopy;
    std::vector<cScriptTrigger> scriptTriggers;
    std::vector<cScriptTrigger> scriptTriggersCopy;
    std::vector<cFloorItem> floorItems;
    std::vector<cFloorItem> floorItemsCopy;
    std::vector<int32_t> spareInts;
    std::vector<int32_t> spareIntsCopy;
    std::vector<int8_t> obstacleGrid;
    std::vector<int8_t> obstacleGridCopy;
    std::vector<int8_t> occupancyGrid;
    std::vector<int8_t> sightGrid;
    std::vector<sf::Sprite> tileSprites;
    int32_t squareSize = 0;
    std::map<std::string, int8_t> squareTypeCodes;
    sf::RenderTarget* renderTarget = nullptr;
    float viewScreenX = 0.0f;
    float viewScreenY = 0.0f;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t windowHeight = 0;
    std::unique_ptr<cCreatureTokenList> tokenList;
    cp::cpContext* context = nullptr;
    std::vector<int8_t> visibleGrid;
    int32_t visibilityOriginX = 0;
    int32_t visibilityOriginY = 0;
    tBloodStainList bloodStains;
    int32_t drawCycle20 = 0;
    int32_t drawCycle10 = 0;
    int32_t arrowAlpha = 0;
    uint8_t arrowAlphaRising = 1;
    int32_t arrowPauseCount = 0;
    uint8_t arrowPaused = 0;
    std::vector<int8_t> spareGrid;
    cMapViewGeometry viewGeometry;
    sf::Sprite doorHorizontalSprite;
    sf::Sprite doorVerticalSprite;
    sf::Sprite doorOpenSprite;
    sf::Sprite doorClosedSprite;
    sf::Sprite doorLockedSprite;
    sf::Sprite portcullisHorizontalSprite;
    sf::Sprite portcullisVerticalSprite;
    sf::Sprite halfWallHorizontalSprite;
    sf::Sprite halfWallVerticalSprite;
    cSnowWeather snowEmitter;
    sf::Sprite campfireSprite;
    cLightParticleGeneratorList lightSources;
    cInsectSwarmList swarmSources;
    cFlaggedInt hoverMarkMode;
    cWaterSplashSet waterSplashes;
    cRainWeather rainEmitter;
    cDriftWeather leavesEmitter;
    cDriftWeather glowsEmitter;
    cFogWeather fogEmitter;
    int32_t sightDirectionTable[8] = {1, 4, 3, 6, 5, 8, 7, 2};
    const cCreature* obstacleGridCreature = nullptr;
    uint8_t obstacleGridFlag = 1;
    uint8_t hoverMarksHidden = 0;
    uint8_t insectsDrawn = 0;
    uint8_t insectsNear = 0;
    uint8_t insectsMiddle = 0;
    int32_t animationFrame = 0;
    int32_t animationTick = 0;
    std::unique_ptr<cVisualEffect> ambientEffects[kAmbientEffectCount];
    std::vector<int32_t> bannerObjectIndices;
    cMapGameServices* gameServices = nullptr;
};
