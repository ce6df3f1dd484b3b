// Tonarium's main routine, run whole through the headless front end: the
// hint, what each key plays, colours and paints, when its cell shows
// relative to its tone, the keys it drops, and how it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/frame/timing.h"
#include "console/testing/headless.h"
#include "console/testing/screen_text.h"
#include "tonekeys/tonekeys.h"

using zc::Cell;
using zc::Headless;
using zc::KeyPress;

namespace {

const std::string HINT = "To exit press Ecs";
const std::string PROMPT = "Press any key to continue";
const Cell BLANK{};  // a cell of the start screen: a space, 7 on 0

// Where a key's tone stands among its actions.
enum class Order {
    ColourPrintTone,  // cell painted at once, then the wait for the tone
    ToneColourPrint,  // colour and cell only once the tone has started
    ColourTonePrint,  // colour at once, cell once the tone has started
    ToneColour,       // "u": colour once the tone has started, no cell
};

struct KeyEntry {
    char key;
    double hz;
    int shown_bg;  // the background as the text screen keeps it
    Order order;
};

constexpr Order CPT = Order::ColourPrintTone;
constexpr Order TCP = Order::ToneColourPrint;
constexpr Order CTP = Order::ColourTonePrint;

const KeyEntry KEYS[] = {
    {'s', 2000, 2, TCP}, {'a', 3000, 3, CPT}, {'d', 4000, 4, CPT},
    {'f', 5000, 5, CPT}, {'g', 6000, 6, CPT}, {'h', 7000, 7, CPT},
    {'j', 8000, 0, CPT}, {'k', 9000, 1, CPT}, {'l', 10000, 3, CPT},
    {'q', 1000, 6, TCP}, {'w', 3250, 1, CPT}, {'e', 2346, 7, CPT},
    {'r', 8976, 5, CTP}, {'t', 5550, 6, CPT}, {'u', 350, 4, Order::ToneColour},
    {'i', 400, 1, CPT},  {'o', 3000, 2, CPT}, {'y', 3525, 3, CPT},
    {'z', 1243, 4, CTP}, {'x', 6444, 7, TCP}, {'c', 1660, 4, CPT},
    {'v', 9999, 6, CPT}, {'b', 3535, 7, CTP}, {'n', 75, 1, CPT},
    {'m', 90, 3, CPT},
};

const KeyEntry& entry(char key) {
    for (const KeyEntry& e : KEYS)
        if (e.key == key) return e;
    throw std::invalid_argument(std::string("no entry for ") + key);
}

Cell painted(int shown_bg) { return Cell{' ', 1, static_cast<uint8_t>(shown_bg)}; }

// The silence before the first tone, in whole milliseconds: 0.37 s of
// samples come to a little under 370 ms.
constexpr uint32_t LEAD_IN_MS = static_cast<uint32_t>(zc::LEAD_IN_SECONDS * 1000) - 1;

// How long one tick's tone sounds: its last whole period ends it.
double tone_ms(double hz) { return std::floor(hz / 18.2) / hz * 1000.0; }

struct TonariumTest : ::testing::Test {
    Headless h;
    void SetUp() override { h.start(tonarium::SUB_MAIN); }

