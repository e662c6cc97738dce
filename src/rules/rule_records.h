#pragma once
// The small records of the rules database: class and race descriptions with
// their natural attacks, weapon and armour enchantments, and the magic-effect
// table with its index by name. Plain values, filled once at start-up.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/flagged_int.h"

typedef std::vector<std::int32_t> tFeatureCodeList;

// True when the list of class feature codes holds the code.
bool featureListContains(const tFeatureCodeList& list, std::int32_t code);

// One damage roll of a natural attack. Damage type 1 bludgeoning, 2 slashing,
// 3 piercing.
class cDamageDice
{
public:
    cDamageDice() = default;
    cDamageDice(std::int32_t type, std::int32_t count, std::int32_t sides)
        : damageType(type), diceCount(count), dieSides(sides) {}

    std::int32_t getDamageType() const { return damageType; }
    void setDamageType(std::int32_t v) { damageType = v; }
    std::int32_t getDiceCount() const { return diceCount; }
    void setDiceCount(std::int32_t v) { diceCount = v; }
    std::int32_t getDieSides() const { return dieSides; }
    void setDieSides(std::int32_t v) { dieSides = v; }
    void set(std::int32_t type, std::int32_t count, std::int32_t sides)
    {
        damageType = type;
        diceCount = count;
        dieSides = sides;
    }
    void clear() { set(0, 0, 0); }

    // Names used by the character screens.
    std::int32_t getType() const { return damageType; }

private:
    std::int32_t damageType = 0;
    std::int32_t diceCount = 0;
    std::int32_t dieSides = 0;
};

// One natural or unarmed attack that every member of a race has.
// Category 0 primary, 1 secondary, 2 alternative primary.
class cUnarmedAttack
{
public:
    cUnarmedAttack() = default;

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::int32_t getCategory() const { return category; }
    void setCategory(std::int32_t v) { category = v; }
    std::int32_t getCount() const { return count; }
    void setCount(std::int32_t v) { count = v; }
    std::int32_t getCriticalThreat() const { return criticalThreat; }
    void setCriticalThreat(std::int32_t v) { criticalThreat = v; }
    std::int32_t getCriticalMultiplier() const { return criticalMultiplier; }
    void setCriticalMultiplier(std::int32_t v) { criticalMultiplier = v; }
    const cDamageDice& getDamage() const { return damage; }
    cDamageDice& getDamage() { return damage; }
    void setDamage(const cDamageDice& d) { damage = d; }
    const cDamageDice& getExtraDamage() const { return extraDamage; }
    cDamageDice& getExtraDamage() { return extraDamage; }
    void setExtraDamage(const cDamageDice& d) { extraDamage = d; }

    std::int32_t getAttackCount() const { return count; }

private:
    std::string name;
    std::int32_t category = 0;
    std::int32_t count = 1;
    std::int32_t criticalThreat = 20;
    std::int32_t criticalMultiplier = 2;
    cDamageDice damage;
    cDamageDice extraDamage;
};

// One playable race.
class cRaceDescription
{
public:
    cRaceDescription() = default;

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::int32_t getAbilityPoints() const { return abilityPoints; }
    void setAbilityPoints(std::int32_t v) { abilityPoints = v; }
    std::int32_t getSize() const { return size; }
    void setSize(std::int32_t v) { size = v; }
    std::int32_t getSpeed() const { return speed; }
    void setSpeed(std::int32_t v) { speed = v; }
    std::int32_t getNaturalArmour() const { return naturalArmour; }
    void setNaturalArmour(std::int32_t v) { naturalArmour = v; }
    const std::vector<cUnarmedAttack>& getUnarmedAttacks() const { return unarmedAttacks; }
    std::vector<cUnarmedAttack>& getUnarmedAttacks() { return unarmedAttacks; }
    void setUnarmedAttacks(const std::vector<cUnarmedAttack>& v) { unarmedAttacks = v; }
    void addNaturalAttack(const cUnarmedAttack& a) { unarmedAttacks.push_back(a); }
    std::int32_t getHelpTopic() const { return helpTopic; }
    void setHelpTopic(std::int32_t v) { helpTopic = v; }

