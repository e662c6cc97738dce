#include "base/game_options.h"

#include "base/binary_file.h"
#include "base/program_texts.h"
#include "platform/paths.h"
#include "platform/platform_helpers.h"

#include <SFML/Window/VideoMode.hpp>

#include <cstdio>
#include <cstring>
#include <vector>

std::function<void()> cGameOptions::negativeLevelsChangedHook;

const char* const cGameOptions::spellExplosionNames[kSpellExplosionFlagCount] = {
    "Turn Undead",   "Breath Weapons",      "Gaze Attacks",  "Burning Hands",        "Colour Spray",
    "Scare",         "Shout",               "Fear",          "Cone Of Cold",         "Waves Of Fatigue",
    "Prismatic Spray", "Waves Of Exhaustion", "Greater Shout", "Stomp",              "Swarm Of Crystals",
    "Energy Cone",   "Delta Waves",         "Greater Stomp", "Breath Of The Black Dragon", "Greater Delta Waves",
    "Energy Wave",
};

void cGameOptions::setDefaults()
{
    fullScreen = 0;
    soundVolume = 100;
    musicVolume = 20;
    ambientVolume = 20;
    voiceVolume = 100;
    acceleratedCombat = 0;
    doubleWalkSpeed = 0;
    battleMusic = 1;
    pathfindingAvoidsEntangle = 1;
    automaticEndOfTurn = 1;
    skipTurnAfterLeftClickAttack = 1;
    confirmPersonalRangeSpells = 1;
    unreadFlag27 = 1;
    moduleStartValue = 0;
    displayEnvironmentalParticles = 1;
    displayHitPointsInCombat = 1;
    displayCombatLogInCombat = 1;
    displayEditorButtonGraphics = 1;
    displayEditorButtonHighlights = 1;
    increasePlayerDamage = 0;
    spellbookUsesSpellIcons = 1;
    expandedAttackTooltip = 1;
    displayModeAtTop = 0;
    windowPositionStored = 0;
    windowX = 0;
    windowY = 0;
    voiceFrequency = 40;
    dialogueMusic = 1;
    doubleWalkSpeedInCombat = 0;
    quadrupleWalkSpeedInCombat = 0;
    veryAcceleratedCombat = 0;
    tripleWalkSpeedInCombat = 0;
    acceleratedAI = 1;
    hideStatusIconsOutOfCombat = 0;
    hideStatusIconsInCombat = 0;
    animatedSprites = 1;
    removeRacialAbilityTotal = 0;
    maximumAbilityScores = 0;
    noLevelUpGoldCost = 0;
    rerollHitPointsBelow25 = 0;
    rerollHitPointsBelow50 = 0;
    rerollHitPointsBelow75 = 0;
    maximumHitPointsOnLevelUp = 0;
    featEveryTwoLevels = 0;
    featEveryLevel = 0;
    twoFeatsEveryLevel = 0;
    abilityPointEveryThreeLevels = 0;
    abilityPointEveryTwoLevels = 0;
    abilityPointEveryLevel = 0;
    skipMagicMissileExplosion = 0;
    skipEnergyRayExplosion = 0;
    skipProduceFlameExplosion = 0;
    skipScorchingRayExplosion = 0;
    displaySquareGrid = 0;
    verticalSync = 0;
    highlightFriendsAndFoes = 0;
    veryAcceleratedAI = 0;
    editionCaption = 0;
    enemyInitiativeMinus25 = 0;
    enemyInitiativeMinus50 = 0;
    enemyInitiativeMinus75 = 0;
    askSavedGameDescription = 0;
    ultraAcceleratedCombat = 0;
    movementRulesFlag = 1;
    partyCreationDifficultyEntry = 1;
    partyCreationIronman = 0;
    partyCreationFirstFilter = 0;
    partyCreationSecondFilter = 0;
    difficultyLevel = 2;
    negativeLevels = 0;
    additionalCampfires = 0;
    concentrationBonusFour = 0;
    progressiveDeathThreshold = 0;
    expandedClassSkills = 0;
    recoverHitPointsPercent = 0;
    displaySpellQuickbar = 1;
    limitQuickbarToSingleLine = 0;
    addSpellsToQuickbar = 1;
    addSpellPicksToQuickbar = 1;
    campaignStarts = 0;
    std::memset(creationProgressFlags, 0, sizeof creationProgressFlags);
    std::memset(sheetProgressFlags, 0, sizeof sheetProgressFlags);
    allowLongPathfinding = 0;
    accurateSpreadTargets = 0;
    lowResolutionArrows = 0;
    std::memset(skipSpellExplosion, 0, sizeof skipSpellExplosion);
    alwaysDisplayInitiativeList = 0;
    alwaysDisplayCombatLog = 0;
    skipDeathThroesExplosion = 0;
    skipArrowSplashExplosion = 0;
    mergedDialogueInterface = 1;
    displayEnemyAooPercentages = 1;
    displaySpellIconsInLevelUp = 1;
    alternatingAverageSingleRoll = 0;
    alternatingAverageBestOfTwo = 0;
    displayEnemyInjuryStatus = 1;
    combatExperienceChange = 0;
    healingStopPercent = 100;
    includeContainerItems = 0;
    focusViewOnParty = 1;
    optionsTab = 0;
    optionsListPosition = 0;
    displayCombatActionIcons = 1;
    displayMovingWater = 1;
    walkSpeedOutOfCombat = 0;
    displayCursorWhenMovingItems = 0;
    limitWeatherToMapBoundaries = 1;
    rainColourChanges = 1;
    rainEffects = 1;
    snowEffects = 1;
    fallingLeavesEffects = 1;
    willOfTheWispEffects = 1;
    fogEffects = 1;
    version = 0;
}

