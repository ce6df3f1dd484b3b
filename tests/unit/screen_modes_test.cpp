// Screen modes: sizes and defaults after selection, what survives a
// selection, and the palettes each mode starts with.
#include <gtest/gtest.h>

#include "console/screen/screen.h"

namespace zc {
namespace {

// What each mode shows: its window, its text grid, how many colours and the
// foreground it starts with. Mode 0 is the text screen; its character
// cells, like every graphics screen's, tile the window.
struct ModeCase {
    int mode;
    // colours is the expected palette_size, and fg the foreground the mode starts with.
    int width, height, cols, rows, colours, fg;
};

// Text mode's 80 columns hold only when it is not reached from a 40-column mode; the tests below
// adjust for that case.
const ModeCase kModes[] = {
    {0, 640, 400, 80, 25, 16, 7},  {1, 320, 200, 40, 25, 4, 3},    {2, 640, 200, 80, 25, 2, 1},
    {7, 320, 200, 40, 25, 16, 15}, {8, 640, 200, 80, 25, 16, 15},  {9, 640, 350, 80, 25, 16, 15},
    {11, 640, 480, 80, 30, 2, 1},  {12, 640, 480, 80, 30, 16, 15}, {13, 320, 200, 40, 25, 256, 15},
};

// Checks what a newly selected mode must show: the sizes, the starting colours, the cursor at
// (1,1) and not held, the scroll region, and a blank screen, with every text cell ' ' in 7 on 0 or
// every pixel at index 0.
void expect_fresh(const Screen& s, const ModeCase& m) {
    SCOPED_TRACE("mode " + std::to_string(m.mode));
    EXPECT_EQ(s.mode(), m.mode);
    EXPECT_EQ(s.is_text(), m.mode == 0);
    EXPECT_EQ(s.width(), m.width);
    EXPECT_EQ(s.height(), m.height);
    EXPECT_EQ(s.cols(), m.cols);
    EXPECT_EQ(s.rows(), m.rows);
    // Cell size is not in the table; these two checks require the cell grid to cover the window
    // exactly, e.g. mode 9: 80 × 8 = 640 and 25 × 14 = 350.
    EXPECT_EQ(s.cols() * s.cell_w(), s.width());
    EXPECT_EQ(s.rows() * s.cell_h(), s.height());
    EXPECT_EQ(s.palette_size(), m.colours);
    EXPECT_EQ(s.fg(), m.fg);
    EXPECT_EQ(s.bg(), 0);
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_col(), 1);
    EXPECT_FALSE(s.cursor_held());
    EXPECT_EQ(s.scroll_top(), 1);
    // The scroll region ends one row above the bottom, so the bottom row is outside it.
    EXPECT_EQ(s.scroll_bottom(), m.rows - 1);
    if (s.is_text()) {
        for (int r = 1; r <= s.rows(); ++r)
            for (int c = 1; c <= s.cols(); ++c) ASSERT_EQ(s.cell(r, c), (Cell{' ', 7, 0}));
    } else {
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) ASSERT_EQ(s.pixel(x, y), 0) << x << "," << y;
    }
}

TEST(ScreenModes, StartScreenIsTextEightyByTwentyFive) {
    Screen s;
    expect_fresh(s, kModes[0]);
    EXPECT_FALSE(s.text_cursor_visible());
}

TEST(ScreenModes, EachModeSelectedFromEachOtherIsFreshAndBlank) {
    // Every ordered pair of distinct modes: 9 × 8 = 72 selections.
    for (const ModeCase& from : kModes) {
        for (const ModeCase& to : kModes) {
            if (from.mode == to.mode) continue;
            Screen s;
            ASSERT_EQ(s.select_mode(from.mode), ERR_NONE);
            // Leave traces that the new screen must not keep.
            ASSERT_EQ(s.color(1, 1), ERR_NONE);
            s.print("leftover", true, true);
            // Moves the cursor off (1,1), so the new mode has to reset it.
            s.locate(5, 7);
            const uint64_t before = s.version();
            ASSERT_EQ(s.select_mode(to.mode), ERR_NONE);
            EXPECT_GT(s.version(), before);
            ModeCase want = to;
            // Text mode reached from a 40-column mode (1, 7 or 13) keeps 40 columns.
            if (to.mode == 0 && from.cols == 40) want.cols = 40;
            SCOPED_TRACE("from mode " + std::to_string(from.mode));
            expect_fresh(s, want);
        }
    }
}

