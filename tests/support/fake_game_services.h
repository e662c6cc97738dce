#pragma once
// A stand-in for the running game that rules tests hand to creatures and
// creature lists: its own (empty) rules database and generator, the current
// module's tables a test gives it, and a record of what the lists told it.
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"

namespace testsupport {

class FakeGameServices : public cGameServices
{
public:
    const cRulesData& getRulesData() const override { return rules; }
    tRandomGenerator& getRandomGenerator() override { return random; }
    void endBattleForListRead() override { ++battlesEnded; }
    void forgetCreature(const cCreature& creature) override { forgotten.push_back(creature.getTag()); }
    void creatureAppendedWhilePlaying(cCreatureList&) override { ++appendedWhilePlaying; }
    void setCreatureListLoading(bool loading) override { loadingFlags.push_back(loading); }
    cModuleTables getCurrentModuleTables() override { return moduleTables; }

    cRulesData rules;
    tRandomGenerator random{1};
    int battlesEnded = 0;
    std::vector<std::string> forgotten;
    int appendedWhilePlaying = 0;
    std::vector<bool> loadingFlags;
    // The current module's tables: none unless a test points them at its own.
    cModuleTables moduleTables;
};

// A game whose current module has a spell list of its own.
class FakeGameWithModuleSpells : public FakeGameServices
{
public:
    FakeGameWithModuleSpells() { moduleTables.spells = &spells; }
    cSpellList spells;
};

}  // namespace testsupport
