// Details.dat: the scalar part of the party state, the first file of every
// saved-game folder. Blocks, each led by a marker text: the basic data
// (versions 1 to 10, each holding the fields of the one before and more), the
// in-game time, and the end marker. The writer writes the newest version only.
#include <cstdio>

#include "base/binary_file.h"
#include "module/player_state.h"
#include "module/whole_file_read.h"
#include "platform/paths.h"
#include "rules/creature.h"

namespace {

const char* const kBasicDataPrefix = "BASIC DATA VERSION ";
const char* const kTimeMarker = "INGAME TIME VERSION 1";
const char* const kEndMarker = "PLAYER DATA END";
constexpr int kNewestVersion = 10;

// The basic-data version a marker names, 0 for another text.
int basicDataVersion(const std::string& marker)
{
    for (int v = 1; v <= kNewestVersion; ++v)
        if (marker == kBasicDataPrefix + std::to_string(v)) return v;
    return 0;
}

// Reads fields of one block; the first field that cannot be read whole makes
// the reader fail.
class cBlockReader
{
public:
    cBlockReader(FILE* file, bool& okFlag) : f(file), ok(okFlag) {}
    void text(std::string& out) { out = readString(f, &ok); }
    void int32(std::int32_t& out) { out = readInt32(f, &ok); }
    void byte(bool& out) { out = readUnsignedByte(f, &ok) != 0; }
    void u8(std::int32_t& out) { out = readUnsignedByte(f, &ok); }
    void i8(std::int32_t& out) { out = readByte(f, &ok); }
    void switchGroup(cDifficultySwitch& s)
    {
        byte(s.initial);
        byte(s.current);
        byte(s.changed);
    }
    template <class Small>
    void numberGroup(cDifficultyNumber& n, Small small)
    {
        (this->*small)(n.initial);
        (this->*small)(n.current);
        byte(n.changed);
        (this->*small)(n.peak);
    }

private:
    FILE* f;
    bool& ok;
};

void readBasicData(cBlockReader& r, int version, cSavedGameDetails& d)
{
    r.text(d.moduleName);
    r.text(d.mapName);
    r.int32(d.partyLevel);
    r.int32(d.playHours);
    r.int32(d.playMinutes);
    r.int32(d.gold);
    r.byte(d.ironman);
    r.text(d.avatarTag);
    if (version >= 2) r.int32(d.actionMode);
    if (version >= 3) r.text(d.savedLeaderName);
    if (version >= 4) r.int32(d.encountersSinceRest);
    if (version >= 5) r.int32(d.encountersTotal);
    if (version >= 6) r.text(d.saveDescription);
    if (version < 7) return;
    cGameDifficulty& g = d.difficulty;
    r.u8(g.mainLevel.initial);
    r.u8(g.mainLevel.current);
    r.switchGroup(g.damageOption);
    r.u8(g.highestStartingLevel);
    r.byte(g.legalAbilityTotals);
    r.switchGroup(g.noLevelUpGoldCost);
    r.numberGroup(g.levelUpHitPoints, &cBlockReader::u8);
    r.numberGroup(g.featInterval, &cBlockReader::u8);
    r.numberGroup(g.abilityPointInterval, &cBlockReader::u8);
    r.numberGroup(g.enemyInitiativeReduction, &cBlockReader::u8);
    r.switchGroup(g.negativeLevels);
    r.switchGroup(g.extraCampfires);
    r.switchGroup(g.concentrationBonusFour);
    r.switchGroup(g.progressiveDeathThreshold);
    r.switchGroup(g.expandedClassSkills);
    r.numberGroup(g.hitPointRecovery, &cBlockReader::u8);
    if (version < 8) return;
    r.byte(g.mainLevel.changed);
    r.u8(g.mainLevel.peak);
    if (version < 9) return;
    r.switchGroup(g.showInjuryStatus);
    if (version < 10) return;
    r.numberGroup(g.combatXpAdjustment, &cBlockReader::i8);
}

bool writeSwitch(const cDifficultySwitch& s, FILE* f)
{
    bool ok = writeBoolByte(s.initial ? 1 : 0, f);
    ok = writeBoolByte(s.current ? 1 : 0, f) && ok;
    return writeBoolByte(s.changed ? 1 : 0, f) && ok;
}

bool writeNumber(const cDifficultyNumber& n, FILE* f)
{
    bool ok = writeByte(n.initial, f);
    ok = writeByte(n.current, f) && ok;
    ok = writeBoolByte(n.changed ? 1 : 0, f) && ok;
    return writeByte(n.peak, f) && ok;
}

bool writeNewestDetails(const cSavedGameDetails& d, const std::string& leaderName, FILE* f)
{
    bool ok = writeString(kBasicDataPrefix + std::to_string(kNewestVersion), f);
    ok = writeString(d.moduleName, f) && ok;
    ok = writeString(d.mapName, f) && ok;
    ok = writeInt32(d.partyLevel, f) && ok;
    ok = writeInt32(d.playHours, f) && ok;
    ok = writeInt32(d.playMinutes, f) && ok;
    ok = writeInt32(d.gold, f) && ok;
    ok = writeByte(d.ironman ? 1 : 0, f) && ok;
    ok = writeString(d.avatarTag, f) && ok;
    ok = writeInt32(d.actionMode, f) && ok;
    ok = writeString(leaderName, f) && ok;
    ok = writeInt32(d.encountersSinceRest, f) && ok;
    ok = writeInt32(d.encountersTotal, f) && ok;
    ok = writeString(d.saveDescription, f) && ok;
    const cGameDifficulty& g = d.difficulty;
    ok = writeByte(g.mainLevel.initial, f) && ok;
    ok = writeByte(g.mainLevel.current, f) && ok;
    ok = writeSwitch(g.damageOption, f) && ok;
    ok = writeByte(g.highestStartingLevel, f) && ok;
    ok = writeBoolByte(g.legalAbilityTotals ? 1 : 0, f) && ok;
    ok = writeSwitch(g.noLevelUpGoldCost, f) && ok;
    ok = writeNumber(g.levelUpHitPoints, f) && ok;
    ok = writeNumber(g.featInterval, f) && ok;
    ok = writeNumber(g.abilityPointInterval, f) && ok;
    ok = writeNumber(g.enemyInitiativeReduction, f) && ok;
    ok = writeSwitch(g.negativeLevels, f) && ok;
    ok = writeSwitch(g.extraCampfires, f) && ok;
    ok = writeSwitch(g.concentrationBonusFour, f) && ok;
    ok = writeSwitch(g.progressiveDeathThreshold, f) && ok;
    ok = writeSwitch(g.expandedClassSkills, f) && ok;
    ok = writeNumber(g.hitPointRecovery, f) && ok;
    ok = writeBoolByte(g.mainLevel.changed ? 1 : 0, f) && ok;
    ok = writeByte(g.mainLevel.peak, f) && ok;
    ok = writeSwitch(g.showInjuryStatus, f) && ok;
    ok = writeNumber(g.combatXpAdjustment, f) && ok;

    ok = writeString(kTimeMarker, f) && ok;
    ok = writeInt32(d.days, f) && ok;
    ok = writeInt32(d.hours, f) && ok;
    ok = writeInt32(d.minutes, f) && ok;
    ok = writeInt32(d.seconds, f) && ok;
    return writeString(kEndMarker, f) && ok;
}

}  // namespace

