// How a program meets the keyboard: polling, the timed wait and the
// end-of-program prompt, run through the headless front end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/frame/timing.h"
#include "console/testing/headless.h"
#include "console/testing/test_programs.h"

using namespace zc;

namespace {

uint32_t clock_now() { return zc::platform().frontend->ticks(); }

// What the programs below saw. A poll that finds no key leaves the program
// parked inside it, so an empty result is read off the queue by the test
// instead.
struct Seen {
    std::vector<Text> polled;
    int sleep_seconds = 1;
    uint32_t wait_began = 0, wait_ended = 0, second_began = 0, second_ended = 0;
    Text after_wait = "unset";
    bool reached = false;
};

void poll_forever(Seen& seen) {
    for (;;) {
        Text k = func_inkey();
        after_statement();
        if (test(!k.empty())) seen.polled.push_back(k);
    }
}

void one_timed_wait(Seen& seen) {
    wait_for_go();
    seen.wait_began = clock_now();
    sub_sleep(seen.sleep_seconds);
    seen.wait_ended = clock_now();
    after_statement();
    seen.after_wait = func_inkey();
    after_statement();
    wait_for_go();
}

void two_timed_waits(Seen& seen) {
    wait_for_go();
    seen.wait_began = clock_now();
    sub_sleep(1);
    seen.wait_ended = clock_now();
    after_statement();
    seen.second_began = clock_now();
    sub_sleep(1);
    seen.second_ended = clock_now();
    after_statement();
    seen.after_wait = func_inkey();
    after_statement();
    wait_for_go();
}

struct InputWaitTest : ::testing::Test {
    Headless h;
    Seen seen;
    // Starts one of the programs above, reporting into `seen`.
    void start(void (*program)(Seen&)) {
        h.start([this, program] { program(seen); });
    }
    // Starts `program` past its go key, `ms` into its first wait.
    void start_waiting(void (*program)(Seen&), uint32_t ms) {
        start(program);
        h.type("g", false);
        h.advance(ms);
    }
};

// The timed wait sleeps in steps, so it may run up to one step over.
constexpr uint32_t STEP = zc::WAIT_STEP_MS;

TEST_F(InputWaitTest, PollGivesEachKeyOnceOldestFirst) {
    start(poll_forever);
    EXPECT_TRUE(seen.polled.empty());
    h.type("q", false);
    h.press({zc::Key::Up, 0, 0}, false);
    h.type("\r", false);
    h.press({zc::Key::Shift, zc::MOD_SHIFT, 0}, false);  // no key value: nothing to poll
    h.type("\x1b", false);
    h.settle();
    const std::vector<Text> want{"q", std::string{'\0', 72}, "\r", "\x1b"};
    EXPECT_EQ(seen.polled, want);
    EXPECT_TRUE(zc::platform().keys.empty());
    EXPECT_FALSE(h.ended());
}

TEST_F(InputWaitTest, PollOfSixteenWaitingKeysGivesTheFirstFifteen) {
    start(poll_forever);
    h.type("abcdefghijklmnop", false);  // 16 before the program looks
    h.settle();
    std::string got;
    for (const Text& k : seen.polled) got += k;
    EXPECT_EQ(got, "abcdefghijklmno");
}

class TimedWaitLengthTest : public InputWaitTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimedWaitLengthTest, LastsItsSeconds) {
    seen.sleep_seconds = GetParam();
    start(one_timed_wait);
    h.type("g");
    const uint32_t took = seen.wait_ended - seen.wait_began;
    EXPECT_GE(took, static_cast<uint32_t>(GetParam()) * 1000);
    EXPECT_LE(took, static_cast<uint32_t>(GetParam()) * 1000 + STEP);
    EXPECT_TRUE(zc::platform().keys.empty());
}

INSTANTIATE_TEST_SUITE_P(InputWait, TimedWaitLengthTest, ::testing::Values(1, 3));

TEST_F(InputWaitTest, KeyPressedDuringTheWaitEndsItAndStaysQueued) {
    seen.sleep_seconds = 5;
    start_waiting(one_timed_wait, 1000);
    EXPECT_EQ(seen.wait_ended, 0u) << "still waiting";
    h.type("k");
    const uint32_t took = seen.wait_ended - seen.wait_began;
    EXPECT_GE(took, 1000u);
    EXPECT_LE(took, 1000u + STEP);
    EXPECT_EQ(seen.after_wait, "k");
}

TEST_F(InputWaitTest, ShiftAloneEndsTheWaitWithNothingQueued) {
    seen.sleep_seconds = 5;
    start_waiting(one_timed_wait, 700);
    h.press({zc::Key::Shift, zc::MOD_SHIFT, 0});
    ASSERT_NE(seen.wait_ended, 0u) << "the wait went on";
    EXPECT_LE(seen.wait_ended - seen.wait_began, 700u + STEP);
    EXPECT_TRUE(zc::platform().keys.empty());
}

