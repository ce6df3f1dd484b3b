#include "console/screen/font.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kHeights[] = {8, 14, 16};

std::vector<uint8_t> rows_of(int height, uint8_t code) {
    const uint8_t* g = zc::glyph(height, code);
    return std::vector<uint8_t>(g, g + height);
}

bool blank(const std::vector<uint8_t>& rows) {
    for (uint8_t r : rows)
        if (r) return false;
    return true;
}

TEST(Font, BlankCodesAreBlankAndLettersAreNot) {
    for (int h : kHeights) {
        SCOPED_TRACE("height " + std::to_string(h));
        for (int code : {0, 32, 255}) EXPECT_TRUE(blank(rows_of(h, code))) << code;
        for (int code : {int{'A'}, int{'g'}, int{'0'}, 1, 254}) EXPECT_FALSE(blank(rows_of(h, code))) << code;
    }
}

// Each of the other 253 characters has a glyph of its own: a code that came
// out blank or looks like another (a double box line drawn as a single one,
// a solid triangle as an arrow, a Greek letter borrowed from elsewhere)
// shows the wrong character.
TEST(Font, EveryDrawnCodeHasADistinctGlyph) {
    for (int h : kHeights) {
        SCOPED_TRACE("height " + std::to_string(h));
        std::map<std::string, int> seen;
        for (int code = 1; code < 255; ++code) {
            if (code == 32) continue;
            auto rows = rows_of(h, static_cast<uint8_t>(code));
            EXPECT_FALSE(blank(rows)) << "code " << code;
            auto [it, fresh] = seen.emplace(std::string(rows.begin(), rows.end()), code);
            EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code;
        }
    }
}

TEST(Font, BlockElements) {
    for (int h : kHeights) {
        SCOPED_TRACE("height " + std::to_string(h));
        auto full = rows_of(h, 219), lower = rows_of(h, 220), left = rows_of(h, 221), right = rows_of(h, 222),
             upper = rows_of(h, 223);
        int upper_rows = 0;
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(full[y], 0xFF) << "row " << y;
            EXPECT_EQ(left[y], 0xF0) << "row " << y;
            EXPECT_EQ(right[y], 0x0F) << "row " << y;
            // The two half blocks are solid rows that together fill the cell.
            EXPECT_TRUE(upper[y] == 0xFF || upper[y] == 0x00) << "row " << y;
            EXPECT_EQ(upper[y] ^ lower[y], 0xFF) << "row " << y;
            upper_rows += upper[y] == 0xFF;
        }
        EXPECT_EQ(upper[0], 0xFF);
        EXPECT_EQ(lower[h - 1], 0xFF);
        EXPECT_EQ(upper_rows, h / 2);
    }
}

// Box pieces must meet their neighbours: the horizontal line spans the cell
// in one row, the vertical line runs from top to bottom, and the cross has
// both at the same places.
TEST(Font, BoxLinesJoinAcrossCells) {
    for (int h : kHeights) {
        SCOPED_TRACE("height " + std::to_string(h));
        auto horizontal = rows_of(h, 196), vertical = rows_of(h, 179), cross = rows_of(h, 197);
        int line_row = -1;
        for (int y = 0; y < h; ++y) {
            if (horizontal[y] == 0xFF) {
                EXPECT_EQ(line_row, -1) << "second line at row " << y;
                line_row = y;
            } else {
                EXPECT_EQ(horizontal[y], 0) << "row " << y;
            }
            EXPECT_EQ(vertical[y], vertical[0]) << "row " << y;
        }
        ASSERT_NE(line_row, -1);
        EXPECT_NE(vertical[0], 0);
        for (int y = 0; y < h; ++y) EXPECT_EQ(cross[y], y == line_row ? 0xFF : vertical[0]) << "row " << y;
    }
}

TEST(Font, OtherHeightsGetTheTextScreenGlyph) {
    for (int h : {0, 9, 15, 32, -1}) EXPECT_EQ(zc::glyph(h, 'A'), zc::glyph(16, 'A')) << h;
}

}  // namespace
