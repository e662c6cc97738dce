#include "map/creature_token_list.h"

#include "base/arithmetic.h"

#include <algorithm>

#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/map_window_link.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/creature_token_hooks.h"
#include "rules/monster_groups.h"
#include "rules/token_appearance.h"
#include "media/big_image_manager.h"
#include "media/image_manager.h"
#include "ui/gui_context.h"

namespace {

struct cPixelRect {
    int64_t left, right, top, bottom;
};

cPixelRect creatureRect(const cCreatureToken& token)
{
    const cGridPoint p = token.getPixelPosition();
    const cGridPoint s = token.getPixelSize();
    return {p.x, static_cast<int64_t>(p.x) + s.x - 1, p.y, static_cast<int64_t>(p.y) + s.y - 1};
}

bool containsPoint(const cPixelRect& r, int64_t x, int64_t y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

bool isShownCreature(const cCreatureToken& token)
{
    const cCreature* c = token.getCreature();
    return c && c->getStateByte() != 0;
}

// ---- hooks the creature record calls --------------------------------------

void markPlacementChangedHook(cCreatureToken* token)
{
    token->getSightGrid().setComputed(false);
    cCreatureTokenList* list = token->getMap();
    if (cMapGameServices* game = list ? list->getGameServices() : nullptr) game->setGridsStale(true);
}

void settleOnSquareHook(cCreatureToken* token)
{
    token->stopAtCurrentSquare(true, nullptr, false);
    token->setWalkedPixelsC(64);
}

bool squareAtHook(const cCreatureToken* token, int column, int row, int* kind, int* secondByte)
{
    const cCreatureTokenList* list = token->getMap();
    const cMapData* map = list ? list->getOwnerMap() : nullptr;
    const cMapSquare* square = map ? map->findSquare(column, row) : nullptr;
    if (!square) return false;
    if (kind) *kind = square->type;
    if (secondByte) *secondByte = square->hazardValue;
    return true;
}

void markEffectIconsChangedHook(cCreatureToken* token, bool mark)
{
    token->getEffectIcons().setStale(mark);
}

bool isModulePlayingHook(const cCreatureToken* token)
{
    const cCreatureTokenList* list = token->getMap();
    const cMapGameServices* game = list ? list->getGameServices() : nullptr;
    return game && game->isModuleRunning();
}

void clearSightComputedHook(cCreatureToken* token) { token->getSightGrid().setComputed(false); }

bool tokenSquareHook(const cCreatureToken* token, int* column, int* row)
{
    const tSquarePoint square = token->getSquare();
    *column = square.first;
    *row = square.second;
    return true;
}

void setFacingHook(cCreatureToken* token, int facing) { token->setFacing(facing); }

bool isSquareHiddenFromSightHook(cCreatureToken* token, int column, int row)
{
    cTokenSightGrid& grid = token->getSightGrid();
    return grid.isComputed() && !grid.canSee(column, row);
}

cGameServices* tokenGameHook(const cCreatureToken* token)
{
    const cCreatureTokenList* list = token->getMap();
    const cMapGameServices* game = list ? list->getGameServices() : nullptr;
    return game ? game->getRulesServices() : nullptr;
}

bool isOnMapHook(const cCreatureToken* token) { return token->getMap() != nullptr; }

void setTokenPictureHook(cCreatureToken* token, const std::string& picture) { token->setPicture(picture); }

// A paper-doll sprite: the registered cut when there is one, else the cut is
// registered once under picture + "/" + cut name and made.
void paperDollSprite(BigImageManager& images, const std::string& picture, const cTokenComposition& plan,
                     bigimage::cBigSprite& out)
{
    const std::string name = picture + "/" + plan.cutName;
    if (images.findSprite(name, &out)) return;
    images.registerSprite(picture, plan.left, plan.top, plan.right, plan.bottom);
    images.initBigSprite(out, name, false);
}

void composeTokenLayersHook(cCreatureToken* token, const cTokenComposition& plan)
{
    cp::cpContext* context = token->getContext();
    if (context == nullptr || token->showsComposition(plan)) return;
    BigImageManager& images = context->getBigImageManager();
    bigimage::cBigSprite base, glow, body, hair;
    paperDollSprite(images, plan.bodyPicture, plan, body);
    if (plan.hair == cTokenComposition::kHairPicture)
        paperDollSprite(images, plan.hairPicture, plan, hair);
    else if (plan.hair == cTokenComposition::kNoHair)
        hair = bigimage::cBigSprite();
    body.setScale(0.5f, 0.5f);
    hair.setScale(0.5f, 0.5f);
    images.initBigSprite(glow, plan.glowPicture, false);
    images.initBigSprite(base, plan.basePicture, false);
    token->baseLayer() = base;
    token->bodyLayer() = body;
    token->hairLayer() = hair;
    token->glowLayer() = glow;
    token->setComposition(plan);
}

void setEffectIconsHook(cCreatureToken* token, const std::vector<cTokenEffectIcon>& chosen)
{
    cEffectIconList& icons = token->getEffectIcons();
    icons.rebuild(static_cast<int32_t>(chosen.size()));
    cp::cpContext* context = token->getContext();
    for (int32_t i = 0; i < icons.getCount(); ++i) {
        const cTokenEffectIcon& icon = chosen[static_cast<size_t>(i)];
        icons.getAt(i).setEffectIndex(icon.effectIndex);
        icons.getAt(i).setText(icon.text);
        if (context != nullptr) icons.getAt(i).getSprite() = context->getImageManager().getSprite(icon.picture);
    }
}

}  // namespace

void installCreatureTokenHooks()
{
    cCreatureTokenHooks& hooks = creatureTokenHooks();
    hooks.markPlacementChanged = markPlacementChangedHook;
    hooks.settleOnSquare = settleOnSquareHook;
    hooks.squareAt = squareAtHook;
    hooks.markEffectIconsChanged = markEffectIconsChangedHook;
    hooks.isModulePlaying = isModulePlayingHook;
    hooks.clearSightComputed = clearSightComputedHook;
    hooks.tokenSquare = tokenSquareHook;
    hooks.setFacing = setFacingHook;
    hooks.isSquareHiddenFromSight = isSquareHiddenFromSightHook;
    hooks.tokenGame = tokenGameHook;
    hooks.isOnMap = isOnMapHook;
    hooks.setTokenPicture = setTokenPictureHook;
    hooks.composeTokenLayers = composeTokenLayersHook;
    hooks.setEffectIcons = setEffectIconsHook;
}

void installMonsterGroupHooks()
{
    monsterGroupHooks().setTokenHighlighted = [](cCreatureToken* token, bool highlighted) {
        token->setHighlighted(highlighted);
    };
}

// ---------------------------------------------------------------------------
// Selection

void cTokenSelection::add(int32_t i)
{
    indices.push_back(i);
    if (list) list->getToken(i).setMarked(true);
}

void cTokenSelection::remove(int32_t i)
{
    const auto found = std::find(indices.begin(), indices.end(), i);
    if (found != indices.end()) {
        *found = indices.back();
        indices.pop_back();
    }
    if (list && i >= 0 && i < list->getCount()) list->getToken(i).setMarked(false);
}

void cTokenSelection::removeAt(int32_t tokenIndex, int32_t position)
{
    if (position < 0 || position >= getCount()) return;
    indices[static_cast<size_t>(position)] = indices.back();
    indices.pop_back();
    if (list && tokenIndex >= 0 && tokenIndex < list->getCount()) list->getToken(tokenIndex).setMarked(false);
}

void cTokenSelection::clear()
{
    indices.clear();
    if (!list) return;
    for (cCreatureToken& token : list->getTokens()) token.setMarked(false);
}

void cTokenSelection::setIndices(const std::vector<int32_t>& newIndices)
{
    indices = newIndices;
    if (!list) return;
    for (int32_t i : indices)
        if (i >= 0 && i < list->getCount()) list->getToken(i).setMarked(true);
}

cCreatureToken* cTokenSelection::getToken(int32_t i)
{
    return list ? &list->getToken(indices[static_cast<size_t>(i)]) : nullptr;
}

cCreatureToken* cTokenSelection::getFirstToken() { return indices.empty() ? nullptr : getToken(0); }

void cTokenSelection::setFacingOfAll(int32_t facing)
{
    for (int32_t i = 0; i < getCount(); ++i) getToken(i)->setFacing(facing);
}

void cTokenSelection::replaceIndex(int32_t oldIndex, int32_t newIndex)
{
    const auto found = std::find(indices.begin(), indices.end(), oldIndex);
    if (found != indices.end()) *found = newIndex;
}

void cTokenSelection::startDrag()
{
    dragPixels.resize(indices.size());
    dragSquares.resize(indices.size());
    for (int32_t i = 0; i < getCount(); ++i) {
        cCreatureToken* token = getToken(i);
        const cGridPoint pixel = token->getPixelPosition();
        const cGridPoint square = token->getCreaturePosition();
        dragPixels[static_cast<size_t>(i)] = {pixel.x, pixel.y};
        dragSquares[static_cast<size_t>(i)] = {square.x, square.y};
        token->setDragged(true);
    }
}

void cTokenSelection::dragBy(float offsetX, float offsetY)
{
    if (!list) return;
    const int32_t s = list->getSquareSize();
    const int32_t dx = static_cast<int32_t>(offsetX);
    const int32_t dy = static_cast<int32_t>(offsetY);
    for (int32_t i = 0; i < getCount() && i < static_cast<int32_t>(dragPixels.size()); ++i) {
        cCreatureToken* token = getToken(i);
        const tSquarePoint start = dragPixels[static_cast<size_t>(i)];
        const int32_t px = start.first + dx;
        const int32_t py = start.second + dy;
        token->setCreaturePixelPosition(px, py);
        token->setCreatureSquare(px / s, py / s);
    }
}

cFlaggedIntPair cTokenSelection::drop(float offsetX, float offsetY)
{
    cFlaggedIntPair result;
    if (!list) return result;
    cMapWindowLink* window = list->getMapWindow();
    const std::pair<int32_t, int32_t> offset = window ? window->getDragSquareOffset() : std::make_pair(0, 0);
    const int32_t dx = offset.first;
    const int32_t dy = offset.second;
    const int32_t s = list->getSquareSize();
    const cMapData* map = list->getOwnerMap();
    const int32_t mapWidth = map ? map->getWidth() : (window ? window->getMapWidth() : 0);
    const int32_t mapHeight = map ? map->getHeight() : (window ? window->getMapHeight() : 0);
    const int32_t count = std::min(getCount(), static_cast<int32_t>(dragSquares.size()));

    std::string failure;
    for (int32_t i = 0; i < count && failure.empty(); ++i) {
        const tSquarePoint start = dragSquares[static_cast<size_t>(i)];
        const int32_t sx = start.first + dx;
        const int32_t sy = start.second + dy;
        if (sx < 0 || sy < 0 || sx >= mapWidth || sy >= mapHeight) {
            failure = "Window limits exceeded";
            break;
        }
        const cGridPoint size = getToken(i)->getPixelSize();
        if (list->findTokenInRect(sx * s, sy * s, size.x, size.y, true, true, false, false))
            failure = "Can't move onto other objects";
    }

    auto outOfSquare = [](const cCreatureToken* token) {
        const cCreature* c = token->getCreature();
        const cNamedValue* property = c ? c->getProperty("Allow out-of-square position") : nullptr;
        return property && property->getValue() == "1";
    };
    for (int32_t i = 0; i < count; ++i) {
        cCreatureToken* token = getToken(i);
        const tSquarePoint square = dragSquares[static_cast<size_t>(i)];
        const tSquarePoint pixel = dragPixels[static_cast<size_t>(i)];
        token->setCreatureSquare(square.first, square.second);
        if (outOfSquare(token))
            token->setCreaturePixelPosition(pixel.first, pixel.second);
        else
            token->setCreaturePixelPosition(square.first * s, square.second * s);
        token->setDragged(false);
    }
    if (!failure.empty()) {
        if (cp::cpContext* ctx = list->getContext()) ctx->showTooltip(failure, false, 0.0f, 0.0f);
    } else {
        const int32_t ox = static_cast<int32_t>(offsetX);
        const int32_t oy = static_cast<int32_t>(offsetY);
        for (int32_t i = 0; i < count; ++i) {
            cCreatureToken* token = getToken(i);
            const tSquarePoint square = dragSquares[static_cast<size_t>(i)];
            const tSquarePoint pixel = dragPixels[static_cast<size_t>(i)];
            token->setCreatureSquare(square.first + dx, square.second + dy);
            if (outOfSquare(token))
                token->setCreaturePixelPosition(pixel.first + ox, pixel.second + oy);
            else
                token->setCreaturePixelPosition((square.first + dx) * s, (square.second + dy) * s);
            token->setDragged(false);
        }
    }
    if (window) window->endDrag();
    result = cFlaggedIntPair(dx, dy, failure.empty());
    return result;
}

cCreatureToken* cTokenSelection::nearestToSquare(int32_t x, int32_t y)
{
    if (indices.empty()) return nullptr;
    if (indices.size() == 1) return getToken(0);
    cCreatureToken* best = nullptr;
    int32_t bestDistance = 10000;
    for (int32_t i = 0; i < getCount(); ++i) {
        cCreatureToken* token = getToken(i);
        const cGridPoint square = token->getCreaturePosition();
        const int32_t d = squareDistance(square.x, square.y, x, y);
        if (d < bestDistance) {
            bestDistance = d;
            best = token;
        }
    }
    return best;
}

void cTokenSelection::setDestinationsToStepTargets()
{
    for (int32_t i = 0; i < getCount(); ++i) {
        cCreatureToken* token = getToken(i);
        const cGridPoint target = token->getStepTargetSquare();
        token->setSquare(target.x, target.y);
    }
}

// ---------------------------------------------------------------------------
// The list

cCreatureTokenList::cCreatureTokenList()
{
    installCreatureTokenHooks();
    installMonsterGroupHooks();
    tokens.reserve(kReservedTokens);
    effects.reserve(kReservedEffects);
    selection.setList(this);
    selection.getIndices().reserve(200);
    clock.start(false);
}

cCreatureTokenList::cCreatureTokenList(const cCreatureTokenList& source) : cCreatureTokenList() { copyFrom(source); }

cCreatureTokenList::~cCreatureTokenList() { clear(); }

cCreatureTokenList& cCreatureTokenList::assign(const cCreatureTokenList& source)
{
    if (this == &source) return *this;
    clear();
    copyFrom(source);
    return *this;
}

void cCreatureTokenList::copyFrom(const cCreatureTokenList& s)
{
    tokens.reserve(std::max(kReservedTokens, s.tokens.size()));
    tokens = s.tokens;
    for (cCreatureToken& token : tokens) token.setList(this);
    hitIndex = s.hitIndex;
    context = s.context;
    hitX = s.hitX;
    hitY = s.hitY;
    hitResult = s.hitResult;
    hitStale = s.hitStale;
    mapWindow = s.mapWindow;
    clock = s.clock;
    legacyFlag = s.legacyFlag;
    legacyValue = s.legacyValue;
    effects = s.effects;
    game = s.game;
    selection = s.selection;
    selection.setList(this);
    changed = s.changed;
    creatures = s.creatures ? std::make_unique<cCreatureList>(*s.creatures) : nullptr;
    drawOrder = s.drawOrder;
    ownerMap = s.ownerMap;
}

void cCreatureTokenList::attach(cp::cpContext* ctx, cMapGameServices* services)
{
    clear();
    context = ctx;
    game = services;
    creatures = std::make_unique<cCreatureList>();
    effects.clear();
    effects.reserve(kReservedEffects);
    selection = cTokenSelection();
    selection.setList(this);
    selection.getIndices().reserve(200);
}

void cCreatureTokenList::clearTokens()
{
    // The creatures must not keep pointing into the tokens that go.
    for (cCreatureToken& token : tokens) {
        cCreature* c = token.getCreature();
        if (c && c->getMapToken() == &token) c->setMapToken(nullptr);
    }
    tokens.clear();
    hitIndex = 0;
}

void cCreatureTokenList::clear()
{
    clearTokens();
    creatures.reset();
}

int32_t cCreatureTokenList::getSquareSize() const
{
    const int32_t s = mapWindow ? mapWindow->getSquareSize() : 64;
    return s > 0 ? s : 64;
}

void cCreatureTokenList::repointCreatures()
{
    for (cCreatureToken& token : tokens)
        if (cCreature* c = token.getCreature()) c->setMapToken(&token);
}

void cCreatureTokenList::addCreatureToken(const std::string& name, const std::string& picture, int32_t squareX,
                                          int32_t squareY, bool tintOn, uint32_t tintColour, cCreature* creature,
                                          cCreature* secondCreature)
{
    hitStale = 1;
    const bool moves = tokens.size() == tokens.capacity();
    tokens.emplace_back();
    // Past the reserved room the vector moved: every creature follows its token.
    if (moves) repointCreatures();
    const int32_t i = getCount() - 1;
    tokens.back().init(context, this, i, name, {squareX, squareY}, 0, picture, tintOn, tintColour, true,
                       {squareX, squareY}, 0, 0, {0, 0}, 0, creature, secondCreature);
    if (creature) creature->setMapToken(&tokens.back());
}

void cCreatureTokenList::removeToken(int32_t i, cCreatureList* creatureList, cGameServices* services)
{
    if (i < 0 || i >= getCount()) return;
    cCreature* creature = tokens[static_cast<size_t>(i)].getCreature();
    if (creature) {
        if (game && game->isBattleOn()) game->releaseFromBattle(*creature);
        if (creature->getMapToken() == &tokens[static_cast<size_t>(i)]) creature->setMapToken(nullptr);
        if (creatureList) {
            const int32_t at = creature->getListIndex();
            if (creatureList->at(at) == creature) creatureList->removeAt(at, services);
        }
    }
    const int32_t last = getCount() - 1;
    if (i != last) {
        tokens[static_cast<size_t>(i)] = tokens[static_cast<size_t>(last)];
        tokens[static_cast<size_t>(i)].setIndex(i);
        if (cCreature* moved = tokens[static_cast<size_t>(i)].getCreature())
            moved->setMapToken(&tokens[static_cast<size_t>(i)]);
        selection.replaceIndex(last, i);
    }
    tokens.pop_back();
}

void cCreatureTokenList::removeFromList(int32_t i)
{
    changed = 1;
    cCreatureToken& token = getToken(i);
    token.getSightGrid().setComputed(false);
    token.setRendererValue(0);
    selection.remove(i);
    token.setMarked(false);
}

void cCreatureTokenList::clearHover()
{
    for (cCreatureToken& token : tokens) token.setHovered(false);
}

void cCreatureTokenList::clearMarksAndHover()
{
    for (cCreatureToken& token : tokens) {
        token.setMarked(false);
        token.setHovered(false);
    }
}

void cCreatureTokenList::clearEffectMarks()
{
    for (cCreatureToken& token : tokens) {
        token.setEffectMarkA(0);
        token.setEffectMarkB(0);
    }
}

void cCreatureTokenList::clearLabels()
{
    for (cCreatureToken& token : tokens) token.setLabel(std::string());
}

void cCreatureTokenList::clearEffectTexts()
{
    for (cCreatureToken& token : tokens) token.setEffectText(std::string());
}

void cCreatureTokenList::clearCaptions()
{
    for (cCreatureToken& token : tokens) token.setCaption(false, std::string());
}

void cCreatureTokenList::resetHighlights(bool keepSpecialColours)
{
    for (cCreatureToken& token : tokens) {
        if (!token.isHighlightOn()) continue;
        const sf::Color c = token.getHighlight();
        if (keepSpecialColours && (c == sf::Color(255, 0, 255, 255) || c == sf::Color(200, 0, 150, 255))) continue;
        const cCreature* creature = token.getCreature();
        if (creature && game && game->keepsReadiedHighlight(*creature)) continue;
        token.setColour(false, sf::Color(252, 178, 62, 255));
    }
}

// ---------------------------------------------------------------------------
// Queries

int32_t cCreatureTokenList::findTokenInRect(int32_t x, int32_t y, int32_t width, int32_t height, bool ignoreCache,
                                            bool skipSelected, bool includeAll, bool preferSmallest)
{
    if (!ignoreCache && x == hitX && y == hitY && hitStale == 0) return hitResult;
    hitX = x;
    hitY = y;
    hitStale = 0;
    hitResult = 0;
    int32_t smallest = 100;
    const int64_t right = static_cast<int64_t>(x) + width - 1;
    const int64_t bottom = static_cast<int64_t>(y) + height - 1;
    for (int32_t i = 0; i < getCount(); ++i) {
        const cCreatureToken& token = tokens[static_cast<size_t>(i)];
        if (skipSelected && token.isMarked()) continue;
        if (!token.getCreature()) continue;
        if (!includeAll && !isShownCreature(token)) continue;
        const cPixelRect r = creatureRect(token);
        if (!(r.left <= right && r.right >= x && r.top <= bottom && r.bottom >= y)) continue;
        if (!preferSmallest) {
            hitIndex = i;
            hitResult = 1;
            break;
        }
        const int32_t n = token.getFootprint().x;
        if (n < smallest) {
            smallest = n;
            hitIndex = i;
            hitResult = 1;
        }
    }
    return hitResult;
}

std::pair<float, float> cCreatureTokenList::mouseInMap() const
{
    const std::pair<float, float> mouse = context ? context->getMousePosition() : std::make_pair(0.0f, 0.0f);
    if (!mapWindow) return mouse;
    const std::pair<int32_t, int32_t> p = mapWindow->screenToMap(mouse.first, mouse.second);
    return {static_cast<float>(p.first), static_cast<float>(p.second)};
}

bool cCreatureTokenList::findTokenAtMouse()
{
    const std::pair<float, float> point = mouseInMap();
    for (int32_t i = getCount() - 1; i >= 0; --i) {
        const cCreatureToken& token = tokens[static_cast<size_t>(i)];
        if (!isShownCreature(token)) continue;
        if (containsPoint(creatureRect(token), static_cast<int64_t>(point.first), static_cast<int64_t>(point.second))) {
            hitIndex = i;
            return true;
        }
    }
    return false;
}

void cCreatureTokenList::findTokensAtMouse(std::vector<int32_t>& out)
{
    out.clear();
    const std::pair<float, float> point = mouseInMap();
    for (int32_t i = 0; i < getCount(); ++i) {
        const cCreatureToken& token = tokens[static_cast<size_t>(i)];
        if (token.getCreature() &&
            containsPoint(creatureRect(token), static_cast<int64_t>(point.first), static_cast<int64_t>(point.second)))
            out.push_back(i);
    }
}

bool cCreatureTokenList::findTokenOnSquare(int32_t x, int32_t y)
{
    for (int32_t i = 0; i < getCount(); ++i) {
        const cCreatureToken& token = tokens[static_cast<size_t>(i)];
        if (!token.getCreature()) continue;
        const cGridPoint g = token.getCreaturePosition();
        const int32_t n = token.getFootprint().x;
        if (x >= g.x && x < g.x + n && y >= g.y && y < g.y + n) {
            hitIndex = i;
            return true;
        }
    }
    return false;
}

bool cCreatureTokenList::findEffectIconAtMouse(cCreatureToken& token, int32_t* id)
{
    const std::pair<float, float> mouse = context ? context->getMousePosition() : std::make_pair(0.0f, 0.0f);
    cEffectIconList& icons = token.getEffectIcons();
    for (int32_t i = 0; i < icons.getCount(); ++i) {
        const cEffectIcon& icon = icons.getAt(i);
        if (mouse.first >= icon.getLeft() && mouse.first <= icon.getRight() && mouse.second >= icon.getTop() &&
            mouse.second <= icon.getBottom()) {
            if (id) *id = icon.getEffectIndex();
            return true;
        }
    }
    return false;
}

void cCreatureTokenList::refreshStaleEffectIcons()
{
    for (cCreatureToken& token : tokens) {
        if (!token.getEffectIcons().isStale()) continue;
        if (cCreature* creature = token.getCreature()) creature->refreshEffectIcons();
        token.getEffectIcons().setStale(false);
    }
}

void cCreatureTokenList::buildDrawOrder()
{
    std::vector<cSortEntry>& entries = drawOrder.getVector();
    entries.clear();
    const bool inCombat = game && game->isBattleOn();
    const bool animated = game && game->usesAnimatedSprites();
    const cCreature* turn = inCombat ? game->getTurnCreature() : nullptr;
    const cCreature* marked = inCombat ? game->getMarkedCreature() : nullptr;
    for (int32_t i = 0; i < getCount(); ++i) {
        const cCreatureToken& token = tokens[static_cast<size_t>(i)];
        const cCreature* c = token.getCreature();
        int32_t key = 0;
        if (c) {
            const int32_t h = c->pixelSize().y;
            key = c->getPixelY() + h;
            if (h == 128 || h == 192 || h == 256) key -= 1;
            if (inCombat && !animated) {
                if (c == turn) key += 1;
                if (c == marked) key += 1;
                if (!c->isCombatant()) key -= 1;
            }
        }
        cSortEntry entry;
        entry.setIndex(i);
        entry.setIntKey(key);
        entries.push_back(entry);
    }
    drawOrder.sort();
}
