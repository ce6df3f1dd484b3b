// Code page 437, the PC's character set, against Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace zc {

// The Unicode code point that a code page 437 byte shows.
uint32_t cp437_to_unicode(uint8_t code);
// The byte of a typed Unicode character; nothing for characters the code page lacks.
std::optional<uint8_t> unicode_to_cp437(uint32_t code_point);

}  // namespace zc
