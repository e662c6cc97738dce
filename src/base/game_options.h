#pragma once
// The player's settings: volumes, window mode, combat and AI speed, the
// switches of the options screen, the difficulty settings and a few values
// screens remember between sessions. The record is stored in Settings.dat in
// the user's support folder as a fixed 224-byte layout (little-endian int32,
// single-byte flags, version 164 at offset 220); the file is read and written
// field by field, never by dumping this object.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>


class cGameOptions {
public:
    static constexpr size_t kFileSize = 224;
    static constexpr int kCreationProgressFlagCount = 22;
    static constexpr int kSheetProgressFlagCount = 10;
    static constexpr int kSpellExplosionFlagCount = 21;
    static constexpr int kAnimationDelayCount = 11;

    cGameOptions() { setDefaults(); }
    // Every field to its default.
    void setDefaults();

    // ---- fields (file offset in brackets) -----------------------------------
    uint8_t fullScreen;                    // [0] "Full Screen Mode"
    int32_t soundVolume;                   // [4] 0..100
    int32_t musicVolume;                   // [8] 0..100
    int32_t ambientVolume;                 // [12] 0..100
    int32_t voiceVolume;                   // [16] 0..100
    uint8_t acceleratedCombat;             // [20]
    uint8_t doubleWalkSpeed;               // [21] out of combat
    uint8_t battleMusic;                   // [22]
    uint8_t pathfindingAvoidsEntangle;     // [23]
    uint8_t automaticEndOfTurn;            // [24]
    uint8_t skipTurnAfterLeftClickAttack;  // [25]
    uint8_t confirmPersonalRangeSpells;    // [26]
    uint8_t unreadFlag27;                  // [27] nothing reads it
    int32_t moduleStartValue;              // [28] copied into the module screen and level-up state
    uint8_t displayEnvironmentalParticles; // [32]
    uint8_t displayHitPointsInCombat;      // [33]
    uint8_t displayCombatLogInCombat;      // [34]
    uint8_t displayEditorButtonGraphics;   // [35]
    uint8_t displayEditorButtonHighlights; // [36]
    uint8_t increasePlayerDamage;          // [37] "Increase Player Damage And Reduce Enemy Damage"
    uint8_t spellbookUsesSpellIcons;       // [38]
    uint8_t expandedAttackTooltip;         // [39]
    uint8_t displayModeAtTop;              // [40]
    uint8_t windowPositionStored;          // [41]
    int32_t windowX;                       // [44]
    int32_t windowY;                       // [48]
    int32_t voiceFrequency;                // [52] 0..100
    uint8_t dialogueMusic;                 // [56]
    uint8_t doubleWalkSpeedInCombat;       // [57]
    uint8_t quadrupleWalkSpeedInCombat;    // [58]
    uint8_t veryAcceleratedCombat;         // [59]
    uint8_t tripleWalkSpeedInCombat;       // [60]
    uint8_t acceleratedAI;                 // [61]
    uint8_t hideStatusIconsOutOfCombat;    // [62]
    uint8_t hideStatusIconsInCombat;       // [63]
    uint8_t animatedSprites;               // [64] "Display Creatures Using Animated Sprites"
    uint8_t removeRacialAbilityTotal;      // [65]
    uint8_t maximumAbilityScores;          // [66]
    uint8_t noLevelUpGoldCost;             // [67]
    uint8_t rerollHitPointsBelow25;        // [68]
    uint8_t rerollHitPointsBelow50;        // [69]
    uint8_t rerollHitPointsBelow75;        // [70]
    uint8_t maximumHitPointsOnLevelUp;     // [71]
    uint8_t featEveryTwoLevels;            // [72]
    uint8_t featEveryLevel;                // [73]
    uint8_t twoFeatsEveryLevel;            // [74]
    uint8_t abilityPointEveryThreeLevels;  // [75]
    uint8_t abilityPointEveryTwoLevels;    // [76]
    uint8_t abilityPointEveryLevel;        // [77]
    uint8_t skipMagicMissileExplosion;     // [78]
    uint8_t skipEnergyRayExplosion;        // [79]
    uint8_t skipProduceFlameExplosion;     // [80]
    uint8_t skipScorchingRayExplosion;     // [81]
    uint8_t displaySquareGrid;             // [82]
    uint8_t verticalSync;                  // [83]
    uint8_t highlightFriendsAndFoes;       // [84]
    uint8_t veryAcceleratedAI;             // [85]
    uint8_t editionCaption;                // [86]
    uint8_t enemyInitiativeMinus25;        // [87]
    uint8_t enemyInitiativeMinus50;        // [88]
    uint8_t enemyInitiativeMinus75;        // [89]
    uint8_t askSavedGameDescription;       // [90]
    uint8_t ultraAcceleratedCombat;        // [91]
    uint8_t movementRulesFlag;             // [92] read by the movement rules
    int32_t partyCreationDifficultyEntry;  // [96] 0..100
    uint8_t partyCreationIronman;          // [100]
    uint8_t partyCreationFirstFilter;      // [101] pre-generated characters
    uint8_t partyCreationSecondFilter;     // [102]
    int32_t difficultyLevel;               // [104] 1 easy .. 4 very hard
    uint8_t negativeLevels;                // [108] through setNegativeLevelsOption
    uint8_t additionalCampfires;           // [109]
    uint8_t concentrationBonusFour;        // [110]
    uint8_t progressiveDeathThreshold;     // [111]
    uint8_t expandedClassSkills;           // [112]
    int32_t recoverHitPointsPercent;       // [116] 0..100 in steps of 5
    uint8_t displaySpellQuickbar;          // [120]
    uint8_t limitQuickbarToSingleLine;     // [121]
    uint8_t addSpellsToQuickbar;           // [122]
    uint8_t addSpellPicksToQuickbar;       // [123]
    int32_t campaignStarts;                // [124] parties that started the campaign module
    int8_t creationProgressFlags[kCreationProgressFlagCount];  // [128..149]
    int8_t sheetProgressFlags[kSheetProgressFlagCount];        // [150..159] five pairs
    uint8_t allowLongPathfinding;          // [160]
    uint8_t accurateSpreadTargets;         // [161]
    uint8_t lowResolutionArrows;           // [162]
    uint8_t skipSpellExplosion[kSpellExplosionFlagCount];  // [163..183] in spellExplosionNames order
    uint8_t alwaysDisplayInitiativeList;   // [184]
    uint8_t alwaysDisplayCombatLog;        // [185]
    uint8_t skipDeathThroesExplosion;      // [186]
    uint8_t skipArrowSplashExplosion;      // [187]
    int32_t mergedDialogueInterface;       // [188] 0 or 1
    uint8_t displayEnemyAooPercentages;    // [192]
    uint8_t displaySpellIconsInLevelUp;    // [193]
    uint8_t alternatingAverageSingleRoll;  // [194]
    uint8_t alternatingAverageBestOfTwo;   // [195]
    uint8_t displayEnemyInjuryStatus;      // [196]
    int8_t combatExperienceChange;         // [197] -30..30 in steps of 5
    uint8_t healingStopPercent;            // [198] 100, 95, 90, 85, 80, or 1 / 2
    uint8_t includeContainerItems;         // [199]
    uint8_t focusViewOnParty;              // [200]
    uint8_t optionsTab;                    // [201] 0..3
    uint8_t optionsListPosition;           // [202]
    uint8_t displayCombatActionIcons;      // [203]
    uint8_t displayMovingWater;            // [204]
    int32_t walkSpeedOutOfCombat;          // [208] 100, 75, 50, 25, 0, -12, -25, -37, -50
    uint8_t displayCursorWhenMovingItems;  // [212]
    uint8_t limitWeatherToMapBoundaries;   // [213]
    uint8_t rainColourChanges;             // [214]
    uint8_t rainEffects;                   // [215]
    uint8_t snowEffects;                   // [216]
    uint8_t fallingLeavesEffects;          // [217]
    uint8_t willOfTheWispEffects;          // [218]
    uint8_t fogEffects;                    // [219]
    int32_t version;                       // [220] 164 when written by this version

