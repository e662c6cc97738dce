#pragma once
// The tokens of one map, by value, with the map's visual effects, the map
// editor's token selection, the order tokens are drawn in and a creature list
// of its own (the map's undo snapshot of its creatures). The map record owns
// one list; creatures reach their token through their map-token pointer,
// which the list keeps pointing at the right element. The creatures a list
// shows must outlive it, or the list must be cleared before they go: it lets
// go of their token pointers when it clears.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "base/sorted_list.h"
#include "base/pausable_clock.h"
#include "map/creature_token.h"
#include "map/visual_effect.h"

namespace cp {
class cpContext;
}
class cCreatureList;
class cGameServices;
class cMapData;
class cMapGameServices;
class cMapWindowLink;

class cCreatureTokenList;

// The editor's selection of tokens (by index). A token's marked byte is 1
// exactly when its index is selected.
class cTokenSelection {
public:
    void setList(cCreatureTokenList* l) { list = l; }
    void add(int32_t i);
    // The first entry equal to i is exchanged with the last and dropped; the
    // token's mark is cleared either way.
    void remove(int32_t i);
    // Exchanges the entry at the position with the last, drops it and clears
    // that token's mark.
    void removeAt(int32_t tokenIndex, int32_t position);
    void clear();
    void setIndices(const std::vector<int32_t>& indices);
    void remember() { rememberedIndices = indices; }
    const std::vector<int32_t>& getIndices() const { return indices; }
    std::vector<int32_t>& getIndices() { return indices; }
    const std::vector<int32_t>& getRemembered() const { return rememberedIndices; }
    cFlaggedInt& getFlaggedInt() { return flagged; }
    void setFlaggedValue(bool flag, int32_t value) { flagged = cFlaggedInt(flag, value); }
    int32_t getIndex(int32_t i) const { return indices[static_cast<size_t>(i)]; }
    int32_t getCount() const { return static_cast<int32_t>(indices.size()); }
    cCreatureToken* getToken(int32_t i);
    int32_t getFirstIndex() const { return indices.empty() ? -1 : indices.front(); }
    cCreatureToken* getFirstToken();
    bool hasAny() const { return !indices.empty(); }
    bool hasOne() const { return indices.size() == 1; }
    void setFacingOfAll(int32_t facing);
    bool isOptionSet() const { return false; }
    tSquarePoint getDragPixel(int32_t i) const { return dragPixels[static_cast<size_t>(i)]; }

    // Editor drag and drop of the selected tokens.
    void startDrag();
    void dragBy(float offsetX, float offsetY);
    // Drops the selection at the window's drag offset; on failure (a square
    // outside the map, another token in the way) every token goes back to
    // where the drag started and the reason is shown. Returns the square
    // offset tried.
    cFlaggedIntPair drop(float offsetX, float offsetY);
    cCreatureToken* nearestToSquare(int32_t x, int32_t y);
    void setDestinationsToStepTargets();

    // Renumbers the one entry that named oldIndex (a token moved in the list).
    void replaceIndex(int32_t oldIndex, int32_t newIndex);

private:
    cCreatureTokenList* list = nullptr;
    std::vector<int32_t> indices;
    std::vector<tSquarePoint> dragPixels;
    std::vector<tSquarePoint> dragSquares;
    cFlaggedInt flagged;
    std::vector<int32_t> rememberedIndices;
};

class cCreatureTokenList {
public:
    static constexpr size_t kReservedTokens = 2000;
    static constexpr size_t kReservedEffects = 500;

    cCreatureTokenList();
    cCreatureTokenList(const cCreatureTokenList& source);
    cCreatureTokenList& operator=(const cCreatureTokenList& source) { return assign(source); }
    cCreatureTokenList& assign(const cCreatureTokenList& source);
    ~cCreatureTokenList();

    // Clears the list and binds it to a context (and the game's services):
    // a new creature list, no effects, an empty selection.
    void attach(cp::cpContext* context, cMapGameServices* game = nullptr);
    // Destroys every token (their creatures' token pointers are cleared
    // first) and drops the creature list.
    void clear();
    // Destroys every token, keeping the creature list.
    void clearTokens();

