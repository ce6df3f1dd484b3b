// Reading characters back off a screen, as the tests of whole programs do.
#include <gtest/gtest.h>

#include "console/screen/screen.h"
#include "console/testing/screen_text.h"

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

}  // namespace
