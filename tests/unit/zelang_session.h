// Zelang run whole through the headless front end, with the few moves its
// tests make over and over: answer a command and its prompts, read rows back,
// and collect the pixels of one colour away from the prompt in the top-left.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "console/testing/headless.h"
#include "console/testing/screen_text.h"
#include "interpreter/interpreter.h"

namespace zelang_test {

using Point = std::pair<int, int>;  // x, y

using zc::trimmed;

// Every pixel of `colour`, leaving out the cells of row 1, columns 1 to 3:
// the ": " that follows a drawing and the input block beside it.
inline std::set<Point> pixels_of(const zc::Screen& s, int colour) {
    std::set<Point> found;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (y < s.cell_h() && x < 3 * s.cell_w()) continue;
            if (s.pixel(x, y) == colour) found.insert({x, y});
        }
    return found;
}

// The palette indices that one character cell of a graphics screen shows.
inline std::set<int> cell_colours(const zc::Screen& s, int row, int col) {
    std::set<int> found;
    for (int y = (row - 1) * s.cell_h(); y < row * s.cell_h(); ++y)
        for (int x = (col - 1) * s.cell_w(); x < col * s.cell_w(); ++x) found.insert(s.pixel(x, y));
    return found;
}

struct ZelangSession : ::testing::Test {
    zc::Headless h;

    void SetUp() override { h.start(zelang::SUB_MAIN); }

    // One line typed at the current prompt, Enter included.
    void line(const std::string& text) { h.type(text + "\r"); }

    void screen_answer(const std::string& answer) {
        line("screen");
        line(answer);
    }

    void color(const std::string& c1, const std::string& c2) {
        line("color");
        line(c1);
        line(c2);
    }

    void oline(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2,
               const std::string& colour = "", const std::string& preview = "") {
        line("oline");
        for (const std::string* answer : {&x1, &y1, &x2, &y2, &colour, &preview}) line(*answer);
    }

    std::string row(int r) { return trimmed(h.row_text(r)); }
    std::string dump() { return zc::screen_dump(h.screen()); }
    // The first characters of a row, blanks kept (a prompt ends in one).
    std::string row_start(int r, size_t n) { return h.row_text(r).substr(0, n); }

    // The command prompt stands at `r`, column 1, with the cursor after it.
    void expect_prompt_at(int r) {
        const zc::Screen s = h.screen();
        EXPECT_EQ(row_start(r, 2), ": ") << "row " << r;
        EXPECT_EQ(s.cursor_row(), r);
        EXPECT_EQ(s.cursor_col(), 3);
        EXPECT_FALSE(h.box_open());
        EXPECT_FALSE(h.ended());
    }

    void expect_error_5() {
        ASSERT_TRUE(h.box_open());
        EXPECT_EQ(h.box_caption(), "Unhandled Error #5");
        EXPECT_EQ(h.box_message(), "Illegal function call\nContinue?");
    }
};

}  // namespace zelang_test
