#pragma once
// Whether a creature may cast a spell or manifest a power right now, and the
// preparation of a spell, power, potion or item use by code acting on its own
// (the computer opponent, automatic casting, effects at the start of a turn).
//
// The rules here only decide. What they need to know of the caster, the
// spell and the screens around them is asked through cCastingQueries, and
// what they need of the battle in play (the turn, the combatants, the pending
// action) through cCastingBattleQueries, which the battle state answers; so
// the decisions read the same whether they are asked by the character sheet,
// the opponent or a test.
#include <cstdint>
#include <string>

class cActivableEntry;
class cSpell;
class cCreature;

// Metamagic codes of the pending action.
enum eMetamagic : std::int32_t {
    kMetamagicNone = 0,
    kMetamagicMaximise = 1,
    kMetamagicEmpower = 2,
    kMetamagicWiden = 3,
    kMetamagicSilent = 5,
    kMetamagicStill = 6,
};

// "Maximise" or "Metamagic Maximise" -> kMetamagicMaximise, and so on; any
// other text ("None", "") -> kMetamagicNone.
std::int32_t metamagicCode(const std::string& metamagic);

// The long form ("Metamagic Empower") of a short or long metamagic name; any
// other text is returned unchanged.
std::string longMetamagicName(const std::string& metamagic);

// The long form of a metamagic code, "" for none.
std::string metamagicNameForCode(std::int32_t code);

// Where a spell was found for a caster.
struct cSpellSource
{
    bool found = false;
    std::string name;              // the spell name as found
    bool fromActivationList = false;
    std::int32_t activationIndex = 0;
};

// One entry of the module screen's activation list, as the use rules see it.
struct cActivationFacts
{
    bool isPotion = false;          // its item's kind is "Potion" or "Consumable item"
    std::string itemName;           // "" when the entry carries no item
    bool isWand = false;
    bool isInRightHand = false;
    std::string specialAbilityName; // the entry's special ability, "" when none
    std::string metamagic;          // the entry's metamagic text, "" for none
    bool usesCreatureAsOrigin = false;
    const cActivableEntry* record = nullptr;  // the entry itself, for a commit
};

// The questions the casting rules put to the caster, the spell under
// consideration and the screens. The spell questions are about the spell the
// queries are currently looking at (for prepareSpellUse: the one chosen by
// selectModuleSpell).
class cCastingQueries
{
public:
    virtual ~cCastingQueries() = default;

    // ---- the spell ---------------------------------------------------------
    virtual std::string spellFullName() const = 0;
    virtual std::string spellCasterClass() const = 0;
    virtual bool spellIsSummoning() const = 0;
    // Component flags for this caster under the metamagic given ("" for none).
    virtual bool spellHasVerbalComponent(const std::string& metamagic) const = 0;
    virtual bool spellHasSomaticComponent(const std::string& metamagic) const = 0;
    // The spell's stored permission for the metamagic (asked without a creature).
    virtual bool spellAllowsMetamagic(std::int32_t code) const = 0;
    // The stored level (no creature, no metamagic).
    virtual std::int32_t spellStoredLevel() const = 0;
    // The level for this caster, raised by the metamagic.
    virtual std::int32_t spellLevelFor(const std::string& metamagic) const = 0;
    // Twice the level for this caster, minus 1: a power's point cost.
    virtual std::int32_t spellMinimumCasterLevel() const = 0;
    // "Free action", "Move action", "Standard action" or "Full-round action".
    virtual std::string spellCastingAction(bool freeActionUsed) const = 0;
    virtual std::int32_t spellGoldCost() const = 0;   // asked without a creature
    virtual std::int32_t spellXpCost() const = 0;
    virtual bool spellIsCombatOnly() const = 0;

