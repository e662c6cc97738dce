// A tiny built-in bitmap font, so labels can be drawn into pictures without a
// display or a font file: 5 x 7 glyphs for printable ASCII and 3 x 5 digits
// for the cell labels of small sprite-sheet cells.
#pragma once

#include <cstdint>
#include <string>

namespace resgen {

struct BitmapFont {
    int glyphWidth;    // pixels, without spacing
    int glyphHeight;
    int advance;       // glyph width + spacing
    // Whether pixel (x, y) of the glyph for c is set; unknown characters draw
    // as a box.
    bool (*pixel)(unsigned char c, int x, int y);
    // Whether every character of text has a glyph of its own.
    bool (*covers)(const std::string& text);
};

const BitmapFont& font5x7();
const BitmapFont& font3x5();

}  // namespace resgen
