// Armour Class against one attack, or the character sheet's: the breakdown
// list with its entries, the loss of the Dexterity bonus to an unseen
// attacker or a feint, the bonuses that count only against some attacks,
// cover and the penalty of a helpless defender.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

// The shield feats whose Armour Class bonus goes with the shield bonus.
const std::vector<const char*> kShieldFeats = {
    "[All] Shield Mastery",          "[All] Shield Expertise",
    "[All] Greater Two-Weapon Defence", "[All] Improved Two-Weapon Defence",
    "[All] Two-Weapon Defence",      "[All] Improved Two-Handed Weapon Defence",
    "[All] Two-Handed Weapon Defence"};

// Conditions under which a defender is easier to hit in melee.
const char* const kHelplessConditions[] = {"Decerebrated", "Halted", "Held",    "Paralysed",
                                           "Pinned",       "Prone",  "Sleeping"};

// Creature types against which Heroic Shield protects.
const std::vector<const char*> kHeroicShieldFoes = {"Dragon", "Outsider", "Undead"};

struct cCoverRow
{
    const char* name;
    int value;
};
const cCoverRow kCoverValues[] = {
    {"Soft Cover", 4}, {"Half Cover", 2}, {"Standard Cover", 4}, {"Improved Cover", 8}};

// What one computation knows of the attack.
struct cAttack
{
    bool touch = false;
    bool ranged = false;
    bool critical = false;
    bool denied = false;
    bool noShield = false;
    const cCreature* attacker = nullptr;
    bool attackerIsDragon = false;
};

// The effect's "data" names this very attack (or a critical confirmation).
bool isSituational(const cMagicEffect& e, const cAttack& attack)
{
    if (e.type != "Bonus" && e.type != "Penalty") return false;
    const char* const byKind[2][2] = {
        {"Armour Class Versus Melee Non-Touch Attacks", "Armour Class Versus Melee Touch Attacks"},
        {"Armour Class Versus Ranged Non-Touch Attacks", "Armour Class Versus Ranged Touch Attacks"}};
    return e.name == byKind[attack.ranged ? 1 : 0][attack.touch ? 1 : 0] ||
           (attack.critical && e.name == "Critical Confirmation Armour Class");
}

void addSituational(cModifierList& list, const cMagicEffect& e)
{
    addModifier(list, e.breakdownLabel(), e.type == "Bonus" ? e.amount : -std::abs(e.amount), e.helpTopic);
}

// A bonus or penalty to "Armour Class" itself: true when it was added.
bool addPlain(cModifierList& list, const cMagicEffect& e)
{
    if (e.name != "Armour Class") return false;
    if (e.type == "Bonus") addModifier(list, e.breakdownLabel(), e.amount, e.helpTopic);
    if (e.type == "Penalty") addModifier(list, e.breakdownLabel(), -e.amount, e.helpTopic);
    return true;
}

} // namespace

