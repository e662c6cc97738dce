#include "map/creature_token.h"

#include <algorithm>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/map_window_link.h"
#include "media/image_manager.h"
#include "rules/creature.h"
#include "ui/gui_context.h"

cCreatureToken::cCreatureToken() { sightGrid.setToken(this); }

// Every member is copied as it is (pointers as pointers, the shapes as a
// copy of their own); the sight grid keeps pointing at its own token.
cCreatureToken::cCreatureToken(const cCreatureToken& source) : cCreatureToken() { *this = source; }

cCreatureToken& cCreatureToken::assign(const cCreatureToken& source) { return *this = source; }

void cCreatureToken::init(cp::cpContext* ctx, cCreatureTokenList* owner, int32_t i, const std::string& tokenName,
                          tSquarePoint square, int32_t initialFacing, const std::string& picture, bool withTint,
                          uint32_t tintColour, bool isShown, tSquarePoint destination, int32_t state, int32_t tick,
                          tSquarePoint stepFromPixel, int32_t value, cCreature* c, cCreature* second)
{
    deleteShapes();
    context = ctx;
    shownPicture.clear();
    composition.reset();
    list = owner;
    index = i;
    marked = 0;
    hovered = 0;
    highlightOn = 0;
    rendererFlagA = 0;
    pathStep = 0;
    pathEnd = 0;
    path.clear();
    sightGrid.attach(this);
    creature = c;
    secondCreature = second;
    // Composed (paperdoll) tokens are laid out by the token appearance code;
    // every token gets its plain picture here.
    setPicture(picture);
    name = tokenName;
    stepFromPixelX = stepFromPixel.first;
    stepFromPixelY = stepFromPixel.second;
    if (creature) {
        creature->setGridX(square.first);
        creature->setGridY(square.second);
    }
    facing = initialFacing != 0 ? initialFacing : (creature ? creature->getFacing() : 0);
    startFacing = facing;
    tintOn = withTint ? 1 : 0;
    tint = sf::Color(static_cast<sf::Uint8>(tintColour & 0xFF), static_cast<sf::Uint8>((tintColour >> 8) & 0xFF),
                     static_cast<sf::Uint8>((tintColour >> 16) & 0xFF), static_cast<sf::Uint8>((tintColour >> 24) & 0xFF));
    shown = isShown ? 1 : 0;
    setSquare(destination.first, destination.second);
    moveState = state;
    idleTick = tick;
    rendererValue = value;
    const cMapData* map = list ? list->getOwnerMap() : nullptr;
    if (map) sightGrid.sizeFor(map->getWidth(), map->getHeight());
}

void cCreatureToken::setPicture(const std::string& picture)
{
    if (creature && creature->tokenPicture().stringPairFirst().empty())
        creature->tokenPicture().stringPairSetFirst(picture);
    // Every recompute sets the picture again: the sprite is only taken anew
    // for another picture.
    if (!context || (picture == shownPicture && !shownPicture.empty())) return;
    sprite = context->getImageManager().getSprite(picture);
    shownPicture = picture;
}

void cCreatureToken::placeShapes(int32_t x, int32_t y)
{
    if (!shapes) return;
    shapes->x = x + 2;
    shapes->y = y + getPixelSize().y - 4;
}

void cCreatureToken::setCaption(bool flag, const std::string& text)
{
    caption.setFlag(flag);
    caption.setText(text);
}

// ---------------------------------------------------------------------------
// Forwarders to the creature.

cGridPoint cCreatureToken::getCreaturePosition() const { return creature ? creature->getGridPosition() : cGridPoint{}; }

cGridPoint cCreatureToken::getPixelPosition() const { return creature ? creature->getPixelPosition() : cGridPoint{}; }

cGridPoint cCreatureToken::getPixelSize() const { return creature ? creature->pixelSize() : cGridPoint{}; }

cGridPoint cCreatureToken::getFootprint() const
{
    const int32_t n = creature ? creature->squareSize().current : 0;
    return {n, n};
}

cGridPoint cCreatureToken::getStepTargetSquare() const
{
    return creature ? creature->getSavedGridPosition() : cGridPoint{};
}

void cCreatureToken::setCreatureSquare(int32_t x, int32_t y)
{
    if (!creature) return;
    creature->setGridX(x);
    creature->setGridY(y);
}

void cCreatureToken::setCreaturePixelPosition(int32_t x, int32_t y)
{
    if (creature) creature->setPixelPosition({x, y});
}

std::string cCreatureToken::getCreatureName() const { return creature ? creature->getName() : std::string(); }

// ---------------------------------------------------------------------------
// Walking.

void cCreatureToken::cutPathAfter(int32_t x, int32_t y)
{
    const auto found = std::find(path.begin(), path.end(), tSquarePoint(x, y));
    if (found == path.end()) return;
    pathEnd = static_cast<int32_t>(found - path.begin()) + 1;
    path.erase(found + 1, path.end());
}

void cCreatureToken::setSquare(int32_t x, int32_t y)
{
    squareX = x;
    squareY = y;
    cutPathAfter(x, y);
}

void cCreatureToken::setMoveState(int32_t state, bool keepPath)
{
    if (!keepPath && state == 1 && !path.empty()) setSquare(path.back().first, path.back().second);
    moveState = state;
}

