// What a creature wears and holds, as magic effects lasting until the item is
// removed: the effects of items, weapons, armour and shields in fitting slots,
// the Armour Class of armour and shields, the defence feats of two weapons or
// one two-handed weapon, and the shield's bull rush bonus.
#include <cstring>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/feat_values.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/item_effect.h"
#include "rules/item_table.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"
#include "rules/rules_data_lists.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

struct cTextPair
{
    const char* key;
    const char* value;
};

// The origin of an item's effect, by the slot it lies in.
const cTextPair kSlotOrigins[] = {
    {"Ammunition", "Ammunition item"},   {"Arms", "Arms item"},
    {"Back", "Back item"},               {"Feet", "Feet item"},
    {"Head", "Head item"},               {"Left finger", "Left finger item"},
    {"Left hand", "Left hand item"},     {"Neck", "Neck item"},
    {"Ranged weapon", "Ranged item"},    {"Right finger", "Right finger item"},
    {"Right hand", "Right hand item"},   {"Torso", "Torso item"},
    {"Waist", "Waist item"},
};

// The effect type an item effect kind gives.
const cTextPair kKindTypes[] = {
    {"Give ability increase", "Ability Increase"},
    {"Give ability reduction", "Ability Reduction"},
    {"Give condition", "Condition"},
    {"Give damage reduction", "Damage Reduction"},
    {"Give energy damage reduction", "Energy Damage Reduction"},
    {"Give energy resistance", "Energy Resistance"},
    {"Give energy vulnerability", "Energy Vulnerability"},
    {"Give extra spell slot", "Extra Spell Slot"},
    {"Give free feat", "Free Feat"},
    {"Give immunity", "Immunity"},
    {"Give bonus", "Bonus"},
    {"Give penalty", "Penalty"},
};

// The weapon attributes of a main-hand weapon that become bonuses, and their names.
const cTextPair kAttributeBonuses[] = {
    {"Bonus to awesome blow rolls", "Awesome Blow Rolls"},
    {"Bonus to bull rush rolls", "Bull Rush Rolls"},
    {"Bonus to disarm rolls", "Disarm Rolls"},
    {"Bonus to feint rolls", "Feint Rolls"},
    {"Bonus to grapple rolls", "Grapple Rolls"},
    {"Bonus to sunder rolls", "Sunder Rolls"},
    {"Bonus to trip rolls", "Trip Rolls"},
};

const char* lookUp(const cTextPair* begin, const cTextPair* end, const std::string& key)
{
    for (const cTextPair* row = begin; row != end; ++row)
        if (key == row->key) return row->value;
    return nullptr;
}

template <std::size_t N>
const char* lookUp(const cTextPair (&table)[N], const std::string& key)
{
    return lookUp(table, table + N, key);
}

using rulesdata::cNamedTopic;

// Help topics of item effects by the name they affect.
const cNamedTopic kNameTopics[] = {
    {"Maximum Hit Points", 21030},
    {"Maximum Hit Points Per Level", 21030},
    {"Armour Class", 41005},
    {"Armour Class Versus Melee Non-Touch Attacks", 41005},
    {"Armour Class Versus Ranged Non-Touch Attacks", 41005},
    {"Armour Class Versus Melee Touch Attacks", 41005},
    {"Armour Class Versus Ranged Touch Attacks", 41005},
    {"Attack Rolls", 41003},
    {"Melee Attack Rolls", 41003},
    {"Ranged Attack Rolls", 41003},
    {"Melee Non-Touch Attack Rolls", 41003},
    {"Ranged Non-Touch Attack Rolls", 41003},
    {"Melee Touch Attack Rolls", 41003},
    {"Ranged Touch Attack Rolls", 41003},
    {"Natural Weapon Attack Rolls", 41003},
    {"Manufactured Weapon Attack Rolls", 41003},
    {"Damage Rolls", 41004},
    {"Melee Damage Rolls", 41004},
    {"Ranged Damage Rolls", 41004},
    {"Natural Weapon Damage Rolls", 41004},
    {"Manufactured Weapon Damage Rolls", 41004},
    {"Saving Throws", 21140},
    {"Reflex Saving Throws", 21140},
    {"Fortitude Saving Throws", 21140},
    {"Willpower Saving Throws", 21140},
    {"Speed", 41006},
    {"Critical Confirmation Attack Rolls", 43020},
    {"Critical Confirmation Armour Class", 43020},
    {"Maximum Power Points", 21035},
    {"Maximum Bard Uses", 23050},
    {"Maximum Life Drain Uses", 38010},
    {"Maximum Rage Uses", 23040},
    {"Maximum Stunning Fist Uses", 23100},
    {"Maximum Blinding Strike Uses", 23095},
    {"Maximum Smite Uses", 38520},
    {"Maximum Turn Undead Uses", 42400},
    {"Maximum Draw Upon Spirit Animal Uses", 23900},
    {"Spell Resistance", 38530},
    {"Ability Checks", 21250},
    {"Concentration Checks", 41021},
    {"Initiative Checks", 41007},
    {"Bull Rush Rolls", 42140},
    {"Disarm Rolls", 42160},
    {"Feint Rolls", 42162},
    {"Grapple Rolls", 42170},
    {"Sunder Rolls", 42220},
    {"Trip Rolls", 42163},
    {"Strength", 21070},
    {"Dexterity", 21080},
    {"Constitution", 21090},
    {"Intelligence", 21100},
    {"Wisdom", 21110},
    {"Charisma", 21120},
};

