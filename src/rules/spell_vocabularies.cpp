// The fixed value sets of the spell record's text fields, in the order the
// spell properties window offers them.
#include "rules/spell_vocabularies.h"
#include <iterator>

namespace {

const char* const kTargets[] = {
    "Caster", "Caster-centred disc", "Creature-centred disc", "One or more creatures", "One or more squares",
    "Rectangle", "Disc", "Cone", "Line", "Pre-selected squares",
};

const char* const kCasterClasses[] = {
    "Barbarian", "Bard", "Cleric", "Death Knight", "Druid", "Monk", "Paladin", "Psionicist", "Psychic Warrior",
    "Ranger", "Rogue", "Sorcerer", "Wizard", "Druid [Air]", "Druid [Earth]", "Druid [Fire]", "Druid [Water]",
    "Druid [Cosmos]", "Wizard [Black]", "Wizard [Blue]", "Wizard [Green]", "Wizard [Red]", "Wizard [White]",
};

const char* const kAiTypes[] = {
    "Single target damage", "Group damage", "Single target boost", "Group boost", "Single target cure",
    "Group cure", "Single target weaken", "Group weaken", "Summon", "Utility",
};

const char* const kVisualEffects[] = {
    "None", "Arrow only", "On targets: particles", "On targets: sparkles", "On targets: explosion",
    "On targets: gas", "On area: particles", "On area: sparkles", "On area: explosion", "On area: gas",
    "On area: lightning", "On area: pentagram", "On area: runic pentagram", "On area: single runic pentagram",
    "On area: rings", "On area: short rings", "On area: particle explosion", "On area: spark explosion",
    "On area: reversed spark explosion", "On area: far spark", "On area: reversed far spark", "On area: shockwave",
    "On area: slow shockwave",
};

const char* const kEffectColours[] = {
    "None", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Pink", "Cyan", "Teal", "Light Blue", "Grey",
    "Black", "Dark Rainbow", "Rainbow", "Bright Rainbow", "Red And Purple Rainbow", "Blue And Green Rainbow",
    "White", "Bright Red", "Bright Orange", "Bright Yellow", "Bright Green", "Bright Blue", "Bright Purple",
    "Bright Pink", "Bright Cyan", "Bright Teal", "Bright Light Blue", "Bright Grey", "Bright Red And Orange",
    "Bright Red And Orange 2",
};

const char* const kArrowTypes[] = {
    "None", "Normal", "Fire", "White", "Purple", "Green", "Black Rock", "Rock Boulder 1", "Rock Boulder 2",
    "Rock Boulder 3", "Rock Boulder 4", "Rock Boulder Random", "Short Fire Comet", "Fire Comet", "Fire Ray",
    "Fire Fluff", "Short Cold Comet", "Cold Comet", "Cold Ray", "Cold Fluff", "Short Shock Comet", "Shock Comet",
    "Shock Ray", "Shock Fluff", "Short Acid Comet", "Acid Comet", "Acid Ray", "Acid Fluff", "Short Purple Comet",
    "Purple Comet", "Purple Ray", "Purple Fluff", "Short Grey Comet", "Grey Comet", "Grey Ray", "Grey Fluff",
    "Short Black Comet", "Black Comet", "Black Ray", "Black Fluff", "Short Rainbow Comet", "Rainbow Comet",
    "Rainbow Ray", "Rainbow Fluff", "Short Gradient Comet", "Gradient Comet", "Gradient Ray", "Gradient Fluff",
    "Several Fire Comets", "Several Fire Rays", "Several Fire Fluffs", "Several Cold Comets", "Several Cold Rays",
    "Several Cold Fluffs", "Several Shock Comets", "Several Shock Rays", "Several Shock Fluffs",
    "Several Acid Comets", "Several Acid Rays", "Several Acid Fluffs", "Several Purple Comets",
    "Several Purple Rays", "Several Purple Fluffs", "Several Grey Comets", "Several Grey Rays",
    "Several Grey Fluffs",
};

const char* const kTimesRepeated[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1 per two levels rounded up",
    "3 at CL 3, 4 at CL 4, 5 at CL 5+", "1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+",
    "1 at CL 1-6, 2 at CL 7-10, 3 at CL 11+", "3 at CL 1-14, 4 at CL 15-18, 5 at CL 19+", "Mind Hammer",
};

const char* const kRanges[] = {
    "Personal", "Touch", "Close", "Medium", "Long",
};

const char* const kCastingTimes[] = {
    "Standard action", "Full-round action", "Move action", "Free action",
};

const char* const kSchools[] = {
    "Evocation", "Conjuration", "Necromancy", "Enchantment", "Alteration",
};

const char* const kAiFrequencies[] = {
    "Normal", "Never", "Often",
};

const char* const kSavingThrows[] = {
    "None", "Fortitude negates", "Willpower negates", "Reflex negates", "Fortitude half", "Willpower half",
    "Reflex half", "Fortitude special", "Willpower special", "Reflex special", "Saving on first effect negates",
};

const char* const kEffectKinds[] = {
    "None", "Cure damage", "Deal damage", "Reduce ability", "Give condition", "Remove condition", "Summon creature",
    "Terrain effect (ground)", "Terrain effect (air)", "Special",
};

const char* const kEffectData[] = {
    "None", "Ability charisma", "Ability constitution", "Ability dexterity", "Ability intelligence",
    "Ability strength", "Ability wisdom", "Condition ability damage", "Condition ability drain",
    "Condition accelerated", "Condition acid burns", "Condition acid shield", "Condition adrenalin rush",
    "Condition agony", "Condition aligned weapon", "Condition antimagic cloud", "Condition arcane eye",
    "Condition arcane rhyme", "Condition attack bonus", "Condition babau slime", "Condition balancing",
    "Condition baleful polymorph", "Condition bane", "Condition battle march", "Condition battle skill",
    "Condition barkskin", "Condition berserk", "Condition biofeedback", "Condition bleeding",
    "Condition bleeding/dazed/dazzled/sickened/nauseated/stunned/limping/impaired", "Condition bless",
    "Condition blinded", "Condition blindness ward", "Condition blindsight", "Condition blink", "Condition blur",
    "Condition buffered", "Condition burning", "Condition call lightning", "Condition call lightning storm",
    "Condition chromatic orb", "Condition cloak of pain", "Condition cold shield", "Condition colour spray",
    "Condition command", "Condition concealment", "Condition confusion", "Condition constrictor arms",
    "Condition contingency", "Condition controlled", "Condition controlled to humanoid",
    "Condition controlled to undead", "Condition courage canticle", "Condition cowering", "Condition creeping doom",
    "Condition crocodile bite", "Condition crushing despair", "Condition cursed", "Condition cursed dirge",
    "Condition dancing", "Condition darkness", "Condition darkvision", "Condition dazed", "Condition dazzled",
    "Condition death ward", "Condition decerebrated", "Condition displacement", "Condition disrupted armour",
    "Condition disruption", "Condition divine favour", "Condition divine power", "Condition dominated",
    "Condition dominated to animal", "Condition dominated to humanoid", "Condition dominated to undead",
    "Condition electricity shield", "Condition encased", "Condition energy adaptation", "Condition enfeeblement",
    "Condition energy shield", "Condition enhance ability", "Condition enhance armour", "Condition enhance weapon",
    "Condition enhanced charisma", "Condition enhanced constitution", "Condition enhanced dexterity",
    "Condition enhanced intelligence", "Condition enhanced strength", "Condition enhanced wisdom",
    "Condition enhanced sneak attack", "Condition enlarged", "Condition entangled", "Condition evasion",
    "Condition exhausted", "Condition expansion", "Condition exploding arrow", "Condition faerie fire",
    "Condition fascinated", "Condition fatigue and exhaustion", "Condition fatigued", "Condition feat of strength",
    "Condition feebleminded", "Condition fire shield", "Condition flaming oil", "Condition flying",
    "Condition forcecage", "Condition fortuned", "Condition fog cloud", "Condition force shield",
    "Condition foresight", "Condition form of doom", "Condition frailty", "Condition glitterdust",
    "Condition globe of invulnerability", "Condition grappling/slowed/webbed/entangled/paralysed/petrified",
    "Condition greater crocodile bite", "Condition greater heroism", "Condition greater invisibility",
    "Condition greater scorpion stinger", "Condition grip of iron", "Condition hasted", "Condition heroism",
    "Condition hideous laughter", "Condition holy sword", "Condition immunity ability damage/ability drain",
    "Condition immunity death", "Condition immunity mind",
    "Condition immunity paralysed/entangled/webbed/quicksand/slowed", "Condition implosion",
    "Condition inertial barrier", "Condition insect plague", "Condition insightful", "Condition interposing hand",
    "Condition invisibility and greater invisibility", "Condition invisibility", "Condition iron body",
    "Condition level drain", "Condition limping", "Condition longstrider", "Condition lowered SR",
    "Condition mage armour", "Condition magic arrow", "Condition malison", "Condition mind blank",
    "Condition mind breach", "Condition minute meteors", "Condition mirror image", "Condition mute",
    "Condition mute/cursed", "Condition natural armour", "Condition nauseated", "Condition oak body",
    "Condition omnidirectional eye", "Condition paralysed to creature [Held]",
    "Condition paralysed to humanoid [Held]", "Condition paralysed to animal [Held]",
    "Condition paralysed to undead [Halted]", "Condition paralysed from poison [Paralysed]",
    "Condition paralysed/halted/held/slowed", "Condition petrified", "Condition prayer", "Condition precognition",
    "Condition produce flame", "Condition prone", "Condition protected from chosen alignment",
    "Condition protected from arrows", "Condition protection", "Condition psionic fog",
    "Condition psionic keen edge", "Condition psionic pounce", "Condition quicksand", "Condition raging",
    "Condition reduced", "Condition regeneration", "Condition righteous might", "Condition sadness",
    "Condition sanctuary score", "Condition scorpion stinger", "Condition shaken", "Condition shield of faith",
    "Condition shillelagh", "Condition sickened", "Condition silenced", "Condition sleeping and prone",
    "Condition slowed", "Condition solid fog", "Condition song of valiance", "Condition sonic shield",
    "Condition spell resistance", "Condition spell surge", "Condition spirit animal bear",
    "Condition spirit animal bull", "Condition spirit animal cobra", "Condition spirit animal crocodile",
    "Condition spirit animal jaguar", "Condition spirit animal rhinoceros", "Condition spirit animal satyr",
    "Condition spirit animal scorpion", "Condition spirit animal spider", "Condition stoneskin",
    "Condition strength of my enemy", "Condition stuck", "Condition stunned", "Condition sunbeam",
    "Condition suppressed sword", "Condition transformed", "Condition true seeing", "Condition true strike",
    "Condition unholy plague", "Condition vampiric weapon", "Condition water breathing", "Condition wind wall",
    "Condition wounded/nauseated/sickened/stunned/insanity/feebleminded", "Condition damage reduction energy",
    "Condition damage reduction acid", "Condition damage reduction cold", "Condition damage reduction electricity",
    "Condition damage reduction fire", "Condition damage reduction sonic", "Create acid fog",
    "Create antimagic cloud", "Create cloudkill", "Create darkness", "Create entangle", "Create fog cloud",
    "Create grease", "Create incendiary cloud", "Create insect plague", "Create creeping doom",
    "Create psionic fog", "Create prismatic wall", "Create quicksand", "Create resilient grease",
    "Create resilient web", "Create silence", "Create solid fog", "Create spike growth", "Create stinking cloud",
    "Create wall of acid", "Create wall of blades", "Create wall of cold", "Create wall of electricity",
    "Create wall of fire", "Create wall of sonic", "Create wall of stone", "Create web", "Damage acid",
    "Damage acid to metal creature", "Damage bludgeoning", "Damage piercing", "Damage slashing",
    "Damage chosen energy type", "Damage chosen energy type except acid", "Damage cold", "Damage electricity",
    "Damage fire", "Damage force", "Damage generic", "Damage negative energy", "Damage positive energy",
    "Damage prismatic", "Damage sonic", "Damage to non good", "Damage to enemy", "Damage to undead",
    "Save fortitude", "Save reflex", "Save willpower", "Special break enchantment", "Special dispel effects",
    "Special give temporary hit points", "Special kill living", "Special destroy undead",
    "Special dismiss extraplanar", "Special kill or destroy", "Special reduce hit points by 80%",
    "Special resurrect with penalty", "Special resurrect without penalty", "Special steal hit points from living",
    "Special turn undead", "Special restore power points", "Special destroy power points",
    "Special restore all power points", "Special restore all hit points",
    "Special restore all expended spell slots", "Summon chosen elemental", "Summon wolf", "Summon crocodile",
    "Summon scorpion", "Summon griffon", "Summon snake", "Summon girallon", "Summon treant", "Summon roc",
    "Summon spider", "Summon inevitable", "Summon tentacled horror", "Summon ghoul warrior", "Summon efreeti",
    "Summon crystal golem", "Summon invisible stalker", "Summon giant crab", "Summon skeleton", "Summon slime",
    "Summon gargoyle", "Summon babau", "Summon ettin", "Summon vrock", "Summon stone golem", "Summon iron golem",
    "Summon marilith",
};

const char* const kDurations[] = {
    "Instantaneous", "Permanent", "Terrain dependent", "Until end of combat", "Until rest",
    "Until rest or blocked 10/lvl", "Until rest or blocked 10/lvl up to 100",
    "Until rest or blocked 10/lvl up to 150", "One round", "Two rounds", "Three rounds", "Four rounds",
    "Five rounds", "Six rounds", "Seven rounds", "Eight rounds", "Nine rounds", "Ten rounds", "1d4+1 rounds",
    "1d4+2 rounds", "1d6+1 rounds", "1d6+2 rounds", "1 per level", "1 per level up to 10", "1 per two levels",
    "4 + 1 per two levels", "4 + 1 per three levels", "3 + dex mod (min 1)", "3 + con mod (min 1)",
    "Charisma mod (min 1)", "1 + cha mod (min 1)", "2-6 based on level", "2-10 based on level",
    "1-2 based on target size", "1d2 rounds", "1d3 rounds", "1d4 rounds", "1d6 rounds", "1d8 rounds", "1d10 rounds",
    "2d2 rounds", "2d3 rounds", "2d4 rounds", "2d6 rounds", "2d8 rounds", "2d10 rounds", "3d4 rounds", "3d6 rounds",
    "3d8 rounds", "3d10 rounds",
};

const char* const kQuantities[] = {
    "None", "1 per six levels", "1 per five levels", "1 per four levels", "1 per three levels", "1 per two levels",
    "1 per two levels rounded up", "1 per two levels rounded up x2", "1 per level", "2 per level", "3 per level",
    "4 per level", "5 per level", "6 per level", "7 per level", "8 per level", "9 per level", "10 per level",
    "1 + 1 per level", "4 + 1 per two levels", "Enhance ability", "Flaming sphere", "Gust of wind",
    "Throw creature", "Greater enhance weapon", "Greater gust of wind", "Barkskin", "Chromatic orb", "Energy wall",
    "Magic stone", "Regeneration", "Turn pebble to boulder", "Boulder strike", "Ice lance", "Ice storm",
    "Greater ice storm", "Divine favour", "Disrupting Ray", "Shield of faith", "Sound burst", "Spike growth",
    "Pipes of pain", "Psychic turmoil", "Spell resistance", "Righteous might", "Discharge", "Wail of the banshee",
    "Vampiric blast", "Crocodile bite", "Greater crocodile bite", "Scorpion stinger", "Greater scorpion stinger",
    "Creeping doom", "Constrictor arms", "Fungal parasite", "Greater stoneskin", "20% concealment",
    "50% concealment", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
    "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
};

const char* const kNumbersOfDice[] = {
    "None", "1 per level", "2 per level", "(1 die + 1 point) per level", "(1 die + 1 point) per level up to 5",
    "(1 die + 1 point) per level up to 10", "(1 die + 1 point) per level up to 15",
    "(1 die + 1 point) per level up to 20", "(1 die + 1 point) per 2 levels", "1 die + 1 point per level",
    "2 dice + 1 point per level", "3 dice + 1 point per level", "4 dice + 1 point per level",
    "5 dice + 1 point per level", "6 dice + 1 point per level", "7 dice + 1 point per level",
    "8 dice + 1 point per level", "9 dice + 1 point per level", "10 dice + 1 point per level",
    "1 die + 1 point per two levels", "1 die + 1 point per two levels up to 5",
    "1 die + 1 point per two levels up to 10", "1 die + 1 point per two levels up to 15",
    "1 die + 1 point per two levels up to 20", "1 die + 1 point per level up to 5",
    "1 die + 1 point per level up to 10", "1 die + 1 point per level up to 15",
    "1 die + 1 point per level up to 20", "2 dice + 1 point per level up to 5",
    "2 dice + 1 point per level up to 10", "2 dice + 1 point per level up to 15",
    "2 dice + 1 point per level up to 20", "3 dice + 1 point per level up to 5",
    "3 dice + 1 point per level up to 10", "3 dice + 1 point per level up to 15",
    "3 dice + 1 point per level up to 20", "4 dice + 1 point per level up to 5",
    "4 dice + 1 point per level up to 10", "4 dice + 1 point per level up to 15",
    "4 dice + 1 point per level up to 20", "5 dice + 1 point per level up to 5",
    "5 dice + 1 point per level up to 10", "5 dice + 1 point per level up to 15",
    "5 dice + 1 point per level up to 20", "1 per level up to 5", "1 per level up to 6", "1 per level up to 7",
    "1 per level up to 8", "1 per level up to 9", "1 per level up to 10", "1 per level up to 11",
    "1 per level up to 12", "1 per level up to 13", "1 per level up to 14", "1 per level up to 15",
    "1 per level up to 16", "1 per level up to 17", "1 per level up to 18", "1 per level up to 19",
    "1 per level up to 20", "1 per 2 levels", "1 per 2 levels up to 5", "1 per 2 levels up to 6",
    "1 per 2 levels up to 7", "1 per 2 levels up to 8", "1 per 2 levels up to 9", "1 per 2 levels up to 10", "1",
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
    "22", "23", "24", "25", "26", "27", "28", "29", "30", "1 die + 1 point", "2 dice + 2 points",
    "3 dice + 3 points", "4 dice + 4 points", "5 dice + 5 points", "6 dice + 6 points", "7 dice + 7 points",
    "8 dice + 8 points", "9 dice + 9 points", "10 dice + 10 points", "11 dice + 11 points", "12 dice + 12 points",
    "13 dice + 13 points", "14 dice + 14 points", "15 dice + 15 points", "16 dice + 16 points",
    "17 dice + 17 points", "18 dice + 18 points", "19 dice + 19 points", "20 dice + 20 points",
};

const char* const kAugmentations[] = {
    "None", "+1 round per PP", "+1 round per two PPs", "+1 round and +1 difficulty class per two PPs",
    "+1 round and +1 SR per PP", "+1 damage die per PP", "+1 damage die per two PPs", "+1 damage die per three PPs",
    "+1 damage die per four PPs", "+1 damage die per five PPs", "+1 damage die per six PPs",
    "+1 damage die to both the initial target and area targets per PP", "+1 difficulty class per PP",
    "+1 difficulty class per two PPs", "+1 damage die and +0.5 difficulty class per PP",
    "+1 damage die, +0.5 DC, +0.5 SR check bonus per PP", "+1d6 damage per two PPs",
    "+1d6 damage and +1 difficulty class per two PPs", "+2d6 damage and +0.5 difficulty class per PP",
    "+2d6 damage and +1 difficulty class per two PPs", "+1d6+1 damage per PP",
    "+1d6+1 damage and +0.5 difficulty class per PP", "+1d6+1 damage and +1 difficulty class per two PPs",
    "+1 target and +0.5 difficulty class per PP", "+1 target and +1 difficulty class per two PPs",
    "+1d12 healing per two PPs", "+2d10 healing per PP, up to 10d10", "+1 point per PP", "+1 point per two PPs",
    "+1 point per three PPs", "+1 point per four PPs", "+1 point per five PPs", "+1 point per six PPs",
    "+2 points per three PPs", "+1 point and +1 difficulty class per three PPs",
    "+5 points and +1 difficulty class per two PPs", "+5 points per PP, up to 50", "+10 points per PP, up to 90",
    "+10 to the max HP of targets per PP", "Move action for four PPs or free action for eight PPs",
    "Resistance 30 up to 20*level points for six PPs", "Increase the die type by two for two PPs",
};

std::vector<std::string> listOf(const char* const* begin, const char* const* end)
{
    return std::vector<std::string>(begin, end);
}

}  // namespace

