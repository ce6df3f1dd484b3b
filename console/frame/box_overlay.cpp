#include "console/frame/box_overlay.h"

#include <algorithm>

#include "console/screen/font.h"

namespace zc {
namespace {

constexpr int CHAR_W = 8, CHAR_H = 16;
constexpr uint32_t FACE = 0xF0F0F0, TEXT = 0x000000, TITLE = 0x2050A0, TITLE_TEXT = 0xFFFFFF,
                   FRAME = 0x404040, BUTTON = 0xE0E0E0;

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

void fill(uint32_t* out, int pitch, int ww, int wh, int x, int y, int w, int h, uint32_t c) {
    for (int yy = std::max(0, y); yy < std::min(wh, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(ww, x + w); ++xx) out[yy * pitch + xx] = c;
}

void text(uint32_t* out, int pitch, int ww, int wh, int x, int y, const std::string& s, uint32_t c) {
    for (size_t i = 0; i < s.size(); ++i) {
        const uint8_t* g = glyph(CHAR_H, static_cast<uint8_t>(s[i]));
        for (int gy = 0; gy < CHAR_H; ++gy)
            for (int gx = 0; gx < CHAR_W; ++gx) {
                const int px = x + static_cast<int>(i) * CHAR_W + gx, py = y + gy;
                if ((g[gy] & (0x80 >> gx)) && px >= 0 && py >= 0 && px < ww && py < wh) out[py * pitch + px] = c;
            }
    }
}

}  // namespace

BoxLayout layout_box(const std::string& caption, const std::string& message, BoxButtons buttons,
                     int window_w, int window_h) {
    BoxLayout box{};
    box.lines = split_lines(message);
    size_t widest = caption.size();
    for (const auto& l : box.lines) widest = std::max(widest, l.size());
    box.title_h = CHAR_H + 6;
    const int button_w = 64, button_h = CHAR_H + 8, gap = 12;
    const int nbuttons = buttons == BoxButtons::YesNo ? 2 : 1;
    box.w = std::min(window_w - 8, std::max(static_cast<int>(widest) * CHAR_W + 32, nbuttons * (button_w + gap) + 32));
    box.h = box.title_h + 12 + static_cast<int>(box.lines.size()) * CHAR_H + 12 + button_h + 10;
    box.x = (window_w - box.w) / 2;
    box.y = std::max(0, (window_h - box.h) / 2);
    const int row_w = nbuttons * button_w + (nbuttons - 1) * gap;
    int bx = box.x + (box.w - row_w) / 2;
    const int by = box.y + box.h - button_h - 10;
    if (buttons == BoxButtons::YesNo) {
        box.buttons.push_back({bx, by, button_w, button_h, "Yes", BoxAnswer::Yes});
        bx += button_w + gap;
        box.buttons.push_back({bx, by, button_w, button_h, "No", BoxAnswer::No});
    } else {
        box.buttons.push_back({bx, by, button_w, button_h, "OK", BoxAnswer::Ok});
    }
    return box;
}

void draw_box(const BoxLayout& box, const std::string& caption, uint32_t* out, int pitch, int ww, int wh) {
    fill(out, pitch, ww, wh, box.x - 1, box.y - 1, box.w + 2, box.h + 2, FRAME);
    fill(out, pitch, ww, wh, box.x, box.y, box.w, box.h, FACE);
    fill(out, pitch, ww, wh, box.x, box.y, box.w, box.title_h, TITLE);
    text(out, pitch, ww, wh, box.x + 6, box.y + 3, caption, TITLE_TEXT);
    int y = box.y + box.title_h + 12;
    for (const auto& line : box.lines) {
        text(out, pitch, ww, wh, box.x + 16, y, line, TEXT);
        y += CHAR_H;
    }
    for (const auto& b : box.buttons) {
        fill(out, pitch, ww, wh, b.x - 1, b.y - 1, b.w + 2, b.h + 2, FRAME);
        fill(out, pitch, ww, wh, b.x, b.y, b.w, b.h, BUTTON);
        const int tx = b.x + (b.w - static_cast<int>(b.label.size()) * CHAR_W) / 2;
        text(out, pitch, ww, wh, tx, b.y + 4, b.label, TEXT);
    }
}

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
    if (enter || press.key == char_key('y')) return BoxAnswer::Yes;
    if (press.key == char_key('n')) return BoxAnswer::No;
    return std::nullopt;
}

}  // namespace zc
