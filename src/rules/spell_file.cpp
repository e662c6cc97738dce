// The spell list file (.sml): a count, then per spell a run of marked
// sections closed by "SPELL DATA END".
#include <cstdio>

#include <new>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"

namespace {

// Smallest encodings, used to bound counts read from a file by what remains:
// a spell is at least its end marker, an effect seven empty texts and a flag.
const long kMinSpellBytes = 4 + 1;
const long kMinEffectBytes = 7 * (4 + 1) + 1;

// Condition names of older files.
std::string currentConditionName(const std::string& data)
{
    static const char* const kRenamed[][2] = {
        {"Condition paralysis", "Condition paralysed to creature [Held]"},
        {"Condition paralysed to humanoid", "Condition paralysed to humanoid [Held]"},
        {"Condition paralysed to animal", "Condition paralysed to animal [Held]"},
        {"Condition paralysed to undead", "Condition paralysed to undead [Halted]"},
        {"Condition paralysed from poison", "Condition paralysed from poison [Paralysed]"},
        {"Condition paralysed/held/slowed", "Condition paralysed/halted/held/slowed"},
    };
    for (const auto& row : kRenamed)
        if (data == row[0]) return row[1];
    return data;
}

void readBasicData(FILE* f, cSpell& s, bool* ok)
{
    s.name = readString(f, ok);
    s.iconPath = readString(f, ok);
    s.description = readString(f, ok);
    s.goldCost = readInt32(f, ok);
    s.xpCost = readInt32(f, ok);
    s.level = static_cast<std::int8_t>(readByte(f, ok));
    s.casterClass = readString(f, ok);
    s.aiType = readString(f, ok);
    s.aiFrequency = readString(f, ok);
    s.target = readString(f, ok);
    for (std::uint8_t* flag : {&s.spreadsFlag, &s.alliesSkipSavesFlag, &s.alliesOnly, &s.enemiesOnly})
        *flag = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    for (std::string* text : {&s.range, &s.castingTime, &s.school, &s.descriptor1, &s.descriptor2})
        *text = readString(f, ok);
    s.verbal = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    s.somatic = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    s.radiusOrLength = static_cast<std::int8_t>(readByte(f, ok));
    s.height = static_cast<std::int8_t>(readByte(f, ok));
    s.timesRepeated = readString(f, ok);
    for (std::uint8_t* flag : {&s.sameTargetOnce, &s.rangedTouch, &s.meleeTouch})
        *flag = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    for (std::string* text : {&s.visualEffect, &s.arrowType, &s.effectColour, &s.burstSound, &s.affectedSound,
                              &s.notAffectedSound})
        *text = readString(f, ok);
    for (std::uint8_t* flag : {&s.mayBeMaximised, &s.mayBeEmpowered, &s.mayBeWidened})
        *flag = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    s.augmentation = readString(f, ok);
    s.mayBeSilenced = readUnsignedByte(f, ok) != 0 ? 1 : 0;
    s.mayBeStilled = readUnsignedByte(f, ok) != 0 ? 1 : 0;
}

bool readEffects(FILE* f, cSpell& s, bool* ok)
{
    const std::int32_t n = readInt32(f, ok);
    if (!*ok || n < 0 || n > bytesRemaining(f) / kMinEffectBytes) return false;
    // Entries are appended as they are read, never made up front for a count.
    s.effects.clear();
    for (std::int32_t i = 0; *ok && i < n; ++i) {
        s.effects.emplace_back();
        cSpellEffect& e = s.effects.back();
        e.kind = readString(f, ok);
        e.data = currentConditionName(readString(f, ok));
        e.duration = readString(f, ok);
        e.quantity = readString(f, ok);
        e.numberOfDice = readString(f, ok);
        e.savingThrow = readString(f, ok);
        e.spellResistance = readUnsignedByte(f, ok) != 0 ? 1 : 0;
        e.descriptor = readString(f, ok);
    }
    return *ok;
}

bool writeSpell(FILE* f, const cSpell& s)
{
    bool ok = writeString("BASIC DATA VERSION 2", f);
    for (const std::string* text : {&s.name, &s.iconPath, &s.description}) ok = writeString(*text, f) && ok;
    ok = writeInt32(s.goldCost, f) && ok;
    ok = writeInt32(s.xpCost, f) && ok;
    ok = writeByte(s.level, f) && ok;
    for (const std::string* text : {&s.casterClass, &s.aiType, &s.aiFrequency, &s.target})
        ok = writeString(*text, f) && ok;
    for (std::uint8_t flag : {s.spreadsFlag, s.alliesSkipSavesFlag, s.alliesOnly, s.enemiesOnly})
        ok = writeByte(flag, f) && ok;
    for (const std::string* text : {&s.range, &s.castingTime, &s.school, &s.descriptor1, &s.descriptor2})
        ok = writeString(*text, f) && ok;
    // The components as the rules give them without caster: none for a psionic power.
    ok = writeByte(spellHasVerbalComponent(&s, nullptr, "") ? 1 : 0, f) && ok;
    ok = writeByte(spellHasSomaticComponent(&s, nullptr, "") ? 1 : 0, f) && ok;
    ok = writeByte(s.radiusOrLength, f) && ok;
    ok = writeByte(s.height, f) && ok;
    ok = writeString(s.timesRepeated, f) && ok;
    for (std::uint8_t flag : {s.sameTargetOnce, s.rangedTouch, s.meleeTouch}) ok = writeByte(flag, f) && ok;
    for (const std::string* text : {&s.visualEffect, &s.arrowType, &s.effectColour, &s.burstSound,
                                    &s.affectedSound, &s.notAffectedSound})
        ok = writeString(*text, f) && ok;
    for (std::uint8_t flag : {s.mayBeMaximised, s.mayBeEmpowered, s.mayBeWidened}) ok = writeByte(flag, f) && ok;
    ok = writeString(s.augmentation, f) && ok;
    ok = writeByte(s.mayBeSilenced, f) && ok;
    ok = writeByte(s.mayBeStilled, f) && ok;
    ok = writeByte(s.availableAtLevelUp, f) && ok;

    ok = writeString("SPELL EFFECTS VERSION 1", f) && ok;
    ok = writeInt32(static_cast<std::int32_t>(s.effects.size()), f) && ok;
    for (const cSpellEffect& e : s.effects) {
        for (const std::string* text : {&e.kind, &e.data, &e.duration, &e.quantity, &e.numberOfDice, &e.savingThrow})
            ok = writeString(*text, f) && ok;
        ok = writeByte(e.spellResistance, f) && ok;
        ok = writeString(getSpellEffectDescriptor(e, "", "", nullptr), f) && ok;
    }
    return writeString("SPELL DATA END", f) && ok;
}

}  // namespace

