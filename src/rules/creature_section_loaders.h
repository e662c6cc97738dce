#pragma once
// The section loaders of creature files. A creature in a creature file is a run
// of sections, each opened by a marker text ("BASIC DATA VERSION 9", ...); the
// record reader looks each marker up in the holder's table and lets the loader
// found there read the section into the creature.
//
// The loaders are stateless: one holder serves every creature file the program
// reads. The application keeps one; code that runs without an application
// (tools, tests) uses defaultCreatureSectionLoaders().
#include <cstdio>
#include <map>
#include <string>

#include "rules/creature_fwd.h"

struct cScriptedMove;

namespace namespace_Creatures {

class cMyCreatureLoadClasses;

}  // namespace namespace_Creatures

class cCreatureSectionLoaders;

// What a loader works on while one creature record is read: the creature's own
// file context (the creature and the open file), the marker that a list reader
// met where it expected an entry and hands back to the record reader, and the
// holder (so a list reader can tell a marker from a name).
struct cCreatureFileContext
{
    cScriptedMove* fileContext = nullptr;
    std::string* pendingMarker = nullptr;
    const cCreatureSectionLoaders* loaders = nullptr;

    cCreature& creature() const;
    std::FILE* file() const;
};

namespace namespace_Creatures {

// A loader reads the body of one kind of section. load returns true to go on
// with the next marker of the record and false when the record is complete.
class cMyCreatureLoadClasses
{
public:
    virtual ~cMyCreatureLoadClasses() = default;
    virtual bool load(cCreatureFileContext& context) const = 0;
};

#define QIRTH2_CREATURE_LOADER(ClassName)                                  \
    class ClassName : public cMyCreatureLoadClasses                        \
    {                                                                      \
    public:                                                                \
        bool load(cCreatureFileContext& context) const override;           \
    };

QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion9)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion8)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion7)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion6)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion5)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion4)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion3)
QIRTH2_CREATURE_LOADER(classLoadBasicDataVersion2)
QIRTH2_CREATURE_LOADER(classLoadBasicData)
QIRTH2_CREATURE_LOADER(classLoadDamageReductionData)
QIRTH2_CREATURE_LOADER(classLoadNaturalAttacksData)
QIRTH2_CREATURE_LOADER(classLoadFeatsData)
QIRTH2_CREATURE_LOADER(classLoadSpecialAbilities)
QIRTH2_CREATURE_LOADER(classLoadImmunityData)
QIRTH2_CREATURE_LOADER(classLoadSpellData)
QIRTH2_CREATURE_LOADER(classLoadScriptsData)
QIRTH2_CREATURE_LOADER(classLoadScriptsData2)
QIRTH2_CREATURE_LOADER(classLoadArtificialIntelligenceData)
QIRTH2_CREATURE_LOADER(classLoadEquipmentData)
QIRTH2_CREATURE_LOADER(classLoadMagicEffectsData)
QIRTH2_CREATURE_LOADER(classLoadMagicEffectsData2)
QIRTH2_CREATURE_LOADER(classLoadMagicEffectsData3)
QIRTH2_CREATURE_LOADER(classLoadEndOfCreatureData)

#undef QIRTH2_CREATURE_LOADER

}  // namespace namespace_Creatures

// One instance of each loader and the table from marker text to loader. The
// table points into the holder itself, so a holder is never copied.
class cCreatureSectionLoaders
{
public:
    cCreatureSectionLoaders() = default;
    cCreatureSectionLoaders(const cCreatureSectionLoaders&) = delete;
    cCreatureSectionLoaders& operator=(const cCreatureSectionLoaders&) = delete;

    // The loader of a marker (exact, case-sensitive), or null.
    const namespace_Creatures::cMyCreatureLoadClasses* find(const std::string& marker) const;
    bool isMarker(const std::string& text) const { return markerTable.count(text) != 0; }
    int markerCount() const { return static_cast<int>(markerTable.size()); }

    std::map<std::string, const namespace_Creatures::cMyCreatureLoadClasses*> markerTable;

    namespace_Creatures::classLoadBasicDataVersion9 basicData9;
    namespace_Creatures::classLoadBasicDataVersion8 basicData8;
    namespace_Creatures::classLoadBasicDataVersion7 basicData7;
    namespace_Creatures::classLoadBasicDataVersion6 basicData6;
    namespace_Creatures::classLoadBasicDataVersion5 basicData5;
    namespace_Creatures::classLoadBasicDataVersion4 basicData4;
    namespace_Creatures::classLoadBasicDataVersion3 basicData3;
    namespace_Creatures::classLoadBasicDataVersion2 basicData2;
    namespace_Creatures::classLoadBasicData basicData1;
    namespace_Creatures::classLoadDamageReductionData damageReduction;
    namespace_Creatures::classLoadNaturalAttacksData naturalAttacks;
    namespace_Creatures::classLoadFeatsData feats;
    namespace_Creatures::classLoadSpecialAbilities specialAbilities;
    namespace_Creatures::classLoadImmunityData immunities;
    namespace_Creatures::classLoadSpellData spells;
    namespace_Creatures::classLoadScriptsData scripts1;
    namespace_Creatures::classLoadScriptsData2 scripts2;
    namespace_Creatures::classLoadArtificialIntelligenceData aiData;
    namespace_Creatures::classLoadEquipmentData equipment;
    namespace_Creatures::classLoadMagicEffectsData magicEffects1;
    namespace_Creatures::classLoadMagicEffectsData2 magicEffects2;
    namespace_Creatures::classLoadMagicEffectsData3 magicEffects3;
    namespace_Creatures::classLoadEndOfCreatureData endOfCreature;
};

// Inserts the 23 markers into the holder's table; called once after the holder
// is built.
void creatureLoaderMapInit(cCreatureSectionLoaders& holder);

// A holder built and filled on first use, for readers that are given no
// application.
const cCreatureSectionLoaders& defaultCreatureSectionLoaders();

// The marker texts the writer and the readers use.
namespace creature_markers {
extern const char* const kBasicData[9];  // "BASIC DATA VERSION 1" ... "9"
extern const char* const kDamageReduction;
extern const char* const kNaturalAttacks;
extern const char* const kFeats;
extern const char* const kSpecialAbilities;
extern const char* const kImmunities;
extern const char* const kSpells;
extern const char* const kScripts1;
extern const char* const kScripts2;
extern const char* const kAiData;
extern const char* const kEquipment;
extern const char* const kMagicEffects[3];  // versions 1 to 3
extern const char* const kEnd;
}  // namespace creature_markers
