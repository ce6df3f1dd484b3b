/*
 * Lays out, draws and hit-tests the platform's message box. layout_box splits the message into
 * lines, sizes the box to the widest of the caption, the lines and the button row, and centres it
 * in the window. draw_box paints that layout into a 0x00RRGGBB window image using rectangle fills
 * and glyphs clipped to the window. box_click and box_key turn a click or a key press into one of
 * the layout's answers. Drawing and clicking read the same layout, so they agree on where the
 * buttons are.
 */
#include "console/frame/box_overlay.h"

#include <algorithm>

#include "console/screen/font.h"

namespace zc {
namespace {

constexpr uint32_t FACE = 0xF0F0F0, TEXT = 0x000000, TITLE = 0x2050A0, TITLE_TEXT = 0xFFFFFF, FRAME = 0x404040,
                   BUTTON = 0xE0E0E0;

// Splits on '\n' only: "a\nb" gives {"a", "b"}, a trailing newline gives an empty last line, and
// an empty message gives one empty line.
std::vector<std::string> split_lines(const std::string& message) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t nl = message.find('\n', start);
        lines.push_back(message.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Clips the rectangle to 0..ww by 0..wh, so negative or oversized boxes are drawn only where they
// overlap; pitch is in pixels per row.
void fill(uint32_t* out, int pitch, int ww, int wh, int x, int y, int w, int h, uint32_t c) {
    for (int yy = std::max(0, y); yy < std::min(wh, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(ww, x + w); ++xx) out[yy * pitch + xx] = c;
}

// Each byte is drawn at 8-pixel steps, with bit 0x80 as the leftmost column; only set bits are
// written, so the fill beneath shows between strokes.
void text(uint32_t* out, int pitch, int ww, int wh, int x, int y, const std::string& s, uint32_t c) {
    for (size_t i = 0; i < s.size(); ++i) {
        const uint8_t* g = glyph(BOX_CHAR_H, static_cast<uint8_t>(s[i]));
        for (int gy = 0; gy < BOX_CHAR_H; ++gy)
            for (int gx = 0; gx < BOX_CHAR_W; ++gx) {
                const int px = x + static_cast<int>(i) * BOX_CHAR_W + gx, py = y + gy;
                if ((g[gy] & (0x80 >> gx)) && px >= 0 && py >= 0 && px < ww && py < wh) out[py * pitch + px] = c;
            }
    }
}

}  // namespace

BoxLayout layout_box(const std::string& caption, const std::string& message, BoxButtons buttons, int window_w,
                     int window_h) {
    BoxLayout box{};
    box.lines = split_lines(message);
    size_t widest = caption.size();
    for (const auto& l : box.lines) widest = std::max(widest, l.size());
    box.title_h = BOX_CHAR_H + 2 * BOX_CAPTION_PAD;
    const int button_h = BOX_CHAR_H + 2 * BOX_BUTTON_PAD;
    const int nbuttons = buttons == BoxButtons::YesNo ? 2 : 1;
    // The width is the larger of the text width and the button row, plus BOX_TEXT_X on each side,
    // capped to the window minus the margins; for example, 20 characters give 160 against 152 for
    // Yes and No, so the width is 192.
    box.w = std::min(
        window_w - 2 * BOX_WINDOW_MARGIN,
        std::max(static_cast<int>(widest) * BOX_CHAR_W, nbuttons * (BOX_BUTTON_W + BOX_BUTTON_GAP)) + 2 * BOX_TEXT_X);
    // One message line gives 22 + 12 + 16 + 12 + 24 + 10 = 96 pixels.
    box.h = box.title_h + BOX_TEXT_GAP + static_cast<int>(box.lines.size()) * BOX_CHAR_H + BOX_TEXT_GAP + button_h +
            BOX_BOTTOM;
    box.x = (window_w - box.w) / 2;
    // The height is not capped, so y is clamped at 0 and a tall box runs off the bottom.
    box.y = std::max(0, (window_h - box.h) / 2);
    // The row is 64 for OK and 140 for Yes and No; in a box 192 wide, the row starts 26 pixels in.
    const int row_w = nbuttons * BOX_BUTTON_W + (nbuttons - 1) * BOX_BUTTON_GAP;
    int bx = box.x + (box.w - row_w) / 2;
    const int by = box.y + box.h - button_h - BOX_BOTTOM;
    if (buttons == BoxButtons::YesNo) {
        box.buttons.push_back({bx, by, BOX_BUTTON_W, button_h, "Yes", BoxAnswer::Yes});
        bx += BOX_BUTTON_W + BOX_BUTTON_GAP;
        box.buttons.push_back({bx, by, BOX_BUTTON_W, button_h, "No", BoxAnswer::No});
    } else {
        box.buttons.push_back({bx, by, BOX_BUTTON_W, button_h, "OK", BoxAnswer::Ok});
    }
    return box;
}

void draw_box(const BoxLayout& box, const std::string& caption, uint32_t* out, int pitch, int ww, int wh) {
    // The frame is filled one pixel larger and then covered by the face, which leaves a one-pixel
    // border; the title bar is painted last over the face.
    fill(out, pitch, ww, wh, box.x - 1, box.y - 1, box.w + 2, box.h + 2, FRAME);
    fill(out, pitch, ww, wh, box.x, box.y, box.w, box.h, FACE);
    fill(out, pitch, ww, wh, box.x, box.y, box.w, box.title_h, TITLE);
    text(out, pitch, ww, wh, box.x + BOX_CAPTION_X, box.y + BOX_CAPTION_PAD, caption, TITLE_TEXT);
    int y = box.y + box.title_h + BOX_TEXT_GAP;
    for (const auto& line : box.lines) {
        text(out, pitch, ww, wh, box.x + BOX_TEXT_X, y, line, TEXT);
        y += BOX_CHAR_H;
    }
    for (const auto& b : box.buttons) {
        fill(out, pitch, ww, wh, b.x - 1, b.y - 1, b.w + 2, b.h + 2, FRAME);
        fill(out, pitch, ww, wh, b.x, b.y, b.w, b.h, BUTTON);
        // Centres the label: "Yes" is 24 pixels wide, so it starts 20 pixels into a 64-pixel
        // button.
        const int tx = b.x + (b.w - static_cast<int>(b.label.size()) * BOX_CHAR_W) / 2;
        text(out, pitch, ww, wh, tx, b.y + BOX_BUTTON_PAD, b.label, TEXT);
    }
}

// Edges are half-open; a point on no button gives nullopt.
std::optional<BoxAnswer> box_click(const BoxLayout& box, int x, int y) {
    for (const auto& b : box.buttons)
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return b.answer;
    return std::nullopt;
}

std::optional<BoxAnswer> box_key(BoxButtons buttons, const KeyPress& press) {
    const bool enter = press.key == Key::Enter || press.key == Key::KeypadEnter;
    if (buttons == BoxButtons::Ok) {
        if (enter || press.key == Key::Space || press.key == Key::Escape) return BoxAnswer::Ok;
        return std::nullopt;
    }
    // Escape answers nothing in a Yes/No box.
    if (enter || press.key == char_key('y')) return BoxAnswer::Yes;
    if (press.key == char_key('n')) return BoxAnswer::No;
    return std::nullopt;
}

}  // namespace zc
