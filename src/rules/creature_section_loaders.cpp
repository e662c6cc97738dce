#include "rules/creature_section_loaders.h"

#include "rules/creature.h"
#include "rules/creature_file.h"

cCreature& cCreatureFileContext::creature() const { return *fileContext->creature; }

std::FILE* cCreatureFileContext::file() const { return fileContext->file; }

namespace creature_markers {
const char* const kBasicData[9] = {"BASIC DATA VERSION 1", "BASIC DATA VERSION 2", "BASIC DATA VERSION 3",
                                   "BASIC DATA VERSION 4", "BASIC DATA VERSION 5", "BASIC DATA VERSION 6",
                                   "BASIC DATA VERSION 7", "BASIC DATA VERSION 8", "BASIC DATA VERSION 9"};
const char* const kDamageReduction = "DAMAGE REDUCTION DATA VERSION 1";
const char* const kNaturalAttacks = "NATURAL ATTACKS VERSION 1";
const char* const kFeats = "FEATS DATA VERSION 1";
const char* const kSpecialAbilities = "SPECIAL ABILITIES VERSION 1";
const char* const kImmunities = "IMMUNITY DATA VERSION 1";
const char* const kSpells = "SPELL DATA VERSION 1";
const char* const kScripts1 = "SCRIPTS DATA VERSION 1";
const char* const kScripts2 = "SCRIPTS DATA VERSION 2";
const char* const kAiData = "AI DATA VERSION 1";
const char* const kEquipment = "EQUIPMENT DATA VERSION 1";
const char* const kMagicEffects[3] = {"MAGIC EFFECTS VERSION 1", "MAGIC EFFECTS VERSION 2", "MAGIC EFFECTS VERSION 3"};
const char* const kEnd = "CREATURE DATA END";
}  // namespace creature_markers

namespace namespace_Creatures {

bool classLoadBasicDataVersion9::load(cCreatureFileContext& context) const { readBasicData(context, 9); return true; }
bool classLoadBasicDataVersion8::load(cCreatureFileContext& context) const { readBasicData(context, 8); return true; }
bool classLoadBasicDataVersion7::load(cCreatureFileContext& context) const { readBasicData(context, 7); return true; }
bool classLoadBasicDataVersion6::load(cCreatureFileContext& context) const { readBasicData(context, 6); return true; }
bool classLoadBasicDataVersion5::load(cCreatureFileContext& context) const { readBasicData(context, 5); return true; }
bool classLoadBasicDataVersion4::load(cCreatureFileContext& context) const { readBasicData(context, 4); return true; }
bool classLoadBasicDataVersion3::load(cCreatureFileContext& context) const { readBasicData(context, 3); return true; }
bool classLoadBasicDataVersion2::load(cCreatureFileContext& context) const { readBasicData(context, 2); return true; }
bool classLoadBasicData::load(cCreatureFileContext& context) const { readBasicData(context, 1); return true; }

bool classLoadDamageReductionData::load(cCreatureFileContext& context) const
{
    readDamageReductionSection(context);
    return true;
}

bool classLoadNaturalAttacksData::load(cCreatureFileContext& context) const
{
    readNaturalAttacksSection(context);
    return true;
}

bool classLoadFeatsData::load(cCreatureFileContext& context) const
{
    readFeatsSection(context);
    return true;
}

bool classLoadSpecialAbilities::load(cCreatureFileContext& context) const
{
    readSpecialAbilitiesSection(context);
    return true;
}

bool classLoadImmunityData::load(cCreatureFileContext& context) const
{
    creatureReadListUntilMarker(context.creature().immunities(), context);
    return true;
}

bool classLoadSpellData::load(cCreatureFileContext& context) const
{
    readSpellSection(context);
    return true;
}

bool classLoadScriptsData::load(cCreatureFileContext& context) const
{
    readScriptsSection(context.creature().scripts(), context.file(), 1);
    return true;
}

bool classLoadScriptsData2::load(cCreatureFileContext& context) const
{
    readScriptsSection(context.creature().scripts(), context.file(), 2);
    return true;
}

bool classLoadArtificialIntelligenceData::load(cCreatureFileContext& context) const
{
    readAISection(context);
    return true;
}

bool classLoadEquipmentData::load(cCreatureFileContext& context) const
{
    readEquipmentSection(context.creature().equipment(), context.file());
    return true;
}

bool classLoadMagicEffectsData::load(cCreatureFileContext& context) const
{
    readMagicEffectsSection(context, 1);
    return true;
}

bool classLoadMagicEffectsData2::load(cCreatureFileContext& context) const
{
    readMagicEffectsSection(context, 2);
    return true;
}

bool classLoadMagicEffectsData3::load(cCreatureFileContext& context) const
{
    readMagicEffectsSection(context, 3);
    return true;
}

bool classLoadEndOfCreatureData::load(cCreatureFileContext&) const { return false; }

}  // namespace namespace_Creatures

const namespace_Creatures::cMyCreatureLoadClasses* cCreatureSectionLoaders::find(const std::string& marker) const
{
    const auto found = markerTable.find(marker);
    return found == markerTable.end() ? nullptr : found->second;
}

void creatureLoaderMapInit(cCreatureSectionLoaders& holder)
{
    using namespace creature_markers;
    auto& table = holder.markerTable;
    table[kBasicData[0]] = &holder.basicData1;
    table[kBasicData[1]] = &holder.basicData2;
    table[kBasicData[2]] = &holder.basicData3;
    table[kBasicData[3]] = &holder.basicData4;
    table[kBasicData[4]] = &holder.basicData5;
    table[kBasicData[5]] = &holder.basicData6;
    table[kBasicData[6]] = &holder.basicData7;
    table[kBasicData[7]] = &holder.basicData8;
    table[kBasicData[8]] = &holder.basicData9;
    table[kDamageReduction] = &holder.damageReduction;
    table[kNaturalAttacks] = &holder.naturalAttacks;
    table[kFeats] = &holder.feats;
    table[kSpecialAbilities] = &holder.specialAbilities;
    table[kImmunities] = &holder.immunities;
    table[kSpells] = &holder.spells;
    table[kScripts1] = &holder.scripts1;
    table[kScripts2] = &holder.scripts2;
    table[kAiData] = &holder.aiData;
    table[kEquipment] = &holder.equipment;
    table[kMagicEffects[0]] = &holder.magicEffects1;
    table[kMagicEffects[1]] = &holder.magicEffects2;
    table[kMagicEffects[2]] = &holder.magicEffects3;
    table[kEnd] = &holder.endOfCreature;
}

const cCreatureSectionLoaders& defaultCreatureSectionLoaders()
{
    static cCreatureSectionLoaders holder;
    static const bool filled = (creatureLoaderMapInit(holder), true);
    (void)filled;
    return holder;
}
