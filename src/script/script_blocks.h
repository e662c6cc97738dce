// Lines that belong together in a script, and the answer blocks of
// dialogues: an "Add dialog answer" and the "If selected answer" block with
// the same answer, a "Goto label" and its "Create label", an "If " line and
// its "Else" and "End if". Every search returns a line index, or -1 when no
// line matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script.h"

namespace namespace_ScriptEditor {

// Forward partner of an "If " or "Else" line: its own "Else" or, without
// one, its "End if" (nested blocks stepped over); of an "Else", its "End if".
int32_t findForwardPartner(const cScript& script, int32_t line);
// Backward partner of an "End if" or "Else": the "Else" of its block or,
// without one, its "If "; of an "Else", its "If ".
int32_t findBackwardPartner(const cScript& script, int32_t line);

// The partner the editor jumps to from a line: an answer's block (the first
// "If selected answer" after it with the same entry 0), a "Goto label"'s
// "Create label" (the first with the same, non-empty, entry 0), an "If "
// line's forward partner, an "Else" or "End if" line's backward partner.
int32_t findPartnerLine(const cScript& script, int32_t line);
// Forward: an answer's block; the forward partner of an "If " or "Else".
int32_t findNextRelatedLine(const cScript& script, int32_t line);
// Backward: an answer block's "Add dialog answer" (the nearest before it
// with the same entry 0); the backward partner of an "End if" or "Else".
int32_t findPreviousRelatedLine(const cScript& script, int32_t line);

// The next line after selected whose command is name; when none and selected
// is above 0, the first from line 0 to selected. (selected is 0 when no
// single line is selected.)
int32_t findNextUseOfCommand(const cScript& script, const std::string& name, int32_t selected);

// Writes the answer blocks of the selected lines: for each selected "Add
// dialog answer" (in selection order) an "If selected answer" line with the
// same answer and an "End if", right after the last selected line or after a
// "Display dialog" that directly follows it. Other selected lines are passed
// over. Returns the index where the blocks start (the row to select).
int32_t insertAnswerBlocks(cScript& script, const std::vector<int32_t>& selectedLines);

}  // namespace namespace_ScriptEditor
