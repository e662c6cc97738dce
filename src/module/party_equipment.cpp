#include "module/party_equipment.h"

#include "module/player_state.h"
#include "rules/creature.h"

void distributePartyEquipment(cPlayerState& state, cGameServices* game)
{
    for (cCreature* member : state.getPartyVector()) {
        if (!member) continue;
        member->distributeDefaultEquipment(game);
        member->recompute(game);
    }
}
