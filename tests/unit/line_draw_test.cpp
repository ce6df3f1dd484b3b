// Lines: rounding of coordinates, the pixels of a line, clipping that keeps
// the line's course, huge coordinates, boxes and colours on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "console/screen/line_draw.h"
#include "console/screen/rounding.h"
#include "console/screen/screen.h"

namespace zc {
namespace {

using PointSet = std::set<std::pair<int, int>>;

PointSet as_set(const std::vector<Point>& pts) {
    PointSet out;
    for (Point p : pts) out.insert({p.x, p.y});
    return out;
}

// The whole unclipped line, walked one step at a time along its longer axis.
std::vector<Point> unclipped(int x0, int y0, int x1, int y1) {
    std::vector<Point> out;
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    if (n == 0) return {{x0, y0}};
    for (int i = 0; i <= n; ++i) {
        // Exactly halfway between two pixels only happens for an even n;
        // both directions must agree, so the tie is left to the rasteriser
        // and checked separately.
        const double t = static_cast<double>(i) / n;
        out.push_back(
            {static_cast<int>(std::lround(x0 + t * (x1 - x0))), static_cast<int>(std::lround(y0 + t * (y1 - y0)))});
    }
    return out;
}

PointSet on_screen(const std::vector<Point>& pts, int w, int h) {
    PointSet out;
    for (Point p : pts)
        if (p.x >= 0 && p.x < w && p.y >= 0 && p.y < h) out.insert({p.x, p.y});
    return out;
}

PointSet lit_pixels(const Screen& s) {
    PointSet out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != 0) out.insert({x, y});
    return out;
}

TEST(LineDraw, RoundsHalfToEven) {
    const std::pair<double, double> cases[] = {
        {10.5, 10}, {11.5, 12}, {-0.5, 0},    {-1.5, -2}, {0.49999997, 0}, {2.5000001, 3},
        {-2.6, -3}, {7, 7},     {1e20, 1e20}, {-3.5, -4}, {4.5, 4},
    };
    for (auto [in, want] : cases) EXPECT_EQ(round_half_even(in), want) << in;
}

TEST(LineDraw, LinePixelsAreConnectedAndIncludeBothEnds) {
    const int ends[][4] = {{0, 0, 10, 3},  {10, 3, 0, 0}, {5, 5, 5, 12}, {3, 9, 17, 9},
                           {0, 20, 20, 0}, {7, 7, 7, 7},  {2, 1, 9, 30}, {30, 2, 1, 9}};
    for (auto& e : ends) {
        SCOPED_TRACE(testing::Message() << e[0] << "," << e[1] << " - " << e[2] << "," << e[3]);
        const auto pts = rasterise_line(e[0], e[1], e[2], e[3], 64, 64);
        const int n = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
        ASSERT_EQ(static_cast<int>(pts.size()), n + 1);
        const PointSet set = as_set(pts);
        EXPECT_TRUE(set.count({e[0], e[1]}));
        EXPECT_TRUE(set.count({e[2], e[3]}));
        for (size_t i = 1; i < pts.size(); ++i) {
            EXPECT_LE(std::abs(pts[i].x - pts[i - 1].x), 1);
            EXPECT_LE(std::abs(pts[i].y - pts[i - 1].y), 1);
        }
        // Every pixel lies within half a pixel of the true line, measured
        // along the shorter axis.
        const double dx = e[2] - e[0], dy = e[3] - e[1];
        for (Point p : pts) {
            if (n == 0) break;
            const double off = std::abs(dx) >= std::abs(dy) ? p.y - (e[1] + dy * (p.x - e[0]) / dx)
                                                            : p.x - (e[0] + dx * (p.y - e[1]) / dy);
            EXPECT_LE(std::abs(off), 0.5) << p.x << "," << p.y;
        }
    }
}

TEST(LineDraw, BothDirectionsGiveTheSamePixels) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> d(-40, 80);
    for (int k = 0; k < 2000; ++k) {
        const int x0 = d(rng), y0 = d(rng), x1 = d(rng), y1 = d(rng);
        ASSERT_EQ(as_set(rasterise_line(x0, y0, x1, y1, 50, 40)), as_set(rasterise_line(x1, y1, x0, y0, 50, 40)))
            << x0 << "," << y0 << " - " << x1 << "," << y1;
    }
}

