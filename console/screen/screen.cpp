/*
 * Holds the emulated screen and carries out the text and drawing commands on it. reset builds a
 * blank screen from a mode's table entry, and each later change ends in touch, which raises the
 * version a window compares before redrawing. Printed text goes through put_char for each byte,
 * and newline scrolls the region with scroll_up. The text screen stores Cell values, while
 * graphics screens paint glyph bits as palette indices.
 */
#include "console/screen/screen.h"

#include <algorithm>

#include "console/screen/font.h"
#include "console/screen/line_draw.h"

namespace zc {

Screen::Screen() { reset(*mode_info(0), false); }

void Screen::reset(const ModeInfo& info, bool forty) {
    mode_ = info.mode;
    text_ = info.text;
    width_ = info.width;
    height_ = info.height;
    cols_ = forty ? 40 : info.cols;
    rows_ = info.rows;
    cell_w_ = forty ? 16 : info.cell_w;
    cell_h_ = info.cell_h;
    colours_ = info.colours;
    fg_ = info.default_fg;
    bg_ = 0;
    row_ = col_ = 1;
    held_ = false;
    scroll_top_ = 1;
    // The bottom row lies outside the scrolling region, so on a 25-row grid the region is rows 1
    // to 24.
    scroll_bottom_ = rows_ - 1;

    cells_.clear();
    pixels_.clear();
    if (text_)
        cells_.assign(static_cast<size_t>(rows_) * cols_, Cell{' ', 7, 0});
    else
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);