int cCreature::computeArmourClass(cGameServices* game, cCreature* attacker, bool touch, bool ranged, bool energy,
                                  bool incorporealAttacker, bool moving, const std::string& cover, bool critical,
                                  bool recomputeFirst, bool touchList)
{
    if (recomputeFirst) recompute(game, false, false, false, false, true, true);

    // Shield rules.
    const bool shieldWard = hasFeat("[All] Shield Ward") != 0;
    const bool noShield = hasConditionByName("No Shield Bonus To AC") != 0 ||
                          (incorporealAttacker && hasConditionByName("Ghost Ward Shield") == 0) || energy ||
                          (touch && !shieldWard);
    const bool shieldOnTouch = shieldWard && touch && !noShield;

    cAttack attack;
    attack.touch = touch;
    attack.ranged = ranged;
    attack.critical = critical;
    attack.noShield = noShield;
    attack.attacker = attacker;
    const std::string attackerType = attacker ? attacker->getCreatureType() : std::string();
    attack.attackerIsDragon = attackerType == "Dragon";

    // Loss of the Dexterity bonus. The recompute starts the reason afresh,
    // so the reason is written after it.
    derived_.dexDenialEffectFound = 0;
    if (loseDexterityBonus() == 0 && attacker != nullptr && attacker->hasConditionByName("Greater Invisibility") != 0 &&
        attacker->hasConditionByName("Glitterdust") == 0 && vision_.current != "Blindsight" &&
        vision_.current != "True Seeing" &&
        (ranged || (hasFeat("[All] Blind-Fight") == 0 && hasFeat("Uncanny Dodge", false, true) == 0)))
    {
        recompute(game, false, true, false, false, true, true);
        derived_.negatedDexReason = "Invisible Attacker";
        attack.denied = true;
    }
    if (attacker != nullptr && loseDexterityBonus() == 0 && isFeintedBy(attacker->getTag()))
    {
        recompute(game, false, false, true, false, true, true);
        derived_.negatedDexReason = "Feint";
        attack.denied = true;
    }
    if (loseDexterityBonus() != 0) attack.denied = true;

    // Bonuses that depend on this attacker.
    const std::string attackerAlignment = attacker ? attacker->getAlignment() : std::string();
    if (incorporealAttacker || !attackerAlignment.empty() || shieldOnTouch)
        buildBonusGroups(game, incorporealAttacker, attackerAlignment, shieldOnTouch);

    cModifierList& list = touchList ? touchArmourClassModifiers() : armourClassModifiers();
    clearModifierList(list);
    if (energy) {
        setModifierListBase(list, 43110);
        setModifierListName(list, "Energy Armour Class (" + getName() + ")");
    } else if (touch) {
        setModifierListBase(list, 41020);
        setModifierListName(list, "Touch Armour Class (" + getName() + ")");
    } else {
        setModifierListBase(list, 41005);
        setModifierListName(list, "Armour Class (" + getName() + ")");
    }
    addModifier(list, "Armour Class Base", 10, 41005);

    // Dexterity.
    const int dexterityBonus = dexterityModifier();
    if (attack.denied) {
        derived_.dexDenialEffectFound = 1;
        if (dexterityBonus > 0)
            addModifier(list, "Negated Dexterity bonus to AC (" + derived_.negatedDexReason + ")", 0, 133190);
        else if (dexterityBonus < 0)
            addModifier(list, "Dexterity modifier", dexterityBonus, 21080);
    } else {
        const cFlaggedInt restricted = findEffect("Restricted Dexterity Bonus To AC");
        const int limit = restricted.isSet() ? effectAt(restricted.getValue()).amount : 0;
        if (restricted.isSet() && limit < dexterityBonus)
            addModifier(list, "Dexterity Bonus To AC (Limited By Armour)", limit, 21080);
        else if (dexterityBonus != 0)
            addModifier(list, "Dexterity Bonus To AC", dexterityBonus, 21080);
        if (moving && hasFeat("[All] Mobility") != 0) addModifier(list, "Dodge Bonus From The Feat Mobility", 4, 31420);
        if (attacker != nullptr && !ranged && attacker->sizeCategory().current >= 4)
            if (const cSpecialAbility* dodge =
                    specialAbilities_.find("Dodge Bonus Versus Melee Attacks Of Large Creatures And Bigger"))
                addModifier(list, "Dodge Bonus Versus Melee Attacks Of Large Creatures", dodge->getDataByte(0), 22003);
    }

    // The effects the bonus groups count.
    for (const cEffectGroup& group : derived_.effectGroups)
    {
        const cMagicEffect* e = group.inForce();
        if (e == nullptr) continue;
        if (e->type == "Bonus") {
            std::vector<const char*> excluded;
            if (noShield) excluded.push_back("Shield");
            if (incorporealAttacker) {
                excluded.insert(excluded.end(), {"Natural Armour", "Natural Armour Enhancement"});
                if (hasConditionByName("Ghost Ward Armour") == 0) excluded.push_back("Armour");
            } else if (energy || touch) {
                excluded.insert(excluded.end(), {"Armour", "Armour (Force)"});
                if (energy || !shieldOnTouch) excluded.insert(excluded.end(), {"Shield", "Shield (Force)"});
                if (touch) excluded.insert(excluded.end(), {"Natural Armour", "Natural Armour Enhancement"});
            }
            if (textIsOneOf(e->bonusType, excluded)) continue;
        }
        if (isSituational(*e, attack)) addSituational(list, *e);
        addPlain(list, *e);
    }

    // Effects of the stacking bonus types, each on its own.
    const tStringList& stacking = stackingBonusTypesOf(game ? game : application_);
    for (const cMagicEffect& e : effects_)
    {
        if (!findStringInVector(e.bonusType, stacking)) continue;
        if (isSituational(e, attack)) addSituational(list, e);
        if (e.type == "Bonus" && e.name == "Armour Class Versus Dragons" && attack.attackerIsDragon)
            addModifier(list, e.breakdownLabel(), e.amount, e.helpTopic);
        if (e.type == "Condition" && e.name == "Reduced Difficulty Negative Levels")
            addModifier(list, "Negative Levels", -e.amount, 131077);
        if (e.name != "Armour Class") continue;
        if (e.type == "Bonus" && ((e.bonusType == "Dodge" && attack.denied) ||
                                  (noShield && textIsOneOf(e.originator, kShieldFeats))))
            continue;
        addPlain(list, e);
    }

    // A weapon set against a charge.
    if (attacker != nullptr && attacker->hasConditionByName("Charging") != 0)
        if (const cWeapon* weapon = equipment_.rightHandWeapon(currentModuleTables(game).weapons))
            if (weapon->hasEffect("Weapon attribute", "Bonus versus charging enemies"))
                addModifier(list, "Spear Versus Charging Enemy", 2, 44800);

    // Cover; Improved Precise Shot sees past it.
    if (!cover.empty() && (!ranged || attacker == nullptr || attacker->hasFeat("[All] Improved Precise Shot") == 0))
    {
        int value = 0;
        for (const cCoverRow& row : kCoverValues)
            if (cover == row.name) value = row.value;
        std::string name = cover;
        if (cover == "Soft Cover") {
            const cCreatureBattleQueries* battle = creatureBattleQueries(game);
            name += " (" + (battle ? battle->softCoverSource() : std::string()) + ")";
        }
        addModifier(list, name, value, 41014);
    }

    // A helpless defender in melee.
    if (!ranged) {
        const auto& h = kHelplessConditions;
        const cFlaggedInt helpless = findEffect(h[0], h[1], h[2], h[3], h[4], h[5], h[6]);
        if (helpless.isSet()) {
            const cMagicEffect& e = effectAt(helpless.getValue());
            addModifier(list, "Condition (" + e.name + ")", -4, e.helpTopic);
        }
    }

    if (const cMagicEffect* heroicShield = findMagicEffect("Heroic Shield"))
        if (attacker != nullptr && textIsOneOf(attackerType, kHeroicShieldFoes))
            addModifier(list, "Aura (Heroic Shield)", heroicShield->amount, 32388);

    const std::int32_t total = getModifierValueAt(list, 0);
    setModifierTotal(list, total);
    return total;
}