// Clipping must draw exactly the on-screen pixels of the whole line.
TEST(LineDraw, ClippingKeepsTheLineCourse) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> d(-300, 500);
    const int w = 320, h = 200;
    for (int k = 0; k < 3000; ++k) {
        const int x0 = d(rng), y0 = d(rng), x1 = d(rng), y1 = d(rng);
        const auto clipped = rasterise_line(x0, y0, x1, y1, w, h);
        // The same line far inside a big screen is not clipped at all.
        const int off = 1000;
        std::vector<Point> whole = rasterise_line(x0 + off, y0 + off, x1 + off, y1 + off, 4000, 4000);
        for (Point& p : whole) p.x -= off, p.y -= off;
        ASSERT_EQ(as_set(clipped), on_screen(whole, w, h)) << x0 << "," << y0 << " - " << x1 << "," << y1;
        ASSERT_EQ(as_set(clipped).size(), clipped.size());  // no pixel twice
        // And the whole line matches a plain step-by-step walk except at
        // exact ties between two pixels.
        const auto walk = unclipped(x0, y0, x1, y1);
        const PointSet whole_set = as_set(whole);
        ASSERT_EQ(walk.size(), whole.size());
        const int n = static_cast<int>(walk.size()) - 1;
        for (size_t i = 0; i < walk.size() && n > 0; ++i) {
            const bool x_major = std::abs(x1 - x0) >= std::abs(y1 - y0);
            const long long num = static_cast<long long>(i) * (x_major ? y1 - y0 : x1 - x0);
            if (num % n != 0 && (2 * std::llabs(num)) % n == 0) continue;  // a tie
            ASSERT_TRUE(whole_set.count({walk[i].x, walk[i].y}))
                << x0 << "," << y0 << " - " << x1 << "," << y1 << " step " << i;
        }
    }
}

// How fast such lines are drawn: bench/line_draw_bench.cpp.
TEST(LineDraw, HugeCoordinatesStayExact) {
    // A horizontal line far wider than any screen.
    auto row = line_pixels(-1e9, 100, 1e9, 100, 320, 200);
    ASSERT_EQ(row.size(), 320u);
    for (Point p : row) EXPECT_EQ(p.y, 100);
    row = line_pixels(-3e38, 7, 3e38, 7, 640, 480);
    ASSERT_EQ(row.size(), 640u);
    for (Point p : row) EXPECT_EQ(p.y, 7);
    // Diagonals through the origin from ends far beyond 64 bits.
    const float far = 3e38f;
    for (auto [x0, y0, x1, y1] :
         {std::array<double, 4>{-5e9, -5e9, 5e9, 5e9}, std::array<double, 4>{-far, -far, far, far},
          std::array<double, 4>{far, far, -far, -far}}) {
        const auto diag = line_pixels(x0, y0, x1, y1, 320, 200);
        ASSERT_EQ(diag.size(), 200u) << x0;
        for (Point p : diag) EXPECT_EQ(p.x, p.y) << x0;
    }
    // Through the origin at slopes 1/2 and 3/4: the same pixels as a short
    // line of the same course.
    const double k = 0x1p100;
    EXPECT_EQ(as_set(line_pixels(-2 * k, -k, 2 * k, k, 640, 480)),
              as_set(line_pixels(-2000, -1000, 2000, 1000, 640, 480)));
    EXPECT_EQ(as_set(line_pixels(4 * k, 3 * k, -4 * k, -3 * k, 640, 480)),
              as_set(line_pixels(-4000, -3000, 4000, 3000, 640, 480)));
    // One end near, one far: the near part is exactly the short line's.
    const auto steep = line_pixels(10, 10, 10 + 4e12, 10 + 8e12, 320, 200);
    ASSERT_EQ(steep.size(), 190u);
    EXPECT_EQ(steep.front(), (Point{10, 10}));
    for (Point p : steep) EXPECT_EQ(p.x, 10 + (p.y - 10 + 1) / 2) << p.y;
    EXPECT_TRUE(line_pixels(1e30, 1e30, 2e30, -1e30, 320, 200).empty());
    EXPECT_TRUE(line_pixels(-far, 100, far, 300, 320, 200).empty());
    EXPECT_TRUE(line_pixels(NAN, 0, 5, 5, 320, 200).empty());
    EXPECT_TRUE(line_pixels(0, 0, INFINITY, 5, 320, 200).empty());
}

