#pragma once
// The spell, power, ability or item power being prepared or carried out:
// which spell under which names, from which ability or item, with which
// option and metamagic, by which caster, aimed where, and the working values
// of its placement, activation and effect. Also the questions asked of it:
// what kind of use it is and at which level it works.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/int_grid.h"
#include "base/modifier_list.h"
#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"

class cActivableEntry;
class cCreature;
class cHelpDatabase;
class cSpell;
class cSpellList;
class cSquareEffect;
struct cEquipmentEntry;
struct cSpecialAbility;

class cPendingAction {
public:
    cPendingAction() { resetSpellUseRecord(); }
    cPendingAction(const cPendingAction&) = delete;
    cPendingAction& operator=(const cPendingAction&) = delete;

    // Every field to its default; the spell list is kept.
    void resetSpellUseRecord();

    // The current module's spell list.
    cSpellList* getSpellList() const { return m_spellList; }
    void setSpellList(cSpellList* list) { m_spellList = list; }

    // Stores the spell with its plain and display names (both empty for none).
    void setSpell(cSpell* spell);
    // Stores the option; with a caster and a spell also remembers the option
    // and metamagic (or, for a power, the manifesting level) on the caster
    // under the spell's plain name, or forgets them when there is nothing to
    // remember.
    void setCastingOptions(const std::string& option, cCreature* caster, cSpell* spell);
    // The option; with firstPart only the part before its first comma.
    std::string getCastingOption(bool firstPart) const;
    // "Metamagic Maximise" ... "Metamagic Still" for codes 1 to 6, else "".
    std::string getMetamagicName() const;
    // Takes the caster level over when one is pending and n is above 0.
    void applyPendingCasterLevel(std::int32_t n);
    // The second ability's name, "SLA (" + name + ")" for a special ability,
    // else the spell name.
    std::string getSourceCaption() const;
    // Help page of the action: the breath weapon, gaze and turn-undead pages,
    // else the page of the spell name's keyword (0 when there is none).
    std::int32_t getHelpTopic(const cHelpDatabase* help) const;
    // "Magical" for a second ability, else "Spell".
    std::string getSourceKind() const { return m_secondAbility ? "Magical" : "Spell"; }

    // Working modifier list of the effect; owned.
    cModifierList* getEffectModifiers() const { return m_effectModifiers.get(); }
    void setEffectModifiers(std::unique_ptr<cModifierList> list) { m_effectModifiers = std::move(list); }

    // ---- classification and level rules -----------------------------------
    // 0 rounds or other, 1 until end of combat, 2 until rest, 3 until an item
    // is removed, 4 until a condition expires, 5 permanent.
    std::int32_t getDurationKind() const;
    bool isWindSpell() const;
    bool isBreathGazeOrTurn() const;
    bool isAreaDispel() const;
    // The spell's class is "Bard" / psionic; false without a spell.
    bool isBardSpell() const;
    bool isPsionicSpell() const;
    // Whether the use counts as casting a spell; entry: the activation entry
    // the use comes from, or null.
    bool isSpellcasting(const cActivableEntry* entry) const;
    // Whether the use is an item's or weapon's power or an ability.
    bool isItemPowerOrAbility(const cActivableEntry* entry) const;
    bool dealsFireDamage() const;
    // Caster level of the use for the creature (1 without one); elementBonus,
    // when given, tells whether an element feat added a level.
    std::int32_t computeCasterLevel(cCreature* creature, bool* elementBonus) const;
    // The spell level without the increase of the metamagic (Heighten keeps it).
    std::int32_t getEffectiveSpellLevel(cCreature* creature) const;
    std::int32_t getAugmentation(cCreature* creature) const
    {
        return m_slotLevel - 2 * getEffectiveSpellLevel(creature) + 1;
    }

