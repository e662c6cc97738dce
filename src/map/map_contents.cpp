// What lies on the map record besides its squares: activable objects, doors
// and script triggers, floor items; the undo copies; and the run-time state
// rebuilt from the objects (light sources, swarms, sounds, weather).
#include "map/map_data.h"

#include <algorithm>
#include <set>

#include "map/creature_token_list.h"
#include "map/map_window_link.h"
#include "media/sound_effects.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "ui/gui_context.h"

// ---------------------------------------------------------------------------
// Activable objects

void cMapData::removeActivableObject(int32_t i)
{
    if (i < 0 || i >= getActivableObjectCount()) return;
    activableObjects.erase(activableObjects.begin() + i);
}

cFlaggedInt cMapData::findObjectOfCombatCreature(int32_t k) const
{
    for (size_t i = 0; i < activableObjects.size(); ++i) {
        const cFlaggedInt& c = activableObjects[i].getCombatCreature();
        if (c.isSet() && c.getValue() == k) return cFlaggedInt(true, static_cast<int32_t>(i));
    }
    return cFlaggedInt();
}

void cMapData::setHitPointsOfCombatCreatureObjects(int32_t k, int32_t hitPoints)
{
    for (cActivableObject& object : activableObjects) {
        const cFlaggedInt& c = object.getCombatCreature();
        if (c.isSet() && c.getValue() == k) object.setCurrentHitPoints(hitPoints);
    }
}

int32_t cMapData::removeFightObjects()
{
    const size_t before = activableObjects.size();
    activableObjects.erase(std::remove_if(activableObjects.begin(), activableObjects.end(),
                                          [](const cActivableObject& o) { return o.getCombatCreature().isSet(); }),
                           activableObjects.end());
    return static_cast<int32_t>(before - activableObjects.size());
}

cFlaggedInt cMapData::findActivableObjectAt(int32_t x, int32_t y) const
{
    cFlaggedInt found;
    int64_t smallest = 0;
    for (size_t i = 0; i < activableObjects.size(); ++i) {
        const cActivableObject& o = activableObjects[i];
        if (x < o.getLeft() || x > o.getRight() || y < o.getTop() || y > o.getBottom()) continue;
        const int64_t area = (static_cast<int64_t>(o.getRight()) - o.getLeft()) *
                             (static_cast<int64_t>(o.getBottom()) - o.getTop());
        if (!found.isSet() || area <= smallest) {
            found = cFlaggedInt(true, static_cast<int32_t>(i));
            smallest = area;
        }
    }
    return found;
}

// ---------------------------------------------------------------------------
// Doors and script triggers

std::vector<cGridSquare> cMapData::doorSquares(const std::string& side, int32_t x, int32_t y) const
{
    const eSquareSide s = sideFromName(side);
    if (s == kNoSide || !isInside(x, y)) return {};
    int32_t doorWidth = 0, position = 0;
    if (!doorPlaceOfCode(getSquare(x, y)->getSideEdge(s), doorWidth, position)) return {};
    // A door on a left or right side runs down a column, one on a top or
    // bottom side along a row.
    const bool vertical = s == kSideLeft || s == kSideRight;
    const int32_t dx = vertical ? 0 : 1;
    const int32_t dy = vertical ? 1 : 0;
    std::vector<cGridSquare> squaresOfDoor;
    for (int32_t i = 0; i < doorWidth; ++i) {
        const int32_t cx = x + (i - position) * dx;
        const int32_t cy = y + (i - position) * dy;
        if (isInside(cx, cy)) squaresOfDoor.push_back({cx, cy});
    }
    return squaresOfDoor;
}

bool cMapData::addDoor(const cDoor& door)
{
    if (getDoorCount() >= kMaxDoors) return false;
    doors.push_back(door);
    return true;
}

void cMapData::removeDoor(int32_t n)
{
    if (n < 1 || n > getDoorCount()) return;
    doors.erase(doors.begin() + (n - 1));
}

bool cMapData::addScriptTrigger(const cScriptTrigger& trigger)
{
    if (getScriptTriggerCount() >= kMaxScriptTriggers) return false;
    scriptTriggers.push_back(trigger);
    return true;
}

