// A creature's token on the shown map: it ties the creature (not owned) to
// its picture, facing, walk along a path, counters and sight grid. Tokens
// live by value in their map's token list; the creature's map-token field
// points at its token while the creature stands on the shown map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include "base/conditional_string.h"
#include "map/token_records.h"
#include "map/token_sight_grid.h"
#include "media/big_image.h"
#include "rules/creature_fwd.h"
#include "rules/facing.h"
#include "rules/token_appearance.h"

namespace cp {
class cpContext;
}
class cCreatureTokenList;
class cMapWindowLink;
struct cGridPoint;

// The pair of shapes of the earlier tank game's tokens; only copied and freed here.
struct cTokenShapes {
    int32_t x = 0;
    int32_t y = 0;
};

using tSquarePoint = std::pair<int32_t, int32_t>;


class cCreatureToken {
public:
    cCreatureToken();
    cCreatureToken(const cCreatureToken& source);
    cCreatureToken& operator=(const cCreatureToken& source) = default;
    cCreatureToken& assign(const cCreatureToken& source);
    ~cCreatureToken() = default;

    // The initialiser every new token goes through: context, list, index,
    // name, square (stored as the creature's square), facing (0: the
    // creature's own), picture, tint, shown flag, destination, move state,
    // idle tick, step-from pixel position, renderer value, creatures.
    void init(cp::cpContext* context, cCreatureTokenList* list, int32_t index, const std::string& name,
              tSquarePoint square, int32_t facing, const std::string& picture, bool tintOn, uint32_t tintColour,
              bool shown, tSquarePoint destination, int32_t moveState, int32_t idleTick, tSquarePoint stepFromPixel,
              int32_t rendererValue, cCreature* creature, cCreature* secondCreature);
    // Loads the plain picture (and names it the creature's token picture when
    // it has none).
    void setPicture(const std::string& picture);
    void deleteShapes() { shapes.reset(); }

    // ---- the creature -----------------------------------------------------
    cCreature* getCreature() const { return creature; }
    void setCreature(cCreature* c) { creature = c; }
    cCreature* getSecondCreature() const { return secondCreature; }
    void setSecondCreature(cCreature* c) { secondCreature = c; }
    // Forwarders to the creature; (0, 0) without one.
    cGridPoint getCreaturePosition() const;
    cGridPoint getPixelPosition() const;
    cGridPoint getPixelSize() const;
    // Squares per side, (n, n).
    cGridPoint getFootprint() const;
    cGridPoint getStepTargetSquare() const;
    void setCreatureSquare(int32_t x, int32_t y);
    void setCreaturePixelPosition(int32_t x, int32_t y);
    std::string getCreatureName() const;

    // ---- walking ----------------------------------------------------------
    tSquarePoint getSquare() const { return {squareX, squareY}; }
    // Stores the destination and cuts the path after its first occurrence.
    void setSquare(int32_t x, int32_t y);
    int32_t getMoveState() const { return moveState; }
    // With state 1 and keepPath false, the destination becomes the path's last square.
    void setMoveState(int32_t state, bool keepPath = false);
    std::vector<tSquarePoint>& getPath() { return path; }
    const std::vector<tSquarePoint>& getPath() const { return path; }
    int32_t getPathLength() const { return static_cast<int32_t>(path.size()); }
    tSquarePoint getPathSquare(int32_t i) const { return path[static_cast<size_t>(i)]; }
    void setPathSquare(int32_t i, tSquarePoint square) { path[static_cast<size_t>(i)] = square; }
    int32_t getPathStep() const { return pathStep; }
    void setPathStep(int32_t v) { pathStep = v; }
    int32_t getPathEnd() const { return pathEnd; }
    void setPathEnd(int32_t v) { pathEnd = v; }
    cPathSearchState& getPathSearch() { return pathSearch; }
    // When the step target neighbours the grid square: remembers the facing
    // and faces the step; true then.
    bool updateFacing();
    void setStepTarget(int32_t x, int32_t y);
    // Arrival at the step target (snapping onto it); see the walk rules.
    bool hasReachedStepTarget(int32_t squareSize);
    // Chooses the next step or stops.
    void stepArrived();
    void stopAtCurrentSquare(bool resetState, cCreature* stopper, bool releaseDialogue);
    bool isPastSquareBy(int32_t squareSize, int32_t margin) const;

