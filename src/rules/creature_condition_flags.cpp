// The named condition flags: their names in record order, the two tables from
// name to write and read function (both made from the one list of flags), and
// the tests that combine several flags.
#include <unordered_map>

#include "rules/creature.h"

namespace {

const char* const kConditionFlagNames[kConditionFlagCount] = {
#define QIRTH2_CONDITION_NAME(id, name, reader) name,
    QIRTH2_CONDITION_FLAGS(QIRTH2_CONDITION_NAME)
#undef QIRTH2_CONDITION_NAME
};

} // namespace

const char* conditionFlagName(int position)
{
    if (position < 0 || position >= kConditionFlagCount) return nullptr;
    return kConditionFlagNames[position];
}

int conditionFlagPosition(const std::string& name)
{
    static const std::unordered_map<std::string, int> positions = [] {
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < kConditionFlagCount; ++i) map.insert({kConditionFlagNames[i], i});
        return map;
    }();
    const auto found = positions.find(name);
    return found == positions.end() ? -1 : found->second;
}

void cCreatureFlagSetter::operator()(cCreature& creature, int value) const
{
    creatureSetConditionFlagAt(creature, position, value);
}

std::uint8_t cCreatureFlagGetter::operator()(const cCreature& creature) const
{
    return creature.conditionFlagAt(position);
}

void effectNameSetterTableInit(cCreatureFlagSetterTable& table)
{
    for (int position = 0; position < kConditionFlagCount; ++position)
        table.insert({kConditionFlagNames[position], cCreatureFlagSetter{position}});
}

void effectNameTableInit(cCreatureFlagGetterTable& table)
{
    for (int position = 0; position < kConditionFlagCount; ++position)
        table.insert({kConditionFlagNames[position], cCreatureFlagGetter{position}});
}

const cCreatureFlagSetterTable& creatureFlagSetterTable()
{
    static const cCreatureFlagSetterTable table = [] {
        cCreatureFlagSetterTable t;
        effectNameSetterTableInit(t);
        return t;
    }();
    return table;
}

const cCreatureFlagGetterTable& creatureFlagGetterTable()
{
    static const cCreatureFlagGetterTable table = [] {
        cCreatureFlagGetterTable t;
        effectNameTableInit(t);
        return t;
    }();
    return table;
}

void creatureSetConditionFlagAt(cCreature& creature, int position, int value)
{
    creature.conditionFlags_[position] = static_cast<std::uint8_t>(value);
}

void cCreature::clearConditionFlags()
{
    conditionFlags_.fill(0);
}

namespace {

// Positions outside the flags count as clear.
template <typename Positions>
bool anySet(const cCreature& creature, const Positions& positions)
{
    for (int position : positions)
        if (position >= 0 && position < kConditionFlagCount && creature.conditionFlagAt(position) != 0) return true;
    return false;
}

} // namespace

bool cCreature::hasAnyConditionFlag(std::initializer_list<int> positions) const
{
    return anySet(*this, positions);
}

bool cCreature::cannotAct(bool includeHolds) const
{
    static const int kFlags[] = {kCondSleeping, kCondParalysed,  kCondHalted,     kCondHeld,
                                 kCondDancing,  kCondCursed,     kCondStunned,    kCondCowering,
                                 kCondNauseated, kCondBalefulPolymorph, kCondDecerebrated,
                                 kCondFascinated, kCondCommand};
    static const int kHolds[] = {kCondPinned, kCondSwallowedWhole};
    return anySet(*this, kFlags) || (includeHolds && anySet(*this, kHolds));
}

bool cCreature::cannotMoveOrAct() const
{
    static const int kFlags[] = {kCondStuck,       kCondParalysed, kCondHalted,     kCondHeld,
                                 kCondGrappling,   kCondSwallowedWhole, kCondSleeping, kCondStunned,
                                 kCondCowering,    kCondDazed,     kCondProne,      kCondDancing,
                                 kCondPetrified,   kCondMazed,     kCondDecerebrated, kCondUnconscious,
                                 kCondDying,       kCondDead,      kCondForcecage,  kCondEncased,
                                 kCondQuicksand,   kCondFascinated, kCondCommand,   kCondHideousLaughter};
    return anySet(*this, kFlags);
}

bool cCreature::isHelpless() const
{
    static const int kFlags[] = {kCondParalysed, kCondHeld, kCondHalted, kCondSleeping, kCondDecerebrated,
                                 kCondPetrified};
    return anySet(*this, kFlags);
}

bool cCreature::isStuckOrInQuicksand() const
{
    static const int kFlags[] = {kCondStuck, kCondQuicksand};
    return anySet(*this, kFlags);
}

bool cCreature::isUnconsciousDyingOrBleeding() const
{
    static const int kFlags[] = {kCondUnconscious, kCondDying, kCondBleeding};
    return anySet(*this, kFlags);
}

namespace {
const int kBreakEnchantmentFlags[] = {kCondBalefulPolymorph, kCondBerserk,   kCondCommand,  kCondConfusion,
                                      kCondControlled,       kCondCowering,  kCondCursed,   kCondDancing,
                                      kCondDazed,            kCondDecerebrated, kCondDominated, kCondFeebleminded,
                                      kCondHalted,           kCondHeld,      kCondHideousLaughter, kCondStunned};
} // namespace

bool cCreature::hasBreakEnchantmentCondition() const
{
    return anySet(*this, kBreakEnchantmentFlags);
}

bool cCreature::hasContingencyBreakEnchantmentCondition() const
{
    static const int kMore[] = {kCondContainment, kCondFascinated, kCondMute, kCondSleeping};
    return anySet(*this, kBreakEnchantmentFlags) || anySet(*this, kMore);
}

void cCreature::setConditionFlag(const std::string& name)
{
    setConditionFlagByName(name, 1);
}
