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

// `text` without the blanks at its end, such as those that fill a row out
// to its last column.
std::string trimmed(std::string text);

// The whole screen as text, for whole-screen expectations: every row as
// screen_row_text reads it, trimmed, the rows joined by newlines. Blank rows
// at the bottom are left out, so a screen with one line of text is that line.
std::string screen_dump(const Screen& screen);

}  // namespace zc