    palette_.fill(0);
    const auto& vga = palette256();
    switch (mode_) {
    // Mode 1 starts on the odd set of entries 3, 5 and 7, the one color picks for an odd second
    // value.
    case 1: palette_[0] = vga[0], palette_[1] = vga[3], palette_[2] = vga[5], palette_[3] = vga[7]; break;
    case 2:
    case 11: palette_[0] = 0x000000, palette_[1] = 0xFFFFFF; break;
    case 9: {
        // Entry 6 takes 64-colour entry 20 (red 0xAA, green 0x55) rather than 6 (red and green
        // 0xAA), and entries 8 to 15 take 56 to 63, which add 0x55 to every component.
        static constexpr int ega[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
        for (int i = 0; i < 16; ++i) palette_[i] = palette64()[ega[i]];
        break;
    }
    default:  // 0, 7, 8, 12 take the first 16 colours, 13 all 256
        std::copy_n(vga.begin(), colours_, palette_.begin());
        break;
    }
    touch();
}

int Screen::select_mode(int mode) {
    const ModeInfo* info = mode_info(mode);
    if (!info) return ERR_ILLEGAL_FUNCTION_CALL;
    // Selecting the current mode again keeps everything: contents, palette, cursor and column
    // count.
    if (mode == mode_) return ERR_NONE;
    // The text screen keeps the 40-column grid of a 40 x 25 graphics screen.
    reset(*info, info->text && cols_ == 40 && rows_ == 25);
    return ERR_NONE;
}

int Screen::color(std::optional<uint32_t> fg, std::optional<uint32_t> bg) {
    // Highest value accepted for each colour; the second value of mode 1
    // only counts by its parity and is never refused.
    uint32_t fg_max = 15, bg_max = 15;
    switch (mode_) {
    case 0: fg_max = 31; break;
    case 1: bg_max = UINT32_MAX; break;
    case 2: fg_max = 1; break;
    case 9: bg_max = 63; break;
    case 11: fg_max = 1, bg_max = 1; break;
    case 13: fg_max = 255, bg_max = 255; break;
    default: break;  // 7, 8, 12
    }
    // Both values are checked before either is applied, so one bad value leaves both colours
    // unchanged.
    if ((fg && *fg > fg_max) || (bg && *bg > bg_max)) return ERR_ILLEGAL_FUNCTION_CALL;
    if (!fg && !bg) return ERR_NONE;

    const auto& vga = palette256();
    switch (mode_) {
    case 0:
        if (fg) fg_ = static_cast<int>(*fg);
        // Values 8 to 15 pass the check but keep only their low three bits, so 9 becomes 1.
        if (bg) bg_ = static_cast<int>(*bg & 7);
        break;
    case 1:
        // The first value colours the background; the foreground stays 3.
        if (fg) palette_[0] = vga[*fg];
        if (bg) {
            // Only the parity counts: an even value such as 4 gives entries 2, 4 and 6, and an odd
            // one gives 3, 5 and 7.
            const bool odd = *bg & 1;
            palette_[1] = vga[odd ? 3 : 2];
            palette_[2] = vga[odd ? 5 : 4];
            palette_[3] = vga[odd ? 7 : 6];
        }
        break;
    case 2:
    case 7:
    case 8:
        if (fg) fg_ = static_cast<int>(*fg);
        // Here the background is palette entry 0 itself, so its colour changes everywhere it is
        // already shown.
        if (bg) palette_[0] = vga[*bg];
        break;
    case 9:
        if (fg) fg_ = static_cast<int>(*fg);
        if (bg) palette_[0] = palette64()[*bg];
        break;
    default:  // 11, 12, 13: a plain background index
        if (fg) fg_ = static_cast<int>(*fg);
        if (bg) bg_ = static_cast<int>(*bg);
        break;
    }
    touch();
    return ERR_NONE;
}

void Screen::cls() {
    if (text_)
        std::fill(cells_.begin(), cells_.end(), Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
    else
        std::fill(pixels_.begin(), pixels_.end(), static_cast<uint8_t>(bg_));
    row_ = col_ = 1;
    held_ = false;
    touch();
}

int Screen::locate(int row, int col) {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return ERR_ILLEGAL_FUNCTION_CALL;
    row_ = row;
    col_ = col;
    held_ = false;
    touch();
    return ERR_NONE;
}

void Screen::print(const std::string& text, bool line_end, bool fit) {
    if (text.empty() && !line_end) return;
    // The cap keeps col_ + len - 1 from overflowing int.
    const int len = static_cast<int>(std::min<size_t>(text.size(), 1u << 30));
    // With fit, text that would cross the right edge starts on a new line, for example 10
    // characters at column 75 of 80 (75 + 9 = 84). This is skipped at column 1, where a break
    // gains nothing, and while held, since the first character breaks anyway.
    if (fit && !text.empty() && col_ != 1 && !held_ && col_ + len - 1 > cols_) newline();
    for (unsigned char ch : text) {
        // The held break happens only when another character arrives, so text ending exactly on
        // the last column does not scroll.
        if (held_) newline();
        put_char(ch);
        // The last column holds the cursor until something follows; then
        // the break happens, once, whether a character or a line end.
        if (col_ < cols_)
            ++col_;
        else
            held_ = true;
    }
    if (line_end) newline();
    touch();
}

// Column 1 of the next row. A move below the scrolling region, from its
// last row or from the bottom row outside it, scrolls the region up and
// leaves the cursor on the region's last row; the bottom row keeps its text.
void Screen::newline() {
    col_ = 1;
    held_ = false;
    if (row_ >= scroll_bottom_) {
        scroll_up();
        row_ = scroll_bottom_;
    } else {
        ++row_;
    }
}

void Screen::scroll_up() {
    const int top = scroll_top_, bottom = scroll_bottom_;
    // A one-row region has nothing to move and is only blanked.
    if (bottom > top) {
        if (text_) {
            auto first = cells_.begin() + static_cast<ptrdiff_t>(top - 1) * cols_;
            std::copy(first + cols_, cells_.begin() + static_cast<ptrdiff_t>(bottom) * cols_, first);
        } else {
            // A text row on a graphics screen is cell_h_ pixel rows, for example 8 * 640 = 5120
            // bytes.
            const ptrdiff_t row_px = static_cast<ptrdiff_t>(cell_h_) * width_;
            auto first = pixels_.begin() + (top - 1) * row_px;
            std::copy(first + row_px, pixels_.begin() + bottom * row_px, first);
        }
    }
    blank_row(bottom);
}

void Screen::blank_row(int row) {
    if (text_) {
        auto first = cells_.begin() + static_cast<ptrdiff_t>(row - 1) * cols_;
        std::fill(first, first + cols_, Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
    } else {
        const ptrdiff_t row_px = static_cast<ptrdiff_t>(cell_h_) * width_;
        auto first = pixels_.begin() + (row - 1) * row_px;
        std::fill(first, first + row_px, static_cast<uint8_t>(bg_));
    }
}

void Screen::put_char(uint8_t ch) {
    if (text_) {
        cells_[static_cast<size_t>(row_ - 1) * cols_ + (col_ - 1)] =
            Cell{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
        return;
    }
    // Every pixel of the cell is written as foreground or background, so the character replaces
    // whatever was drawn there.
    const uint8_t* rows = glyph(cell_h_, ch);
    const int x0 = (col_ - 1) * cell_w_, y0 = (row_ - 1) * cell_h_;
    for (int y = 0; y < cell_h_; ++y) {
        uint8_t* out = &pixels_[static_cast<size_t>(y0 + y) * width_ + x0];
        for (int x = 0; x < cell_w_; ++x) out[x] = static_cast<uint8_t>((rows[y] & (0x80 >> x)) ? fg_ : bg_);
    }
}

int Screen::line(float x1, float y1, float x2, float y2, std::optional<uint32_t> colour, bool box) {
    if (text_) return ERR_ILLEGAL_FUNCTION_CALL;
    // A colour beyond the palette keeps the bits the palette has, as on the
    // PC's planar screens (every palette size is a power of two).
    const uint8_t index = static_cast<uint8_t>(colour.value_or(static_cast<uint32_t>(fg_)) & (colours_ - 1));
    // line_pixels clips to the screen, so a line wholly off it writes nothing and leaves the
    // version as it was.
    bool drawn = false;
    auto draw = [&](double ax, double ay, double bx, double by) {
        for (Point p : line_pixels(ax, ay, bx, by, width_, height_)) {
            pixels_[static_cast<size_t>(p.y) * width_ + p.x] = index;
            drawn = true;
        }
    };
    if (box) {
        // The corners are drawn twice in the same colour, which changes nothing.
        draw(x1, y1, x2, y1);  // top
        draw(x2, y1, x2, y2);  // right
        draw(x2, y2, x1, y2);  // bottom
        draw(x1, y2, x1, y1);  // left
    } else {
        draw(x1, y1, x2, y2);
    }
    if (drawn) touch();
    return ERR_NONE;
}

void Screen::invert_cell(int row, int col) {
    // Out-of-range cells and the text screen are ignored.
    if (text_ || row < 1 || row > rows_ || col < 1 || col > cols_) return;
    const int x0 = (col - 1) * cell_w_, y0 = (row - 1) * cell_h_;
    for (int y = y0; y < y0 + cell_h_; ++y)
        for (int x = x0; x < x0 + cell_w_; ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] ^= static_cast<uint8_t>(fg_);
    touch();
}

void Screen::set_text_cursor_visible(bool visible) {
    // An unchanged setting leaves the version alone, sparing a redraw.
    if (visible == text_cursor_visible_) return;
    text_cursor_visible_ = visible;
    touch();
}

const Cell& Screen::cell(int row, int col) const {
    // Out-of-range positions and graphics screens read as this default cell, a space in 7 on 0.
    static const Cell blank{};
    if (!text_ || row < 1 || row > rows_ || col < 1 || col > cols_) return blank;
    return cells_[static_cast<size_t>(row - 1) * cols_ + (col - 1)];
}

uint8_t Screen::pixel(int x, int y) const {
    if (text_ || x < 0 || x >= width_ || y < 0 || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Screen::set_pixel(int x, int y, uint8_t index) {
    if (text_ || x < 0 || x >= width_ || y < 0 || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = index;
    touch();
}

void Screen::restore(const Screen& earlier) {
    // The version is saved first because the assignment overwrites version_; for example, 10 here
    // and 7 in earlier give 11, above both.
    const uint64_t seen = version_;
    *this = earlier;
    version_ = std::max(seen, earlier.version_) + 1;
}

}  // namespace zc
