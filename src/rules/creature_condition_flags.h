#pragma once
// The 292 named condition flags of a creature. Each mirrors whether the
// creature carries a magic effect of type "Condition" of that name; rules read
// them one byte per test and write them only by name, through the setter table.
#include <cstdint>
#include <map>
#include <string>

class cCreature;

// The one list of the flags, in record order: for each, the end of its
// enumerator (kCond...), its name, and the name of its reader on cCreature.
// The enumeration, the names, the readers and both name tables are made from
// it, so a flag is added or renamed here and nowhere else.
#define QIRTH2_CONDITION_FLAGS(X) \
    X(UnholyPlague, "Unholy Plague", isUnholyPlague) \
    X(Enfeeblement, "Enfeeblement", isEnfeeblement) \
    X(MageArmour, "Mage Armour", isMageArmour) \
    X(GripOfIron, "Grip Of Iron", isGripOfIron) \
    X(ForceShield, "Force Shield", isForceShield) \
    X(EnhancedArmour, "Enhanced Armour", isEnhancedArmour) \
    X(EnhancedWeapon, "Enhanced Weapon", isEnhancedWeapon) \
    X(BalefulPolymorph, "Baleful Polymorph", isBalefulPolymorphed) \
    X(FormOfDoom, "Form Of Doom", isFormOfDoom) \
    X(Prone, "Prone", isProne) \
    X(Disruption, "Disruption", isDisruption) \
    X(AdrenalinRush, "Adrenalin Rush", isAdrenalinRush) \
    X(Swimming, "Swimming", isSwimming) \
    X(Forest, "Forest", isForest) \
    X(Jungle, "Jungle", isJungle) \
    X(Rubble, "Rubble", isRubble) \
    X(NaturalFog, "Natural Fog", isNaturalFog) \
    X(AcidSquare, "Acid Square", isAcidSquare) \
    X(FireSquare, "Fire Square", isFireSquare) \
    X(ColdSquare, "Cold Square", isColdSquare) \
    X(ElectricitySquare, "Electricity Square", isElectricitySquare) \
    X(SonicSquare, "Sonic Square", isSonicSquare) \
    X(SpikesSquare, "Spikes Square", isSpikesSquare) \
    X(PoisonCloud, "Poison Cloud", isPoisonCloud) \
    X(InstantDeathSquare, "Instant Death Square", isInstantDeathSquare) \
    X(SlopeSquare, "Slope Square", isSlopeSquare) \
    X(LowCeiling, "Low Ceiling", isLowCeiling) \
    X(ConcealmentVersusMeleeAttacks, "Concealment Versus Melee Attacks", isConcealmentVersusMeleeAttacks) \
    X(ConcealmentVersusRangedAttacks, "Concealment Versus Ranged Attacks", isConcealmentVersusRangedAttacks) \
    X(FeatOfStrength, "Feat Of Strength", isFeatOfStrength) \
    X(EnhancedStrength, "Enhanced Strength", isEnhancedStrength) \
    X(EnhancedDexterity, "Enhanced Dexterity", isEnhancedDexterity) \
    X(EnhancedConstitution, "Enhanced Constitution", isEnhancedConstitution) \
    X(EnhancedIntelligence, "Enhanced Intelligence", isEnhancedIntelligence) \
    X(EnhancedWisdom, "Enhanced Wisdom", isEnhancedWisdom) \
    X(EnhancedCharisma, "Enhanced Charisma", isEnhancedCharisma) \
    X(Longstrider, "Longstrider", isLongstrider) \
    X(ShieldOfFaith, "Shield Of Faith", isShieldOfFaith) \
    X(Foresight, "Foresight", isForesight) \
    X(Precognition, "Precognition", isPrecognition) \
    X(OmnidirectionalEye, "Omnidirectional Eye", isOmnidirectionalEye) \
    X(LoweredACFromCharge, "Lowered AC From Charge", isLoweredACFromCharge) \
    X(LoweredACFromCarefulShot, "Lowered AC From Careful Shot", isLoweredACFromCarefulShot) \
    X(LoweredACFromCriticalShot, "Lowered AC From Critical Shot", isLoweredACFromCriticalShot) \
    X(Shattermantle, "Shattermantle", isShattermantle) \
    X(Blindsight, "Blindsight", isBlindsight) \
    X(Silenced, "Silenced", isSilenced) \
    X(Sleeping, "Sleeping", isSleeping) \
    X(Limping, "Limping", isLimping) \
    X(InterposingHand, "Interposing Hand", isInterposingHand) \
    X(Entangled, "Entangled", isEntangled) \
    X(Balancing, "Balancing", isBalancing) \
    X(AntimagicCloud, "Antimagic Cloud", isAntimagicCloud) \
    X(Catapsi, "Catapsi", isCatapsi) \
    X(Darkness, "Darkness", isDarkness) \
    X(Concealment, "Concealment", isConcealment) \
    X(SpiritAnimalCobra, "Spirit Animal Cobra", isSpiritAnimalCobra) \
    X(SpiritAnimalCrocodile, "Spirit Animal Crocodile", isSpiritAnimalCrocodile) \
    X(SpiritAnimalJaguar, "Spirit Animal Jaguar", isSpiritAnimalJaguar) \
    X(SpiritAnimalElephant, "Spirit Animal Elephant", isSpiritAnimalElephant) \
    X(SpiritAnimalScorpion, "Spirit Animal Scorpion", isSpiritAnimalScorpion) \
    X(SpiritAnimalBear, "Spirit Animal Bear", isSpiritAnimalBear) \
    X(SpiritAnimalBull, "Spirit Animal Bull", isSpiritAnimalBull) \
    X(SpiritAnimalEagle, "Spirit Animal Eagle", isSpiritAnimalEagle) \
    X(SpiritAnimalPorpoise, "Spirit Animal Porpoise", isSpiritAnimalPorpoise) \
    X(SpiritAnimalSatyr, "Spirit Animal Satyr", isSpiritAnimalSatyr) \
    X(SpiritAnimalRhinoceros, "Spirit Animal Rhinoceros", isSpiritAnimalRhinoceros) \
    X(SpiritAnimalSpider, "Spirit Animal Spider", isSpiritAnimalSpider) \
    X(PsionicPounce, "Psionic Pounce", isPsionicPounce) \
    X(Stuck, "Stuck", isStuck) \
    X(FogCloud, "Fog Cloud", isFogCloud) \
    X(AcidFog, "Acid Fog", isAcidFog) \
    X(SolidFog, "Solid Fog", isSolidFog) \
    X(StinkingCloud, "Stinking Cloud", isStinkingCloud) \
    X(Cloudkill, "Cloudkill", isCloudkill) \
    X(IncendiaryCloud, "Incendiary Cloud", isIncendiaryCloud) \
    X(PsionicFog, "Psionic Fog", isPsionicFog) \
    X(InsectPlague, "Insect Plague", isInsectPlague) \
    X(WallOfBlades, "Wall Of Blades", isWallOfBlades) \
    X(Dazzled, "Dazzled", isDazzled) \
    X(Protection, "Protection", isProtection) \
    X(Sickened, "Sickened", isSickened) \
    X(Flying, "Flying", isFlying) \
    X(Blinded, "Blinded", isBlinded) \
    X(Fortification, "Fortification", isFortification) \
    X(DeathWard, "Death Ward", isDeathWard) \
    X(ProtectionFromAbilityLoss, "Protection From Ability Loss", isProtectionFromAbilityLoss) \
    X(Blur, "Blur", isBlur) \
    X(Displacement, "Displacement", isDisplacement) \
    X(WindWall, "Wind Wall", isWindWall) \
    X(FreedomOfMovement, "Freedom Of Movement", isFreedomOfMovement) \
    X(ArcaneEye, "Arcane Eye", isArcaneEye) \
    X(PsionicEye, "Psionic Eye", isPsionicEye) \
    X(TrueSeeing, "True Seeing", isTrueSeeing) \
    X(Darkvision, "Darkvision", isDarkvision) \
    X(BlindnessWard, "Blindness Ward", isBlindnessWard) \
    X(EnergyAdaptation, "Energy Adaptation", isEnergyAdaptation) \
    X(AcidShield, "Acid Shield", isAcidShield) \
    X(FireShield, "Fire Shield", isFireShield) \
    X(ColdShield, "Cold Shield", isColdShield) \
    X(ElectricityShield, "Electricity Shield", isElectricityShield) \
    X(Bless, "Bless", isBless) \
    X(Heroism, "Heroism", isHeroism) \
    X(GreaterHeroism, "Greater Heroism", isGreaterHeroism) \
    X(Bane, "Bane", isBane) \
    X(CrushingDespair, "Crushing Despair", isCrushingDespair) \
    X(CursedDirge, "Cursed Dirge", isCursedDirge) \
    X(Charging, "Charging", isCharging) \
    X(Grappling, "Grappling", isGrappling) \
    X(Mute, "Mute", isMute) \
    X(Paralysed, "Paralysed", isParalysed) \
    X(Held, "Held", isHeld) \
    X(Encased, "Encased", isEncased) \
    X(Forcecage, "Forcecage", isInForcecage) \
    X(Halted, "Halted", isHalted) \
    X(SpellFailureDueToArmour, "Spell Failure Due To Armour", isSpellFailureDueToArmour) \
    X(SpellFailureDueToShield, "Spell Failure Due To Shield", isSpellFailureDueToShield) \
    X(SwallowedWhole, "Swallowed Whole", isSwallowedWhole) \
    X(Command, "Command", isCommanded) \
    X(Confusion, "Confusion", isConfused) \
    X(Berserk, "Berserk", isBerserk) \
    X(Slowed, "Slowed", isSlowed) \
    X(HolySword, "Holy Sword", isHolySword) \
    X(SuppressedSword, "Suppressed Sword", isSuppressedSword) \
    X(SongOfValiance, "Song Of Valiance", isSongOfValiance) \
    X(SanctuaryScore, "Sanctuary Score", isSanctuaryScore) \
    X(CourageCanticle, "Courage Canticle", isCourageCanticle) \
    X(ArcaneRhyme, "Arcane Rhyme", isArcaneRhyme) \
    X(BattleMarch, "Battle March", isBattleMarch) \
    X(SpellSurge, "Spell Surge", isSpellSurge) \
    X(MirrorImage, "Mirror Image", isMirrorImage) \
    X(Invisibility, "Invisibility", isInvisible) \
    X(GreaterInvisibility, "Greater Invisibility", hasGreaterInvisibility) \
    X(IronBody, "Iron Body", isIronBody) \
    X(OakBody, "Oak Body", isOakBody) \
    X(InertialBarrier, "Inertial Barrier", isInertialBarrier) \
    X(Biofeedback, "Biofeedback", isBiofeedback) \
    X(DivinePower, "Divine Power", isDivinePower) \
    X(Disarmed, "Disarmed", isDisarmed) \
    X(Sundered, "Sundered", isSundered) \
    X(Controlled, "Controlled", isControlled) \
    X(Fatigued, "Fatigued", isFatigued) \
    X(Exhausted, "Exhausted", isExhausted) \
    X(Hasted, "Hasted", isHasted) \
    X(MindBreach, "Mind Breach", isMindBreach) \
    X(Barkskin, "Barkskin", isBarkskin) \
    X(Dancing, "Dancing", isDancing) \
    X(Cowering, "Cowering", isCowering) \
    X(Stunned, "Stunned", isStunned) \
    X(Transformation, "Transformation", isTransformation) \
    X(BattleSkill, "Battle Skill", isBattleSkill) \
    X(PrayerEnemy, "Prayer [Enemy]", isPrayerEnemy) \
    X(PrayerAlly, "Prayer [Ally]", isPrayerAlly) \
    X(DivineFavour, "Divine Favour", isDivineFavour) \
    X(TrueStrike, "True Strike", isTrueStrike) \
    X(Shaken, "Shaken", isShaken) \
    X(Agony, "Agony", isAgony) \
    X(LoweredSR, "Lowered SR", isLoweredSR) \
    X(Malison, "Malison", isMalison) \
    X(TouchOfAdamantine, "Touch Of Adamantine", isTouchOfAdamantine) \
    X(TouchOfSilver, "Touch Of Silver", isTouchOfSilver) \
    X(TouchOfColdIron, "Touch Of Cold Iron", isTouchOfColdIron) \
    X(AlignedWeaponGood, "Aligned Weapon (Good)", isAlignedWeaponGood) \
    X(AlignedWeaponEvil, "Aligned Weapon (Evil)", isAlignedWeaponEvil) \
    X(AlignedWeaponNeutral, "Aligned Weapon (Neutral)", isAlignedWeaponNeutral) \
    X(AlignedWeaponLawful, "Aligned Weapon (Lawful)", isAlignedWeaponLawful) \
    X(AlignedWeaponChaotic, "Aligned Weapon (Chaotic)", isAlignedWeaponChaotic) \
    X(StunningFist, "Stunning Fist", isStunningFist) \
    X(BlindingStrike, "Blinding Strike", isBlindingStrike) \
    X(Smiting, "Smiting", isSmiting) \
    X(FlurryOfBlows, "Flurry Of Blows", isFlurryOfBlows) \
    X(Petrified, "Petrified", isPetrified) \
    X(Dazed, "Dazed", isDazed) \
    X(Nauseated, "Nauseated", isNauseated) \
    X(Raging, "Raging", isRaging) \
    X(Glitterdust, "Glitterdust", isGlitterdust) \
    X(Dominated, "Dominated", isDominated) \
    X(BabauSlime, "Babau Slime", isBabauSlime) \
    X(CloakOfPain, "Cloak Of Pain", isCloakOfPain) \
    X(FireArmour, "Fire Armour", isFireArmour) \
    X(ColdArmour, "Cold Armour", isColdArmour) \
    X(AcidArmour, "Acid Armour", isAcidArmour) \
    X(ElectricityArmour, "Electricity Armour", isElectricityArmour) \
    X(GreaterFireArmour, "Greater Fire Armour", isGreaterFireArmour) \
    X(GreaterColdArmour, "Greater Cold Armour", isGreaterColdArmour) \
    X(GreaterAcidArmour, "Greater Acid Armour", isGreaterAcidArmour) \
    X(GreaterElectricityArmour, "Greater Electricity Armour", isGreaterElectricityArmour) \
    X(Fascinated, "Fascinated", isFascinated) \
    X(ElementalWeaponFlaming, "Elemental Weapon (Flaming)", isElementalWeaponFlaming) \
    X(ElementalWeaponFrost, "Elemental Weapon (Frost)", isElementalWeaponFrost) \
    X(ElementalWeaponShocking, "Elemental Weapon (Shocking)", isElementalWeaponShocking) \
    X(ElementalWeaponAcidic, "Elemental Weapon (Acidic)", isElementalWeaponAcidic) \
    X(Feebleminded, "Feebleminded", isFeebleminded) \
    X(ProtectionFromChaos, "Protection From Chaos", isProtectionFromChaos) \
    X(ProtectionFromEvil, "Protection From Evil", isProtectionFromEvil) \
    X(ProtectionFromGood, "Protection From Good", isProtectionFromGood) \
    X(ProtectionFromLaw, "Protection From Law", isProtectionFromLaw) \
    X(ProtectionFromNeutrality, "Protection From Neutrality", isProtectionFromNeutrality) \
    X(Freezing, "Freezing", isFreezing) \
    X(Sweltering, "Sweltering", isSweltering) \
    X(Underwater, "Underwater", isUnderwater) \
    X(NegativeLevels, "Negative Levels", isNegativeLevels) \
    X(Bleeding, "Bleeding", isBleeding) \
    X(Impaired, "Impaired", isImpaired) \
    X(Cursed, "Cursed", isCursed) \
    X(WaterBreathing, "Water Breathing", isWaterBreathing) \
    X(Burning, "Burning", isBurning) \
    X(FastHealing, "Fast Healing", isFastHealing) \
    X(Regeneration, "Regeneration", isRegeneration) \
    X(Frailty, "Frailty", isFrailty) \
    X(AcidBurns, "Acid Burns", isAcidBurns) \
    X(Quicksand, "Quicksand", isInQuicksand) \
    X(Summoned, "Summoned", isSummoned) \
    X(Unconscious, "Unconscious", isUnconscious) \
    X(Dying, "Dying", isDying) \
    X(Dead, "Dead", isDead) \
    X(Decerebrated, "Decerebrated", isDecerebrated) \
    X(Pinned, "Pinned", isPinned) \
    X(Object, "Object", isObject) \
    X(Mazed, "Mazed", isMazed) \
    X(HideousLaughter, "Hideous Laughter", isHideousLaughter) \
    X(NoFiveFootStep, "No Five Foot Step", isNoFiveFootStep) \
    X(Accelerated, "Accelerated", isAccelerated) \
    X(NoRangedNonTouchAttacks, "No Ranged Non Touch Attacks", isNoRangedNonTouchAttacks) \
    X(CannotCharge, "Cannot Charge", isCannotCharge) \
    X(RapidShot, "Rapid Shot", isRapidShot) \
    X(Expansion, "Expansion", isExpansion) \
    X(RighteousMight, "Righteous Might", isRighteousMight) \
    X(Enlarged, "Enlarged", isEnlarged) \
    X(Reduced, "Reduced", isReduced) \
    X(Away, "Away", isAway) \
    X(Inactive, "Inactive", isInactive) \
    X(PsychicDisarm, "Psychic Disarm", isPsychicDisarm) \
    X(Surprised, "Surprised", isSurprised) \
    X(Containment, "Containment", isContainment) \
    X(MinuteMeteors, "Minute Meteors", isMinuteMeteors) \
    X(Contingency, "Contingency", isContingency) \
    X(Buffered, "Buffered", isBuffered) \
    X(MindBlank, "Mind Blank", isMindBlank) \
    X(Fortuned, "Fortuned", isFortuned) \
    X(ProduceFlame, "Produce Flame", isProduceFlame) \
    X(Shillelagh, "Shillelagh", isShillelagh) \
    X(CallLightningStorm, "Call Lightning Storm", isCallLightningStorm) \
    X(CallLightning, "Call Lightning", isCallLightning) \
    X(Sunbeam, "Sunbeam", isSunbeam) \
    X(PsionicKeenEdge, "Psionic Keen Edge", isPsionicKeenEdge) \
    X(Distracted, "Distracted", isDistracted) \
    X(Feint, "Feint", isFeint) \
    X(FlatFooted, "Flat Footed", isFlatFooted) \
    X(Falling, "Falling", isFalling) \
    X(HighBaseAttackBonus, "High Base Attack Bonus", isHighBaseAttackBonus) \
    X(MediumBaseAttackBonus, "Medium Base Attack Bonus", isMediumBaseAttackBonus) \
    X(DamagedWhileCasting, "Damaged While Casting", damagedWhileCasting) \
    X(StandardActionsOnly, "Standard Actions Only", isStandardActionsOnly) \
    X(CastingRequiresConcentrationCheck, "Casting Requires Concentration Check", isCastingRequiresConcentrationCheck) \
    X(Alarmed, "Alarmed", isAlarmed) \
    X(Evasion, "Evasion", isEvasion) \
    X(MagicArrow, "Magic Arrow", isMagicArrow) \
    X(Impact, "Impact", isImpact) \
    X(PerfectBalance, "Perfect Balance", isPerfectBalance) \
    X(ContingencyTriggered, "Contingency Triggered", isContingencyTriggered) \
    X(RunningAway, "Running Away", isRunningAway) \
    X(CrocodileBite, "Crocodile Bite", isCrocodileBite) \
    X(GreaterCrocodileBite, "Greater Crocodile Bite", isGreaterCrocodileBite) \
    X(ScorpionStinger, "Scorpion Stinger", isScorpionStinger) \
    X(GreaterScorpionStinger, "Greater Scorpion Stinger", isGreaterScorpionStinger) \
    X(CreepingDoom, "Creeping Doom", isCreepingDoom) \
    X(DisruptedArmour, "Disrupted Armour", isDisruptedArmour) \
    X(ConstrictorArms, "Constrictor Arms", isConstrictorArms) \
    X(GhostWardShield, "Ghost Ward Shield", isGhostWardShield) \
    X(GhostWardArmour, "Ghost Ward Armour", isGhostWardArmour) \
    X(NoShieldBonusToAC, "No Shield Bonus To AC", isNoShieldBonusToAC) \
    X(FaerieFire, "Faerie Fire", isFaerieFire) \
    X(FreezeArmour, "Freeze Armour", isFreezeArmour) \
    X(HeatArmour, "Heat Armour", isHeatArmour) \
    X(Sadness, "Sadness", isSadness) \
    X(FlamingOil, "Flaming Oil", isFlamingOil) \
    X(Blink, "Blink", isBlink) \
    X(ImprovedFeint, "Improved Feint", isImprovedFeint) \
    X(Burdened, "Burdened", isBurdened) \
    X(Implosion, "Implosion", isImplosion) \
    X(FogCloak, "Fog Cloak", isFogCloak) \
    X(CannotBeTargetedByRangedNonTouchAttacks, "Cannot Be Targeted By Ranged Non Touch Attacks", isCannotBeTargetedByRangedNonTouchAttacks) \
    X(Squeezing, "Squeezing", isSqueezing) \
    X(EnergyWallFire, "Energy Wall (Fire)", isEnergyWallFire) \
    X(EnergyWallCold, "Energy Wall (Cold)", isEnergyWallCold) \
    X(EnergyWallElectricity, "Energy Wall (Electricity)", isEnergyWallElectricity) \
    X(EnergyWallAcid, "Energy Wall (Acid)", isEnergyWallAcid) \
    X(EnergyWallSonic, "Energy Wall (Sonic)", isEnergyWallSonic) \
    X(HolyShield, "Holy Shield", isHolyShield) \
    X(ArmourOfBravery, "Armour Of Bravery", isArmourOfBravery) \
    X(NonproficiencyRangedItem, "Nonproficiency (Ranged Item)", isNonproficiencyRangedItem)

