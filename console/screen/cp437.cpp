#include "console/screen/cp437.h"

namespace zc {

// The generated table in cp437_table.cpp.
extern const uint16_t kCp437[256];

uint32_t cp437_to_unicode(uint8_t code) { return kCp437[code]; }

std::optional<uint8_t> unicode_to_cp437(uint32_t code_point) {
    // Control characters come through as themselves (Enter, Tab, Esc, Ctrl+letter).
    if (code_point < 128) return static_cast<uint8_t>(code_point);
    for (int code = 128; code < 256; ++code)
        if (kCp437[code] == code_point) return static_cast<uint8_t>(code);
    return std::nullopt;
}

}  // namespace zc