// ---------------------------------------------------------------------------
// Combat speed.

namespace {

const int32_t kDelays[4][cGameOptions::kAnimationDelayCount] = {
    {60, 14, 30, 7, 12, 9, 12, 7, 12, 6, 12},            // ultra
    {60, 18, 40, 7, 12, 18, 25, 11, 25, 12, 25},         // very
    {60, 22, 50, 14, 24, 27, 50, 22, 50, 25, 50},        // accelerated
    {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100},   // normal
};

void applyDelays(const cGameOptions& options, int32_t* battleDelays)
{
    if (!battleDelays) return;
    const auto delays = options.animationDelays();
    for (int i = 0; i < cGameOptions::kAnimationDelayCount; ++i) battleDelays[i] = delays[static_cast<size_t>(i)];
}

}  // namespace

std::array<int32_t, cGameOptions::kAnimationDelayCount> cGameOptions::animationDelays() const
{
    const int row = ultraAcceleratedCombat ? 0 : veryAcceleratedCombat ? 1 : acceleratedCombat ? 2 : 3;
    std::array<int32_t, kAnimationDelayCount> out{};
    for (int i = 0; i < kAnimationDelayCount; ++i) out[static_cast<size_t>(i)] = kDelays[row][i];
    return out;
}

void cGameOptions::setAcceleratedCombat(bool flag, int32_t* battleDelays)
{
    acceleratedCombat = flag ? 1 : 0;
    applyDelays(*this, battleDelays);
}

void cGameOptions::setCombatSpeed(bool flag, int32_t* battleDelays)
{
    veryAcceleratedCombat = flag ? 1 : 0;
    applyDelays(*this, battleDelays);
}

void cGameOptions::setUltraAcceleratedCombat(bool flag, int32_t* battleDelays)
{
    ultraAcceleratedCombat = flag ? 1 : 0;
    applyDelays(*this, battleDelays);
}

// ---------------------------------------------------------------------------
// Difficulty.

void cGameOptions::setNegativeLevelsOption(bool flag, bool recomputeCreatures)
{
    negativeLevels = flag ? 1 : 0;
    if (recomputeCreatures && negativeLevelsChangedHook) negativeLevelsChangedHook();
}

