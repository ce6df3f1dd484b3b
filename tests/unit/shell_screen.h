// Pixel checks on the shell's 640 x 350 screen, whose text rows are 14
// pixels high.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

// The screen cleared in the shell's background (entry 0 showing colour 1 of
// 64), with only the prompt in the top-left corner and the cursor after it.
inline ::testing::AssertionResult cleared_to_prompt(const zc::Screen& s) {
    const std::string text = zc::screen_dump(s);
    if (text != "Z:>") return ::testing::AssertionFailure() << "the screen reads:\n" << text;
    if (s.cursor_row() != 1 || s.cursor_col() != 4)
        return ::testing::AssertionFailure() << "cursor at " << s.cursor_row() << "," << s.cursor_col();
    if (!rows_blank(s, 2, 25)) return ::testing::AssertionFailure() << "rows 2 to 25 not blank";
    if (s.palette_rgb(0) != zc::palette64()[1]) return ::testing::AssertionFailure() << "background changed";
    return ::testing::AssertionSuccess();
}
