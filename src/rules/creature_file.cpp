#include "rules/creature_file.h"

#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "rules/game_services.h"
#include "base/binary_file.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/creature_rules.h"
#include "rules/creature_section_loaders.h"
#include "rules/creature_token_hooks.h"

namespace {

// Containers inside containers deeper than this are taken for a damaged file.
constexpr int kMaxEquipmentDepth = 64;

// Smallest number of bytes one element of each list takes in a file; a count
// that would need more bytes than are left is corrupt. Containers grow as their
// elements are read, never from a count alone: a record takes far more memory
// than its smallest form on file.
constexpr long long kStringBytes = 5;
constexpr long long kNaturalAttackBytes = 4 * kStringBytes + 3 + 4;
constexpr long long kNaturalDamageBytes = 2 * kStringBytes + 3;
constexpr long long kSpecialAbilityBytes = 2 * kStringBytes + 4;
constexpr long long kSpellSlotBytes = 2;
constexpr long long kPropertyBytes = 2 * kStringBytes;
constexpr long long kEquipmentEntryBytes = 2 * kStringBytes + 1 + 1 + 4 + 1;
constexpr long long kMagicEffectBytes = 7 * kStringBytes + 6 + 4 + 4;
constexpr long long kRecordBytes = kStringBytes;  // an empty marker ends a record

// Marks the stream as failed: every later read yields nothing and
// binaryStreamFailed() reports it.
void failStream(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    std::fgetc(file);
}

// Reads a count of elements of at least elementBytes each. A negative count or
// one larger than what is left fails the stream and gives 0.
int readCount(std::FILE* file, long long elementBytes)
{
    bool ok = true;
    const std::int32_t count = readInt32(file, &ok);
    if (!ok) return 0;
    const long long left = bytesRemaining(file);
    if (count < 0 || (left >= 0 && static_cast<long long>(count) * elementBytes > left)) {
        failStream(file);
        return 0;
    }
    return count;
}

bool streamFailed(std::FILE* file) { return binaryStreamFailed(file); }

// Reads count elements into the vector, each with readOne, growing the vector
// only as elements are read. An element the vector already holds is read over,
// as the last section of a kind wins. Stops when the stream has failed.
template <typename T, typename ReadOne>
void readElements(std::vector<T>& elements, int count, std::FILE* file, ReadOne readOne)
{
    const std::size_t wanted = static_cast<std::size_t>(count < 0 ? 0 : count);
    while (elements.size() > wanted) elements.pop_back();
    for (std::size_t i = 0; i < wanted && !streamFailed(file); ++i) {
        if (i == elements.size()) elements.emplace_back();
        readOne(elements[i]);
    }
}

std::int32_t readGridCoordinate(std::FILE* file) { return boundedCoordinate(readInt32(file), kMaxGridCoordinate); }

// A creature on a map whose placement a read changes has its map re-placed.
void markPlacementChanged(const cCreature& creature)
{
    cCreatureToken* token = creature.getMapToken();
    if (token && creatureTokenHooks().markPlacementChanged) creatureTokenHooks().markPlacementChanged(token);
}

// The order in which the immunity section lists the stored slots.
const int kImmunityWriteOrder[] = {
    kImmAbilityDamageAndPoison, kImmAbilityDrain, kImmAcid, kImmAltitude, kImmBleeding, kImmBlindness,
    kImmBullRush, kImmCold, kImmCompulsion, kImmCriticalHits, kImmCursing, kImmDarkness, kImmDeathEffects,
    kImmDisarm, kImmDisease, kImmDisintegration, kImmElectricity, kImmFatigueAndExhaustion, kImmFear, kImmFire,
    kImmFlanking, kImmFlatFooted, kImmForce, kImmGrapplingPinningAndSwallowing, kImmHampering,
    kImmLanguageDependentEffects, kImmLevelDrain, kImmMindAffectingEffects, kImmMindControl, kImmMoraleEffects,
    kImmNegativeEnergy, kImmParalysis, kImmParalysisHamperingAndSlowing, kImmPatternsAndGazeAttacks,
    kImmPetrification, kImmPolymorphing, kImmPositiveEnergy, kImmSleep, kImmSonic, kImmSlowing, kImmStunning,
    kImmSunder, kImmTrip};

void readEquipmentEntry(cEquipmentEntry& entry, std::FILE* file, int depth)
{
    entry.itemName = readString(file);
    entry.dropOnDeath = static_cast<std::uint8_t>(readUnsignedByte(file));
    entry.slotName = readString(file);
    entry.position = static_cast<std::int8_t>(readByte(file));
    entry.usesLeft = readInt32(file);
    entry.reloadPending = 0;
    // The contents count is one signed byte: a negative one, one larger than
    // what is left, or containers nested absurdly deep mean a damaged file.
    const int count = readByte(file);
    const long long left = bytesRemaining(file);
    const bool tooMany = left >= 0 && count * kEquipmentEntryBytes > left;
    if (count < 0 || (count > 0 && (tooMany || depth >= kMaxEquipmentDepth))) {
        failStream(file);
        entry.contents.clear();
        return;
    }
    readElements(entry.contents, count, file,
                 [file, depth](cEquipmentEntry& inner) { readEquipmentEntry(inner, file, depth + 1); });
}

bool writeEquipmentEntry(const cEquipmentEntry& entry, std::FILE* file)
{
    if (entry.contentCount() > kMaxContainedEntries) return false;
    bool good = writeString(entry.itemName, file);
    good = writeUnsignedByteField(entry.dropOnDeath, file) && good;
    good = writeString(entry.slotName, file) && good;
    good = writeByte(entry.position, file) && good;
    good = writeInt32(entry.usesLeft, file) && good;
    good = writeByte(entry.contentCount(), file) && good;
    for (const cEquipmentEntry& inner : entry.contents) {
        if (!good) break;
        good = writeEquipmentEntry(inner, file);
    }
    return good;
}

}  // namespace

