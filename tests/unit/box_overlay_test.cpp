// The message box drawn over the window image: where its parts go on every
// window size, which click or key answers it, and what drawing touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/frame/box_overlay.h"

using zc::BoxAnswer;
using zc::BoxButtons;
using zc::BoxLayout;

namespace {

// The message holds one newline, which layout_box splits into two lines (see
// MessageKeepsItsTwoLines); several tests share this caption and message.
const std::string ERROR_CAPTION = "Unhandled Error #5";
const std::string ERROR_MESSAGE = "Illegal function call\nContinue?";

// One parameter of BoxLayoutTest; both fields also name each instance.
struct WindowSize {
    int w, h;
};

// Every window the screens make: 320 x 200 up to 640 x 480.
const WindowSize WINDOWS[] = {{320, 200}, {640, 200}, {640, 350}, {640, 400}, {640, 480}};

// True when the rectangle at (x, y) of size w x h lies wholly within the one at (ox, oy) of size
// ow x oh. The right and bottom edges are exclusive, so for a 640-wide window x = 0, w = 640 fits
// and x = 1, w = 640 does not.
bool inside(int x, int y, int w, int h, int ox, int oy, int ow, int oh) {
    return x >= ox && y >= oy && x + w <= ox + ow && y + h <= oy + oh;
}

class BoxLayoutTest : public ::testing::TestWithParam<WindowSize> {};

// Each window size is checked with both a two-button Yes/No box and a one-button OK box.
TEST_P(BoxLayoutTest, EveryPartFitsTheWindowAndTheBox) {
    const auto [ww, wh] = GetParam();
    struct Kind {
        std::string caption, message;
        BoxButtons buttons;
        size_t nbuttons;
    };
    for (const Kind& k : {Kind{ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, 2},
                          Kind{"Critical Error", "Out of memory", BoxButtons::Ok, 1}}) {
        SCOPED_TRACE(k.caption);
        const BoxLayout b = zc::layout_box(k.caption, k.message, k.buttons, ww, wh);
        // The frame is one pixel wide on every side, so the box grown by one pixel each way must
        // still lie within the window.
        EXPECT_TRUE(inside(b.x - 1, b.y - 1, b.w + 2, b.h + 2, 0, 0, ww, wh)) << "box with its frame";
        EXPECT_LT(b.title_h, b.h);
        // Caption and message lines fit the box's width.
        EXPECT_LE(zc::BOX_CAPTION_X + static_cast<int>(k.caption.size()) * zc::BOX_CHAR_W, b.w);
        int widest = 0;
        for (const auto& l : b.lines) widest = std::max(widest, static_cast<int>(l.size()));
        EXPECT_LE(zc::BOX_TEXT_X + widest * zc::BOX_CHAR_W, b.w);
        // The message ends below the caption bar, the gap and one character height per line; every
        // button must start at or below this row.
        const int text_bottom = b.y + b.title_h + zc::BOX_TEXT_GAP + static_cast<int>(b.lines.size()) * zc::BOX_CHAR_H;
        ASSERT_EQ(b.buttons.size(), k.nbuttons);
        for (const auto& btn : b.buttons) {
            SCOPED_TRACE(btn.label);
            // Each button, with its own one-pixel frame, must lie inside the box.
            EXPECT_TRUE(inside(btn.x - 1, btn.y - 1, btn.w + 2, btn.h + 2, b.x, b.y, b.w, b.h));
            EXPECT_GE(btn.y, text_bottom) << "button over the message";
            EXPECT_LE(static_cast<int>(btn.label.size()) * zc::BOX_CHAR_W, btn.w);
        }
        if (b.buttons.size() == 2) {
            // Compares the right edge of the first button's frame with the left edge of the
            // second's; the strict less-than keeps at least one pixel between the two frames.
            EXPECT_LT(b.buttons[0].x + b.buttons[0].w + 1, b.buttons[1].x - 1) << "buttons touch";
            EXPECT_EQ(b.buttons[0].answer, BoxAnswer::Yes);
            EXPECT_EQ(b.buttons[1].answer, BoxAnswer::No);
        }
    }
}

// Names each instance by its size, as "640x400", so a failure shows which window broke.
INSTANTIATE_TEST_SUITE_P(BoxOverlay, BoxLayoutTest, ::testing::ValuesIn(WINDOWS), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

TEST(BoxOverlay, MessageKeepsItsTwoLines) {
    const BoxLayout b = zc::layout_box(ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, 320, 200);
    const std::vector<std::string> want{"Illegal function call", "Continue?"};
    EXPECT_EQ(b.lines, want);
}

// A click answers only when it lands on a button; x runs from btn.x to btn.x + btn.w - 1, and y
// likewise.
TEST(BoxOverlay, ClicksOnTheButtonsAnswer) {
    const BoxLayout b = zc::layout_box(ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, 320, 200);
    const auto& yes = b.buttons[0];
    const auto& no = b.buttons[1];
    EXPECT_EQ(zc::box_click(b, yes.x + yes.w / 2, yes.y + yes.h / 2), BoxAnswer::Yes);
    EXPECT_EQ(zc::box_click(b, no.x + no.w / 2, no.y + no.h / 2), BoxAnswer::No);
    // Edges: the first pixel row and column belong to a button, the one past it not.
    EXPECT_EQ(zc::box_click(b, yes.x, yes.y), BoxAnswer::Yes);
    EXPECT_EQ(zc::box_click(b, no.x + no.w - 1, no.y + no.h - 1), BoxAnswer::No);
    EXPECT_EQ(zc::box_click(b, no.x + no.w, no.y), std::nullopt);
    EXPECT_EQ(zc::box_click(b, yes.x - 1, yes.y), std::nullopt);
    EXPECT_EQ(zc::box_click(b, yes.x, yes.y + yes.h), std::nullopt);
    // Between the buttons, on the caption, on the message, outside the box.
    EXPECT_EQ(zc::box_click(b, (yes.x + yes.w + no.x) / 2, yes.y + 2), std::nullopt);
    EXPECT_EQ(zc::box_click(b, b.x + b.w / 2, b.y + 2), std::nullopt);
    EXPECT_EQ(zc::box_click(b, b.x + 20, b.y + b.title_h + 14), std::nullopt);
    EXPECT_EQ(zc::box_click(b, 0, 0), std::nullopt);
    // The last pixel of the 320 x 200 window, outside the box.
    EXPECT_EQ(zc::box_click(b, 319, 199), std::nullopt);
}

TEST(BoxOverlay, ClickOnOkAnswersOk) {
    const BoxLayout b = zc::layout_box("Critical Error", "Out of memory", BoxButtons::Ok, 640, 400);
    const auto& ok = b.buttons.at(0);
    // Three pixels inside the left edge answers; three pixels to its left does not.
    EXPECT_EQ(zc::box_click(b, ok.x + 3, ok.y + 3), BoxAnswer::Ok);
    EXPECT_EQ(zc::box_click(b, ok.x - 3, ok.y + 3), std::nullopt);
}

// One row of KeysAnswerTheBox: the box kind, the key pressed and the answer box_key must give, or
// none.
struct BoxKeyCase {
    BoxButtons buttons;
    zc::KeyPress press;
    std::optional<BoxAnswer> answer;
};

TEST(BoxOverlay, KeysAnswerTheBox) {
    // A Yes/No box takes y, Y and both Enter keys as Yes and n or N as No; Escape, Space, other
    // letters and Shift alone give no answer. An OK box takes Enter, Space and Escape, but not y
    // or n.
    const BoxKeyCase cases[] = {
        {BoxButtons::YesNo, {zc::char_key('y'), 0, 'y'}, BoxAnswer::Yes},
        {BoxButtons::YesNo, {zc::char_key('y'), zc::MOD_SHIFT, 'Y'}, BoxAnswer::Yes},
        {BoxButtons::YesNo, {zc::Key::Enter, 0, 13}, BoxAnswer::Yes},
        {BoxButtons::YesNo, {zc::Key::KeypadEnter, 0, 13}, BoxAnswer::Yes},
        {BoxButtons::YesNo, {zc::char_key('n'), 0, 'n'}, BoxAnswer::No},
        {BoxButtons::YesNo, {zc::char_key('n'), 0, 'N'}, BoxAnswer::No},
        {BoxButtons::YesNo, {zc::Key::Escape, 0, 27}, std::nullopt},
        {BoxButtons::YesNo, {zc::Key::Space, 0, ' '}, std::nullopt},
        {BoxButtons::YesNo, {zc::char_key('a'), 0, 'a'}, std::nullopt},
        {BoxButtons::YesNo, {zc::Key::Shift, zc::MOD_SHIFT, 0}, std::nullopt},
        {BoxButtons::Ok, {zc::Key::Enter, 0, 13}, BoxAnswer::Ok},
        {BoxButtons::Ok, {zc::Key::Space, 0, ' '}, BoxAnswer::Ok},
        {BoxButtons::Ok, {zc::Key::Escape, 0, 27}, BoxAnswer::Ok},
        {BoxButtons::Ok, {zc::char_key('y'), 0, 'y'}, std::nullopt},
        {BoxButtons::Ok, {zc::char_key('n'), 0, 'n'}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The key is printed as a number, and the trace says which box kind the row tests.
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.press.key) << " mods " << int{c.press.mods}
                                        << (c.buttons == BoxButtons::Ok ? " OK box" : " Yes/No box"));
        EXPECT_EQ(zc::box_key(c.buttons, c.press), c.answer);
    }
}

// Fill for every pixel before drawing; a pixel still holding it counts as untouched.
constexpr uint32_t SENTINEL = 0x123456;

// An image with guard columns and rows around the window's pixels, to show
// any write outside the window.
struct Image {
    int ww, wh, pitch;
    std::vector<uint32_t> px;
    // The pitch adds 16 guard columns to the right and the height 8 guard rows below; there are
    // none to the left or above. For 320 x 200 this gives a pitch of 336 and 336 x 208 = 69888
    // pixels.
    Image(int w, int h) : ww(w), wh(h), pitch(w + 16), px(static_cast<size_t>(pitch) * (h + 8), SENTINEL) {}
    // Rows are `pitch` pixels apart, not `ww`.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * pitch + x]; }
};

TEST(BoxOverlay, DrawingTouchesOnlyTheBoxAndItsFrame) {
    Image img(320, 200);
    const BoxLayout b = zc::layout_box(ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, img.ww, img.wh);
    zc::draw_box(b, ERROR_CAPTION, img.px.data(), img.pitch, img.ww, img.wh);
    for (int y = 0; y < img.wh + 8; ++y)
        for (int x = 0; x < img.pitch; ++x) {
            // The frame takes one pixel on each side, so the drawn area runs from b.x - 1 to b.x +
            // b.w inclusive. Every pixel inside it must be written and every pixel outside it left
            // alone; the check stops at the first mismatch so one fault is reported once.
            const bool in_frame = x >= b.x - 1 && x <= b.x + b.w && y >= b.y - 1 && y <= b.y + b.h;
            if (in_frame != (img.at(x, y) != SENTINEL)) {
                ADD_FAILURE() << "pixel " << x << "," << y << (in_frame ? " not drawn" : " drawn outside the box");
                return;
            }
        }
}

TEST(BoxOverlay, CaptionAndLabelsShowAsText) {
    Image img(640, 350);
    const BoxLayout b = zc::layout_box(ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, img.ww, img.wh);
    zc::draw_box(b, ERROR_CAPTION, img.px.data(), img.pitch, img.ww, img.wh);
    // Each area shows two colours at least: its fill and its text.
    auto colours_in = [&](int x, int y, int w, int h) {
        std::vector<uint32_t> seen;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (std::find(seen.begin(), seen.end(), img.at(xx, yy)) == seen.end()) seen.push_back(img.at(xx, yy));
        return seen.size();
    };
    EXPECT_GE(colours_in(b.x, b.y, b.w, b.title_h), 2u) << "caption";
    EXPECT_GE(colours_in(b.x, b.y + b.title_h, b.w, 12 + 32), 2u) << "message";
    for (const auto& btn : b.buttons) EXPECT_GE(colours_in(btn.x, btn.y, btn.w, btn.h), 2u) << btn.label;
}

TEST(BoxOverlay, WindowSmallerThanTheBoxIsNotWrittenPast) {
    // The box is wider and taller than this 100 x 60 window, so draw_box must clip to the width
    // and height it is given, not to the pitch.
    Image img(100, 60);
    const BoxLayout b = zc::layout_box(ERROR_CAPTION, ERROR_MESSAGE, BoxButtons::YesNo, img.ww, img.wh);
    zc::draw_box(b, ERROR_CAPTION, img.px.data(), img.pitch, img.ww, img.wh);
    // Only the guard columns and rows beyond the window are checked; inside the window, drawing
    // anywhere is allowed.
    for (int y = 0; y < img.wh + 8; ++y)
        for (int x = 0; x < img.pitch; ++x)
            if ((x >= img.ww || y >= img.wh) && img.at(x, y) != SENTINEL) {
                ADD_FAILURE() << "wrote past the window at " << x << "," << y;
                return;
            }
}

}  // namespace
