// The master table of combat actions and the offered rows.
#include "battle/combat_action_table.h"

#include <algorithm>

namespace {

struct cActionRow {
    const char* caption;
    std::int32_t helpTopic;
};

// By row: the caption exactly as the action list shows it, and its help topic.
const cActionRow kActionRows[cCombatActionTable::kRowCount] = {
    {"None", 0},
    {"End Turn (Space)", 42280},
    {"Delay (D)", 42240},
    {"Five-Foot Step (M)", 42100},
    {"Charge Attack (Sft+Z)", 42150},
    {"Bull Rush (B)", 42140},
    {"Pull (Shift+P)", 42142},
    {"Slide (Q)", 42144},
    {"Slide Confirm", 42144},
    {"Disarm (Shift+G)", 42160},
    {"Sunder (Shift+U)", 42220},
    {"Whirlwind Attack (W)", 31430},
    {"Grapple (G)", 42170},
    {"Pin (P)", 42170},
    {"Reload (Shift+L)", 42290},
    {"Coup De Grace (K)", 42120},
    {"Arcane Spell (Z)", 42020},
    {"Psionic Power (X)", 42020},
    {"Divine Spell (C)", 42020},
    {"Break Free (F)", 42310},
    {"Wake Someone Up (Sft+X)", 42130},
    {"Use Inventory (I)", 42050},
    {"Ready Vs Approach (R)", 42270},
    {"Ready Vs Spell (Sft+V)", 42260},
    {"Ready Counterspell (T)", 42250},
    {"Melee Attack (Shift+A)", 42010},
    {"Ranged Attack (Shift+S)", 42010},
    {"Dismiss Summon", 42360},
    {"Dismiss Terrain Effects", 42362},
    {"Turn Undead", 42400},
    {"Feint (Shift+N)", 42162},
    {"Trip (Shift+J)", 42163},
    {"Rearm (Shift+K)", 132028},
    {"Stand Up (U)", 42164},
    {"Swallow Whole (Shift+W)", 38580},
    {"Activate Special (A)", 42025},
    {"Smite Attack (Shift+M)", 38520},
    {"Careful Shot (Shift+F)", 38330},
    {"Critical Shot (Shift+C)", 38340},
    {"Blinding Strike (Sft+B)", 38610},
    {"Stunning Fist (Shift+T)", 38570},
    {"Flurry Of Blows (Sft+Y)", 38540},
    {"Rapid Shot (Shift+R)", 31040},
    {"Defensive Cast (Sft+D)", 41022},
    {"Show Inventory (Sft+I)", 42050},
    {"Breath Weapon", 38060},
    {"Gaze Attack", 38410},
    {"Throw (Shift+O)", 42155},
    {"Rage", 38475},
    {"Life Drain", 38515},
    {"Song Of Valiance", 38280},
    {"Sanctuary Score", 38280},
    {"Courage Canticle", 38280},
    {"Arcane Rhyme", 38280},
    {"Battle March", 38280},
    {"Feat Of Strength", 23720},
    {"Produce Flame", 133320},
    {"Call Lightning", 132390},
    {"Call Lightning Storm", 132400},
    {"Weakness", 23810},
    {"Wilting", 23820},
    {"Death", 23480},
    {"Summon Horror", 23420},
    {"Summon Inevitable", 23570},
    {"Summon Ghoul", 23790},
    {"Madness", 23600},
    {"Paralysis", 23650},
    {"Disruption", 23520},
    {"Sun Bolt", 23730},
    {"Rejuvenation", 23680},
    {"Curing", 23470},
    {"Celerity", 23460},
    {"Disease", 23510},
    {"Fire", 23530},
    {"Thunderstorm", 23710},
    {"Pandemonium", 23640},
    {"Time", 23750},
    {"Blindness", 23440},
    {"Auto Flurry  (Shift+H)", 38540},
};

template <typename T>
bool inRange(const std::vector<T>& list, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size();
}

}  // namespace

void cCombatActionTable::buildCombatActionTable()
{
    m_actionCaptions.clear();
    m_actionHelpTopics.clear();
    m_actionCaptions.reserve(kRowCount);
    m_actionHelpTopics.reserve(kRowCount);
    for (const cActionRow& row : kActionRows) {
        m_actionCaptions.push_back(row.caption);
        m_actionHelpTopics.push_back(row.helpTopic);
    }
}

std::string cCombatActionTable::getActionCaption(std::int32_t row) const
{
    return inRange(m_actionCaptions, row) ? m_actionCaptions[static_cast<std::size_t>(row)] : std::string();
}

std::int32_t cCombatActionTable::getActionHelpTopic(std::int32_t row) const
{
    return inRange(m_actionHelpTopics, row) ? m_actionHelpTopics[static_cast<std::size_t>(row)] : 0;
}

void cCombatActionTable::addOfferedAction(std::int32_t row, const std::string& label, std::int32_t number)
{
    m_offeredRows.push_back(row);
    m_offeredNames.push_back(label);
    m_offeredValues.push_back(number);
}

bool cCombatActionTable::offersAction(std::int32_t row) const
{
    return std::find(m_offeredRows.begin(), m_offeredRows.end(), row) != m_offeredRows.end();
}

std::int32_t cCombatActionTable::getOfferedRow(std::int32_t i) const
{
    return inRange(m_offeredRows, i) ? m_offeredRows[static_cast<std::size_t>(i)] : -1;
}

std::string cCombatActionTable::getOfferedName(std::int32_t i) const
{
    return inRange(m_offeredNames, i) ? m_offeredNames[static_cast<std::size_t>(i)] : std::string();
}

std::int32_t cCombatActionTable::getOfferedValue(std::int32_t i) const
{
    return inRange(m_offeredValues, i) ? m_offeredValues[static_cast<std::size_t>(i)] : 0;
}
