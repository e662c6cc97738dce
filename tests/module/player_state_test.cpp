// The party state: the party's average Charisma and the trade prices that
// follow it.
#include <gtest/gtest.h>

#include <vector>

#include "module/player_state.h"
#include "rules/creature.h"
#include "rules/item.h"
#include "rules/spell_list.h"
#include "rules/trade_prices.h"

namespace {

TEST(PlayerState, AverageCharismaSetsTheTradePrices)
{
    std::vector<cCreature> members(3);
    const int scores[] = {10, 18, 15};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i].charisma().current = static_cast<std::int8_t>(scores[i]);
    cItem ruby;
    ruby.setName("Ruby");
    ruby.setKind("Precious stone");
    ruby.setPrice(100);
    const cSpellList spells;

    cPlayerState party;
    EXPECT_EQ(0, party.getAverageCharisma());
    const struct { std::vector<const cCreature*> inAction; int average, buy, sell; } cases[] = {
        {{&members[0]}, 10, 110, 90},
        {{&members[1]}, 18, 88, 108},
        {{&members[0], &members[1], &members[2]}, 14, 99, 99},
        {{}, 0, 137, 68},
    };
    for (const auto& c : cases)
    {
        party.updateAverageCharisma(c.inAction);
        EXPECT_EQ(c.average, party.getAverageCharisma());
        const int modifier = partyCharismaModifier(party.getAverageCharisma());
        EXPECT_EQ(c.buy, buyPrice(&ruby, nullptr, "Ruby", 1, modifier, spells)) << c.average;
        EXPECT_EQ(c.sell, sellPrice(&ruby, nullptr, 1, modifier, spells)) << c.average;
    }
}

}  // namespace
