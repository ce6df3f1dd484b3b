#include "console/screen/font.h"

namespace zc {

// The generated tables in font_data.cpp.
extern const uint8_t kFont8[256][8];
extern const uint8_t kFont14[256][14];
extern const uint8_t kFont16[256][16];

// Any height other than 8 or 14 gets the 16-pixel glyph, the text screen's.
const uint8_t* glyph(int height, uint8_t code) {
    switch (height) {
    case 8: return kFont8[code];
    case 14: return kFont14[code];
    default: return kFont16[code];
    }
}

}  // namespace zc