// Help topics by effect type when the name has none ("Condition" asks the rules).
const cNamedTopic kTypeTopics[] = {
    {"Damage Reduction", 38360},
    {"Energy Damage Reduction", 38120},
    {"Energy Resistance", 38120},
    {"Energy Vulnerability", 38120},
    {"Immunity", 38120},
    {"Extra Spell Slot", 42020},
    {"Free Feat", 30000},
};

constexpr int kDefaultHelpTopic = 10000;
constexpr int kUnchanged = -1;

template <std::size_t N>
const cNamedTopic* topicRow(const cNamedTopic (&table)[N], const std::string& name)
{
    for (const cNamedTopic& row : table)
        if (name == row.name) return &row;
    return nullptr;
}

// Armour and shield enchantments; a null text or kUnchanged keeps the item
// effect's own bonus type or amount. energyArmour: +10 with "Improved Energy
// Resistance Armour".
struct cArmourEnchantment
{
    const char* enchantment;
    const char* type;
    const char* name;
    const char* bonusType;
    int amount;
    int helpTopic;
    bool energyArmour;
};

const cArmourEnchantment kArmourEnchantments[] = {
    {"Greater Defending", "Bonus", "Armour Class", "Shield", 4, 43100, false},
    {"Defending", "Bonus", "Armour Class", "Shield", 2, 43400, false},
    {"Fortification I", "Condition", "Fortification", "Magic", 25, 43640, false},
    {"Fortification II", "Condition", "Fortification", "Magic", 75, 43640, false},
    {"Fortification III", "Condition", "Fortification", "Magic", 100, 43640, false},
    {"Bravery", "Condition", "Armour Of Bravery", "Magic", 1, 43670, false},
    {"Greater Bravery", "Condition", "Armour Of Bravery", "Magic", 2, 43680, false},
    {"Invulnerability", "Damage Reduction", "Magic", nullptr, 5, 43650, false},
    {"Greater Invulnerability", "Damage Reduction", "Magic", nullptr, 10, 43660, false},
    {"Quickness", "Bonus", "Speed", "Generic", 5, 43690, false},
    {"Greater Quickness", "Bonus", "Speed", "Generic", 10, 43700, false},
    {"Red", "Immunity", "Fire", "Magic", 3, 43710, false},
    {"Green", "Immunity", "Acid", "Magic", 3, 43720, false},
    {"Blue", "Immunity", "Electricity", "Magic", 3, 43730, false},
    {"White", "Immunity", "Cold", "Magic", 3, 43750, false},
    {"Black", "Immunity", "Negative Energy", "Magic", 3, 43760, false},
    {"Acid Resistance I", "Energy Damage Reduction", "Acid", "Magic", 10, 43770, true},
    {"Acid Resistance II", "Energy Damage Reduction", "Acid", "Magic", 20, 43770, true},
    {"Acid Resistance III", "Energy Damage Reduction", "Acid", "Magic", 30, 43770, true},
    {"Cold Resistance I", "Energy Damage Reduction", "Cold", "Magic", 10, 43780, true},
    {"Cold Resistance II", "Energy Damage Reduction", "Cold", "Magic", 20, 43780, true},
    {"Cold Resistance III", "Energy Damage Reduction", "Cold", "Magic", 30, 43780, true},
    {"Electricity Resistance I", "Energy Damage Reduction", "Electricity", "Magic", 10, 43790, true},
    {"Electricity Resistance II", "Energy Damage Reduction", "Electricity", "Magic", 20, 43790, true},
    {"Electricity Resistance III", "Energy Damage Reduction", "Electricity", "Magic", 30, 43790, true},
    {"Fire Resistance I", "Energy Damage Reduction", "Fire", "Magic", 10, 43800, true},
    {"Fire Resistance II", "Energy Damage Reduction", "Fire", "Magic", 20, 43800, true},
    {"Fire Resistance III", "Energy Damage Reduction", "Fire", "Magic", 30, 43800, true},
    {"Sonic Resistance I", "Energy Damage Reduction", "Sonic", "Magic", 10, 43810, true},
    {"Sonic Resistance II", "Energy Damage Reduction", "Sonic", "Magic", 20, 43810, true},
    {"Sonic Resistance III", "Energy Damage Reduction", "Sonic", "Magic", 30, 43810, true},
    {"Spell Resistance I", "Condition", "Spell Resistance", "Magic", 17, 43820, false},
    {"Spell Resistance II", "Condition", "Spell Resistance", "Magic", 22, 43820, false},
    {"Spell Resistance III", "Condition", "Spell Resistance", "Magic", 27, 43820, false},
    {"Vitality I", "Bonus", "Maximum Hit Points", "Generic", 10, 43830, false},
    {"Vitality II", "Bonus", "Maximum Hit Points", "Generic", 20, 43830, false},
    {"Vitality III", "Bonus", "Maximum Hit Points", "Generic", 30, 43830, false},
    {"Fire Defence", "Condition", "Fire Armour", nullptr, kUnchanged, 43840, false},
    {"Greater Fire Defence", "Condition", "Greater Fire Armour", nullptr, kUnchanged, 43850, false},
    {"Cold Defence", "Condition", "Cold Armour", nullptr, kUnchanged, 43860, false},
    {"Greater Cold Defence", "Condition", "Greater Cold Armour", nullptr, kUnchanged, 43870, false},
    {"Electricity Defence", "Condition", "Electricity Armour", nullptr, kUnchanged, 43880, false},
    {"Greater Electricity Defence", "Condition", "Greater Electricity Armour", nullptr, kUnchanged, 43890, false},
    {"Acid Defence", "Condition", "Acid Armour", nullptr, kUnchanged, 43920, false},
    {"Greater Acid Defence", "Condition", "Greater Acid Armour", nullptr, kUnchanged, 43930, false},
    {"Death Ward", "Immunity", "Death", nullptr, 1, 43940, false},
    {"Resilient", "Immunity", "Disintegration", nullptr, 1, 43950, false},
    {"Spiked", "Condition", "Spiked Armour", nullptr, 1, 43960, false},
    {"Draconic", "Bonus", "Armour Class Versus Dragons", "Circumstance", 2, 43970, false},
    {"Arrow Protection", "Bonus", "Armour Class Versus Ranged Non-Touch Attacks", "Circumstance", 2, 43980, false},
    {"Mirror", "Bonus", "Armour Class Versus Ranged Touch Attacks", "Circumstance", 2, 43990, false},
    // The name depends on the slot: a shield's ward in the "Left hand".
    {"Ghost Ward", "Condition", "Ghost Ward Armour", nullptr, kUnchanged, 44010, false},
};

