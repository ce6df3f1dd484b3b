// The shell's notice for a line that is no command: its drawing, its timing
// and its wait for Enter, run through the headless front end.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "console/frame/platform.h"
#include "console/frame/timing.h"
#include "console/input/keys.h"
#include "console/screen/screen.h"
#include "console/testing/headless.h"
#include "shell/shell.h"
#include "shell_screen.h"

using zc::Headless;
using zc::KeyPress;

namespace {

// Counts the pixels of colour c on the four edges of the box (x1,y1)-(x2,y2).
int edge_pixels(const zc::Screen& s, int x1, int y1, int x2, int y2, int c) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += (s.pixel(x, y1) == c) + (s.pixel(x, y2) == c);
    for (int y = y1 + 1; y < y2; ++y) n += (s.pixel(x1, y) == c) + (s.pixel(x2, y) == c);
    return n;
}

int edge_length(int x1, int y1, int x2, int y2) { return 2 * (x2 - x1 + 1) + 2 * (y2 - y1 - 1); }

struct Outline {
    int x1, y1, x2, y2;
};
constexpr Outline OUTER{100, 100, 395, 210};
constexpr Outline MIDDLE{105, 105, 390, 205};
constexpr Outline INNER{110, 110, 385, 200};

bool drawn(const zc::Screen& s, Outline o) {
    return edge_pixels(s, o.x1, o.y1, o.x2, o.y2, 15) == edge_length(o.x1, o.y1, o.x2, o.y2);
}
bool absent(const zc::Screen& s, Outline o) { return edge_pixels(s, o.x1, o.y1, o.x2, o.y2, 15) == 0; }

// When each outline shows, after the beep was queued: the outer one after
// the beep's pause, each further one a second's wait later. A wait may run
// up to one of its steps past the second, so each is checked a little
// before its time and once every wait so far may have run a step over.
constexpr uint32_t OUTER_AT = zc::BEEP_PAUSE_MS;
constexpr uint32_t MIDDLE_AT = OUTER_AT + 1000;
constexpr uint32_t INNER_AT = MIDDLE_AT + 1000;
constexpr uint32_t EARLY = 10;
constexpr uint32_t MIDDLE_BY = MIDDLE_AT + zc::WAIT_STEP_MS + EARLY;
constexpr uint32_t INNER_BY = INNER_AT + 2 * zc::WAIT_STEP_MS + EARLY;

// Types a line that is no command and returns the time the beep was
// queued, with the notice's first statements under way.
uint32_t start_notice(Headless& h) {
    h.type("bad");
    h.type("\r", false);
    h.advance(20);
    EXPECT_EQ(h.tones().size(), 1u);
    return h.tones().empty() ? 0 : h.tones().back().queued_ms;
}

// Lets virtual time pass up to `t` (which may lie across the clock's wrap).
void advance_to(Headless& h, uint32_t t) {
    const int32_t left = static_cast<int32_t>(t - h.now_ms());
    ASSERT_GE(left, 0);
    h.advance(static_cast<uint32_t>(left));
}

struct NoticeTest : ::testing::Test {
    Headless h;
    void SetUp() override { h.start(zelshell::SUB_MAIN); }

    uint32_t start_notice() { return ::start_notice(h); }
    void advance_to(uint32_t t) { ::advance_to(h, t); }
    std::string row(int r) { return trimmed(h.row_text(r)); }
    // What the notice prints at row r, column 16.
    std::string text_at(int r, size_t length) { return h.row_text(r).substr(15, length); }
};