TEST_F(InputWaitTest, KeyPressedBeforeAWaitBeganDoesNotShortenIt) {
    start_waiting(two_timed_waits, 300);
    h.type("k");  // ends the first wait, and is still queued when the second begins
    EXPECT_LE(seen.wait_ended - seen.wait_began, 300u + STEP);
    const uint32_t second = seen.second_ended - seen.second_began;
    EXPECT_GE(second, 1000u);
    EXPECT_LE(second, 1000u + STEP);
    EXPECT_EQ(seen.after_wait, "k");
}

TEST_F(InputWaitTest, ErrorPendingSkipsTheWait) {
    h.start([this] {
        wait_for_go();
        seen.wait_began = clock_now();
        sub_color(99, 0);  // error 5: the rest of the statement does nothing
        sub_sleep(5);
        seen.wait_ended = clock_now();
        after_statement();
    });
    h.type("g");
    EXPECT_TRUE(h.box_open());
    EXPECT_EQ(seen.wait_ended, seen.wait_began);
}

// The millisecond clock wraps at 2^32; a wait that spans the wrap still
// lasts its seconds and records no error.
struct WrapCase {
    uint32_t start;
    int seconds;
};

class TimedWaitWrapTest : public InputWaitTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TimedWaitWrapTest, LastsItsSecondsAcrossTheWrap) {
    seen.sleep_seconds = GetParam().seconds;
    h.set_ticks(GetParam().start);
    start(one_timed_wait);
    h.type("g");
    EXPECT_FALSE(h.box_open());
    EXPECT_EQ(zc::platform().error, 0);
    const uint32_t took = seen.wait_ended - seen.wait_began;  // unsigned: right across the wrap
    const uint32_t want = static_cast<uint32_t>(GetParam().seconds) * 1000;
    EXPECT_GE(took, want);
    EXPECT_LE(took, want + STEP);
}

INSTANTIATE_TEST_SUITE_P(InputWait, TimedWaitWrapTest,
                         ::testing::Values(WrapCase{0xFFFFFFFFu, 1}, WrapCase{0xFFFFFFFFu - 1, 1},
                                           WrapCase{0xFFFFFFFFu - 500, 1}, WrapCase{0xFFFFFFFFu - 1999, 1},
                                           WrapCase{0xFFFFFFFFu - 1999, 2}, WrapCase{0xFFFFFFFFu - 2500, 3}));

TEST_F(InputWaitTest, KeyEndsAWaitThatSpansTheWrap) {
    seen.sleep_seconds = 5;
    h.set_ticks(0xFFFFFFFFu - 200);
    start_waiting(one_timed_wait, 600);
    EXPECT_EQ(seen.wait_ended, 0u);
    h.type("k");
    EXPECT_LE(seen.wait_ended - seen.wait_began, 600u + STEP);
    EXPECT_EQ(seen.after_wait, "k");
}

// The end-of-program prompt.
void end_prompt(Seen& seen) {
    sub_locate(25, 1);
    sub_print(std::string(40, 'Z'), NO_LINE_END, NO_FIT);
    after_statement();
    sub_locate(3, 1);
    sub_print("keep", LINE_END);
    after_statement();
    sub_color(1, 12);
    after_statement();
    sub_end();
    seen.reached = true;
}

TEST_F(InputWaitTest, EndPromptBlanksTheBottomRowInTheCurrentColours) {
    h.type("abc");  // waiting before the prompt shows
    start(end_prompt);
    EXPECT_FALSE(h.ended());
    const zc::Screen s = h.screen();
    const std::string prompt = "Press any key to continue";
    EXPECT_EQ(h.row_text(25), prompt + std::string(80 - prompt.size(), ' '));
    for (int c = 1; c <= 80; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.cell(25, c).fg, 1);
        EXPECT_EQ(s.cell(25, c).bg, 4);  // 12 keeps its low three bits
    }
    // Rows above are left where they were: no scroll.
    EXPECT_EQ(h.row_text(3).substr(0, 4), "keep");
    EXPECT_EQ(s.cell(3, 1).fg, 7);
    EXPECT_EQ(h.row_text(24), std::string(80, ' '));
    // Keys waiting before the prompt are discarded.
    EXPECT_TRUE(zc::platform().keys.empty());
}

TEST_F(InputWaitTest, EndPromptEndsWithCodeZeroAtTheNextKey) {
    start(end_prompt);
    h.advance(10000);
    EXPECT_FALSE(h.ended());
    h.press({zc::Key::F5, 0, 0});
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(seen.reached);
}

}  // namespace
