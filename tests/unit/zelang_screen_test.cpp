// Zelang's "screen" answers: the nine modes it selects, the answers it
// ignores, and the text screen's grid after a 40-column screen.
#include <gtest/gtest.h>

#include <vector>

#include "zelang_session.h"

using zelang_test::ZelangSession;

namespace {

// The graphics answers. What each mode looks like is the screen's own
// matter; Zelang has to give the same screen as selecting the mode directly.
const int graphics_modes[] = {1, 2, 7, 8, 9, 11, 12, 13};

void expect_mode(const zc::Screen& s, int mode) {
    zc::Screen want;
    ASSERT_EQ(want.select_mode(mode), zc::ERR_NONE);
    EXPECT_EQ(s.mode(), mode);
    EXPECT_EQ(s.width(), want.width());
    EXPECT_EQ(s.height(), want.height());
    EXPECT_EQ(s.cols(), want.cols());
    EXPECT_EQ(s.rows(), want.rows());
    EXPECT_EQ(s.cell_w(), want.cell_w());
    EXPECT_EQ(s.cell_h(), want.cell_h());
    EXPECT_EQ(s.fg(), want.fg());
    EXPECT_EQ(s.bg(), 0);
    ASSERT_EQ(s.palette_size(), want.palette_size());
    for (int i = 0; i < 256; ++i) EXPECT_EQ(s.palette_rgb(i), want.palette_rgb(i)) << "entry " << i;
}

TEST_F(ZelangSession, EachGraphicsAnswerSelectsItsModeInTheSamePass) {
    for (const int mode : graphics_modes) {
        SCOPED_TRACE("screen " + std::to_string(mode));
        // Leave something behind first, so the clear shows.
        line("display");
        line("########");
        screen_answer(std::to_string(mode));
        const zc::Screen s = h.screen();
        expect_mode(s, mode);
        EXPECT_EQ(h.window_width(), s.width());
        EXPECT_EQ(h.window_height(), s.height());
        // Blank but for the prompt at row 1, column 1, in the default colours.
        EXPECT_EQ(zelang_test::pixels_of(s, 0).size(),
                  static_cast<size_t>(s.width() * s.height() - 3 * s.cell_w() * s.cell_h()));
        expect_prompt_at(1);
        EXPECT_EQ(zelang_test::cell_colours(s, 1, 1), (std::set<int>{0, s.fg()}));
        EXPECT_EQ(row(2), "");
    }
}

TEST_F(ZelangSession, ScreenZeroFollowsTheGridOfTheScreenItReplaces) {
    struct Case {
        const char* before;
        int cols, cell_w;
    };
    const Case cases[] = {{"1", 40, 16}, {"7", 40, 16}, {"13", 40, 16}, {"2", 80, 8},
                          {"8", 80, 8},  {"9", 80, 8},  {"11", 80, 8},  {"12", 80, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("screen ") + c.before + " then 0");
        screen_answer(c.before);
        screen_answer("0");
        const zc::Screen s = h.screen();
        EXPECT_EQ(s.mode(), 0);
        EXPECT_EQ(s.cols(), c.cols);
        EXPECT_EQ(s.rows(), 25);
        EXPECT_EQ(s.cell_w(), c.cell_w);
        EXPECT_EQ(s.cell_h(), 16);
        EXPECT_EQ(h.window_width(), 640);
        EXPECT_EQ(h.window_height(), 400);
        EXPECT_EQ(s.fg(), 7);
        EXPECT_EQ(s.bg(), 0);
        expect_prompt_at(1);
        EXPECT_EQ(s.cell(1, 1), (zc::Cell{':', 7, 0}));
        EXPECT_EQ(row(2), "");
    }
}

TEST_F(ZelangSession, AnsweringTheModeInForceClearsNothing) {
    // At the start, 0 is the mode in force.
    screen_answer("0");
    EXPECT_EQ(dump(), R"(Basic Zelvora Language

: screen
(0,1,2,7,8,9,11,12,13)0
:)");
    expect_prompt_at(5);

    screen_answer("9");
    line("display");
    line("still here");
    screen_answer("9");
    EXPECT_EQ(h.screen().mode(), 9);
    EXPECT_EQ(dump(), R"(: display
(text): still here
still here
: screen
(0,1,2,7,8,9,11,12,13)9
:)");
    expect_prompt_at(6);
}

TEST_F(ZelangSession, AnswersThatAreNoModeLiteralChangeNothing) {
    // Near misses of 9 and 12 on the text screen: had they matched, the
    // screen would have been replaced.
    const char* answers[] = {"3", "10", "09", "9.0", " 9", "", "nine", "12 ", "-0"};
    line("display");
    line("marker");
    int r = 6;
    for (const char* answer : answers) {
        SCOPED_TRACE(std::string("answer \"") + answer + "\"");
        screen_answer(answer);
        r += 2;
        EXPECT_EQ(h.screen().mode(), 0);
        EXPECT_EQ(row(5), "marker");
        EXPECT_EQ(zelang::S_TEXT, answer);
        expect_prompt_at(r);
    }
}

TEST_F(ZelangSession, AnIgnoredAnswerKeepsTheModeOnLaterPasses) {
    screen_answer("12");
    screen_answer("10");
    line("");
    line("display");
    line("x");
    EXPECT_EQ(h.screen().mode(), 12);
    EXPECT_EQ(dump(), R"(: screen
(0,1,2,7,8,9,11,12,13)10
:
: display
(text): x
x
:)");
    expect_prompt_at(7);
}

TEST_F(ZelangSession, AQuotedModeNumberSelectsTheMode) {
    screen_answer("\"9\"");
    EXPECT_EQ(zelang::S_TEXT, "9");
    EXPECT_EQ(h.screen().mode(), 9);
    expect_prompt_at(1);
}

}  // namespace
