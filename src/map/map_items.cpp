#include "map/map_items.h"

#include <algorithm>

#include "base/binary_file.h"
#include "map/map_file_fields.h"
#include "media/image_manager.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

const char* const kMissingWeaponPicture = "Graphics/Weapons/Broadsword.png";
const char* const kMissingItemPicture = "Graphics/Items/Potion-Red.png";

std::string itemPicturePath(const std::string& name, int isWeapon, cItemTable* items, cWeaponTable* weapons)
{
    if (isWeapon == 1) {
        const cWeapon* weapon = weapons ? weapons->findByName(name) : nullptr;
        return weapon ? weapon->getIconPath() : std::string(kMissingWeaponPicture);
    }
    const cItem* item = items ? items->findByName(name) : nullptr;
    return item ? item->getIconPath() : std::string(kMissingItemPicture);
}

namespace {

bool hasImage(const sf::Sprite& sprite) { return sprite.getTexture() != nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
const sf::Sprite& cItemReference::getPicture(ImageManager& images, cItemTable* items, cWeaponTable* weapons)
{
    if (!hasImage(picture)) picture = images.getSprite(getPicturePath(items, weapons));
    return picture;
}

std::string cItemReference::getPicturePath(cItemTable* items, cWeaponTable* weapons) const
{
    return itemPicturePath(name, isWeapon, items, weapons);
}

bool cItemReference::writeHead(FILE* f) const
{
    bool good = writeMapText(name, f);
    good = writeByte(isWeapon, f) && good;
    good = writeInt32(quantity, f) && good;
    return good;
}

void cItemReference::readHead(FILE* f, bool* ok)
{
    name = readString(f, ok);
    isWeapon = static_cast<uint8_t>(readUnsignedByte(f, ok));
    quantity = readInt32(f, ok);
}

// ---------------------------------------------------------------------------
bool cContainedItem::write(FILE* f) const
{
    const bool head = writeHead(f);
    return writeByte(keptFlag, f) && head;
}

void cContainedItem::read(FILE* f, bool* ok)
{
    readHead(f, ok);
    keptFlag = static_cast<uint8_t>(readUnsignedByte(f, ok));
}

// ---------------------------------------------------------------------------
bool cMapItem::addContainedItem(const cContainedItem& item)
{
    if (getContainedItemCount() >= kMaxContainedItems) return false;
    containedItems.push_back(item);
    return true;
}

void cMapItem::removeContainedItem(int32_t i)
{
    if (i < 0 || i >= getContainedItemCount()) return;
    containedItems.erase(containedItems.begin() + i);
}

void cMapItem::assignEntry(const cMapItem& source)
{
    name = source.name;
    isWeapon = source.isWeapon;
    quantity = source.quantity;
    containedItems = source.containedItems;
    picture = source.picture;
}

bool cMapItem::sameStoredFields(const cMapItem& o) const
{
    if (!sameHead(o)) return false;
    if (containedItems.size() != o.containedItems.size()) return false;
    for (size_t i = 0; i < containedItems.size(); ++i)
        if (!containedItems[i].sameStoredFields(o.containedItems[i])) return false;
    return true;
}

bool cMapItem::writeContained(FILE* f) const
{
    // The count is one signed byte: a longer list keeps its first 127 items.
    const int32_t count = std::min(getContainedItemCount(), kMaxContainedItems);
    bool good = writeByte(count, f);
    for (int32_t i = 0; i < count; ++i) good = containedItems[static_cast<size_t>(i)].write(f) && good;
    return good;
}

void cMapItem::readContained(FILE* f, bool* ok)
{
    bool readOk = true;
    const int count = readByte(f, &readOk);
    containedItems.clear();
    if (!readOk || !countFits(f, count, kContainedItemMinSize)) {
        if (ok) *ok = false;
        return;
    }
    for (int i = 0; i < count; ++i) {
        cContainedItem item;
        item.read(f, &readOk);
        if (!readOk) break;
        containedItems.push_back(item);
    }
    if (!readOk && ok) *ok = false;
}

bool cMapItem::write(FILE* f) const
{
    const bool head = writeHead(f);
    return writeContained(f) && head;
}

void cMapItem::read(FILE* f, bool* ok)
{
    readHead(f, ok);
    readContained(f, ok);
}

// ---------------------------------------------------------------------------
bool cFloorItem::sameStoredFields(const cFloorItem& o) const
{
    return cMapItem::sameStoredFields(o) && squareX == o.squareX && squareY == o.squareY;
}

bool cFloorItem::write(FILE* f) const
{
    bool good = writeHead(f);
    good = writeInt32(squareX, f) && good;
    good = writeInt32(squareY, f) && good;
    good = writeContained(f) && good;
    return good;
}

void cFloorItem::read(FILE* f, bool* ok)
{
    *this = cFloorItem();
    readHead(f, ok);
    squareX = readInt32(f, ok);
    squareY = readInt32(f, ok);
    readContained(f, ok);
    // Squares far outside the map are kept as read; the pixel position wraps
    // rather than overflows.
    pixelX = static_cast<int32_t>(static_cast<uint32_t>(squareX) * 64u);
    pixelY = static_cast<int32_t>(static_cast<uint32_t>(squareY) * 64u);
}