const cArmourEnchantment* armourEnchantment(const std::string& data)
{
    for (const cArmourEnchantment& row : kArmourEnchantments)
        if (data == row.enchantment) return &row;
    return nullptr;
}

// The help topic of an item effect: by the name it affects, else by its type.
int itemEffectHelpTopic(const std::string& type, const std::string& name, const cRulesData* rules)
{
    if (const cNamedTopic* row = topicRow(kNameTopics, name)) return row->topic;
    if (type == "Condition") {
        if (rules)
            if (const cEffectDefinition* condition = stringMapFind(rules->conditionTable(), name))
                return condition->getHelpTopic();
        return kDefaultHelpTopic;
    }
    if (const cNamedTopic* row = topicRow(kTypeTopics, type)) return row->topic;
    return kDefaultHelpTopic;
}

int globeOfInvulnerabilityAmount(float hitDice)
{
    const int dice = static_cast<int>(hitDice);
    if (dice <= 10) return 3;
    return dice <= 14 ? 4 : 5;
}

// A "Bonus" effect of the equipment step itself, lasting until the item is removed.
void addEquipmentBonus(cCreature& creature, const std::string& name, int amount, const std::string& bonusType,
                       const std::string& origin, const std::string& originator, int helpTopic)
{
    creature.addEffect("Bonus", name, amount, bonusType, kDurationItem, 0, 0, origin, originator, std::string(), 0, 0,
                       0, std::string(), helpTopic, 0);
}