// ===========================================================================
// Reading sections

void readBasicData(cCreatureFileContext& context, int version)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();

    c.setStateByte(readUnsignedByte(f));
    c.setName(readString(f));
    c.setTag(readString(f));
    c.setDescription(readString(f));
    c.setRace(readString(f));
    c.tokenPicture().base = readString(f);
    c.setCreatureType(readString(f));
    readElements(c.subtypes(), readCount(f, kStringBytes), f, [f](std::string& subtype) { subtype = readString(f); });
    c.setGender(readString(f));
    c.setClassName(readString(f));
    c.maxHitPoints().base = readInt32(f);
    c.maxHitPoints().current = readInt32(f);
    // Stored without the side effects a hit-point change has in play.
    c.setHitPoints(readInt32(f));
    c.hitDice().base = readFloat(f);
    c.setBaseHitDice(readFloat(f));
    c.speed().base = readInt32(f);
    c.speed().current = readInt32(f);
    cBytePair* const bases[] = {&c.baseAttackBonus(), &c.sizeCategory(), &c.fortitude(),   &c.reflex(),
                                &c.willpower(),       &c.strength(),     &c.dexterity(),   &c.constitution(),
                                &c.intelligence(),    &c.wisdom(),       &c.charisma()};
    for (cBytePair* pair : bases) pair->bytePairSetFirst(readByte(f));
    c.setChallengeRating(readFloat(f));
    c.setAlignment(readString(f));
    c.setExperience(readInt32(f));
    c.setStoredFlag(readUnsignedByte(f));
    c.setSightRange(readByte(f));
    c.vision().base = readString(f);
    // Positions are bounded, so that nothing computed from them overflows.
    const std::int32_t gridX = readGridCoordinate(f);
    if (gridX != c.getGridX()) markPlacementChanged(c);
    c.setGridX(gridX);
    const std::int32_t gridY = readGridCoordinate(f);
    if (gridY != c.getGridY()) markPlacementChanged(c);
    c.setGridY(gridY);
    c.setMapName(readString(f));
    c.setSavedGridX(readGridCoordinate(f));
    c.setSavedGridY(readGridCoordinate(f));
    if (c.getSavedGridX() == 0 && c.getSavedGridY() == 0 && (c.getGridX() > 1 || c.getGridY() >= 2)) {
        c.setSavedGridX(c.getGridX());
        c.setSavedGridY(c.getGridY());
    }
    c.setPixelX(boundedCoordinate(readInt32(f), kMaxPixelCoordinate));
    c.setPixelY(boundedCoordinate(readInt32(f), kMaxPixelCoordinate));
    c.squareSize().bytePairSetFirst(readByte(f));
    cBytePair* const defences[] = {&c.spellResistance(), &c.deflectionBonus(), &c.dodgeBonus(), &c.naturalArmour(),
                                   &c.naturalArmourEnhancement()};
    for (cBytePair* pair : defences) pair->bytePairSetFirst(readByte(f));
    c.setAttacksOfOpportunity(readByte(f));
    c.setAttacksOfOpportunityLeft(readByte(f));

    if (version < 2) return;
    if (version >= 3) c.setLevelAdjustment(readByte(f));
    c.setCoinTreasure(readByte(f));
    c.setValuableTreasure(readByte(f));
    c.setItemTreasure(readByte(f));
    if (version < 4) return;
    c.spritePicture().base = readString(f);
    if (version < 5) return;
    c.setFacing(readByte(f));
    if (version < 6) return;
    c.spriteHeight().base = readString(f);
    c.spriteHair().base = readString(f);
    c.spriteBody().base = readString(f);
    c.usesComposedToken().boolPairSetFirst(readUnsignedByte(f));
    if (version < 7) return;
    c.usesComposedSprite().boolPairSetFirst(readUnsignedByte(f));
    if (version < 8) return;
    c.spriteArmour().base = readString(f);
    c.showsWings().boolPairSetFirst(readUnsignedByte(f));
    c.darkArmour().boolPairSetFirst(readUnsignedByte(f));
    if (version < 9) return;
    c.wingsPart().base = readString(f);
}

