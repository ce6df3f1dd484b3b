#include "console/screen/renderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/screen/font.h"

namespace zc {

namespace {

using Lut = std::array<uint32_t, 256>;

// For each glyph row byte, one all-ones or all-zeros mask per pixel, so a
// row is drawn without branches: bg ^ ((fg ^ bg) & mask).
struct BitMasks {
    uint32_t m[256][8];
    constexpr BitMasks() : m{} {
        for (int b = 0; b < 256; ++b)
            for (int x = 0; x < 8; ++x) m[b][x] = (b & (0x80 >> x)) ? 0xFFFFFFFFu : 0u;
    }
};
constexpr BitMasks kMasks;

// What a cell needs for each of its pixel rows.
struct CellInk {
    const uint8_t* glyph;
    uint32_t bg;
    uint32_t diff;  // fg ^ bg; 0 while a blinking character is hidden
};

void render_text(const Screen& screen, const Lut& lut, uint32_t* out, int pitch, bool blink_on) {
    const int cols = screen.cols(), cw = screen.cell_w(), ch = screen.cell_h();
    std::vector<CellInk> ink(static_cast<size_t>(cols));
    for (int r = 1; r <= screen.rows(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const Cell& cell = screen.cell(r, c + 1);
            const uint32_t bg = lut[cell.bg & 7];
            // Blinking characters (16..31) vanish in the off phase.
            const bool hidden = (cell.fg & 16) && !blink_on;
            ink[c] = {glyph(ch, cell.ch), bg, hidden ? 0u : (lut[cell.fg & 15] ^ bg)};
        }
        // One pixel row across the whole line of cells at a time, so the
        // frame is written in order.
        for (int y = 0; y < ch; ++y, out += pitch) {
            uint32_t* px = out;
            for (const CellInk& k : ink) {
                const uint32_t* mask = kMasks.m[k.glyph[y]];
                uint32_t row[8];
                for (int x = 0; x < 8; ++x) row[x] = k.bg ^ (k.diff & mask[x]);
                if (cw == 16) {
                    // The 40-column grid: each glyph column drawn twice as wide.
                    for (int x = 0; x < 8; ++x) px[2 * x] = px[2 * x + 1] = row[x];
                } else {
                    std::copy_n(row, 8, px);
                }
                px += cw;
            }
        }
    }
}

// The PC's underline cursor: the two bottom pixel rows of its cell, in the
// cell's foreground colour.
void draw_cursor(const Screen& screen, const Lut& lut, uint32_t* out, int pitch) {
    const int row = std::clamp(screen.cursor_row(), 1, screen.rows());
    // A cursor held after the last column is shown on it.
    const int col = std::clamp(screen.cursor_col(), 1, screen.cols());
    const uint32_t colour = lut[screen.cell(row, col).fg & 15];
    const int cw = screen.cell_w(), ch = screen.cell_h();
    uint32_t* cell = out + static_cast<size_t>((row - 1) * ch) * pitch + (col - 1) * cw;
    for (int y = std::max(0, ch - 2); y < ch; ++y) std::fill_n(cell + static_cast<size_t>(y) * pitch, cw, colour);
}

void render_graphics(const Screen& screen, const Lut& lut, uint32_t* out, int pitch) {
    const int w = screen.width(), h = screen.height();
    for (int y = 0; y < h; ++y, out += pitch) {
        const uint8_t* row = screen.pixel_row(y);
        for (int x = 0; x < w; ++x) out[x] = lut[row[x]];
    }
}

}  // namespace

void render(const Screen& screen, uint32_t* out, int pitch, bool blink_on) {
    // Palette entries show their current colour at every redraw.
    Lut lut;
    for (int i = 0; i < 256; ++i) lut[i] = screen.palette_rgb(i) & 0xFFFFFF;
    if (screen.is_text()) {
        render_text(screen, lut, out, pitch, blink_on);
        if (screen.text_cursor_visible() && blink_on) draw_cursor(screen, lut, out, pitch);
    } else {
        render_graphics(screen, lut, out, pitch);
    }
}

bool shows_blink(const Screen& screen) {
    if (!screen.is_text()) return false;
    if (screen.text_cursor_visible()) return true;
    for (int r = 1; r <= screen.rows(); ++r)
        for (int c = 1; c <= screen.cols(); ++c)
            if (screen.cell(r, c).fg & 16) return true;
    return false;
}

}  // namespace zc
