// The process frame: the check after every statement (pause, stopping),
// the ways a program ends and the exit codes, run through the headless
// front end.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "console/console.h"
#include "console/frame/key_routing.h"
#include "console/frame/platform.h"
#include "console/testing/headless.h"
#include "console/testing/test_programs.h"

using namespace zc;

namespace {

// What the programs below did.
struct Seen {
    // Only a statement that runs after a program's wait sets this, so a stop that ends the program
    // in time leaves it false.
    bool reached = false;
    int count = 0;
    // line_input overwrites "unset" only once sub_input hands back a line, so an unchanged value
    // shows that the stop came before any line was taken.
    Text line = "unset";
};

// The program reads a line and stores it, then marks reached after the statement check, and parks
// in wait_for_go so it does not run off its end by itself.
void line_input(Seen& seen) {
    Text t;
    sub_input(t);
    seen.line = t;
    after_statement();
    seen.reached = true;
    wait_for_go();
}

// The test types g to get past the first wait_for_go, then advances the clock into the 60-second
// sleep, where the stop must land.
void timed_wait(Seen& seen) {
    wait_for_go();
    sub_sleep(60);
    after_statement();
    seen.reached = true;
    wait_for_go();
}

// Polls forever and records nothing, so the only thing checked is that a stop ends a program that
// never sleeps or reads a line.
void key_poll(Seen&) {
    for (;;) {
        func_inkey();
        after_statement();
    }
}

// In the tests here, sub_end leaves the program at the end prompt until a key or a stop ends it,
// so reached stays false.
void end_prompt(Seen& seen) {
    sub_end();
    seen.reached = true;
}

// Counts once a second, forever.
void counting(Seen& seen) {
    // Counting begins when the test types g. With a one-second sleep per count, 2500 ms later the
    // count is 3: the counts come at 0, 1000 and 2000 ms.
    wait_for_go();
    for (;;) {
        ++seen.count;
        sub_sleep(1);
        after_statement();
    }
}

// Each test gets its own Headless and its own Seen, so no result carries from one test to the
// next.
struct FrameTest : ::testing::Test {
    Headless h;
    Seen seen;
    // Starts one of the programs above, reporting into `seen`.
    void start(void (*program)(Seen&)) {
        // The lambda captures this, so the program writes into this fixture's seen, which the test
        // reads afterwards.
        h.start([this, program] { program(seen); });
    }
};

// Every way of stopping, from every place a program can wait.
struct StopWay {
    const char* name;
    // Acts only through the Headless front end, as a user would: a key press or the window's close
    // button.
    std::function<void(Headless&)> stop;
};

struct WaitPlace {
    const char* name;
    // Starts a program in the fixture and drives it until it sits in its wait. It must leave the
    // program still running, which the stop test asserts before it stops anything.
    std::function<void(FrameTest&)> bring;
};

// Each of these ways is paired with every wait place in StopTest.
const StopWay STOP_WAYS[] = {
    {"ctrl_break",
     [](Headless& h) {
         h.press({zc::Key::Break, zc::MOD_CTRL, 0});
     }},
    {"ctrl_pause",
     [](Headless& h) {
         // Pause with Ctrl stops the program. The paused place uses Pause without Ctrl, which only
         // pauses it.
         h.press({zc::Key::Pause, zc::MOD_CTRL, 0});
     }},
    {"ctrl_scroll_lock",
     [](Headless& h) {
         h.press({zc::Key::ScrollLock, zc::MOD_CTRL, 0});
     }},
    {"close_button", [](Headless& h) { h.close_window(); }},
};

const WaitPlace WAIT_PLACES[] = {
    {"line_input",
     [](FrameTest& t) {
         t.start(line_input);
         // Types "ab" without Enter, so line input holds part of a line when the stop comes, and
         // seen.line must still read "unset".
         t.h.type("ab");
     }},
    {"timed_wait",
     [](FrameTest& t) {
         t.start(timed_wait);
         t.h.type("g", false);
         t.h.advance(500);
     }},
    {"key_poll", [](FrameTest& t) { t.start(key_poll); }},
    {"end_prompt", [](FrameTest& t) { t.start(end_prompt); }},
    {"paused",
     [](FrameTest& t) {
         // After g and 1500 ms, the count is 2. Pause then holds the next statement, and the 100
         // ms lets the program reach that hold before the stop.
         t.start(counting);
         t.h.type("g", false);
         t.h.advance(1500);
         t.h.press({zc::Key::Pause, 0, 0}, false);
         t.h.advance(100);
     }},
};

// Combine gives 5 places times 4 ways, 20 cases, each a (place, way) tuple.
class StopTest : public FrameTest, public ::testing::WithParamInterface<std::tuple<WaitPlace, StopWay>> {};

TEST_P(StopTest, EndsTheProgramAtOnceWithCodeZero) {
    const auto& [place, way] = GetParam();
    place.bring(*this);
    ASSERT_FALSE(h.ended());
    // These are taken after bring, so the checks below see only what ran after the stop, not what
    // ran before it.
    const int counted = seen.count;
    const uint32_t before = h.now_ms();
    way.stop(h);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(seen.reached) << "a statement ran after the wait";
    EXPECT_EQ(seen.count, counted);
    EXPECT_EQ(seen.line, "unset");
    // Both values are unsigned, so the difference stays right even if the clock wraps. Stopping
    // may take at most 32 ms of the test clock.
    EXPECT_LE(h.now_ms() - before, 32u) << "the program took its time to stop";
}

INSTANTIATE_TEST_SUITE_P(Frame, StopTest,
                         ::testing::Combine(::testing::ValuesIn(WAIT_PLACES), ::testing::ValuesIn(STOP_WAYS)),
                         [](const auto& info) {
                             // This gives names such as line_input_ctrl_break.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// After g and 2500 ms, the count is 3. Pause and then 5000 ms leave it at 3. The key a ends the
// pause without being queued, and 2100 ms later the count has grown again.
TEST_F(FrameTest, PauseHoldsAfterTheStatementUntilTheNextKeyWhichIsConsumed) {
    start(counting);
    h.type("g", false);
    h.advance(2500);
    EXPECT_EQ(seen.count, 3);
    h.press({zc::Key::Pause, 0, 0}, false);
    h.advance(5000);
    const int held = seen.count;
    EXPECT_EQ(held, 3) << "the pause ends the running wait but holds the next statement";
    h.type("a", false);
    EXPECT_TRUE(zc::platform().keys.empty()) << "the key that ends the pause is not queued";
    h.advance(2100);
    EXPECT_GT(seen.count, held);
    EXPECT_FALSE(h.ended());
}

// The sequence is a, then Pause, then b, which ends the pause and is consumed, then c and Enter.
// The line is therefore "ac".
TEST_F(FrameTest, KeyThatEndsAPauseInLineInputIsNotTyped) {
    start(line_input);
    h.type("a");
    h.press({zc::Key::Pause, 0, 0});
    h.type("b");
    h.type("c\r");
    EXPECT_EQ(seen.line, "ac");
    EXPECT_TRUE(seen.reached);
}

// quit ends the process with code 0 and the rest of the program never runs. Text printed before it
// stays on the screen.
TEST_F(FrameTest, ProgramsOwnQuitEndsWithCodeZero) {
    h.start([&] {
        sub_print("bye", LINE_END);
        after_statement();
        quit();
        seen.reached = true;
    });
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(seen.reached);
    EXPECT_EQ(h.row_text(1).substr(0, 3), "bye");
}

TEST_F(FrameTest, RunningACommandFreezesTheWindowMeanwhile) {
    bool during = false;
    // The stub records command_running while the command runs, then moves the test clock 3000 ms
    // ahead, as a slow command would.
    h.set_command_runner([&](const std::string&) {
        during = zc::platform().command_running;
        h.set_ticks(h.now_ms() + 3000);  // the command takes its time
    });
    h.start([&] {
        sub_shell("TONARIUM.exe");
        after_statement();
        seen.reached = true;
        wait_for_go();
    });
    EXPECT_TRUE(during);
    // command_running is cleared again once sub_shell returns, and the statement after it still
    // runs.
    EXPECT_FALSE(zc::platform().command_running);
    ASSERT_EQ(h.commands().size(), 1u);
    EXPECT_EQ(h.commands()[0], "TONARIUM.exe");
    EXPECT_TRUE(seen.reached);
}

// The sound device is opened at the first tone; when it cannot be, the
// process ends at once with 10001, whichever statement asked for sound.
struct SoundCase {
    const char* name;
    void (*program)(Seen&);
};

class SoundFailureTest : public FrameTest, public ::testing::WithParamInterface<SoundCase> {};

// The exit code is checked against both the named constant and the literal 10001, so a change to
// either shows up.
TEST_P(SoundFailureTest, EndsTheProcessWithCode10001) {
    h.fail_audio_open();
    start(GetParam().program);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), zc::EXIT_NO_SOUND);
    EXPECT_EQ(h.exit_code(), 10001);
    EXPECT_FALSE(seen.reached);
}

INSTANTIATE_TEST_SUITE_P(Frame, SoundFailureTest,
                         ::testing::Values(SoundCase{"beep",
                                                     [](Seen& seen) {
                                                         sub_beep();
                                                         after_statement();
                                                         seen.reached = true;
                                                     }},
                                           SoundCase{"tone",
                                                     [](Seen& seen) {
                                                         sub_sound(440, 1);
                                                         after_statement();
                                                         seen.reached = true;
                                                     }},
                                           // Ctrl+G typed in line input sounds the beep tone.
                                           SoundCase{"bell_typed_in_line_input",
                                                     [](Seen& seen) {
                                                         // Byte 7 is put on the queue before line_input
                                                         // starts, so line input reads it as a typed key.
                                                         // That key needs the sound device.
                                                         zc::handle_key_press(zc::press_for_byte(7));
                                                         line_input(seen);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, OutOfMemoryShowsTheCriticalBoxThenFailsTheProcess) {
    h.start([] {
        sub_print("working", LINE_END);
        after_statement();
        // The allocation failure is thrown after a statement that completed, so "working" is
        // already on the screen when the box opens.
        throw std::bad_alloc();
    });
    ASSERT_TRUE(h.box_open());
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.box_caption(), "Critical Error");
    EXPECT_EQ(h.box_message(), "Out of memory");
    EXPECT_EQ(zc::platform().box.buttons(), zc::BoxButtons::Ok);
    // The box has only OK. Answering it ends the process with EXIT_OUT_OF_MEMORY, which is not 0.
    h.answer_box(true);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), zc::EXIT_OUT_OF_MEMORY);
    EXPECT_NE(h.exit_code(), 0);
}

}  // namespace
