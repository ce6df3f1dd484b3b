// The platform's two fixed palettes: the VGA's default 256 colours and the
// EGA's 64.
#include <array>
#include <cstdint>

#include "console/screen/screen.h"

namespace zc {

namespace {

// The VGA DAC holds 6 bits per component; widen to 8 so 63 becomes 255.
constexpr uint32_t widen(int v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); }

constexpr uint32_t rgb6(int r, int g, int b) { return (widen(r) << 16) | (widen(g) << 8) | widen(b); }

// 24 hues around the colour wheel, from blue through red, yellow and green
// back to blue, with components stepping through five levels lo..hi.
constexpr void hue_ring(std::array<uint32_t, 256>& p, int at, const int (&lv)[5]) {
    const int lo = lv[0], hi = lv[4];
    int i = at;
    p[i++] = rgb6(lo, lo, hi);
    for (int k = 1; k <= 4; ++k) p[i++] = rgb6(lv[k], lo, hi);  // red rises
    for (int k = 3; k >= 0; --k) p[i++] = rgb6(hi, lo, lv[k]);  // blue falls
    for (int k = 1; k <= 4; ++k) p[i++] = rgb6(hi, lv[k], lo);  // green rises
    for (int k = 3; k >= 0; --k) p[i++] = rgb6(lv[k], hi, lo);  // red falls
    for (int k = 1; k <= 4; ++k) p[i++] = rgb6(lo, hi, lv[k]);  // blue rises
    for (int k = 3; k >= 1; --k) p[i++] = rgb6(lo, lv[k], hi);  // green falls
}

constexpr std::array<uint32_t, 256> make_palette256() {
    std::array<uint32_t, 256> p{};
    // The 16 colours of the CGA and EGA text screen.
    constexpr int cga[16][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
    };
    for (int i = 0; i < 16; ++i) p[i] = rgb6(cga[i][0], cga[i][1], cga[i][2]);
    // 16 greys from black to white.
    constexpr int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) p[16 + i] = rgb6(grey[i], grey[i], grey[i]);
    // Three brightnesses, each at high, medium and low saturation.
    constexpr int rings[9][5] = {
        {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}, {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28},
        {20, 22, 24, 26, 28}, {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
    };
    for (int r = 0; r < 9; ++r) hue_ring(p, 32 + 24 * r, rings[r]);
    // 248..255 stay black.
    return p;
}

constexpr std::array<uint32_t, 64> make_palette64() {
    std::array<uint32_t, 64> p{};
    for (int i = 0; i < 64; ++i) {
        // Each component: a bit worth 2/3 of full and a bit worth 1/3.
        auto level = [i](int strong_bit, int weak_bit) -> uint32_t {
            return ((i >> strong_bit) & 1) * 0xAAu + ((i >> weak_bit) & 1) * 0x55u;
        };
        p[i] = (level(2, 5) << 16) | (level(1, 4) << 8) | level(0, 3);
    }
    return p;
}

constexpr std::array<uint32_t, 256> kPalette256 = make_palette256();
constexpr std::array<uint32_t, 64> kPalette64 = make_palette64();

}  // namespace

const std::array<uint32_t, 256>& palette256() { return kPalette256; }
const std::array<uint32_t, 64>& palette64() { return kPalette64; }

}  // namespace zc
