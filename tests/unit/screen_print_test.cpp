// Printing at the cursor: the fit step, the cursor held on the last column,
// line ends and scrolling, on the text screen and on graphics screens; also
// clearing, placing the cursor and the line-input cursor block.
#include <gtest/gtest.h>

#include <string>

#include "console/screen/font.h"
#include "console/screen/screen.h"
#include "console/testing/screen_text.h"

namespace zc {
namespace {

// Pads to a full row, so it can be compared with screen_row_text, which returns the row's whole
// width.
std::string padded(const std::string& text, int width = 80) { return text + std::string(width - text.size(), ' '); }

struct Cursor {
    int row, col;
    // held means the cursor sits on the last column it just filled; the next character starts a
    // new row.
    bool held;
};

void expect_cursor(const Screen& s, Cursor want) {
    EXPECT_EQ(s.cursor_row(), want.row);
    EXPECT_EQ(s.cursor_col(), want.col);
    EXPECT_EQ(s.cursor_held(), want.held);
}

TEST(ScreenPrint, CharactersTakeTheCurrentColoursAndTheCursorMoves) {
    Screen s;
    s.print("Hi", false, true);
    s.color(14, 1);
    // The line end after "!" moves the cursor to row 2, column 1.
    s.print("!", true, true);
    EXPECT_EQ(s.cell(1, 1), (Cell{'H', 7, 0}));
    EXPECT_EQ(s.cell(1, 2), (Cell{'i', 7, 0}));
    EXPECT_EQ(s.cell(1, 3), (Cell{'!', 14, 1}));
    // Cells never printed keep the blank in 7 on 0.
    EXPECT_EQ(s.cell(1, 4), (Cell{' ', 7, 0}));
    expect_cursor(s, {2, 1, false});
}

TEST(ScreenPrint, BytesAreDrawnAsTheirGlyphCodes) {
    Screen s;
    // The length-3 constructor keeps the NUL that would otherwise end the literal.
    s.print(std::string("\x00\x01\xff", 3), false, true);
    EXPECT_EQ(s.cell(1, 1).ch, 0);
    EXPECT_EQ(s.cell(1, 2).ch, 1);
    // 0xff reads back as 255, so Cell::ch holds bytes unsigned.
    EXPECT_EQ(s.cell(1, 3).ch, 255);
}

// How a sequence of prints moves the cursor across rows.
struct Step {
    std::string text;
    // line_end and fit are the second and third arguments to print.
    bool line_end, fit;
};
struct FlowCase {
    const char* name;
    int locate_col;
    std::vector<Step> steps;
    Cursor after;
    std::vector<std::pair<int, std::string>> rows;  // row, its text up to the end
};

TEST(ScreenPrint, FitHeldCursorAndLineEnds) {
    const std::string a79(79, 'a'), a80(80, 'a'), b10(10, 'b');
    // E.g. the first case: six characters from column 76 would need columns 76 to 81, so the fit
    // step moves them to row 2, where they end at column 7; from column 75 they fill columns 75 to
    // 80 exactly and the cursor holds. A text longer than a row still moves once, then fills row 2
    // and wraps "c" to row 3.
    const FlowCase cases[] = {
        {"text that does not fit moves to a new row first",
         76,
         {{"123456", false, true}},
         {2, 7, false},
         {{1, ""}, {2, "123456"}}},
        {"text that just fits stays, held on the last column",
         75,
         {{"123456", false, true}},
         {1, 80, true},
         {{1, std::string(74, ' ') + "123456"}, {2, ""}}},
        {"text longer than a row moves to a new row first, then wraps",
         5,
         {{a80 + "c", false, true}},
         {3, 2, false},
         {{1, ""}, {2, a80}, {3, "c"}}},
        {"without the fit step the text wraps",
         78,
         {{"12345", false, false}},
         {2, 3, false},
         {{1, std::string(77, ' ') + "123"}, {2, "45"}}},
        {"no fit step from column 1: a long text wraps",
         1,
         {{a80 + b10, false, true}},
         {2, 11, false},
         {{1, a80}, {2, b10}}},
        {"held cursor then a line end is a single break",
         1,
         {{a80, false, true}, {"", true, true}, {"x", false, true}},
         {2, 2, false},
         {{1, a80}, {2, "x"}}},
        {"a full row with its line end is a single break",
         1,
         {{a80, true, true}, {"x", false, true}},
         {2, 2, false},
         {{1, a80}, {2, "x"}}},
        {"held cursor: the next text starts on a new row",
         1,
         {{a80, false, true}, {"xy", false, true}},
         {2, 3, false},
         {{1, a80}, {2, "xy"}}},
        {"held cursor: an empty text keeps it held",
         1,
         {{a80, false, true}, {"", false, true}},
         {1, 80, true},
         {{1, a80}, {2, ""}}},
        {"held cursor, fit step off: still a new row",
         1,
         {{a79 + "z", false, false}, {"q", false, false}},
         {2, 2, false},
         {{1, a79 + "z"}, {2, "q"}}},
        {"empty text with a line end", 10, {{"", true, true}}, {2, 1, false}, {{1, ""}}},
        {"two line ends are two breaks", 1, {{"x", true, true}, {"", true, true}}, {3, 1, false}, {{1, "x"}, {2, ""}}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        ASSERT_EQ(s.locate(1, c.locate_col), ERR_NONE);
        for (const Step& st : c.steps) s.print(st.text, st.line_end, st.fit);
        expect_cursor(s, c.after);
        // Each listed row is compared padded to 80 columns, so trailing cells must be blank.
        for (const auto& [row, text] : c.rows) EXPECT_EQ(screen_row_text(s, row), padded(text)) << "row " << row;
    }
}

TEST(ScreenPrint, ScrollingMovesRowsUpAndBlanksTheFreedRowInCurrentColours) {
    Screen s;
    for (int r = 1; r <= 24; ++r) {
        s.locate(r, 1);
        s.print("row" + std::to_string(r), false, true);
    }
    // Row 25 is outside the scroll region, so the scroll below must leave "bottom" where it is.
    s.locate(25, 1);
    s.print("bottom", false, true);
    s.locate(24, 1);
    // Set before the scrolling print so the freed row shows whether it is blanked in the current
    // colours.
    s.color(2, 4);
    s.print("more", true, true);  // the line end from row 24 scrolls
    // The line end from row 24, the region's last row, scrolls rows 1 to 24 up one and leaves the
    // cursor at the start of row 24.
    expect_cursor(s, {24, 1, false});
    EXPECT_EQ(screen_row_text(s, 1), padded("row2"));
    EXPECT_EQ(screen_row_text(s, 22), padded("row23"));
    // "more" overwrote the first four cells of "row24" on row 24 before moving up, so its "4"
    // remains.
    EXPECT_EQ(screen_row_text(s, 23), padded("more4"));  // over "row24"
    EXPECT_EQ(s.cell(23, 1), (Cell{'m', 2, 4}));
    EXPECT_EQ(s.cell(23, 5), (Cell{'4', 7, 0}));  // moved up as it was
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.cell(24, c), (Cell{' ', 2, 4})) << c;
    EXPECT_EQ(screen_row_text(s, 25), padded("bottom"));
    EXPECT_EQ(s.cell(25, 1), (Cell{'b', 7, 0}));
}

TEST(ScreenPrint, LongTextScrollsRowByRow) {
    Screen s;
    s.locate(24, 1);
    // 161 characters from row 24: the a's fill it, the b's scroll it up and fill it again, and "c"
    // scrolls once more, ending at column 2.
    s.print(std::string(80, 'a') + std::string(80, 'b') + "c", false, true);
    expect_cursor(s, {24, 2, false});
    EXPECT_EQ(screen_row_text(s, 22), std::string(80, 'a'));
    EXPECT_EQ(screen_row_text(s, 23), std::string(80, 'b'));
    EXPECT_EQ(screen_row_text(s, 24), padded("c"));
    // Row 25 is outside the region, so neither scroll touches it.
    EXPECT_EQ(screen_row_text(s, 25), padded(""));
}

// On the bottom row, outside the scrolling region, a line end scrolls the
// region like any move below it and leaves the cursor on the region's last
// row; the bottom row keeps its text.
TEST(ScreenPrint, LineEndOnTheBottomRowScrollsTheRegionAndMovesIntoIt) {
    Screen s;
    s.print("top", false, true);
    s.locate(24, 1);
    s.print("above", false, true);
    s.locate(25, 1);
    s.print("Press any key", true, true);
    expect_cursor(s, {24, 1, false});
    EXPECT_EQ(screen_row_text(s, 23), padded("above"));
    EXPECT_EQ(screen_row_text(s, 24), padded(""));
    EXPECT_EQ(screen_row_text(s, 25), padded("Press any key"));
    // Row 1's "top" has scrolled away.
    EXPECT_EQ(screen_row_text(s, 1), padded(""));
    s.print("next", false, true);
    // Later text goes on the region's last row while the bottom row keeps its line.
    EXPECT_EQ(screen_row_text(s, 24), padded("next"));
    EXPECT_EQ(screen_row_text(s, 25), padded("Press any key"));
}

// The same move when a text fills the bottom row to its last column and
// more follows, on a text and on a graphics screen.
TEST(ScreenPrint, TextRunningOffTheBottomRowContinuesOnTheRegionsLastRow) {
    for (int mode : {0, 12}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Screen s;
        s.select_mode(mode);
        // The bottom row is 25 in mode 0 and 30 in mode 12.
        const int bottom = s.rows();
        s.locate(bottom - 1, 1);
        s.print("above", false, true);
        s.locate(bottom, 1);
        // With the fit step off, the text starts at column 1 of the bottom row: 80 z's fill it and
        // "tail" goes on after the region scrolls.
        s.print(std::string(80, 'z') + "tail", false, false);
        expect_cursor(s, {bottom - 1, 5, false});
        EXPECT_EQ(screen_row_text(s, bottom - 2), padded("above"));
        EXPECT_EQ(screen_row_text(s, bottom - 1), padded("tail"));
        EXPECT_EQ(screen_row_text(s, bottom), std::string(80, 'z'));
    }
}

TEST(ScreenPrint, FortyColumnTextScreenWrapsAtColumnForty) {
    Screen s;
    s.select_mode(13);
    s.select_mode(0);
    s.locate(1, 38);
    // "abcd" from column 38 would need columns 38 to 41 of the 40, so the fit step moves it whole
    // to row 2.
    s.print("abcd", false, true);
    expect_cursor(s, {2, 5, false});
    EXPECT_EQ(screen_row_text(s, 2), padded("abcd", 40));
}

// Expect the cell at row, col to hold the glyph of ch in fg on bg.
void expect_glyph_cell(const Screen& s, int row, int col, uint8_t ch, int fg, int bg) {
    // One byte per glyph row for this cell height; bit 7 (0x80) is the leftmost pixel.
    const uint8_t* g = glyph(s.cell_h(), ch);
    for (int y = 0; y < s.cell_h(); ++y)
        for (int x = 0; x < s.cell_w(); ++x) {
            // A set bit must show fg and a clear bit bg, so a cell's background pixels are checked
            // as well.
            const int want = (g[y] & (0x80 >> x)) ? fg : bg;
            ASSERT_EQ(s.pixel((col - 1) * s.cell_w() + x, (row - 1) * s.cell_h() + y), want)
                << "cell " << row << "," << col << " pixel " << x << "," << y;
        }
}

TEST(ScreenPrint, GraphicsCharactersFillTheirWholeCell) {
    for (int mode : {1, 2, 7, 8, 9, 11, 12, 13}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Screen s;
        s.select_mode(mode);
        // Paint under the cells so the background has to be drawn too.
        for (int y = 0; y < s.cell_h(); ++y)
            for (int x = 0; x < 3 * s.cell_w(); ++x) s.set_pixel(x, y, 1);
        s.print("A", false, true);
        // Taken before any color() call, since 'A' was printed in the starting colours.
        const int fg_a = s.fg();
        // Mode 11 has only two colours, so it gets 0 on 1; modes 12 and 13 get 3 on 2; the other
        // modes keep their starting colours.
        if (mode == 11) s.color(0, 1);
        if (mode >= 12) s.color(3, 2);
        s.print(std::string("\xdb", 1) + "g", false, true);
        const int fg = s.fg();
        // 'A' keeps its own colours over the painted pixels: later colours do not redraw it.
        expect_glyph_cell(s, 1, 1, 'A', fg_a, 0);
        expect_glyph_cell(s, 1, 2, 0xdb, fg, s.bg());
        expect_glyph_cell(s, 1, 3, 'g', fg, s.bg());
    }
}

TEST(ScreenPrint, GraphicsScrollBlanksTheFreedRowInTheBackground) {
    Screen s;
    s.select_mode(12);  // 80 x 30 cells of 8 x 16
    s.locate(2, 1);
    s.print("second", false, true);
    s.locate(30, 1);
    s.print("bottom", false, true);
    s.color(5, 6);
    s.locate(29, 1);
    // An empty text with a line end from row 29, the region's last row in mode 12, scrolls the
    // region.
    s.print("", true, true);
    expect_cursor(s, {29, 1, false});
    // 15 is mode 12's starting foreground, which "second" was printed in.
    expect_glyph_cell(s, 1, 1, 's', 15, 0);  // row 2 moved to row 1
    // The freed row 29 spans pixel rows 28 × 16 to 29 × 16 − 1 and is filled with the new
    // background 6.
    for (int y = 28 * 16; y < 29 * 16; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(s.pixel(x, y), 6) << x << "," << y;
    // Row 30 is outside the region and keeps its text.
    expect_glyph_cell(s, 30, 1, 'b', 15, 0);
}

TEST(ScreenPrint, ClearAndLocate) {
    Screen s;
    // 80 characters leave the cursor held, so the cls below must release it.
    s.print(std::string(80, 'a'), false, true);
    ASSERT_TRUE(s.cursor_held());
    s.color(3, 5);
    s.cls();
    expect_cursor(s, {1, 1, false});
    // Samples column 40 of every row.
    for (int r = 1; r <= 25; ++r) ASSERT_EQ(s.cell(r, 40), (Cell{' ', 3, 5}));

    const struct {
        int row, col, err;
    } places[] = {
        {1, 1, ERR_NONE},
        {25, 80, ERR_NONE},
        {0, 1, ERR_ILLEGAL_FUNCTION_CALL},
        {1, 0, ERR_ILLEGAL_FUNCTION_CALL},
        {26, 1, ERR_ILLEGAL_FUNCTION_CALL},
        {1, 81, ERR_ILLEGAL_FUNCTION_CALL},
        {-5, -5, ERR_ILLEGAL_FUNCTION_CALL},
    };
    for (auto p : places) {
        Screen t;
        // Starting at (3,4) shows that a refused place leaves the cursor where it was.
        t.locate(3, 4);
        EXPECT_EQ(t.locate(p.row, p.col), p.err) << p.row << "," << p.col;
        expect_cursor(t, p.err ? Cursor{3, 4, false} : Cursor{p.row, p.col, false});
    }

    Screen g;
    g.select_mode(9);
    g.color(15, 3);
    g.print("x", false, true);
    // In mode 9 the background value recolours entry 0 instead of setting bg, so cls still fills
    // with index 0.
    g.cls();
    for (int y = 0; y < 350; y += 7)
        for (int x = 0; x < 640; x += 5) ASSERT_EQ(g.pixel(x, y), 0);
    // Mode 9 has the same 25 by 80 grid as the text screen.
    EXPECT_EQ(g.locate(25, 80), ERR_NONE);
    EXPECT_EQ(g.locate(26, 1), ERR_ILLEGAL_FUNCTION_CALL);
}

TEST(ScreenPrint, LocateReleasesAHeldCursor) {
    Screen s;
    s.print(std::string(80, 'a'), false, true);
    // locate onto the last column releases the hold, so "b" overwrites column 80 instead of
    // starting row 2, and the cursor is then held again.
    s.locate(1, 80);
    s.print("b", false, true);
    EXPECT_EQ(screen_row_text(s, 1), std::string(79, 'a') + "b");
    expect_cursor(s, {1, 80, true});
}

TEST(ScreenPrint, InvertingACellTwiceRestoresIt) {
    Screen s;
    s.select_mode(9);
    // With mode 9's 8 × 14 cells, cell (3,5) spans x 32 to 39 and y 28 to 41, the ranges checked
    // below.
    s.locate(3, 5);
    s.print("Q", false, true);
    const Screen before = s;
    // XOR with 15 flips each of the four bits of a 16-colour index, so a second call restores it.
    s.invert_cell(3, 5);
    for (int y = 28; y < 42; ++y)
        for (int x = 32; x < 40; ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y) ^ 15) << x << "," << y;
    // Pixels just left and right of the cell stay 0.
    EXPECT_EQ(s.pixel(31, 28), 0);
    EXPECT_EQ(s.pixel(40, 28), 0);
    s.invert_cell(3, 5);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y));

