// The real front end: an SDL window on the main thread, the program on an
// SDL thread, tones through SDL_mixer, commands through /bin/sh.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "console/box_overlay.h"
#include "console/command_runner.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/platform.h"
#include "console/renderer.h"
#include "console/sdl_audio.h"
#include "console/std_files.h"

namespace zc {
namespace {

// How often the main thread looks at events, flags and the screen.
constexpr Uint32 PASS_MS = 5;
// Blinking characters and the text cursor change phase this often.
constexpr Uint32 BLINK_MS = 267;

// The front end for a real run: SDL ticks and delays, a local clock, and the program on an SDL
// thread.
class SdlFrontend : public Frontend {
public:
    uint32_t ticks() override { return SDL_GetTicks(); }

    // localtime_r is used because this runs on the program thread, not the main one.
    std::tm local_time() override {
        std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        return t;
    }

    // The reason for the wait is ignored; any sleep is a plain delay.
    void sleep(uint32_t ms, Wait) override { SDL_Delay(ms); }
    void yield() override { std::this_thread::yield(); }

    void start_program(std::function<void()> body) override {
        body_ = std::move(body);
        // body_ is stored before the thread starts, so thread_main finds it set. If SDL cannot
        // make the thread, thread_ stays null and join_program does nothing.
        thread_ = SDL_CreateThread(&SdlFrontend::thread_main, this);
    }

    void join_program() override {
        // Clearing the pointer makes a second join a no-op.
        if (thread_) SDL_WaitThread(thread_, nullptr);
        thread_ = nullptr;
    }

    bool open_audio(ToneQueue& queue) override { return open_sdl_audio(queue); }

    void run_command(const std::string& command) override { run_shell_command(command); }

    void exit_now(int code) override {
        remove_empty_std_files();
        // _Exit runs no destructors or atexit handlers, so the empty redirect files must be
        // removed first.
        std::_Exit(code);
    }

private:
    static int thread_main(void* self) {
        static_cast<SdlFrontend*>(self)->body_();
        return 0;
    }

    std::function<void()> body_;
    SDL_Thread* thread_ = nullptr;
};

// The window for this front end. It renders the whole screen and presents it while still holding
// the screen lock.
class Window {
public:
    // Brings the window up to date with the screen and the box.
    void redraw(bool force) {
        Platform& p = platform();
        const Uint32 now = SDL_GetTicks();
        const bool blink_on = (now / BLINK_MS) % 2 == 0;
        const bool box_open = p.box.is_open();
        // The lock is held to the end of redraw, present included, so the program thread's prints
        // wait on the display meanwhile.
        std::lock_guard lock(p.screen_mutex);
        const Screen& s = p.screen;
        // Only a text screen makes the blink phase matter; other screens redraw only on a new
        // version or box change.
        const bool blink_matters = s.is_text();
        if (!force && surface_ && s.version() == version_ && box_open == box_shown_ &&
            (!blink_matters || blink_on == blink_on_))
            return;
        if (!surface_ || surface_->w != s.width() || surface_->h != s.height()) {
            surface_ = SDL_SetVideoMode(s.width(), s.height(), 32, SDL_SWSURFACE);
            // On failure nothing is drawn and version_ is unchanged, so the next pass tries again.
            if (!surface_) return;
        }
        frame_.resize(static_cast<size_t>(s.width()) * static_cast<size_t>(s.height()));
        render(s, frame_.data(), s.width(), blink_on);
        if (box_open) {
            // Laid out again on every drawn frame while the box is open; box_layout returns this
            // last drawn layout for click tests.
            layout_ = layout_box(p.box.caption(), p.box.message(), p.box.buttons(), s.width(), s.height());
            draw_box(layout_, p.box.caption(), frame_.data(), s.width(), s.width(), s.height());
        }
        present(s.width(), s.height());
        // Recorded only after the image is shown, so a redraw that returned early is not taken as
        // done.
        version_ = s.version();
        blink_on_ = blink_on;
        box_shown_ = box_open;
    }