    // Names used by character creation and the party state.
    std::int32_t getAbilityScoreTotal() const { return abilityPoints; }
    std::int32_t getSizeCategory() const { return size; }
    const std::vector<cUnarmedAttack>& getNaturalAttacks() const { return unarmedAttacks; }

private:
    std::string name;
    std::int32_t abilityPoints = 0;
    std::int32_t size = 3;
    std::int32_t speed = 0;
    std::int32_t naturalArmour = 0;
    std::vector<cUnarmedAttack> unarmedAttacks;
    std::int32_t helpTopic = 0;
};

// One player class.
class cClassDescription
{
public:
    enum
    {
        kLevelCount = 21,   // class levels 0 to 20
        kSpellListCount = 8
    };
    // Positions in the spell-list flags.
    enum eSpellList
    {
        kClericList = 0,
        kWizardList = 1,
        kDruidList = 2,
        kRangerList = 3,
        kRogueList = 4,
        kPaladinList = 5,
        kPsionicistList = 6,
        kPsychicWarriorList = 7
    };

    cClassDescription();

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::int32_t getHitDie() const { return hitDie; }
    void setHitDie(std::int32_t v) { hitDie = v; }
    std::string getDescription() const { return description; }
    void setDescription(const std::string& v) { description = v; }
    // 2 full, 1 three quarters, 0 half.
    std::int32_t getAttackProgression() const { return attackProgression; }
    void setAttackProgression(std::int32_t v) { attackProgression = v; }
    std::int32_t getWeaponGroupChoices() const { return weaponGroupChoices; }
    void setWeaponGroupChoices(std::int32_t v) { weaponGroupChoices = v; }
    bool getGoodFortitude() const { return goodFortitude != 0; }
    void setGoodFortitude(bool v) { goodFortitude = v ? 1 : 0; }
    bool getGoodReflex() const { return goodReflex != 0; }
    void setGoodReflex(bool v) { goodReflex = v ? 1 : 0; }
    bool getGoodWillpower() const { return goodWillpower != 0; }
    void setGoodWillpower(bool v) { goodWillpower = v ? 1 : 0; }
    // Flag i of the spell lists (0 to 7); false outside.
    bool getSpellListFlag(std::int32_t i) const;
    void setSpellListFlag(std::int32_t i, bool v);
    std::int32_t getHelpTopic() const { return helpTopic; }
    void setHelpTopic(std::int32_t v) { helpTopic = v; }
    std::string getRole() const { return role; }
    void setRole(const std::string& v) { role = v; }

    // The class feature codes gained at a class level; null above 20 or
    // below 0.
    const tFeatureCodeList* levelFeatureList(std::int32_t level) const;
    tFeatureCodeList* levelFeatureList(std::int32_t level);
    const std::array<tFeatureCodeList, kLevelCount>& levelFeatures() const { return levelFeatureLists; }
    static bool listHasCode(const tFeatureCodeList& list, std::int32_t code);

    bool choosesClericDomains() const;     // code 46 at level 1
    bool choosesSpiritAnimals() const;     // code 33 at level 1
    bool levelGrantsBonusFeat(std::int32_t level) const;   // code 15 or 75
    std::int32_t bonusFeatsAtLevel(std::int32_t level) const;  // 15 counts 1, 75 counts 2
    std::int32_t bonusFeatsUpToLevel(std::int32_t level) const;

    // The same queries under the names the creature rules and screens use.
    std::int32_t getBaseAttackProgression() const { return attackProgression; }
    bool hasGoodFortitude() const { return goodFortitude != 0; }
    bool hasGoodReflex() const { return goodReflex != 0; }
    bool hasGoodWillpower() const { return goodWillpower != 0; }
    bool usesClericSpells() const { return spellListFlags[kClericList] != 0; }
    bool usesWizardSpells() const { return spellListFlags[kWizardList] != 0; }
    bool usesDruidSpells() const { return spellListFlags[kDruidList] != 0; }
    bool usesRangerSpells() const { return spellListFlags[kRangerList] != 0; }
    bool usesRogueSpells() const { return spellListFlags[kRogueList] != 0; }
    bool usesPaladinSpells() const { return spellListFlags[kPaladinList] != 0; }
    bool usesPsionicistPowers() const { return spellListFlags[kPsionicistList] != 0; }
    bool usesPsychicWarriorPowers() const { return spellListFlags[kPsychicWarriorList] != 0; }
    std::string getCombatRole() const { return role; }
    const tFeatureCodeList* getLevelFeatures(std::int32_t level) const { return levelFeatureList(level); }
    bool hasDomainChoiceAtFirstLevel() const { return choosesClericDomains(); }
    bool hasSpiritAnimalsAtFirstLevel() const { return choosesSpiritAnimals(); }

private:
    std::string name;
    std::int32_t hitDie = 10;
    std::string description;
    std::int32_t attackProgression = 2;
    std::int32_t weaponGroupChoices = 0;
    std::uint8_t goodFortitude = 0;
    std::uint8_t goodReflex = 0;
    std::uint8_t goodWillpower = 0;
    std::array<tFeatureCodeList, kLevelCount> levelFeatureLists;
    std::array<std::uint8_t, kSpellListCount> spellListFlags;
    std::int32_t helpTopic = 0;
    std::string role;
};

