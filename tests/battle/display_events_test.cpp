// Display events: the queues answer their default event outside the queued
// events, a queued event starts a display only when none runs, the view
// follows the event's creature, the frames per event kind, the creature on a
// square and the sound of an attack outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_services.h"
#include "battle/battle_state.h"
#include "map/creature_token.h"
#include "rules/creature.h"
#include "rules/weapon.h"

namespace {

cDamageEvent eventOf(const char* kind, std::int32_t amount, cCreature* creature = nullptr, std::int32_t frames = 0)
{
    cDamageEvent e;
    e.setKind(kind);
    e.setAmount(amount);
    e.setCreature(creature);
    e.setDisplayFrames(frames);
    return e;
}

class ViewServices : public cBattleServices {
public:
    cViewArea view{0, 0, 1000, 700};
    std::vector<cCreature*> centredOn;
    std::vector<bool> listShown;
    void advanceClockOneRound() override {}
    void refreshCombatLogBox() override {}
    void showCombatActions(bool show) override { listShown.push_back(show); }
    bool getMapView(cViewArea& area) const override
    {
        area = view;
        return true;
    }
    void centreViewOn(cCreature& creature) override { centredOn.push_back(&creature); }
    cCreature* findTokenCreatureAtSquare(int, int, const cCreature*) const override { return nullptr; }
};

}  // namespace

