// The weapon record: copies, finesse and reload speed.
#include <gtest/gtest.h>

#include <string>

#include "rules/creature.h"
#include "rules/weapon.h"

namespace {

TEST(WeaponRecord, CopiesCarryEffectsFlagsAndCaches)
{
    cWeapon w;
    w.setName("Blade");
    w.getEffects().push_back(cItemEffect("Weapon enchantment", "Keen", "Generic", 0));
    w.setCreatedInPlay(true);
    w.setSprite1("Graphics/Sprites/Modular/MainHand/Male/New_Dagger/Walk.png");
    w.ensureSpriteStyles();
    w.ensureGoblinSprite1();
    cWeapon copy = w;
    w.getEffect(0).setData("Vorpal");
    EXPECT_EQ("Keen", copy.getEffect(0).getData());
    EXPECT_TRUE(copy.isCreatedInPlay());
    EXPECT_TRUE(copy.isSpriteStylesKnown());
    EXPECT_TRUE(copy.isSprite1NewStyle());
    EXPECT_EQ("Graphics/Sprites/Modular/MainHand/Goblin/New_Dagger1/Walk.png", copy.getGoblinSprite1());
    copy = copy;
    EXPECT_EQ("Blade", copy.getName());
    w.setRangeIncrement(200);
    EXPECT_EQ(-56, w.getRangeIncrement());   // stored in 8 bits
}

TEST(WeaponRecord, FinesseAndReloadSpeed)
{
    auto withAttributes = [](const char* category, std::initializer_list<const char*> attributes) {
        cWeapon w;
        w.setCategory(category);
        for (const char* a : attributes)
            w.getEffects().push_back(cItemEffect("Weapon attribute", a, "Generic", 0));
        return w;
    };
    EXPECT_TRUE(withAttributes("Light weapon", {}).isFinesse());
    EXPECT_TRUE(withAttributes("One-handed weapon", {"Finesse weapon"}).isFinesse());
    EXPECT_FALSE(withAttributes("One-handed weapon", {"Reach weapon"}).isFinesse());
    EXPECT_FALSE(withAttributes("Ranged weapon", {}).isFinesse());

    cCreature plain;
    cCreature rapid;
    rapid.addFeat("[All] Rapid Reload", false);
    const struct { std::initializer_list<const char*> attributes; const char* speed; const char* rapidSpeed; } cases[] = {
        {{}, "free action", "free action"},
        {{"Reload speed move action"}, "move action", "free action"},
        {{"Reload speed full-round action"}, "full-round action", "move action"},
        {{"Reload speed move action", "Reload speed full-round action"}, "full-round action", "move action"},
    };
    for (const auto& c : cases)
    {
        const cWeapon bow = withAttributes("Ranged weapon", c.attributes);
        EXPECT_EQ(c.speed, bow.getReloadSpeed());
        EXPECT_EQ(c.speed, bow.getReloadSpeed(&plain));
        EXPECT_EQ(c.rapidSpeed, bow.getReloadSpeed(&rapid));
    }
}

}  // namespace
