#pragma once
// The script command "Distribute equipment": every party member's empty slots
// get its class kit, then the member is recomputed.
class cGameServices;
class cPlayerState;

void distributePartyEquipment(cPlayerState& state, cGameServices* game);
