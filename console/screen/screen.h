// The emulated PC screen: mode, palette, text cells or pixels, colours,
// cursor and scrolling. A plain value type with no window behind it; the
// renderer turns it into pixels and the platform guards it with a lock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/errors.h"

namespace zc {

struct ModeInfo {
    int mode;
    bool text;           // only mode 0
    int width, height;   // window pixels (640 x 400 for the text screen)
    int cols, rows;      // text grid
    int cell_w, cell_h;  // pixels per character cell
    int colours;         // size of the screen's palette
    int default_fg;      // foreground after selection
};

// Table of the nine modes; nullptr for any other number. For mode 0 this is
// the 80 x 25 grid; the 40 x 25 variant is chosen by Screen::select_mode.
const ModeInfo* mode_info(int mode);

// A text-screen cell: character code, foreground 0..31 (16..31 blink) and
// background 0..7 (only the low three bits are kept).
struct Cell {
    uint8_t ch = ' ';
    uint8_t fg = 7;
    uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    Screen();  // the start screen: mode 0, 80 x 25, 7 on 0, cursor at 1,1

    // Operations; each returns an error number (ERR_NONE on success) and
    // changes nothing when it fails.
    int select_mode(int mode);
    int color(std::optional<uint32_t> fg, std::optional<uint32_t> bg);
    void cls();
    int locate(int row, int col);
    void print(const std::string& text, bool line_end, bool fit);
    int line(float x1, float y1, float x2, float y2, std::optional<uint32_t> colour, bool box);

    // Goes back to an earlier copy of this screen. The version keeps rising,
    // so a window never mistakes the restored screen for a frame it drew.
    void restore(const Screen& earlier);

    // The graphics cursor block of line input: invert the cell's pixels
    // against the current foreground (applying it twice restores the cell).
    void invert_cell(int row, int col);
    // Line input shows the text cursor while it reads on the text screen.
    void set_text_cursor_visible(bool visible);

    // State, for the renderer, line input and tests.
    int mode() const { return mode_; }
    bool is_text() const { return text_; }
    int width() const { return width_; }  // window pixels
    int height() const { return height_; }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int cell_w() const { return cell_w_; }
    int cell_h() const { return cell_h_; }
    int fg() const { return fg_; }
    int bg() const { return bg_; }
    int cursor_row() const { return row_; }     // 1-based
    int cursor_col() const { return col_; }     // 1-based
    bool cursor_held() const { return held_; }  // held on the last column
    bool text_cursor_visible() const { return text_cursor_visible_; }
    int scroll_top() const { return scroll_top_; }
    int scroll_bottom() const { return scroll_bottom_; }

    const Cell& cell(int row, int col) const;  // 1-based; text screen only
    uint8_t pixel(int x, int y) const;         // palette index; graphics only
    // One pixel row, for drawing a whole frame quickly; graphics only.
    const uint8_t* pixel_row(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }
    void set_pixel(int x, int y, uint8_t index);
    // Palette entry as 0xRRGGBB, as shown at the next redraw.
    uint32_t palette_rgb(int index) const { return palette_[index & 255]; }
    int palette_size() const { return colours_; }

    // Bumped by every change, so a window redraws only when needed.
    uint64_t version() const { return version_; }

private:
    // Replace the screen by a blank one of `info`'s mode, `forty` columns
    // wide for the text screen's 40 x 25 grid.
    void reset(const ModeInfo& info, bool forty);
    void newline();
    void scroll_up();
    void put_char(uint8_t ch);
    void blank_row(int row);
    void touch() { ++version_; }

    int mode_ = 0;
    bool text_ = true;
    int width_ = 640, height_ = 400;
    int cols_ = 80, rows_ = 25;
    int cell_w_ = 8, cell_h_ = 16;
    int colours_ = 16;
    int fg_ = 7, bg_ = 0;
    int row_ = 1, col_ = 1;
    bool held_ = false;
    bool text_cursor_visible_ = false;
    int scroll_top_ = 1, scroll_bottom_ = 24;
    std::vector<Cell> cells_;      // text screen, rows x cols
    std::vector<uint8_t> pixels_;  // graphics screen, width x height
    std::array<uint32_t, 256> palette_{};
    uint64_t version_ = 1;
};

// The platform's fixed palettes, as 0xRRGGBB.
const std::array<uint32_t, 256>& palette256();
const std::array<uint32_t, 64>& palette64();

}  // namespace zc