TEST_F(NoticeTest, BeepsThenDrawsTheOutlinesOneSecondApart) {
    const uint32_t t = start_notice();
    EXPECT_DOUBLE_EQ(h.tones()[0].frequency, zc::BEEP_HZ);

    advance_to(t + OUTER_AT - EARLY);
    EXPECT_TRUE(absent(h.screen(), OUTER));

    advance_to(t + OUTER_AT + EARLY);
    EXPECT_TRUE(drawn(h.screen(), OUTER));
    EXPECT_TRUE(absent(h.screen(), MIDDLE));

    advance_to(t + MIDDLE_AT - EARLY);
    EXPECT_TRUE(absent(h.screen(), MIDDLE));
    advance_to(t + MIDDLE_BY);
    EXPECT_TRUE(drawn(h.screen(), MIDDLE));
    EXPECT_TRUE(absent(h.screen(), INNER));

    advance_to(t + INNER_AT - EARLY);
    EXPECT_TRUE(absent(h.screen(), INNER));
    EXPECT_EQ(text_at(10, 6), "      ");
    advance_to(t + INNER_BY);
    EXPECT_TRUE(drawn(h.screen(), INNER));
    EXPECT_EQ(text_at(10, 6), "Error!");
    EXPECT_FALSE(h.box_open());
}

// What the screen showed before the notice stays between the outlines and
// around the texts; the texts' cells show only the texts.
TEST_F(NoticeTest, DrawsOverTheOldScreenAndKeepsWhatItDoesNotCover) {
    constexpr int OLD = 4;
    {
        zc::Platform& p = zc::platform();
        std::lock_guard lock(p.screen_mutex);
        for (int y = 90; y <= 230; ++y)
            for (int x = 90; x <= 410; ++x) p.screen.set_pixel(x, y, OLD);
    }
    h.type("bad\r");  // runs to the wait for Enter
    const zc::Screen s = h.screen();

    EXPECT_TRUE(drawn(s, OUTER));
    EXPECT_TRUE(drawn(s, MIDDLE));
    EXPECT_TRUE(drawn(s, INNER));
    // Outside the outer outline, and the 4-pixel gaps between outlines.
    EXPECT_TRUE(all_pixels(s, 90, 90, 410, 99, OLD));
    EXPECT_TRUE(all_pixels(s, 90, 211, 410, 230, OLD));
    EXPECT_TRUE(all_pixels(s, 90, 100, 99, 210, OLD));
    EXPECT_TRUE(all_pixels(s, 396, 100, 410, 210, OLD));
    for (const Outline gap : {Outline{101, 101, 394, 209}, Outline{106, 106, 389, 204}}) {
        EXPECT_EQ(edge_pixels(s, gap.x1, gap.y1, gap.x2, gap.y2, OLD), edge_length(gap.x1, gap.y1, gap.x2, gap.y2));
        EXPECT_EQ(edge_pixels(s, gap.x1 + 3, gap.y1 + 3, gap.x2 - 3, gap.y2 - 3, OLD),
                  edge_length(gap.x1 + 3, gap.y1 + 3, gap.x2 - 3, gap.y2 - 3));
    }
    // Inside the inner outline: above row 10, row 11, below row 14, left of column 16.
    EXPECT_TRUE(all_pixels(s, 111, 111, 384, 125, OLD));
    EXPECT_TRUE(all_pixels(s, 111, 140, 384, 153, OLD));
    EXPECT_TRUE(all_pixels(s, 111, 196, 384, 199, OLD));
    EXPECT_TRUE(all_pixels(s, 111, 126, 119, 195, OLD));

    struct Line {
        int row;
        std::string text;
    };
    for (const Line& l : {Line{10, "Error!"}, Line{12, "Invalid zelvoraos command"},
                          Line{13, "For more info read Manual"}, Line{14, "Press enter to continue"}}) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(text_at(l.row, l.text.size()), l.text);
        const int y1 = (l.row - 1) * 14, y2 = y1 + 13;
        const int x_end = 120 + 8 * static_cast<int>(l.text.size());
        // Glyph in colour 15 on the background, nothing of the old screen.
        for (int y = y1; y <= y2; ++y)
            for (int x = 120; x < x_end; ++x) ASSERT_TRUE(s.pixel(x, y) == 15 || s.pixel(x, y) == 0) << x << "," << y;
        EXPECT_TRUE(all_pixels(s, x_end, y1, 384, y2, OLD));
    }
    EXPECT_EQ(s.cursor_row(), 15);
    EXPECT_EQ(s.cursor_col(), 1);
}

