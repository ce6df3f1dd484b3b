// Lines whose ends lie far off the screen: the rasteriser must find the
// visible part without walking the rest, so these cost about what a
// screen-sized line does. The short line is the yardstick.
#include <benchmark/benchmark.h>

#include "console/screen/line_draw.h"

namespace {

struct Line {
    double x0, y0, x1, y1;
};

constexpr Line LINES[] = {
    {0, 100, 319, 100},              // a screen's width, for comparison
    {-1e9, 100, 1e9, 100},           // far wider than any screen
    {-3e38, -3e38, 3e38, 3e38},      // a diagonal from the ends of single precision
    {10, 10, 10 + 4e12, 10 + 8e12},  // one end near, one far
};

void BM_Line(benchmark::State& state) {
    const Line& l = LINES[state.range(0)];
    for (auto _ : state) {
        auto pixels = zc::line_pixels(l.x0, l.y0, l.x1, l.y1, 320, 200);
        benchmark::DoNotOptimize(pixels.data());
    }
}

BENCHMARK(BM_Line)->ArgName("line")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
