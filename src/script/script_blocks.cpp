#include "script/script_blocks.h"

#include <algorithm>

#include "script/script_line_text.h"

namespace namespace_ScriptEditor {

namespace {

const char* const AnswerCommand = "Add dialog answer";
const char* const AnswerBlockCommand = "If selected answer";

bool isCommand(const cScript& script, int32_t line, const char* command)
{
    return script.getLine(line).getCommand() == command;
}

bool continuesOrCloses(const cScriptLine& line) { return isEndIfLine(line) || isElseLine(line); }

const std::string& answerOf(const cScript& script, int32_t line) { return script.getLine(line).getEntry(0).getText(); }

int32_t findAnswerBlock(const cScript& script, int32_t line)
{
    for (int32_t j = line + 1; j < script.getLineCount(); ++j)
        if (isCommand(script, j, AnswerBlockCommand) && answerOf(script, j) == answerOf(script, line)) return j;
    return -1;
}

int32_t findAnswer(const cScript& script, int32_t line)
{
    for (int32_t i = line - 1; i >= 0; --i)
        if (isCommand(script, i, AnswerCommand) && answerOf(script, i) == answerOf(script, line)) return i;
    return -1;
}

int32_t findLabel(const cScript& script, int32_t line)
{
    const std::string& label = answerOf(script, line);
    if (label.empty()) return -1;
    for (int32_t i = 0; i < script.getLineCount(); ++i)
        if (isCommand(script, i, "Create label") && answerOf(script, i) == label) return i;
    return -1;
}

bool inScript(const cScript& script, int32_t line) { return line >= 0 && line < script.getLineCount(); }

}  // namespace

int32_t findForwardPartner(const cScript& script, int32_t line)
{
    if (!inScript(script, line)) return -1;
    int32_t depth = 0;
    for (int32_t j = line + 1; j < script.getLineCount(); ++j) {
        const cScriptLine& before = script.getLine(j - 1);
        if (opensBlock(before) || isElseLine(before)) ++depth;
        if (continuesOrCloses(script.getLine(j))) {
            depth = std::max(depth - 1, 0);
            if (depth == 0) return j;
        }
    }
    return -1;
}

int32_t findBackwardPartner(const cScript& script, int32_t line)
{
    if (!inScript(script, line)) return -1;
    int32_t count = 0;
    for (int32_t i = line - 1; i >= 0; --i) {
        const int32_t k = continuesOrCloses(script.getLine(i + 1)) ? count - 1 : count;
        const cScriptLine& current = script.getLine(i);
        if (opensBlock(current) || isElseLine(current)) {
            if (k == -1) return i;
            count = k + 1;
        } else {
            count = k;
        }
    }
    return -1;
}

int32_t findPartnerLine(const cScript& script, int32_t line)
{
    if (!inScript(script, line)) return -1;
    const cScriptLine& l = script.getLine(line);
    if (l.getCommand() == AnswerCommand) return findAnswerBlock(script, line);
    if (l.getCommand() == "Goto label") return findLabel(script, line);
    if (opensBlock(l)) return findForwardPartner(script, line);
    if (continuesOrCloses(l)) return findBackwardPartner(script, line);
    return -1;
}

int32_t findNextRelatedLine(const cScript& script, int32_t line)
{
    if (!inScript(script, line)) return -1;
    const cScriptLine& l = script.getLine(line);
    if (l.getCommand() == AnswerCommand) return findAnswerBlock(script, line);
    if (opensBlock(l) || isElseLine(l)) return findForwardPartner(script, line);
    return -1;
}

int32_t findPreviousRelatedLine(const cScript& script, int32_t line)
{
    if (!inScript(script, line)) return -1;
    const cScriptLine& l = script.getLine(line);
    if (l.getCommand() == AnswerBlockCommand) return findAnswer(script, line);
    if (continuesOrCloses(l)) return findBackwardPartner(script, line);
    return -1;
}

int32_t findNextUseOfCommand(const cScript& script, const std::string& name, int32_t selected)
{
    selected = std::max(selected, 0);
    for (int32_t i = selected + 1; i < script.getLineCount(); ++i)
        if (script.getLine(i).getCommand() == name) return i;
    if (selected > 0)
        for (int32_t i = 0; i <= selected && i < script.getLineCount(); ++i)
            if (script.getLine(i).getCommand() == name) return i;
    return -1;
}

int32_t insertAnswerBlocks(cScript& script, const std::vector<int32_t>& selectedLines)
{
    const int32_t count = script.getLineCount();
    int32_t last = 0;
    for (int32_t line : selectedLines)
        if (line >= 0 && line < count) last = std::max(last, line);
    if (last < count - 1 && isCommand(script, last + 1, "Display dialog")) ++last;
    const int32_t at = last + 1;
    // Copies first: the insertions move the lines after the blocks.
    std::vector<cScriptLine> answers;
    for (int32_t line : selectedLines)
        if (line >= 0 && line < count) answers.push_back(script.getLine(line));
    for (auto it = answers.rbegin(); it != answers.rend(); ++it) {
        if (it->getCommand() != AnswerCommand) continue;
        cScriptLine block;
        block.setCommand(AnswerBlockCommand);
        block.setEntryCount(1);
        block.entryAt(0)->setType(kEntryAnswerName);
        block.entryAt(0)->setText(it->getEntry(0).getText());
        cScriptLine end;
        end.setCommand("End if");
        script.insertLine(end, at);
        script.insertLine(block, at);
    }
    return at;
}

}  // namespace namespace_ScriptEditor