namespace {

// Reads the spells into a list of their own; false, with nothing kept, for a
// file that cannot be opened or is truncated or damaged.
bool readSpells(const std::string& path, std::deque<cSpell>& loaded)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    try {
        const std::int32_t count = readInt32(f, &ok);
        if (!ok || count < 0 || count > bytesRemaining(f) / kMinSpellBytes) ok = false;
        // Spells are appended as they are read, never made up front for a count.
        for (std::int32_t i = 0; ok && i < count; ++i) {
            loaded.emplace_back();
            cSpell& spell = loaded.back();
            for (;;) {
                const std::string marker = readString(f, &ok);
                if (!ok || marker.empty() || marker == "SPELL DATA END") break;
                if (marker == "BASIC DATA VERSION 1") {
                    readBasicData(f, spell, &ok);
                } else if (marker == "BASIC DATA VERSION 2") {
                    readBasicData(f, spell, &ok);
                    spell.availableAtLevelUp = readUnsignedByte(f, &ok) != 0 ? 1 : 0;
                } else if (marker == "SPELL EFFECTS VERSION 1") {
                    ok = readEffects(f, spell, &ok);
                }
                // Any other marker is passed over by itself.
            }
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(f);
    return ok;
}

}  // namespace

bool readSpellFile(cSpellList& list, const std::string& path)
{
    std::deque<cSpell> loaded;
    if (!readSpells(path, loaded)) return false;
    list.clear();
    list.getSpells().swap(loaded);
    list.rebuildIndexes();
    return true;
}

bool writeSpellFile(const cSpellList& list, const std::string& path)
{
    return writeFileReplacing(path, [&list](FILE* f) {
        bool ok = writeInt32(list.getCount(), f);
        for (const cSpell& spell : list.getSpells()) ok = writeSpell(f, spell) && ok;
        return ok;
    });
}