TEST(ScreenModes, TextScreenAfterFortyColumnScreenHasDoubleWidthCells) {
    for (int forty : {1, 7, 13}) {
        Screen s;
        s.select_mode(forty);
        s.select_mode(0);
        EXPECT_EQ(s.cols(), 40) << forty;
        EXPECT_EQ(s.rows(), 25);
        // 40 columns across the 640-pixel window make each cell 640 / 40 = 16 pixels wide, and 400
        // / 25 = 16 high.
        EXPECT_EQ(s.cell_w(), 16);
        EXPECT_EQ(s.cell_h(), 16);
        EXPECT_EQ(s.width(), 640);
        EXPECT_EQ(s.height(), 400);
        EXPECT_EQ(s.locate(25, 40), ERR_NONE);
        // Column 41 is past the 40-column grid, so locate refuses it.
        EXPECT_EQ(s.locate(1, 41), ERR_ILLEGAL_FUNCTION_CALL);
    }
    // From an 80-column mode, text mode goes back to 80 columns of 8-pixel cells.
    for (int eighty : {2, 8, 9, 11, 12}) {
        Screen s;
        s.select_mode(eighty);
        s.select_mode(0);
        EXPECT_EQ(s.cols(), 80) << eighty;
        EXPECT_EQ(s.cell_w(), 8);
    }
}

TEST(ScreenModes, SelectingTheModeInForceChangesNothing) {
    for (const ModeCase& m : kModes) {
        Screen s;
        s.select_mode(m.mode);
        // Leaves colours and text that a real reselection would wipe.
        s.color(1, 1);
        s.print("keep", false, true);
        const Screen before = s;
        EXPECT_EQ(s.select_mode(m.mode), ERR_NONE);
        // An unchanged version shows that reselecting the mode in force does nothing at all, not
        // even a redraw.
        EXPECT_EQ(s.version(), before.version()) << m.mode;
        EXPECT_EQ(s.fg(), before.fg());
        EXPECT_EQ(s.bg(), before.bg());
        EXPECT_EQ(s.cursor_col(), before.cursor_col());
        EXPECT_EQ(s.cursor_row(), before.cursor_row());
        for (int i = 0; i < 256; ++i) ASSERT_EQ(s.palette_rgb(i), before.palette_rgb(i));
        if (s.is_text()) {
            EXPECT_EQ(s.cell(1, 1).ch, 'k');
        } else {
            // Collects all pixels into one flag, so a difference is reported once per mode instead
            // of once per pixel.
            bool same = true;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x) same = same && s.pixel(x, y) == before.pixel(x, y);
            EXPECT_TRUE(same) << m.mode;
        }
    }
}

TEST(ScreenModes, UnknownModeIsRefusedAndChangesNothing) {
    Screen s;
    s.select_mode(9);
    // Printing one character leaves the cursor at column 2, which every refused call must keep.
    s.print("x", false, true);
    const uint64_t v = s.version();
    // Includes the numbers between valid modes (3 to 6, 10) as well as values below 0 and past
    // 255.
    for (int bad : {-1, 3, 4, 5, 6, 10, 14, 256, 1000}) {
        EXPECT_EQ(s.select_mode(bad), ERR_ILLEGAL_FUNCTION_CALL) << bad;
        EXPECT_EQ(s.mode(), 9);
        EXPECT_EQ(s.version(), v);
        EXPECT_EQ(s.cursor_col(), 2);
    }
}

TEST(ScreenModes, PaletteAfterSelection) {
    const auto& vga = palette256();
    Screen s;
    // The start screen uses the first 16 entries of the 256-colour table.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.palette_rgb(i), vga[i]) << i;

    // Mode 1 starts with the odd set, the same entries color(0, MINUS_ONE) produced in the colour
    // test.
    s.select_mode(1);
    EXPECT_EQ(s.palette_rgb(0), vga[0]);
    EXPECT_EQ(s.palette_rgb(1), vga[3]);
    EXPECT_EQ(s.palette_rgb(2), vga[5]);
    EXPECT_EQ(s.palette_rgb(3), vga[7]);

    // Both two-colour modes start with black at 0 and white at 1.
    for (int bw : {2, 11}) {
        s.select_mode(bw);
        EXPECT_EQ(s.palette_rgb(0), 0x000000u) << bw;
        EXPECT_EQ(s.palette_rgb(1), 0xFFFFFFu) << bw;
    }
    // The EGA screen (9) too starts with these 16 colours, though its
    // background can then take any of 64.
    for (int sixteen : {7, 8, 9, 12}) {
        s.select_mode(sixteen);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(s.palette_rgb(i), vga[i]) << sixteen << ":" << i;
    }

    // Mode 13 starts with the whole 256-colour table.
    s.select_mode(13);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(s.palette_rgb(i), vga[i]) << i;
}

