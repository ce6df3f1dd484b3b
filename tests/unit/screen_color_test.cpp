// The colour command in each mode: the ranges it accepts, what each value
// changes, and that a refused pair changes nothing at all.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "console/screen/screen.h"

namespace zc {
namespace {

// 4294967295 is 2^32 − 1, the bit pattern of -1 in a 32-bit unsigned value, so the cases can check
// how each mode treats a negative argument that reaches color() unsigned.
constexpr uint32_t MINUS_ONE = 4294967295u;  // -1 as it arrives

// Reads all 256 entries whatever the mode's palette_size, so comparing two snapshots catches a
// change anywhere, including entries the mode does not show.
std::array<uint32_t, 256> palette_of(const Screen& s) {
    std::array<uint32_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = s.palette_rgb(i);
    return p;
}

// Accepted and refused pairs at the edges of every mode's ranges.
struct RangeCase {
    int mode;
    uint32_t fg, bg;
    bool accepted;
};

// Each mode gets pairs on both sides of its limits, e.g. mode 9 takes foreground 15 and background
// 63 but refuses 64. Mode 1 accepts MINUS_ONE and 4294967294 as its second value, while modes 0
// and 13 refuse MINUS_ONE as the first.
const RangeCase kRanges[] = {
    {0, 31, 15, true},   {0, 32, 0, false},   {0, 0, 16, false},         {0, MINUS_ONE, 0, false},
    {1, 15, 0, true},    {1, 16, 1, false},   {1, 0, MINUS_ONE, true},   {1, 0, 4294967294u, true},
    {2, 1, 15, true},    {2, 2, 0, false},    {2, 0, 16, false},         {7, 15, 15, true},
    {7, 16, 0, false},   {7, 0, 16, false},   {8, 15, 15, true},         {8, 16, 0, false},
    {8, 0, 16, false},   {9, 15, 63, true},   {9, 14, 1, true},          {9, 15, 64, false},
    {9, 16, 0, false},   {11, 1, 1, true},    {11, 2, 0, false},         {11, 0, 2, false},
    {12, 15, 15, true},  {12, 16, 0, false},  {12, 0, 16, false},        {13, 255, 255, true},
    {13, 256, 0, false}, {13, 0, 256, false}, {13, MINUS_ONE, 0, false},
};

TEST(ScreenColor, RangesOfEachMode) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ": " << c.fg << ", " << c.bg);
        // A fresh Screen per case, so no earlier case's colours or palette carry over.
        Screen s;
        s.select_mode(c.mode);
        // Puts drawn content on the screen so the copy below has something a refused call could
        // disturb.
        s.print("ab", false, true);
        // Screen is copyable; this copy is the snapshot every later check compares with.
        const Screen before = s;
        const int err = s.color(c.fg, c.bg);
        if (c.accepted) {
            EXPECT_EQ(err, ERR_NONE);
            // The version is checked rather than each field because which of fg, bg or the palette
            // an accepted pair changes differs from mode to mode.
            EXPECT_GT(s.version(), before.version());
        } else {
            // Refused: not even the valid value beside the bad one applies.
            EXPECT_EQ(err, ERR_ILLEGAL_FUNCTION_CALL);
            EXPECT_EQ(s.version(), before.version());
            EXPECT_EQ(s.fg(), before.fg());
            EXPECT_EQ(s.bg(), before.bg());
            // The palette comparison covers the modes whose background value goes into a palette
            // entry rather than into bg.
            EXPECT_EQ(palette_of(s), palette_of(before));
        }
    }
}

TEST(ScreenColor, TextScreenColoursApplyToWhatIsPrintedNext) {
    Screen s;
    s.print("old", false, true);
    ASSERT_EQ(s.color(31, 15), ERR_NONE);
    EXPECT_EQ(s.fg(), 31);  // 15, blinking
    EXPECT_EQ(s.bg(), 7);   // only the low three bits count
    // The cell printed before color() keeps its old 7 on 0; new colours apply only to later
    // output.
    EXPECT_EQ(s.cell(1, 1), (Cell{'o', 7, 0}));
    s.print("new", false, true);
    EXPECT_EQ(s.cell(1, 4), (Cell{'n', 31, 7}));
    s.cls();
    // cls fills every cell, from (1,1) to (25,80), with a blank in the current colours.
    EXPECT_EQ(s.cell(1, 1), (Cell{' ', 31, 7}));
    EXPECT_EQ(s.cell(25, 80), (Cell{' ', 31, 7}));
    // On the text screen color() leaves the palette alone: entries 0 to 15 still match the
    // 256-colour table.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.palette_rgb(i), palette256()[i]);
}