// One enchantment that a weapon, armour or shield may carry.
class cEnchantmentDefinition
{
public:
    cEnchantmentDefinition() = default;
    cEnchantmentDefinition(const std::string& n, std::int8_t lvl, const std::string& glow)
        : name(n), level(lvl), glowColour(glow) {}

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    // The enhancement-bonus equivalent, sign-extended.
    std::int32_t getLevel() const { return level; }
    void setLevel(std::int32_t v) { level = static_cast<std::int8_t>(v); }
    std::string getGlowColour() const { return glowColour; }
    void setGlowColour(const std::string& v) { glowColour = v; }

    std::int32_t getBonusValue() const { return level; }

private:
    std::string name;
    std::int8_t level = 0;
    std::string glowColour;
};

// One magic effect a creature can carry (conditions included).
class cEffectDefinition
{
public:
    cEffectDefinition() = default;

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    std::int32_t getHelpTopic() const { return helpTopic; }
    void setHelpTopic(std::int32_t v) { helpTopic = v; }
    // Set only for effects on the condition list: the 1-based position
    // there; a smaller number is a more pressing condition.
    const cFlaggedInt& getConditionPriority() const { return conditionPriority; }
    cFlaggedInt& getConditionPriority() { return conditionPriority; }
    void setConditionPriority(const cFlaggedInt& v) { conditionPriority = v; }

private:
    std::string name;
    std::string iconPath;
    std::int32_t helpTopic = 0;
    cFlaggedInt conditionPriority;
};

// The magic-effect table: the definitions in fill order, an optional list
// that receives every added name, and an index by name built once.
class cEffectDefinitionTable
{
public:
    cEffectDefinitionTable() = default;

    void add(const std::string& name, const std::string& iconPath, std::int32_t helpTopic);
    // Indexes every entry; a name that occurs twice keeps its first position.
    void buildIndex();
    // Null for an empty name or a name the index does not hold.
    const cEffectDefinition* find(const std::string& name) const;
    cEffectDefinition* find(const std::string& name);

    std::int32_t count() const { return static_cast<std::int32_t>(entries.size()); }
    const cEffectDefinition& at(std::int32_t i) const { return entries[static_cast<std::size_t>(i)]; }
    cEffectDefinition& at(std::int32_t i) { return entries[static_cast<std::size_t>(i)]; }
    const std::vector<cEffectDefinition>& getEntries() const { return entries; }

    std::vector<std::string>* getNameList() const { return nameList; }
    void setNameList(std::vector<std::string>* list) { nameList = list; }

    void clear();
    void reserve(std::size_t n) { entries.reserve(n); }

private:
    std::vector<cEffectDefinition> entries;
    std::vector<std::string>* nameList = nullptr;
    std::map<std::string, std::int32_t> indexByName;
};

// The definition of a name in the table, or null (also for the empty name).
const cEffectDefinition* stringMapFind(const cEffectDefinitionTable& table, const std::string& name);
cEffectDefinition* stringMapFind(cEffectDefinitionTable& table, const std::string& name);

// Other names under which parts of the game know these records.
typedef cClassDescription cClassDefinition;
typedef cClassDescription cClassEntry;
typedef cRaceDescription cRaceDefinition;
typedef cRaceDescription cRaceEntry;
typedef cUnarmedAttack cRaceNaturalAttack;
typedef cDamageDice cRaceAttackDamage;
typedef cEnchantmentDefinition cEnchantmentEntry;
