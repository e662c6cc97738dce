#pragma once
// Items on a map: item entries held by activable objects used as containers,
// items lying on squares (floor items), and the items inside either of them
// when it is itself a container. An entry names its item or weapon as the
// module's item or weapon list does and caches its picture.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

class ImageManager;
class cItemTable;
class cWeaponTable;

// Pictures shown for an item or a weapon that its list does not hold.
extern const char* const kMissingWeaponPicture;  // "Graphics/Weapons/Broadsword.png"
extern const char* const kMissingItemPicture;    // "Graphics/Items/Potion-Red.png"

// The picture path of a named item (isWeapon 0) or weapon (isWeapon 1) from
// the module's lists (either may be null).
std::string itemPicturePath(const std::string& name, int isWeapon, cItemTable* items, cWeaponTable* weapons);

// A container holds at most this many items: the file keeps their count in
// one signed byte.
constexpr int32_t kMaxContainedItems = 127;

// What every item on a map has: the item's or weapon's name, which list it
// is in, how many, and its picture once asked for.
class cItemReference {
public:
    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    int getIsWeapon() const { return isWeapon; }
    void setIsWeapon(int v) { isWeapon = static_cast<uint8_t>(v); }
    int32_t getQuantity() const { return quantity; }
    void setQuantity(int32_t v) { quantity = v; }
    sf::Sprite& getCachedPicture() { return picture; }
    void forgetPicture() { picture = sf::Sprite(); }
    // The cached picture, loaded on first request.
    const sf::Sprite& getPicture(ImageManager& images, cItemTable* items, cWeaponTable* weapons);
    std::string getPicturePath(cItemTable* items, cWeaponTable* weapons) const;

protected:
    bool sameHead(const cItemReference& o) const
    {
        return name == o.name && isWeapon == o.isWeapon && quantity == o.quantity;
    }
    // name, isWeapon, quantity.
    bool writeHead(FILE* f) const;
    void readHead(FILE* f, bool* ok);

    std::string name;
    uint8_t isWeapon = 0;
    int32_t quantity = 0;
    sf::Sprite picture;
};

class cContainedItem : public cItemReference {
public:
    int getKeptFlag() const { return keptFlag; }
    void setKeptFlag(int v) { keptFlag = static_cast<uint8_t>(v); }

    // Stored fields only (the picture is a cache).
    bool sameStoredFields(const cContainedItem& o) const { return sameHead(o) && keptFlag == o.keptFlag; }

    // name, isWeapon, quantity, keptFlag.
    bool write(FILE* f) const;
    void read(FILE* f, bool* ok);

private:
    uint8_t keptFlag = 0;
};

class cMapItem : public cItemReference {
public:
    int32_t getContainedItemCount() const { return static_cast<int32_t>(containedItems.size()); }
    cContainedItem* getContainedItem(int32_t i) { return &containedItems[static_cast<size_t>(i)]; }
    std::vector<cContainedItem>& getContainedItems() { return containedItems; }
    const std::vector<cContainedItem>& getContainedItems() const { return containedItems; }
    // Appends an item to the container; false (nothing added) when it holds
    // kMaxContainedItems already.
    bool addContainedItem(const cContainedItem& item);
    // Later items move up one place; an index outside the list is ignored.
    void removeContainedItem(int32_t i);

    // The entry part of a floor item (the floor item's own fields stay).
    void assignEntry(const cMapItem& source);
    bool sameStoredFields(const cMapItem& o) const;

    // name, isWeapon, quantity, contained count (one byte, at most 127) and
    // the contained items.
    bool write(FILE* f) const;
    void read(FILE* f, bool* ok);

protected:
    bool writeContained(FILE* f) const;
    void readContained(FILE* f, bool* ok);

    std::vector<cContainedItem> containedItems;
};

class cFloorItem : public cMapItem {
public:
    int32_t getSquareX() const { return squareX; }
    void setSquareX(int32_t v) { squareX = v; }
    int32_t getSquareY() const { return squareY; }
    void setSquareY(int32_t v) { squareY = v; }
    int getReservedFlag() const { return reservedFlag; }
    void setReservedFlag(int v) { reservedFlag = static_cast<uint8_t>(v); }
    bool isSelectedInEditor() const { return selectedInEditor != 0; }
    void setSelectedInEditor(bool v) { selectedInEditor = v ? 1 : 0; }
    bool isBeingMoved() const { return beingMoved != 0; }
    void setBeingMoved(bool v) { beingMoved = v ? 1 : 0; }
    int32_t getMoveStartX() const { return moveStartX; }
    void setMoveStartX(int32_t v) { moveStartX = v; }
    int32_t getMoveStartY() const { return moveStartY; }
    void setMoveStartY(int32_t v) { moveStartY = v; }
    int32_t getPixelX() const { return pixelX; }
    void setPixelX(int32_t v) { pixelX = v; }
    int32_t getPixelY() const { return pixelY; }
    void setPixelY(int32_t v) { pixelY = v; }
    bool isEditorMark() const { return editorMark != 0; }
    void setEditorMark(bool v) { editorMark = v ? 1 : 0; }

    bool sameStoredFields(const cFloorItem& o) const;

    // name, isWeapon, quantity, squareX, squareY, contained count, contained
    // items (the count comes after the square here).
    bool write(FILE* f) const;
    // Reads a record; every memory-only field is 0 but the pixel position,
    // which is 64 x the square.
    void read(FILE* f, bool* ok);

private:
    int32_t squareX = 0;
    int32_t squareY = 0;
    uint8_t reservedFlag = 0;
    uint8_t selectedInEditor = 0;
    uint8_t beingMoved = 0;
    int32_t moveStartX = 0;
    int32_t moveStartY = 0;
    int32_t pixelX = 0;
    int32_t pixelY = 0;
    uint8_t editorMark = 0;
};
