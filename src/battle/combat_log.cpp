// The combat log: appending with the folding of repeated line breaks and the
// trimming of an overlong log, and the store of breakdowns that the log's
// number links open, with its compaction and the renumbering of the links.
#include <cstdio>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_services.h"

namespace {

bool endsWith(const std::string& text, const char* end)
{
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// After the front of the log was cut away: blanks over the rest of a markup
// span whose opening was cut, when one closes within the first 50 characters.
void repairCutFront(std::string& text)
{
    for (std::size_t i = 0; i < 50 && i + 1 < text.size(); ++i) {
        const char c = text[i];
        const char n = text[i + 1];
        if ((c == '\n' || c == '\r' || c == ' ' || c == '(') && (n == '@' || n == '\xA3'))
            return;
        if ((c == '@' || c == '\xA3') && (n == ':' || n == ' ' || n == '.' || n == ',' || n == ';' || n == '%' ||
                                          n == ')' || n == '\n' || n == '\r')) {
            text.replace(0, i + 1, i + 1, ' ');
            return;
        }
    }
}

}  // namespace

std::int32_t cBattleState::formatCombatMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::int32_t count = formatCombatMessageV(format, args);
    va_end(args);
    return count;
}

std::int32_t cBattleState::formatCombatMessageV(const char* format, va_list args)
{
    m_logDirty = true;
    if (!format)
        return 0;
    // A message is limited to the format's length plus 100000 characters.
    std::vector<char> buffer(std::char_traits<char>::length(format) + 100001, '\0');
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    if (written < 0)
        return 0;
    std::string message(buffer.data());

    const bool paragraph = message == "\n\n";
    const bool lineBreak = message == "\n";
    if (endsWith(m_combatLogText, "\n\n") && (paragraph || lineBreak))
        return 0;
    if (paragraph && !m_combatLogText.empty() && m_combatLogText.back() == '\n')
        message = "\n";
    if (message == "\n\n") {
        if (m_logBlankLineWritten)
            return 0;
        m_logBlankLineWritten = true;
    } else if (message == "\n") {
        if (m_logBlankLineWritten || m_logLineBreakWritten)
            return 0;
        m_logLineBreakWritten = true;
    } else {
        m_logBlankLineWritten = false;
        m_logLineBreakWritten = false;
    }
    appendToLog(message);
    return written;
}

void cBattleState::appendToLog(const std::string& message)
{
    if (static_cast<std::int64_t>(m_combatLogText.size()) + static_cast<std::int64_t>(message.size()) >
        m_maxLogLength) {
        const std::size_t cut = static_cast<std::size_t>(std::max<std::int32_t>(m_logTrimLength, 0));
        m_combatLogText.erase(0, std::min(cut, m_combatLogText.size()));
        repairCutFront(m_combatLogText);
    }
    m_combatLogText += message;
}

void cBattleState::prepareLogBreakdownStore()
{
    if (!m_breakdowns)
        m_breakdowns = std::make_unique<std::vector<cModifierList>>();
    m_breakdowns->assign(static_cast<std::size_t>(std::max<std::int32_t>(m_maxBreakdowns, 0)), cModifierList());
}

void cBattleState::storeLogBreakdown(const cModifierList& breakdown)
{
    if (!m_breakdowns || m_breakdowns->empty())
        return;
    if (m_logLinkId < m_breakdowns->size())
        (*m_breakdowns)[m_logLinkId] = breakdown;
    ++m_logLinkId;
    compactLogBreakdowns();
}

void cBattleState::compactLogBreakdowns()
{
    m_breakdownsRenumbered = true;
    if (m_maxBreakdowns <= 0 || m_logLinkId < static_cast<std::uint32_t>(m_maxBreakdowns))
        return;
    const std::int32_t shift = std::max<std::int32_t>(0, std::min(m_breakdownDropCount, m_maxBreakdowns));
    m_logLinkId = static_cast<std::uint32_t>(m_maxBreakdowns - shift);
    if (m_breakdowns) {
        std::vector<cModifierList>& store = *m_breakdowns;
        for (std::int32_t i = shift; i < m_maxBreakdowns && static_cast<std::size_t>(i) < store.size(); ++i)
            store[static_cast<std::size_t>(i - shift)] = store[static_cast<std::size_t>(i)];
    }

    // Renumber the links "@value|nn@" from the end; a dead link (99) marks
    // where earlier compactions stopped.
    std::string& text = m_combatLogText;
    if (text.size() < 4)
        return;
    for (std::size_t p = text.size() - 4 + 1; p-- > 0;) {
        if (text[p] != '|' || !isDigit(text[p + 1]) || !isDigit(text[p + 2]) || text[p + 3] != '@')
            continue;
        const int v = (text[p + 1] - '0') * 10 + (text[p + 2] - '0');
        if (v > 98)
            break;
        if (v < shift) {
            const std::size_t open = text.rfind('@', p);
            if (open != std::string::npos)
                text[open] = '\xA3';
            text[p + 1] = '9';
            text[p + 2] = '9';
            text[p + 3] = '\xA3';
        } else {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%.2i", v - shift);
            text[p + 1] = digits[0];
            text[p + 2] = digits[1];
        }
    }
}

const cModifierList& cBattleState::getLogBreakdown(std::int32_t i) const
{
    if (!m_breakdowns || i < 0 || static_cast<std::size_t>(i) >= m_breakdowns->size())
        return m_noBreakdown;
    return (*m_breakdowns)[static_cast<std::size_t>(i)];
}

void cBattleState::refreshCombatLogBox()
{
    if (m_services)
        m_services->refreshCombatLogBox();
}
