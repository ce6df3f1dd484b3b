// Line input: polls the keys every 10 ms and hands each to the line editor.
#include <cmath>
#include <limits>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/frame/timing.h"
#include "console/input/line_editor.h"
#include "console/input/number_input.h"
#include "console/screen/rounding.h"

using namespace zc;

namespace {

// Reads one line into the variable through `store`; when the program is
// being stopped meanwhile it ends the program thread instead.
template <typename Store>
void read_line(LineKind kind, Store&& store) {
    Platform& p = platform();
    if (p.error != 0) return;
    std::unique_lock lock(p.screen_mutex);
    LineEditor editor(p.screen, kind);
    editor.show_cursor();
    lock.unlock();
    p.frontend->wake_main();
    for (;;) {
        if (p.stopping) break;
        auto key = p.keys.pop();
        if (!key) {
            p.frontend->sleep(STEP_MS, Wait::Key);
            continue;
        }
        if (key->size() != 1) continue;  // keys without a character code
        // The editor takes the cursor away while it handles the key.
        lock.lock();
        const KeyResult result = editor.key(static_cast<uint8_t>((*key)[0]));
        lock.unlock();
        p.frontend->wake_main();
        if (result == KeyResult::Beep) queue_beep_tone();
        if (result == KeyResult::Done) {
            store(editor);
            return;
        }
    }
    lock.lock();
    editor.hide_cursor();
    lock.unlock();
    p.frontend->wake_main();
    end();
}

}  // namespace

void sub_input(Text& variable) {
    variable.clear();
    read_line(LineKind::Text, [&](const LineEditor& e) { variable = e.text_value(); });
}

void sub_input(Single& variable) {
    variable = 0;
    read_line(LineKind::Single, [&](const LineEditor& e) { variable = e.single_value(); });
}

int64_t func_round(Single value) {
    const double r = round_half_even(value);
    // 2^63 and beyond, infinities and NaN have no 64-bit integer.
    if (!(std::fabs(r) < 0x1p63)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}
