// The headless front end: runs a program's main routine in-process on a
// virtual clock, for tests. The program thread only runs while the test
// lets it: it stops at every sleep, and the test decides how far virtual
// time moves, so every run is exactly repeatable.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/frame/frontend.h"
#include "console/input/keys.h"
#include "console/screen/screen.h"
#include "console/sound/tone.h"

namespace zc {

struct ToneRecord {
    double frequency;
    double ticks;
    uint32_t queued_ms;
    std::optional<uint32_t> started_ms;  // when its first sample went out
};

class Headless : public Frontend {
public:
    Headless();  // a fresh platform with this front end
    ~Headless() override;

    // Starts the program thread on `sub_main` and runs it until it is idle.
    void start(std::function<void()> sub_main);

    // Runs the program until it is idle: waiting for a key with none queued,
    // holding an error box, or ended. Timed waits pass on the virtual clock.
    void settle();
    // Lets `ms` of virtual time pass (or less when the program ends or opens a box).
    void advance(uint32_t ms);

    // Key presses through the same translation the window uses; each call
    // then settles the program unless told not to.
    void type(const std::string& bytes, bool then_settle = true);
    void press(const KeyPress& press, bool then_settle = true);
    // The window's close button.
    void close_window();

    // The error box.
    bool box_open() const;
    std::string box_caption() const;
    std::string box_message() const;
    void answer_box(bool yes);

    bool ended() const;
    std::optional<int> exit_code() const { return exit_code_; }

    // What the window shows.
    Screen screen() const;                // a copy
    std::string row_text(int row) const;  // text screen: the row's characters
    int window_width() const;
    int window_height() const;

    // Sound: every tone queued (not counting the lead-in silence), whether the
    // device was opened, and the mono stream played so far at the device's
    // rate, which a test may change before the device opens.
    std::vector<ToneRecord> tones() const { return tones_; }
    bool audio_opened() const { return audio_opened_; }
    uint32_t audio_opened_ms() const { return audio_opened_ms_; }
    void fail_audio_open() { audio_fails_ = true; }
    void set_audio_rate(int rate) { audio_rate_ = rate; }
    const std::vector<int16_t>& audio() const { return audio_; }

    // Commands run through the command interpreter; `runner` may stand in
    // for the command (e.g. to let virtual time pass).
    const std::vector<std::string>& commands() const { return commands_; }
    void set_command_runner(std::function<void(const std::string&)> runner) { runner_ = std::move(runner); }

    // The clocks.
    uint32_t now_ms() const { return now_; }
    // Set before start(): a program already asleep would wake at its old time.
    void set_ticks(uint32_t ms) { now_ = ms; }
    void set_local_time(const std::tm& t) { local_time_ = t; }

    // Frontend.
    uint32_t ticks() override;
    std::tm local_time() override;
    void sleep(uint32_t ms, Wait why) override;
    void yield() override;
    void start_program(std::function<void()> body) override;
    void join_program() override;
    bool open_audio(ToneQueue& queue) override;
    void tone_queued(uint64_t id, double frequency, double ticks) override;
    void run_command(const std::string& command) override;
    [[noreturn]] void exit_now(int code) override;

private:
    void run(std::optional<uint32_t> deadline);
    void wait_for_park(std::unique_lock<std::mutex>& lock);
    void move_time_to(uint32_t ms);
    void main_thread_duties();
    // Input reached the program (a key, a box answer, the close button): a
    // program asleep for want of input may have something to do.
    void note_input();
    void finish();

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::thread thread_;
    bool parked_ = false;
    bool released_ = false;
    bool finished_ = false;
    Wait park_why_ = Wait::Timed;
    uint32_t park_wake_ = 0;
    uint64_t park_gen_ = 0;  // input_gen_ when the program went to sleep
    uint64_t park_seq_ = 0;
    uint64_t released_seq_ = 0;
    uint64_t input_gen_ = 0;  // bumped by every key press, box answer and close

    std::atomic<uint32_t> now_{0};
    uint64_t elapsed_ms_ = 0;  // virtual time passed, unwrapped
    uint64_t audio_opened_elapsed_ = 0;
    uint64_t samples_played_ = 0;
    std::tm local_time_{};
    std::optional<int> exit_code_;

    bool audio_opened_ = false;
    bool audio_fails_ = false;
    int audio_rate_ = SAMPLE_RATE;
    uint32_t audio_opened_ms_ = 0;
    std::vector<ToneRecord> tones_;
    std::vector<uint64_t> tone_ids_;
    std::vector<int16_t> audio_;

    std::vector<std::string> commands_;
    std::function<void(const std::string&)> runner_;
};

}  // namespace zc
