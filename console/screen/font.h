// Bitmap glyphs of the PC's code page 437: 8 pixels wide, 8, 14 or 16 high.
#pragma once

#include <cstdint>

namespace zc {

// The glyph of one code for a cell height of 8, 14 or 16: `height` bytes,
// one per pixel row from the top, the most significant bit leftmost.
const uint8_t* glyph(int height, uint8_t code);

}  // namespace zc