TEST(DamageEventQueue, LookUpsNeverLeaveTheQueue)
{
    cDamageEventQueue queue;
    EXPECT_EQ(queue.current().getKind(), "Damage None");
    EXPECT_EQ(queue.previousEvent().getKind(), "Damage None");
    queue.append(eventOf("Damage Fire", 5));
    queue.append(eventOf("Damage Cold", 0));
    queue.append(eventOf("Damage Acid", 3));

    const struct {
        std::int32_t index;
        const char* current;
        const char* previous;
        bool currentAmount, nextAmount, atEnd;
    } cases[] = {
        {-2, "Damage None", "Damage None", false, false, false},
        {-1, "Damage None", "Damage None", false, true, false},
        {0, "Damage Fire", "Damage None", true, false, false},
        {1, "Damage Cold", "Damage Fire", false, true, false},
        {2, "Damage Acid", "Damage Cold", true, false, false},
        {3, "Damage None", "Damage Acid", false, false, true},
        {40, "Damage None", "Damage None", false, false, true},
    };
    for (const auto& c : cases) {
        queue.setIndex(c.index);
        EXPECT_EQ(queue.current().getKind(), c.current) << c.index;
        EXPECT_EQ(queue.previousEvent().getKind(), c.previous) << c.index;
        EXPECT_EQ(queue.currentHasAmount(), c.currentAmount) << c.index;
        EXPECT_EQ(queue.nextHasAmount(), c.nextAmount) << c.index;
        EXPECT_EQ(queue.isAtEnd(), c.atEnd) << c.index;
    }
    // Playing the queue in order, then stepping back below the start.
    queue.setIndex(0);
    std::vector<std::string> played;
    while (!queue.isAtEnd()) {
        played.push_back(queue.current().getKind());
        queue.next();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Damage Fire", "Damage Cold", "Damage Acid"}));
    for (int i = 0; i < 5; ++i)
        queue.previous();
    EXPECT_EQ(queue.current().getKind(), "Damage None");

    // A write through an index outside the queue reaches no event, nor the default one.
    queue.event(7).setKind("Damage Scribble");
    EXPECT_EQ(queue.event(7).getKind(), "Damage None");
    EXPECT_EQ(queue.getDefaultEvent().getKind(), "Damage None");

    queue.clear();
    EXPECT_EQ(queue.size(), 0);
    EXPECT_EQ(queue.getIndex(), 0);
    EXPECT_EQ(queue.current().getKind(), "Damage None");
    queue.queueNoDamageEvent(nullptr, 45);
    EXPECT_EQ(queue.current().getKind(), "Damage None");
    EXPECT_EQ(queue.current().getDisplayFrames(), 45);
}

TEST(DamageEventQueue, QueuingStartsADisplayOnlyWhenNoneRuns)
{
    cCreature first, second;
    cBattleState battle;
    cDamageEventQueue& queue = battle.getDamageEventQueue();
    // Without a battle state the event is only appended.
    queueDamageEvent(queue, "Damage Fire", 6, &first, 30, "Fire.wav", false, nullptr, "", "");
    EXPECT_FALSE(battle.isDisplayPending());
    EXPECT_EQ(battle.getMarkedCreature(), nullptr);

    queueDamageEvent(queue, "Damage Cold", 4, &second, 40, "", false, &battle, "Chilled", "");
    EXPECT_TRUE(battle.isDisplayPending());
    EXPECT_EQ(battle.getDisplayTimer(), 30);  // the event at the current index
    EXPECT_EQ(battle.getMarkedCreature(), &first);

    // While the display runs a later event waits its turn.
    queue.next();
    battle.startDisplayEvent(false);
    EXPECT_EQ(battle.getDisplayTimer(), 40);
    EXPECT_EQ(battle.getMarkedCreature(), &second);
    ASSERT_EQ(second.floatingTexts().size(), 1u);
    EXPECT_EQ(second.floatingTexts()[0].text, "Chilled");
    EXPECT_EQ(second.floatingTexts()[0].framesLeft, battle.getTurnStartDelayFrames());
    queueDamageEvent(queue, "Damage Acid", 2, &first, 50, "", false, &battle, "", "");
    EXPECT_EQ(battle.getDisplayTimer(), 40);
    EXPECT_EQ(battle.getMarkedCreature(), &second);
    EXPECT_EQ(queue.size(), 3);
    EXPECT_EQ(queue.event(2).getKind(), "Damage Acid");
}

TEST(DisplayEvents, TheViewFollowsACreatureNearItsEdge)
{
    // View 1000 x 700 at the origin: centre (500, 350).
    const cViewArea view{0, 0, 1000, 700};
    const struct {
        std::int32_t x, y;
        bool follow;
    } cases[] = {
        {600, 650, true},    // 100 right, 300 below, 50 from the lower edge
        {600, 620, false},   // 80 from the edge
        {690, 540, false},   // within 192 of the centre both ways
        {-10, 350, true},    // outside the view
        {500, 69, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cBattleState::viewMustFollow(view, c.x, c.y), c.follow) << c.x << "," << c.y;

    ViewServices services;
    cBattleState battle;
    battle.setServices(&services);
    cCreature far, near;
    far.squareSize().current = 1;
    far.setPixelX(600 - 31);
    far.setPixelY(650 - 31);
    near.squareSize().current = 1;
    near.setPixelX(469);
    near.setPixelY(319);
    battle.getDamageEventQueue().append(eventOf("Damage Fire", 1, &near));
    battle.startDisplayEvent(false);
    EXPECT_TRUE(services.centredOn.empty());
    battle.startDisplayEvent(true);
    EXPECT_EQ(services.centredOn, (std::vector<cCreature*>{&near}));
    battle.getDamageEventQueue().clear();
    battle.getDamageEventQueue().append(eventOf("Damage Fire", 1, &far));
    battle.startDisplayEvent(false);
    EXPECT_EQ(services.centredOn, (std::vector<cCreature*>{&near, &far}));

    battle.setFullRefreshRequested(false);
    battle.refreshGameScreen(false);
    EXPECT_FALSE(battle.isFullRefreshRequested());
    battle.refreshGameScreen(true);
    EXPECT_TRUE(battle.isFullRefreshRequested());
    EXPECT_EQ(services.listShown, (std::vector<bool>{false, true}));
}

TEST(DisplayEvents, FramesByKindFollowTheTimings)
{
    cBattleState battle;
    const struct {
        const char* kind;
        std::int32_t frames;
    } cases[] = {
        {"Damage Awakened", 48},     {"Damage Red Sparkle", 48}, {"Damage Asleep", 28},
        {"On area: particles", 28},  {"On targets: explosion", 54}, {"On area: gas", 100},
        {"On area: lightning", 44},  {"On area: runic pentagram", 100}, {"On area: rings", 50},
        {"On area: cloud", 100},     {"Damage Fire", 45},        {"damage awakened", 45},
    };
    for (const auto& c : cases)
        EXPECT_EQ(battle.getEffectDisplayFrames(c.kind), c.frames) << c.kind;
    // The combat-speed options write the row of timings.
    const std::int32_t ultra[] = {60, 14, 30, 7, 12, 9, 12, 7, 12, 6, 12};
    std::copy(std::begin(ultra), std::end(ultra), battle.getAnimationDelays());
    EXPECT_EQ(battle.getEffectDisplayFrames("Damage Awakened"), 12);
    EXPECT_EQ(battle.getEffectDisplayFrames("On area: rings"), 6);
    EXPECT_EQ(battle.getEffectDisplayFrames("Damage Fire"), 14);
    EXPECT_EQ(battle.getTurnStartDelayFrames(), 60);
    EXPECT_EQ(battle.getTokenHighlightValue(), 30);
}

TEST(DisplayEvents, CreatureAtASquareInCombat)
{
    cCreature big, small, hidden;
    cCreatureToken token;
    for (cCreature* c : {&big, &small, &hidden}) {
        c->setStateByte(1);
        c->setMapToken(&token);
        c->squareSize().current = 1;
    }
    big.squareSize().current = 2;
    big.setGridX(4);
    big.setGridY(6);
    small.setGridX(5);
    small.setGridY(7);
    hidden.setGridX(4);
    hidden.setGridY(6);
    hidden.setStateByte(0);

    cBattleState battle;
    battle.setInCombat(true);
    battle.getCombatants() = {cCombatant("hidden", &hidden), cCombatant("big", &big), cCombatant("small", &small),
                              cCombatant("big again", &big)};
    EXPECT_EQ(battle.getCreatureAtSquare(4, 6, nullptr, nullptr), &big);
    EXPECT_EQ(battle.getCreatureAtSquare(6, 6, nullptr, nullptr), nullptr);
    EXPECT_EQ(battle.getCreatureAtSquare(5, 7, &big, nullptr), &small);
    std::vector<cCreature*> list = {&hidden};
    EXPECT_EQ(battle.getCreatureAtSquare(5, 7, nullptr, &list), &big);
    EXPECT_EQ(list, (std::vector<cCreature*>{&big, &small}));  // each creature once

    const struct {
        std::int32_t column, row, count;
    } counts[] = {{4, 6, 2}, {5, 6, 2}, {4, 7, 2}, {5, 7, 3}, {6, 6, 0}, {3, 6, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(battle.countCombatantsAt(c.column, c.row), c.count) << c.column << "," << c.row;
    small.setMapToken(nullptr);
    EXPECT_EQ(battle.countCombatantsAt(5, 7), 2);
}

TEST(AttackOutcome, SoundOfTheOutcome)
{
    cWeapon sword, club, odd, bow;
    sword.setDamageType("Slashing");
    club.setDamageType("Bludgeoning");
    odd.setDamageType("Fire");
    bow.setDamageType("Piercing");
    const struct {
        cWeapon* weapon;
        bool ranged;
        const char* outcome;
        const char* attack;
        const char* sound;
    } cases[] = {
        {&bow, true, "Hit", "", "Hit by arrow.wav"},
        {&bow, true, "Missed Due To Dodge", "", "Missed by arrow.wav"},
        {nullptr, true, "Hit", "Bite", "Hit by claw.wav"},
        {&sword, false, "Missed Due To Dodge", "", "Missed by dodging.wav"},
        {&sword, false, "Missed Due To Shield Or Armour", "", "Missed by shield or armour.wav"},
        {nullptr, false, "Missed Due To Natural Armour", "", "Missed by natural armour.wav"},
        {&club, false, "Hit Absorbed By Damage Reduction", "", "Missed by natural armour.wav"},
        {&sword, false, "Hit", "", "Hit by slashing.wav"},
        {&club, false, "Hit", "", "Hit by bludgeoning.wav"},
        {&bow, false, "Hit", "", "Hit by piercing.wav"},
        {&odd, false, "Hit", "", ""},
        {nullptr, false, "Hit", "Claw", "Hit by claw.wav"},
        {nullptr, false, "Hit", "Sting", "Hit by piercing.wav"},
        {nullptr, false, "Hit", "Tail slap", "Hit by slam.wav"},
        {nullptr, false, "Hit", "Pincer", "Hit by slashing.wav"},
        {nullptr, false, "Missed", "", ""},
        {nullptr, false, "None", "", ""},
        {nullptr, false, "", "", ""},
    };
    cBattleState battle;
    for (const auto& c : cases) {
        battle.setAttackOutcomeDisplay(c.weapon, c.ranged, c.outcome, c.attack, false);
        EXPECT_TRUE(battle.getAttackOutcomeDisplay().isPending());
        EXPECT_EQ(cBattleState::attackSoundFor(battle.getAttackOutcomeDisplay()), c.sound) << c.outcome << c.attack;
        battle.playAttackSound(nullptr);
        // Played outcomes clear the record; "None" and "" leave it.
        EXPECT_EQ(battle.getAttackOutcomeDisplay().isPending(),
                  std::string(c.outcome).empty() || std::string(c.outcome) == "None")
            << c.outcome;
    }
}
