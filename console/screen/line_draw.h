// Rasterising a solid one-pixel line, clipped to a screen without leaving
// the line's own course.
#pragma once

#include <cstdint>
#include <vector>

namespace zc {

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

// The pixels of the line from (x0, y0) to (x1, y1), both ends included, that
// lie within 0..width-1 by 0..height-1: exactly the pixels the unclipped line
// has there, found without walking its off-screen part, in order along the
// line. Each step along the longer axis puts the shorter one on the pixel
// nearest the true line; a tie goes away from the end with the smaller
// coordinate on the longer axis, so both directions give the same pixels.
std::vector<Point> rasterise_line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width, int height);

// As rasterise_line, from unrounded coordinates: each is rounded to the
// nearest pixel, ties to even. Exact for every single-precision value; a
// coordinate beyond +-2^160 (no float reaches it) is clamped there, and one
// that is not a number or infinite gives no line.
std::vector<Point> line_pixels(double x0, double y0, double x1, double y1, int width, int height);

}  // namespace zc
