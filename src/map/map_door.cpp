#include "map/map_door.h"

#include "base/binary_file.h"
#include "map/map_file_fields.h"

int32_t doorMinSize(int version)
{
    if (version <= 1) return 25;
    if (version == 2) return 26;
    return 27;
}

bool cDoor::sameStoredFields(const cDoor& o) const
{
    return name == o.name && script == o.script && closed == o.closed && locked == o.locked &&
           inviolable == o.inviolable && liftable == o.liftable && liftDC == o.liftDC && breakable == o.breakable &&
           breakDC == o.breakDC && lockpickable == o.lockpickable && lockpickDC == o.lockpickDC &&
           destructible == o.destructible && maximumHitPoints == o.maximumHitPoints && hardness == o.hardness &&
           allowScriptDuringCombat == o.allowScriptDuringCombat && displaySprite == o.displaySprite;
}

bool cDoor::write(FILE* f) const
{
    bool good = writeMapText(name, f);
    good = writeMapText(script, f) && good;
    const int8_t bytes[] = {closed, locked, inviolable, liftable, liftDC,
                            breakable, breakDC, lockpickable, lockpickDC, destructible};
    for (int8_t b : bytes) good = writeByte(b, f) && good;
    good = writeInt32(maximumHitPoints, f) && good;
    good = writeByte(hardness, f) && good;
    return good;
}

bool cDoor::writeSectionFields(FILE* f) const
{
    bool good = write(f);
    good = writeByte(allowScriptDuringCombat, f) && good;
    good = writeByte(displaySprite, f) && good;
    return good;
}

void cDoor::read(FILE* f, int version, bool* ok)
{
    *this = cDoor();
    name = readString(f, ok);
    script = readString(f, ok);
    int8_t* bytes[] = {&closed, &locked, &inviolable, &liftable, &liftDC,
                       &breakable, &breakDC, &lockpickable, &lockpickDC, &destructible};
    for (int8_t* b : bytes) *b = static_cast<int8_t>(readByte(f, ok));
    maximumHitPoints = readInt32(f, ok);
    hardness = static_cast<uint8_t>(readUnsignedByte(f, ok));
    if (version >= 2) allowScriptDuringCombat = static_cast<int8_t>(readByte(f, ok));
    if (version >= 3) displaySprite = static_cast<int8_t>(readByte(f, ok));
}

// ---------------------------------------------------------------------------
bool cScriptTrigger::sameStoredFields(const cScriptTrigger& o) const
{
    return name == o.name && script == o.script && allowScriptDuringCombat == o.allowScriptDuringCombat;
}

bool cScriptTrigger::write(FILE* f) const
{
    bool good = writeMapText(name, f);
    good = writeMapText(script, f) && good;
    return good;
}

void cScriptTrigger::read(FILE* f, int version, bool* ok)
{
    *this = cScriptTrigger();
    name = readString(f, ok);
    script = readString(f, ok);
    if (version >= 2) allowScriptDuringCombat = static_cast<uint8_t>(readUnsignedByte(f, ok));
}
