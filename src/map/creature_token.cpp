#include "map/creature_token.h"

#include "rules/creature.h"

cGridPoint cCreatureToken::getCreaturePosition() const
{
    return creature ? creature->getGridPosition() : cGridPoint{};
}