    std::vector<cCreatureToken>& getTokens() { return tokens; }
    cCreatureToken& getToken(int32_t i) { return tokens[static_cast<size_t>(i)]; }
    int32_t getCount() const { return static_cast<int32_t>(tokens.size()); }
    cp::cpContext* getContext() const { return context; }
    cMapGameServices* getGameServices() const { return game; }
    cMapWindowLink* getMapWindow() const { return mapWindow; }
    // Binds the list to the window that shows its map.
    void setMapWindow(cMapWindowLink* window) { mapWindow = window; }
    cMapData* getOwnerMap() const { return ownerMap; }
    void setOwnerMap(cMapData* map) { ownerMap = map; }
    std::vector<cVisualEffect>& getVisualEffects() { return effects; }
    cTokenSelection& getSelection() { return selection; }
    cCreatureList* getCreatureList() const { return creatures.get(); }
    int32_t getHitIndex() const { return hitIndex; }
    bool isChanged() const { return changed != 0; }
    void setHitCacheStale() { hitStale = 1; }
    // The square size of the window (64 without one).
    int32_t getSquareSize() const;

    // Adds a token for a creature (whose token pointer is set to it).
    void addCreatureToken(const std::string& name, const std::string& picture, int32_t squareX, int32_t squareY,
                          bool tintOn, uint32_t tintColour, cCreature* creature, cCreature* secondCreature);
    // Removes token i: in a fight the battle lets go of its creature first;
    // the creature is removed from creatureList (when given) by its list
    // index; the last token moves into slot i.
    void removeToken(int32_t i, cCreatureList* creatureList = nullptr, cGameServices* services = nullptr);
    void removeFromList(int32_t i);

    void clearHover();
    void clearMarksAndHover();
    void clearEffectMarks();
    void clearLabels();
    void clearEffectTexts();
    void clearCaptions();
    void resetHighlights(bool keepSpecialColours);

    void resumeClock() { clock.resume(); }
    void pauseClock() { clock.pause(); }
    void restartClock() { clock.start(false); }
    float getClockSeconds() const { return clock.getElapsed(); }

    // ---- queries ----------------------------------------------------------
    int32_t findTokenInRect(int32_t x, int32_t y, int32_t width, int32_t height, bool ignoreCache, bool skipSelected,
                            bool includeAll, bool preferSmallest);
    bool findTokenAtMouse();
    void findTokensAtMouse(std::vector<int32_t>& out);
    bool findTokenOnSquare(int32_t x, int32_t y);
    bool findEffectIconAtMouse(cCreatureToken& token, int32_t* id);
    // Every token whose effect icons are marked stale gets them again from its
    // creature's effects (which recomputes the creature), and the mark goes.
    void refreshStaleEffectIcons();
    void buildDrawOrder();
    int32_t getDrawOrderIndex(int32_t i) const { return drawOrder.getAt(i).getIndex(); }
    int32_t getDrawOrderCount() const { return drawOrder.getCount(); }

private:
    void copyFrom(const cCreatureTokenList& source);
    // The creatures' token pointers follow their tokens after the vector moved.
    void repointCreatures();
    std::pair<float, float> mouseInMap() const;

    std::vector<cCreatureToken> tokens;
    int32_t hitIndex = 0;
    cp::cpContext* context = nullptr;
    int32_t hitX = 0;
    int32_t hitY = 0;
    uint8_t hitResult = 0;
    uint8_t hitStale = 1;
    cMapWindowLink* mapWindow = nullptr;
    cPausableClock clock;
    uint8_t legacyFlag = 0;
    int32_t legacyValue = 0;
    std::vector<cVisualEffect> effects;
    cMapGameServices* game = nullptr;
    cTokenSelection selection;
    uint8_t changed = 0;
    std::unique_ptr<cCreatureList> creatures;
    cSortList drawOrder;
    cMapData* ownerMap = nullptr;
};

// Installs the creature record's hooks into the map code (done by every token
// list; installing twice is harmless).
void installCreatureTokenHooks();
// Installs the token highlight the monster-group operations of a creature list use.
void installMonsterGroupHooks();
