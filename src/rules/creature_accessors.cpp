// Computed accessors of the creature record: ability-based values, position
// and footprint, spell slots and caster level, effect and ability positions,
// properties, and the encounter challenge rating.
#include "rules/creature.h"

#include <cmath>

int cCreature::willpowerResistance() const
{
    return willpower_.current + (intelligenceModifier() + wisdomModifier()) / 2;
}

void cCreature::ensureMinimumExperience()
{
    const std::int64_t level = static_cast<std::int64_t>(hitDice_.base) - levelAdjustment_;
    const std::int64_t needed = 500 * level * (level - 1);
    if (experience_ < needed) experience_ = static_cast<std::int32_t>(needed);
}

bool cCreature::occupiesSquare(int column, int row) const
{
    const int side = squareSize_.current;
    if (side <= 0) return false;
    if (side == 1) return column == map_.gridX && row == map_.gridY;
    return column >= map_.gridX && column < map_.gridX + side && row >= map_.gridY && row < map_.gridY + side;
}

std::string cCreature::getRangePreference() const
{
    if (className_ == "Barbarian" || className_ == "Monk") return "Touch";
    return castingRange_;
}

cSpellSlotPair* cCreature::spellSlots(int level)
{
    if (level < 1 || static_cast<std::size_t>(level) > spellSlots_.size()) return nullptr;
    return &spellSlots_[static_cast<std::size_t>(level - 1)];
}

const cSpellSlotPair* cCreature::spellSlots(int level) const
{
    if (level < 1 || static_cast<std::size_t>(level) > spellSlots_.size()) return nullptr;
    return &spellSlots_[static_cast<std::size_t>(level - 1)];
}

bool cCreature::hasCastingsLeft(int level) const
{
    const cSpellSlotPair* slot = spellSlots(level);
    return slot != nullptr && slot->remaining > 0;
}

bool cCreature::hasCastingsValue(int level) const
{
    const cSpellSlotPair* slot = spellSlots(level);
    return slot != nullptr && slot->remaining != 0;
}

bool cCreature::hasAnyCastingLeft() const
{
    for (const cSpellSlotPair& slot : spellSlots_)
        if (slot.remaining > 0) return true;
    return false;
}

void cCreature::addToCastingsPerDay(const std::array<int, 9>& amounts)
{
    int highest = 0;
    for (int level = 1; level <= 9; ++level)
        if (amounts[static_cast<std::size_t>(level - 1)] >= 1) highest = level;
    for (int level = 1; level <= highest; ++level)
        if (cSpellSlotPair* slot = spellSlots(level)) slot->spellSlotAddToPerDay(amounts[static_cast<std::size_t>(level - 1)]);
}

int cCreature::casterLevel() const { return levelAfterLostHitDice(baseCasterLevel_); }

int cCreature::indexOfEffect(const cMagicEffect* effect) const
{
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (&effects_[i] == effect) return static_cast<int>(i);
    return -1;
}

void cCreature::markEffectsJustApplied(int value)
{
    for (cMagicEffect& effect : effects_) effect.marks[cMagicEffect::kMarkNew] = static_cast<std::uint8_t>(value);
}

void cCreature::setStartOfTurnDone(int value, bool clear)
{
    play_.markNewEffects = static_cast<std::uint8_t>(value);
    if (clear)
        for (cMagicEffect& effect : effects_) effect.marks[cMagicEffect::kMarkNew] = 0;
}

int cCreature::indexOfSpecialAbility(const cSpecialAbility* ability) const
{
    for (int i = 0; i < specialAbilities_.size(); ++i)
        if (&specialAbilities_.at(i) == ability) return i;
    return -1;
}

cNamedValue* cCreature::getProperty(const std::string& key)
{
    for (cNamedValue& property : properties_)
        if (property.key == key) return &property;
    return nullptr;
}

const cNamedValue* cCreature::getProperty(const std::string& key) const
{
    for (const cNamedValue& property : properties_)
        if (property.key == key) return &property;
    return nullptr;
}

float encounterChallengeRating(float cr, float count)
{
    if (cr <= 0.1f) return count * 0.1f;
    if (cr <= 0.125f) return count * 0.125f;
    if (cr <= 0.17f) return count * 0.17f;
    if (cr <= 0.25f) return count * 0.25f;
    if (cr <= 0.33f) return std::fmin(5.0f, count * 0.33f);
    if (cr <= 0.5f) return std::fmin(7.0f, count * 0.5f);
    if (cr <= 1.0f)
    {
        if (count == 6.0f) return 5.0f;
        if (count >= 7.0f && count <= 9.0f) return 6.0f;
        if (count >= 10.0f && count <= 13.0f) return 7.0f;
        if (count >= 14.0f && count <= 19.0f) return 8.0f;
        if (count >= 20.0f) return 9.0f;
        return count;
    }
    if (count >= 20.0f) return cr + 9.0f;
    if (count != std::floor(count)) return 0.0f;
    const int n = static_cast<int>(count);
    switch (n)
    {
    case 1: return cr;
    case 2: return cr + 2.0f;
    case 3: return cr + 3.0f;
    case 4: return cr + 4.0f;
    case 5:
    case 6: return cr + 5.0f;
    case 7:
    case 8:
    case 9: return cr + 6.0f;
    default: break;
    }
    if (n >= 10 && n <= 13) return cr + 7.0f;
    if (n >= 14 && n <= 19) return cr + 8.0f;
    return 0.0f;
}

bool isNoneOrEmpty(const std::string& text)
{
    return text.empty() || text == "None";
}