    // The labels that follow "Skip Explosion Animation Of " for skipSpellExplosion.
    static const char* const spellExplosionNames[kSpellExplosionFlagCount];

    // ---- operations ---------------------------------------------------------
    // The three combat-speed setters store their flag and, given the battle
    // state's row of animation delays, set it from the fastest speed chosen
    // (ultra over very over accelerated).
    void setAcceleratedCombat(bool flag, int32_t* battleDelays);
    void setCombatSpeed(bool flag, int32_t* battleDelays);  // "Very Accelerated Combat"
    void setUltraAcceleratedCombat(bool flag, int32_t* battleDelays);
    // The delays of the speed now chosen.
    std::array<int32_t, kAnimationDelayCount> animationDelays() const;
    bool isCombatAccelerated() const { return veryAcceleratedCombat != 0; }
    bool isVeryAcceleratedAI() const { return veryAcceleratedAI != 0; }
    bool getLimitQuickbarToSingleLine() const { return limitQuickbarToSingleLine != 0; }

    // Stores the flag; when asked (a game is running), the hook below runs so
    // the creatures on the current map are recomputed at once.
    void setNegativeLevelsOption(bool flag, bool recomputeCreatures);
    // Set by the module screen's owner: recomputes the creatures with a token on the
    // current map when the application is in "Game" mode.
    static std::function<void()> negativeLevelsChangedHook;