void readDamageReductionSection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    c.setDamageReduction(readByte(f));
    c.setDamageReductionBypass(readString(f));
    for (int e = 0; e < kEnergyCount; ++e) c.energyResistances().resistances[e].bytePairSetFirst(readByte(f));
}

void readNaturalAttacksSection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    readElements(c.naturalAttacks(), readCount(f, kNaturalAttackBytes), f, [f](cNaturalAttack& attack) {
        attack.category = readString(f);
        attack.name = readString(f);
        attack.attackType = readString(f);
        attack.projectile = readString(f);
        attack.attackCount = static_cast<std::int8_t>(readByte(f));
        attack.criticalThreat = static_cast<std::int8_t>(readByte(f));
        attack.criticalMultiplier = static_cast<std::int8_t>(readByte(f));
        readElements(attack.damage, readCount(f, kNaturalDamageBytes), f, [f](cNaturalDamage& damage) {
            damage.damageType = readString(f);
            damage.numberOfDice = static_cast<std::int8_t>(readByte(f));
            damage.dieType = static_cast<std::int8_t>(readByte(f));
            damage.saveDC = static_cast<std::int8_t>(readByte(f));
            damage.saveType = readString(f);
        });
    });
    c.naturalWeaponEnhancement().bytePairSetFirst(readByte(f));
}

void readFeatsSection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    readElements(c.feats(), readCount(f, kStringBytes), f, [f](std::string& feat) { feat = readString(f); });
}

void cSpecialAbility::read(std::FILE* file)
{
    name = readString(file);
    detail = readString(file);
    readElements(data, readCount(file, 1), file,
                 [file](std::int8_t& value) { value = static_cast<std::int8_t>(readByte(file)); });
}