enum eConditionFlag : int
{
#define QIRTH2_CONDITION_ENUMERATOR(id, name, reader) kCond##id,
    QIRTH2_CONDITION_FLAGS(QIRTH2_CONDITION_ENUMERATOR)
#undef QIRTH2_CONDITION_ENUMERATOR
    kConditionFlagCount
};
static_assert(kCondMageArmour == 2 && kCondProne == 9 && kCondNonproficiencyRangedItem == 291,
              "the flags keep their record positions");
static_assert(kConditionFlagCount == 292, "one flag per named condition");

// The condition name of a flag position (0 to 291), or null outside.
const char* conditionFlagName(int position);
// The position of a condition name (exact, case-sensitive), or -1.
int conditionFlagPosition(const std::string& name);

// The write and the read function of one flag, bound to its position. A write
// stores the value's low byte into that one flag; a read returns its byte.
struct cCreatureFlagSetter
{
    int position = 0;
    void operator()(cCreature& creature, int value) const;
};
struct cCreatureFlagGetter
{
    int position = 0;
    std::uint8_t operator()(const cCreature& creature) const;
};
using cCreatureFlagSetterTable = std::map<std::string, cCreatureFlagSetter>;
using cCreatureFlagGetterTable = std::map<std::string, cCreatureFlagGetter>;

// Fill empty tables with the 292 names; an entry already present is kept.
void effectNameSetterTableInit(cCreatureFlagSetterTable& table);
void effectNameTableInit(cCreatureFlagGetterTable& table);

// The tables the by-name flag operations use, built once on first use.
const cCreatureFlagSetterTable& creatureFlagSetterTable();
const cCreatureFlagGetterTable& creatureFlagGetterTable();
