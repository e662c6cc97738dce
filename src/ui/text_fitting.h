#pragma once
// Shortening a drawn text to a width with an ellipsis. Pulls SFML graphics
// through the byte text: include it only where labels are laid out.
#include "platform/byte_text.h"

// Shortens the copy's text until its width is at most maxWidth: either the
// first (keepStart) or last characters with "..." or, with bisect and more
// than 20 characters, the longest fitting start or end found by halving,
// without "...". Always removes at least one character; maxWidth <= 0 returns
// the copy unchanged.
ByteText fitTextWithEllipsis(const ByteText& text, bool keepStart, bool bisect, float maxWidth);
// The copy unchanged when it fits (or maxWidth <= 0), else fitTextWithEllipsis.
ByteText fitTextToWidth(const ByteText& text, bool keepStart, bool bisect, float maxWidth);
// The width used for fitting: right edge minus left edge of the text's rectangle.
float textWidth(const ByteText& text);
