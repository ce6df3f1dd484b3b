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

// The box's layout in window pixels. Its text is in the 16-pixel font.
inline constexpr int BOX_CHAR_W = 8, BOX_CHAR_H = 16;
inline constexpr int BOX_CAPTION_PAD = 3;  // the caption bar above and below the caption
inline constexpr int BOX_CAPTION_X = 6;    // the caption from the box's left edge
inline constexpr int BOX_TEXT_X = 16;      // the message from either side of the box
inline constexpr int BOX_TEXT_GAP = 12;    // above and below the message
inline constexpr int BOX_BUTTON_W = 64;
inline constexpr int BOX_BUTTON_PAD = 4;     // a button above and below its label
inline constexpr int BOX_BUTTON_GAP = 12;    // between two buttons
inline constexpr int BOX_BOTTOM = 10;        // below the buttons
inline constexpr int BOX_WINDOW_MARGIN = 4;  // the least window left on either side

struct BoxButton {
    int x, y, w, h;
    std::string label;
    BoxAnswer answer;
};

struct BoxLayout {
    int x, y, w, h;  // the whole box
    int title_h;     // the caption bar
    std::vector<std::string> lines;
    std::vector<BoxButton> buttons;
};

BoxLayout layout_box(const std::string& caption, const std::string& message, BoxButtons buttons, int window_w,
                     int window_h);

// Draws the box into a window image of 0x00RRGGBB pixels.
void draw_box(const BoxLayout& box, const std::string& caption, uint32_t* out, int pitch, int window_w, int window_h);

std::optional<BoxAnswer> box_click(const BoxLayout& box, int x, int y);
// Y or Enter answer Yes, N answers No; Enter, Space or Esc answer OK.
std::optional<BoxAnswer> box_key(BoxButtons buttons, const KeyPress& press);

}  // namespace zc