    std::vector<double> frequencies() const {
        std::vector<double> f;
        for (const auto& t : h.tones()) f.push_back(t.frequency);
        return f;
    }
};

TEST_F(TonariumTest, ShowsTheHintAndWaitsSilently) {
    const zc::Screen s = h.screen();
    EXPECT_EQ(s.mode(), 0);
    EXPECT_EQ(h.window_width(), 640);
    EXPECT_EQ(h.window_height(), 400);
    EXPECT_EQ(zc::screen_dump(s), HINT);
    for (int c = 1; c <= 80; ++c) {
        EXPECT_EQ(s.cell(1, c).fg, 7) << c;
        EXPECT_EQ(s.cell(1, c).bg, 0) << c;
    }
    EXPECT_EQ(s.cursor_row(), 2);
    EXPECT_EQ(s.cursor_col(), 1);

    // Left alone it stays as it is and never opens the sound device.
    h.advance(3000);
    EXPECT_FALSE(h.ended());
    EXPECT_TRUE(h.tones().empty());
    EXPECT_FALSE(h.audio_opened());
    EXPECT_EQ(h.screen().cursor_col(), 1);
}

// Every letter of the table, each as the first key of a run, so that its
// tone starts only after the lead-in and the order of its actions
// shows in when its colours and its cell appear.
TEST(TonariumKeys, EachLetterPlaysColoursAndPaintsInItsOrder) {
    for (const KeyEntry& e : KEYS) {
        SCOPED_TRACE(std::string("key ") + e.key);
        Headless h;
        h.start(tonarium::SUB_MAIN);
        const uint32_t pressed = h.now_ms();
        h.type(std::string(1, e.key), false);

        std::optional<uint32_t> colour_ms, cell_ms;
        while (h.now_ms() - pressed < 600) {
            h.advance(1);
            const zc::Screen s = h.screen();
            if (!colour_ms && s.fg() == 1) colour_ms = h.now_ms();
            if (!cell_ms && s.cursor_col() != 1) cell_ms = h.now_ms();
        }

        ASSERT_EQ(h.tones().size(), 1u);
        const zc::ToneRecord tone = h.tones()[0];
        EXPECT_EQ(tone.frequency, e.hz);
        EXPECT_EQ(tone.ticks, 1);
        ASSERT_TRUE(tone.started_ms);
        const uint32_t started = *tone.started_ms;
        EXPECT_GE(started - pressed, LEAD_IN_MS) << "the first tone waits for the lead-in";

        const zc::Screen s = h.screen();
        EXPECT_EQ(s.fg(), 1);
        EXPECT_EQ(s.bg(), e.shown_bg);
        ASSERT_TRUE(colour_ms);

        const bool colour_first = e.order == CPT || e.order == CTP;
        if (colour_first)
            EXPECT_LT(*colour_ms, started - LEAD_IN_MS / 2) << "colours set before the lead-in";
        else
            EXPECT_GE(*colour_ms, started) << "colours set only once the tone started";

        if (e.order == Order::ToneColour) {
            EXPECT_FALSE(cell_ms) << "u paints no cell";
            EXPECT_EQ(s.cell(2, 1), BLANK);
            continue;
        }
        EXPECT_EQ(s.cell(2, 1), painted(e.shown_bg));
        EXPECT_EQ(s.cursor_row(), 2);
        EXPECT_EQ(s.cursor_col(), 2);
        EXPECT_EQ(s.cell(2, 2), BLANK);
        ASSERT_TRUE(cell_ms);
        if (e.order == CPT) {
            EXPECT_LT(*cell_ms, started - LEAD_IN_MS / 2) << "cell painted before the lead-in";
        } else {
            EXPECT_GE(*cell_ms, started) << "cell painted only once the tone started";
            EXPECT_LE(*cell_ms, started + 2 * zc::STEP_MS);
        }
    }
}

// Keys without an entry are read and dropped; the poll goes on.
TEST(TonariumKeys, OtherKeysAreDropped) {
    struct Case {
        std::string name;
        KeyPress press;
    };
    std::vector<Case> cases;
    for (char c : std::string("pAPSUZ059 \r\t\b\x01\x1a\x7f"))
        cases.push_back(
            {"byte " + std::to_string(static_cast<unsigned char>(c)), zc::press_for_byte(static_cast<uint8_t>(c))});
    cases.push_back({"F1", KeyPress{zc::Key::F1, 0, 0}});
    cases.push_back({"Up", KeyPress{zc::Key::Up, 0, 0}});
    cases.push_back({"Down", KeyPress{zc::Key::Down, 0, 0}});
    cases.push_back({"Left", KeyPress{zc::Key::Left, 0, 0}});
    cases.push_back({"Right", KeyPress{zc::Key::Right, 0, 0}});
    cases.push_back({"Delete", KeyPress{zc::Key::Delete, 0, 127}});
    // Alt with a mapped letter is a key of its own.
    cases.push_back({"Alt+d", KeyPress{zc::char_key('d'), zc::MOD_ALT, 'd'}});
    cases.push_back({"Alt+a", KeyPress{zc::char_key('a'), zc::MOD_ALT, 'a'}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.start(tonarium::SUB_MAIN);
        h.press(c.press);
        h.advance(500);
        const zc::Screen s = h.screen();
        EXPECT_FALSE(h.ended());
        EXPECT_TRUE(h.tones().empty());
        EXPECT_FALSE(h.audio_opened());
        EXPECT_EQ(s.fg(), 7);
        EXPECT_EQ(s.bg(), 0);
        EXPECT_EQ(s.cursor_row(), 2);
        EXPECT_EQ(s.cursor_col(), 1);
        EXPECT_EQ(s.cell(2, 1), BLANK);

        // The key was taken off the queue, and the next letter plays.
        h.type("a");
        ASSERT_EQ(h.tones().size(), 1u);
        EXPECT_EQ(h.tones()[0].frequency, 3000);
        EXPECT_EQ(h.screen().cell(2, 1), painted(3));
    }
}

// A quick run of keys: handled one per tone, the tones in order, back to
// back and never overlapping, the cells painted in step with them.
TEST_F(TonariumTest, QuickRunPlaysEveryToneInTurn) {
    const std::string run = "sdqrfzxbanmu";
    h.type(run, false);

    std::vector<std::string> out_of_step;
    for (int step = 0; step < 2000 && h.tones().size() < run.size(); ++step) {
        h.advance(2);
        int started = 0;
        for (const auto& t : h.tones()) started += t.started_ms.has_value();
        const int cells = h.screen().cursor_col() - 1;
        if (cells > started + 1 || cells < started - 1)
            out_of_step.push_back(std::to_string(cells) + " cells at " + std::to_string(started) + " tones");
    }
    h.settle();
    EXPECT_TRUE(out_of_step.empty()) << out_of_step.front();

    std::vector<double> want;
    for (char k : run) want.push_back(entry(k).hz);
    EXPECT_EQ(frequencies(), want);

    const auto tones = h.tones();
    for (size_t i = 1; i < tones.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i));
        ASSERT_TRUE(tones[i - 1].started_ms && tones[i].started_ms);
        const double gap = *tones[i].started_ms - *tones[i - 1].started_ms;
        EXPECT_GE(gap, tone_ms(tones[i - 1].frequency) - 1) << "overlaps the tone before";
        EXPECT_LE(gap, tone_ms(tones[i - 1].frequency) + 1) << "left a gap after the tone before";
    }

