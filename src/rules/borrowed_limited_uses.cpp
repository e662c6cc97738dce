// Least form until the full rule lands: the maximum-use adjusters of the
// limited-use counters, as the effect passes call them.
#include "rules/creature.h"

namespace {

// Value at position i of the entry (when there is one) raised by n in 8 bits.
void addToValue(cSpecialAbility* entry, int position, int n)
{
    if (entry == nullptr) return;
    const auto sum = static_cast<std::uint8_t>(static_cast<std::uint8_t>(entry->getDataByte(position)) +
                                               static_cast<std::uint8_t>(n));
    entry->setDataByte(position, static_cast<std::int8_t>(sum));
}

} // namespace

void cSpecialAbilityList::addBardSongsUses(int n) { addToValue(find("Bard Songs"), 0, n); }
void cSpecialAbilityList::addRageUses(int n) { addToValue(find("Rage"), 3, n); }
void cSpecialAbilityList::addStunningFistUses(int n) { addToValue(find("Stunning Fist"), 0, n); }
void cSpecialAbilityList::addBlindingStrikeUses(int n) { addToValue(find("Blinding Strike"), 0, n); }
void cSpecialAbilityList::addSmiteUses(int n) { addToValue(find("Smite"), 3, n); }

void cSpecialAbilityList::addDeathKnightLifeDrainUses(int n)
{
    if (owner == nullptr || owner->getClassName() != "Death Knight") return;
    addToValue(findSpellLikeAbility("Life Drain (Death Knight)"), 0, n);
}
