// Draws the platform's message box over the window image and finds which
// button a click or key answers. The emulated screen underneath is untouched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/frame/error_box.h"
#include "console/input/keys.h"

namespace zc {

struct BoxButton {
    int x, y, w, h;
    std::string label;
    BoxAnswer answer;
};

struct BoxLayout {
    int x, y, w, h;       // the whole box
    int title_h;          // the caption bar
    std::vector<std::string> lines;
    std::vector<BoxButton> buttons;
};

BoxLayout layout_box(const std::string& caption, const std::string& message, BoxButtons buttons,
                     int window_w, int window_h);

// Draws the box into a window image of 0x00RRGGBB pixels.
void draw_box(const BoxLayout& box, const std::string& caption, uint32_t* out, int pitch,
              int window_w, int window_h);

std::optional<BoxAnswer> box_click(const BoxLayout& box, int x, int y);
// Y or Enter answer Yes, N answers No; Enter, Space or Esc answer OK.
std::optional<BoxAnswer> box_key(BoxButtons buttons, const KeyPress& press);

}  // namespace zc