bool cCreatureToken::updateFacing()
{
    if (!creature) return false;
    const cGridPoint grid = creature->getGridPosition();
    const cGridPoint target = creature->getSavedGridPosition();
    const int32_t step = facingOfStep(target.x - grid.x, target.y - grid.y);
    if (step == kFacingNone) return false;
    previousFacing = facing;
    facing = step;
    return true;
}

void cCreatureToken::setStepTarget(int32_t x, int32_t y)
{
    if (!creature) return;
    creature->setSavedGridPosition({x, y});
    const cGridPoint grid = creature->getGridPosition();
    if (grid.x != x || grid.y != y) updateFacing();
}

bool cCreatureToken::hasReachedStepTarget(int32_t squareSize)
{
    if (!creature) return false;
    const cGridPoint target = creature->getSavedGridPosition();
    const int64_t tx = static_cast<int64_t>(target.x) * squareSize;
    const int64_t ty = static_cast<int64_t>(target.y) * squareSize;
    const cGridPoint pixel = creature->getPixelPosition();
    const int64_t px = pixel.x, py = pixel.y;
    bool arrived = px == tx && py == ty;
    if (!arrived) {
        switch (facing) {
        case kFacingUp: arrived = py <= ty; break;
        case kFacingDown: arrived = py >= ty; break;
        case kFacingLeft: arrived = px <= tx; break;
        case kFacingRight: arrived = px >= tx; break;
        case kFacingUpLeft: arrived = px <= tx && py <= ty; break;
        case kFacingUpRight: arrived = px >= tx && py <= ty; break;
        case kFacingDownLeft: arrived = px <= tx && py >= ty; break;
        case kFacingDownRight: arrived = px >= tx && py >= ty; break;
        default: arrived = false; break;
        }
        if (arrived) creature->setPixelPosition({static_cast<int32_t>(tx), static_cast<int32_t>(ty)});
    }
    if (!arrived) return false;
    moveState = 0;
    if (pathEnd == 0) {
        movementPending = 0;
        idleTick = 0;
    }
    return true;
}

void cCreatureToken::stepArrived()
{
    if (!creature) return;
    cMapGameServices* game = list ? list->getGameServices() : nullptr;
    const bool inCombat = game && game->isBattleOn();
    hasMoved = 1;
    // The creature's step bookkeeping and the battle's per-step state.
    if (game) game->clearStepState(*creature);
    const cGridPoint grid = creature->getGridPosition();
    if (grid.x == squareX && grid.y == squareY) {
        stopAtCurrentSquare(false, nullptr, true);
        return;
    }
    if (pathStep >= getPathLength()) {
        if (cMapWindowLink* window = list ? list->getMapWindow() : nullptr) window->rebuildMovementGrids();
        if (!game || !game->findTokenPath(*this)) stopAtCurrentSquare(false, nullptr, true);
        return;
    }
    if (pathStep == getPathLength() - 1 && creature->squareSize().current == 1 && inCombat && list) {
        const tSquarePoint last = path.back();
        const int32_t s = list->getSquareSize();
        if (list->findTokenInRect(last.first * s, last.second * s, s, s, true, false, false, false) &&
            list->getHitIndex() != index) {
            stopAtCurrentSquare(false, nullptr, true);
            return;
        }
    }
    const tSquarePoint next = path[static_cast<size_t>(pathStep)];
    setStepTarget(next.first, next.second);
    if (squareX != next.first || squareY != next.second) pathStep += 1;
    setSquare(path.back().first, path.back().second);
    moveState = 1;
}

void cCreatureToken::stopAtCurrentSquare(bool resetState, cCreature* stopper, bool releaseDialogue)
{
    if (resetState) moveState = 0;
    stopCreature = stopper;
    if (creature) {
        const cGridPoint grid = creature->getGridPosition();
        setSquare(grid.x, grid.y);
        creature->setSavedGridPosition(grid);
    }
    pathEnd = 0;
    pathStep = 0;
    inFormation = 0;
    cMapGameServices* game = list ? list->getGameServices() : nullptr;
    if (game && game->isBattleOn()) game->setPlacementReset();
    if (game && releaseDialogue && creature) game->speakerArrived(*creature);
}

bool cCreatureToken::isPastSquareBy(int32_t squareSize, int32_t margin) const
{
    if (!creature) return false;
    const cGridPoint grid = creature->getGridPosition();
    const cGridPoint pixel = creature->getPixelPosition();
    const int64_t gx = static_cast<int64_t>(grid.x) * squareSize;
    const int64_t gy = static_cast<int64_t>(grid.y) * squareSize;
    const bool up = pixel.y <= gy - margin;
    const bool down = pixel.y >= gy + margin;
    const bool left = pixel.x <= gx - margin;
    const bool right = pixel.x >= gx + margin;
    switch (facing) {
    case kFacingNone: return true;
    case kFacingUp: return up;
    case kFacingDown: return down;
    case kFacingLeft: return left;
    case kFacingRight: return right;
    case kFacingUpLeft: return left && up;
    case kFacingUpRight: return right && up;
    case kFacingDownLeft: return left && down;
    case kFacingDownRight: return right && down;
    default: return false;
    }
}
