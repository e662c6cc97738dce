#include "map/map_dice.h"

#include "base/dice.h"
#include "ui/gui_context.h"

int32_t rollMapDie(cp::cpContext* context, int32_t sides)
{
    if (sides < 1) return 0;
    if (context) return rollDice(context->getRandomState(), sides, 1);
    static tRandomGenerator fallback(20061);
    return rollDice(fallback, sides, 1);
}
