// The enchantments that weapons, armour and shields may carry, with their
// worth in enhancement points and the glow drawn on the item.
// Rows generated from the rules text; keep them in order.
#include "rules/rules_data.h"

#include <iterator>

namespace {

struct cEnchantmentRow
{
    const char* name;
    int level;
    const char* glow;
};

const cEnchantmentRow kWeaponEnchantmentRows[] = {
    {"+1 Enhancement", 1, "Red"},
    {"+2 Enhancement", 2, "Red"},
    {"+3 Enhancement", 3, "Red"},
    {"+4 Enhancement", 4, "Red"},
    {"+5 Enhancement", 5, "Red"},
    {"Greater Phasing", 5, "Ice"},
    {"Draining", 5, "Black"},
    {"Drinker", 5, "Black"},
    {"Disrupting", 5, "Acid"},
    {"Coup De Grace", 5, "Blue"},
    {"Force", 4, "Flaming"},
    {"Vorpal", 4, "Black"},
    {"Destruction", 4, "Blue"},
    {"Greater Defending", 4, "Ice"},
    {"Brilliant Energy", 4, "Shock"},
    {"Blinding", 4, "Flaming"},
    {"Skewer", 4, "Blue"},
    {"Weakening", 4, "Acid"},
    {"Hindering", 4, "Acid"},
    {"Greater Knockback", 4, "Red"},
    {"Greater Flaming Splash", 4, "Flaming"},
    {"Greater Icy Splash", 4, "Ice"},
    {"Greater Shocking Splash", 4, "Shock"},
    {"Greater Acidic Splash", 4, "Acid"},
    {"Stunning", 3, "Shock"},
    {"Tripping", 3, "Red"},
    {"Swift", 3, "Flaming"},
    {"Life Stealing", 3, "Black"},
    {"Wounding", 3, "Acid"},
    {"Slowing", 3, "Blue"},
    {"Dispelling", 3, "Black"},
    {"Knockback", 2, "Red"},
    {"Giant Sized", 2, "Red"},
    {"Sickening", 2, "Acid"},
    {"Valorous", 2, "Ice"},
    {"Disarming", 2, "Blue"},
    {"Phasing", 2, "Ice"},
    {"Snaring", 2, "Red"},
    {"Holy", 2, "Flaming"},
    {"Unholy", 2, "Flaming"},
    {"Axiomatic", 2, "Blue"},
    {"Anarchic", 2, "Blue"},
    {"Acidic Burst", 2, "Acid"},
    {"Flaming Burst", 2, "Flaming"},
    {"Icy Burst", 2, "Ice"},
    {"Shocking Burst", 2, "Shock"},
    {"Undead Destruction", 2, "Blue"},
    {"Flaming Splash", 2, "Flaming"},
    {"Icy Splash", 2, "Ice"},
    {"Shocking Splash", 2, "Shock"},
    {"Acidic Splash", 2, "Acid"},
    {"Defending", 2, "Ice"},
    {"Collision", 2, "Shock"},
    {"Shattermantle", 2, "Shock"},
    {"Acidic", 1, "Acid"},
    {"Flaming", 1, "Flaming"},
    {"Frost", 1, "Ice"},
    {"Shocking", 1, "Shock"},
    {"Keen", 1, "Acid"},
    {"Aberration Bane", 1, "Red"},
    {"Animal Bane", 1, "Acid"},
    {"Construct Bane", 1, "Shock"},
    {"Dragon Bane", 1, "Flaming"},
    {"Elemental Bane", 1, "Ice"},
    {"Giant Bane", 1, "Flaming"},
    {"Humanoid Bane", 1, "Red"},
    {"Magical Beast Bane", 1, "Blue"},
    {"Monstrous Humanoid Bane", 1, "Shock"},
    {"Ooze Bane", 1, "Acid"},
    {"Outsider Bane", 1, "Black"},
    {"Undead Bane", 1, "Black"},
    {"Ghost Touch", 1, "Shock"},
    {"Vicious", 1, "Black"},
    {"Barbed", 1, "Black"},
    {"Distance", 1, "Ice"},
    {"Entangling", 1, "Acid"},
};

const cEnchantmentRow kArmourEnchantmentRows[] = {
    {"Fortification I", 1, "Shockacid"},
    {"Fortification II", 3, "Shockacid"},
    {"Fortification III", 5, "Shockacid"},
    {"Invulnerability", 3, "Bloodenergy"},
    {"Greater Invulnerability", 5, "Bloodenergy"},
    {"Bravery", 3, "Firebright"},
    {"Greater Bravery", 5, "Firebright"},
    {"Quickness", 2, "Shockenergy"},
    {"Greater Quickness", 4, "Shockenergy"},
    {"Red", 5, "Firedark"},
    {"Green", 5, "Acid"},
    {"Blue", 5, "Shock"},
    {"Sound", 5, "Shockfrost"},
    {"White", 5, "Frost"},
    {"Black", 5, "Energy"},
    {"Acid Resistance I", 2, "Acid"},
    {"Acid Resistance II", 3, "Acid"},
    {"Acid Resistance III", 4, "Acid"},
    {"Cold Resistance I", 2, "Frost"},
    {"Cold Resistance II", 3, "Frost"},
    {"Cold Resistance III", 4, "Frost"},
    {"Electricity Resistance I", 2, "Shock"},
    {"Electricity Resistance II", 3, "Shock"},
    {"Electricity Resistance III", 4, "Shock"},
    {"Fire Resistance I", 2, "Firedark"},
    {"Fire Resistance II", 3, "Firedark"},
    {"Fire Resistance III", 4, "Firedark"},
    {"Sonic Resistance I", 2, "Bloodenergy"},
    {"Sonic Resistance II", 3, "Bloodenergy"},
    {"Sonic Resistance III", 4, "Bloodenergy"},
    {"Spell Resistance I", 3, "Energy"},
    {"Spell Resistance II", 4, "Energy"},
    {"Spell Resistance III", 5, "Energy"},
    {"Vitality I", 2, "Blood"},
    {"Vitality II", 3, "Blood"},
    {"Vitality III", 4, "Blood"},
    {"Fire Defence", 3, "Firebright"},
    {"Greater Fire Defence", 5, "Firebright"},
    {"Cold Defence", 3, "Shockfrost"},
    {"Greater Cold Defence", 5, "Shockfrost"},
    {"Electricity Defence", 3, "Shockenergy"},
    {"Greater Electricity Defence", 5, "Shockenergy"},
    {"Acid Defence", 3, "Acidfrost"},
    {"Greater Acid Defence", 5, "Acidfrost"},
    {"Death Ward", 4, "Energy"},
    {"Resilient", 4, "Shock"},
    {"Draconic", 1, "Firedark"},
    {"Arrow Protection", 1, "Acidfrost"},
    {"Mirror", 1, "Energy"},
    {"Light Weight", 1, "Shockfrost"},
    {"Ghost Ward", 1, "Acid"},
};

}  // namespace

void cRulesData::fillWeaponEnchantments()
{
    weaponEnchantments.clear();
    weaponEnchantments.reserve(std::size(kWeaponEnchantmentRows));
    for (const cEnchantmentRow& row : kWeaponEnchantmentRows)
        weaponEnchantments.emplace_back(row.name, static_cast<std::int8_t>(row.level), row.glow);
    armourEnchantments.clear();
    armourEnchantments.reserve(std::size(kArmourEnchantmentRows));
    for (const cEnchantmentRow& row : kArmourEnchantmentRows)
        armourEnchantments.emplace_back(row.name, static_cast<std::int8_t>(row.level), row.glow);
    allEnchantments.clear();
    allEnchantments.reserve(weaponEnchantments.size() + armourEnchantments.size());
    allEnchantments.insert(allEnchantments.end(), weaponEnchantments.begin(), weaponEnchantments.end());
    allEnchantments.insert(allEnchantments.end(), armourEnchantments.begin(), armourEnchantments.end());
}