TEST(ScreenColor, ModeNineRecoloursTheWholeBackgroundFromSixtyFourColours) {
    Screen s;
    s.select_mode(9);
    s.print("A", false, true);
    const Screen before = s;
    ASSERT_EQ(s.color(14, 1), ERR_NONE);
    EXPECT_EQ(s.fg(), 14);
    // In mode 9 the second value picks a colour from the 64-colour table for palette entry 0, and
    // bg itself stays index 0.
    EXPECT_EQ(s.bg(), 0);
    EXPECT_EQ(s.palette_rgb(0), palette64()[1]);
    // Only entry 0 is replaced; entries 1 to 15 keep their colours.
    for (int i = 1; i < 16; ++i) EXPECT_EQ(s.palette_rgb(i), before.palette_rgb(i));
    // Pixels keep their indices: the cell behind "A" shows the new entry 0.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y));
    // 64 is one past the end of the 64-colour table, so the pair is refused and fg and entry 0
    // keep the accepted call's values.
    EXPECT_EQ(s.color(15, 64), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(s.fg(), 14);
    EXPECT_EQ(s.palette_rgb(0), palette64()[1]);
}

TEST(ScreenColor, ModeOneSetsBackgroundAndPaletteNeverTheForeground) {
    const auto& vga = palette256();
    Screen s;
    s.select_mode(1);
    ASSERT_EQ(s.color(2, 0), ERR_NONE);
    // fg stays at mode 1's starting 3: the first value never sets the foreground here.
    EXPECT_EQ(s.fg(), 3);
    EXPECT_EQ(s.bg(), 0);
    // The first value 2 sets entry 0 to vga[2]; the second value 0 is even and picks the palette
    // whose entries 1 to 3 are vga 2, 4 and 6.
    EXPECT_EQ(s.palette_rgb(0), vga[2]);
    EXPECT_EQ(s.palette_rgb(1), vga[2]);
    EXPECT_EQ(s.palette_rgb(2), vga[4]);
    EXPECT_EQ(s.palette_rgb(3), vga[6]);

    // Foreground 16 is out of range, so the whole call is refused and the palette keeps the even
    // set.
    EXPECT_EQ(s.color(16, 1), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(s.palette_rgb(3), vga[6]);

    ASSERT_EQ(s.color(0, MINUS_ONE), ERR_NONE);  // odd
    // The first value 0 puts vga[0] back in entry 0, and MINUS_ONE, being odd, switches entries 1
    // to 3 to vga 3, 5 and 7.
    EXPECT_EQ(s.palette_rgb(0), vga[0]);
    EXPECT_EQ(s.palette_rgb(1), vga[3]);
    EXPECT_EQ(s.palette_rgb(2), vga[5]);
    EXPECT_EQ(s.palette_rgb(3), vga[7]);
    EXPECT_EQ(s.fg(), 3);
}

TEST(ScreenColor, ForegroundAndPaletteBackgroundModes) {
    const auto& vga = palette256();
    for (int mode : {2, 7, 8}) {
        Screen s;
        s.select_mode(mode);
        // In modes 2, 7 and 8 the first value is the foreground index and the second recolours
        // palette entry 0, so bg stays 0.
        ASSERT_EQ(s.color(0, 9), ERR_NONE) << mode;
        EXPECT_EQ(s.fg(), 0);
        EXPECT_EQ(s.bg(), 0);
        EXPECT_EQ(s.palette_rgb(0), vga[9]);
        // Printing and clearing still use index 0, now showing colour 9.
        s.cls();
        // pixel() returns palette indices, not RGB, so after entry 0 is recoloured a cleared pixel
        // still reads 0.
        EXPECT_EQ(s.pixel(5, 5), 0);
    }
}

TEST(ScreenColor, IndexBackgroundModesLeaveThePaletteAlone) {
    for (int mode : {11, 12, 13}) {
        Screen s;
        s.select_mode(mode);
        s.print("A", false, true);
        const Screen before = s;
        ASSERT_EQ(s.color(1, 1), ERR_NONE) << mode;
        EXPECT_EQ(s.fg(), 1);
        EXPECT_EQ(s.bg(), 1);
        // Modes 11, 12 and 13 take the background as an index into the existing palette, so no
        // entry changes.
        EXPECT_EQ(palette_of(s), palette_of(before));
        // What is on the screen stays; a clear fills with the new background.
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.pixel(x, 0), before.pixel(x, 0));
        s.cls();
        // Samples every 37th row and 13th column instead of reading every pixel.
        for (int y = 0; y < s.height(); y += 37)
            for (int x = 0; x < s.width(); x += 13) ASSERT_EQ(s.pixel(x, y), 1);
    }
    Screen s;
    s.select_mode(13);
    // Mode 13 accepts the top of its 0 to 255 range for both values.
    ASSERT_EQ(s.color(255, 255), ERR_NONE);
    EXPECT_EQ(s.fg(), 255);
    EXPECT_EQ(s.bg(), 255);
}

TEST(ScreenColor, AnOmittedValueIsLeftAsItIs) {
    Screen s;
    s.select_mode(12);
    // std::nullopt leaves that value as it was: bg stays at mode 12's starting 0.
    ASSERT_EQ(s.color(4, std::nullopt), ERR_NONE);
    EXPECT_EQ(s.fg(), 4);
    EXPECT_EQ(s.bg(), 0);
    ASSERT_EQ(s.color(std::nullopt, 6), ERR_NONE);
    EXPECT_EQ(s.fg(), 4);
    EXPECT_EQ(s.bg(), 6);
    // A refused value beside an omitted one still changes nothing.
    EXPECT_EQ(s.color(std::nullopt, 16), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(s.bg(), 6);

    s.select_mode(1);
    ASSERT_EQ(s.color(std::nullopt, 2), ERR_NONE);  // even, entry 0 untouched
    EXPECT_EQ(s.palette_rgb(0), palette256()[0]);
    // Background 2 is even, so entry 1 takes vga[2], the first colour of the even set.
    EXPECT_EQ(s.palette_rgb(1), palette256()[2]);
}

TEST(ScreenColor, ColoursLastUntilAnotherModeIsSelected) {
    Screen s;
    s.select_mode(9);
    // The return value is ignored; the range table shows mode 9 accepts this pair.
    s.color(14, 1);
    // Reselecting the mode already in force keeps both fg and the recoloured entry 0.
    s.select_mode(9);
    EXPECT_EQ(s.fg(), 14);
    EXPECT_EQ(s.palette_rgb(0), palette64()[1]);
    // A different mode resets fg to its own starting value (7 for mode 0) and bg to 0.
    s.select_mode(0);
    EXPECT_EQ(s.fg(), 7);
    EXPECT_EQ(s.bg(), 0);
}

}  // namespace
}  // namespace zc
