/*
 * Checks that zc::render turns a Screen into 32-bit pixels. Text cells must show font glyphs in
 * their foreground and background palette colours, blinking characters go blank in the off phase,
 * and the text cursor appears as an underline. Graphics pixels must show their palette entry, and
 * no pixel is written past the screen width inside the pitch. Frame renders into a buffer
 * pre-filled with a marker. expect_cell rebuilds each cell's expected pixels from zc::glyph and
 * compares them one by one.
 */
#include "console/screen/renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen/font.h"
#include "console/screen/screen.h"

namespace {

// Marker filling every pixel before rendering, so any pixel the renderer leaves alone can be
// spotted.
constexpr uint32_t UNTOUCHED = 0xDEADBEEF;

// A rendered frame with a few spare pixels at the end of every row, to show
// that the renderer keeps to the pitch and the screen's width.
struct Frame {
    int pitch;
    std::vector<uint32_t> px;

    Frame(const zc::Screen& s, bool blink_on)
        : pitch(s.width() + 7), px(static_cast<size_t>(pitch) * s.height(), UNTOUCHED) {
        zc::render(s, px.data(), pitch, blink_on);
    }
    // x may run up to pitch - 1, which lets tests read the spare pixels.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * pitch + x]; }
};

// Compares one text cell with its glyph in `fg` over `bg`, glyph columns
// `scale` pixels wide, and the last `cursor_rows` rows solid in `fg`.
void expect_cell(const Frame& f, const zc::Screen& s, int row, int col, uint8_t code, uint32_t fg, uint32_t bg,
                 int cursor_rows = 0) {
    // scale is 1 for 8-pixel cells and 2 for 16-pixel cells; the cell height also selects the
    // font.
    const int cw = s.cell_w(), ch = s.cell_h(), scale = cw / 8;
    const uint8_t* g = zc::glyph(ch, code);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            // Glyph bits run from the most significant bit: with scale 2, x = 10 tests 0x80 >> 5 =
            // 0x04. The last cursor_rows rows are forced on.
            const bool on = y >= ch - cursor_rows || (g[y] & (0x80 >> (x / scale)));
            // Rows and columns are 1-based, so cell (1,1) starts at pixel (0,0).
            ASSERT_EQ(f.at((col - 1) * cw + x, (row - 1) * ch + y), on ? fg : bg)
                << "cell " << row << "," << col << " pixel " << x << "," << y;
        }
}

TEST(Renderer, TextCellShowsGlyphInItsColours) {
    zc::Screen s;
    ASSERT_EQ(s.color(14u, 1u), zc::ERR_NONE);
    s.print("A", false, false);
    ASSERT_EQ(s.color(7u, 12u), zc::ERR_NONE);  // background 12 shows as 4
    s.print("g", false, false);

    const Frame f(s, true);
    expect_cell(f, s, 1, 1, 'A', s.palette_rgb(14), s.palette_rgb(1));
    expect_cell(f, s, 1, 2, 'g', s.palette_rgb(7), s.palette_rgb(4));
    // A cell never printed to is drawn as a blank in colour 7 on 0.
    expect_cell(f, s, 25, 80, ' ', s.palette_rgb(7), s.palette_rgb(0));
    EXPECT_NE(s.palette_rgb(14), s.palette_rgb(1));
    // The spare columns width to pitch - 1 must be left as they were on every row.
    for (int y = 0; y < s.height(); ++y)
        for (int x = s.width(); x < f.pitch; ++x) ASSERT_EQ(f.at(x, y), UNTOUCHED) << y;
}

