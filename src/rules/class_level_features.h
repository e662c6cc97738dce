#pragma once
// Class features gained level by level. The rules database lists, for every
// class and level, class feature codes; applyClassLevelFeatures grants what the
// codes of one level stand for (feats, special abilities and their values, AI
// properties, immunities, fixed increases of base statistics).
//
// Feats, ability values and properties are set, so a second application of a
// row changes nothing; the increases of base statistics (codes 13, 52, 55, 60,
// 63, 80, 82, 83, 117) are added again each time.
#include <cstdint>
#include <vector>

#include "rules/creature_fwd.h"

class cRulesData;
class cSpellList;

// Grants the codes of one level's row. spells is the current module's spell
// list (bard spells are learnt from it; may be null). rules gives the size
// steps of monk unarmed damage (may be null). The recomputations some setters
// run use the game the creature was last recomputed with.
void applyClassLevelFeatures(cCreature& creature, const std::vector<std::int32_t>& row, const cSpellList* spells,
                             const cRulesData* rules);

// The level-up step: re-sizes the class's use counts, then applies the row of
// the creature's class level (bard spells learnt from the game's current
// module) and reports the choices it brings (bonus feat
// picks added, domain and spirit-animal choice flags set; each may be null).
// The rules database is the game's unless one is given. Nothing for a class
// that is not in the rules database.
void applyLevelUpClassFeatures(cCreature& creature, cGameServices* game, std::int32_t* bonusFeatPicks,
                               std::uint8_t* domainChoice, std::uint8_t* spiritAnimalChoice,
                               const cRulesData* rules = nullptr);