TEST(ScreenModes, SelectionRestoresPaletteTheColourCommandChanged) {
    Screen s;
    s.select_mode(9);
    s.color(14, 1);
    // Passing through another mode discards mode 9's recoloured entry 0, so coming back gives
    // black and the starting fg 15, unlike reselecting mode 9 directly.
    s.select_mode(12);
    s.select_mode(9);
    EXPECT_EQ(s.palette_rgb(0), 0x000000u);
    EXPECT_EQ(s.fg(), 15);
}

TEST(Palettes, SixtyFourColoursFollowTheEgaBitLayout) {
    const auto& p = palette64();
    // bit: 0 blue 2/3, 1 green 2/3, 2 red 2/3, 3 blue 1/3, 4 green 1/3, 5 red 1/3
    const struct {
        int index;
        uint32_t rgb;
    } cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {7, 0xAAAAAA},  {8, 0x000055},  {16, 0x005500},
        {32, 0x550000}, {20, 0xAA5500}, {56, 0x555555}, {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF},
    };
    // Spot checks of the bit layout above, e.g. index 20 sets bits 2 and 4: red at 2/3 plus green
    // at 1/3 gives 0xAA5500.
    for (auto c : cases) EXPECT_EQ(p[c.index], c.rgb) << c.index;
    // Each channel is a sum of 1/3 (0x55) and 2/3 (0xAA), so only four levels can occur.
    for (int i = 0; i < 64; ++i)
        for (int shift : {0, 8, 16}) {
            const uint32_t level = (p[i] >> shift) & 0xFF;
            EXPECT_TRUE(level == 0 || level == 0x55 || level == 0xAA || level == 0xFF) << i;
        }
}

TEST(Palettes, TwoHundredFiftySixColoursHaveTheVgaLayout) {
    const auto& p = palette256();
    const uint32_t cga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                              0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    // The first 16 entries are the 16 colours of the text screen.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], cga[i]) << i;
    // 16 greys from black to white, each lighter than the one before.
    EXPECT_EQ(p[16], 0x000000u);
    EXPECT_EQ(p[31], 0xFFFFFFu);
    for (int i = 16; i < 32; ++i) {
        const uint32_t r = p[i] >> 16, g = (p[i] >> 8) & 0xFF, b = p[i] & 0xFF;
        EXPECT_TRUE(r == g && g == b) << i;
        // With all three channels equal, comparing blue alone orders the greys.
        if (i > 16) { EXPECT_GT(p[i] & 0xFF, p[i - 1] & 0xFF) << i; }
    }
    // The bright, fully saturated ring: blue, magenta, red, yellow, green, cyan.
    EXPECT_EQ(p[32], 0x0000FFu);
    EXPECT_EQ(p[36], 0xFF00FFu);
    EXPECT_EQ(p[40], 0xFF0000u);
    EXPECT_EQ(p[44], 0xFFFF00u);
    EXPECT_EQ(p[48], 0x00FF00u);
    EXPECT_EQ(p[52], 0x00FFFFu);
    // Paler and darker rings repeat the hues: the same channel is strongest.
    for (int ring = 1; ring < 9; ++ring)
        for (int hue : {0, 8, 16}) {
            const uint32_t c = p[32 + 24 * ring + hue];
            // Maps each hue offset to the bit shift of its channel in 0xRRGGBB.
            const int strongest = hue == 0 ? 0 : hue == 8 ? 16 : 8;  // blue, red, green
            for (int shift : {0, 8, 16})
                if (shift != strongest) {
                    EXPECT_GT((c >> strongest) & 0xFF, (c >> shift) & 0xFF) << ring << "," << hue;
                }
        }
    // The last eight entries are black.
    for (int i = 248; i < 256; ++i) EXPECT_EQ(p[i], 0x000000u) << i;
}

}  // namespace
}  // namespace zc