struct cFeatAmount
{
    const char* feat;
    int amount;
    int helpTopic;
};

const cFeatAmount kTwoWeaponDefence[] = {
    {"[All] Greater Two-Weapon Defence", 3, 31120},
    {"[All] Improved Two-Weapon Defence", 2, 31110},
    {"[All] Two-Weapon Defence", 1, 31100},
};
const cFeatAmount kTwoHandedDefence[] = {
    {"[All] Improved Two-Handed Weapon Defence", 2, 31462},
    {"[All] Two-Handed Weapon Defence", 1, 31461},
};
// The shield's bonus to Armour Class and to bull rush rolls from feats.
const cFeatAmount kShieldArmourClassFeats[] = {
    {"[All] Shield Mastery", 2, 41005},
    {"[All] Shield Expertise", 1, 41005},
};
const cFeatAmount kShieldBullRushFeats[] = {
    {"[All] Shield Mastery", 4, 42140},
    {"[All] Shield Expertise", 3, 42140},
};

}  // namespace

void cCreature::applyItemEffect(const cItemEffect& effect, const std::string& itemName, const std::string& slot,
                                const cWeapon* weaponRecord, cWeaponTable* weaponTable, cGameServices* game)
{
    if (!game) game = application_;
    int amount = effect.getAmount();
    std::string bonusType = effect.getBonusType();
    std::string name = effect.getData();
    const std::string kind = effect.getKind();

    if (weaponRecord && weaponRecord->getCategory() == "Armour" && weaponRecord->getMaterial() == "Adamantine" &&
        kind == "Give damage reduction" && name == "Adamantine" && amount > 0) {
        if (hasFeat("Greater Adamantine Armour", false, true)) amount += 2;
        else if (hasFeat("Improved Adamantine Armour", false, true)) amount += 1;
    }

    std::string type;
    int helpTopic = kDefaultHelpTopic;
    bool topicByName = true;
    if (const char* kindType = lookUp(kKindTypes, kind)) {
        type = kindType;
        if (kind == "Give condition" && name == "Globe Of Invulnerability")
            amount = globeOfInvulnerabilityAmount(hitDice_.current);
    } else if (kind == "Weapon attribute") {
        const char* bonusName = lookUp(kAttributeBonuses, name);
        const bool mainHand = slot == "Right hand" && weaponRecord &&
                              equipment_.rightHandWeapon(weaponTable, 1) == weaponRecord;
        if (!bonusName || !mainHand) return;
        type = "Bonus";
        name = bonusName;
    } else if (kind == "Weapon enchantment") {
        const cArmourEnchantment* row = armourEnchantment(name);
        if (!row) return;
        type = row->type;
        name = row->name;
        if (std::strcmp(row->enchantment, "Ghost Ward") == 0 && slot == "Left hand") name = "Ghost Ward Shield";
        if (row->bonusType) bonusType = row->bonusType;
        if (row->amount != kUnchanged) amount = row->amount;
        if (row->energyArmour && hasFeat("Improved Energy Resistance Armour", false, true)) amount += 10;
        helpTopic = row->helpTopic;
        topicByName = false;
    } else {
        return;
    }
    if (topicByName) helpTopic = itemEffectHelpTopic(type, name, rulesDataOf(game));

    const char* origin = lookUp(kSlotOrigins, slot);
    const std::string originator = weaponRecord ? textBeforeUnderscore(itemName) : itemName;
    addEffect(type, name, amount, bonusType, kDurationItem, 0, 0, origin ? origin : "", originator, std::string(), 0,
              0, 0, std::string(), helpTopic, 0, true, false, game);
}

