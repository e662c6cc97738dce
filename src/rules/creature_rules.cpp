#include "rules/creature_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

int textToInt(const std::string& text) { return stringToInt(text); }

}  // namespace

void setProperty(cCreature& creature, const std::string& key, const std::string& value, bool overwrite,
                 bool raiseOnly)
{
    cNamedValue* property = creature.getProperty(key);
    if (!property) {
        creature.properties().push_back(cNamedValue{key, value});
        return;
    }
    if (raiseOnly) {
        if (textToInt(property->value) < textToInt(value)) property->value = value;
    } else if (overwrite) {
        property->value = value;
    }
}

int getPropertyInt(const cCreature& creature, const std::string& key)
{
    const cNamedValue* property = creature.getProperty(key);
    return property ? textToInt(property->value) : 0;
}

void removeProperty(cCreature& creature, const std::string& key)
{
    auto& properties = creature.properties();
    const auto found =
        std::find_if(properties.begin(), properties.end(), [&key](const cNamedValue& p) { return p.key == key; });
    if (found != properties.end()) properties.erase(found);
}

bool isSpellcaster(const cCreature& creature)
{
    if (!creature.spellSlots().empty()) return true;
    const std::string& cls = creature.getClassName();
    return cls == "Psionicist" || cls == "Psychic Warrior" || cls == "Warlock" || cls == "Psychic Healer" ||
           cls == "Bard";
}

int maxSpellLevel(const cCreature& creature, bool flag)
{
    int highest = 0;
    const auto& slots = creature.spellSlots();
    for (std::size_t level = 0; level < slots.size(); ++level) {
        if (slots[level].perDay > 0) highest = static_cast<int>(level) + 1;
    }
    if (!flag && highest > 0) --highest;
    return highest;
}

void setGrapplePercentsFromRole(cCreature& creature, const std::string& role)
{
    if (creature.hasSpellSlots()) {
        if (role == "Pure Caster")
            raiseProperty(creature, "Escape grapple %", 90);
        else if (role == "Hybrid Caster")
            raiseProperty(creature, "Escape grapple %", 50);
    }
    const cNamedValue* escape = creature.getProperty("Escape grapple %");
    if (escape && escape->value != "0") {
        setPropertyOverwrite(creature, "Attempt grapple %", "0");
        setPropertyOverwrite(creature, "Attempt pin %", "0");
    }
}

int cNamedValue::getValueInt() const { return stringToInt(value); }

std::string getPropertyValue(const cCreature& creature, const std::string& key)
{
    const cNamedValue* property = creature.getProperty(key);
    return property ? property->value : std::string();
}

bool getPropertyBool(const cCreature& creature, const std::string& key)
{
    const cNamedValue* property = creature.getProperty(key);
    return property && textToInt(property->value) != 0;
}

void settleDuplicateProperties(std::vector<cNamedValue>& properties)
{
    std::vector<cNamedValue> settled;
    std::map<std::string, std::size_t> placeOfKey;
    settled.reserve(properties.size());
    for (cNamedValue& property : properties) {
        const auto placed = placeOfKey.find(property.key);
        if (placed != placeOfKey.end()) {
            settled[placed->second].value = std::move(property.value);
        } else {
            placeOfKey.emplace(property.key, settled.size());
            settled.push_back(std::move(property));
        }
    }
    properties.swap(settled);
}

std::string preferredAlliedTarget(const cCreature& creature)
{
    return getPropertyValue(creature, "Preferred allied target");
}

bool isMeleeCaster(const cCreature& creature)
{
    const cNamedValue* property = creature.getProperty("Melee caster");
    return property && (property->value == "1" || property->value == "Yes" || property->value == "yes");
}

bool isPureCaster(const cCreature& creature)
{
    return creature.isFullCasterClass(false, false) && !isMeleeCaster(creature);
}

void clearLastVisitedPages(cCreature& creature)
{
    static const char* const kKeys[] = {"Last Page Visited Character", "Last Page Visited Arcane",
                                        "Last Page Visited Divine", "Last Page Visited Psionics"};
    auto& properties = creature.properties();
    for (std::size_t i = properties.size(); i-- > 0;)
        for (const char* key : kKeys)
            if (properties[i].key == key) {
                properties.erase(properties.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
}

void clearLastVisitedPages(cCreatureList& list)
{
    for (cCreature& creature : list.creatures()) clearLastVisitedPages(creature);
}

void applyCasterGrappleDefaults(cCreature& creature, const std::string& profile)
{
    setGrapplePercentsFromRole(creature, profile);
}

const std::vector<std::string>& aiSettingKeys()
{
    static const std::vector<std::string> kKeys = {
        "Cure allies %", "Use spell or psionic %", "Favour Damage Spells", "Defensive casting", "Melee caster",
        "Preferred allied target", "Cast offensive spell %", "Use metamagic %", "Use magic wand %",
        "Use turn undead %", "Use spell-like ability %", "Ready versus spell %", "Ready to counterspell %",
        "Breath or gaze attack %", "Use careful shot %", "Use critical shot %", "Use feat of strength %",
        "Use smite %", "Use stunning fist %", "Use blinding strike %", "Use charge %", "Use whirlwind attack %",
        "Rush to the enemy", "Sound the alarm", "Delay until after full casters", "Alternative primary attack %",
        "Escape grapple %", "Attempt grapple %", "Attempt pin %", "Attempt bull rush %", "Attempt disarm %",
        "Attempt feint %", "Attempt sunder %", "Attempt trip %", "Attempt throw creature %",
        "Attempt swallow whole %", "Willing to harm a few allies", "Willing to harm all allies",
        "Character cursor mode", "Companion status", "Action on AOO", "Hide character sheet",
        "Created by summon spell", "Level-up adjustment variable", "Pre-gen character status",
        "Don't join fight if group defeated", "Allow out-of-square position", "Auto recast healing wand spells",
        "Auto cast protection from arrows", "Auto cast mage armour", "Auto cast blur", "Auto cast mirror image",
        "Auto cast minute meteors", "Auto cast stoneskin", "Auto cast contingent break enchantment",
        "Auto cast dispelling buffer", "Auto cast foresight", "Auto cast mind blank", "Auto cast good fortune",
        "Auto cast contingent greater break enchantment", "Auto cast longstrider", "Auto cast produce flame",
        "Auto cast shillelagh", "Auto cast freedom of movement", "Auto cast call lightning",
        "Auto cast call lightning storm", "Auto cast sunbeam", "Auto cast blindsight",
        "Auto activate inertial armour", "Auto activate thicken skin", "Auto activate lesser concealment",
        "Auto activate inertial barrier", "Auto activate psionic keen edge", "Auto activate greater psionic eye",
        "Auto activate greater omnidirectional eye"};
    return kKeys;
}
