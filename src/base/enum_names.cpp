#include "base/enum_names.h"

#include "base/text_helpers.h"

#include <cmath>

namespace {

struct KindTest {
    const char* word;
    int32_t kind;
};

// Tested in this order; the first word the name begins with wins (so the
// lightning storm is tested before the plain call lightning).
const KindTest kKindTests[] = {
    {"Turn Undead", kKindTurnUndead},
    {"Death Touch", kKindDeathTouch},
    {"Pandemonium", kKindPandemonium},
    {"Rage", kKindRage},
    {"Life Drain", kKindLifeDrain},
    {"Song Of Valiance", kKindSongOfValiance},
    {"Song of Valiance", kKindSongOfValiance},
    {"Paralysing Touch", kKindParalysingTouch},
    {"Sanctuary Score", kKindSanctuaryScore},
    {"Confusion Touch", kKindConfusionTouch},
    {"Courage Canticle", kKindCourageCanticle},
    {"Feat Of Strength", kKindFeatOfStrength},
    {"Feat of Strength", kKindFeatOfStrength},
    {"Arcane Rhyme", kKindArcaneRhyme},
    {"Battle March", kKindBattleMarch},
    {"Rejuvenation", kKindRejuvenation},
    {"Thunderstorm", kKindThunderstorm},
    {"Divine Light", kKindDivineLight},
    {"Call Lightning", kKindCallLightning},
    {"Disrupting Ray", kKindDisruptingRay},
    {"Sickness Touch", kKindSicknessTouch},
    {"Hellish Flames", kKindHellishFlames},
    {"Summon Ghoul Warrior", kKindSummonGhoulWarrior},
    {"Weakness", kKindWeakness},
    {"Sun Bolt", kKindSunBolt},
    {"Celerity", kKindCelerity},
    {"Wilting", kKindWilting},
    {"Summon Tentacled Horror", kKindSummonTentacledHorror},
    {"Summon Inevitable", kKindSummonInevitable},
    {"SLA Produce Flame", kKindProduceFlame},
    {"Curing", kKindCuring},
    {"Time Trap", kKindTimeTrap},
    {"SLA Call Lightning Storm", kKindCallLightningStorm},
    {"SLA Call Lightning", kKindCallLightning},
};

const char* const kAbbreviations[] = {"BAB", "AOO", "AOOS", "AOOs", "HP", "HPS", "STR", "DEX", "CON", "WIS",
                                      "INT", "CHA", "CR",  "AC",   "SLA", "SR", "DC",  "HPs", "HD",  "HDs"};

bool isWordBreak(char c)
{
    return c == ' ' || c == '_' || c == '-' || c == '+' || c == '(' || c == '*' || c == '@';
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string actionTypeName(int32_t actionType)
{
    switch (actionType) {
    case 0: return "Free Action";
    case 1: return "Move Action";
    case 2: return "Standard Action";
    case 3: return "Full Action";
    default: return std::string();
    }
}

std::string directionNameFromAngle(double a)
{
    const double step = 0.3926990816875;
    if (a >= -1.1780972450625 && a <= -step) return "Top Left";
    if (a >= -step && a <= step) return "Top";
    if (a >= step && a <= 1.1780972450625) return "Top Right";
    if (a >= 1.1780972450625 && a <= 1.9634954084375) return "Right";
    if (a >= 1.9634954084375 && a <= 7 * step) return "Bottom Right";
    if (a >= 7 * step && a <= 3.5342917351875) return "Bottom";
    if (a >= 3.5342917351875 && a <= 4.3196898985625) return "Bottom Left";
    if (a >= 4.3196898985625 || a <= -1.1780972450625) return "Left";
    return std::string();
}

int sideIndexByName(const std::string& name)
{
    static const char* const kNames[8][3] = {
        {"Top", nullptr, nullptr},
        {"TopRight", "Top Right", "Top-Right"},
        {"Right", nullptr, nullptr},
        {"BottomRight", "Bottom Right", "Bottom-Right"},
        {"Bottom", nullptr, nullptr},
        {"BottomLeft", "Bottom Left", "Bottom-Left"},
        {"Left", nullptr, nullptr},
        {"TopLeft", "Top Left", "Top-Left"},
    };
    for (int side = 0; side < 8; ++side)
        for (const char* spelling : kNames[side])
            if (spelling && name == spelling) return side;
    return -1;
}

eAbilityNameClass classifyAbilityName(const std::string& name, int32_t* kind)
{
    if (kind) *kind = kKindNone;
    if (beginsWith(name, "Breath Weapon")) return eAbilityNameClass::BreathWeapon;
    if (beginsWith(name, "Gaze Attack")) return eAbilityNameClass::GazeAttack;
    for (const KindTest& t : kKindTests) {
        if (beginsWith(name, t.word)) {
            if (kind) *kind = t.kind;
            return eAbilityNameClass::Kind;
        }
    }
    return eAbilityNameClass::Other;
}

std::string capitaliseKeepingAbbreviations(const std::string& text, bool capitaliseWords)
{
    std::string out = text;
    bool keep = out.empty();
    for (const char* a : kAbbreviations) keep = keep || out == a;
    if (!keep) {
        const size_t from = out[0] == '(' ? 2 : 1;
        if (from < out.size()) out = toLowerFrom(out, from);
        if (capitaliseWords) {
            if (!isWordBreak(out[0])) out[0] = upper(out[0]);
            if (out.size() > 1 && out[0] == '(' && !isWordBreak(out[1])) out[1] = upper(out[1]);
            for (size_t i = 1; i < out.size(); ++i)
                if (isWordBreak(out[i - 1])) out[i] = upper(out[i]);
        }
    }
    out = replaceInString(out, "Iii", "III", false);
    out = replaceInString(out, "Ii", "II", false);
    // Without word capitals a numeral word comes out as "ii" or "iii": restore it too.
    for (size_t start = 0; start < out.size();) {
        size_t end = start;
        while (end < out.size() && !isWordBreak(out[end]) && out[end] != ')') ++end;
        const std::string word = out.substr(start, end - start);
        if (start > 0 && (word == "ii" || word == "iii"))
            for (size_t i = start; i < end; ++i) out[i] = 'I';
        start = end + 1;
    }
    return out;
}
