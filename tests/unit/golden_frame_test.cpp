// The renderer's frames compared with checked-in pictures (tests/golden/):
// one per screen mode, the text screen's blink phases, its cursor and its
// 40-column grid, each drawn from a small fixed scene. A frame that differs
// is written beside the build as golden-actual/<name>.png and the test fails.
//
// To accept new frames after a deliberate change, rebuild and run
//     ZEL_UPDATE_GOLDEN=1 build/bin/unit_tests --gtest_filter='Golden*'
// then look at every changed picture before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/screen/renderer.h"
#include "console/screen/screen.h"
#include "png_file.h"

namespace {

using zc::Screen;

// The colour table of the text screen (each foreground on each background),
// blinking and steady text side by side, box-drawing characters and symbols
// of the code page.
Screen text_scene(bool forty_columns) {
    Screen s;
    if (forty_columns) s.select_mode(13), s.select_mode(0);
    s.print("Text screen, " + std::to_string(s.cols()) + " columns", true, true);
    for (uint32_t bg = 0; bg < 8; ++bg) {
        s.locate(3 + static_cast<int>(bg), 1);
        for (uint32_t fg = 0; fg < 16; ++fg) {
            s.color(fg, bg);
            s.print("Ag", false, false);
        }
    }
    s.locate(12, 1);
    s.color(16 + 14, 1);
    s.print("Blink", false, false);
    s.color(31, 4);
    s.print(" \xDB\xB2\xB1\xB0 ", false, false);
    s.color(10, 0);
    s.print(" steady", true, false);
    s.locate(14, 1);
    s.color(11, 0);
    s.print("\xC9\xCD\xCD\xCD\xCD\xBB  \xDA\xC4\xC4\xBF", true, false);
    s.print("\xBA\x01\x02\x03\x04\xBA  \xB3\xE0\xE1\xB3", true, false);
    s.print("\xC8\xCD\xCD\xCD\xCD\xBC  \xC0\xC4\xC4\xD9", true, false);
    s.locate(18, 1);
    s.color(15, 0);
    s.print("The quick brown fox jumps", true, true);
    return s;
}

Screen text_cursor_scene(bool forty_columns) {
    Screen s = text_scene(forty_columns);
    s.locate(15, 3);  // under the solid face, in the box's cyan
    s.set_text_cursor_visible(true);
    return s;
}

// A title, text in a few of the mode's colours, a swatch of every palette
// entry, a line and a box.
Screen graphics_scene(int mode) {
    Screen s;
    s.select_mode(mode);
    const int w = s.width(), h = s.height(), colours = s.palette_size();
    s.print("Screen " + std::to_string(mode) + ": " + std::to_string(w) + "x" + std::to_string(h) + ", " +
                std::to_string(colours) + " colours",
            true, true);
    // Screen 1's first colour value is its background, so it keeps one ink.
    if (mode != 1)
        for (uint32_t ink : {1u, 2u, 4u, 14u}) {
            if (s.color(ink, std::nullopt) != zc::ERR_NONE) continue;
            s.print("Ink " + std::to_string(ink) + ": The quick brown fox", true, true);
        }

    const int per_row = std::min(colours, 16);
    const int sw = 8, sh = 6;
    const int x0 = 8, y0 = h - 8 - (colours / per_row) * sh;
    for (int i = 0; i < colours; ++i) {
        const int x = x0 + (i % per_row) * sw, y = y0 + (i / per_row) * sh;
        for (int dy = 0; dy < sh; ++dy)
            for (int dx = 0; dx < sw; ++dx) s.set_pixel(x + dx, y + dy, static_cast<uint8_t>(i));
    }

    const uint32_t box_colour = colours >= 16 ? 10 : 1;
    const uint32_t line_colour = colours >= 16 ? 12 : static_cast<uint32_t>(colours / 2);
    const float bx1 = w / 2.0f, by1 = h / 2.0f, bx2 = w - 9.0f, by2 = h - 9.0f;
    s.line(bx1, by1, bx2, by2, box_colour, true);
    s.line(bx1 + 4, by2 - 4, bx2 - 4, by1 + 4, line_colour, false);
    return s;
}

struct GoldenCase {
    std::string name;
    std::function<Screen()> scene;
    bool blink_on = true;
};

std::vector<GoldenCase> cases() {
    std::vector<GoldenCase> all = {
        {"mode00", [] { return text_scene(false); }},
        {"mode00_blink_off", [] { return text_scene(false); }, false},
        {"mode00_cursor", [] { return text_cursor_scene(false); }},
        {"mode00_40_columns", [] { return text_cursor_scene(true); }},
    };
    for (int mode : {1, 2, 7, 8, 9, 11, 12, 13}) {
        const std::string number = (mode < 10 ? "0" : "") + std::to_string(mode);
        all.push_back({"mode" + number, [mode] { return graphics_scene(mode); }});
    }
    return all;
}

png_file::Image render_frame(const Screen& s, bool blink_on) {
    png_file::Image image{s.width(), s.height(), {}};
    image.pixels.assign(static_cast<size_t>(s.width()) * s.height(), 0);
    zc::render(s, image.pixels.data(), s.width(), blink_on);
    return image;
}

// Where the first differing pixel is and how many differ, or "" when the
// pictures are the same.
std::string difference(const png_file::Image& want, const png_file::Image& got) {
    if (want.width != got.width || want.height != got.height)
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + ", expected " +
               std::to_string(want.width) + "x" + std::to_string(want.height);
    size_t count = 0, first = 0;
    for (size_t i = 0; i < got.pixels.size(); ++i)
        if (got.pixels[i] != want.pixels[i] && count++ == 0) first = i;
    if (count == 0) return "";
    char where[160];
    std::snprintf(where, sizeof where, "%zu pixels differ, the first at %zu,%zu: %06X, expected %06X", count,
                  first % static_cast<size_t>(got.width), first / static_cast<size_t>(got.width), got.pixels[first],
                  want.pixels[first]);
    return where;
}

class FrameTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FrameTest, MatchesItsPicture) {
    const GoldenCase& c = GetParam();
    const png_file::Image frame = render_frame(c.scene(), c.blink_on);
    const std::filesystem::path golden = std::filesystem::path(ZEL_GOLDEN_DIR) / (c.name + ".png");
    const std::filesystem::path actual = std::filesystem::path(ZEL_GOLDEN_OUT) / (c.name + ".png");

    const char* update = std::getenv("ZEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        const std::string error = png_file::write(golden.string(), frame);
        ASSERT_EQ(error, "") << golden;
        std::printf("updated %s\n", golden.c_str());
        return;
    }

    std::string error;
    const auto want = png_file::read(golden.string(), error);
    const std::string diff = want ? difference(*want, frame) : "cannot read it: " + error;
    if (diff.empty()) {
        std::filesystem::remove(actual);  // an old failure's picture
        return;
    }
    std::filesystem::create_directories(actual.parent_path());
    const std::string written = png_file::write(actual.string(), frame);
    ADD_FAILURE() << c.name << " differs from " << golden << ": " << diff << "\n"
                  << (written.empty() ? "the frame is in " + actual.string() : "could not write the frame: " + written)
                  << "\nIf the change is meant, see tests/golden/README.md to update the picture.";
}

INSTANTIATE_TEST_SUITE_P(Golden, FrameTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