    Screen t;  // the text screen shows its own cursor instead
    const uint64_t v = t.version();
    t.invert_cell(1, 1);
    // On the text screen invert_cell does not change the version.
    EXPECT_EQ(t.version(), v);
    t.set_text_cursor_visible(true);
    EXPECT_TRUE(t.text_cursor_visible());
    EXPECT_GT(t.version(), v);
}

TEST(ScreenPrint, EveryChangeBumpsTheVersion) {
    Screen s;
    uint64_t v = s.version();
    // Reports whether the version rose since the last call, then records the new value for the
    // next one.
    auto changed = [&] {
        const bool bumped = s.version() > v;
        v = s.version();
        return bumped;
    };
    s.print("a", false, true);
    EXPECT_TRUE(changed());
    s.print("", true, true);
    EXPECT_TRUE(changed());
    s.locate(4, 4);
    EXPECT_TRUE(changed());
    s.cls();
    EXPECT_TRUE(changed());
    s.color(2, 2);
    EXPECT_TRUE(changed());
    s.print("", false, true);
    // An empty print without a line end is the one call here that must not change the version.
    EXPECT_FALSE(changed());
    s.select_mode(13);
    EXPECT_TRUE(changed());
    s.set_pixel(1, 1, 4);
    EXPECT_TRUE(changed());
    s.line(0, 0, 10, 10, std::nullopt, false);
    EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace zc