void cMapData::removeScriptTrigger(int32_t n)
{
    if (n < 1 || n > getScriptTriggerCount()) return;
    scriptTriggers.erase(scriptTriggers.begin() + (n - 1));
}

namespace {

// The codes of a door or portcullis' first square (one to four squares wide).
bool isFirstSquareClosedDoor(int c) { return c == 2 || c == 4 || c == 8 || c == 14; }
bool isFirstSquareOpenDoor(int c) { return c == 3 || c == 5 || c == 9 || c == 15; }
bool isFirstSquareClosedPortcullis(int c) { return c == 23 || c == 25 || c == 29 || c == 35; }
bool isFirstSquareOpenPortcullis(int c) { return c == 24 || c == 26 || c == 30 || c == 36; }

}  // namespace

std::string cMapData::getDoorState(const cMapSquare& square, const std::string& side, bool* isPortcullis) const
{
    if (isPortcullis) *isPortcullis = false;
    const eSquareSide s = sideFromName(side);
    if (s == kNoSide) return std::string();
    const int code = square.getSideEdge(s);
    const bool portcullis = isFirstSquareClosedPortcullis(code) || isFirstSquareOpenPortcullis(code);
    if (isPortcullis) *isPortcullis = portcullis;
    if (isFirstSquareOpenDoor(code) || isFirstSquareOpenPortcullis(code)) return "Open";
    if (!isFirstSquareClosedDoor(code) && !isFirstSquareClosedPortcullis(code)) return std::string();
    const int n = square.getSideDoorNumber(s);
    if (n == 0) return "Closed";
    // A number that names no record reads as locked.
    if (n > getDoorCount() || doors[static_cast<size_t>(n - 1)].isLocked() != 0) return "Locked";
    return "Closed";
}

bool cMapData::isPortcullisEdge(const cMapSquare& square, const std::string& side)
{
    const int code = square.getSideEdge(side);
    return sideFromName(side) != kNoSide && (isFirstSquareClosedPortcullis(code) || isFirstSquareOpenPortcullis(code));
}

bool cMapData::isDoorEdge(const cMapSquare& square, const std::string& side)
{
    const int code = square.getSideEdge(side);
    return sideFromName(side) != kNoSide && (isFirstSquareClosedDoor(code) || isFirstSquareOpenDoor(code));
}

sf::Sprite cMapData::doorStateSprite(const std::string& state) const
{
    if (state == "Open") return doorOpenSprite;
    if (state == "Closed") return doorClosedSprite;
    if (state == "Locked") return doorLockedSprite;
    return sf::Sprite();
}

// ---------------------------------------------------------------------------
// Floor items

bool cMapData::hasFloorItemAt(int32_t x, int32_t y) const
{
    return std::any_of(floorItems.begin(), floorItems.end(),
                       [&](const cFloorItem& item) { return item.getSquareX() == x && item.getSquareY() == y; });
}

void cMapData::getFloorItemsAt(int32_t x, int32_t y, std::vector<cFloorItem>& out) const
{
    out.clear();
    for (const cFloorItem& item : floorItems)
        if (item.getSquareX() == x && item.getSquareY() == y) out.push_back(item);
}

namespace {

template <class Entry>
bool renameEntry(Entry& entry, const std::string& oldName, const std::string& newName)
{
    if (entry.getName() != oldName) return false;
    entry.setName(newName);
    entry.forgetPicture();
    return true;
}

bool renameInEntry(cMapItem& entry, const std::string& oldName, const std::string& newName)
{
    bool changed = renameEntry(entry, oldName, newName);
    for (cContainedItem& inner : entry.getContainedItems()) changed = renameEntry(inner, oldName, newName) || changed;
    return changed;
}

}  // namespace

bool cMapData::renameItem(const std::string& oldName, const std::string& newName)
{
    bool changed = false;
    for (cFloorItem& item : floorItems) changed = renameInEntry(item, oldName, newName) || changed;
    for (std::vector<cActivableObject>* list : {&activableObjects, &activableObjectsCopy})
        for (cActivableObject& object : *list)
            for (cMapItem& entry : object.getItems()) changed = renameInEntry(entry, oldName, newName) || changed;
    return changed;
}