    // ---- plain fields -----------------------------------------------------
    cp::cpContext* getContext() const { return context; }
    int32_t getIndex() const { return index; }
    void setIndex(int32_t v) { index = v; }
    cCreatureTokenList* getMap() const { return list; }
    void setList(cCreatureTokenList* l) { list = l; }
    sf::Sprite& getSprite() { return sprite; }
    bool hasShapes() const { return shapes.has_value(); }
    cTokenShapes* getShapes() { return shapes ? &*shapes : nullptr; }
    void setShapes(const cTokenShapes& s) { shapes = s; }
    void placeShapes(int32_t x, int32_t y);
    bool isMarked() const { return marked != 0; }
    void setMarked(bool v) { marked = v ? 1 : 0; }
    bool isHovered() const { return hovered != 0; }
    void setHovered(bool v) { hovered = v ? 1 : 0; }
    // Picked out in the module editor (its creature list or monster groups):
    // the map view outlines the token in red.
    bool isHighlighted() const { return editorHighlighted != 0; }
    void setHighlighted(bool v) { editorHighlighted = v ? 1 : 0; }
    int getRendererFlagA() const { return rendererFlagA; }
    void setRendererFlagA(int v) { rendererFlagA = static_cast<uint8_t>(v); }
    int getRendererFlagB() const { return rendererFlagB; }
    void setRendererFlagB(int v) { rendererFlagB = static_cast<uint8_t>(v); }
    float getAlpha() const { return alpha; }
    void setAlpha(float v) { alpha = v; }
    bool isDragged() const { return dragged != 0; }
    void setDragged(bool v) { dragged = v ? 1 : 0; }
    cTokenSightGrid& subRecord() { return sightGrid; }
    cTokenSightGrid& getSightGrid() { return sightGrid; }
    int32_t getStepFromX() const { return stepFromX; }
    int32_t getStepFromY() const { return stepFromY; }
    void setStepFrom(int32_t x, int32_t y)
    {
        stepFromX = x;
        stepFromY = y;
    }
    int32_t getIdleTick() const { return idleTick; }
    void setIdleTick(int32_t v) { idleTick = v; }
    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    int32_t getFacing() const { return facing; }
    void setFacing(int32_t v) { facing = v; }
    int32_t getStartFacing() const { return startFacing; }
    void setStartFacing(int32_t v) { startFacing = v; }
    int32_t getPreviousFacing() const { return previousFacing; }
    void setCaption(bool flag, const std::string& text);
    const tools::cConditionalString& getCaption() const { return caption; }
    void setColour(bool flag, const sf::Color& colour)
    {
        highlightOn = flag ? 1 : 0;
        highlight = colour;
    }
    bool isHighlightOn() const { return highlightOn != 0; }
    sf::Color getHighlight() const { return highlight; }
    std::string getLabel() const { return label; }
    void setLabel(const std::string& v) { label = v; }
    bool isTintOn() const { return tintOn != 0; }
    sf::Color getTint() const { return tint; }
    bool isShown() const { return shown != 0; }
    void setShown(bool v) { shown = v ? 1 : 0; }
    int32_t getRendererValue() const { return rendererValue; }
    void setRendererValue(int32_t v) { rendererValue = v; }
    bool hasMovedFlag() const { return hasMoved != 0; }
    void setHasMoved(bool v) { hasMoved = v ? 1 : 0; }
    int32_t getAnimationState() const { return animationState; }
    void setAnimationState(int32_t v)
    {
        animationState = v;
        if (v > 0) animationChanged = 1;
    }
    bool isAnimationChanged() const { return animationChanged != 0; }
    void setAnimationChanged(bool v) { animationChanged = v ? 1 : 0; }
    bool isStepStarted() const { return stepStarted != 0; }
    void setStepStarted(bool v) { stepStarted = v ? 1 : 0; }
    int32_t getWalkedPixels() const { return walkedPixels; }
    void setWalkedPixels(int32_t v) { walkedPixels = v; }
    void addWalkedPixels(int32_t v) { walkedPixels += v; }
    int32_t getFormationX() const { return formationX; }
    int32_t getFormationY() const { return formationY; }
    void setFormation(int32_t x, int32_t y)
    {
        formationX = x;
        formationY = y;
    }
    bool isInFormation() const { return inFormation != 0; }
    void setInFormation(bool v) { inFormation = v ? 1 : 0; }
    cCreature* getStopCreature() const { return stopCreature; }
    int getAreaMark() const { return areaMark; }
    void setAreaMark(int v) { areaMark = static_cast<uint8_t>(v); }
    std::string getAreaText() const { return areaText; }
    void setAreaText(const std::string& v) { areaText = v; }
    int32_t getAreaValue() const { return areaValue; }
    void setAreaValue(int32_t v) { areaValue = v; }
    cEffectIconList& getEffectIcons() { return effectIcons; }
    std::string getEffectText() const { return effectText; }
    void setEffectText(const std::string& v) { effectText = v; }
    int getEffectMarkA() const { return effectMarkA; }
    void setEffectMarkA(int v) { effectMarkA = static_cast<uint8_t>(v); }
    int getEffectMarkB() const { return effectMarkB; }
    void setEffectMarkB(int v) { effectMarkB = static_cast<uint8_t>(v); }
    std::vector<tools::cConditionalString>& getFlaggedTexts() { return flaggedTexts; }
    int32_t getForcedMove() const { return forcedMove; }
    void setForcedMove(int32_t v) { forcedMove = v; }
    std::string getAnimationName() const { return animationName; }
    void setAnimationName(const std::string& v) { animationName = v; }
    std::vector<sf::Sprite>& getFrames() { return frames; }
    int32_t getAnimatedFrameTotal() const { return static_cast<int32_t>(frames.size()); }
    int32_t getFrameCount() const { return frameCount; }
    int32_t getDirectionCount() const { return directionCount; }
    int32_t getFrame() const { return frame; }
    void setFrame(int32_t v) { frame = v; }
    int32_t getFrameDistance() const { return frameDistance; }
    void setFrameDistance(int32_t v) { frameDistance = v; }
    void addFrameDistance(int32_t v) { frameDistance += v; }
    bigimage::cBigSprite& getLayer(int i) { return layers[i]; }
    // The composed token's layers, drawn in this order.
    bigimage::cBigSprite& baseLayer() { return layers[0]; }
    bigimage::cBigSprite& bodyLayer() { return layers[1]; }
    bigimage::cBigSprite& hairLayer() { return layers[2]; }
    bigimage::cBigSprite& glowLayer() { return layers[3]; }
    // The composition the layers were last made from (none before the first);
    // every recompute asks for the token's composition again.
    bool showsComposition(const cTokenComposition& plan) const { return composition && *composition == plan; }
    void setComposition(const cTokenComposition& plan) { composition = plan; }
    int32_t getMovementPending() const { return movementPending; }
    void setMovementPending(int32_t v) { movementPending = v; }
    int32_t getIdleFrames() const { return idleFrames; }
    void setIdleFrames(int32_t v) { idleFrames = v; }
    int32_t getIdleVariant() const { return idleVariant; }
    void setIdleVariant(int32_t v) { idleVariant = v; }
    int32_t getIdleDuration() const { return idleDuration; }
    void setIdleDuration(int32_t v) { idleDuration = v; }
    bool isDynamicToken() const { return dynamicToken != 0; }
    void setDynamicToken(bool v) { dynamicToken = v ? 1 : 0; }
    int32_t getWalkedPixelsB() const { return walkedPixelsB; }
    void setWalkedPixelsB(int32_t v) { walkedPixelsB = v; }
    void addWalkedPixelsB(int32_t v) { walkedPixelsB += v; }
    int32_t getRippleDistance() const { return rippleDistance; }
    void setRippleDistance(int32_t v) { rippleDistance = v; }
    int32_t getWalkedPixelsC() const { return walkedPixelsC; }
    void setWalkedPixelsC(int32_t v) { walkedPixelsC = v; }
    void addWalkedPixelsC(int32_t v) { walkedPixelsC += v; }
    void setDrawnRect(int32_t l, int32_t r, int32_t t, int32_t b)
    {
        drawnLeft = l;
        drawnRight = r;
        drawnTop = t;
        drawnBottom = b;
    }
    int32_t getDrawnLeft() const { return drawnLeft; }
    int32_t getDrawnRight() const { return drawnRight; }
    int32_t getDrawnTop() const { return drawnTop; }
    int32_t getDrawnBottom() const { return drawnBottom; }
    int32_t getIdleStep() const { return idleStep; }
    void setIdleStep(int32_t v) { idleStep = v; }
    int32_t getSheetFrameCount() const { return sheetFrameCount; }
    void setSheetFrameCount(int32_t v) { sheetFrameCount = v; }
    bool isSheetClassified() const { return sheetClassified != 0; }
    std::string getModularName() const { return modularName; }
    void setModularName(const std::string& v) { modularName = v; }
    std::string getPartFlags() const { return std::string(reinterpret_cast<const char*>(partFlags), 21); }

private:
    void cutPathAfter(int32_t x, int32_t y);

