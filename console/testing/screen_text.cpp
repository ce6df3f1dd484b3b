#include "console/testing/screen_text.h"

#include <array>
#include <map>
#include <string>

#include "console/screen/font.h"

namespace zc {
namespace {

// Glyph bitmaps of one cell height, to the first code that draws them.
const std::map<std::string, char>& glyph_codes(int height) {
    static std::map<int, std::map<std::string, char>> by_height;
    auto& codes = by_height[height];
    if (codes.empty()) {
        // Printable characters first so that they win over look-alikes.
        std::vector<int> order;
        for (int c = 32; c < 127; ++c) order.push_back(c);
        for (int c = 0; c < 256; ++c)
            if (c < 32 || c >= 127) order.push_back(c);
        for (int c : order) {
            const uint8_t* g = glyph(height, static_cast<uint8_t>(c));
            codes.emplace(std::string(g, g + height), static_cast<char>(c));
        }
    }
    return codes;
}

char read_cell(const Screen& s, int row, int col) {
    const int x0 = (col - 1) * s.cell_w(), y0 = (row - 1) * s.cell_h();
    // The cell's most frequent colour is its background, or, for a glyph
    // with more ink than blank (N, M in 8 x 8), its ink: try both readings.
    std::array<int, 256> count{};
    for (int y = 0; y < s.cell_h(); ++y)
        for (int x = 0; x < s.cell_w(); ++x) ++count[s.pixel(x0 + x, y0 + y)];
    int common = 0;
    for (int i = 1; i < 256; ++i)
        if (count[i] > count[common]) common = i;
    std::string rows(static_cast<size_t>(s.cell_h()), '\0');
    for (int y = 0; y < s.cell_h(); ++y)
        for (int x = 0; x < 8; ++x)
            if (s.pixel(x0 + x, y0 + y) != common)
                rows[static_cast<size_t>(y)] = static_cast<char>(rows[static_cast<size_t>(y)] | (0x80 >> x));
    const auto& codes = glyph_codes(s.cell_h());
    auto it = codes.find(rows);
    if (it != codes.end()) return it->second;
    for (char& r : rows) r = static_cast<char>(~r);
    it = codes.find(rows);
    return it == codes.end() ? '?' : it->second;
}

}  // namespace

std::string screen_row_text(const Screen& s, int row) {
    std::string out;
    for (int col = 1; col <= s.cols(); ++col)
        out += s.is_text() ? static_cast<char>(s.cell(row, col).ch) : read_cell(s, row, col);
    return out;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string screen_dump(const Screen& s) {
    std::string out;
    for (int row = 1; row <= s.rows(); ++row) {
        if (row > 1) out += '\n';
        out += trimmed(screen_row_text(s, row));
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace zc
