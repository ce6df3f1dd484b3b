// The line editor: what each key does to the line, the value it gives, and
// what the screen shows while and after a line is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/input/line_editor.h"
#include "console/screen/screen.h"
#include "console/testing/screen_text.h"

namespace zc {
namespace {

constexpr char BS = 8, TAB = 9, ESC = 27;

// Compares everything line input may change; names the first difference.
testing::AssertionResult same_screen(const Screen& a, const Screen& b) {
    if (a.mode() != b.mode()) return testing::AssertionFailure() << "mode differs";
    if (a.cursor_row() != b.cursor_row() || a.cursor_col() != b.cursor_col() || a.cursor_held() != b.cursor_held())
        return testing::AssertionFailure()
               << "cursor " << a.cursor_row() << "," << a.cursor_col() << (a.cursor_held() ? " held" : "") << " vs "
               << b.cursor_row() << "," << b.cursor_col() << (b.cursor_held() ? " held" : "");
    if (a.is_text()) {
        for (int r = 1; r <= a.rows(); ++r)
            for (int c = 1; c <= a.cols(); ++c)
                if (!(a.cell(r, c) == b.cell(r, c)))
                    return testing::AssertionFailure() << "cell " << r << "," << c << ": '" << a.cell(r, c).ch
                                                       << "' vs '" << b.cell(r, c).ch << "'";
    } else {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return testing::AssertionFailure() << "pixel " << x << "," << y;
    }
    return testing::AssertionSuccess();
}

// A row's text, trimmed.
std::string row_text(const Screen& s, int row) { return trimmed(screen_row_text(s, row)); }

struct Outcome {
    std::string line;
    std::vector<KeyResult> results;
};

Outcome type(LineEditor& e, const std::string& keys) {
    Outcome o;
    for (char k : keys) o.results.push_back(e.key(static_cast<uint8_t>(k)));
    o.line = e.line();
    return o;
}

struct TextCase {
    const char* name;
    std::string keys;
    std::string line;
    std::string value;
};

TEST(LineEditor, TextLinesFollowTheCommaAndQuoteRules) {
    const TextCase cases[] = {
        {"plain words keep every blank", " cls ", " cls ", " cls "},
        {"comma refused unquoted", "a,b", "ab", "ab"},
        {"quoted line holds commas", "\"a,b\"", "\"a,b\"", "a,b"},
        {"nothing after the closing quote", "\"ab\"x,\"", "\"ab\"", "ab"},
        {"unclosed quote runs to the end", "\"ab,c", "\"ab,c", "ab,c"},
        {"quoted command word", "\"display\"", "\"display\"", "display"},
        {"empty quotes", "\"\"", "\"\"", ""},
        {"a blank before the quote: not quoted", " \"a,b", " \"ab", " \"ab"},
        {"quote inside an unquoted line is kept", "a\"b", "a\"b", "a\"b"},
        {"backspace reopens a closed quote", "\"ab\"\b,c", "\"ab,c", "ab,c"},
        {"backspace removes the last character", "abc\b\bd", "ad", "ad"},
        {"backspace on an empty line", "\b\ba", "a", "a"},
        {"tab pads to the next multiple of 8", "ab\tc", "ab      c", "ab      c"},
        {"tab on a multiple of 8 adds 8", "\t\t", std::string(16, ' '), std::string(16, ' ')},
        {"tab after a closing quote refused", "\"a\"\t", "\"a\"", "a"},
        {"ignored bytes", std::string("a\n\x0b\x0c\x1c\x1d\x1e\x1f") + "b", "ab", "ab"},
        {"Esc is added", std::string("a") + ESC, std::string("a") + ESC, std::string("a") + ESC},
        {"high bytes are added", "\xe9\xff", "\xe9\xff", "\xe9\xff"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        LineEditor e(s, LineKind::Text);
        const Outcome o = type(e, c.keys);
        EXPECT_EQ(o.line, c.line);
        EXPECT_EQ(e.text_value(), c.value);
        // What is shown is what is in the line.
        EXPECT_EQ(row_text(s, 1), trimmed(o.line));
        for (KeyResult r : o.results) EXPECT_EQ(r, KeyResult::Continue);
    }
}

TEST(LineEditor, SingleLinesRefuseWhatIsNoNumber) {
    const struct {
        std::string keys, line;
        float value;
    } cases[] = {
        {"x", "", 0.0f},
        {"1 2", "12", 12.0f},
        {"1,5", "15", 15.0f},
        {"\t", "", 0.0f},
        {std::string("1") + ESC, "1", 1.0f},
        {"-", "-", 0.0f},
        {"-2.5E+1", "-2.5E+1", -25.0f},
        {"3402824\b2E32", "3402822E32", 3.402822e38f},
        {"1E5\b\b6", "16", 16.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("keys \"" + c.keys + "\"");
        Screen s;
        LineEditor e(s, LineKind::Single);
        type(e, c.keys);
        EXPECT_EQ(e.line(), c.line);
        EXPECT_EQ(e.single_value(), c.value);
        EXPECT_EQ(row_text(s, 1), c.line);
    }
}

TEST(LineEditor, BellBeepsAndIsNotAdded) {
    Screen s;
    LineEditor e(s, LineKind::Text);
    EXPECT_EQ(e.key('a'), KeyResult::Continue);
    EXPECT_EQ(e.key(7), KeyResult::Beep);
    EXPECT_EQ(e.key('b'), KeyResult::Continue);
    EXPECT_EQ(e.line(), "ab");
    EXPECT_EQ(row_text(s, 1), "ab");
}

TEST(LineEditor, LineHoldsAtMost255Characters) {
    {
        Screen s;
        LineEditor e(s, LineKind::Text);
        type(e, std::string(300, 'a'));
        EXPECT_EQ(e.line(), std::string(255, 'a'));
    }
    {
        // A Tab near the end pads only up to the cap; at the cap it adds nothing.
        Screen s;
        LineEditor e(s, LineKind::Text);
        type(e, std::string(250, 'a') + '\t');
        EXPECT_EQ(e.line(), std::string(250, 'a') + std::string(5, ' '));
        type(e, "\tb");
        EXPECT_EQ(e.line().size(), 255u);
        // Backspace makes room again.
        type(e, "\bc");
        EXPECT_EQ(e.line(), std::string(250, 'a') + "    c");
    }
    {
        Screen s;
        LineEditor e(s, LineKind::Single);
        type(e, std::string(300, '9'));
        EXPECT_EQ(e.line().size(), 38u);  // 9.99E38 lies beyond the largest number
    }
}

TEST(LineEditor, EnterEndsTheLineOnTheNextRow) {
    Screen s;
    s.print("Z:>", false, false);
    LineEditor e(s, LineKind::Text);
    e.show_cursor();
    EXPECT_TRUE(s.text_cursor_visible());
    type(e, "time");
    EXPECT_TRUE(s.text_cursor_visible());
    EXPECT_EQ(e.key(13), KeyResult::Done);
    EXPECT_FALSE(s.text_cursor_visible());
    EXPECT_EQ(row_text(s, 1), "Z:>time");
    EXPECT_EQ(s.cursor_row(), 2);
    EXPECT_EQ(s.cursor_col(), 1);
    EXPECT_EQ(e.text_value(), "time");
    // The line is finished: later keys change nothing.
    EXPECT_EQ(e.key('x'), KeyResult::Done);
    EXPECT_EQ(e.line(), "time");
    e.show_cursor();
    EXPECT_FALSE(s.text_cursor_visible());
}

TEST(LineEditor, EnterAfterAFullRowGivesOneLineBreak) {
    // 80 characters leave the cursor held on the last column; Enter then
    // breaks the line once, not twice.
    Screen s;
    LineEditor e(s, LineKind::Text);
    type(e, std::string(80, 'x'));
    EXPECT_TRUE(s.cursor_held());
    e.key(13);
    EXPECT_EQ(s.cursor_row(), 2);
    EXPECT_EQ(s.cursor_col(), 1);
    EXPECT_EQ(row_text(s, 2), "");
}

// A line that wrapped past the bottom of the scrolling region scrolled the
// screen; Backspace must take the scroll back and redraw the shorter line.
TEST(LineEditor, BackspaceRedrawsAWrappedLineThatScrolled) {
    for (int mode : {0, 9}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Screen s;
        s.select_mode(mode);
        for (int r = 1; r < s.scroll_bottom(); ++r) s.print("row " + std::to_string(r), true, false);
        s.print("Display: ", false, false);
        const Screen before = s;
        LineEditor e(s, LineKind::Text);
        e.show_cursor();

        // 71 characters fill the row; the 72nd wraps and scrolls, and
        // taking it back undoes the scroll.
        type(e, std::string(75, 'q'));
        const uint64_t version_typed = s.version();
        type(e, "\b\b\b\b");
        e.hide_cursor();
        Screen expected = before;
        expected.print(std::string(71, 'q'), false, false);
        EXPECT_TRUE(same_screen(s, expected));
        EXPECT_EQ(row_text(s, 1), "row 1");
        // A version number already drawn must not come back.
        EXPECT_GT(s.version(), version_typed);

        e.show_cursor();
        type(e, std::string(100, 'r') + "\b");
        e.hide_cursor();
        expected = before;
        expected.print(std::string(71, 'q') + std::string(99, 'r'), false, false);
        EXPECT_TRUE(same_screen(s, expected));
    }
}

TEST(LineEditor, BackspaceKeepsAHeldPromptHeld) {
    // A prompt ending on the last column holds the cursor; taking back the
    // first character must leave it held there, not move it on.
    Screen s;
    s.print(std::string(79, '-') + ">", false, false);
    ASSERT_TRUE(s.cursor_held());
    const Screen before = s;
    LineEditor e(s, LineKind::Single);
    type(e, "5\b");
    EXPECT_TRUE(same_screen(s, before));
    type(e, "7");
    EXPECT_EQ(s.cell(2, 1).ch, '7');
}

TEST(LineEditor, RefusedKeyLeavesTheScreenAsItWas) {
    Screen s;
    s.select_mode(12);
    s.print("Color1: ", false, false);
    LineEditor e(s, LineKind::Single);
    type(e, "12");
    const Screen typed = s;
    const uint64_t version = s.version();
    type(e, "x, +");
    EXPECT_TRUE(same_screen(s, typed));
    EXPECT_EQ(s.version(), version);
}

// The graphics cursor: a block over the cell where the next character
// goes, gone before every key and after the last.
TEST(LineEditor, GraphicsCursorBlockLeavesNoTrace) {
    Screen s;
    s.select_mode(9);
    s.color(14u, std::nullopt);
    s.print("Start axis x: ", false, false);
    const Screen before = s;
    Screen expected = s;
    LineEditor e(s, LineKind::Single);

    e.show_cursor();
    EXPECT_FALSE(same_screen(s, expected)) << "the block is visible";
    const int x0 = (s.cursor_col() - 1) * s.cell_w(), y0 = (s.cursor_row() - 1) * s.cell_h();
    for (int y = y0; y < y0 + s.cell_h(); ++y)
        for (int x = x0; x < x0 + s.cell_w(); ++x) ASSERT_EQ(s.pixel(x, y), 14) << x << "," << y;

    for (char k : std::string("12.5x\b\b7")) {
        e.key(static_cast<uint8_t>(k));
        e.hide_cursor();
        expected = before;
        expected.print(e.line(), false, false);
        EXPECT_TRUE(same_screen(s, expected)) << "after key " << static_cast<int>(k);
        e.show_cursor();
    }
    EXPECT_EQ(e.line(), "127");
    EXPECT_EQ(e.key(13), KeyResult::Done);
    e.hide_cursor();
    expected.print("", true, false);
    EXPECT_TRUE(same_screen(s, expected));
}

TEST(LineEditor, CursorBlockOnAHeldCursorStandsWhereTheNextCharacterGoes) {
    // Held on row 3: the next character goes to row 4, column 1.
    {
        Screen s;
        s.select_mode(12);
        s.locate(3, 1);
        s.print(std::string(80, '>'), false, false);
        const Screen before = s;
        LineEditor e(s, LineKind::Text);
        e.show_cursor();
        EXPECT_EQ(s.pixel(0, 3 * 16), 15) << "block on row 4, column 1";
        EXPECT_EQ(s.pixel(79 * 8, 2 * 16), before.pixel(79 * 8, 2 * 16)) << "held cell untouched";
        e.hide_cursor();
        EXPECT_TRUE(same_screen(s, before));
    }
    // Held on the last row of the scrolling region: the next character
    // scrolls first, so the block stays on the held cell.
    {
        Screen s;
        s.select_mode(12);
        s.locate(s.scroll_bottom(), 1);
        s.print(std::string(80, ' '), false, false);
        const Screen before = s;
        LineEditor e(s, LineKind::Text);
        e.show_cursor();
        const int y = (s.scroll_bottom() - 1) * 16;
        EXPECT_EQ(s.pixel(79 * 8, y), 15);
        EXPECT_EQ(s.pixel(0, y + 16), 0);
        e.key('a');  // taken away before the key, put back after
        EXPECT_EQ(s.cursor_row(), s.scroll_bottom());
        EXPECT_EQ(s.cursor_col(), 2);
        e.hide_cursor();
        Screen expected = before;
        expected.print("a", false, false);
        EXPECT_TRUE(same_screen(s, expected));
    }
}

}  // namespace
}  // namespace zc