TEST_F(NoticeTest, EnterClearsTheScreenAndThePromptStartsInTheCorner) {
    h.type("bad\r");
    h.type("\r");
    EXPECT_TRUE(cleared_to_prompt(h.screen()));
    // The next line is read as usual.
    h.type("time\r");
    EXPECT_EQ(row(2), "09:05:07");
}

TEST_F(NoticeTest, KeysOtherThanEnterAreReadAndDropped) {
    h.type("bad\r");
    const zc::Screen before = h.screen();
    h.type("abc ");
    h.type("\x1b");
    h.press(KeyPress{zc::Key::F1, 0, 0});
    h.press(KeyPress{zc::Key::Up, 0, 0});
    const zc::Screen after = h.screen();
    EXPECT_TRUE(zc::platform().keys.empty());
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    // The cells the outlines cross read as '?'.
    EXPECT_EQ(zc::screen_dump(after), R"(Welcome to ZelvoraOs!

Z:>bad




            ??????????????????????????????????????
            ??                                  ??
            ?? Error!                           ??
            ??                                  ??
            ?? Invalid zelvoraos command        ??
            ?? For more info read Manual        ??
            ?? Press enter to continue          ??
            ??????????????????????????????????????
            ??????????????????????????????????????)");

    h.type("\r");
    // Nothing typed during the notice reaches the prompt.
    EXPECT_TRUE(cleared_to_prompt(h.screen()));
}