    // The cells, in the order typed; "u" painted none.
    const zc::Screen s = h.screen();
    for (size_t i = 0; i + 1 < run.size(); ++i)
        EXPECT_EQ(s.cell(2, static_cast<int>(i) + 1), painted(entry(run[i]).shown_bg)) << i;
    EXPECT_EQ(s.cursor_col(), static_cast<int>(run.size()));
    EXPECT_EQ(s.bg(), 4);
}

// 1840 cells fill rows 2 to 24; the 1841st scrolls the hint away and lands
// in row 24, column 1, of a row blanked in its own key's colours.
TEST_F(TonariumTest, CellAfterTheLastRowScrollsTheHintAway) {
    const std::string cycle = "sadfghjklqwertioyzxcvbnm";  // every painting key
    std::string keys;
    for (int i = 0; i < 1840; ++i) keys += cycle[static_cast<size_t>(i) % cycle.size()];
    for (size_t i = 0; i < keys.size(); i += 15) {
        h.type(keys.substr(i, 15), false);
        h.settle();
    }
    ASSERT_EQ(h.tones().size(), 1840u);

    const zc::Screen full = h.screen();
    EXPECT_EQ(h.row_text(1).substr(0, HINT.size()), HINT);
    for (int i = 0; i < 1840; ++i)
        ASSERT_EQ(full.cell(2 + i / 80, 1 + i % 80), painted(entry(keys[static_cast<size_t>(i)]).shown_bg)) << i;
    EXPECT_EQ(full.cursor_row(), 24);
    EXPECT_EQ(full.cursor_col(), 80);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(full.cell(25, c), BLANK) << c;

    // The last key typed was "o" (background 2); "q" (background 6) sets its
    // colours only once its tone has started, and the new row takes them.
    ASSERT_EQ(keys.back(), 'o');
    h.type("q");
    const zc::Screen s = h.screen();
    EXPECT_NE(h.row_text(1).substr(0, HINT.size()), HINT);
    for (int r = 1; r <= 23; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.cell(r, c), full.cell(r + 1, c)) << r << "," << c;
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.cell(24, c), painted(6)) << c;
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.cell(25, c), BLANK) << c;
    EXPECT_EQ(s.cursor_row(), 24);
    EXPECT_EQ(s.cursor_col(), 2);

    // Later cells paint over that row; the rest keeps q's background.
    h.type("a");
    EXPECT_EQ(h.screen().cell(24, 2), painted(3));
    EXPECT_EQ(h.screen().cell(24, 3), painted(6));
}

