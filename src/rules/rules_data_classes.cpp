// The class table and the race table of the rules database.
#include "rules/rules_data.h"
#include "rules/rules_data_classes.h"

namespace {

// One paragraph per class, in class-table order; character creation and the
// creature generator show them.
const char* const kClassDescriptions[cRulesData::kClassCount] = {
    // Barbarian
    "Barbarians are fierce warriors from the wild edges of the world who fight with raw strength and fury rather "
    "than discipline. In battle a barbarian can fly into a rage that makes him stronger and tougher but less careful, "
    "and the rage grows mightier and more frequent as he gains experience. Barbarians move faster than other warriors, "
    "are hard to catch off guard, shrug off blows that would fell other men and draw upon the spirit animals of their "
    "tribe. They wear light and medium armour and use shields, but they know no magic.",
    // Bard
    "Bards are wandering performers, storytellers and adventurers who weave magic into music and verse. Their songs "
    "inspire allies and unsettle enemies, and grow stronger as the bard gains experience. Bards cast a modest number "
    "of arcane spells of their own, fight capably with a handful of weapon groups of their choosing and wear light "
    "armour. Versatile rather than overwhelming, a bard supports a party in many ways and gains bonus feats at "
    "regular intervals.",
    // Bishop
    "Bishops are high priests who serve their deity through prayer and leadership rather than the sword. They cast "
    "divine spells from the cleric list, channel the power of their god to turn undead and choose two domains whose "
    "powers they wield, adding another domain every five levels. Bishops fight with maces, can wear any armour and "
    "carry shields, and they gain bonus feats as they rise in the hierarchy of their faith.",
    // Champion
    "Champions are holy warriors chosen by their deity to fight its battles in the front line. They combine the "
    "fighting skill of a trained soldier with divine spells from the cleric list. A champion wears any armour, uses "
    "every kind of shield up to the tower shield and masters several weapon groups, and gains bonus feats every four "
    "levels. Champions are less devout casters than clerics but far more dangerous in melee.",
    // Cleric
    "Clerics are servants of the gods who wield divine magic to heal, protect and smite. A cleric casts spells from "
    "the cleric list, chooses two domains that grant powers of their own and can channel divine energy to turn undead. "
    "Clerics fight with maces, can wear any armour and carry shields, which makes them sturdy companions in battle as "
    "well as the best healers a party can have.",
    // Death Knight
    "Death knights are dark warriors who have sworn themselves to death and destruction. They smite any foe with "
    "unholy might, strike vital spots of unwary enemies like a rogue, spread an aura of terror around them and drain "
    "the life of the creatures they hit. Death knights wear any armour and carry any shield, grow swifter as they gain "
    "levels and hold fast to their dark conviction. They cast no spells.",
    // Druid
    "Druids are guardians of nature who draw divine magic from the land, the weather and the elements. A druid casts "
    "spells from the druid list and chooses an elemental sphere that shapes her powers. Druids keep a balance between "
    "good and evil, fight with light swords and simple weapons, wear light and medium armour and cannot cast spells "
    "while wearing metal armour. As they grow in power their skin hardens like bark, and they gain bonus feats.",
    // Fighter
    "Fighters are trained soldiers, mercenaries and champions who rely on skill at arms alone. No other class gains "
    "as many bonus feats: a fighter receives two at first level and more at every level after, and chooses five "
    "weapon groups to master. Fighters wear any armour, use every kind of shield up to the tower shield and can be "
    "shaped into archers, duellists, shield bearers or masters of the two-handed blow. They cast no spells.",
    // Gladiator
    "Gladiators are arena fighters who have learned every trick of armed combat in front of a roaring crowd. They are "
    "proficient with every weapon group, master every kind of armour and shield, and know how to cleave, trip, "
    "grapple, disarm and bull rush from the start. Their blinding strikes leave opponents helpless, their training "
    "raises their strength, dexterity and constitution over time, and they gain bonus feats often. Gladiators cast "
    "no spells.",
    // Mage Knight
    "Mage knights are warriors who have studied the arcane arts alongside the sword. They cast spells from the wizard "
    "list while fighting with the skill of a trained soldier, wear light armour and carry light shields, and choose "
    "three weapon groups to master. Mage knights gain bonus feats at first and second level and every three levels "
    "after, and "
    "they are at their best when their spells make their blades more deadly.",
    // Monk
    "Monks are martial artists who turn their bodies into weapons through years of discipline. Unarmed and "
    "unarmoured, a monk strikes with ever greater damage, dodges blows, moves faster than other characters and "
    "tumbles past enemies. Monks learn to deflect arrows, evade blasts, stun opponents with a single blow, leap like "
    "tigers and resist magic, and at first level each monk chooses the way he follows. Monks cast no spells.",
    // Paladin
    "Paladins are lawful good warriors devoted to justice and the fight against evil. They smite evil creatures with "
    "holy power, enjoy the divine grace of their deity, surround themselves with an aura that strengthens the will of "
    "their allies and protect themselves with a holy shield. Paladins wear any armour, carry any shield and cast a "
    "small number of spells from the paladin list.",
    // Psionicist
    "Psionicists unlock the hidden power of the mind through study and intellect. They manifest psionic powers from "
    "the psionicist list, paying for each power with power points rather than preparing spells. A psionicist is frail "
    "in melee and wears no armour, but the powers of the mind can blast, dominate, shield and transform, and "
    "psionicists gain a bonus feat at first level and every five levels after.",
    // Psychic Healer
    "Psychic healers combine the power of the mind with divine insight to mend the body and the soul. They draw on "
    "three lists at once: the divine spells of the cleric, the powers of the psionicist and the powers of the "
    "psychic warrior. Psychic healers are poor fighters and wear no armour, but few characters can keep a party "
    "alive as well as they can.",
    // Psychic Warrior
    "Psychic warriors are fighters who focus the power of their minds on the battlefield. They manifest psionic "
    "powers from the psychic warrior list that make them faster, stronger and harder to hurt, wear any armour and "
    "carry any shield but the tower shield, and choose three weapon groups to master. Psychic warriors gain bonus "
    "feats at first and second level and every three levels after.",
    // Ranger
    "Rangers are hunters, scouts and trackers of the wilderness, and the finest archers of the realm. They shoot with "
    "great precision into melee, learn to place careful shots and deadly critical shots, and their skill with bows "
    "improves steadily with experience. Rangers wear light armour, carry light shields, evade area attacks and cast a "
    "few spells from the ranger list.",
    // Rogue
    "Rogues are thieves, scouts and tricksters who live by their wits and their agility. A rogue strikes the vital "
    "spots of unwary or flanked enemies with sneak attacks that grow deadlier with every other level, tumbles past "
    "foes, evades area attacks and is hard to surprise. Each rogue chooses a specialisation at first level, and "
    "experienced rogues slip past enemies and cripple them with their strikes. Rogues wear light armour and cast a "
    "few spells from the rogue list.",
    // Samurai
    "Samurai are warriors bound by a strict code of honour who have devoted their lives to the sword. They master one- "
    "and two-handed swords, wear their armour with unmatched ease, and follow a sword style that grows through eight "
    "steps as they gain levels. Samurai are trained in whirlwind attacks, fight blind and keep an iron will; their "
    "strikes with a single weapon deal extra damage and later cripple their foes. Samurai cast no spells.",
    // Sorcerer
    "Sorcerers are born with magic in their blood and cast spells by instinct rather than study. They master the "
    "spells of both the cleric and the wizard lists, choose an attunement that shapes their power and, at the height "
    "of their career, undergo a transformation that changes their very nature. Sorcerers are poor fighters, wear no "
    "armour and must rely on their companions to keep enemies away.",
    // Storm Warrior
    "Storm warriors are fighters who have pledged themselves to the fury of the sky and the sea. They fight in the "
    "front line with the skill of a soldier, wear light and medium armour and carry shields, and cast divine spells "
    "from the druid list that call down wind, lightning and storm. Storm warriors gain bonus feats every four levels.",
    // Warlock
    "Warlocks have bargained for power with forces beyond the world and wield it through both arcane spells and "
    "psionic powers. They cast from the wizard list and manifest powers from the psionicist list, which makes them "
    "versatile casters with few equals. Warlocks are frail in melee and wear no armour.",
    // Wizard
    "Wizards are patient, disciplined individuals dedicated to the study of arcane magic. They cast the mightiest "
    "spells of the wizard list, choose an attunement, keep a familiar that aids them, resist hostile magic and, at "
    "the height of their "
    "power, undergo a transformation that changes their very nature. Wizards are poor fighters who use crossbows and "
    "simple weapons and wear no armour, but they gain bonus feats every five levels.",
};

struct cRaceAttackRow
{
    const char* name;
    std::int32_t category;
    std::int32_t count;
    std::int32_t damageType;   // 1 bludgeoning, 2 slashing, 3 piercing
    std::int32_t dice;
    std::int32_t sides;
};

struct cRaceRow
{
    const char* name;
    std::int32_t abilityPoints;
    std::int32_t size;
    std::int32_t speed;
    std::int32_t naturalArmour;
    std::int32_t helpTopic;
    std::int32_t attackCount;
    cRaceAttackRow attacks[2];
};

const cRaceRow kRaceRows[cRulesData::kRaceCount] = {
    {"Centaur", 75, 3, 40, 0, 22045, 1, {{"Slam", 0, 1, 1, 1, 4}, {}}},
    {"Drake", 75, 3, 30, 0, 22047, 1, {{"Claw", 0, 2, 2, 1, 4}, {}}},
    {"Dwarf", 81, 3, 20, 0, 22050, 1, {{"Fist", 0, 1, 1, 1, 3}, {}}},
    {"Elf", 81, 3, 30, 0, 22070, 1, {{"Fist", 0, 1, 1, 1, 3}, {}}},
    {"Half-Giant", 73, 4, 20, 0, 22197, 1, {{"Slam", 0, 1, 1, 1, 6}, {}}},
    {"Halfling", 83, 2, 20, 0, 22200, 1, {{"Fist", 0, 1, 1, 1, 2}, {}}},
    {"Half-Salamander", 75, 3, 20, 0, 22205, 1, {{"Slam", 0, 1, 1, 1, 4}, {}}},
    {"Human", 79, 3, 30, 0, 22220, 1, {{"Fist", 0, 1, 1, 1, 3}, {}}},
    {"Kobold", 81, 2, 30, 2, 22235, 2, {{"Claw", 0, 2, 2, 1, 3}, {"Bite", 1, 1, 3, 1, 3}}},
    {"Mantis", 75, 3, 40, 3, 22265, 1, {{"Claw", 0, 4, 2, 1, 4}, {}}},
};

}  // namespace

