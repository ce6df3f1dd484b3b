// The error box after a failing statement: its texts, Yes and No, the
// rule that a pending error silences the rest of the statement, and the
// box holding the program while the window is being closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/testing/headless.h"
#include "console/testing/test_programs.h"

using namespace zc;

namespace {

struct ErrorBoxTest : ::testing::Test {
    Headless h;
    std::function<void()> failing = [] { sub_color(99, 0); };  // the statement under test
    int reached = 0;                                           // how many statements after it ran

    // Runs the failing statement, then two more, then waits.
    void start() {
        h.start([this] {
            failing();
            after_statement();
            ++reached;
            sub_print("after", LINE_END);
            after_statement();
            ++reached;
            wait_for_go();
        });
    }
};

struct FailingStatement {
    const char* name;
    std::function<void()> statement;
};

class ErrorFiveTest : public ErrorBoxTest, public ::testing::WithParamInterface<FailingStatement> {};

TEST_P(ErrorFiveTest, ShowsTheBoxAfterTheStatement) {
    failing = GetParam().statement;
    start();
    ASSERT_TRUE(h.box_open());
    EXPECT_EQ(h.box_caption(), "Unhandled Error #5");
    EXPECT_EQ(h.box_message(), "Illegal function call\nContinue?");
    EXPECT_EQ(zc::platform().box.buttons(), zc::BoxButtons::YesNo);
    EXPECT_EQ(reached, 0) << "the box holds the program";
    h.advance(60000);
    EXPECT_TRUE(h.box_open());
    EXPECT_EQ(reached, 0);
}

INSTANTIATE_TEST_SUITE_P(Frame, ErrorFiveTest,
                         ::testing::Values(FailingStatement{"colour_out_of_range", [] { sub_color(99, 0); }},
                                           FailingStatement{"background_out_of_range",
                                                            [] { sub_color(std::nullopt, 16); }},
                                           FailingStatement{"code_above_255", [] { func_chr(300); }},
                                           FailingStatement{"negative_code", [] { func_chr(-1); }},
                                           FailingStatement{"line_on_text_screen", [] { sub_line(0, 0, 10, 10, 1); }},
                                           FailingStatement{"tone_too_low", [] { sub_sound(36, 1); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorBoxTest, YesGoesOnWithTheNextStatementAndClearsTheError) {
    start();
    h.answer_box(true);
    EXPECT_FALSE(h.box_open());
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(zc::platform().error, 0);
    EXPECT_EQ(h.row_text(1).substr(0, 5), "after");
}

TEST_F(ErrorBoxTest, NoEndsTheProgramWithCodeZero) {
    start();
    h.answer_box(false);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_EQ(reached, 0);
}

TEST_F(ErrorBoxTest, PendingErrorSilencesTheRestOfTheStatement) {
    failing = [] {
        sub_color(99, 0);
        zc::record_error(6);  // a second error is ignored
        func_chr(300);
        sub_locate(5, 5);
        sub_print("lost", LINE_END);
        sub_color(2, 1);
        sub_cls();
    };
    start();
    ASSERT_TRUE(h.box_open());
    EXPECT_EQ(h.box_caption(), "Unhandled Error #5");
    const zc::Screen s = h.screen();
    EXPECT_EQ(h.row_text(1), std::string(80, ' '));
    EXPECT_EQ(h.row_text(5), std::string(80, ' '));
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_col(), 1);
    EXPECT_EQ(s.fg(), 7);
    EXPECT_EQ(s.bg(), 0);
    // After Yes, the next statement prints again.
    h.answer_box(true);
    EXPECT_EQ(h.row_text(1).substr(0, 5), "after");
}

TEST_F(ErrorBoxTest, LineInputDoesNothingWhileAnErrorIsPending) {
    Text typed;
    failing = [&] {
        sub_color(99, 0);
        sub_input(typed);
    };
    start();
    EXPECT_TRUE(h.box_open()) << "line input did not wait for a line";
}

TEST_F(ErrorBoxTest, SecondErrorAfterYesShowsAgain) {
    failing = [] {
        sub_color(99, 0);
        after_statement();
        func_chr(256);
    };
    start();
    h.answer_box(true);
    ASSERT_TRUE(h.box_open());
    EXPECT_EQ(h.box_caption(), "Unhandled Error #5");
    h.answer_box(true);
    EXPECT_EQ(reached, 2);
}

// The close button while the box is open: the box holds the program until
// it is answered; either answer then ends it with code 0.
class CloseWhileBoxTest : public ErrorBoxTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseWhileBoxTest, BoxHoldsTheProgramUntilAnswered) {
    start();
    h.close_window();
    EXPECT_TRUE(h.box_open());
    EXPECT_FALSE(h.ended());
    h.advance(5000);
    EXPECT_TRUE(h.box_open());
    EXPECT_FALSE(h.ended());
    h.answer_box(GetParam());
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_EQ(reached, 0) << "a statement ran after the window was closed";
}

INSTANTIATE_TEST_SUITE_P(Frame, CloseWhileBoxTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "yes" : "no"); });

// The box takes the keys the window sends while it is open.
TEST_F(ErrorBoxTest, KeysAnswerTheBoxAndAreNotQueued) {
    start();
    h.type("a\x1b ");
    EXPECT_TRUE(h.box_open());
    h.type("y");
    EXPECT_FALSE(h.box_open());
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(zc::platform().keys.empty()) << "a key sent to the box reached the program";
}

// Ctrl+Break while the box is open: the box holds the program until it is
// answered by its keys, and the program then ends without a second Ctrl+Break.
struct BoxKey {
    const char* name;
    zc::KeyPress press;
};

void PrintTo(const BoxKey& k, std::ostream* os) { *os << k.name; }

class BreakWhileBoxTest : public ErrorBoxTest, public ::testing::WithParamInterface<BoxKey> {};

TEST_P(BreakWhileBoxTest, EndsOnceTheBoxIsAnswered) {
    start();
    h.press({zc::Key::Break, zc::MOD_CTRL, 0});
    EXPECT_TRUE(h.box_open());
    EXPECT_FALSE(h.ended());
    h.press(GetParam().press);
    EXPECT_FALSE(h.box_open());
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_EQ(reached, 0) << "a statement ran after Ctrl+Break";
}

INSTANTIATE_TEST_SUITE_P(Frame, BreakWhileBoxTest,
                         ::testing::Values(BoxKey{"y", zc::press_for_byte('y')},
                                           BoxKey{"enter", zc::press_for_byte('\r')},
                                           BoxKey{"n", zc::press_for_byte('n')}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
