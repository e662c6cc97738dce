// Reading an entry as a number while a script runs.
#include "script/script.h"

#include "base/expression.h"
#include "script/script_variables.h"

namespace namespace_ScriptEditor {

float cScriptEntry::evaluateFloat(const cScriptVariables& variables, tRandomGenerator& random) const
{
    cExpressionStatus status;
    return evaluateExpression(status, expandScriptVariables(getText(), variables), random);
}

int32_t cScriptEntry::evaluateInt(const cScriptVariables& variables, tRandomGenerator& random) const
{
    cExpressionStatus status;
    return evaluateExpressionTruncated(status, expandScriptVariables(getText(), variables), random);
}

}  // namespace namespace_ScriptEditor
