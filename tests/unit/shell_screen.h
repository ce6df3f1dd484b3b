// Pixel checks on the shell's 640 x 350 screen, whose text rows are 14
// pixels high.
#pragma once

#include "console/screen/screen.h"
#include "console/testing/screen_text.h"

using zc::trimmed;

// Every pixel of the rectangle (inclusive) has colour c.
inline bool all_pixels(const zc::Screen& s, int x1, int y1, int x2, int y2, int c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.pixel(x, y) != c) return false;
    return true;
}

// Every pixel of text rows first..last shows palette entry 0.
inline bool rows_blank(const zc::Screen& s, int first, int last) {
    return all_pixels(s, 0, (first - 1) * 14, 639, last * 14 - 1, 0);
}
