// Stands in for the statistics step of the recompute until its own source
// lands: the effects into the current values, the vision with the second pass
// it may start, the minimums and the breakdown totals.
#include "rules/creature.h"

void cCreature::finishDerivedStatistics(cGameServices* game, bool secondPass, bool carryOver, bool automaticCasting)
{
    (void)carryOver;
    statBreakdown(modifierLists(), game);
    applyBonusGroups(game);
    applyStackingEffects(game);

    std::string& sight = vision_.current;
    if (isBlindsight()) sight = "Blindsight";
    if (sight != "Blindsight") {
        if (isBlinded()) {
            sight = "Blinded";
        } else {
            if (isDarkvision()) sight = "Darkvision";
            if (isTrueSeeing()) sight = "True Seeing";
            if (sight != "True Seeing" && sight != "Darkvision" && isDarkness()) sight = "Darkness";
        }
    }
    const cBytePair& hampering = immunities_.slots[kImmHampering];
    if (!secondPass && (hampering.current != hampering.base || sight != vision_.base)) {
        recompute(game, false, false, false, true, automaticCasting, true);
        return;
    }
    applyStatisticMinimums();
    sumModifierTotals(modifierLists());
}
