#include "rules/domain_powers.h"

#include "base/arithmetic.h"
#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"

namespace {

const std::string kDomainFeatPrefix = "[Class] Domain Power ";

enum eDomainEffect
{
    kNoEffect,
    kTurningPoolAbility,  // uses come from the turning uses
    kDailyAbility,        // one use a day
    kSmiteUses,
    kFeatOfStrengthUses,
    kSpellSlots,
    kMaximumHitPoints,
};

struct cDomainRow
{
    const char* name;
    std::vector<const char*> feats;  // further feats, in grant order
    eDomainEffect effect;
    const char* ability;     // the spell-like ability's name
    const char* actionTime;  // "Free", "Move", "Standard", "Full"
};

// The further feats of Turning and Mysticism depend on the class and are
// granted in code.
const std::vector<cDomainRow>& domainRows()
{
    static const std::vector<cDomainRow> rows = {
        {"Smite", {"[All] Metamagic Empower"}, kSmiteUses, "", ""},
        {"Strength", {"[All] Metamagic Maximise"}, kFeatOfStrengthUses, "", ""},
        {"Weakness", {}, kTurningPoolAbility, "Weakness", "Standard"},
        {"Blood", {"[All] Augment Summoning"}, kTurningPoolAbility, "Life Drain", "Standard"},
        {"Wilting", {}, kTurningPoolAbility, "Wilting", "Standard"},
        {"Death", {"[All] Weapon Group Proficiency Picks"}, kDailyAbility, "Death Touch", "Standard"},
        {"Justice", {}, kTurningPoolAbility, "Summon Inevitable", "Full"},
        {"Aberration", {}, kTurningPoolAbility, "Summon Tentacled Horror", "Full"},
        {"Undeath", {}, kTurningPoolAbility, "Summon Ghoul Warrior", "Full"},
        {"Madness", {"[All] Iron Will"}, kTurningPoolAbility, "Confusion Touch", "Standard"},
        {"Paralysis", {}, kTurningPoolAbility, "Paralysing Touch", "Standard"},
        {"Disease", {"[All] Great Fortitude"}, kTurningPoolAbility, "Sickness Touch", "Standard"},
        {"Pandemonium", {"[All] Improved Escape From Paralysis"}, kDailyAbility, "Pandemonium", "Standard"},
        {"Blindness", {"[All] Blind-Fight"}, kDailyAbility, "Divine Light", "Standard"},
        {"Time", {"[All] Improved Initiative"}, kDailyAbility, "Time Trap", "Standard"},
        {"Celerity", {}, kDailyAbility, "Celerity", "Free"},
        {"Fire", {}, kDailyAbility, "Hellish Flames", "Standard"},
        {"Storm", {"[All] Weapon Group Proficiency Spears"}, kDailyAbility, "Thunderstorm", "Move"},
        {"Flux", {}, kNoEffect, "", ""},
        {"Banishment", {}, kNoEffect, "", ""},
        {"Destruction", {"[All] Weapon Group Proficiency Flails"}, kNoEffect, "", ""},
        {"Healing", {}, kNoEffect, "", ""},
        {"Devastation", {}, kNoEffect, "", ""},
        {"Life", {}, kNoEffect, "", ""},
        {"Curing", {}, kTurningPoolAbility, "Curing", "Standard"},
        {"Rejuvenation", {}, kDailyAbility, "Rejuvenation", "Standard"},
        {"Sun", {"[All] Improved Touch Attacks"}, kTurningPoolAbility, "Sun Bolt", "Standard"},
        {"Turning", {}, kNoEffect, "", ""},
        {"Silence", {"[All] Metamagic Still", "[All] Metamagic Silent", "[All] Metamagic Widen"}, kNoEffect, "", ""},
        {"Magic", {}, kSpellSlots, "", ""},
        {"Mysticism", {}, kNoEffect, "", ""},
        {"Disruption", {"[All] Improved Counterspell"}, kDailyAbility, "Disrupting Ray", "Free"},
        {"Protection", {}, kMaximumHitPoints, "", ""},
        {"Hunting",
         {"[All] Point Blank Shot", "[All] Precise Shot", "[All] Far Shot", "[All] Defensive Archery",
          "[All] Zen Archery", "[All] Weapon Group Proficiency Bows", "[All] Weapon Group Proficiency Crossbows"},
         kNoEffect, "", ""},
        {"War",
         {"[All] Weapon Group Proficiency Natural Weapons", "[All] Weapon Group Proficiency Light Swords",
          "[All] Weapon Group Proficiency One-Handed Swords", "[All] Weapon Group Proficiency Two-Handed Swords"},
         kNoEffect, "", ""},
        {"Metal", {"[All] Weapon Group Proficiency Hammers"}, kNoEffect, "", ""},
        {"Reach", {"[All] Extend Spell Range I", "[All] Extend Spell Range II", "[All] Extend Spell Range III"},
         kNoEffect, "", ""},
        {"Tactics",
         {"[All] Cleave", "[All] Great Cleave", "[All] Improved Grapple", "[All] Improved Bull Rush",
          "[All] Improved Draw", "[All] Combat Reflexes", "[All] Weapon Group Proficiency Axes"},
         kNoEffect, "", ""},
        {"Travel",
         {"[All] Dodge", "[All] Mobility", "[All] Improved Escape From Snares", "[All] Lightning Reflexes"}, kNoEffect,
         "", ""},
        {"Trickery",
         {"[All] Improved Trip", "[All] Improved Disarm", "[All] Improved Sunder", "[All] Improved Feint",
          "[All] Weapon Group Proficiency Reach Weapons"},
         kNoEffect, "", ""},
        {"Luck", {"[All] Die Hard", "[All] Death Spell Resistance"}, kNoEffect, "", ""},
    };
    return rows;
}

const cDomainRow* findDomain(const std::string& name)
{
    for (const cDomainRow& row : domainRows()) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

// The further feats a grant adds, in order (Turning and Mysticism by class).
std::vector<std::string> furtherFeatsToGrant(const cDomainRow& row, const std::string& className)
{
    std::vector<std::string> feats(row.feats.begin(), row.feats.end());
    const std::string name = row.name;
    if (name == "Turning") {
        feats.push_back("[All] Superior Concentration");
        if (className == "Cleric") feats.push_back("[Cleric] Extra Turning");
        if (className == "Bishop") feats.push_back("[Bishop] Extra Turning");
    } else if (name == "Mysticism") {
        if (className == "Cleric") {
            feats.push_back("[Cleric] Spell Focus");
            feats.push_back("[Cleric] Greater Spell Focus");
        }
        if (className == "Bishop") {
            feats.push_back("[Bishop] Spell Focus");
            feats.push_back("[Bishop] Greater Spell Focus");
        }
        feats.push_back("[All] Spell Penetration");
    }
    return feats;
}

// Every further feat a revoke removes, whatever the class.
std::vector<std::string> furtherFeatsToRevoke(const cDomainRow& row)
{
    std::vector<std::string> feats(row.feats.begin(), row.feats.end());
    const std::string name = row.name;
    if (name == "Turning") {
        feats = {"[All] Superior Concentration", "[Cleric] Extra Turning", "[Bishop] Extra Turning"};
    } else if (name == "Mysticism") {
        feats = {"[Cleric] Spell Focus", "[Cleric] Greater Spell Focus", "[Bishop] Spell Focus",
                 "[Bishop] Greater Spell Focus", "[All] Spell Penetration"};
    }
    return feats;
}

bool hasAnySpellLikeAbility(const cCreature& creature)
{
    for (const cSpecialAbility& ability : creature.specialAbilities().abilities) {
        if (ability.name == "Spell Like Ability") return true;
    }
    return false;
}

// Castings per day of spell levels 1 to 6 move by 2, 2, 2, 1, 1, 1 (sign from
// direction) where the slot list reaches; then every level is refilled up to
// the highest castable level and emptied above it.
void changeMagicDomainSlots(cCreature& creature, int direction)
{
    auto& slots = creature.spellSlots();
    static const int kAmounts[6] = {2, 2, 2, 1, 1, 1};
    for (std::size_t level = 0; level < 6 && level < slots.size(); ++level)
        slots[level].spellSlotAddToPerDay(direction * kAmounts[level]);
    const int highest = maxSpellLevel(creature, false);
    for (std::size_t level = 0; level < slots.size(); ++level)
        slots[level].remaining = static_cast<int>(level) + 1 <= highest ? slots[level].perDay : 0;
}

void grantSpecialEffect(cCreature& creature, const cDomainRow& row, int turning, int turnRemaining, int level)
{
    cSpecialAbilityList& abilities = creature.specialAbilities();
    switch (row.effect) {
    case kTurningPoolAbility:
        abilities.addSpellLikeAbility(row.ability, turning, turnRemaining, level, row.actionTime, false, true, true);
        raiseProperty(creature, "Use spell-like ability %", 40);
        break;
    case kDailyAbility:
        abilities.addSpellLikeAbility(row.ability, 1, 1, level, row.actionTime, false, true, true);
        raiseProperty(creature, "Use spell-like ability %", 40);
        break;
    case kSmiteUses:
        setSmiteUses(abilities, nullptr, turning, true, false, false);
        setPropertyOverwrite(creature, "Use smite %", "100");
        break;
    case kFeatOfStrengthUses:
        abilities.setFeatOfStrengthUses(turning, true);
        setPropertyOverwrite(creature, "Use feat of strength %", "100");
        break;
    case kSpellSlots:
        changeMagicDomainSlots(creature, +1);
        break;
    case kMaximumHitPoints:
        creature.maxHitPoints().base += 4;
        break;
    case kNoEffect:
        break;
    }
}

void revokeSpecialEffect(cCreature& creature, const cDomainRow& row)
{
    cSpecialAbilityList& abilities = creature.specialAbilities();
    switch (row.effect) {
    case kTurningPoolAbility:
    case kDailyAbility:
        abilities.remove("Spell Like Ability", row.ability);
        if (!hasAnySpellLikeAbility(creature)) removeProperty(creature, "Use spell-like ability %");
        break;
    case kSmiteUses:
        abilities.remove("Smite", "");
        removeProperty(creature, "Use smite %");
        break;
    case kFeatOfStrengthUses:
        abilities.remove("Feat Of Strength", "");
        removeProperty(creature, "Use feat of strength %");
        break;
    case kSpellSlots:
        changeMagicDomainSlots(creature, -1);
        break;
    case kMaximumHitPoints:
        creature.maxHitPoints().base -= 4;
        break;
    case kNoEffect:
        break;
    }
}

}  // namespace

const std::vector<std::string>& domainNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const cDomainRow& row : domainRows()) list.push_back(row.name);
        return list;
    }();
    return names;
}

