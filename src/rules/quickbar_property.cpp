// The "Quickbar" property text: its writer and its reader, driven by one
// table of the 42 slot fields, and the creature's save and load of the
// module screen's quickbar through it.
#include "rules/quickbar_property.h"

#include <algorithm>
#include <cstdint>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_rules.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"

namespace rules {
namespace {

// How a slot field is written: a text as stored, a decimal number,
// "true"/"false", or "1"/"0".
enum class eFieldForm { kText, kNumber, kTrueFalse, kOneZero, kHotkey };

struct cSlotField
{
    eFieldForm form;
    std::string cSpellEntry::*text;
    std::int32_t cSpellEntry::*number;
    std::uint8_t cSpellEntry::*flag;
};

constexpr cSlotField text(std::string cSpellEntry::*member) { return {eFieldForm::kText, member, nullptr, nullptr}; }
constexpr cSlotField number(std::int32_t cSpellEntry::*member)
{
    return {eFieldForm::kNumber, nullptr, member, nullptr};
}
constexpr cSlotField trueFalse(std::uint8_t cSpellEntry::*member)
{
    return {eFieldForm::kTrueFalse, nullptr, nullptr, member};
}
constexpr cSlotField oneZero(std::uint8_t cSpellEntry::*member)
{
    return {eFieldForm::kOneZero, nullptr, nullptr, member};
}

// The slot fields after the marker, in their order on file (position 1 first).
const cSlotField kSlotFields[] = {
    text(&cSpellEntry::displayName),            // 1
    text(&cSpellEntry::name),                   // 2 spell name
    text(&cSpellEntry::specialAbilityName),     // 3
    text(&cSpellEntry::magicEffectType),        // 4
    text(&cSpellEntry::magicEffectName),        // 5
    text(&cSpellEntry::itemName),               // 6
    trueFalse(&cSpellEntry::isWeapon),          // 7
    text(&cSpellEntry::itemEffectKind),         // 8
    text(&cSpellEntry::itemEffectData),         // 9
    text(&cSpellEntry::itemEffectText),         // 10
    number(&cSpellEntry::itemEffectValue),      // 11
    number(&cSpellEntry::slotsLeft),            // 12 uses left
    number(&cSpellEntry::slotsMax),             // 13 uses per day
    number(&cSpellEntry::spellIndex),           // 14
    number(&cSpellEntry::activablePosition),    // 15
    number(&cSpellEntry::specialAbilityIndex),  // 16 source index
    number(&cSpellEntry::actionCode),           // 17 action time
    number(&cSpellEntry::elementBonus),         // 18
    number(&cSpellEntry::helpTopic),            // 19
    trueFalse(&cSpellEntry::fromActivable),     // 20
    trueFalse(&cSpellEntry::usesCreatureAsOrigin),  // 21
    text(&cSpellEntry::specialSetting),         // 22 spell text
    text(&cSpellEntry::metamagicSetting),       // 23
    text(&cSpellEntry::casterClass),            // 24
    number(&cSpellEntry::baseLevel),            // 25 level with metamagic
    trueFalse(&cSpellEntry::valid),             // 26 filled
    number(&cSpellEntry::storedNumber1),        // 27
    number(&cSpellEntry::storedNumber2),        // 28
    number(&cSpellEntry::spellLevel),           // 29
    trueFalse(&cSpellEntry::neverRemove),       // 30
    number(&cSpellEntry::listIndex),            // 31
    text(&cSpellEntry::iconPath),               // 32
    text(&cSpellEntry::tradition),              // 33 spell tab
    number(&cSpellEntry::sheetLevelPage),       // 34 base level
    oneZero(&cSpellEntry::isPotion),            // 35
    oneZero(&cSpellEntry::isScroll),            // 36
    oneZero(&cSpellEntry::isWand),              // 37
    oneZero(&cSpellEntry::isBreathWeapon),      // 38
    oneZero(&cSpellEntry::isGazeAttack),        // 39
    oneZero(&cSpellEntry::isOtherItem),         // 40
    oneZero(&cSpellEntry::isOtherAbility),      // 41
    {eFieldForm::kHotkey, &cSpellEntry::hotkey, nullptr, nullptr},  // 42
};
static_assert(sizeof kSlotFields / sizeof kSlotFields[0] == kQuickbarSlotFields - 1, "one entry per slot field");

std::string slotMarker(std::int64_t position) { return "Shortcut " + std::to_string(position); }

std::string writtenField(const cSpellEntry& slot, const cSlotField& field)
{
    switch (field.form)
    {
    case eFieldForm::kText: return slot.*field.text;
    case eFieldForm::kNumber: return std::to_string(slot.*field.number);
    case eFieldForm::kTrueFalse: return slot.*field.flag ? "true" : "false";
    case eFieldForm::kOneZero: return slot.*field.flag ? "1" : "0";
    case eFieldForm::kHotkey: return isNoneOrEmpty(slot.*field.text) ? "None" : slot.*field.text;
    }
    return std::string();
}

void readField(cSpellEntry& slot, const cSlotField& field, const std::string& value)
{
    switch (field.form)
    {
    case eFieldForm::kText: slot.*field.text = value; break;
    case eFieldForm::kNumber: slot.*field.number = stringToInt(value); break;
    case eFieldForm::kTrueFalse: slot.*field.flag = value == "true" ? 1 : 0; break;
    case eFieldForm::kOneZero: slot.*field.flag = value == "1" ? 1 : 0; break;
    case eFieldForm::kHotkey: slot.*field.text = isQuickbarHotkey(value) ? value : "None"; break;
    }
}

// A slot that names only a spell: no ability, effect type, item or item-effect kind.
bool isPlainSpellSlot(const cSpellEntry& slot)
{
    return slot.specialAbilityName.empty() && slot.magicEffectType.empty() && slot.itemName.empty() &&
           slot.itemEffectKind.empty() && !slot.name.empty();
}

}  // namespace

bool isQuickbarHotkey(const std::string& hotkey)
{
    for (int key = 2; key <= 12; ++key)
    {
        const std::string plain = "F" + std::to_string(key);
        if (hotkey == plain || hotkey == "Shift+" + plain) return true;
    }
    return false;
}

std::string quickbarPropertyText(const std::vector<cSpellEntry>& slots)
{
    if (slots.empty()) return "0";
    std::string text = std::to_string(slots.size()) + ";" + std::to_string(kQuickbarSlotFields);
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        text += ";" + slotMarker(static_cast<std::int64_t>(i));
        for (const cSlotField& field : kSlotFields) text += ";" + writtenField(slots[i], field);
    }
    return text;
}