    const BoxLayout& box_layout() const { return layout_; }

private:
    void present(int w, int h) {
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        const SDL_PixelFormat* f = surface_->format;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
            const uint32_t* src = frame_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            if (f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 && f->Bmask == 0x0000FF) {
                std::memcpy(row, src, static_cast<size_t>(w) * 4);
            } else {
                for (int x = 0; x < w; ++x)
                    row[x] = SDL_MapRGB(f, (src[x] >> 16) & 255, (src[x] >> 8) & 255, src[x] & 255);
            }
        }
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        SDL_Flip(surface_);
    }

    SDL_Surface* surface_ = nullptr;
    std::vector<uint32_t> frame_;
    uint64_t version_ = 0;
    bool blink_on_ = false;
    bool box_shown_ = false;
    BoxLayout layout_{};
};

// unicode is filled in only because SDL_EnableUNICODE is turned on at start.
KeyPress to_press(const SDL_keysym& k) {
    return KeyPress{k.sym, k.mod, k.unicode};
}

void handle_event(const SDL_Event& ev, Window& window) {
    Platform& p = platform();
    switch (ev.type) {
        case SDL_QUIT:
            begin_shutdown();
            break;
        case SDL_KEYDOWN:
            // While a box is open, keys go to it alone; a key the box does not take is dropped,
            // not passed to the program.
            if (p.box.is_open()) {
                if (auto a = box_key(p.box.buttons(), to_press(ev.key.keysym))) p.box.answer(*a);
            } else {
                handle_key_press(to_press(ev.key.keysym));
            }
            break;
        case SDL_VIDEOEXPOSE:
            // An expose may have lost the window's contents, so redraw is forced even if nothing
            // changed.
            window.redraw(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only a left click while a box is open counts, tested against the layout last drawn.
            if (p.box.is_open() && ev.button.button == SDL_BUTTON_LEFT)
                if (auto a = box_click(window.box_layout(), ev.button.x, ev.button.y)) p.box.answer(*a);
            break;
        default:
            break;
    }
}

}  // namespace
}  // namespace zc

int run_program(void (*sub_main)(), int, char**) {
    using namespace zc;
    // Redirected before SDL starts, so anything written from then on goes to the redirected files.
    redirect_std_files();
    // No timer subsystem: ticks and delays work without it, and its thread
    // would wake every millisecond, doubling the cost of an idle program.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        // Without a window the program never runs, so redirect files left empty are removed before
        // giving up.
        remove_empty_std_files();
        return 1;
    }
    SDL_WM_SetCaption("Untitled", "Untitled");
    SDL_EnableUNICODE(1);
    // Held keys repeat at SDL's default delay and interval, each repeat arriving as another
    // SDL_KEYDOWN.
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);

    // Static because the platform keeps a pointer to it and the program thread uses it until
    // joined.
    static SdlFrontend frontend;
    Platform& p = platform();
    p.reset(&frontend);
    frontend.start_program([sub_main] { program_thread_body(sub_main); });

    Window window;
    bool frozen = false;
    while (!p.program_ended) {
        // A close request is turned into a shutdown once; p.stopping keeps it from being begun
        // again.
        if (close_program.load() != 0 && !p.stopping) begin_shutdown();
        if (p.command_running) {
            // One last update, then neither redraw nor read events until the command ends.
            if (!frozen) window.redraw(true);
            // The flag makes the forced redraw happen once per command, not on every pass.
            frozen = true;
            SDL_Delay(PASS_MS);
            continue;
        }
        frozen = false;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle_event(ev, window);
        // Runs after the events are handled, so a key answered or a box closed shows in the same
        // pass.
        window.redraw(false);
        SDL_Delay(PASS_MS);
    }
    // The program has ended; its thread is joined before audio and SDL are closed under it.
    frontend.join_program();
    close_sdl_audio();
    SDL_Quit();
    remove_empty_std_files();
    return 0;
}
