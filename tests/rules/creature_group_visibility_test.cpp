#include <gtest/gtest.h>

#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

void addCreature(cCreatureList& list, const std::string& tag, const std::string& group, const std::string& leader,
                 int shown)
{
    cCreature c;
    c.setTag(tag);
    c.setGroupName(group);
    c.setLeaderTag(leader);
    c.setStateByte(shown);
    list.creatures().push_back(c);
}

} // namespace

TEST(CreatureGroupVisibility, TogglingHidesTheLeaderAndItsFollowersOnly)
{
    cCreatureList list;
    addCreature(list, "Orc1", "Orcs", "Orc1", 1);
    addCreature(list, "Orc2", "Orcs", "Orc1", 1);
    addCreature(list, "Orc3", "Orcs", "Boss", 1); // same group, another leader
    addCreature(list, "Boss", "Guards", "Boss", 1);
    std::uint8_t newValue = 9;
    toggleGroupShown(list, "Orcs", &newValue);
    EXPECT_EQ(0, newValue);
    EXPECT_EQ(0, list.at(0)->getStateByte());
    EXPECT_EQ(0, list.at(1)->getStateByte());
    EXPECT_EQ(1, list.at(2)->getStateByte());
    EXPECT_EQ(1, list.at(3)->getStateByte());
    toggleGroupShown(list, "Orcs", nullptr);
    EXPECT_EQ(1, list.at(1)->getStateByte());

    newValue = 9;
    toggleGroupShown(list, "Nobody", &newValue);
    EXPECT_EQ(9, newValue);
}
