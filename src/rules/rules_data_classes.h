#pragma once
// Rows of the class table (rules_data_class_rows.cpp), read by the fill of
// the class descriptions.
#include <cstdint>
#include <vector>

namespace rulesdata {

struct cClassRow
{
    const char* name;
    const char* role;
    std::int32_t hitDie;
    std::int32_t attackProgression;   // 2 high, 1 medium, 0 low
    std::int32_t weaponGroupChoices;
    std::int32_t goodFortitude;
    std::int32_t goodReflex;
    std::int32_t goodWillpower;
    std::int32_t spellLists[8];       // cleric, wizard, druid, ranger, rogue, paladin, psionicist, psychic warrior
    std::int32_t helpTopic;
    std::vector<std::int32_t> levels[21];   // feature codes of class levels 0 to 20
};

extern const cClassRow kClassRows[22];

}  // namespace rulesdata