void cCreature::readSpecialAbilities(std::FILE* file)
{
    readElements(specialAbilities_.abilities, readCount(file, kSpecialAbilityBytes), file,
                 [file](cSpecialAbility& ability) { ability.read(file); });
}

void readSpecialAbilitiesSection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    c.readSpecialAbilities(context.file());
    c.specialAbilities().owner = &c;
}

void creatureReadListUntilMarker(cImmunities& immunities, cCreatureFileContext& context)
{
    std::FILE* f = context.file();
    bool ok = true;
    const std::int32_t count = readInt32(f, &ok);
    if (!ok) return;
    if (count < 0) {
        failStream(f);
        return;
    }
    // The count is not trusted to bound the list: an overlong one ends at the
    // next section marker, which goes back to the record reader.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = readString(f, &ok);
        if (!ok) return;
        if (context.pendingMarker && context.loaders && context.loaders->isMarker(name)) {
            *context.pendingMarker = name;
            return;
        }
        const int level = readByte(f, &ok);
        if (!ok) return;
        if (cBytePair* slot = immunities.slotByName(name)) {
            slot->bytePairSetFirst(level);
            slot->bytePairSetSecond(level);
        }
    }
}

void readSpellSection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    readElements(c.spellSlots(), readCount(f, kSpellSlotBytes), f, [f](cSpellSlotPair& slot) {
        slot.spellSlotSetPerDay(readByte(f));
        slot.spellSlotSetRemaining(readByte(f));
    });
    readElements(c.spells(), readCount(f, kStringBytes), f, [f](std::string& spell) { spell = readString(f); });
    c.powerPoints().base = readInt32(f);
    c.powerPoints().current = readInt32(f);
    c.setCurrentPowerPoints(readInt32(f));
    c.setBaseCasterLevel(readByte(f));
    c.setCastingRange(readString(f));
}

void readScriptsSection(cCreatureScripts& scripts, std::FILE* file, int version)
{
    scripts.flag = static_cast<std::uint8_t>(readUnsignedByte(file));
    const int names = version >= 2 ? kCreatureScriptCount : kScriptNonCombat + 1;
    for (int i = 0; i < names; ++i) scripts.names[i] = readString(file);
}

void readAISection(cCreatureFileContext& context)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    readElements(c.properties(), readCount(f, kPropertyBytes), f, [f](cNamedValue& property) {
        property.key = readString(f);
        property.value = readString(f);
    });
    settleDuplicateProperties(c.properties());
    c.setGroupName(readString(f));
    c.setLeaderTag(readString(f));
    c.offsetToLeader().intPair2SetFirst(readInt32(f));
    c.offsetToLeader().intPair2SetSecond(readInt32(f));
    c.setMoveAsGroup(readUnsignedByte(f));
    const std::string allegiance = readString(f);
    c.setAllegiance(allegiance);
    c.setOriginalAllegiance(allegiance);
    c.setIdleBehaviour(readString(f));
    c.setAiValue(readInt32(f));
    c.setAiByte(readByte(f));
}

void readEquipmentSection(cEquipmentList& equipment, std::FILE* file)
{
    readElements(equipment.entries, readCount(file, kEquipmentEntryBytes), file,
                 [file](cEquipmentEntry& entry) { readEquipmentEntry(entry, file, 0); });
}

void readMagicEffectsSection(cCreatureFileContext& context, int version)
{
    cCreature& c = context.creature();
    std::FILE* f = context.file();
    readElements(c.effects(), readCount(f, kMagicEffectBytes), f, [f, version](cMagicEffect& effect) {
        effect.type = readString(f);
        effect.name = readString(f);
        effect.bonusType = readString(f);
        effect.durationType = static_cast<std::int8_t>(readByte(f));
        effect.initialRounds = static_cast<std::int8_t>(readByte(f));
        effect.remainingRounds = static_cast<std::int8_t>(readByte(f));
        effect.origin = readString(f);
        effect.originator = readString(f);
        effect.originSpell = readString(f);
        effect.originSpellDC = static_cast<std::int8_t>(readByte(f));
        effect.originalSave = static_cast<std::int8_t>(readByte(f));
        effect.level = static_cast<std::int8_t>(readByte(f));
        effect.amount = readInt32(f);
        effect.icon = readString(f);
        effect.helpTopic = readInt32(f);
        if (version >= 2) effect.originatorInitiative = readInt32(f);
        if (version >= 3) effect.remainingPoints = readInt32(f);
    });
}