const std::vector<std::string>& spellTargetKinds()
{
    static const std::vector<std::string> values = listOf(std::begin(kTargets), std::end(kTargets));
    return values;
}

const std::vector<std::string>& spellCasterClasses()
{
    static const std::vector<std::string> values = listOf(std::begin(kCasterClasses), std::end(kCasterClasses));
    return values;
}

const std::vector<std::string>& spellAiTypes()
{
    static const std::vector<std::string> values = listOf(std::begin(kAiTypes), std::end(kAiTypes));
    return values;
}

const std::vector<std::string>& spellVisualEffects()
{
    static const std::vector<std::string> values = listOf(std::begin(kVisualEffects), std::end(kVisualEffects));
    return values;
}

const std::vector<std::string>& spellEffectColours()
{
    static const std::vector<std::string> values = listOf(std::begin(kEffectColours), std::end(kEffectColours));
    return values;
}

const std::vector<std::string>& spellArrowTypes()
{
    static const std::vector<std::string> values = listOf(std::begin(kArrowTypes), std::end(kArrowTypes));
    return values;
}

const std::vector<std::string>& spellTimesRepeatedTexts()
{
    static const std::vector<std::string> values = listOf(std::begin(kTimesRepeated), std::end(kTimesRepeated));
    return values;
}

