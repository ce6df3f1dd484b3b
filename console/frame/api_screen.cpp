// The screen operations the programs call. Each does nothing while an error
// is pending, and records the error its screen operation reports.
#include "console/console.h"
#include "console/frame/platform.h"

using namespace zc;

namespace {

// Runs f under the screen lock, wakes the main thread once the lock is released, then records any
// non-zero error f returned; while an error is pending, f does not run at all.
template <typename F>
void with_screen(F&& f) {
    Platform& p = platform();
    if (p.error != 0) return;
    int err;
    {
        std::lock_guard lock(p.screen_mutex);
        err = f(p.screen);
    }
    p.frontend->wake_main();
    if (err != ERR_NONE) record_error(err);
}

}  // namespace

void sub_screen(int mode) {
    with_screen([&](Screen& s) { return s.select_mode(mode); });
}

void sub_color(std::optional<uint32_t> foreground, std::optional<uint32_t> background) {
    with_screen([&](Screen& s) { return s.color(foreground, background); });
}

void sub_cls() {
    // cls and print report no error, so ERR_NONE is returned.
    with_screen([](Screen& s) {
        s.cls();
        return ERR_NONE;
    });
}

void sub_locate(int row, int column) {
    with_screen([&](Screen& s) { return s.locate(row, column); });
}

void sub_print(const Text& text, LineEnd line_end, Fit fit) {
    with_screen([&](Screen& s) {
        s.print(text, line_end == LINE_END, fit == FIT);
        return ERR_NONE;
    });
}

void sub_line(Single x1, Single y1, Single x2, Single y2, std::optional<uint32_t> colour, LineForm form) {
    // The BOX form draws the four edges of the box the corners span.
    with_screen([&](Screen& s) { return s.line(x1, y1, x2, y2, colour, form == BOX); });
}

// Unlike the screen operations, this runs while an error is pending; codes outside 0 to 255 record
// Illegal function call and give the empty text.
Text func_chr(int code) {
    if (code < 0 || code > 255) {
        record_error(ERR_ILLEGAL_FUNCTION_CALL);
        return Text();
    }
    return Text(1, static_cast<char>(code));
}
