#include "map/activable_object.h"

#include <algorithm>
#include <cctype>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "map/map_file_fields.h"

int32_t activableObjectMinSize(int version)
{
    // rectangle 16, name 5, script 5, destructible 1, hit points 4, hardness 1,
    // destroyed script 5 = 37; then hidden 1 and image 5, the combat flag 1,
    // image 2 5, the AI flag 1 and the item count 4 as the versions add them.
    switch (version) {
    case 1: return 37;
    case 2: return 41;
    case 3: return 47;
    case 4: return 48;
    case 5: return 53;
    default: return 54;
    }
}

int32_t waterOpacityFromName(const std::string& name)
{
    std::vector<std::string> pieces;
    splitString(name, pieces, ',');
    if (pieces.size() < 2 || pieces[1].empty()) return 100;
    const std::string& text = pieces[1];
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return 100;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 100;
        value = std::min(1000L, value * 10 + (text[i] - '0'));
    }
    if (negative) value = -value;
    return static_cast<int32_t>(std::max(0L, std::min(100L, value)));
}

int32_t waterOpacityAlpha(int32_t percent) { return std::max(0, std::min(100, percent)) * 255 / 100; }

// ---------------------------------------------------------------------------
void cActivableObject::setName(const std::string& v)
{
    name = v;
    deriveFromName();
}

void cActivableObject::deriveFromName()
{
    std::vector<std::string> pieces;
    splitString(name, pieces, ',');
    overlay = 0;
    if (pieces.size() < 2) {
        baseName = name;
        return;
    }
    baseName = pieces[0];
    for (size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i] == "Overlay") overlay = 1;
        if (pieces[i] == "Not Overlay") overlay = 0;
    }
}

bool cActivableObject::sameStoredFields(const cActivableObject& o) const
{
    if (left != o.left || right != o.right || top != o.top || bottom != o.bottom) return false;
    if (name != o.name || script != o.script || destroyedScript != o.destroyedScript) return false;
    if (image != o.image || image2 != o.image2) return false;
    if (allowScriptDuringCombat != o.allowScriptDuringCombat || letAITarget != o.letAITarget) return false;
    if (destructible != o.destructible || maximumHitPoints != o.maximumHitPoints || hardness != o.hardness) return false;
    if (hidden != o.hidden || items.size() != o.items.size()) return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].sameStoredFields(o.items[i])) return false;
    return true;
}

bool cActivableObject::write(FILE* f) const
{
    bool good = writeInt32(left, f);
    good = writeInt32(right, f) && good;
    good = writeInt32(top, f) && good;
    good = writeInt32(bottom, f) && good;
    good = writeMapText(name, f) && good;
    good = writeMapText(script, f) && good;
    good = writeByte(destructible, f) && good;
    good = writeInt32(maximumHitPoints, f) && good;
    good = writeByte(hardness, f) && good;
    good = writeMapText(destroyedScript, f) && good;
    good = writeByte(hidden, f) && good;
    good = writeMapText(image, f) && good;
    good = writeByte(allowScriptDuringCombat, f) && good;
    good = writeByte(letAITarget, f) && good;
    good = writeMapText(image2, f) && good;
    good = writeInt32(getItemCount(), f) && good;
    for (const cMapItem& item : items) good = item.write(f) && good;
    return good;
}

void cActivableObject::read(FILE* f, int version, bool* ok)
{
    *this = cActivableObject();
    left = readInt32(f, ok);
    right = readInt32(f, ok);
    top = readInt32(f, ok);
    bottom = readInt32(f, ok);
    name = readString(f, ok);
    script = readString(f, ok);
    destructible = static_cast<int8_t>(readByte(f, ok));
    maximumHitPoints = readInt32(f, ok);
    hardness = static_cast<uint8_t>(readUnsignedByte(f, ok));
    destroyedScript = readString(f, ok);
    if (version >= 3) {
        hidden = static_cast<int8_t>(readByte(f, ok));
        image = readString(f, ok);
    }
    if (version >= 4) allowScriptDuringCombat = static_cast<uint8_t>(readUnsignedByte(f, ok));
    if (version >= 6) letAITarget = static_cast<uint8_t>(readUnsignedByte(f, ok));
    if (version >= 5) image2 = readString(f, ok);
    // Every version derives the base name and overlay flag from the name.
    deriveFromName();
    if (version < 2) return;
    bool readOk = true;
    const int32_t count = readBoundedCount(f, kItemEntryMinSize, &readOk);
    for (int32_t i = 0; readOk && i < count; ++i) {
        cMapItem item;
        item.read(f, &readOk);
        if (readOk) items.push_back(item);
    }
    if (!readOk && ok) *ok = false;
}