    // Sets the difficulty fields from difficultyLevel (1 to 4; others change
    // nothing); recomputeCreatures as for setNegativeLevelsOption.
    void applyDifficultyPreset(bool recomputeCreatures);

    // The animated-sprites switch with the module's override: outside the editor
    // and with a module (moduleSetting given), 1 forces false and 2 true.
    bool getModuleOverriddenFlag(const std::string& modeText, const int32_t* moduleSetting) const;

    // The stored window position when it lies on the desktop, else 0 (and the field is reset).
    int32_t validWindowX();
    int32_t validWindowY();
    int32_t validWindowX(int32_t desktopWidth, float widthScale);
    int32_t validWindowY(int32_t desktopHeight, float heightScale);
};

// ---- Settings.dat ------------------------------------------------------------

// The version number this program writes: from the version text "Version 1.64",
// the part after its eighth character without "." read as a number (164); 0 when
// the text is 8 characters or shorter.
int32_t settingsVersionNumber(const std::string& text);
int32_t currentSettingsVersion();

// The 224 bytes of the file for the record, padding zero.
std::array<uint8_t, cGameOptions::kFileSize> encodeSettings(const cGameOptions& options);
// Reads the first size bytes over the record field by field: a field not wholly
// inside the bytes keeps its value; a field whose value is out of its range gets
// its default. Afterwards the seven weather flags are forced on for version
// 157 or less, and a difficulty entry outside 0..100 becomes 0.
void decodeSettings(const uint8_t* bytes, size_t size, cGameOptions& options);

// "Settings.dat" in the user's support folder (created when missing).
std::string settingsFilePath();
// Loads the file over options (see decodeSettings). No file: defaults, and
// false. A file that opens but cannot be read (a folder, an I/O error): false,
// and options keep what they held.
bool loadSettingsFile(const std::string& path, cGameOptions& options);
// Stamps the current version into options and writes the file through a
// temporary file; the old file stays when anything fails. Returns success.
bool saveSettingsFile(const std::string& path, cGameOptions& options);

// ---- Config.dat (window layout) --------------------------------------------------

// One record of the window-layout file: five little-endian int32. The first
// record of a file is (1000, 0, 0, window width, window height); the others
// place the widget whose layout key equals id.
struct cWindowLayoutRecord {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Reads every whole record (a cut last record is dropped); false, and records
// untouched, when the file does not open.
bool readWindowLayoutFile(const std::string& path, std::vector<cWindowLayoutRecord>& records);
// Writes the records through a temporary file; false when anything failed.
bool writeWindowLayoutFile(const std::string& path, const std::vector<cWindowLayoutRecord>& records);
