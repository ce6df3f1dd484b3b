// Zelang's prompt loop: the start screen, the command chain, "beep",
// "exit", and "color" with its numeric prompts on the text screen.
#include <gtest/gtest.h>

#include "console/frame/timing.h"
#include "console/input/keys.h"
#include "console/sound/tone.h"
#include "zelang_session.h"

using zelang_test::ZelangSession;

namespace {

TEST_F(ZelangSession, StartScreenShowsTitleAndPrompt) {
    const zc::Screen s = h.screen();
    EXPECT_EQ(s.mode(), 0);
    EXPECT_EQ(s.cols(), 80);
    EXPECT_EQ(s.rows(), 25);
    EXPECT_EQ(h.window_width(), 640);
    EXPECT_EQ(h.window_height(), 400);
    EXPECT_EQ(dump(), "Basic Zelvora Language\n\n:");
    expect_prompt_at(3);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(s.cell(3, c).fg, 7);
        EXPECT_EQ(s.cell(3, c).bg, 0);
    }
    EXPECT_EQ(s.cell(1, 1), (zc::Cell{'B', 7, 0}));
}

TEST_F(ZelangSession, DisplayPrintsTheTextOnceOnTheNextRow) {
    line("display");
    EXPECT_EQ(row(4), "(text):");
    EXPECT_EQ(row_start(4, 8), "(text): ");
    line("Hello there");
    EXPECT_EQ(dump(), R"(Basic Zelvora Language

: display
(text): Hello there
Hello there
:)");
    expect_prompt_at(6);
    EXPECT_EQ(zelang::DISP, "Hello there");
}

TEST_F(ZelangSession, DisplayOfAnEmptyAnswerPrintsOneEmptyLine) {
    line("display");
    line("");
    EXPECT_EQ(row(4), "(text):");
    EXPECT_EQ(row(5), "");
    expect_prompt_at(6);
}

TEST_F(ZelangSession, QuotedLinesDropTheirQuotes) {
    // A quoted command word is the word; a quoted text may hold commas.
    line("\"display\"");
    EXPECT_EQ(row(4), "(text):");
    line("\"one, two\"");
    EXPECT_EQ(row(5), "one, two");
    expect_prompt_at(6);
}

TEST_F(ZelangSession, AnUnquotedCommandLineTakesNoComma) {
    h.type("dis,play");
    EXPECT_EQ(row(3), ": display");
}

TEST_F(ZelangSession, WordsThatAreNoCommandDoNothing) {
    const char* not_commands[] = {"",     "Display", "DISPLAY", " display", "display ", "displa", "Color",  "SCREEN",
                                  "Exit", "exit ",   "Beep",    " beep",    "Oline",    "OLINE",  "oline ", "hello"};
    int r = 3;
    for (const char* word : not_commands) {
        SCOPED_TRACE(std::string("word \"") + word + "\"");
        line(word);
        ++r;
        expect_prompt_at(r);
        EXPECT_EQ(row(r - 1), zelang_test::trimmed(std::string(": ") + word));
    }
    EXPECT_TRUE(h.tones().empty());
    EXPECT_EQ(h.screen().mode(), 0);
    EXPECT_EQ(row(1), "Basic Zelvora Language");
}

TEST_F(ZelangSession, ExitEndsAtOnceWithCodeZero) {
    line("exit");
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(h.box_open());
    EXPECT_EQ(row(25), "");  // no "Press any key to continue"
    EXPECT_EQ(row(4), "");   // and no further prompt
}

TEST_F(ZelangSession, ClosingTheWindowAtAPromptEndsTheProgram) {
    line("oline");
    line("5");
    h.close_window();
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    // The rest of the command never ran.
    EXPECT_EQ(dump(), R"(Basic Zelvora Language

: oline
Start axis x: 5
Start axis y:)");
}

