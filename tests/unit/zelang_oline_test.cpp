// Zelang's "oline": six prompts, a clear, and a line in the current
// foreground on a graphics screen; error 5 on the text screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "zelang_session.h"

using zelang_test::Point;
using zelang_test::ZelangSession;

namespace {

// Every point of column x from y1 to y2, both ends included; empty when y1 is past y2.
std::set<Point> column(int x, int y1, int y2) {
    std::set<Point> points;
    for (int y = y1; y <= y2; ++y) points.insert({x, y});
    return points;
}

// Every point of row y from x1 to x2, both ends included; empty when x1 is past x2.
std::set<Point> row_span(int y, int x1, int x2) {
    std::set<Point> points;
    for (int x = x1; x <= x2; ++x) points.insert({x, y});
    return points;
}

// A whole one-pixel line from a to b: one pixel per step along its longer
// axis, each within half a pixel of the true course, both ends included.
void expect_line(const std::set<Point>& lit, Point a, Point b) {
    // A tie goes to x, so a 45-degree line steps along x. From (0, 100) to (40, 0), y spans 100
    // against 40, so y is the major axis.
    const bool x_major = std::abs(b.first - a.first) >= std::abs(b.second - a.second);
    const auto major = [&](Point p) { return x_major ? p.first : p.second; };
    const auto minor = [&](Point p) { return x_major ? p.second : p.first; };
    // One pixel per major step, ends included: from (100, 100) to (300, 250) that is 200 + 1 = 201
    // pixels. On a mismatch the ASSERT returns from this helper at once.
    ASSERT_EQ(lit.size(), static_cast<size_t>(std::abs(major(b) - major(a)) + 1));
    EXPECT_TRUE(lit.count(a)) << "first end point missing";
    EXPECT_TRUE(lit.count(b)) << "second end point missing";
    // The minor move per major step; for (100, 100) to (300, 250) it is 150 / 200 = 0.75.
    const double slope = double(minor(b) - minor(a)) / (major(b) - major(a));
    std::set<int> steps;
    for (const Point& p : lit) {
        steps.insert(major(p));
        // A pixel may sit exactly half a pixel off when the true course falls midway; the 1e-9
        // absorbs rounding in the double.
        EXPECT_LE(std::abs(minor(p) - (minor(a) + slope * (major(p) - major(a)))), 0.5 + 1e-9)
            << "at " << p.first << "," << p.second;
    }
    // The set holds distinct major coordinates, so equal sizes mean no two lit pixels share a
    // step.
    EXPECT_EQ(steps.size(), lit.size()) << "two pixels on one step";
}

TEST_F(ZelangSession, OlineOnTheTextScreenAsksClearsThenFailsWithError5) {
    line("display");
    line("old text");
    line("oline");
    const char* prompts[] = {
        "Start axis x: ", "Start axis y: ", "Ending axis x: ", "Ending axis y: ", "Color: ", "Prewive time in sec: "};
    const char* answers[] = {"10", "20", "30", "40", "4", "2"};
    for (int i = 0; i < 6; ++i) {
        // The banner, a blank row, ": display", the echoed "(text): old text", "old text" and ":
        // oline" fill rows 1 to 6, so the six prompts take rows 7 to 12.
        const int r = 7 + i;
        EXPECT_EQ(row_start(r, std::string(prompts[i]).size()), prompts[i]);
        // One past the prompt's length: "Color: " has 7 characters, so typing starts in column 8.
        EXPECT_EQ(h.screen().cursor_col(), static_cast<int>(std::string(prompts[i]).size()) + 1);
        h.type(answers[i]);
        EXPECT_EQ(row(r), std::string(prompts[i]) + answers[i]);
        h.type("\r");
    }
    expect_error_5();
    // The screen is already empty when error 5 appears, so the clear comes before the failure.
    EXPECT_EQ(dump(), "");
    // The answers stay stored even though the draw fails.
    EXPECT_EQ(zelang::X1, 10.0f);
    EXPECT_EQ(zelang::Y3, 40.0f);
    EXPECT_EQ(zelang::C, 4.0f);
    EXPECT_EQ(zelang::S_SINGLE, 2.0f);

    // Yes goes on after the error, leaving the prompt at the top of the cleared screen.
    h.answer_box(true);
    expect_prompt_at(1);
    EXPECT_EQ(row(2), "");
}

TEST_F(ZelangSession, NoInTheErrorBoxOfOlineEndsTheProgram) {
    oline("1", "1", "2", "2");
    expect_error_5();
    h.answer_box(false);
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

TEST_F(ZelangSession, OlineOnScreen12JoinsTheOppositeCorners) {
    screen_answer("12");
    oline("0", "479", "639", "0");
    const zc::Screen s = h.screen();
    expect_line(zelang_test::pixels_of(s, 15), {0, 479}, {639, 0});
    EXPECT_EQ(s.pixel(639, 0), 15);
    EXPECT_EQ(s.pixel(0, 479), 15);
    expect_prompt_at(1);
}

TEST_F(ZelangSession, OlineOnScreen9DrawsItsSlantedLine) {
    screen_answer("9");
    oline("100", "100", "300", "250");
    expect_line(zelang_test::pixels_of(h.screen(), 15), {100, 100}, {300, 250});
    expect_prompt_at(1);
}

TEST_F(ZelangSession, OlineRoundsAndClipsItsCoordinates) {
    struct Case {
        const char* mode;
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        std::set<Point> pixels;
    };
    // 10.5 rounds to 10 and 11.5 to 12; 99.5 and 100.5 both round to 100, leaving one pixel. On
    // screen 13's 320-pixel width, -50 to 400 is cut to 0 to 319.
    const Case cases[] = {
        // Half pixels go to the even neighbour.
        {"12", "10.5", "100", "10.5", "200", column(10, 100, 200)},
        {"12", "11.5", "100", "11.5", "200", column(12, 100, 200)},
        {"12", "-0.5", "100", "-0.5", "200", column(0, 100, 200)},
        {"12", "300", "99.5", "300", "100.5", column(300, 100, 100)},
        // Cut at the screen's edges; wholly outside draws nothing.
        {"13", "-50", "100", "400", "100", row_span(100, 0, 319)},
        {"13", "500", "500", "600", "600", {}},
        {"13", "-100", "100", "-50", "100", {}},
        {"13", "160", "100", "160", "100", {{160, 100}}},
        {"13", "100", "-30", "100", "250", column(100, 0, 199)},
        {"12", "639", "479", "700", "479", {{639, 479}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("screen ") + c.mode + ": (" + c.x1 + ", " + c.y1 + ") to (" + c.x2 + ", " + c.y2 +
                     ")");
        // The previous case leaves nothing behind because oline clears the screen before it draws.
        screen_answer(c.mode);
        oline(c.x1, c.y1, c.x2, c.y2);
        // Coordinates off the screen are cut, not met with error 5.
        EXPECT_FALSE(h.box_open());
        EXPECT_EQ(zelang_test::pixels_of(h.screen(), 15), c.pixels);
        expect_prompt_at(1);
    }
}

TEST_F(ZelangSession, AClippedLineKeepsItsOwnCourse) {
    // From (100, 300) to (250, 100) on 320 x 200: it enters the screen on
    // row 199 where the true line is at x 175.75.
    screen_answer("13");
    oline("100", "300", "250", "100");
    const std::set<Point> lit = zelang_test::pixels_of(h.screen(), 15);
    // y spans 200 against x's 150, so the line steps along y; rows 100 to 199 lie on the screen,
    // one pixel each.
    ASSERT_EQ(lit.size(), 100u);
    std::map<int, int> x_at_row;
    // A second pixel on a row would overwrite the first here, which the size check on the next
    // line catches.
    for (const auto& [x, y] : lit) x_at_row[y] = x;
    ASSERT_EQ(x_at_row.size(), 100u) << "one pixel per row";
    EXPECT_EQ(x_at_row.begin()->first, 100);
    EXPECT_EQ(x_at_row[100], 250);
    EXPECT_EQ(x_at_row.rbegin()->first, 199);
    // 175.75 rounds to 176.
    EXPECT_EQ(x_at_row[199], 176);
    // x = 100 + 0.75 * (300 - y): 250 at row 100 and 175.75 at row 199.
    for (const auto& [y, x] : x_at_row) EXPECT_LE(std::abs(x - (100 + 0.75 * (300 - y))), 0.5) << "row " << y;
}

TEST_F(ZelangSession, OlineClearsTheScreenFirst) {
    screen_answer("13");
    line("display");
    line("some text");
    oline("50", "150", "90", "150");
    EXPECT_EQ(zelang_test::pixels_of(h.screen(), 15), row_span(150, 50, 90));
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "");
    // A second line replaces the first.
    line("oline");
    // The last two empty answers leave the colour and preview time at zero.
    for (const char* answer : {"60", "20", "60", "40", "", ""}) line(answer);
    // Only the second line is left, since the clear erases the first.
    EXPECT_EQ(zelang_test::pixels_of(h.screen(), 15), column(60, 20, 40));
}

TEST_F(ZelangSession, EmptyAnswersCountZero) {
    screen_answer("13");
    // Nonzero answers first, so the zeros below can only come from the empty answers.
    oline("7", "7", "9", "9");
    oline("", "100", "40", "");
    // From (0, 100) to (40, 0): every answer of the run was set again.
    EXPECT_EQ(zelang::X1, 0.0f);
    EXPECT_EQ(zelang::Y3, 0.0f);
    expect_line(zelang_test::pixels_of(h.screen(), 15), {0, 100}, {40, 0});
}

TEST_F(ZelangSession, TheLineTakesTheForegroundNotTheColorAnswer) {
    screen_answer("12");
    color("4", "0");
    const uint32_t before = h.now_ms();
    // The foreground set by color is 4; the colour answer 9 is stored but not drawn.
    oline("200", "300", "400", "300", "9", "5");
    const zc::Screen s = h.screen();
    EXPECT_EQ(zelang_test::pixels_of(s, 4), row_span(300, 200, 400));
    EXPECT_TRUE(zelang_test::pixels_of(s, 9).empty());
    EXPECT_EQ(zelang::C, 9.0f);
    // The preview time is kept, not waited for.
    EXPECT_EQ(zelang::S_SINGLE, 5.0f);
    // Staying under a second shows the five-second preview time is not waited for.
    EXPECT_LT(h.now_ms() - before, 1000u);
    expect_prompt_at(1);
}

TEST_F(ZelangSession, ThePromptPaintsOverTheLinesTopLeft) {
    screen_answer("12");
    oline("0", "5", "100", "5");
    const zc::Screen s = h.screen();
    // Row 1's first two cells hold ": " in 15 on 0: the line under them is gone
    // but for the pixels the colon's glyph happens to light.
    const std::set<Point> lit = zelang_test::pixels_of(s, 15);
    // pixels_of skips the first three cells of row 1, x below 24 at an 8-pixel cell width, so the
    // span starts at 24.
    EXPECT_EQ(lit, row_span(5, 24, 100));
    int lit_under_blank = 0;
    // Pixel columns 8 to 15 are the blank's cell, where the prompt paints over the line.
    for (int x = 8; x < 16; ++x) lit_under_blank += s.pixel(x, 5) == 15;
    EXPECT_EQ(lit_under_blank, 0);
}

TEST_F(ZelangSession, OlineInCapitalsIsNoCommand) {
    for (const char* word : {"Oline", "OLINE"}) line(word);
    // The capitalised words are only echoed, with no prompt or screen change after them.
    EXPECT_EQ(row(3), ": Oline");
    EXPECT_EQ(row(4), ": OLINE");
    expect_prompt_at(5);
}

TEST_F(ZelangSession, NumericOlineAnswersRefuseLetters) {
    line("oline");
    h.type("x");
    // The letter is not echoed, and the row's trailing blank is trimmed.
    EXPECT_EQ(row(4), "Start axis x:");
    h.type("1e");
    EXPECT_EQ(row(4), "Start axis x: 1e");
    h.type("2\r");
    // The digits typed make "1e2", read as 100.
    EXPECT_EQ(zelang::X1, 100.0f);
}

}  // namespace
