#include "base/optional_colour.h"

namespace {
// Built on first use, so no other constant's initialisation can see it unbuilt.
const cOptionalColour& optionalColourValue()
{
    static const cOptionalColour value;
    return value;
}
}  // namespace

const cOptionalColour& defaultOptionalColour = optionalColourValue();