void applyDomainPower(cCreature& creature, const std::string& domain, bool grant, std::vector<std::string>* addedFeats)
{
    if (addedFeats) addedFeats->clear();
    const int turning = creature.applyTurningAndDomainPowers(false, 0, false);
    const int turnRemaining = creature.specialAbilities().getTurnUndeadRemaining();
    const int level = creature.classLevel().base;

    std::string name = domain;
    if (domain.size() >= kDomainFeatPrefix.size() + 1 && domain.compare(0, kDomainFeatPrefix.size(), kDomainFeatPrefix) == 0)
        name = domain.substr(kDomainFeatPrefix.size());
    const cDomainRow* row = findDomain(name);
    if (!row) return;
    const bool madness = name == "Madness";

    if (grant) {
        creature.addFeat(kDomainFeatPrefix + name, true);
        const auto addFurther = [&] {
            for (const std::string& feat : furtherFeatsToGrant(*row, creature.getClassName())) {
                if (creature.addFeat(feat, true) == 1 && addedFeats) addedFeats->push_back(feat);
            }
        };
        if (!madness) addFurther();
        grantSpecialEffect(creature, *row, turning, turnRemaining, level);
        if (madness) addFurther();
    } else {
        creature.removeFeat(kDomainFeatPrefix + name, true);
        if (!madness) {
            for (const std::string& feat : furtherFeatsToRevoke(*row)) creature.removeFeat(feat, true);
        }
        revokeSpecialEffect(creature, *row);
        if (madness) creature.removeFeat("[All] Iron Will", true);
    }
}

