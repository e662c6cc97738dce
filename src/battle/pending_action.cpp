// The pending action's reset, names, casting options and the questions of
// kind and level asked of it.
#include "battle/pending_action.h"

#include <algorithm>
#include <cmath>

#include "rules/activable_entry.h"
#include "rules/casting_checks.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/item.h"
#include "rules/spell.h"
#include "rules/spell_cast.h"
#include "rules/spell_rules.h"
#include "ui/help_database.h"

namespace {

bool isOneOf(const std::string& text, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == name; });
}

bool isBreathOrGazeName(const std::string& name)
{
    return isOneOf(name, {"Breath Weapon", "Gaze Attack", "Breath Weapon Or Gaze Attack"});
}

// The word written for a metamagic code in a remembered option: "Empower"
// for 2 and so on, "None" for no metamagic, Heighten or another code.
std::string metamagicWord(std::int32_t code)
{
    const std::string name = metamagicNameForCode(code);
    const std::string prefix = "Metamagic ";
    return name.empty() ? std::string("None") : name.substr(prefix.size());
}

std::string firstPartOf(const std::string& text)
{
    return text.substr(0, text.find(','));
}

}  // namespace

void cPendingAction::resetSpellUseRecord()
{
    cSpellList* const spellList = m_spellList;
    m_effectModifiers.reset();
    m_plainSpellName.clear();
    m_spellIndex = 0;
    setSpell(nullptr);
    m_specialAbility = m_secondAbility = nullptr;
    m_sourceItem = nullptr;
    m_metamagic = 0;
    m_metamagicChosen = false;
    m_castingValueA = -1;
    m_castingFlagA = m_castingFlagB = false;
    m_targetCount = -1;
    m_castingFlagC = false;
    m_effectValueA = -1;
    m_effectFactor = 0.0f;
    m_areaGrid.clear();
    m_spellLevel = m_slotLevel = 0;
    m_casterLevel = -1;
    m_saveDifficulty = -1;
    m_targetX = m_targetY = 0;
    m_targetSquareChosen = m_placementFlagA = false;
    m_originX = m_originY = 0;
    m_placementAngleDegrees = m_placementAngle = 0.0;
    m_areaStartX = m_areaStartY = m_areaEndX = m_areaEndY = 0;
    m_areaFlag = false;
    m_pixelX = m_pixelY = m_breathX = m_breathY = 0;
    m_drawValueA = m_drawValueB = m_drawValueC = m_drawValueD = 0;
    m_placementStarted = m_activationFlagA = m_activationFlagB = m_activationFlagC = false;
    m_areaPlacement = false;
    m_areaSize = 0;
    m_placementCaption.clear();
    m_placementMark.clear();
    m_areaFlagB = false;
    m_caster = nullptr;
    m_areaChoice.clear();
    m_mirrorImageHit = false;
    m_effectRoll = m_effectAmount = m_effectDuration = 0;
    m_effectCreature = nullptr;
    m_durationText.clear();
    m_effectValueC = 0;
    m_effectFlagA = m_effectFlagB = m_effectFlagC = false;
    m_effectValueD = 0;
    m_effectFlagD = m_secondPrismaticRay = m_effectFlagF = false;
    setCastingOptions(std::string(), nullptr, nullptr);
    m_subEffectName.clear();
    m_drawHidden = true;
    m_effectIndex = m_effectValueE = m_effectValueF = 0;
    m_activationIndex.reset();
    m_throwRef.reset();
    m_targetCheck.clear();
    m_perLevelValue = 0;
    m_throwFlag = false;
    m_aiPlanText.clear();
    m_dispelMark.clear();
    m_dispelRef.reset();
    m_castingNote.clear();
    m_rayValueA = m_rayValueB = 0;
    m_throwText.clear();
    m_countValueA = m_countValueB = m_countValueC = m_countValueD = 0;
    m_casterLevelPending = m_countFlag = false;
    m_countValueE = 0;
    m_squareEffect = nullptr;
    m_spellList = spellList;
}

void cPendingAction::setSpell(cSpell* spell)
{
    m_spell = spell;
    m_plainSpellName = spell ? spell->getFullName() : std::string();
    m_spellName = spell ? spell->getDisplayName(true) : std::string();
}

