#pragma once
// An activable object (an "activable zone" in the editor): a rectangle of the
// map in map pixels (edges inclusive) with a name, scripts, pictures, hit
// points and contents. The name is a comma-separated list whose first piece
// is the object's kind ("Particles", "Bugs", "Flies", a sound source ...) and
// whose later pieces are options.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "map/map_items.h"

// Versions of the object record on file ("ACTIVABLE OBJECTS" is version 1).
constexpr int kNewestObjectVersion = 6;
// Smallest size on file of an object of a version (1 to 6).
int32_t activableObjectMinSize(int version);

// The opacity in percent of a "Water Animation" object from its name's second
// piece: 100 when the piece is missing or not a number, else the number
// clamped to 0..100.
int32_t waterOpacityFromName(const std::string& name);
// The 8-bit alpha of an opacity in percent (clamped to 0..100).
int32_t waterOpacityAlpha(int32_t percent);

class cActivableObject {
public:
    int32_t getLeft() const { return left; }
    void setLeft(int32_t v) { left = v; }
    int32_t getRight() const { return right; }
    void setRight(int32_t v) { right = v; }
    int32_t getTop() const { return top; }
    void setTop(int32_t v) { top = v; }
    int32_t getBottom() const { return bottom; }
    void setBottom(int32_t v) { bottom = v; }
    void setRect(int32_t l, int32_t r, int32_t t, int32_t b)
    {
        left = l;
        right = r;
        top = t;
        bottom = b;
    }
    // A rectangle of one pixel (the file writer leaves such objects out).
    bool isSinglePixel() const { return left == right && top == bottom; }

    std::string getName() const { return name; }
    // Sets the name and derives the base name and the overlay flag from it.
    void setName(const std::string& v);
    std::string getScript() const { return script; }
    void setScript(const std::string& v) { script = v; }
    bool allowsScriptDuringCombat() const { return allowScriptDuringCombat == 1; }
    int getAllowScriptDuringCombat() const { return allowScriptDuringCombat; }
    void setAllowScriptDuringCombat(int v) { allowScriptDuringCombat = static_cast<uint8_t>(v); }
    int getLetAITarget() const { return letAITarget; }
    void setLetAITarget(int v) { letAITarget = static_cast<uint8_t>(v); }
    int getDestructible() const { return destructible; }
    void setDestructible(int v) { destructible = static_cast<int8_t>(v); }
    int32_t getMaximumHitPoints() const { return maximumHitPoints; }
    void setMaximumHitPoints(int32_t v) { maximumHitPoints = v; }
    int getHardness() const { return hardness; }
    void setHardness(int v) { hardness = static_cast<uint8_t>(v); }
    std::string getDestroyedScript() const { return destroyedScript; }
    void setDestroyedScript(const std::string& v) { destroyedScript = v; }
    int getHidden() const { return hidden; }
    void setHidden(int v) { hidden = static_cast<int8_t>(v); }
    std::string getImage() const { return image; }
    void setImage(const std::string& v) { image = v; }
    std::string getImage2() const { return image2; }
    void setImage2(const std::string& v) { image2 = v; }

    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    cMapItem* getItem(int32_t i) { return &items[static_cast<size_t>(i)]; }
    std::vector<cMapItem>& getItems() { return items; }
    const std::vector<cMapItem>& getItems() const { return items; }

    bool isSelectedInEditor() const { return selectedInEditor != 0; }
    void setSelectedInEditor(bool v) { selectedInEditor = v ? 1 : 0; }
    int getReservedFlag() const { return reservedFlag; }
    void setReservedFlag(int v) { reservedFlag = static_cast<uint8_t>(v); }
    int32_t getCurrentHitPoints() const { return currentHitPoints; }
    void setCurrentHitPoints(int32_t v) { currentHitPoints = v; }
    bool isDestroyed() const { return destroyed != 0; }
    void setDestroyed(bool v) { destroyed = v ? 1 : 0; }
    cFlaggedInt& getCombatCreature() { return combatCreature; }
    const cFlaggedInt& getCombatCreature() const { return combatCreature; }
    void setCombatCreature(const cFlaggedInt& v) { combatCreature = v; }
    bool isSoundPlaying() const { return soundPlaying != 0; }
    void setSoundPlaying(bool v) { soundPlaying = v ? 1 : 0; }
    bool isAutohideWhenEmptied() const { return autohideWhenEmptied != 0; }
    void setAutohideWhenEmptied(bool v) { autohideWhenEmptied = v ? 1 : 0; }
    std::string getAutohideMapName() const { return autohideMapName; }
    void setAutohideMapName(const std::string& v) { autohideMapName = v; }
    bool isOverlay() const { return overlay != 0; }
    std::string getBaseName() const { return baseName; }

