// Zelang's "color" in each screen mode: the ranges it accepts, what each
// value changes, and how long the colours last.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "zelang_session.h"

using zelang_test::ZelangSession;

namespace {

uint32_t vga(int n) { return zc::palette256()[n]; }
uint32_t ega(int n) { return zc::palette64()[n]; }

struct ColourCase {
    const char* mode;
    const char* c1;
    const char* c2;
    bool refused;
    int fg, bg;
    std::map<int, uint32_t> entries;  // palette entries that change; all others stay
};

const ColourCase colour_cases[] = {
    {"0", "16", "8", false, 16, 0, {}},
    {"0", "32", "0", true, 0, 0, {}},
    {"0", "0", "16", true, 0, 0, {}},
    // Mode 1: the first value colours entry 0; the second picks the odd or
    // even set for entries 1 to 3 and is never refused.
    {"1", "2", "0", false, 3, 0, {{0, vga(2)}, {1, vga(2)}, {2, vga(4)}, {3, vga(6)}}},
    {"1", "15", "7", false, 3, 0, {{0, vga(15)}}},
    {"1", "0", "-1", false, 3, 0, {}},
    {"1", "0", "-2", false, 3, 0, {{1, vga(2)}, {2, vga(4)}, {3, vga(6)}}},
    {"1", "16", "1", true, 0, 0, {}},
    {"2", "2", "0", true, 0, 0, {}},
    {"2", "1", "15", false, 1, 0, {{0, vga(15)}}},
    {"2", "0", "16", true, 0, 0, {}},
    {"7", "15", "15", false, 15, 0, {{0, vga(15)}}},
    {"7", "16", "0", true, 0, 0, {}},
    {"7", "0", "16", true, 0, 0, {}},
    {"8", "3", "5", false, 3, 0, {{0, vga(5)}}},
    {"8", "0", "-1", true, 0, 0, {}},
    {"9", "14", "1", false, 14, 0, {{0, ega(1)}}},
    {"9", "0", "63", false, 0, 0, {{0, ega(63)}}},
    {"9", "15", "64", true, 0, 0, {}},
    {"9", "16", "0", true, 0, 0, {}},
    {"11", "1", "1", false, 1, 1, {}},
    {"11", "0", "0", false, 0, 0, {}},
    {"11", "2", "0", true, 0, 0, {}},
    {"11", "0", "2", true, 0, 0, {}},
    {"12", "15", "15", false, 15, 15, {}},
    {"12", "16", "0", true, 0, 0, {}},
    {"12", "0", "16", true, 0, 0, {}},
    {"13", "255", "255", false, 255, 255, {}},
    {"13", "256", "0", true, 0, 0, {}},
    {"13", "0", "256", true, 0, 0, {}},
};

std::vector<uint32_t> palette_of(const zc::Screen& s) {
    std::vector<uint32_t> entries;
    for (int i = 0; i < s.palette_size(); ++i) entries.push_back(s.palette_rgb(i));
    return entries;
}

TEST_F(ZelangSession, ColorFollowsTheRulesOfTheModeInForce) {
    for (const ColourCase& c : colour_cases) {
        SCOPED_TRACE(std::string("screen ") + c.mode + ", color " + c.c1 + " " + c.c2);
        // A fresh screen of the mode: pass through another mode first.
        screen_answer(std::string(c.mode) == "13" ? "12" : "13");
        screen_answer(c.mode);
        const zc::Screen before = h.screen();
        color(c.c1, c.c2);
        const zc::Screen after = h.screen();
        std::vector<uint32_t> expected = palette_of(before);
        if (c.refused) {
            expect_error_5();
            h.answer_box(true);
            EXPECT_EQ(after.fg(), before.fg());
            EXPECT_EQ(after.bg(), before.bg());
        } else {
            EXPECT_FALSE(h.box_open());
            EXPECT_EQ(after.fg(), c.fg);
            EXPECT_EQ(after.bg(), c.bg);
            for (const auto& [index, rgb] : c.entries) expected.at(index) = rgb;
        }
        EXPECT_EQ(palette_of(after), expected);
        if (after.fg() != after.bg()) {
            expect_prompt_at(4);
        } else {  // the prompt is there but cannot be read back
            EXPECT_EQ(after.cursor_row(), 4);
            EXPECT_EQ(after.cursor_col(), 3);
        }
    }
}

TEST_F(ZelangSession, Mode9BackgroundRecoloursWhatIsAlreadyShown) {
    screen_answer("9");
    color("14", "1");
    const zc::Screen s = h.screen();
    // Text printed before keeps its pixels; entry 0 behind it now shows colour 1.
    EXPECT_EQ(zelang_test::cell_colours(s, 1, 1), (std::set<int>{0, 15}));
    EXPECT_EQ(s.palette_rgb(0), ega(1));
    // The prompt printed afterwards is drawn in 14.
    EXPECT_EQ(zelang_test::cell_colours(s, 4, 1), (std::set<int>{0, 14}));
}

TEST_F(ZelangSession, Mode1KeepsDrawingInEntryThree) {
    screen_answer("1");
    color("2", "0");
    const zc::Screen s = h.screen();
    EXPECT_EQ(s.fg(), 3);
    EXPECT_EQ(zelang_test::cell_colours(s, 4, 1), (std::set<int>{0, 3}));
    EXPECT_EQ(s.palette_rgb(3), vga(6));
}

TEST_F(ZelangSession, Mode11WhiteOnWhiteShowsOnlyAfterAClear) {
    screen_answer("11");
    color("1", "1");
    zc::Screen s = h.screen();
    // What was shown stays; the next prompt is white on white.
    EXPECT_EQ(zelang_test::cell_colours(s, 1, 1), (std::set<int>{0, 1}));
    EXPECT_EQ(zelang_test::cell_colours(s, 4, 1), (std::set<int>{1}));
    EXPECT_EQ(zelang_test::cell_colours(s, 5, 1), (std::set<int>{0}));
    // "oline" clears before it draws: the whole screen turns white.
    oline("10", "300", "20", "300");
    s = h.screen();
    EXPECT_TRUE(zelang_test::pixels_of(s, 0).empty());
    EXPECT_EQ(zelang_test::cell_colours(s, 1, 1), (std::set<int>{1}));
}

TEST_F(ZelangSession, ColoursSurviveTheModeTestsOfLaterPasses) {
    screen_answer("9");
    color("14", "1");
    line("");
    line("display");
    line("x");
    zc::Screen s = h.screen();
    EXPECT_EQ(s.mode(), 9);
    EXPECT_EQ(s.fg(), 14);
    EXPECT_EQ(s.palette_rgb(0), ega(1));
    EXPECT_EQ(zelang_test::cell_colours(s, 8, 1), (std::set<int>{0, 14}));

    // The same on the text screen once "screen" was answered with 0.
    screen_answer("0");
    color("4", "2");
    line("");
    s = h.screen();
    EXPECT_EQ(s.mode(), 0);
    EXPECT_EQ(s.cell(5, 1), (zc::Cell{':', 4, 2}));
}

TEST_F(ZelangSession, AnotherModeBringsBackItsDefaultColours) {
    screen_answer("9");
    color("14", "1");
    screen_answer("12");
    zc::Screen s = h.screen();
    EXPECT_EQ(s.fg(), 15);
    EXPECT_EQ(s.bg(), 0);
    EXPECT_EQ(s.palette_rgb(0), vga(0));

    color("3", "5");
    screen_answer("0");
    s = h.screen();
    EXPECT_EQ(s.fg(), 7);
    EXPECT_EQ(s.bg(), 0);
    EXPECT_EQ(s.cell(1, 1), (zc::Cell{':', 7, 0}));

    screen_answer("9");
    s = h.screen();
    EXPECT_EQ(s.fg(), 15);
    EXPECT_EQ(s.palette_rgb(0), ega(0));
}

}  // namespace