// ===========================================================================
// Writing sections

bool creatureWriteBasicData(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kBasicData[8], f);
    good = writeUnsignedByteField(c.getStateByte(), f) && good;
    good = writeString(c.getName(), f) && good;
    good = writeString(c.getTag(), f) && good;
    good = writeString(c.getDescription(), f) && good;
    good = writeString(c.getRace(), f) && good;
    good = writeString(c.tokenPicture().base, f) && good;
    good = writeString(c.getCreatureType(), f) && good;
    good = writeInt32(c.subtypeCount(), f) && good;
    for (const std::string& subtype : c.subtypes()) good = writeString(subtype, f) && good;
    good = writeString(c.getGender(), f) && good;
    good = writeString(c.getClassName(), f) && good;
    good = writeInt32(c.maxHitPoints().base, f) && good;
    good = writeInt32(c.maxHitPoints().current, f) && good;
    good = writeInt32(c.getHitPoints(), f) && good;
    good = writeFloat(c.hitDice().base, f) && good;
    good = writeFloat(c.getBaseHitDice(), f) && good;
    good = writeInt32(c.speed().base, f) && good;
    good = writeInt32(c.speed().current, f) && good;
    const cBytePair* const bases[] = {&c.baseAttackBonus(), &c.sizeCategory(), &c.fortitude(),   &c.reflex(),
                                      &c.willpower(),       &c.strength(),     &c.dexterity(),   &c.constitution(),
                                      &c.intelligence(),    &c.wisdom(),       &c.charisma()};
    for (const cBytePair* pair : bases) good = writeBoolByte(pair->base, f) && good;
    good = writeFloat(c.getChallengeRating(), f) && good;
    good = writeString(c.getAlignment(), f) && good;
    good = writeInt32(c.getExperience(), f) && good;
    good = writeUnsignedByteField(c.getStoredFlag(), f) && good;
    good = writeBoolByte(c.getSightRange(), f) && good;
    good = writeString(c.vision().base, f) && good;
    good = writeInt32(c.getGridX(), f) && good;
    good = writeInt32(c.getGridY(), f) && good;
    good = writeString(c.getMapName(), f) && good;
    good = writeInt32(c.getSavedGridX(), f) && good;
    good = writeInt32(c.getSavedGridY(), f) && good;
    good = writeInt32(c.getPixelX(), f) && good;
    good = writeInt32(c.getPixelY(), f) && good;
    good = writeBoolByte(c.squareSize().base, f) && good;
    const cBytePair* const defences[] = {&c.spellResistance(), &c.deflectionBonus(), &c.dodgeBonus(),
                                         &c.naturalArmour(), &c.naturalArmourEnhancement()};
    for (const cBytePair* pair : defences) good = writeBoolByte(pair->base, f) && good;
    good = writeBoolByte(c.getAttacksOfOpportunity(), f) && good;
    good = writeBoolByte(c.getAttacksOfOpportunityLeft(), f) && good;
    good = writeBoolByte(c.getLevelAdjustment(), f) && good;
    good = writeBoolByte(c.getCoinTreasure(), f) && good;
    good = writeBoolByte(c.getValuableTreasure(), f) && good;
    good = writeBoolByte(c.getItemTreasure(), f) && good;
    good = writeString(c.spritePicture().base, f) && good;
    good = writeBoolByte(c.getFacing(), f) && good;
    good = writeString(c.spriteHeight().base, f) && good;
    good = writeString(c.spriteHair().base, f) && good;
    good = writeString(c.spriteBody().base, f) && good;
    good = writeUnsignedByteField(c.usesComposedToken().base, f) && good;
    good = writeUnsignedByteField(c.usesComposedSprite().base, f) && good;
    good = writeString(c.spriteArmour().base, f) && good;
    good = writeUnsignedByteField(c.showsWings().base, f) && good;
    good = writeUnsignedByteField(c.darkArmour().base, f) && good;
    good = writeString(c.wingsPart().base, f) && good;
    return good;
}