void cGameOptions::applyDifficultyPreset(bool recomputeCreatures)
{
    struct Preset {
        uint8_t reroll25, reroll50, reroll75, maxHp, noRacialTotal;
        uint8_t feat72, feat73, feat74, ability75, ability76, ability77, noGoldCost;
        uint8_t init87, init88, init89, negativeLevels, campfires, concentration, deathThreshold;
        int32_t recoverPercent;
        uint8_t expandedSkills;
    };
    static const Preset kPresets[4] = {
        {0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 50, 1},  // 1 easy
        {0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 25, 1},  // 2 normal
        {1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1},   // 3 hard
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // 4 very hard
    };
    if (difficultyLevel < 1 || difficultyLevel > 4) return;
    const Preset& p = kPresets[difficultyLevel - 1];
    alternatingAverageSingleRoll = 0;
    alternatingAverageBestOfTwo = 0;
    combatExperienceChange = 0;
    rerollHitPointsBelow25 = p.reroll25;
    rerollHitPointsBelow50 = p.reroll50;
    rerollHitPointsBelow75 = p.reroll75;
    maximumHitPointsOnLevelUp = p.maxHp;
    removeRacialAbilityTotal = p.noRacialTotal;
    featEveryTwoLevels = p.feat72;
    featEveryLevel = p.feat73;
    twoFeatsEveryLevel = p.feat74;
    abilityPointEveryThreeLevels = p.ability75;
    abilityPointEveryTwoLevels = p.ability76;
    abilityPointEveryLevel = p.ability77;
    noLevelUpGoldCost = p.noGoldCost;
    enemyInitiativeMinus25 = p.init87;
    enemyInitiativeMinus50 = p.init88;
    enemyInitiativeMinus75 = p.init89;
    setNegativeLevelsOption(p.negativeLevels != 0, recomputeCreatures);
    additionalCampfires = p.campfires;
    concentrationBonusFour = p.concentration;
    progressiveDeathThreshold = p.deathThreshold;
    recoverHitPointsPercent = p.recoverPercent;
    expandedClassSkills = p.expandedSkills;
}

bool cGameOptions::getModuleOverriddenFlag(const std::string& modeText, const int32_t* moduleSetting) const
{
    if (modeText != "Editor" && moduleSetting) {
        if (*moduleSetting == 1) return false;
        if (*moduleSetting == 2) return true;
    }
    return animatedSprites != 0;
}

int32_t cGameOptions::validWindowX(int32_t desktopWidth, float widthScale)
{
    const int32_t limit = widthScale > 0.0f ? static_cast<int32_t>(static_cast<float>(desktopWidth) / widthScale) - 100
                                            : desktopWidth - 100;
    if (windowX >= 0 && windowX <= limit) return windowX;
    windowX = 0;
    return 0;
}

int32_t cGameOptions::validWindowY(int32_t desktopHeight, float heightScale)
{
    const int32_t limit = static_cast<int32_t>(heightScale * static_cast<float>(desktopHeight)) - 100;
    if (windowY >= 0 && windowY <= limit) return windowY;
    windowY = 0;
    return 0;
}

int32_t cGameOptions::validWindowX()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return validWindowX(static_cast<int32_t>(desktop.width), getDisplayScale().first);
}

int32_t cGameOptions::validWindowY()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return validWindowY(static_cast<int32_t>(desktop.height), getDisplayScale().second);
}

// ---------------------------------------------------------------------------
// Settings.dat layout.