TEST(ScreenLine, TextScreenRefusesAndDrawsNothing) {
    Screen s;
    s.print("x", false, true);
    const uint64_t v = s.version();
    EXPECT_EQ(s.line(0, 0, 10, 10, std::nullopt, false), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(s.line(0, 0, 10, 10, 3, true), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(s.version(), v);
    EXPECT_EQ(s.cell(1, 1).ch, 'x');
}

struct LineCase {
    const char* name;
    int mode;
    float x1, y1, x2, y2;
    size_t count;                         // pixels drawn
    std::vector<std::pair<int, int>> on;  // some of them
};

TEST(ScreenLine, RoundingAndClippingCases) {
    const LineCase cases[] = {
        {"corner to corner with both ends", 12, 0, 479, 639, 0, 640, {{0, 479}, {639, 0}}},
        {"x 10.5 lies in column 10", 12, 10.5f, 100, 10.5f, 200, 101, {{10, 100}, {10, 200}}},
        {"x 11.5 lies in column 12", 12, 11.5f, 100, 11.5f, 200, 101, {{12, 100}, {12, 200}}},
        {"x -0.5 lies in column 0", 12, -0.5f, 100, -0.5f, 200, 101, {{0, 100}, {0, 200}}},
        {"a row crossing the whole screen", 13, -50, 100, 400, 100, 320, {{0, 100}, {319, 100}}},
        {"wholly below and right", 13, 500, 500, 600, 600, 0, {}},
        {"left of the screen on a row that crosses it", 13, -100, 100, -50, 100, 0, {}},
        {"cut where it enters, on its own course", 13, 100, 300, 250, 100, 100, {{176, 199}, {250, 100}}},
        {"a single point", 13, 160, 100, 160, 100, 1, {{160, 100}}},
        {"mode 9 line", 9, 100, 100, 300, 250, 201, {{100, 100}, {300, 250}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.select_mode(c.mode);
        EXPECT_EQ(s.line(c.x1, c.y1, c.x2, c.y2, std::nullopt, false), ERR_NONE);
        const PointSet lit = lit_pixels(s);
        EXPECT_EQ(lit.size(), c.count);
        for (auto p : c.on) EXPECT_TRUE(lit.count(p)) << p.first << "," << p.second;
        for (auto p : lit) EXPECT_EQ(s.pixel(p.first, p.second), s.fg());
    }
}

TEST(ScreenLine, CutLineStartsOnTheBottomRowAtItsOwnColumn) {
    Screen s;
    s.select_mode(13);
    s.line(100, 300, 250, 100, std::nullopt, false);
    // One pixel per row from 199 up to 100; the lowest is x 176.
    for (int y = 100; y < 200; ++y) {
        int count = 0, at = -1;
        for (int x = 0; x < 320; ++x)
            if (s.pixel(x, y)) ++count, at = x;
        ASSERT_EQ(count, 1) << y;
        const double exact = 100 + 150.0 * (300 - y) / 200;
        EXPECT_LE(std::abs(at - exact), 0.5) << y;
    }
    EXPECT_EQ(s.pixel(176, 199), 15);
    EXPECT_EQ(s.pixel(175, 199), 0);
}

TEST(ScreenLine, BoxIsItsFourEdges) {
    Screen s;
    s.select_mode(9);
    ASSERT_EQ(s.line(100, 100, 395, 210, 15, true), ERR_NONE);
    PointSet want;
    for (int x = 100; x <= 395; ++x) want.insert({x, 100}), want.insert({x, 210});
    for (int y = 100; y <= 210; ++y) want.insert({100, y}), want.insert({395, y});
    EXPECT_EQ(lit_pixels(s), want);
    // Corners given the other way round span the same box.
    Screen t;
    t.select_mode(9);
    t.line(395, 210, 100, 100, 15, true);
    EXPECT_EQ(lit_pixels(t), want);
    // A box partly off screen keeps its visible edges.
    Screen u;
    u.select_mode(13);
    u.line(-10, 50, 100, 250, 4, true);
    PointSet edges;
    for (int x = 0; x <= 100; ++x) edges.insert({x, 50});
    for (int y = 50; y < 200; ++y) edges.insert({100, y});
    EXPECT_EQ(lit_pixels(u), edges);
}

TEST(ScreenLine, ColourGivenOrForegroundAndMaskedToThePalette) {
    const struct {
        int mode;
        std::optional<uint32_t> colour;
        int want;
    } cases[] = {
        {13, std::nullopt, 15}, {13, 200u, 200}, {13, 300u, 300 & 255}, {9, 4u, 4}, {9, 20u, 4},
        {1, std::nullopt, 3},   {1, 6u, 2},      {2, std::nullopt, 1},  {2, 2u, 0}, {11, 3u, 1},
        {12, 4294967295u, 15},
    };
    for (auto c : cases) {
        Screen s;
        s.select_mode(c.mode);
        s.line(5, 5, 5, 5, c.colour, false);
        EXPECT_EQ(s.pixel(5, 5), c.want) << c.mode << " " << c.colour.value_or(999);
    }
    Screen s;
    s.select_mode(12);
    s.color(9, std::nullopt);
    s.line(1, 1, 3, 1, std::nullopt, false);
    EXPECT_EQ(s.pixel(2, 1), 9);
}

TEST(ScreenLine, LineOutsideTheScreenChangesNothing) {
    Screen s;
    s.select_mode(13);
    const uint64_t v = s.version();
    EXPECT_EQ(s.line(500, 500, 600, 600, std::nullopt, false), ERR_NONE);
    EXPECT_EQ(s.line(-1e9f, -1e9f, -1e9f, 1e9f, std::nullopt, true), ERR_NONE);
    EXPECT_EQ(s.version(), v);
    EXPECT_TRUE(lit_pixels(s).empty());
}

}  // namespace
}  // namespace zc