bool writeDamageReductionSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kDamageReduction, f);
    good = writeBoolByte(c.getDamageReduction(), f) && good;
    good = writeString(c.getDamageReductionBypass(), f) && good;
    for (int e = 0; e < kEnergyCount; ++e) good = writeBoolByte(c.energyResistances().resistances[e].base, f) && good;
    return good;
}

bool writeNaturalAttacksSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kNaturalAttacks, f);
    good = writeInt32(static_cast<std::int32_t>(c.naturalAttacks().size()), f) && good;
    for (const cNaturalAttack& attack : c.naturalAttacks()) {
        good = writeString(attack.category, f) && good;
        good = writeString(attack.name, f) && good;
        good = writeString(attack.attackType, f) && good;
        good = writeString(attack.projectile, f) && good;
        good = writeBoolByte(attack.attackCount, f) && good;
        good = writeBoolByte(attack.criticalThreat, f) && good;
        good = writeBoolByte(attack.criticalMultiplier, f) && good;
        good = writeInt32(attack.damageCount(), f) && good;
        for (const cNaturalDamage& damage : attack.damage) {
            good = writeString(damage.damageType, f) && good;
            good = writeBoolByte(damage.numberOfDice, f) && good;
            good = writeBoolByte(damage.dieType, f) && good;
            good = writeBoolByte(damage.saveDC, f) && good;
            good = writeString(damage.saveType, f) && good;
        }
    }
    good = writeBoolByte(c.naturalWeaponEnhancement().base, f) && good;
    return good;
}

bool writeFeatsSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kFeats, f);
    good = writeInt32(c.featCount(), f) && good;
    for (const std::string& feat : c.feats()) good = writeString(feat, f) && good;
    return good;
}

bool writeSpecialAbilitiesSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kSpecialAbilities, f);
    good = writeInt32(c.specialAbilities().size(), f) && good;
    for (const cSpecialAbility& ability : c.specialAbilities().abilities) {
        good = writeString(ability.name, f) && good;
        good = writeString(ability.detail, f) && good;
        good = writeInt32(ability.dataCount(), f) && good;
        for (std::int8_t value : ability.data) good = writeBoolByte(value, f) && good;
    }
    return good;
}

bool writeImmunitySection(const cCreature& c, std::FILE* f)
{
    const cImmunities& immunities = c.immunities();
    bool good = writeString(creature_markers::kImmunities, f);
    good = writeInt32(immunities.countSet(), f) && good;
    for (int slot : kImmunityWriteOrder) {
        const cBytePair& pair = immunities.slot(slot);
        if (pair.base == 0 && pair.current == 0) continue;
        good = writeString(cImmunities::storedSlotName(slot), f) && good;
        good = writeBoolByte(pair.base, f) && good;
    }
    return good;
}