    // ---- the caster ----------------------------------------------------------
    virtual std::string casterTag() const = 0;
    virtual std::string casterAllegiance() const = 0;
    virtual std::string casterClassName() const = 0;
    // A named condition flag ("Mute", "Held", "Pinned" ...).
    virtual bool casterHasConditionFlag(const std::string& flag) const = 0;
    // The name of the caster's first "Condition" effect whose name is one of
    // the names given, "" when there is none.
    virtual std::string casterConditionEffect(const char* const* names, int count) const = 0;
    // The name of the effect that keeps the caster from acting, "" when none.
    virtual std::string casterActionBlockingEffect(bool nauseaAllowed) const = 0;
    virtual bool casterHasFeat(const std::string& feat) const = 0;          // exact full name
    virtual bool casterHasFeatTitle(const std::string& title) const = 0;    // by the name behind the group
    virtual bool casterWearsMediumArmour() const = 0;
    virtual bool casterWearsHeavyArmour() const = 0;
    virtual bool casterWearsMetalArmour() const = 0;
    virtual bool casterHasSpecialAbility(const std::string& name) const = 0;
    // Data byte i of the named special ability; false when the caster has no
    // such ability or it holds no byte i.
    virtual bool casterSpecialAbilityByte(const std::string& name, int index, std::int32_t* value) const = 0;
    virtual std::int32_t casterMaxSpellLevel() const = 0;
    virtual std::int32_t casterLevel() const = 0;
    virtual std::int32_t casterPowerPoints() const = 0;
    virtual bool casterHasSpellSlot(std::int32_t level) const = 0;
    virtual float casterHitDice() const = 0;
    virtual std::int32_t casterLevelAdjustment() const = 0;
    virtual std::int32_t casterExperience() const = 0;
    virtual bool casterHasFreeHandToCast(const std::string& spellName) const = 0;

    // ---- the screens ---------------------------------------------------------
    virtual bool isEditorMode() const = 0;
    // A module screen exists, has built its character sheet and its party
    // creation window is not shown.
    virtual bool isGameLaunched() const = 0;
    virtual std::int32_t partyGold() const = 0;
};

struct cSpellUseCommit;

// The questions the casting rules put to the battle in play, and where a
// committed use is written.
class cCastingBattleQueries
{
public:
    virtual ~cCastingBattleQueries() = default;

    virtual bool isCombatOn() const = 0;
    // The tag of the creature whose turn it is, "" when nobody acts.
    virtual std::string actingCreatureTag() const = 0;
    // Some combatant carries a "Summoned" condition effect whose originator is
    // the tag given.
    virtual bool hasCombatantSummonedBy(const std::string& tag) const = 0;
    // The acting creature's turn record.
    virtual bool turnHasFullRoundAction() const = 0;
    virtual bool turnHasStandardAction() const = 0;
    virtual bool turnHasMoveAction() const = 0;
    virtual bool turnFreeActionUsed() const = 0;
    virtual bool turnSpiritBullRushUsed() const = 0;
    // The long name of the pending action's metamagic code, "" for none.
    virtual std::string pendingMetamagicName() const = 0;
    // Writes the use into the pending action and the turn record.
    virtual void commitSpellUse(const cSpellUseCommit& commit) = 0;
};

// Whether the caster may NOT cast the spell now: true with the reason written
// on refusal, false (reason untouched) when casting is allowed.
//   metamagic      "Maximise"/"Metamagic Maximise" ... ; anything else is none
//   anyAllegiance  when clear only party members and controlled allies may cast
//   underWay       the spell is already paid for (a resumed casting)
//   knownLevel     spell level to test when not 0; a power's cost when above 0
//   reason         may be null
bool cannotCastNow(const cCastingQueries& queries, const cCastingBattleQueries& battle, const std::string& metamagic,
                   bool anyAllegiance,
                   bool underWay, std::int32_t knownLevel, std::string* reason, bool ignoreActions,
                   bool ignoreLevel, bool ignorePrice, bool nauseaAllowed);