    // Kinds classified by the ambient animation pass.
    bool isAmbientClassified() const { return ambientClassified != 0; }
    void setAmbientClassified(bool v) { ambientClassified = v ? 1 : 0; }
    bool isFlies() const { return isFliesKind != 0; }
    void setFlies(bool v) { isFliesKind = v ? 1 : 0; }
    bool isRedButterfly() const { return isRedButterflyKind != 0; }
    void setRedButterfly(bool v) { isRedButterflyKind = v ? 1 : 0; }
    bool isYellowButterfly() const { return isYellowButterflyKind != 0; }
    void setYellowButterfly(bool v) { isYellowButterflyKind = v ? 1 : 0; }
    bool isPurpleButterfly() const { return isPurpleButterflyKind != 0; }
    void setPurpleButterfly(bool v) { isPurpleButterflyKind = v ? 1 : 0; }
    bool isChimneySmoke() const { return isChimneySmokeKind != 0; }
    void setChimneySmoke(bool v) { isChimneySmokeKind = v ? 1 : 0; }
    bool isSmallSnake() const { return isSmallSnakeKind != 0; }
    void setSmallSnake(bool v) { isSmallSnakeKind = v ? 1 : 0; }
    bool isRedBug() const { return isRedBugKind != 0; }
    void setRedBug(bool v) { isRedBugKind = v ? 1 : 0; }
    bool isGreenBug() const { return isGreenBugKind != 0; }
    void setGreenBug(bool v) { isGreenBugKind = v ? 1 : 0; }
    bool isWaterAnimation() const { return isWaterAnimationKind != 0; }
    void setWaterAnimation(bool v) { isWaterAnimationKind = v ? 1 : 0; }
    int32_t getWaterOpacity() const { return waterOpacity; }
    void setWaterOpacity(int32_t v) { waterOpacity = v; }
    bool isBanner() const { return isBannerKind != 0; }
    void setBanner(bool v) { isBannerKind = v ? 1 : 0; }

    // The fields a file stores (memory-only fields are not compared).
    bool sameStoredFields(const cActivableObject& o) const;

    // The newest record (version 6).
    bool write(FILE* f) const;
    // A record of a version 1 to 6; what an older version lacks reads as 0,
    // "" or no items.
    void read(FILE* f, int version, bool* ok);

private:
    void deriveFromName();

    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    std::string name;
    std::string script;
    uint8_t allowScriptDuringCombat = 0;
    uint8_t letAITarget = 0;
    int8_t destructible = 0;
    int32_t maximumHitPoints = 0;
    uint8_t hardness = 0;
    std::string destroyedScript;
    int8_t hidden = 0;
    std::string image;
    std::string image2;
    std::vector<cMapItem> items;
    uint8_t selectedInEditor = 0;
    uint8_t reservedFlag = 0;
    int32_t currentHitPoints = 0;
    uint8_t destroyed = 0;
    cFlaggedInt combatCreature;
    uint8_t soundPlaying = 0;
    uint8_t autohideWhenEmptied = 0;
    std::string autohideMapName;
    uint8_t overlay = 0;
    std::string baseName;
    uint8_t ambientClassified = 0;
    uint8_t isFliesKind = 0;
    uint8_t isRedButterflyKind = 0;
    uint8_t isYellowButterflyKind = 0;
    uint8_t isPurpleButterflyKind = 0;
    uint8_t isChimneySmokeKind = 0;
    uint8_t isSmallSnakeKind = 0;
    uint8_t isRedBugKind = 0;
    uint8_t isGreenBugKind = 0;
    uint8_t isWaterAnimationKind = 0;
    int32_t waterOpacity = 0;
    uint8_t isBannerKind = 0;
};
