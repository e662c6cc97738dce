// The party state of a game in play: the party leader, the map memory
// (which squares of each visited map the party has explored) and the party's
// average Charisma that trade prices follow. Only what the map displays and
// the trade read so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cCreature;

// What the party remembers of one map: one signed byte per square at
// column + row * width; 1 marks an explored square.
struct cMapMemory {
    std::string mapName;
    int32_t width = 0;
    std::vector<int8_t> squares;

    // The record of the list whose map name equals name exactly, or null.
    static const cMapMemory* find(const std::vector<cMapMemory>& list, const std::string& name);
    // The square's byte; 0 for a square outside the record.
    int8_t valueAt(int32_t column, int32_t row) const;
};

class cPlayerState {
public:
    cCreature* getPartyLeader() const { return partyLeader; }
    void setPartyLeader(cCreature* leader) { partyLeader = leader; }
    std::vector<cMapMemory>& getMapMemory() { return mapMemory; }
    const std::vector<cMapMemory>& getMapMemory() const { return mapMemory; }

    // Stores the integer mean of the current Charisma of the party members
    // that are not out of action (the caller gives those), 0 for none.
    void updateAverageCharisma(const std::vector<const cCreature*>& membersInAction);
    int32_t getAverageCharisma() const { return averageCharisma; }

private:
    cCreature* partyLeader = nullptr;
    std::vector<cMapMemory> mapMemory;
    int32_t averageCharisma = 0;
};