bool cPlayerState::writeDetails(const std::string& path, std::string* failure) const
{
    if (!partyLeader) {
        if (failure) *failure = "The game cannot be saved: the party has no leader.";
        return false;
    }
    const std::string leaderName = partyLeader->getName();
    const bool written =
        writeFileReplacing(resolvePathNoCase(path).string(), [&](FILE* f) { return writeNewestDetails(details, leaderName, f); });
    if (!written && failure) *failure = "The file " + path + " could not be written.";
    return written;
}

std::int32_t cPlayerState::readDetails(const std::string& path)
{
    cSavedGameDetails read = details;
    const bool whole = readWholeFile(path, [&read](FILE* f, bool& ok) {
        cBlockReader r(f, ok);
        for (;;) {
            // The end of the file where a marker would start ends the file.
            if (bytesRemaining(f) == 0) break;
            const std::string marker = readString(f, &ok);
            if (!ok || marker.empty() || marker == kEndMarker) break;
            if (const int version = basicDataVersion(marker)) {
                readBasicData(r, version, read);
            } else if (marker == kTimeMarker) {
                r.int32(read.days);
                r.int32(read.hours);
                r.int32(read.minutes);
                r.int32(read.seconds);
            }
            // Any other text is passed over; the next text is taken as a marker.
            if (!ok) break;
        }
    });
    if (!whole) return 0;
    details = read;
    if (!details.saveDescription.empty()) currentSaveDescription = details.saveDescription;
    return 1;
}