// At most 15 keys wait; the 16th and later typed meanwhile are lost.
TEST_F(TonariumTest, KeysBeyondFifteenWaitingAreLost) {
    const std::string typed = "asdfghjklqwertioyzxc";  // 20 keys, all painting
    h.type(typed, false);
    h.settle();

    std::vector<double> want;
    for (char k : typed.substr(0, 15)) want.push_back(entry(k).hz);
    EXPECT_EQ(frequencies(), want);
    EXPECT_EQ(h.screen().cursor_col(), 16);

    h.type("v");
    ASSERT_EQ(h.tones().size(), 16u);
    EXPECT_EQ(h.tones().back().frequency, 9999);
}

// Esc: the prompt on row 25, blanked and written in the colours in force.
TEST(TonariumEsc, PromptTakesTheColoursInForce) {
    struct Case {
        std::string before;
        int fg, bg;
    } cases[] = {
        {"", 7, 0},   // no letter yet: the start colours
        {"u", 1, 4},  // the only place where u's colour shows
        {"k", 1, 1},  // text and row in one colour
        {"sx", 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after \"" + c.before + "\"");
        Headless h;
        h.start(tonarium::SUB_MAIN);
        h.type(c.before);
        const zc::Screen before = h.screen();
        h.type("\x1b");

        const zc::Screen s = h.screen();
        EXPECT_FALSE(h.ended());
        EXPECT_EQ(h.row_text(25), PROMPT + std::string(80 - PROMPT.size(), ' '));
        for (int col = 1; col <= 80; ++col) {
            EXPECT_EQ(s.cell(25, col).fg, c.fg) << col;
            EXPECT_EQ(s.cell(25, col).bg, c.bg) << col;
        }
        for (int r = 1; r <= 24; ++r)
            for (int col = 1; col <= 80; ++col) ASSERT_EQ(s.cell(r, col), before.cell(r, col)) << r << "," << col;
        EXPECT_EQ(h.tones().size(), c.before.size());
        EXPECT_EQ(h.audio_opened(), !c.before.empty());

        // The next key ends the program, and plays nothing.
        h.type("d");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.exit_code(), 0);
        EXPECT_EQ(h.tones().size(), c.before.size());
    }
}

// Keys that were waiting behind Esc are discarded; only a key pressed
// after the prompt shows ends the program.
TEST_F(TonariumTest, KeysWaitingBehindEscAreDiscarded) {
    h.type("\x1bsdf", false);
    h.settle();
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.row_text(25).substr(0, PROMPT.size()), PROMPT);
    EXPECT_TRUE(h.tones().empty());
    EXPECT_EQ(h.screen().cell(2, 1), BLANK);

    h.type("q");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_TRUE(h.tones().empty());
}

// The close button ends the program while it waits for its first tone to
// start, and at the end-of-program prompt.
TEST_F(TonariumTest, CloseButtonEndsWhileWaitingForTheTone) {
    h.type("a", false);
    h.advance(100);
    ASSERT_EQ(h.tones().size(), 1u);
    ASSERT_FALSE(h.tones()[0].started_ms);
    h.close_window();
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

TEST_F(TonariumTest, CloseButtonEndsAtThePrompt) {
    h.type("a\x1b");
    ASSERT_FALSE(h.ended());
    h.close_window();
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

// A sound device that cannot be opened ends the process at the first tone
// with 10001; what the key did before its tone stays done.
TEST(TonariumSoundFailure, FirstToneEndsWith10001) {
    struct Case {
        char key;
        bool cell;   // painted before the tone
        int fg, bg;  // colours in force at the end
    } cases[] = {
        {'a', true, 1, 3},
        {'s', false, 7, 0},
        {'r', false, 1, 5},
        {'u', false, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        Headless h;
        h.fail_audio_open();
        h.start(tonarium::SUB_MAIN);
        h.type(std::string(1, c.key));
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.exit_code(), 10001);
        EXPECT_TRUE(h.tones().empty());
        const zc::Screen s = h.screen();
        EXPECT_EQ(s.cell(2, 1), c.cell ? painted(entry(c.key).shown_bg) : BLANK);
        EXPECT_EQ(s.cursor_col(), c.cell ? 2 : 1);
        EXPECT_EQ(s.fg(), c.fg);
        EXPECT_EQ(s.bg(), c.bg);
    }
}

}  // namespace