const std::vector<std::string>& spellRanges()
{
    static const std::vector<std::string> values = listOf(std::begin(kRanges), std::end(kRanges));
    return values;
}

const std::vector<std::string>& spellCastingTimes()
{
    static const std::vector<std::string> values = listOf(std::begin(kCastingTimes), std::end(kCastingTimes));
    return values;
}

const std::vector<std::string>& spellSchools()
{
    static const std::vector<std::string> values = listOf(std::begin(kSchools), std::end(kSchools));
    return values;
}

const std::vector<std::string>& spellAiFrequencies()
{
    static const std::vector<std::string> values = listOf(std::begin(kAiFrequencies), std::end(kAiFrequencies));
    return values;
}

const std::vector<std::string>& spellSavingThrows()
{
    static const std::vector<std::string> values = listOf(std::begin(kSavingThrows), std::end(kSavingThrows));
    return values;
}

const std::vector<std::string>& spellEffectKinds()
{
    static const std::vector<std::string> values = listOf(std::begin(kEffectKinds), std::end(kEffectKinds));
    return values;
}

const std::vector<std::string>& spellEffectDataValues()
{
    static const std::vector<std::string> values = listOf(std::begin(kEffectData), std::end(kEffectData));
    return values;
}

const std::vector<std::string>& spellEffectDurations()
{
    static const std::vector<std::string> values = listOf(std::begin(kDurations), std::end(kDurations));
    return values;
}

const std::vector<std::string>& spellEffectQuantities()
{
    static const std::vector<std::string> values = listOf(std::begin(kQuantities), std::end(kQuantities));
    return values;
}

const std::vector<std::string>& spellEffectNumbersOfDice()
{
    static const std::vector<std::string> values = listOf(std::begin(kNumbersOfDice), std::end(kNumbersOfDice));
    return values;
}

const std::vector<std::string>& spellAugmentations()
{
    static const std::vector<std::string> values = listOf(std::begin(kAugmentations), std::end(kAugmentations));
    return values;
}
