#pragma once
// A door or portcullis record. A square side whose edge code is a door or a
// portcullis reaches its record through the side's door number: number n is
// the map's n-th door record (counted from 1).
#include <cstdint>
#include <cstdio>
#include <string>

// Versions of the door record on file ("DOOR DATA" is version 1).
constexpr int kNewestDoorVersion = 3;
// Smallest size on file: two texts, ten bytes, hit points and hardness, then
// the combat flag (version 2) and the picture flag (version 3).
int32_t doorMinSize(int version);

class cDoor {
public:
    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getScript() const { return script; }
    void setScript(const std::string& v) { script = v; }
    int isClosed() const { return closed; }
    void setClosed(int v) { closed = static_cast<int8_t>(v); }
    int isLocked() const { return locked; }
    void setLocked(int v) { locked = static_cast<int8_t>(v); }
    int isInviolable() const { return inviolable; }
    void setInviolable(int v) { inviolable = static_cast<int8_t>(v); }
    int isLiftable() const { return liftable; }
    void setLiftable(int v) { liftable = static_cast<int8_t>(v); }
    int getLiftDC() const { return liftDC; }
    void setLiftDC(int v) { liftDC = static_cast<int8_t>(v); }
    int isBreakable() const { return breakable; }
    void setBreakable(int v) { breakable = static_cast<int8_t>(v); }
    int getBreakDC() const { return breakDC; }
    void setBreakDC(int v) { breakDC = static_cast<int8_t>(v); }
    int isLockpickable() const { return lockpickable; }
    void setLockpickable(int v) { lockpickable = static_cast<int8_t>(v); }
    int getLockpickDC() const { return lockpickDC; }
    void setLockpickDC(int v) { lockpickDC = static_cast<int8_t>(v); }
    int isDestructible() const { return destructible; }
    void setDestructible(int v) { destructible = static_cast<int8_t>(v); }
    int32_t getMaximumHitPoints() const { return maximumHitPoints; }
    void setMaximumHitPoints(int32_t v) { maximumHitPoints = v; }
    int getHardness() const { return hardness; }
    void setHardness(int v) { hardness = static_cast<uint8_t>(v); }
    // True only when the byte is exactly 1.
    bool allowsScriptDuringCombat() const { return allowScriptDuringCombat == 1; }
    int getAllowScriptDuringCombat() const { return allowScriptDuringCombat; }
    void setAllowScriptDuringCombat(bool v) { allowScriptDuringCombat = v ? 1 : 0; }
    void setAllowScriptDuringCombatByte(int v) { allowScriptDuringCombat = static_cast<int8_t>(v); }
    int getDisplaySprite() const { return displaySprite; }
    void setDisplaySprite(int v) { displaySprite = static_cast<int8_t>(v); }
    int32_t getCurrentHitPoints() const { return currentHitPoints; }
    void setCurrentHitPoints(int32_t v) { currentHitPoints = v; }
    bool isDestroyed() const { return destroyed != 0; }
    void setDestroyed(bool v) { destroyed = v ? 1 : 0; }

    bool sameStoredFields(const cDoor& o) const;

    // Fields 1 to 14 (name to hardness); the section adds the combat flag
    // and the picture flag (writeSectionFields).
    bool write(FILE* f) const;
    bool writeSectionFields(FILE* f) const;
    // A record of a version 1 to 3; version 1 leaves the combat flag 0 and
    // versions 1 and 2 leave the picture flag 1.
    void read(FILE* f, int version, bool* ok);

private:
    std::string name;
    std::string script;
    int8_t closed = 0;
    int8_t locked = 0;
    int8_t inviolable = 0;
    int8_t liftable = 0;
    int8_t liftDC = 0;
    int8_t breakable = 0;
    int8_t breakDC = 0;
    int8_t lockpickable = 0;
    int8_t lockpickDC = 0;
    int8_t destructible = 0;
    int32_t maximumHitPoints = 0;
    uint8_t hardness = 0;
    int8_t allowScriptDuringCombat = 0;
    int8_t displaySprite = 1;
    int32_t currentHitPoints = 0;
    uint8_t destroyed = 0;
};

// A script trigger: squares whose trigger number is n run the map's n-th
// trigger's script when the party steps on them.
class cScriptTrigger {
public:
    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getScript() const { return script; }
    void setScript(const std::string& v) { script = v; }
    bool allowsScriptDuringCombat() const { return allowScriptDuringCombat == 1; }
    int getAllowScriptDuringCombat() const { return allowScriptDuringCombat; }
    void setAllowScriptDuringCombat(bool v) { allowScriptDuringCombat = v ? 1 : 0; }
    void setAllowScriptDuringCombatByte(int v) { allowScriptDuringCombat = static_cast<uint8_t>(v); }

    bool sameStoredFields(const cScriptTrigger& o) const;

    // The two texts; the section adds the flag.
    bool write(FILE* f) const;
    // Version 1 ("SCRIPT TRIGGER DATA") leaves the flag 0.
    void read(FILE* f, int version, bool* ok);

private:
    std::string name;
    std::string script;
    uint8_t allowScriptDuringCombat = 0;
};

constexpr int32_t triggerMinSize(int version) { return version >= 2 ? 11 : 10; }