bool writeSpellSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kSpells, f);
    good = writeInt32(static_cast<std::int32_t>(c.spellSlots().size()), f) && good;
    // The castings per day are written without what feats and items add: the
    // recompute after reading adds them again.
    const std::array<std::int8_t, 9>& added = c.addedCastingsPerDay();
    for (std::size_t level = 0; level < c.spellSlots().size(); ++level) {
        const cSpellSlotPair& slot = c.spellSlots()[level];
        const int extra = level < added.size() ? added[level] : 0;
        good = writeBoolByte(static_cast<std::int8_t>(slot.perDay - extra), f) && good;
        good = writeBoolByte(slot.remaining, f) && good;
    }
    good = writeInt32(static_cast<std::int32_t>(c.spells().size()), f) && good;
    for (const std::string& spell : c.spells()) good = writeString(spell, f) && good;
    good = writeInt32(c.powerPoints().base, f) && good;
    good = writeInt32(c.powerPoints().current, f) && good;
    good = writeInt32(c.getCurrentPowerPoints(), f) && good;
    good = writeBoolByte(c.getBaseCasterLevel(), f) && good;
    // The stored range, so that a hand-set range survives a save; the class
    // rule that makes Barbarians and Monks touch casters lives in the getter.
    good = writeString(c.getCastingRange(), f) && good;
    return good;
}

bool writeScriptsSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kScripts2, f);
    good = writeUnsignedByteField(c.scripts().flag, f) && good;
    for (int i = 0; i < kCreatureScriptCount; ++i) good = writeString(c.scripts().names[i], f) && good;
    return good;
}

bool writeAISection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kAiData, f);
    good = writeInt32(static_cast<std::int32_t>(c.properties().size()), f) && good;
    for (const cNamedValue& property : c.properties()) {
        good = writeString(property.key, f) && good;
        good = writeString(property.value, f) && good;
    }
    good = writeString(c.getGroupName(), f) && good;
    good = writeString(c.getLeaderTag(), f) && good;
    good = writeInt32(c.offsetToLeader().first, f) && good;
    good = writeInt32(c.offsetToLeader().second, f) && good;
    good = writeUnsignedByteField(c.getMoveAsGroup(), f) && good;
    good = writeString(c.getAllegiance(), f) && good;
    good = writeString(c.getIdleBehaviour(), f) && good;
    good = writeInt32(c.getAiValue(), f) && good;
    good = writeBoolByte(c.getAiByte(), f) && good;
    return good;
}

bool writeEquipmentSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kEquipment, f);
    good = writeInt32(c.equipment().size(), f) && good;
    for (const cEquipmentEntry& entry : c.equipment().entries) {
        if (!good) break;
        good = writeEquipmentEntry(entry, f);
    }
    return good;
}

bool writeMagicEffectsSection(const cCreature& c, std::FILE* f)
{
    bool good = writeString(creature_markers::kMagicEffects[2], f);
    good = writeInt32(c.effectCount(), f) && good;
    for (const cMagicEffect& effect : c.effects()) {
        good = writeString(effect.type, f) && good;
        good = writeString(effect.name, f) && good;
        good = writeString(effect.bonusType, f) && good;
        good = writeBoolByte(effect.durationType, f) && good;
        good = writeBoolByte(effect.initialRounds, f) && good;
        good = writeBoolByte(effect.remainingRounds, f) && good;
        good = writeString(effect.origin, f) && good;
        good = writeString(effect.originator, f) && good;
        good = writeString(effect.originSpell, f) && good;
        good = writeBoolByte(effect.originSpellDC, f) && good;
        good = writeBoolByte(effect.originalSave, f) && good;
        good = writeBoolByte(effect.level, f) && good;
        good = writeInt32(effect.amount, f) && good;
        good = writeString(effect.icon, f) && good;
        good = writeInt32(effect.helpTopic, f) && good;
        good = writeInt32(effect.originatorInitiative, f) && good;
        good = writeInt32(effect.remainingPoints, f) && good;
    }
    return good;
}

bool writeCreatureSections(cCreature& creature, std::FILE* file)
{
    creature.scriptedMove().creature = &creature;
    creature.scriptedMove().file = file;
    bool good = creatureWriteBasicData(creature, file);
    good = good && writeDamageReductionSection(creature, file);
    good = good && writeNaturalAttacksSection(creature, file);
    good = good && writeFeatsSection(creature, file);
    good = good && writeSpecialAbilitiesSection(creature, file);
    good = good && writeImmunitySection(creature, file);
    good = good && writeSpellSection(creature, file);
    good = good && writeScriptsSection(creature, file);
    good = good && writeAISection(creature, file);
    good = good && writeEquipmentSection(creature, file);
    good = good && writeMagicEffectsSection(creature, file);
    good = good && writeString(creature_markers::kEnd, file);
    return good;
}

