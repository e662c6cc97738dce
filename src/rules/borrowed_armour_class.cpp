// Stands in for the Armour Class computation until its own source lands: the
// chosen list titled, with its base term and total.
#include "base/modifier_list.h"
#include "rules/creature.h"

int cCreature::computeArmourClass(cGameServices* game, cCreature* attacker, bool touch, bool ranged, bool energy,
                                  bool incorporealAttacker, bool moving, const std::string& cover, bool critical,
                                  bool recomputeFirst, bool touchList)
{
    (void)attacker;
    (void)ranged;
    (void)energy;
    (void)incorporealAttacker;
    (void)moving;
    (void)cover;
    (void)critical;
    if (recomputeFirst) recompute(game, false, false, false, false, true, true);
    cModifierList& list = modifierLists().lists[touchList ? kModTouchArmourClass : kModArmourClass];
    clearModifierList(list);
    setModifierListName(list, std::string(touch ? "Touch Armour Class (" : "Armour Class (") + name_ + ")");
    addModifier(list, "Armour Class Base", 10, 41005);
    setModifierTotal(list, list.getTotalFrom(0));
    return list.total;
}
