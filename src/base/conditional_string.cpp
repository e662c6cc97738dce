#include "base/conditional_string.h"

// The empty text is built on first use, so no other constant's
// initialisation can see it unbuilt.
namespace {
const tools::cConditionalString& conditionalStringValue()
{
    static const tools::cConditionalString value;
    return value;
}
}  // namespace

const tools::cConditionalString& emptyConditionalString = conditionalStringValue();
