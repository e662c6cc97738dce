#pragma once
// Creature files (".cml"): an i32 number of creatures, then one record per
// creature, each a run of sections opened by a marker text and closed by
// "CREATURE DATA END". The writer writes only the newest version of every
// section; the readers accept every older one, in any order.
//
// Reading is all or nothing: a file that cannot be opened, holds an unknown
// marker, a count or length larger than what is left, or ends early, leaves the
// list as it was and reports failure, and so does running out of memory.
// Containers grow as their elements are read, never from a count alone. Writing goes to a temporary file that
// replaces the old one only when every byte was written.
#include <cstdio>
#include <string>

#include "rules/creature_fwd.h"

struct cCreatureFileContext;
struct cCreatureScripts;
class cCreatureSectionLoaders;

// ---- whole lists -------------------------------------------------------------

// Replaces the creatures of the list with those of the file. With an
// application: its battle is ended and its combatants dropped (they point into
// the list), the creature-list loading flag is raised while the creatures are
// recomputed, and the application's loader holder is used. Returns false, and
// leaves the list and the battle untouched, when the file cannot be read whole.
bool loadCreatureListFile(cCreatureList& list, cGameServices* game, const std::string& path);
// The same with a given loader holder.
bool loadCreatureListFile(cCreatureList& list, cGameServices* game, const std::string& path,
                          const cCreatureSectionLoaders& loaders);

// ---- one record ----------------------------------------------------------------

enum class eRecordEnd
{
    kNormal,         // "CREATURE DATA END" or an empty marker
    kUnknownMarker,  // a marker no loader reads
};

// Reads one creature record from an open file into the creature. pendingMarker
// holds a marker that a list reader met and handed back (it is consumed first).
// Running out of memory throws (std::bad_alloc, std::length_error); the list
// reader turns that into a failed read.
eRecordEnd readCreatureRecordSections(cCreature& creature, cGameServices* game, std::FILE* file,
                                      const cCreatureSectionLoaders& loaders, std::string& pendingMarker);

// Writes one creature record (the twelve sections, newest versions) to an open
// file. False when a write failed or a container holds more entries than its
// count byte can describe.
bool writeCreatureSections(cCreature& creature, std::FILE* file);

// ---- section bodies (the loaders run these) --------------------------------------

// The basic data of a version (1 to 9); versions 2 to 9 read the version 1 body
// first and then the fields they add.
void readBasicData(cCreatureFileContext& context, int version);
void readDamageReductionSection(cCreatureFileContext& context);
void readNaturalAttacksSection(cCreatureFileContext& context);
void readFeatsSection(cCreatureFileContext& context);
void readSpecialAbilitiesSection(cCreatureFileContext& context);
void readSpellSection(cCreatureFileContext& context);
void readScriptsSection(cCreatureScripts& scripts, std::FILE* file, int version);
void readAISection(cCreatureFileContext& context);
void readEquipmentSection(cEquipmentList& equipment, std::FILE* file);
void readMagicEffectsSection(cCreatureFileContext& context, int version);
// The immunity list: entries {name, level} stored as base and current of the
// slot the name selects. When a name read is a section marker the list ends
// there and the marker is handed back through the context.
void creatureReadListUntilMarker(cImmunities& immunities, cCreatureFileContext& context);

bool creatureWriteBasicData(const cCreature& creature, std::FILE* file);
bool writeDamageReductionSection(const cCreature& creature, std::FILE* file);
bool writeNaturalAttacksSection(const cCreature& creature, std::FILE* file);
bool writeFeatsSection(const cCreature& creature, std::FILE* file);
bool writeSpecialAbilitiesSection(const cCreature& creature, std::FILE* file);
bool writeImmunitySection(const cCreature& creature, std::FILE* file);
bool writeSpellSection(const cCreature& creature, std::FILE* file);
bool writeScriptsSection(const cCreature& creature, std::FILE* file);
bool writeAISection(const cCreature& creature, std::FILE* file);
bool writeEquipmentSection(const cCreature& creature, std::FILE* file);
bool writeMagicEffectsSection(const cCreature& creature, std::FILE* file);

// The most entries a container's count byte can describe.
constexpr int kMaxContainedEntries = 127;
