// A game in play for the creature cast: the rules tables filled, and a
// current module whose weapon and item tables are the base lists laid in the
// program folder plus the cast's own records (castCompositeLongbow,
// castElvenLeather, castRingOfProtection), so the cast's equipment is found.
// The mode is "Game"; no battle is running and the party is empty; a test may
// force combat (as the script command does), which keeps a fight's conditions.
#pragma once

#include <string>

#include "../support/fake_game_services.h"
#include "creature_cast.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

namespace creaturecast {

class CastGame : public testsupport::FakeGameServices
{
public:
    // programFolder: where the build laid Data/BaseWeapons.wml and Data/BaseItems.iml.
    explicit CastGame(const std::string& programFolder)
    {
        rules.fillTables(nullptr);
        tablesRead = weapons.read(programFolder + "/Data/BaseWeapons.wml") &&
                     items.read(programFolder + "/Data/BaseItems.iml");
        weapons.getRecords().push_back(castCompositeLongbow());
        weapons.getRecords().push_back(castElvenLeather());
        weapons.rebuildIndex();
        items.getRecords().push_back(castRingOfProtection());
        items.rebuildIndex();
        moduleTables.weapons = &weapons;
        moduleTables.items = &items;
    }
    std::string getModeName() const override { return "Game"; }
    bool isCombatForced() const override { return combatForced; }

    cWeaponTable weapons;
    cItemTable items;
    bool tablesRead = false;
    bool combatForced = false;
};

}  // namespace creaturecast
