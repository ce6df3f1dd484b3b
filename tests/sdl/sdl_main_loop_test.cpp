// The main thread's passes: running out of memory while it redraws, and
// sleeping until the program thread has news.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "console/frame/box_overlay.h"
#include "console/frame/platform.h"
#include "console/sdl/sdl_main_loop.h"
#include "failing_new.h"
#include "sdl_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using zc::MainLoop;

class MainLoopTest : public ztest::SdlVideoTest {
protected:
    zc::Window window;
    MainLoop loop{window, frontend.main_wake()};
};

// Presses a key on the window, again and again, until stopped.
class KeyPresser {
public:
    explicit KeyPresser(SDLKey sym)
        : thread_([this, sym] {
              while (!stop_) {
                  SDL_Event ev{};
                  ev.type = SDL_KEYDOWN;
                  ev.key.state = SDL_PRESSED;
                  ev.key.keysym.sym = sym;
                  SDL_PushEvent(&ev);
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~KeyPresser() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(MainLoopTest, MemoryRunningOutInARedrawShowsTheCriticalErrorBoxUntilItIsAnswered) {
    ASSERT_EQ(loop.step(), MainLoop::State::Running);  // the window opens at 640 x 400
    std::vector<uint32_t> before = window_image();
    {
        zc::Platform& p = zc::platform();
        std::lock_guard lock(p.screen_mutex);
        ASSERT_EQ(p.screen.select_mode(12), zc::ERR_NONE);  // the image grows to 640 x 480
    }
    MainLoop::State state;
    {
        KeyPresser enter(SDLK_RETURN);
        ztest::FailingNew fail(256 * 1024);
        state = loop.step();
    }
    EXPECT_EQ(state, MainLoop::State::OutOfMemory);
    // The box, as the program thread's would be, over what the window showed.
    const auto box = zc::layout_box(zc::OUT_OF_MEMORY_CAPTION, std::string(zc::error_message(zc::ERR_OUT_OF_MEMORY)),
                                    zc::BoxButtons::Ok, 640, 400);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].label, "OK");
    zc::draw_box(box, zc::OUT_OF_MEMORY_CAPTION, before.data(), 640, 640, 400);
    EXPECT_TRUE(window_image() == before);
}

TEST_F(MainLoopTest, TheMainThreadSleepsUntilTheProgramThreadHasNews) {
    ASSERT_EQ(loop.step(), MainLoop::State::Running);
    // Nothing to do: the sleep lasts (this screen shows nothing that blinks).
    auto start = Clock::now();
    loop.sleep();
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(zc::IDLE_CHECK_MS - 20));

    // A print on the program thread after the pass has looked is passed on
    // by the time that thread sleeps, and the next sleep ends at once.
    ASSERT_EQ(loop.step(), MainLoop::State::Running);
    std::thread program([this] {
        {
            zc::Platform& p = zc::platform();
            std::lock_guard lock(p.screen_mutex);
            p.screen.print("news", true, true);
        }
        frontend.wake_main();
        frontend.sleep(1, zc::Wait::Key);
    });
    program.join();
    start = Clock::now();
    loop.sleep();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(zc::IDLE_CHECK_MS / 2)) << "not woken by the print";
}

}  // namespace
