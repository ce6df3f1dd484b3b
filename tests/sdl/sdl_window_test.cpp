// The window's image and its box: what a redraw shows, which box a click
// answers, and when the image changes by itself.
#include <mutex>
#include <string>
#include <vector>

#include "console/frame/box_overlay.h"
#include "console/frame/platform.h"
#include "console/screen/renderer.h"
#include "console/sdl/sdl_events.h"
#include "console/sdl/sdl_window.h"
#include "sdl_fixture.h"

namespace {

using zc::BoxAnswer;
using zc::BoxButtons;

struct BoxText {
    std::string caption, message;
    BoxButtons buttons;
};

const BoxText ILLEGAL{"Unhandled Error #5", "Illegal function call\nContinue?", BoxButtons::YesNo};
const BoxText OVERFLOW_BOX{"Unhandled Error #6", "Overflow\nContinue?", BoxButtons::YesNo};

class WindowTest : public ztest::SdlVideoTest {
protected:
    void open_box(const BoxText& b) { zc::platform().box.open(b.caption, b.message, b.buttons); }

    // What the window should show: the screen in the given blink phase with
    // `box` over it.
    std::vector<uint32_t> expected(const BoxText& box, bool blink_on) const {
        zc::Platform& p = zc::platform();
        std::lock_guard lock(p.screen_mutex);
        const zc::Screen& s = p.screen;
        std::vector<uint32_t> out(static_cast<size_t>(s.width()) * s.height());
        zc::render(s, out.data(), s.width(), blink_on);
        const auto layout = zc::layout_box(box.caption, box.message, box.buttons, s.width(), s.height());
        zc::draw_box(layout, box.caption, out.data(), s.width(), s.width(), s.height());
        return out;
    }

    static bool blink_on() { return (SDL_GetTicks() / zc::BLINK_MS) % 2 == 0; }

    zc::Window window;
};

TEST_F(WindowTest, ABoxOpenedAfterAnotherWasAnsweredBetweenTwoRedrawsIsShown) {
    open_box(ILLEGAL);
    window.redraw(false);
    // The program answers one box and opens the next before the window looks again.
    zc::platform().box.answer(BoxAnswer::Yes);
    open_box(OVERFLOW_BOX);
    window.redraw(false);
    const auto shown = window_image();
    // The screen shows no cursor, so the blink phase does not matter.
    EXPECT_TRUE(shown == expected(OVERFLOW_BOX, blink_on())) << "the window still shows the first box";
    EXPECT_FALSE(shown == expected(ILLEGAL, blink_on()));
}

TEST_F(WindowTest, AClickAnswersABoxNotYetDrawn) {
    window.redraw(false);
    open_box(ILLEGAL);
    // No redraw in between: the box's buttons are where it will be drawn.
    const auto layout = zc::layout_box(ILLEGAL.caption, ILLEGAL.message, ILLEGAL.buttons, 640, 400);
    for (const auto& button : layout.buttons) {
        SCOPED_TRACE(button.label);
        if (!zc::platform().box.is_open()) open_box(ILLEGAL);
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = static_cast<Uint16>(button.x + button.w / 2);
        click.button.y = static_cast<Uint16>(button.y + button.h / 2);
        zc::HeldKeys held;
        zc::handle_event(click, window, held);
        EXPECT_FALSE(zc::platform().box.is_open());
        EXPECT_EQ(zc::platform().box.answer(), button.answer);
    }
}

TEST_F(WindowTest, TheImageChangesByItselfOnlyWhereSomethingBlinks) {
    struct Case {
        const char* what;
        int mode;
        bool cursor;
        int foreground;
        bool blinks;
    };
    const Case cases[] = {
        {"text screen, plain characters", 0, false, 7, false},
        {"text screen, its cursor shown", 0, true, 7, true},
        {"text screen, a blinking character", 0, false, 23, true},
        {"graphics screen", 9, false, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            zc::Platform& p = zc::platform();
            std::lock_guard lock(p.screen_mutex);
            p.screen.restore(zc::Screen());  // the version keeps rising
            ASSERT_EQ(p.screen.select_mode(c.mode), zc::ERR_NONE);
            ASSERT_EQ(p.screen.color(c.foreground, std::nullopt), zc::ERR_NONE);
            p.screen.print("A", false, false);
            p.screen.set_text_cursor_visible(c.cursor);
        }
        window.redraw(false);
        const Uint32 now = SDL_GetTicks();
        const int until = window.until_blink(now);
        if (c.blinks) {
            EXPECT_GT(until, 0);
            EXPECT_LE(until, static_cast<int>(zc::BLINK_MS));
            EXPECT_NE((now / zc::BLINK_MS) % 2, ((now + static_cast<Uint32>(until)) / zc::BLINK_MS) % 2)
                << "the phase changes when the window wakes for it";
        } else {
            EXPECT_EQ(until, -1);
        }
    }
}

}  // namespace