// A key pressed during a wait ends it and stays queued for the key loop;
// one pressed before the wait began (during the beep's pause) does not
// shorten it. A key without a key value ends the wait too.
TEST(NoticeKeys, KeysEndOnlyTheWaitTheyArePressedIn) {
    struct Case {
        const char* name;
        uint32_t press_at;
        KeyPress key;
        uint32_t middle_absent, middle_drawn, inner_absent, inner_drawn;
        size_t queued_after;
    };
    const Case cases[] = {
        {"letter during the beep's pause", 100, zc::press_for_byte('x'), MIDDLE_AT - EARLY, MIDDLE_BY, INNER_AT - EARLY,
         INNER_BY, 1},
        {"letter during the first wait", 500, zc::press_for_byte('x'), 490, 540, 1480, 1600, 1},
        {"shift during the first wait", 500, KeyPress{zc::Key::Shift, zc::MOD_SHIFT, 0}, 490, 540, 1480, 1600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.start(zelshell::SUB_MAIN);
        const uint32_t t = start_notice(h);
        auto to = [&](uint32_t offset) { advance_to(h, t + offset); };

        if (c.middle_absent < c.press_at) {
            to(c.middle_absent);
            EXPECT_TRUE(absent(h.screen(), MIDDLE));
        }
        to(c.press_at);
        h.press(c.key, false);
        if (c.middle_absent > c.press_at) {
            to(c.middle_absent);
            EXPECT_TRUE(absent(h.screen(), MIDDLE));
        }
        to(c.middle_drawn);
        EXPECT_TRUE(drawn(h.screen(), MIDDLE));
        EXPECT_EQ(zc::platform().keys.size(), c.queued_after);
        to(c.inner_absent);
        EXPECT_TRUE(absent(h.screen(), INNER));
        to(c.inner_drawn);
        EXPECT_TRUE(drawn(h.screen(), INNER));
        // The key loop reads the letter and drops it; the notice stays.
        h.settle();
        EXPECT_TRUE(zc::platform().keys.empty());
        EXPECT_EQ(h.row_text(14).substr(15, 23), "Press enter to continue");
    }
}

TEST_F(NoticeTest, EnterTypedEarlyClearsAsSoonAsTheTextsArePrinted) {
    const uint32_t t = start_notice();
    advance_to(t + 500);
    h.type("\r", false);
    advance_to(t + 1400);  // the Enter ended the first wait but not the second
    EXPECT_TRUE(drawn(h.screen(), MIDDLE));
    EXPECT_TRUE(absent(h.screen(), INNER));
    h.settle();
    EXPECT_TRUE(cleared_to_prompt(h.screen()));
    EXPECT_LT(h.now_ms() - t, 1600u);
}

TEST_F(NoticeTest, KeysQueuedBehindTheEnterGoToTheNextPrompt) {
    // x and y are dropped by the key loop; "time" reaches the next prompt.
    h.type("bad\rxy\rtime\r", false);
    h.settle();
    EXPECT_EQ(row(1), "Z:>time");
    EXPECT_EQ(row(2), "09:05:07");
    EXPECT_EQ(row(3), "Z:>");
    EXPECT_EQ(h.tones().size(), 1u);
}

TEST_F(NoticeTest, SecondEnterGivesAnEmptyLineAndTheNoticeAgain) {
    // The second Enter ends the notice's key loop, the third is an empty line.
    h.type("bad");
    h.type("\r\r\r", false);
    h.settle();
    ASSERT_EQ(h.tones().size(), 2u);
    // The empty line was typed at the top; the prompt rows stay above the outlines.
    EXPECT_EQ(row(1), "Z:>");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(text_at(10, 6), "Error!");
    EXPECT_TRUE(drawn(h.screen(), INNER));
    h.type("\r");
    EXPECT_TRUE(cleared_to_prompt(h.screen()));
}

// The platform's millisecond clock wraps every 49.7 days. A one-second wait
// that starts near the wrap still lasts a second and is no error.
TEST(NoticeClockWrap, WaitsAcrossTheWrapLastASecond) {
    for (uint32_t before_wrap : {2300u, 1500u, 260u}) {
        SCOPED_TRACE(before_wrap);
        Headless h;
        h.set_ticks(0u - before_wrap - 20);
        h.start(zelshell::SUB_MAIN);
        const uint32_t t = start_notice(h);
        auto to = [&](uint32_t offset) { advance_to(h, t + offset); };
        to(MIDDLE_AT - EARLY);
        EXPECT_TRUE(drawn(h.screen(), OUTER));
        EXPECT_TRUE(absent(h.screen(), MIDDLE));
        to(MIDDLE_BY);
        EXPECT_TRUE(drawn(h.screen(), MIDDLE));
        to(INNER_AT - EARLY);
        EXPECT_TRUE(absent(h.screen(), INNER));
        to(INNER_BY);
        EXPECT_TRUE(drawn(h.screen(), INNER));
        EXPECT_FALSE(h.box_open());
        h.settle();
        EXPECT_FALSE(h.box_open());
        EXPECT_EQ(h.row_text(10).substr(15, 6), "Error!");
    }
}

TEST(NoticeStop, CloseOrCtrlBreakEndsTheShellDuringTheNotice) {
    struct Case {
        const char* name;
        bool in_key_loop;
        bool ctrl_break;
    };
    const Case cases[] = {
        {"close during a wait", false, false},
        {"ctrl+break during a wait", false, true},
        {"close in the key loop", true, false},
        {"ctrl+break in the key loop", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.start(zelshell::SUB_MAIN);
        h.type("bad");
        if (c.in_key_loop) {
            h.type("\r");
        } else {
            h.type("\r", false);
            h.advance(500);
        }
        EXPECT_FALSE(h.ended());
        const uint32_t stopped_at = h.now_ms();
        if (c.ctrl_break)
            h.press(KeyPress{zc::Key::Break, zc::MOD_CTRL, 0});
        else
            h.close_window();
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.exit_code(), 0);
        EXPECT_LT(h.now_ms() - stopped_at, 100u);  // a running wait ends at once
    }
}

TEST_F(NoticeTest, BeepWithoutASoundDeviceEndsTheProcess) {
    h.fail_audio_open();
    h.type("bad\r");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 10001);
}

}  // namespace