// ===========================================================================
// Records and lists

eRecordEnd readCreatureRecordSections(cCreature& creature, cGameServices* game, std::FILE* file,
                                      const cCreatureSectionLoaders& loaders, std::string& pendingMarker)
{
    creature.scriptedMove().creature = &creature;
    creature.scriptedMove().file = file;
    creature.immunities().application = game;
    cCreatureFileContext context;
    context.fileContext = &creature.scriptedMove();
    context.pendingMarker = &pendingMarker;
    context.loaders = &loaders;
    for (;;) {
        std::string marker;
        if (!pendingMarker.empty()) {
            marker.swap(pendingMarker);
        } else {
            marker = readString(file);
        }
        if (marker.empty()) return eRecordEnd::kNormal;
        const namespace_Creatures::cMyCreatureLoadClasses* loader = loaders.find(marker);
        if (!loader) return eRecordEnd::kUnknownMarker;
        if (!loader->load(context)) return eRecordEnd::kNormal;
        if (streamFailed(file)) return eRecordEnd::kNormal;
    }
}

namespace {

struct cFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads every creature of the file into the empty list read, each record with
// readRecord (true when it ended normally); false when the file cannot be read
// whole. Running out of memory throws.
template <typename ReadRecord>
bool readCreatures(cCreatureList& read, const std::string& path, ReadRecord readRecord)
{
    const std::unique_ptr<std::FILE, cFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    const int count = readCount(file.get(), kRecordBytes);
    if (streamFailed(file.get())) return false;
    std::string pendingMarker;
    for (int i = 0; i < count; ++i) {
        // A deque keeps every creature in place as it grows: the file context
        // of the creatures read so far stays valid.
        cCreature& creature = read.creatures().emplace_back();
        if (!readRecord(creature, file.get(), pendingMarker) || streamFailed(file.get())) return false;
    }
    return true;
}

}  // namespace

bool loadCreatureListFile(cCreatureList& list, cGameServices* game, const std::string& path)
{
    const cCreatureSectionLoaders* loaders = nullptr;
    try {
        loaders = &defaultCreatureSectionLoaders();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return loadCreatureListFile(list, game, path, *loaders);
}

bool loadCreatureListFile(cCreatureList& list, cGameServices* game, const std::string& path,
                          const cCreatureSectionLoaders& loaders)
{
    // Everything is read into a list of its own first, so that a file that
    // turns out to be damaged, or too large for the memory there is, leaves
    // the list as it was.
    try {
        cCreatureList read;
        const bool complete = readCreatures(read, path, [&](cCreature& creature, std::FILE* file, std::string& pending) {
            return readCreatureRecordSections(creature, game, file, loaders, pending) == eRecordEnd::kNormal;
        });
        if (!complete) return false;
        read.rebuildIndex();

        if (game) {
            game->endBattleForListRead();
            game->setCreatureListLoading(true);
        }
        list.exchangeCreatures(read);
        for (cCreature& creature : list.creatures()) creature.setOwnerList(&list);
        list.renumber();
        try {
            for (cCreature& creature : list.creatures()) {
                creature.rebuildFeatIndex();
                creature.rebuildSpellIndexes();
                creature.setApplication(game);
                creature.rebuildConditionFlags();
                creature.recompute(game, false, false, false, false, true, true);
            }
        } catch (...) {
            // The list gets its own creatures and tag index back.
            list.exchangeCreatures(read);
            if (game) game->setCreatureListLoading(false);
            throw;
        }
        if (game) game->setCreatureListLoading(false);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}