// Kinds of the activation a committed use starts.
enum eSpellActivationKind : std::int32_t {
    kActivationOwnSpell = 0,   // from the creature's own list
    kActivationWand = 1,       // the charged wand in the right hand
    kActivationItem = 2,       // another activation-list entry
};

// What a committed spell use writes into the battle state's pending action and
// turn record, in the order it is to be written.
struct cSpellUseCommit
{
    cCreature* creature = nullptr;       // becomes the active creature
    std::string spellName;               // pending spell name: the name as found
    cSpell* spell = nullptr;             // pending spell (its index follows from its full name)
    std::string option;                  // pending option
    std::string contextText;
    std::int32_t spellLevel = 0;         // pending spell level
    bool psionic = false;
    std::int32_t slotLevel = 0;          // psionic only: the highest manifesting level
    // The turn's item, wand and power activation flags are cleared and its
    // activated-item name emptied before the kind below is set.
    std::int32_t activationKind = kActivationOwnSpell;
    std::string activatedItemName;       // item activations only
    bool specialAbilityFromEntry = false;  // item activation of a "Spell Like Ability"
    // For wand and item activations: the activation-list entry whose copy the
    // acting combatant stores, whose special ability, equipment entry and index
    // the pending action takes.
    std::int32_t activationIndex = -1;
    const cActivableEntry* entry = nullptr;
    bool optionFromEntry = false;        // the entry's metamagic text replaces the option
    std::string entryOption;
    bool creatureIsCaster = false;       // the entry uses the creature as origin
    std::int32_t metamagicCode = kMetamagicNone;  // written only when not none
    cCreature* carrier = nullptr;        // becomes the pending caster when given
};

// The questions a spell use adds to those of casting.
class cSpellUseQueries : public cCastingQueries
{
public:
    virtual cCreature* caster() const = 0;
    // The caster's spell list and, when asked, the module screen's activation
    // list, searched by name, base name and lower-case name.
    virtual cSpellSource findSpellSource(const std::string& name, bool searchActivationList,
                                         const std::string& parameter) const = 0;
    virtual cActivationFacts activationEntry(std::int32_t index) const = 0;
    // Looks the name up in the current module's spell list; the spell
    // questions are about that spell from then on. Null when it is not there.
    virtual cSpell* selectModuleSpell(const std::string& name) = 0;
    virtual bool spellCanTargetCaster() const = 0;
    virtual bool spellAcceptsOption(const std::string& option) const = 0;
    virtual std::string spellRangeCategory() const = 0;
    virtual std::int32_t spellMaxCastingLevel() const = 0;
    // The spell of the charged wand in the caster's right hand, "" when none.
    virtual std::string rightHandWandSpell() const = 0;
};

// The outputs of prepareSpellUse besides its answer.
struct cSpellUseResult
{
    std::int32_t automaticMetamagic = kMetamagicNone;  // 5 Silent or 6 Still when applied here
    const cSpell* spell = nullptr;
    bool potionUsed = false;
    std::string potionParameter;
};

// Whether the caster can use the named spell now; with commit set the use is
// then written through the battle's commitSpellUse. `metamagic` comes back in
// its long form. A carrier, when given, carries the use out (a potion only for
// itself).
bool prepareSpellUse(cSpellUseQueries& queries, cCastingBattleQueries& battle, const std::string& spellName,
                     bool commit,
                     bool checkSelfTarget, bool searchActivationList, std::string* reason,
                     const std::string& parameter, const std::string& contextText, bool ignoreActions,
                     std::string& metamagic, cCreature* carrier, bool ignoreLevel, bool ignorePrice,
                     bool noPotions, cSpellUseResult* result);

// Whether the named spell can NOT be used now (no source, or casting refused);
// gives its range category when found in the module.
bool cannotUseNamedSpell(cSpellUseQueries& queries, const cCastingBattleQueries& battle, const std::string& spellName,
                         const std::string& metamagic, bool anyAllegiance, bool underWay,
                         std::string* rangeCategory, bool searchActivationList);