void cRulesData::fillClassDescriptions()
{
    classDescriptions.assign(kClassCount, cClassDescription());
    for (std::size_t i = 0; i < kClassCount; ++i)
    {
        const rulesdata::cClassRow& row = rulesdata::kClassRows[i];
        cClassDescription& c = classDescriptions[i];
        c.setName(row.name);
        c.setRole(row.role);
        c.setHitDie(row.hitDie);
        c.setAttackProgression(row.attackProgression);
        c.setWeaponGroupChoices(row.weaponGroupChoices);
        c.setGoodFortitude(row.goodFortitude != 0);
        c.setGoodReflex(row.goodReflex != 0);
        c.setGoodWillpower(row.goodWillpower != 0);
        for (std::int32_t l = 0; l < cClassDescription::kSpellListCount; ++l)
            c.setSpellListFlag(l, row.spellLists[l] != 0);
        for (std::int32_t level = 0; level < cClassDescription::kLevelCount; ++level)
            *c.levelFeatureList(level) = row.levels[level];
        c.setHelpTopic(row.helpTopic);
        c.setDescription(kClassDescriptions[i]);
    }
}

void cRulesData::fillRaceTable()
{
    raceDescriptions.assign(kRaceCount, cRaceDescription());
    for (std::size_t i = 0; i < kRaceCount; ++i)
    {
        const cRaceRow& row = kRaceRows[i];
        cRaceDescription& r = raceDescriptions[i];
        r.setName(row.name);
        r.setAbilityPoints(row.abilityPoints);
        r.setSize(row.size);
        r.setSpeed(row.speed);
        r.setNaturalArmour(row.naturalArmour);
        for (std::int32_t a = 0; a < row.attackCount; ++a)
        {
            const cRaceAttackRow& ar = row.attacks[a];
            cUnarmedAttack attack;
            attack.setName(ar.name);
            attack.setCategory(ar.category);
            attack.setCount(ar.count);
            attack.setCriticalThreat(20);
            attack.setCriticalMultiplier(2);
            attack.getDamage().set(ar.damageType, ar.dice, ar.sides);
            r.addNaturalAttack(attack);
        }
        r.setHelpTopic(row.helpTopic);
    }
}
