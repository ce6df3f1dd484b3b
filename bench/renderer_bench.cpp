// One full frame of each screen mode, filled with text or pixels first.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "console/screen/renderer.h"
#include "console/screen/screen.h"

namespace {

// Every character code and colour in turn, a full line per row.
void fill_text(zc::Screen& s) {
    // code runs 1 to 255 and wraps to 1, since code % 255 + 1 turns 255 into 1 and 254 into 255,
    // so 0 never appears; rows 1 to rows() - 1 are filled and the last row is left as it is.
    int code = 1;
    for (int r = 1; r < s.rows(); ++r) {
        // The foreground cycles through 16 values and the background through 8, so neighbouring
        // rows differ in both.
        s.color(static_cast<uint32_t>(r % 16), static_cast<uint32_t>(r % 8));
        std::string line;
        for (int c = 0; c < s.cols(); ++c, code = code % 255 + 1)
            if (code != 7 && !(code >= 9 && code <= 13) && !(code >= 28 && code <= 31))
                line += static_cast<char>(code);
            else
                line += '*';
        s.locate(r, 1);
        // Printed with no line end and no fit, so each row's text starts at column 1 of row r.
        s.print(line, false, false);
    }
}

// Each pixel gets (x / 3 + y) % palette_size(), giving diagonal bands three pixels wide; for
// example, x = 5 and y = 2 give 3 when there are at least four colours.
void fill_pixels(zc::Screen& s) {
    const int n = s.palette_size();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, static_cast<uint8_t>((x / 3 + y) % n));
}

void BM_Frame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bool forty = state.range(1) != 0;
    zc::Screen s;
    if (forty) s.select_mode(13);  // mode 0 after a 40-column screen: the 40 x 25 grid
    s.select_mode(mode);
    // Text modes get text and a visible cursor; other modes get pixels with text drawn over them,
    // so both paths of the renderer are timed.
    if (s.is_text()) {
        fill_text(s);
        s.set_text_cursor_visible(true);
    } else {
        fill_pixels(s);
        fill_text(s);
    }
    // The width is cast to size_t before multiplying, so the product is computed in size_t.
    std::vector<uint32_t> frame(static_cast<size_t>(s.width()) * s.height());
    bool blink = true;
    for (auto _ : state) {
        // The pitch equals the width, so the rows are packed with no gap.
        zc::render(s, frame.data(), s.width(), blink);
        benchmark::DoNotOptimize(frame.data());
        // Marks the frame's memory as observed, so the writes of each iteration count as work
        // done.
        benchmark::ClobberMemory();
        // blink flips every iteration, so both blink phases are timed in turn.
        blink = !blink;
    }
    // Labels each run with its size in pixels, then in columns and rows.
    state.SetLabel(std::to_string(s.width()) + "x" + std::to_string(s.height()) + " " + std::to_string(s.cols()) + "x" +
                   std::to_string(s.rows()));
}

// Only mode 0 is also run after the 40-column selection.
BENCHMARK(BM_Frame)
    ->ArgNames({"mode", "forty"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({7, 0})
    ->Args({8, 0})
    ->Args({9, 0})
    ->Args({11, 0})
    ->Args({12, 0})
    ->Args({13, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