TEST_F(ZelangSession, BeepQueuesItsToneAtOnceAndPromptsAfterThePause) {
    h.type("beep");
    h.press(zc::press_for_byte('\r'), false);
    h.advance(100);
    ASSERT_EQ(h.tones().size(), 1u);
    const zc::ToneRecord tone = h.tones()[0];
    EXPECT_DOUBLE_EQ(tone.frequency, zc::BEEP_HZ);
    EXPECT_NEAR(tone.ticks, zc::BEEP_SECONDS * zc::TICKS_PER_SECOND, 0.01);
    EXPECT_EQ(row(4), "");

    h.advance(tone.queued_ms + zc::BEEP_PAUSE_MS - 1 - h.now_ms());
    EXPECT_EQ(row(4), "") << "the prompt came before the pause was over";
    h.settle();
    expect_prompt_at(4);
    EXPECT_GE(h.now_ms() - tone.queued_ms, zc::BEEP_PAUSE_MS);
    EXPECT_LT(h.now_ms() - tone.queued_ms, zc::BEEP_PAUSE_MS + 50);

    line("beep");
    EXPECT_EQ(h.tones().size(), 2u);
    expect_prompt_at(5);
}

TEST_F(ZelangSession, BeepAfterAScreenAnswerLeavesTheScreenAsItIs) {
    // The pass of "beep" runs the mode tests first; they find mode 9 in force.
    screen_answer("9");
    line("display");
    line("kept");
    line("beep");
    ASSERT_EQ(h.tones().size(), 1u);
    EXPECT_DOUBLE_EQ(h.tones()[0].frequency, zc::BEEP_HZ);
    EXPECT_EQ(h.screen().mode(), 9);
    EXPECT_EQ(row(3), "kept");
    expect_prompt_at(5);
}

// "color" on the text screen: each answer rounded half to even, its low
// 32 bits passed on, so negative colours are refused and 2^32 wraps to 0.
struct TextColourCase {
    const char* c1;
    const char* c2;
    int fg, bg;
};

TEST_F(ZelangSession, ColorOnTheTextScreenRoundsItsAnswers) {
    const TextColourCase cases[] = {
        {"2.5", "3.5", 2, 4}, {"14.5", "0", 14, 0}, {"-0.5", "1.5", 0, 2}, {"4.2949673E9", "5", 0, 5},
        {"9", "1E19", 9, 0},  {"-", "6", 0, 6},     {"", "", 0, 0},        {"31", "15", 31, 7},
        {"3", "12.5", 3, 4},
    };
    int r = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.c1) + " / " + c.c2);
        color(c.c1, c.c2);
        r += 3;
        ASSERT_FALSE(h.box_open());
        const zc::Screen s = h.screen();
        EXPECT_EQ(s.fg(), c.fg);
        // The next prompt is printed in the new colours.
        EXPECT_EQ(s.cell(r, 1).fg, c.fg);
        EXPECT_EQ(s.cell(r, 1).bg, c.bg);
        if (r > 19) {
            screen_answer("9");  // start again on a fresh screen
            screen_answer("0");
            r = 1;
        }
    }
}

TEST_F(ZelangSession, ANegativeColourIsRefusedAndBothColoursStay) {
    color("2", "4");
    for (const char* refused : {"-1", "-.6"}) {
        SCOPED_TRACE(refused);
        line("color");
        line("5");
        line(refused);
        expect_error_5();
        h.answer_box(true);
        EXPECT_EQ(h.screen().fg(), 2);
        EXPECT_EQ(h.screen().bg(), 4);
    }
    // Yes goes on with the pass: the next prompt comes, in the old colours.
    expect_prompt_at(12);
    EXPECT_EQ(h.screen().cell(12, 1), (zc::Cell{':', 2, 4}));
    // The refused value may also be the first.
    color("-1", "1");
    expect_error_5();
    h.answer_box(false);
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_EQ(h.screen().fg(), 2);
}

TEST_F(ZelangSession, NumericPromptsRefuseWhatIsNoNumber) {
    line("color");
    h.type("x ,a");
    EXPECT_EQ(row(4), "Color1:");
    h.type("1x2");
    EXPECT_EQ(row(4), "Color1: 12");
    h.type("\r");
    EXPECT_EQ(zelang::C1, 12.0f);
    h.type("-\r");
    EXPECT_EQ(zelang::C2, 0.0f);
    EXPECT_EQ(h.screen().fg(), 12);
    EXPECT_EQ(h.screen().cell(6, 1).bg, 0);
}

}  // namespace