void cCreature::applyEquipmentEffects(cGameServices* game)
{
    if (!game) game = application_;
    const cModuleTables tables = currentModuleTables(game);
    cCreatureBattleQueries* battle = game ? game->getCreatureBattleQueries() : nullptr;
    cWielder wearer;
    wearer.creature = this;
    wearer.combatOn = battle && battle->isCombatOn();
    wearer.shieldInLeftHand = equipment_.leftHandShield(game);

    // Entries may be added while effects apply (none are today): walk those
    // there are now by position, holding copies of their two names.
    const std::size_t count = equipment_.entries.size();
    for (std::size_t i = 0; i < count && i < equipment_.entries.size(); ++i) {
        const std::string name = equipment_.entries[i].itemName;
        const std::string slot = equipment_.entries[i].slotName;
        if (const cItem* item = tables.items ? tables.items->findByName(name) : nullptr) {
            if (!item->worksInSlot(slot)) continue;
            for (const cItemEffect& effect : item->getEffects())
                applyItemEffect(effect, name, slot, nullptr, nullptr, game);
            continue;
        }
        const cWeapon* record = tables.weapons ? tables.weapons->findByName(name) : nullptr;
        if (!record || !record->worksInSlot(slot)) continue;
        const std::string originator = textBeforeUnderscore(record->getName());

        const bool shield = record->getCategory() == "Shield";
        if (shield || record->getCategory() == "Armour") {
            const int base = record->getDieSizeOrArmourBonus(&wearer);
            int total = base + record->getEnhancementBonus(&wearer);
            if (total > 0) {
                const bool ghost = record->hasEnchantment("Ghost Ward", &wearer);
                if (shield) {
                    const cFeatAmount* feat = firstHeldFeatRow(*this, kShieldArmourClassFeats);
                    const int bonus = feat ? feat->amount : 0;
                    addEquipmentBonus(*this, "Armour Class", base + bonus, "Shield (Base)", "Shield", originator, 41005);
                    total += bonus;
                }
                const std::string bonusType = std::string(shield ? "Shield" : "Armour") + (ghost ? " (Force)" : "");
                addEquipmentBonus(*this, "Armour Class", total, bonusType, shield ? "Shield" : "Armour", originator,
                                  41005);
            }
        }

        for (const cItemEffect& effect : record->getEffects()) {
            const std::string kind = effect.getKind();
            if (kind == "Weapon enchantment" && record->isEnchantmentSuperseded(effect.getData())) continue;
            if (kind == "Give penalty" && effect.getData() == "Attack Rolls" && record->getType() == "Tower shield" &&
                hasFeat("Tower Shield Expertise", false, true))
                continue;
            if (kind == "Give penalty" && effect.getData() == "Speed" && record->getCategory() == "Armour" &&
                hasFeat("[Class] Samurai Armour"))
                continue;
            applyItemEffect(effect, name, slot, record, tables.weapons, game);
        }
    }

    cWeapon* shield = nullptr;
    if (!equipment_.leftHandShield(game, &shield)) {
        const std::vector<const cWeapon*> held = equipment_.heldWeapons(tables.weapons, this);
        const cWeapon* right = equipment_.rightHandWeapon(tables.weapons);
        const cFeatAmount* feat = nullptr;
        if (held.size() >= 2) {
            feat = firstHeldFeatRow(*this, kTwoWeaponDefence);
        } else if (held.size() == 1 && right &&
                   textIsOneOf(right->getCategory(), {"One-handed weapon", "Two-handed weapon"}) &&
                   (!hasMultipleHandAttack(false) || right->getCategory() == "Two-handed weapon")) {
            feat = firstHeldFeatRow(*this, kTwoHandedDefence);
        }
        if (feat) addEquipmentBonus(*this, "Armour Class", feat->amount, "Generic", "Feat", feat->feat, feat->helpTopic);
        return;
    }
    if (const cFeatAmount* feat = firstHeldFeatRow(*this, kShieldBullRushFeats))
        addEquipmentBonus(*this, "Bull Rush Rolls", feat->amount, "Generic", "Feat", feat->feat, feat->helpTopic);
    else
        addEquipmentBonus(*this, "Bull Rush Rolls", 2, "Generic", "Shield", textBeforeUnderscore(shield->getName()),
                          42140);
}