namespace {

enum class Width { U8, S8, I32 };

struct Field {
    size_t fileOffset;
    size_t memberOffset;
    Width width;
    int32_t low, high, step;               // accepted range (step 0: any value in it)
    std::vector<int32_t> allowed;          // when not empty: the accepted values instead
};

constexpr int32_t kAnyLow = INT32_MIN;
constexpr int32_t kAnyHigh = INT32_MAX;

#define MEMBER(m) offsetof(cGameOptions, m)

std::vector<Field> makeLayout()
{
    std::vector<Field> f;
    auto flag = [&](size_t at, size_t member) { f.push_back({at, member, Width::U8, 0, 1, 0, {}}); };
    auto int32 = [&](size_t at, size_t member, int32_t lo, int32_t hi, int32_t step) {
        f.push_back({at, member, Width::I32, lo, hi, step, {}});
    };

    flag(0, MEMBER(fullScreen));
    int32(4, MEMBER(soundVolume), 0, 100, 0);
    int32(8, MEMBER(musicVolume), 0, 100, 0);
    int32(12, MEMBER(ambientVolume), 0, 100, 0);
    int32(16, MEMBER(voiceVolume), 0, 100, 0);
    flag(20, MEMBER(acceleratedCombat));
    flag(21, MEMBER(doubleWalkSpeed));
    flag(22, MEMBER(battleMusic));
    flag(23, MEMBER(pathfindingAvoidsEntangle));
    flag(24, MEMBER(automaticEndOfTurn));
    flag(25, MEMBER(skipTurnAfterLeftClickAttack));
    flag(26, MEMBER(confirmPersonalRangeSpells));
    flag(27, MEMBER(unreadFlag27));
    int32(28, MEMBER(moduleStartValue), kAnyLow, kAnyHigh, 0);
    flag(32, MEMBER(displayEnvironmentalParticles));
    flag(33, MEMBER(displayHitPointsInCombat));
    flag(34, MEMBER(displayCombatLogInCombat));
    flag(35, MEMBER(displayEditorButtonGraphics));
    flag(36, MEMBER(displayEditorButtonHighlights));
    flag(37, MEMBER(increasePlayerDamage));
    flag(38, MEMBER(spellbookUsesSpellIcons));
    flag(39, MEMBER(expandedAttackTooltip));
    flag(40, MEMBER(displayModeAtTop));
    flag(41, MEMBER(windowPositionStored));
    int32(44, MEMBER(windowX), kAnyLow, kAnyHigh, 0);
    int32(48, MEMBER(windowY), kAnyLow, kAnyHigh, 0);
    int32(52, MEMBER(voiceFrequency), 0, 100, 0);
    const size_t flags56to92[] = {
        MEMBER(dialogueMusic),          MEMBER(doubleWalkSpeedInCombat),    MEMBER(quadrupleWalkSpeedInCombat),
        MEMBER(veryAcceleratedCombat),  MEMBER(tripleWalkSpeedInCombat),    MEMBER(acceleratedAI),
        MEMBER(hideStatusIconsOutOfCombat), MEMBER(hideStatusIconsInCombat), MEMBER(animatedSprites),
        MEMBER(removeRacialAbilityTotal), MEMBER(maximumAbilityScores),     MEMBER(noLevelUpGoldCost),
        MEMBER(rerollHitPointsBelow25), MEMBER(rerollHitPointsBelow50),     MEMBER(rerollHitPointsBelow75),
        MEMBER(maximumHitPointsOnLevelUp), MEMBER(featEveryTwoLevels),      MEMBER(featEveryLevel),
        MEMBER(twoFeatsEveryLevel),     MEMBER(abilityPointEveryThreeLevels), MEMBER(abilityPointEveryTwoLevels),
        MEMBER(abilityPointEveryLevel), MEMBER(skipMagicMissileExplosion),  MEMBER(skipEnergyRayExplosion),
        MEMBER(skipProduceFlameExplosion), MEMBER(skipScorchingRayExplosion), MEMBER(displaySquareGrid),
        MEMBER(verticalSync),           MEMBER(highlightFriendsAndFoes),    MEMBER(veryAcceleratedAI),
        MEMBER(editionCaption),         MEMBER(enemyInitiativeMinus25),     MEMBER(enemyInitiativeMinus50),
        MEMBER(enemyInitiativeMinus75), MEMBER(askSavedGameDescription),    MEMBER(ultraAcceleratedCombat),
        MEMBER(movementRulesFlag),
    };
    for (size_t i = 0; i < sizeof flags56to92 / sizeof flags56to92[0]; ++i) flag(56 + i, flags56to92[i]);
    // Out-of-range difficulty entries are mended to 0 after reading (see decodeSettings).
    int32(96, MEMBER(partyCreationDifficultyEntry), kAnyLow, kAnyHigh, 0);
    flag(100, MEMBER(partyCreationIronman));
    flag(101, MEMBER(partyCreationFirstFilter));
    flag(102, MEMBER(partyCreationSecondFilter));
    int32(104, MEMBER(difficultyLevel), 1, 4, 0);
    flag(108, MEMBER(negativeLevels));
    flag(109, MEMBER(additionalCampfires));
    flag(110, MEMBER(concentrationBonusFour));
    flag(111, MEMBER(progressiveDeathThreshold));
    flag(112, MEMBER(expandedClassSkills));
    int32(116, MEMBER(recoverHitPointsPercent), 0, 100, 5);
    flag(120, MEMBER(displaySpellQuickbar));
    flag(121, MEMBER(limitQuickbarToSingleLine));
    flag(122, MEMBER(addSpellsToQuickbar));
    flag(123, MEMBER(addSpellPicksToQuickbar));
    int32(124, MEMBER(campaignStarts), 0, kAnyHigh, 0);
    for (size_t i = 0; i < cGameOptions::kCreationProgressFlagCount; ++i)
        f.push_back({128 + i, MEMBER(creationProgressFlags) + i, Width::S8, 0, 1, 0, {}});
    for (size_t i = 0; i < cGameOptions::kSheetProgressFlagCount; ++i)
        f.push_back({150 + i, MEMBER(sheetProgressFlags) + i, Width::S8, 0, 1, 0, {}});
    flag(160, MEMBER(allowLongPathfinding));
    flag(161, MEMBER(accurateSpreadTargets));
    flag(162, MEMBER(lowResolutionArrows));
    for (size_t i = 0; i < cGameOptions::kSpellExplosionFlagCount; ++i) flag(163 + i, MEMBER(skipSpellExplosion) + i);
    flag(184, MEMBER(alwaysDisplayInitiativeList));
    flag(185, MEMBER(alwaysDisplayCombatLog));
    flag(186, MEMBER(skipDeathThroesExplosion));
    flag(187, MEMBER(skipArrowSplashExplosion));
    int32(188, MEMBER(mergedDialogueInterface), 0, 1, 0);
    flag(192, MEMBER(displayEnemyAooPercentages));
    flag(193, MEMBER(displaySpellIconsInLevelUp));
    flag(194, MEMBER(alternatingAverageSingleRoll));
    flag(195, MEMBER(alternatingAverageBestOfTwo));
    flag(196, MEMBER(displayEnemyInjuryStatus));
    f.push_back({197, MEMBER(combatExperienceChange), Width::S8, -30, 30, 5, {}});
    f.push_back({198, MEMBER(healingStopPercent), Width::U8, 0, 0, 0, {100, 95, 90, 85, 80, 1, 2}});
    flag(199, MEMBER(includeContainerItems));
    flag(200, MEMBER(focusViewOnParty));
    f.push_back({201, MEMBER(optionsTab), Width::U8, 0, 3, 0, {}});
    f.push_back({202, MEMBER(optionsListPosition), Width::U8, 0, 255, 0, {}});
    flag(203, MEMBER(displayCombatActionIcons));
    flag(204, MEMBER(displayMovingWater));
    f.push_back({208, MEMBER(walkSpeedOutOfCombat), Width::I32, 0, 0, 0, {100, 75, 50, 25, 0, -12, -25, -37, -50}});
    flag(212, MEMBER(displayCursorWhenMovingItems));
    flag(213, MEMBER(limitWeatherToMapBoundaries));
    flag(214, MEMBER(rainColourChanges));
    flag(215, MEMBER(rainEffects));
    flag(216, MEMBER(snowEffects));
    flag(217, MEMBER(fallingLeavesEffects));
    flag(218, MEMBER(willOfTheWispEffects));
    flag(219, MEMBER(fogEffects));
    int32(220, MEMBER(version), kAnyLow, kAnyHigh, 0);
    return f;
}

#undef MEMBER

const std::vector<Field>& layout()
{
    static const std::vector<Field> fields = makeLayout();
    return fields;
}

size_t widthOf(Width w) { return w == Width::I32 ? 4 : 1; }

int32_t loadMember(const cGameOptions& o, const Field& f)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&o) + f.memberOffset;
    switch (f.width) {
    case Width::U8: return *p;
    case Width::S8: return static_cast<int8_t>(*p);
    case Width::I32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
    return 0;
}

