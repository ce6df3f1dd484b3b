// Reading characters back off a screen, as the tests of whole programs do.
#include "console/testing/screen_text.h"

#include <gtest/gtest.h>

#include "console/screen/screen.h"

namespace {

TEST(ScreenText, ReadsGlyphsBackOffEveryGraphicsCellSize) {
    // 8x8 capitals such as N and M hold more ink than blank.
    const std::string text = "NM OLINE Zelvora: 0123 ,.!";
    for (int mode : {13, 9, 12}) {
        SCOPED_TRACE(mode);
        zc::Screen s;
        ASSERT_EQ(s.select_mode(mode), zc::ERR_NONE);
        s.print(text, true, true);
        EXPECT_EQ(zc::screen_row_text(s, 1).substr(0, text.size()), text);
    }
}

TEST(ScreenText, ReadsTheCellsOfTheTextScreen) {
    zc::Screen s;
    s.print("To exit", false, true);
    EXPECT_EQ(zc::screen_row_text(s, 1), "To exit" + std::string(73, ' '));
}

// Blank rows inside the screen stay, blanks that end a row and blank rows at
// the bottom go; text on the bottom row keeps every row above it.
TEST(ScreenText, DumpShowsTheWholeScreenTrimmed) {
    for (int mode : {0, 12}) {
        SCOPED_TRACE(mode);
        zc::Screen s;
        ASSERT_EQ(s.select_mode(mode), zc::ERR_NONE);
        s.print("  indented  ", true, true);
        s.print("", true, true);
        s.print("third", true, true);
        EXPECT_EQ(zc::screen_dump(s), "  indented\n\nthird");

        s.locate(s.rows(), s.cols() - 1);
        s.print("ab", false, true);
        const std::string blank_rows(static_cast<size_t>(s.rows() - 4), '\n');
        EXPECT_EQ(zc::screen_dump(s),
                  "  indented\n\nthird\n" + blank_rows + std::string(static_cast<size_t>(s.cols() - 2), ' ') + "ab");
    }
    EXPECT_EQ(zc::screen_dump(zc::Screen{}), "");
}

}  // namespace
