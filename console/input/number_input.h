// The rules by which line input accepts a single-precision number as it is
// typed, and the value of an accepted line.
#pragma once

#include <cstdint>
#include <string>

namespace zc {

// True when `line` (possibly incomplete: "", "-", "1.", "2E", "&H") can stand
// in a single-precision variable after a keystroke.
bool valid_single_line(const std::string& line);

// The value of a line that valid_single_line accepted: the nearest
// single-precision number; "" and "-" give 0.
float single_value(const std::string& line);

}  // namespace zc