TEST(Renderer, BlinkingCharactersVanishInTheOffPhase) {
    zc::Screen s;
    // A foreground of 16 + 12 draws in colour 12 and blinks.
    ASSERT_EQ(s.color(16u + 12u, 2u), zc::ERR_NONE);
    s.print("X", false, false);
    ASSERT_EQ(s.color(31u, 0u), zc::ERR_NONE);
    s.print("\xDB", false, false);  // full block: blinks as a whole cell
    ASSERT_EQ(s.color(10u, 2u), zc::ERR_NONE);
    s.print("Y", false, false);

    const Frame on(s, true), off(s, false);
    expect_cell(on, s, 1, 1, 'X', s.palette_rgb(12), s.palette_rgb(2));
    // In the off phase only the background remains.
    expect_cell(off, s, 1, 1, ' ', s.palette_rgb(12), s.palette_rgb(2));
    expect_cell(on, s, 1, 2, 0xDB, s.palette_rgb(15), s.palette_rgb(0));
    expect_cell(off, s, 1, 2, ' ', s.palette_rgb(15), s.palette_rgb(0));
    // Characters that do not blink look the same in both phases.
    expect_cell(on, s, 1, 3, 'Y', s.palette_rgb(10), s.palette_rgb(2));
    expect_cell(off, s, 1, 3, 'Y', s.palette_rgb(10), s.palette_rgb(2));
}

TEST(Renderer, FortyColumnTextDrawsEachGlyphColumnTwice) {
    zc::Screen s;
    s.select_mode(13);
    s.select_mode(0);
    ASSERT_EQ(s.cols(), 40);
    ASSERT_EQ(s.cell_w(), 16);
    ASSERT_EQ(s.width(), 640);
    // Row first, then column: the two characters fill the last two cells of the bottom row.
    s.locate(25, 39);
    s.print("Wm", false, false);

    const Frame f(s, true);
    expect_cell(f, s, 25, 39, 'W', s.palette_rgb(7), s.palette_rgb(0));
    expect_cell(f, s, 25, 40, 'm', s.palette_rgb(7), s.palette_rgb(0));
}

TEST(Renderer, TextCursorIsAnUnderlineInTheCellsColour) {
    zc::Screen s;
    s.locate(3, 5);
    ASSERT_EQ(s.color(10u, 1u), zc::ERR_NONE);
    s.print("a", false, false);
    // Going back onto the printed cell and changing the colour shows that the underline takes the
    // colour stored in the cell.
    s.locate(3, 5);
    ASSERT_EQ(s.color(11u, 1u), zc::ERR_NONE);  // the cell's colour counts, not the next print's
    s.set_text_cursor_visible(true);

    const Frame on(s, true), off(s, false);
    // Two underline rows in the on phase; the off phase hides the cursor entirely.
    expect_cell(on, s, 3, 5, 'a', s.palette_rgb(10), s.palette_rgb(1), 2);
    expect_cell(off, s, 3, 5, 'a', s.palette_rgb(10), s.palette_rgb(1));
    expect_cell(on, s, 3, 6, ' ', s.palette_rgb(7), s.palette_rgb(0));

    s.set_text_cursor_visible(false);
    // A hidden cursor draws no underline even in the on phase.
    expect_cell(Frame(s, true), s, 3, 5, 'a', s.palette_rgb(10), s.palette_rgb(1));
}

TEST(Renderer, CursorHeldAfterTheLastColumnStaysOnIt) {
    for (int forty : {0, 1}) {
        SCOPED_TRACE(forty ? "40 columns" : "80 columns");
        zc::Screen s;
        if (forty) s.select_mode(7), s.select_mode(0);
        ASSERT_EQ(s.color(13u, 0u), zc::ERR_NONE);
        s.locate(2, 1);
        // Printing exactly one row's worth of characters leaves the cursor held on the last column
        // rather than moved to the next row.
        s.print(std::string(static_cast<size_t>(s.cols()), 'x'), false, false);
        ASSERT_TRUE(s.cursor_held());
        s.set_text_cursor_visible(true);

        const Frame f(s, true);
        // The underline stays in the last column of row 2 and does not appear at row 3, column 1.
        expect_cell(f, s, 2, s.cols(), 'x', s.palette_rgb(13), s.palette_rgb(0), 2);
        expect_cell(f, s, 2, s.cols() - 1, 'x', s.palette_rgb(13), s.palette_rgb(0));
        expect_cell(f, s, 3, 1, ' ', s.palette_rgb(7), s.palette_rgb(0));
    }
}

