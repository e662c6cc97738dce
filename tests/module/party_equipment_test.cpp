// "Distribute equipment" gives every party member its class kit.
#include <gtest/gtest.h>

#include "module/party_equipment.h"
#include "module/player_state.h"
#include "rules/creature.h"
#include "support/fake_game_services.h"

TEST(PartyEquipmentTest, EveryMemberGetsItsKitAndKeepsWhatItHas)
{
    testsupport::FakeGameServices game;
    cCreature fighter;
    fighter.setClassName("Fighter");
    cCreature monk;
    monk.setClassName("Monk");
    cEquipmentEntry robe;
    robe.itemName = "Old robe";
    robe.slotName = "Torso";
    monk.equipment().entries.push_back(robe);

    cPlayerState state;
    state.getPartyVector() = {&fighter, nullptr, &monk};
    distributePartyEquipment(state, &game);

    EXPECT_EQ("Chainmail Armour", fighter.equipment().torsoName());
    EXPECT_EQ("Dagger", fighter.equipment().rightHandName(1));
    EXPECT_EQ("Old robe", monk.equipment().torsoName());
    EXPECT_EQ("", monk.equipment().rightHandName(1));
}