std::vector<cSpellEntry> readQuickbarPropertyText(const std::string& text,
                                                  const std::function<void(cSpellEntry&)>& refreshSpell)
{
    std::vector<cSpellEntry> slots;
    std::vector<std::string> fields;
    splitString(text, fields, ';');
    if (fields.empty()) return slots;
    const std::int64_t fieldCount = static_cast<std::int64_t>(fields.size());
    // A count beyond the number of fields cannot be honest: each slot holds
    // at least its marker.
    const std::int64_t count = std::min<std::int64_t>(stringToInt(fields[0]), fieldCount);
    if (count <= 0) return slots;
    slots.resize(static_cast<std::size_t>(count));
    const std::int64_t stride = fieldCount > 1 ? stringToInt(fields[1]) : 0;
    const auto fieldAt = [&](std::int64_t index) -> const std::string* {
        return index >= 0 && index < fieldCount ? &fields[static_cast<std::size_t>(index)] : nullptr;
    };
    for (std::int64_t i = 0; i < count; ++i)
    {
        const std::int64_t start = 2 + stride * i;
        const std::string* marker = fieldAt(start);
        if (marker == nullptr || *marker != slotMarker(i)) break;
        cSpellEntry& slot = slots[static_cast<std::size_t>(i)];
        for (int k = 1; k < kQuickbarSlotFields && k < stride; ++k)
            if (const std::string* value = fieldAt(start + k)) readField(slot, kSlotFields[k - 1], *value);
        if (refreshSpell && isPlainSpellSlot(slot)) refreshSpell(slot);
    }
    return slots;
}

}  // namespace rules

namespace {

// Action codes of the casting times: 0 free, 1 move, 2 standard, 3 full-round.
const char* const kCastingTimesByActionCode[] = {"Free action", "Move action", "Standard action",
                                                 "Full-round action"};

}  // namespace

void cCreature::saveQuickbar(cGameServices* game)
{
    const cSpellEntryList* quickbar = game != nullptr ? game->getModuleQuickbar() : nullptr;
    if (quickbar == nullptr) return;
    setPropertyOverwrite(*this, "Quickbar", rules::quickbarPropertyText(quickbar->getVector()));
}

void cCreature::loadQuickbar(cGameServices* game)
{
    cSpellEntryList* quickbar = game != nullptr ? game->getModuleQuickbar() : nullptr;
    if (quickbar == nullptr) return;
    quickbar->getVector().clear();
    const cNamedValue* property = getProperty("Quickbar");
    if (property == nullptr || property->value.empty()) return;
    cSpellList* spells = currentModuleTables(game).spells;
    const cCreatureBattleQueries* battle = creatureBattleQueries(game);
    const bool freeActionUsed = battle != nullptr && battle->isFreeActionUsed();
    // A slot of a plain spell takes its place in the module's spell list
    // (0 when the list lacks it) and its action for this creature anew.
    const auto refresh = [&](cSpellEntry& slot) {
        std::int32_t index = 0;
        const cSpell* spell = spells != nullptr ? findSpellByName(*spells, slot.name, &index) : nullptr;
        slot.spellIndex = spell != nullptr ? index : 0;
        if (spell == nullptr) return;
        const std::string action = getSpellCastingTime(spell, this, freeActionUsed);
        const auto found = std::find(std::begin(kCastingTimesByActionCode), std::end(kCastingTimesByActionCode), action);
        if (found != std::end(kCastingTimesByActionCode))
            slot.actionCode = static_cast<std::int32_t>(found - std::begin(kCastingTimesByActionCode));
    };
    quickbar->getVector() = rules::readQuickbarPropertyText(property->value, refresh);
}
