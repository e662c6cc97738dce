// A creature's token on the shown map. The token refers back to its creature
// (not owned); the creature's map-token field points at it while the
// creature stands on the shown map.
#pragma once

#include "rules/creature_fwd.h"

struct cGridPoint;

class cCreatureToken {
public:
    cCreature* getCreature() const { return creature; }
    void setCreature(cCreature* c) { creature = c; }
    // The map square (column, row) of the token's creature; (0, 0) without one.
    cGridPoint getCreaturePosition() const;

private:
    cCreature* creature = nullptr;
};
