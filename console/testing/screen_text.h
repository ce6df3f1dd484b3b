// Reads the characters back off a screen: the cells of a text screen, or on
// a graphics screen the glyph each cell shows. Used by tests and tools.
#pragma once

#include <string>

#include "console/screen/screen.h"

namespace zc {

// The characters of one text row (1-based), every column included. On a
// graphics screen a cell whose pixels show no glyph reads as a blank and one
// that matches no glyph as '?'.
std::string screen_row_text(const Screen& screen, int row);

}  // namespace zc