void storeMember(cGameOptions& o, const Field& f, int32_t v)
{
    unsigned char* p = reinterpret_cast<unsigned char*>(&o) + f.memberOffset;
    if (f.width == Width::I32) std::memcpy(p, &v, 4);
    else *p = static_cast<unsigned char>(v & 0xFF);
}

bool accepted(const Field& f, int32_t v)
{
    if (!f.allowed.empty()) {
        for (int32_t a : f.allowed)
            if (a == v) return true;
        return false;
    }
    if (v < f.low || v > f.high) return false;
    return f.step == 0 || (static_cast<int64_t>(v) - f.low) % f.step == 0;
}

}  // namespace

int32_t settingsVersionNumber(const std::string& text)
{
    if (text.size() <= 8) return 0;
    std::string digits;
    for (char c : text.substr(8))
        if (c != '.') digits += c;
    int64_t value = 0;
    size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) negative = digits[i++] == '-';
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        value = value * 10 + (digits[i] - '0');
        if (value > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t currentSettingsVersion() { return settingsVersionNumber(versionText); }

std::array<uint8_t, cGameOptions::kFileSize> encodeSettings(const cGameOptions& options)
{
    std::array<uint8_t, cGameOptions::kFileSize> bytes{};
    for (const Field& f : layout()) {
        const uint32_t v = static_cast<uint32_t>(loadMember(options, f));
        for (size_t i = 0; i < widthOf(f.width); ++i) bytes[f.fileOffset + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

void decodeSettings(const uint8_t* bytes, size_t size, cGameOptions& options)
{
    static const cGameOptions defaults;
    if (!bytes) size = 0;
    for (const Field& f : layout()) {
        const size_t width = widthOf(f.width);
        if (f.fileOffset + width > size) continue;  // not in the file: keep what the record holds
        uint32_t u = 0;
        for (size_t i = 0; i < width; ++i) u |= static_cast<uint32_t>(bytes[f.fileOffset + i]) << (8 * i);
        int32_t v = static_cast<int32_t>(u);
        if (f.width == Width::S8) v = static_cast<int8_t>(u & 0xFF);
        storeMember(options, f, accepted(f, v) ? v : loadMember(defaults, f));
    }
    if (options.version <= 157) {
        options.limitWeatherToMapBoundaries = 1;
        options.rainColourChanges = 1;
        options.rainEffects = 1;
        options.snowEffects = 1;
        options.fallingLeavesEffects = 1;
        options.willOfTheWispEffects = 1;
        options.fogEffects = 1;
    }
    if (options.partyCreationDifficultyEntry < 0 || options.partyCreationDifficultyEntry > 100)
        options.partyCreationDifficultyEntry = 0;
}

std::string settingsFilePath() { return (userSupportFolder() / "Settings.dat").string(); }

bool loadSettingsFile(const std::string& path, cGameOptions& options)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        options.setDefaults();
        return false;
    }
    uint8_t bytes[cGameOptions::kFileSize];
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return false;  // keep what the record holds
    decodeSettings(bytes, got, options);
    return true;
}

bool saveSettingsFile(const std::string& path, cGameOptions& options)
{
    options.version = currentSettingsVersion();
    const auto bytes = encodeSettings(options);
    return writeFileReplacing(path, [&](FILE* f) { return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); });
}

// ---------------------------------------------------------------------------
// Config.dat

bool readWindowLayoutFile(const std::string& path, std::vector<cWindowLayoutRecord>& records)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<cWindowLayoutRecord> read;
    for (;;) {
        bool ok = true;
        cWindowLayoutRecord r;
        r.id = readInt32(f, &ok);
        r.x = readInt32(f, &ok);
        r.y = readInt32(f, &ok);
        r.width = readInt32(f, &ok);
        r.height = readInt32(f, &ok);
        if (!ok) break;
        read.push_back(r);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return false;
    records.swap(read);
    return true;
}

bool writeWindowLayoutFile(const std::string& path, const std::vector<cWindowLayoutRecord>& records)
{
    return writeFileReplacing(path, [&](FILE* f) {
        bool ok = true;
        for (const cWindowLayoutRecord& r : records) {
            ok = writeInt32(r.id, f) && ok;
            ok = writeInt32(r.x, f) && ok;
            ok = writeInt32(r.y, f) && ok;
            ok = writeInt32(r.width, f) && ok;
            ok = writeInt32(r.height, f) && ok;
        }
        return ok;
    });
}