TEST(Renderer, GraphicsPixelsShowTheirPaletteEntry) {
    for (int mode : {1, 2, 7, 8, 9, 11, 12, 13}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        zc::Screen s;
        s.select_mode(mode);
        // The top entry, but 200 on the 256-colour screen, whose last entries are black.
        const int last = s.palette_size() == 256 ? 200 : s.palette_size() - 1;
        s.set_pixel(0, 0, static_cast<uint8_t>(last));
        // The opposite corner and an inner point check that the whole pixel area is addressed
        // correctly.
        s.set_pixel(s.width() - 1, s.height() - 1, 1);
        s.set_pixel(s.width() / 2, s.height() / 3, static_cast<uint8_t>(last / 2));

        const Frame f(s, true);
        EXPECT_EQ(f.at(0, 0), s.palette_rgb(last));
        EXPECT_EQ(f.at(s.width() - 1, s.height() - 1), s.palette_rgb(1));
        EXPECT_EQ(f.at(s.width() / 2, s.height() / 3), s.palette_rgb(last / 2));
        // A pixel that was never set shows entry 0.
        EXPECT_EQ(f.at(1, 0), s.palette_rgb(0));
        EXPECT_NE(s.palette_rgb(last), s.palette_rgb(0));
        // x equal to the width is the first spare pixel of row 0.
        EXPECT_EQ(f.at(s.width(), 0), UNTOUCHED);
    }
}

TEST(Renderer, PaletteChangeRecoloursWhatIsAlreadyDrawn) {
    zc::Screen s;
    s.select_mode(9);
    s.set_pixel(100, 100, 5);
    // Rendered before the palette change, for comparison afterwards.
    const uint32_t before = Frame(s, true).at(0, 0);
    EXPECT_EQ(before, s.palette_rgb(0));

    ASSERT_EQ(s.color(14u, 1u), zc::ERR_NONE);  // entry 0 takes colour 1 of 64
    const Frame after(s, true);
    EXPECT_EQ(after.at(0, 0), zc::palette64()[1]);
    EXPECT_NE(after.at(0, 0), before);
    // Entries other than 0 keep their colour.
    EXPECT_EQ(after.at(100, 100), s.palette_rgb(5));
}

TEST(Renderer, GraphicsTextIsDrawnFromItsCellPixels) {
    zc::Screen s;
    s.select_mode(12);
    ASSERT_EQ(s.color(9u, 0u), zc::ERR_NONE);
    s.print("Q", false, false);
    // Graphics screens show no text cursor and nothing blinks.
    s.set_text_cursor_visible(true);
    // The output must be identical in both blink phases.
    for (bool blink : {true, false}) expect_cell(Frame(s, blink), s, 1, 1, 'Q', s.palette_rgb(9), s.palette_rgb(0));
}

TEST(Renderer, TheBlinkMattersExactlyWhereThePhasesDrawDifferently) {
    struct Case {
        const char* what;
        std::vector<int> modes;  // selected in this order
        uint32_t foreground;
        bool cursor;
    };
    const Case cases[] = {
        {"plain text", {0}, 7, false},
        {"the text cursor", {0}, 7, true},
        {"a blinking character", {0}, 16 + 7, false},
        {"a blinking character on 40 columns", {13, 0}, 16 + 14, false},
        {"graphics with the cursor asked for", {12}, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zc::Screen s;
        for (int mode : c.modes) ASSERT_EQ(s.select_mode(mode), zc::ERR_NONE);
        ASSERT_EQ(s.color(c.foreground, std::nullopt), zc::ERR_NONE);
        s.print("Z", false, false);
        s.set_text_cursor_visible(c.cursor);
        // Whole buffers are compared; the spare pixels hold UNTOUCHED in both, so only drawn
        // pixels can differ.
        const bool differ = Frame(s, true).px != Frame(s, false).px;
        // shows_blink must be true exactly when the two phases render differently.
        EXPECT_EQ(zc::shows_blink(s), differ);
    }
}

}  // namespace