    // Plain name of the spell.
    const std::string& getPlainSpellName() const { return m_plainSpellName; }
    void setPlainSpellName(const std::string& v) { m_plainSpellName = v; }
    // Row of the spell in the module's spell list.
    std::int32_t getSpellIndex() const { return m_spellIndex; }
    void setSpellIndex(std::int32_t v) { m_spellIndex = v; }
    // The spell record being cast; written with its names by setSpell.
    cSpell* getSpell() const { return m_spell; }
    // Display name of the spell or ability.
    const std::string& getSpellName() const { return m_spellName; }
    void setSpellName(const std::string& v) { m_spellName = v; }
    // The special ability the activation comes from.
    cSpecialAbility* getSpecialAbility() const { return m_specialAbility; }
    void setSpecialAbility(cSpecialAbility* v) { m_specialAbility = v; }
    // A second special ability (breath weapon, gaze attack).
    cSpecialAbility* getSecondAbility() const { return m_secondAbility; }
    void setSecondAbility(cSpecialAbility* v) { m_secondAbility = v; }
    // The equipment entry whose power is activated.
    cEquipmentEntry* getSourceItem() const { return m_sourceItem; }
    void setSourceItem(cEquipmentEntry* v) { m_sourceItem = v; }
    // Metamagic code.
    std::int32_t getMetamagic() const { return m_metamagic; }
    void setMetamagic(std::int32_t v) { m_metamagic = v; }
    bool isMetamagicChosen() const { return m_metamagicChosen; }
    void setMetamagicChosen(bool v) { m_metamagicChosen = v; }
    std::int32_t getCastingValueA() const { return m_castingValueA; }
    void setCastingValueA(std::int32_t v) { m_castingValueA = v; }
    bool isCastingFlagA() const { return m_castingFlagA; }
    void setCastingFlagA(bool v) { m_castingFlagA = v; }
    bool isCastingFlagB() const { return m_castingFlagB; }
    void setCastingFlagB(bool v) { m_castingFlagB = v; }
    std::int32_t getTargetCount() const { return m_targetCount; }
    void setTargetCount(std::int32_t v) { m_targetCount = v; }
    bool isCastingFlagC() const { return m_castingFlagC; }
    void setCastingFlagC(bool v) { m_castingFlagC = v; }
    std::int32_t getEffectValueA() const { return m_effectValueA; }
    void setEffectValueA(std::int32_t v) { m_effectValueA = v; }
    float getEffectFactor() const { return m_effectFactor; }
    void setEffectFactor(float v) { m_effectFactor = v; }
    // Squares of the area being placed.
    cIntGrid& getAreaGrid() { return m_areaGrid; }
    const cIntGrid& getAreaGrid() const { return m_areaGrid; }
    // Effective spell level.
    std::int32_t getSpellLevel() const { return m_spellLevel; }
    void setSpellLevel(std::int32_t v) { m_spellLevel = v; }
    // Level chosen in the spell tab's level selector.
    std::int32_t getSlotLevel() const { return m_slotLevel; }
    void setSlotLevel(std::int32_t v) { m_slotLevel = v; }
    // Written through applyPendingCasterLevel.
    std::int32_t getCasterLevel() const { return m_casterLevel; }
    std::int32_t getSaveDifficulty() const { return m_saveDifficulty; }
    void setSaveDifficulty(std::int32_t v) { m_saveDifficulty = v; }
    // Target square.
    std::int32_t getTargetX() const { return m_targetX; }
    void setTargetX(std::int32_t v) { m_targetX = v; }
    std::int32_t getTargetY() const { return m_targetY; }
    void setTargetY(std::int32_t v) { m_targetY = v; }
    // The target square was taken from the aimed creature.
    bool isTargetSquareChosen() const { return m_targetSquareChosen; }
    void setTargetSquareChosen(bool v) { m_targetSquareChosen = v; }
    bool isPlacementFlagA() const { return m_placementFlagA; }
    void setPlacementFlagA(bool v) { m_placementFlagA = v; }
    // Placement origin, drawn by the map.
    std::int32_t getOriginX() const { return m_originX; }
    void setOriginX(std::int32_t v) { m_originX = v; }
    std::int32_t getOriginY() const { return m_originY; }
    void setOriginY(std::int32_t v) { m_originY = v; }
    double getPlacementAngleDegrees() const { return m_placementAngleDegrees; }
    void setPlacementAngleDegrees(double v) { m_placementAngleDegrees = v; }
    double getPlacementAngle() const { return m_placementAngle; }
    void setPlacementAngle(double v) { m_placementAngle = v; }
    std::int32_t getAreaStartX() const { return m_areaStartX; }
    void setAreaStartX(std::int32_t v) { m_areaStartX = v; }
    std::int32_t getAreaStartY() const { return m_areaStartY; }
    void setAreaStartY(std::int32_t v) { m_areaStartY = v; }
    std::int32_t getAreaEndX() const { return m_areaEndX; }
    void setAreaEndX(std::int32_t v) { m_areaEndX = v; }
    std::int32_t getAreaEndY() const { return m_areaEndY; }
    void setAreaEndY(std::int32_t v) { m_areaEndY = v; }
    bool isAreaFlag() const { return m_areaFlag; }
    void setAreaFlag(bool v) { m_areaFlag = v; }
    std::int32_t getPixelX() const { return m_pixelX; }
    void setPixelX(std::int32_t v) { m_pixelX = v; }
    std::int32_t getPixelY() const { return m_pixelY; }
    void setPixelY(std::int32_t v) { m_pixelY = v; }
    std::int32_t getBreathX() const { return m_breathX; }
    void setBreathX(std::int32_t v) { m_breathX = v; }
    std::int32_t getBreathY() const { return m_breathY; }
    void setBreathY(std::int32_t v) { m_breathY = v; }
    std::int32_t getDrawValueA() const { return m_drawValueA; }
    void setDrawValueA(std::int32_t v) { m_drawValueA = v; }
    std::int32_t getDrawValueB() const { return m_drawValueB; }
    void setDrawValueB(std::int32_t v) { m_drawValueB = v; }
    std::int32_t getDrawValueC() const { return m_drawValueC; }
    void setDrawValueC(std::int32_t v) { m_drawValueC = v; }
    std::int32_t getDrawValueD() const { return m_drawValueD; }
    void setDrawValueD(std::int32_t v) { m_drawValueD = v; }
    bool isPlacementStarted() const { return m_placementStarted; }
    void setPlacementStarted(bool v) { m_placementStarted = v; }
    bool isActivationFlagA() const { return m_activationFlagA; }
    void setActivationFlagA(bool v) { m_activationFlagA = v; }
    bool isActivationFlagB() const { return m_activationFlagB; }
    void setActivationFlagB(bool v) { m_activationFlagB = v; }
    bool isActivationFlagC() const { return m_activationFlagC; }
    void setActivationFlagC(bool v) { m_activationFlagC = v; }
    // The activation is placed as an area or target (targeting modes 2 to 8).
    bool isAreaPlacement() const { return m_areaPlacement; }
    void setAreaPlacement(bool v) { m_areaPlacement = v; }
    // Area size in squares.
    std::int32_t getAreaSize() const { return m_areaSize; }
    void setAreaSize(std::int32_t v) { m_areaSize = v; }
    const std::string& getPlacementCaption() const { return m_placementCaption; }
    void setPlacementCaption(const std::string& v) { m_placementCaption = v; }
    cFlaggedIntPair& getPlacementMark() { return m_placementMark; }
    const cFlaggedIntPair& getPlacementMark() const { return m_placementMark; }
    bool isAreaFlagB() const { return m_areaFlagB; }
    void setAreaFlagB(bool v) { m_areaFlagB = v; }
    // The creature that carries out the pending action.
    cCreature* getCaster() const { return m_caster; }
    void setCaster(cCreature* v) { m_caster = v; }
    // "Target Area" or "Dispel Area" for the dispel spells.
    const std::string& getAreaChoice() const { return m_areaChoice; }
    void setAreaChoice(const std::string& v) { m_areaChoice = v; }
    bool isMirrorImageHit() const { return m_mirrorImageHit; }
    void setMirrorImageHit(bool v) { m_mirrorImageHit = v; }
    std::int32_t getEffectRoll() const { return m_effectRoll; }
    void setEffectRoll(std::int32_t v) { m_effectRoll = v; }
    std::int32_t getEffectAmount() const { return m_effectAmount; }
    void setEffectAmount(std::int32_t v) { m_effectAmount = v; }
    std::int32_t getEffectDuration() const { return m_effectDuration; }
    void setEffectDuration(std::int32_t v) { m_effectDuration = v; }
    cCreature* getEffectCreature() const { return m_effectCreature; }
    void setEffectCreature(cCreature* v) { m_effectCreature = v; }
    // Duration kind of the casting ("Rounds", "Until Rest" ...).
    const std::string& getDurationText() const { return m_durationText; }
    void setDurationText(const std::string& v) { m_durationText = v; }
    std::int32_t getEffectValueC() const { return m_effectValueC; }
    void setEffectValueC(std::int32_t v) { m_effectValueC = v; }
    bool isEffectFlagA() const { return m_effectFlagA; }
    void setEffectFlagA(bool v) { m_effectFlagA = v; }
    bool isEffectFlagB() const { return m_effectFlagB; }
    void setEffectFlagB(bool v) { m_effectFlagB = v; }
    bool isEffectFlagC() const { return m_effectFlagC; }
    void setEffectFlagC(bool v) { m_effectFlagC = v; }
    std::int32_t getEffectValueD() const { return m_effectValueD; }
    void setEffectValueD(std::int32_t v) { m_effectValueD = v; }
    bool isEffectFlagD() const { return m_effectFlagD; }
    void setEffectFlagD(bool v) { m_effectFlagD = v; }
    bool isSecondPrismaticRay() const { return m_secondPrismaticRay; }
    void setSecondPrismaticRay(bool v) { m_secondPrismaticRay = v; }
    bool isEffectFlagF() const { return m_effectFlagF; }
    void setEffectFlagF(bool v) { m_effectFlagF = v; }
    // Stored by setCastingOptions, read through getCastingOption.
    const std::string& getSubEffectName() const { return m_subEffectName; }
    void setSubEffectName(const std::string& v) { m_subEffectName = v; }
    bool isDrawHidden() const { return m_drawHidden; }
    void setDrawHidden(bool v) { m_drawHidden = v; }
    std::int32_t getEffectIndex() const { return m_effectIndex; }
    void setEffectIndex(std::int32_t v) { m_effectIndex = v; }
    std::int32_t getEffectValueE() const { return m_effectValueE; }
    void setEffectValueE(std::int32_t v) { m_effectValueE = v; }
    std::int32_t getEffectValueF() const { return m_effectValueF; }
    void setEffectValueF(std::int32_t v) { m_effectValueF = v; }
    // Index of the chosen entry of the activation list.
    cFlaggedInt& getActivationIndex() { return m_activationIndex; }
    const cFlaggedInt& getActivationIndex() const { return m_activationIndex; }
    cFlaggedInt& getThrowRef() { return m_throwRef; }
    const cFlaggedInt& getThrowRef() const { return m_throwRef; }
    std::vector<std::string>& getTargetCheck() { return m_targetCheck; }
    const std::vector<std::string>& getTargetCheck() const { return m_targetCheck; }
    std::int32_t getPerLevelValue() const { return m_perLevelValue; }
    void setPerLevelValue(std::int32_t v) { m_perLevelValue = v; }
    bool isThrowFlag() const { return m_throwFlag; }
    void setThrowFlag(bool v) { m_throwFlag = v; }
    // The plan of the spell use ("Caster Crossing Dangerous Squares").
    const std::string& getAiPlanText() const { return m_aiPlanText; }
    void setAiPlanText(const std::string& v) { m_aiPlanText = v; }
    cFlaggedIntPair& getDispelMark() { return m_dispelMark; }
    const cFlaggedIntPair& getDispelMark() const { return m_dispelMark; }
    cFlaggedInt& getDispelRef() { return m_dispelRef; }
    const cFlaggedInt& getDispelRef() const { return m_dispelRef; }
    const std::string& getCastingNote() const { return m_castingNote; }
    void setCastingNote(const std::string& v) { m_castingNote = v; }
    std::int32_t getRayValueA() const { return m_rayValueA; }
    void setRayValueA(std::int32_t v) { m_rayValueA = v; }
    std::int32_t getRayValueB() const { return m_rayValueB; }
    void setRayValueB(std::int32_t v) { m_rayValueB = v; }
    const std::string& getThrowText() const { return m_throwText; }
    void setThrowText(const std::string& v) { m_throwText = v; }
    std::int32_t getCountValueA() const { return m_countValueA; }
    void setCountValueA(std::int32_t v) { m_countValueA = v; }
    std::int32_t getCountValueB() const { return m_countValueB; }
    void setCountValueB(std::int32_t v) { m_countValueB = v; }
    std::int32_t getCountValueC() const { return m_countValueC; }
    void setCountValueC(std::int32_t v) { m_countValueC = v; }
    std::int32_t getCountValueD() const { return m_countValueD; }
    void setCountValueD(std::int32_t v) { m_countValueD = v; }
    bool isCasterLevelPending() const { return m_casterLevelPending; }
    void setCasterLevelPending(bool v) { m_casterLevelPending = v; }
    bool isCountFlag() const { return m_countFlag; }
    void setCountFlag(bool v) { m_countFlag = v; }
    std::int32_t getCountValueE() const { return m_countValueE; }
    void setCountValueE(std::int32_t v) { m_countValueE = v; }
    // A square effect the activation works on; not owned.
    cSquareEffect* getSquareEffect() const { return m_squareEffect; }
    void setSquareEffect(cSquareEffect* v) { m_squareEffect = v; }


private:
    cSpellList* m_spellList = nullptr;
    std::string m_plainSpellName;
    std::int32_t m_spellIndex = 0;
    cSpell* m_spell = nullptr;
    std::string m_spellName;
    cSpecialAbility* m_specialAbility = nullptr;
    cSpecialAbility* m_secondAbility = nullptr;
    cEquipmentEntry* m_sourceItem = nullptr;
    std::int32_t m_metamagic = 0;
    bool m_metamagicChosen = false;
    std::int32_t m_castingValueA = -1;
    bool m_castingFlagA = false;
    bool m_castingFlagB = false;
    std::int32_t m_targetCount = -1;
    bool m_castingFlagC = false;
    std::int32_t m_effectValueA = -1;
    float m_effectFactor = 0.0f;
    cIntGrid m_areaGrid;
    std::int32_t m_spellLevel = 0;
    std::int32_t m_slotLevel = 0;
    std::int32_t m_casterLevel = -1;
    std::int32_t m_saveDifficulty = -1;
    std::int32_t m_targetX = 0;
    std::int32_t m_targetY = 0;
    bool m_targetSquareChosen = false;
    bool m_placementFlagA = false;
    std::int32_t m_originX = 0;
    std::int32_t m_originY = 0;
    double m_placementAngleDegrees = 0.0;
    double m_placementAngle = 0.0;
    std::int32_t m_areaStartX = 0;
    std::int32_t m_areaStartY = 0;
    std::int32_t m_areaEndX = 0;
    std::int32_t m_areaEndY = 0;
    bool m_areaFlag = false;
    std::int32_t m_pixelX = 0;
    std::int32_t m_pixelY = 0;
    std::int32_t m_breathX = 0;
    std::int32_t m_breathY = 0;
    std::int32_t m_drawValueA = 0;
    std::int32_t m_drawValueB = 0;
    std::int32_t m_drawValueC = 0;
    std::int32_t m_drawValueD = 0;
    bool m_placementStarted = false;
    bool m_activationFlagA = false;
    bool m_activationFlagB = false;
    bool m_activationFlagC = false;
    bool m_areaPlacement = false;
    std::int32_t m_areaSize = 0;
    std::string m_placementCaption;
    cFlaggedIntPair m_placementMark;
    bool m_areaFlagB = false;
    cCreature* m_caster = nullptr;
    std::string m_areaChoice;
    bool m_mirrorImageHit = false;
    std::int32_t m_effectRoll = 0;
    std::int32_t m_effectAmount = 0;
    std::int32_t m_effectDuration = 0;
    cCreature* m_effectCreature = nullptr;
    std::string m_durationText;
    std::int32_t m_effectValueC = 0;
    bool m_effectFlagA = false;
    bool m_effectFlagB = false;
    bool m_effectFlagC = false;
    std::int32_t m_effectValueD = 0;
    bool m_effectFlagD = false;
    bool m_secondPrismaticRay = false;
    bool m_effectFlagF = false;
    std::string m_castingOption;
    std::string m_subEffectName;
    bool m_drawHidden = true;
    std::int32_t m_effectIndex = 0;
    std::int32_t m_effectValueE = 0;
    std::int32_t m_effectValueF = 0;
    cFlaggedInt m_activationIndex;
    cFlaggedInt m_throwRef;
    std::vector<std::string> m_targetCheck;
    std::int32_t m_perLevelValue = 0;
    bool m_throwFlag = false;
    std::string m_aiPlanText;
    cFlaggedIntPair m_dispelMark;
    cFlaggedInt m_dispelRef;
    std::string m_castingNote;
    std::int32_t m_rayValueA = 0;
    std::int32_t m_rayValueB = 0;
    std::string m_throwText;
    std::int32_t m_countValueA = 0;
    std::int32_t m_countValueB = 0;
    std::int32_t m_countValueC = 0;
    std::int32_t m_countValueD = 0;
    bool m_casterLevelPending = false;
    bool m_countFlag = false;
    std::int32_t m_countValueE = 0;
    cSquareEffect* m_squareEffect = nullptr;

    std::unique_ptr<cModifierList> m_effectModifiers;
};