void cPendingAction::setCastingOptions(const std::string& option, cCreature* caster, cSpell* spell)
{
    m_castingOption = option;
    if (!caster || !spell)
        return;
    const bool psionic = spellIsPsionic(spell);
    const bool noOption = option == "None" || option.empty();
    bool remember = false;
    if (!psionic)
        remember = !(noOption && m_metamagic == 0);
    else
        remember = !noOption || m_slotLevel != getMaxCastingLevel(spell, caster);
    if (!remember) {
        removeProperty(*caster, m_plainSpellName);
        return;
    }
    std::string value;
    if (!psionic)
        value = (noOption ? std::string("None") : option) + "," + metamagicWord(m_metamagic);
    else
        value = (noOption ? std::string("None") : option) + "," + std::to_string(m_slotLevel);
    setProperty(*caster, spell->getFullName(), value, true, false);
}

std::string cPendingAction::getCastingOption(bool firstPart) const
{
    return firstPart ? firstPartOf(m_castingOption) : m_castingOption;
}

std::string cPendingAction::getMetamagicName() const
{
    return metamagicName(m_metamagic);
}

void cPendingAction::applyPendingCasterLevel(std::int32_t n)
{
    if (n > 0 && m_casterLevelPending) {
        m_casterLevelPending = false;
        m_casterLevel = n;
    }
}

std::string cPendingAction::getSourceCaption() const
{
    if (m_secondAbility)
        return m_secondAbility->name;
    if (m_specialAbility)
        return "SLA (" + m_spellName + ")";
    return m_spellName;
}