    cp::cpContext* context = nullptr;
    int32_t index = 0;
    cCreatureTokenList* list = nullptr;
    cCreature* creature = nullptr;
    cCreature* secondCreature = nullptr;
    sf::Sprite sprite;
    std::optional<cTokenShapes> shapes;
    uint8_t marked = 0;
    uint8_t hovered = 0;
    uint8_t editorHighlighted = 0;
    uint8_t rendererFlagA = 0;
    uint8_t rendererFlagB = 0;
    int32_t squareX = 0;
    int32_t squareY = 0;
    std::vector<tSquarePoint> path;
    cPathSearchState pathSearch;
    int32_t pathStep = 0;
    int32_t pathEnd = 0;
    float alpha = 255.0f;
    uint8_t dragged = 0;
    cTokenSightGrid sightGrid;
    int32_t stepFromX = 0;
    int32_t stepFromY = 0;
    int32_t stepFromPixelX = 0;
    int32_t stepFromPixelY = 0;
    int32_t idleTick = 0;
    int32_t moveState = 0;
    std::string name;
    int32_t facing = 0;
    int32_t startFacing = 0;
    tools::cConditionalString caption;
    uint8_t highlightOn = 0;
    sf::Color highlight = sf::Color(0, 51, 240, 255);
    std::string label;
    uint8_t tintOn = 0;
    sf::Color tint = sf::Color(255, 255, 255, 255);
    uint8_t shown = 1;
    int32_t rendererValue = 0;
    uint8_t hasMoved = 0;
    int32_t animationState = 0;
    uint8_t animationChanged = 0;
    uint8_t stepStarted = 0;
    int32_t walkedPixels = 0;
    int32_t formationX = 0;
    int32_t formationY = 0;
    uint8_t inFormation = 0;
    cCreature* stopCreature = nullptr;
    uint8_t areaMark = 0;
    std::string areaText;
    int32_t areaValue = 0;
    cEffectIconList effectIcons;
    std::string effectText;
    uint8_t effectMarkA = 0;
    uint8_t effectMarkB = 0;
    std::vector<tools::cConditionalString> flaggedTexts;
    int32_t forcedMove = 0;
    int32_t previousFacing = 0;
    std::string animationName = "None";
    std::vector<sf::Sprite> frames;
    int32_t frameCount = 0;
    int32_t directionCount = 0;
    int32_t frame = 0;
    int32_t frameDistance = 0;
    int32_t rendererValues[2] = {0, 0};
    uint8_t rendererBytes[3] = {0, 0, 0};
    bigimage::cBigSprite layers[4];
    std::optional<cTokenComposition> composition;
    std::string shownPicture;  // the picture the sprite was last taken from (with a context)
    int32_t movementPending = 0;
    int32_t idleFrames = 0;
    int32_t idleVariant = 0;
    int32_t idleDuration = 0;
    bigimage::cBigSprite extraLayer;
    uint8_t dynamicToken = 0;
    int32_t walkedPixelsB = 0;
    int32_t rippleDistance = 0;
    int32_t walkedPixelsC = 0;
    int32_t drawnLeft = 0;
    int32_t drawnRight = 0;
    int32_t drawnTop = 0;
    int32_t drawnBottom = 0;
    uint8_t drawnFlags[5] = {0, 0, 0, 0, 0};
    int32_t idleStep = 0;
    int32_t sheetFrameCount = 40;
    uint8_t followFlag = 1;
    int32_t followTargetA[2] = {0, 0};
    int32_t followTargetB[2] = {0, 0};
    uint8_t followFlags[2] = {1, 1};
    uint8_t sheetClassified = 0;
    std::string modularName;
    uint8_t partFlags[21] = {};
};