void cMapData::forgetItemPictures(const std::string& name)
{
    for (cFloorItem& item : floorItems) {
        if (item.getName() == name) item.forgetPicture();
        for (cContainedItem& inner : item.getContainedItems())
            if (inner.getName() == name) inner.forgetPicture();
    }
}

// ---------------------------------------------------------------------------
// Copies and undo

void cMapData::takeCreatureSnapshot(cCreatureList& snapshot, const cCreatureList* moduleCreatures,
                                    const std::string& mapFileName) const
{
    snapshot.clear();
    if (moduleCreatures)
        for (const cCreature& creature : moduleCreatures->creatures())
            if (creature.getMapName() == mapFileName) snapshot.creatures().push_back(creature);
    snapshot.renumber();
    snapshot.rebuildIndex();
}

void cMapData::copyToSecondLists(const cCreatureList* moduleCreatures, const std::string& mapFileName)
{
    squaresCopy = squares;
    activableObjectsCopy = activableObjects;
    doorsCopy = doors;
    scriptTriggersCopy = scriptTriggers;
    floorItemsCopy = floorItems;
    spareIntsCopy = spareInts;
    obstacleGridCopy = obstacleGrid;
    if (tokenList && tokenList->getCreatureList())
        takeCreatureSnapshot(*tokenList->getCreatureList(), moduleCreatures, mapFileName);
}

void cMapData::undo(cCreatureList* moduleCreatures, const std::string& mapFileName)
{
    squares.swap(squaresCopy);
    activableObjects.swap(activableObjectsCopy);
    doors.swap(doorsCopy);
    scriptTriggers.swap(scriptTriggersCopy);
    floorItems.swap(floorItemsCopy);
    spareInts.swap(spareIntsCopy);
    obstacleGrid.swap(obstacleGridCopy);
    cCreatureList* saved = tokenList ? tokenList->getCreatureList() : nullptr;
    if (saved && moduleCreatures) {
        // The tokens point at creatures of the module's list, which is about
        // to change: they go, and the view places the creatures again.
        tokenList->clearTokens();
        cCreatureList now;
        takeCreatureSnapshot(now, moduleCreatures, mapFileName);
        std::set<std::string> savedTags;
        for (const cCreature& creature : saved->creatures()) {
            savedTags.insert(creature.getTag());
            if (cCreature* current = moduleCreatures->findByTag(creature.getTag()))
                moduleCreatures->overwriteAt(*current, creature, false);
            else
                moduleCreatures->creatures().push_back(creature);
        }
        for (const cCreature& creature : now.creatures()) {
            if (savedTags.count(creature.getTag())) continue;
            const cFlaggedInt at = moduleCreatures->positionOfTag(creature.getTag());
            if (at.isSet()) moduleCreatures->removeAt(at.getValue(), nullptr);
        }
        moduleCreatures->renumber();
        moduleCreatures->rebuildIndex();
        *saved = now;
    }
    if (tokenList) tokenList->getSelection().clear();
    if (context) context->showTooltip("Undo successful", false, 0.0f, 0.0f);
}

// ---------------------------------------------------------------------------
// Run-time state

void cMapData::resetTransientState()
{
    cCreatureTokenList* tokens = tokenList.get();
    lightSources.rebuild(activableObjects, tokens);
    swarmSources.rebuild(activableObjects, tokens);
    if (context) context->getSoundManager().stopLoopingSounds();
    cMapWindowLink* window = tokens ? tokens->getMapWindow() : nullptr;
    if (!window) return;
    for (cActivableObject& object : activableObjects)
        if (object.getHidden() != 1) object.setSoundPlaying(false);
    window->updateSoundSources(false);
}

void cMapData::configureWeather()
{
    cMapWindowLink* window = tokenList ? tokenList->getMapWindow() : nullptr;
    if (!window) return;
    rainEmitter.configure(*window, this);
    snowEmitter.configure(*window, this);
    leavesEmitter.configureLeaves(*window, this);
    glowsEmitter.configureGlows(*window, this);
    fogEmitter.configure(*window, this);
}
