// Zelshell's main routine, run whole through the headless front end.
#include <gtest/gtest.h>

#include "console/headless.h"
#include "shell/shell.h"

using zc::Headless;

namespace {

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct ShellTest : ::testing::Test {
    Headless h;
    void SetUp() override { h.start(zelshell::SUB_MAIN); }
    std::string row(int r) { return trimmed(h.row_text(r)); }
};

TEST_F(ShellTest, StartScreenGreetsAndPrompts) {
    const zc::Screen s = h.screen();
    EXPECT_EQ(s.mode(), 9);
    EXPECT_EQ(h.window_width(), 640);
    EXPECT_EQ(h.window_height(), 350);
    EXPECT_EQ(s.fg(), 15);
    EXPECT_EQ(row(1), "Welcome to ZelvoraOs!");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "Z:>");
    EXPECT_EQ(s.cursor_row(), 3);
    EXPECT_EQ(s.cursor_col(), 4);
}

}  // namespace
