// Zelshell's main routine, run whole through the headless front end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/frame/platform.h"
#include "console/screen/screen.h"
#include "console/testing/headless.h"
#include "console/testing/screen_text.h"
#include "shell/shell.h"
#include "shell_screen.h"

using zc::Headless;

namespace {

// Each test gets its own headless run of the shell's main routine, started in SetUp; row gives one
// text row with trailing blanks trimmed, and dump gives the whole screen as text.
struct ShellTest : ::testing::Test {
    Headless h;
    void SetUp() override { h.start(zelshell::SUB_MAIN); }
    std::string row(int r) { return trimmed(h.row_text(r)); }
    std::string dump() { return zc::screen_dump(h.screen()); }
};

// The greeting row is followed by an empty row, so every screen dump starts with these two lines
// and the first prompt sits on row 3.
const std::string GREETING = "Welcome to ZelvoraOs!\n\n";

// After "Z:>" (three characters) on row 3, the cursor stands at column 4; every row from 4 to 25
// must still show only palette entry 0.
TEST_F(ShellTest, StartScreenGreetsAndPrompts) {
    const zc::Screen s = h.screen();
    EXPECT_EQ(s.mode(), 9);
    EXPECT_EQ(h.window_width(), 640);
    EXPECT_EQ(h.window_height(), 350);
    EXPECT_EQ(s.fg(), 15);
    // Background 1 on screen 9 recolours palette entry 0 itself.
    EXPECT_EQ(s.palette_rgb(0), zc::palette64()[1]);
    // Without this, the check above would also pass if entries 0 and 1 of the 64-colour palette
    // were the same colour.
    EXPECT_NE(s.palette_rgb(0), zc::palette64()[0]);
    EXPECT_EQ(dump(), GREETING + "Z:>");
    EXPECT_EQ(s.cursor_row(), 3);
    EXPECT_EQ(s.cursor_col(), 4);
    EXPECT_TRUE(rows_blank(s, 4, 25));
}

// The output of time is on screen before cls, so the check shows that cls removes it; cls itself
// hands no command to the runner.
TEST_F(ShellTest, ClsClearsAndPromptsInTheCorner) {
    h.type("time\r");
    h.type("cls\r");
    EXPECT_TRUE(cleared_to_prompt(h.screen()));
    EXPECT_TRUE(h.commands().empty());
}

// Builds a std::tm in the library's own offsets (years since 1900, months from 0) and leaves the
// other fields zero.
std::tm local(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Rows: 1 greeting, 2 empty, 3 "Z:>time", 4 the time, 5 "Z:>date", 6 the date, 7 the new prompt,
// hence cursor row 7.
TEST(ShellClock, TimeAndDateAreZeroPaddedEachOnItsOwnRow) {
    struct Case {
        std::tm when;
        const char* time;
        const char* date;
    };
    const Case cases[] = {
        {local(2026, 12, 14, 9, 5, 7), "09:05:07", "12-14-2026"},
        {local(2007, 1, 2, 0, 0, 0), "00:00:00", "01-02-2007"},
        {local(1999, 10, 31, 23, 59, 59), "23:59:59", "10-31-1999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Headless h;
        h.set_local_time(c.when);
        h.start(zelshell::SUB_MAIN);
        h.type("time\r");
        h.type("date\r");
        EXPECT_EQ(zc::screen_dump(h.screen()), GREETING + "Z:>time\n" + c.time + "\nZ:>date\n" + c.date + "\nZ:>");
        EXPECT_EQ(h.screen().cursor_row(), 7);
    }
}

// "Display: " takes 9 columns, so 71 typed characters fit on row 4 and the rest wrap. An
// 80-character echo fills its row exactly, with no extra empty row; the 81st character wraps to a
// row of its own.
TEST(ShellDisp, EchoesTheAnswerBetweenEmptyRows) {
    const std::string eighty = "1234567890abcdefghij1234567890ABCDEFGHIJ1234567890klmnopqrst1234567890KLMNOPQRST";
    struct Case {
        const char* name;
        std::string typed;
        std::string value;
        std::string rows;  // from row 4 on, ending with the prompt
    };
    const Case cases[] = {
        {"text", "hello world", "hello world", "Display: hello world\n\nhello world\n\nZ:>"},
        {"empty answer", "", "", "Display:\n\n\n\nZ:>"},
        {"comma refused", "a,b", "ab", "Display: ab\n\nab\n\nZ:>"},
        {"quoted with comma", "\"a, b\"", "a, b", "Display: \"a, b\"\n\na, b\n\nZ:>"},
        {"80 characters", eighty, eighty,
         "Display: " + eighty.substr(0, 71) + "\n" + eighty.substr(71) + "\n\n" + eighty + "\n\nZ:>"},
        {"81 characters", eighty + "Z", eighty + "Z",
         "Display: " + eighty.substr(0, 71) + "\n" + eighty.substr(71) + "Z\n\n" + eighty + "\nZ\n\nZ:>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("disp\r");
        EXPECT_EQ(h.screen().cursor_row(), 4);
        EXPECT_EQ(h.screen().cursor_col(), 10);  // right behind "Display: "
        h.type(c.typed + "\r");
        // DISP holds the stored answer: an unquoted comma is dropped ("a,b" gives "ab"), while a
        // quoted one is kept and the quotes go.
        EXPECT_EQ(zelshell::DISP, c.value);
        const std::string screen = zc::screen_dump(h.screen());
        EXPECT_EQ(screen, GREETING + "Z:>disp\n" + c.rows);
        // A dump with n newlines ends on row n+1, where the prompt is. For the empty answer: 2
        // newlines in the greeting, 1 after "Z:>disp" and 4 from "Display:" on, so 7, and the
        // cursor is on row 8.
        EXPECT_EQ(h.screen().cursor_row(), 1 + static_cast<int>(std::count(screen.begin(), screen.end(), '\n')));
        EXPECT_EQ(h.screen().cursor_col(), 4);
    }
}

// Only the exact lower-case word matches. Upper case, blanks before or after, an empty line, and a
// program's file name or upper-case name all fail.
TEST(ShellWords, CaseAndBlanksMakeAWordFail) {
    for (const char* line :
         {"CLS", "Cls", "Time", "EXIT", "Exit", " cls", "cls ", "exit ", "", "tonarium.exe", "TONARIUM"}) {
        SCOPED_TRACE(std::string("\"") + line + "\"");
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type(std::string(line) + "\r");
        // The notice waits for Enter over the untouched greeting.
        EXPECT_FALSE(h.ended());
        EXPECT_EQ(trimmed(h.row_text(1)), "Welcome to ZelvoraOs!");
        // The notice prints "Error!" at row 10, column 16 (index 15), over the old screen.
        EXPECT_EQ(h.row_text(10).substr(15, 6), "Error!");
        ASSERT_EQ(h.tones().size(), 1u);
        EXPECT_TRUE(h.commands().empty());
    }
}

// Quotes around a word are removed before it is matched; each block starts its own run.
TEST(ShellWords, QuotedWordRunsItsCommand) {
    {
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("\"cls\"\r");
        EXPECT_TRUE(cleared_to_prompt(h.screen()));
    }
    {
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("\"jv\"\r");
        EXPECT_EQ(h.commands(), std::vector<std::string>{"JVK1.exe"});
        EXPECT_EQ(trimmed(h.row_text(4)), "Z:>");
    }
    {
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("\"exit\"\r");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.exit_code(), 0);
    }
}

// Each word hands exactly one command string to the runner. The prompt then comes on row 4 with no
// beep, and typing the same word again runs it a second time with the prompt on row 5.
TEST(ShellLaunch, EachWordRunsItsExactCommandAndPromptsBelow) {
    const std::pair<const char*, const char*> words[] = {
        {"text", "Scribbo.exe"},  {"folder", "Filvo.exe"},    {"calc", "Numbrix.exe"}, {"player", "Melodrix.exe"},
        {"picture", "Vistello"},  {"help", "Manual.bat"},     {"jv", "JVK1.exe"},      {"tonarium", "TONARIUM.exe"},
        {"dolmex", "Dolmex.exe"}, {"quibbet", "Quibbet.exe"},
    };
    for (const auto& [word, command] : words) {
        SCOPED_TRACE(word);
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type(std::string(word) + "\r");
        EXPECT_EQ(h.commands(), std::vector<std::string>{command});
        EXPECT_EQ(zc::screen_dump(h.screen()), GREETING + "Z:>" + word + "\nZ:>");
        EXPECT_EQ(h.screen().cursor_row(), 4);
        EXPECT_EQ(h.screen().cursor_col(), 4);
        EXPECT_TRUE(rows_blank(h.screen(), 5, 25));
        EXPECT_TRUE(h.tones().empty());
        // Nothing carries over: the same word runs again at once.
        h.type(std::string(word) + "\r");
        EXPECT_EQ(h.commands(), (std::vector<std::string>{command, command}));
        EXPECT_EQ(trimmed(h.row_text(5)), "Z:>");
    }
}

// The runner records the cursor and row 4 while the command runs, under the platform's screen
// mutex. Row 4, column 1 with row 4 blank shows the prompt is printed only after the runner
// returns.
TEST_F(ShellTest, PromptReturnsOnlyAfterTheCommand) {
    int row_during = 0, col_during = 0;
    std::string row4_during;
    h.set_command_runner([&](const std::string&) {
        zc::Platform& p = zc::platform();
        std::lock_guard lock(p.screen_mutex);
        row_during = p.screen.cursor_row();
        col_during = p.screen.cursor_col();
        row4_during = trimmed(zc::screen_row_text(p.screen, 4));
    });
    h.type("tonarium\r");
    EXPECT_EQ(row_during, 4);
    EXPECT_EQ(col_during, 1);
    EXPECT_EQ(row4_during, "");
    EXPECT_EQ(row(4), "Z:>");
}

// The question " File name(.exe/.bat/.com): " is 28 characters long, so input starts at column 29.
// The runner gets the name unchanged, blanks included; quotes are removed but a quoted comma
// stays, and an empty line gives an empty command.
TEST(ShellOpen, RunsTheTypedNameExactlyAsTyped) {
    struct Case {
        const char* name;
        std::string typed;
        std::string command;
    };
    const Case cases[] = {
        {"plain name", "Prog.exe", "Prog.exe"},
        {"blanks kept", "  my prog.bat arg  ", "  my prog.bat arg  "},
        {"quoted with comma", "\"a,b.com\"", "a,b.com"},
        {"empty line: the terminal", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("open\r");
        EXPECT_EQ(h.row_text(4).substr(0, 28), " File name(.exe/.bat/.com): ");
        EXPECT_EQ(h.screen().cursor_col(), 29);
        EXPECT_TRUE(h.commands().empty());
        h.type(c.typed + "\r");
        EXPECT_EQ(h.commands(), std::vector<std::string>{c.command});
        EXPECT_EQ(zelshell::FONAME, c.command);
        EXPECT_EQ(trimmed(h.row_text(5)), "Z:>");
        EXPECT_EQ(h.screen().cursor_row(), 5);
    }
}

// Closing the window while the name is still being typed ends the run with code 0 and hands
// nothing to the runner.
TEST_F(ShellTest, ClosingAtTheFileNameRunsNothing) {
    h.type("open\r");
    h.type("Prog.exe");
    h.close_window();
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_TRUE(h.commands().empty());
}

// The dump stops at "Z:>exit": nothing is printed after exit and no command runs.
TEST_F(ShellTest, ExitEndsAtOnceWithoutTheEndPrompt) {
    h.type("exit\r");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_EQ(dump(), GREETING + "Z:>exit");  // no end-of-program prompt
    EXPECT_TRUE(h.commands().empty());
}

}  // namespace
