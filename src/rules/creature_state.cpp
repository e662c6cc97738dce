// Construction, copies, moves and destruction of the creature's state blocks:
// member by member, compiled here once.
#include "rules/creature_state.h"

cCreatureMapState::cCreatureMapState() = default;
cCreatureMapState::cCreatureMapState(const cCreatureMapState& other) = default;
cCreatureMapState::cCreatureMapState(cCreatureMapState&& other) noexcept = default;
cCreatureMapState& cCreatureMapState::operator=(const cCreatureMapState& other) = default;
cCreatureMapState& cCreatureMapState::operator=(cCreatureMapState&& other) noexcept = default;
cCreatureMapState::~cCreatureMapState() = default;

cCreaturePlayState::cCreaturePlayState() = default;
cCreaturePlayState::cCreaturePlayState(const cCreaturePlayState& other) = default;
cCreaturePlayState::cCreaturePlayState(cCreaturePlayState&& other) noexcept(
        std::is_nothrow_move_constructible_v<tools::cConditionalString>) = default;
cCreaturePlayState& cCreaturePlayState::operator=(const cCreaturePlayState& other) = default;
cCreaturePlayState& cCreaturePlayState::operator=(cCreaturePlayState&& other) noexcept(
        std::is_nothrow_move_assignable_v<tools::cConditionalString>) = default;
cCreaturePlayState::~cCreaturePlayState() = default;

cCreatureDerivedState::cCreatureDerivedState() = default;
cCreatureDerivedState::cCreatureDerivedState(const cCreatureDerivedState& other) = default;
cCreatureDerivedState::cCreatureDerivedState(cCreatureDerivedState&& other) noexcept = default;
cCreatureDerivedState& cCreatureDerivedState::operator=(const cCreatureDerivedState& other) = default;
cCreatureDerivedState& cCreatureDerivedState::operator=(cCreatureDerivedState&& other) noexcept = default;
cCreatureDerivedState::~cCreatureDerivedState() = default;