std::int32_t cPendingAction::getHelpTopic(const cHelpDatabase* help) const
{
    if (m_secondAbility) {
        if (m_secondAbility->name == "Gaze Attack")
            return 38410;
        if (m_secondAbility->name == "Breath Weapon" || m_secondAbility->name == "Breath Weapon Or Gaze Attack")
            return 38060;
    }
    if (m_spellName == "Turn Undead")
        return 42400;
    if (!help || m_spellName.empty())
        return 0;
    std::string keyword = m_spellName;
    std::transform(keyword.begin(), keyword.end(), keyword.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::max<std::int32_t>(findHelpKeyword(help, "@" + keyword + "@"), 0);
}

// ---------------------------------------------------------------------------
// Kind of use

std::int32_t cPendingAction::getDurationKind() const
{
    const std::string& d = m_durationText;
    if (d == "Until End Of Combat" || d == "Until end of combat")
        return 1;
    if (d == "Until Rest" || d == "Until rest")
        return 2;
    if (d == "Until Item Is Removed" || d == "Until item is removed")
        return 3;
    if (d == "Until Condition Expires" || d == "Until condition expires")
        return 4;
    if (isOneOf(d, {"Permanent", "Instantaneous", "Terrain Dependent", "Terrain dependent"}))
        return 5;
    return 0;
}

bool cPendingAction::isWindSpell() const
{
    return isOneOf(m_spellName, {"Gust of Wind", "Greater Gust of Wind", "Gust Of Wind", "Greater Gust Of Wind",
                                 "Vortex of Doom", "Vortex Of Doom", "Tornado Blast", "Sirocco", "Whirlwind"});
}

bool cPendingAction::isBreathGazeOrTurn() const
{
    return m_spellName == "Turn Undead" || isBreathOrGazeName(m_spellName);
}

bool cPendingAction::isAreaDispel() const
{
    if (!isOneOf(m_spellName, {"Dispel Magic", "Dispel", "Greater Dispel Magic", "Greater Dispel"}))
        return false;
    if (m_areaChoice == "Target Area" || m_areaChoice == "Dispel Area")
        return true;
    return isOneOf(getCastingOption(true), {"Dispel Area", "Target Area", "Effects on Area"});
}

bool cPendingAction::isBardSpell() const
{
    return m_spell && m_spell->getCasterClass() == "Bard";
}

bool cPendingAction::isPsionicSpell() const
{
    return m_spell && (m_spell->getCasterClass() == "Psionicist" || m_spell->getCasterClass() == "Psychic Warrior");
}

bool cPendingAction::isSpellcasting(const cActivableEntry* entry) const
{
    static const char* const kSpecialUses[] = {
        "Ghoul Sickness", "Breath Weapon", "Gaze Attack", "Breath Weapon Or Gaze Attack", "Turn Undead",
        "Death Throes", "Fire Effect On Grease", "Fire Effect On Web", "Flaming Splash", "Icy Splash",
        "Shocking Splash", "Acidic Splash", "Knockback", "Dispelling", "Sleep Arrow", "Glue Arrow", "Stink Arrow",
        "Knockback Arrow", "Barbed Arrow", "Stun Arrow", "Hold Arrow", "Slow Arrow", "Wound Arrow",
        "Feat of Strength", "Spirit Animal Porpoise", "Spirit Animal Spider", "Spirit Animal Eagle",
        "Spirit Animal Crocodile", "Spirit Animal Cobra", "Spirit Animal Jaguar", "Spirit Animal Bear",
        "Spirit Animal Satyr", "Spirit Animal Bull", "Spirit Animal Rhinoceros", "Spirit Animal Scorpion",
        "True Seeing (Monk)", "Mirror Image (Monk)", "Energy Shield (Monk)", "Life Drain (Death Knight)",
        "Life Drain", "Wilting", "Curing", "Death Touch", "Confusion Touch", "Paralysing Touch", "Sickness Touch",
        "Barbarian Rage", "Throw Creature", "Song of Valiance", "Sanctuary Score", "Courage Canticle",
        "Arcane Rhyme", "Battle March",
    };
    if (m_spellName.empty())
        return false;
    for (const char* name : kSpecialUses)
        if (m_spellName == name)
            return false;
    if (entry && entry->getItem()) {
        const std::string kind = entry->getItem()->getKind();
        return kind != "Consumable item" && kind != "Potion";
    }
    return true;
}

bool cPendingAction::isItemPowerOrAbility(const cActivableEntry* entry) const
{
    if (m_spellName.empty())
        return false;
    if (entry) {
        if (entry->getWeapon())
            return true;
        if (entry->getItem()) {
            const std::string kind = entry->getItem()->getKind();
            return kind != "Magic scroll" && kind != "Potion" && kind != "Consumable item";
        }
    }
    if (m_specialAbility)
        return true;
    return m_spellName.size() >= 5 && m_spellName.compare(0, 4, "SLA ") == 0;
}

bool cPendingAction::dealsFireDamage() const
{
    if (isBreathOrGazeName(m_spellName))
        return m_secondAbility && m_secondAbility->detail == "Fire Damage";
    if (!m_spell || !spellHasAreaTarget(m_spell))
        return false;
    const std::string option = getCastingOption(true);
    const bool fireOption = option == "Fire" || option == "Fire Damage" || option == "Fire damage";
    for (const cSpellEffect& effect : m_spell->getEffects()) {
        if (effect.getKind() != "Deal damage")
            continue;
        if (fireOption || adjustSpellEffectForEnergy(effect, m_spellName, option) == "Damage fire")
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Levels

std::int32_t cPendingAction::computeCasterLevel(cCreature* creature, bool* elementBonus) const
{
    if (elementBonus)
        *elementBonus = false;
    if (!creature)
        return 1;
    std::int32_t bonus = 0;
    if (m_spell) {
        static const struct {
            const char* element;
            const char* feat;
        } kElements[] = {{"Fire", "[Wizard] Fire Magic"},
                         {"Cold", "[Wizard] Cold Magic"},
                         {"Acid", "[Wizard] Acid Magic"},
                         {"Electricity", "[Wizard] Electricity Magic"}};
        const std::string energy = getSpellEnergyType(m_spell, m_spellName, getCastingOption(true));
        for (const auto& e : kElements) {
            if (energy != e.element && m_spell->getDescriptor2() != e.element &&
                !spellHasEffectDescriptor(m_spell, e.element))
                continue;
            if (creature->hasFeat(e.feat)) {
                bonus = 1;
                if (elementBonus)
                    *elementBonus = true;
            }
            break;
        }
    }
    if (const cMagicEffect* improved = creature->findMagicEffect("Improved Caster Level"))
        bonus += improved->amount;

    const std::int32_t hitDice = std::max<std::int32_t>(static_cast<std::int32_t>(creature->hitDice().current), 1);
    std::int32_t base = 0;
    if (m_secondAbility && isBreathOrGazeName(m_secondAbility->name))
        base = hitDice;
    else if (m_spellName == "Turn Undead")
        base = hitDice;
    else if (m_specialAbility) {
        const float extra = creature->hitDice().current - creature->hitDice().base;
        base = std::max<std::int32_t>(
            static_cast<std::int32_t>(static_cast<float>(m_specialAbility->getDataByte(2)) + extra), 1);
    } else
        base = creature->casterLevel();
    return base + bonus;
}

std::int32_t cPendingAction::getEffectiveSpellLevel(cCreature* creature) const
{
    const std::string metamagic = getMetamagicName();
    if (metamagic.empty() || metamagic == "Metamagic Heighten")
        return m_spellLevel;
    return m_spellLevel + getSpellLevelForCaster(m_spell, creature, "") -
           getSpellLevelForCaster(m_spell, creature, metamagic);
}
