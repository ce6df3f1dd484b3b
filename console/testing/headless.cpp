/*
 * A test front end that runs the program on a std::thread against a simulated clock. Each sleep or
 * yield parks the program, recording why, when it would wake and the input generation at that
 * time. run waits for a park, then stops if the program finished, a box is open or it only waits
 * for keys with none pending; otherwise it moves the clock to the wake time and releases the
 * program. move_time_to steps 1 ms at a time, pulls audio from the tone queue at the opened rate
 * and notes when each queued tone started. Input calls bump the input generation first, so a key
 * wait with new input is not taken as idle.
 */
#include "console/testing/headless.h"

#include <stdexcept>

#include "console/console.h"
#include "console/frame/key_routing.h"
#include "console/frame/platform.h"
#include "console/sound/tone.h"
#include "console/sound/tone_queue.h"
#include "console/testing/screen_text.h"

namespace zc {
namespace {

// How long a test waits in real time for the program to reach its next
// sleep before it calls the program hung.
constexpr auto HANG_LIMIT = std::chrono::seconds(20);

}  // namespace

Headless::Headless() {
    // A fixed local time, so each run sees the same clock; tm_year counts from 1900 and tm_mon
    // from 0.
    local_time_.tm_year = 126;
    local_time_.tm_mon = 11;
    local_time_.tm_mday = 14;
    local_time_.tm_hour = 9;
    local_time_.tm_min = 5;
    local_time_.tm_sec = 7;
    new_platform(this);
}

Headless::~Headless() {
    if (thread_.joinable()) {
        Platform& p = platform();
        begin_shutdown();
        // At most 1000 rounds: each answers an open box with No, marks input so a key wait is not
        // taken as idle, and settles; a hang stops the loop.
        for (int i = 0; i < 1000 && !ended(); ++i) {
            if (p.box.is_open()) p.box.answer(BoxAnswer::No);
            note_input();
            try {
                settle();
            } catch (const std::exception&) { break; }
        }
        if (thread_.joinable()) thread_.join();
    }
    // The platform no longer points at this object once it is gone.
    platform().frontend = nullptr;
}

void Headless::start(std::function<void()> sub_main) {
    start_program([sub_main = std::move(sub_main)] { program_thread_body(sub_main); });
    settle();
}

void Headless::start_program(std::function<void()> body) {
    // ProgramEnded, thrown by exit_now, ends the body quietly; either way finished_ is set under
    // the mutex and waiters are woken.
    thread_ = std::thread([this, body = std::move(body)] {
        try {
            body();
        } catch (const ProgramEnded&) {}
        std::lock_guard lock(mutex_);
        finished_ = true;
        cv_.notify_all();
    });
}

void Headless::join_program() {
    if (thread_.joinable()) thread_.join();
}

void Headless::note_input() {
    std::lock_guard lock(mutex_);
    ++input_gen_;
}

void Headless::settle() { run(std::nullopt); }

void Headless::advance(uint32_t ms) { run(now_ + ms); }

void Headless::wait_for_park(std::unique_lock<std::mutex>& lock) {
    const bool ok =
        cv_.wait_for(lock, HANG_LIMIT, [&] { return finished_ || (parked_ && park_seq_ != released_seq_); });
    if (!ok) throw std::runtime_error("the program did not reach a wait");
}

void Headless::main_thread_duties() {
    Platform& p = platform();
    if (p.close_program.load() != 0 && !p.stopping) begin_shutdown();
}

void Headless::run(std::optional<uint32_t> deadline) {
    if (!thread_.joinable()) return;
    Platform& p = platform();
    std::unique_lock lock(mutex_);
    for (;;) {
        wait_for_park(lock);
        if (finished_) {
            finish();
            return;
        }
        main_thread_duties();
        // The program stays parked with the box open, so the test can read and answer it.
        if (p.box.is_open()) return;
        // Idle means a key wait with no queued key, no input since it parked and no shutdown:
        // releasing it would only park it again.
        const bool idle = park_why_ == Wait::Key && p.keys.empty() && park_gen_ == input_gen_ && !p.stopping;
        if (idle) {
            // Differences are taken as signed 32-bit, so the test holds across wrap:
            // now=0xFFFFFFF0 and deadline=0x10 differ by +0x20.
            if (deadline && static_cast<int32_t>(*deadline - now_) > 0) move_time_to(*deadline);
            return;
        }
        // A wake time already past releases the program without moving the clock.
        uint32_t target = static_cast<int32_t>(park_wake_ - now_) > 0 ? park_wake_ : now_.load();
        // A wake past the deadline moves time only to the deadline and leaves the program parked.
        if (deadline && static_cast<int32_t>(target - *deadline) > 0) {
            move_time_to(*deadline);
            return;
        }
        move_time_to(target);
        // Marks this park released; the next loop waits for the program's next park.
        released_seq_ = park_seq_;
        released_ = true;
        cv_.notify_all();
    }
}

void Headless::finish() {
    if (thread_.joinable()) thread_.join();
    // A program that ends without calling exit_now counts as EXIT_OK.
    if (!exit_code_) exit_code_ = EXIT_OK;
}

void Headless::move_time_to(uint32_t ms) {
    Platform& p = platform();
    // Play the sound 1 ms at a time so that tone starts are known to the millisecond.
    while (now_ != ms) {
        now_ = now_ + 1;
        ++elapsed_ms_;
        if (!audio_opened_) continue;
        // Samples due since audio opened: at rate 22050, 3 ms gives 3*22050/1000 = 66.
        const uint64_t due = (elapsed_ms_ - audio_opened_elapsed_) * static_cast<uint64_t>(audio_rate_) / 1000;
        if (due > samples_played_) {
            const size_t frames = static_cast<size_t>(due - samples_played_);
            const size_t at = audio_.size();
            audio_.resize(at + frames);
            p.tones.mix(audio_.data() + at, static_cast<int>(frames));
            samples_played_ = due;
        }
        // A tone's start is the first millisecond at which the queue reports its id as started.
        for (size_t i = 0; i < tones_.size(); ++i)
            if (!tones_[i].started_ms && p.tones.started(tone_ids_[i])) tones_[i].started_ms = now_.load();
    }
}

void Headless::type(const std::string& bytes, bool then_settle) {
    // Each byte becomes its own key press, settled after it if asked.
    for (unsigned char b : bytes) press(press_for_byte(b), then_settle);
}

void Headless::press(const KeyPress& key, bool then_settle) {
    // Input is counted before the key is handled, so the next run does not take a key wait as
    // idle.
    note_input();
    handle_key_press(key);
    if (then_settle) settle();
}

void Headless::close_window() {
    note_input();
    begin_shutdown();
    settle();
}

bool Headless::box_open() const { return platform().box.is_open(); }
std::string Headless::box_caption() const { return platform().box.caption(); }
std::string Headless::box_message() const { return platform().box.message(); }

void Headless::answer_box(bool yes) {
    note_input();
    Platform& p = platform();
    if (p.box.buttons() == BoxButtons::Ok)
        p.box.answer(BoxAnswer::Ok);
    else
        p.box.answer(yes ? BoxAnswer::Yes : BoxAnswer::No);
    settle();
}

bool Headless::ended() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

Screen Headless::screen() const {
    Platform& p = platform();
    std::lock_guard lock(p.screen_mutex);
    return p.screen;
}

std::string Headless::row_text(int row) const { return screen_row_text(screen(), row); }

int Headless::window_width() const { return screen().width(); }
int Headless::window_height() const { return screen().height(); }

uint32_t Headless::ticks() { return now_; }

std::tm Headless::local_time() {
    std::lock_guard lock(mutex_);
    return local_time_;
}

// Records the park under the mutex, bumps its sequence, wakes run and waits until run releases it.
void Headless::sleep(uint32_t ms, Wait why) {
    std::unique_lock lock(mutex_);
    parked_ = true;
    park_why_ = why;
    park_wake_ = now_ + ms;
    park_gen_ = input_gen_;
    ++park_seq_;
    released_ = false;
    cv_.notify_all();
    cv_.wait(lock, [&] { return released_; });
    parked_ = false;
}

// Parks as a key wait of 0 ms, so with no input pending run takes it as idle and leaves it parked
// until the next input.
void Headless::yield() { sleep(0, Wait::Key); }

bool Headless::open_audio(ToneQueue& queue) {
    std::lock_guard lock(mutex_);
    if (audio_fails_) return false;
    // The queue takes the test's rate, and samples are counted from this moment of elapsed time.
    queue.set_rate(audio_rate_);
    audio_opened_ = true;
    audio_opened_ms_ = now_;
    audio_opened_elapsed_ = elapsed_ms_;
    samples_played_ = 0;
    return true;
}

void Headless::tone_queued(uint64_t id, double frequency, double ticks) {
    std::lock_guard lock(mutex_);
    tones_.push_back({frequency, ticks, now_.load(), std::nullopt});
    tone_ids_.push_back(id);
}

void Headless::run_command(const std::string& command) {
    commands_.push_back(command);
    // Every command is recorded; runner_, when set, also acts on it.
    if (runner_) runner_(command);
}

// The throw unwinds the program thread to the catch in start_program.
void Headless::exit_now(int code) {
    exit_code_ = code;
    throw ProgramEnded{};
}

}  // namespace zc