int cCreature::applyTurningAndDomainPowers(bool grantDomainPowers, std::int32_t extraUses, bool resetUsesLeft)
{
    std::int64_t uses = charisma_.base / 2 - 4;
    if (uses <= 0) uses = 1;
    if (hasFeat("Extra Turning", false, true)) uses += 2;
    if (extraUses > 0) uses += extraUses;
    const int turning = byteCount(uses);

    cSpecialAbilityList& abilities = specialAbilities();
    if (grantDomainPowers) {
        const int level = classLevel_.base;
        for (const cDomainRow& row : domainRows()) {
            if (hasFeat(kDomainFeatPrefix + row.name) == 0) continue;
            switch (row.effect) {
            case kSmiteUses:
                setSmiteUses(abilities, nullptr, turning, resetUsesLeft, false, false);
                setPropertyOverwrite(*this, "Use smite %", "100");
                break;
            case kFeatOfStrengthUses:
                abilities.setFeatOfStrengthUses(turning, resetUsesLeft);
                setPropertyOverwrite(*this, "Use feat of strength %", "100");
                break;
            case kTurningPoolAbility:
            case kDailyAbility: {
                const int perDay = row.effect == kDailyAbility ? 1 : turning;
                abilities.addSpellLikeAbility(row.ability, perDay, perDay, level, row.actionTime, true, resetUsesLeft,
                                              false);
                raiseProperty(*this, "Use spell-like ability %", 40);
                break;
            }
            default:
                break;
            }
        }
    }

    if (cSpecialAbility* turnUndead = abilities.find("Turn Undead")) {
        turnUndead->setDataByte(0, turning);
        if (resetUsesLeft || turnUndead->getDataByte(1) > turning) turnUndead->setDataByte(1, turning);
    }
    return turning;
}
