// The process frame: the check after every statement, the error box, the
// end of the program thread.
#include <new>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/frame/timing.h"

namespace zc {
namespace {

// The current run's state. Never released by the process itself: a real
// program ends through _Exit or exit while its program thread may still
// be running, and the state must outlive it.
Platform* current = nullptr;

}  // namespace

Platform& platform() {
    if (!current) current = new Platform(nullptr);
    return *current;
}

Platform& new_platform(Frontend* fe) {
    delete current;
    current = new Platform(fe);
    return *current;
}

void record_error(int number) {
    Platform& p = platform();
    if (p.error != 0) return;
    p.error = number;
    p.event = true;
}

void begin_shutdown() {
    Platform& p = platform();
    p.stopping = true;
    p.event = true;
}

void program_thread_body(const std::function<void()>& sub_main) {
    Platform& p = platform();
    try {
        sub_main();
        // A main routine that returns ends the program as its quit would.
        p.close_program = 1;
    } catch (const ProgramEnded&) {
    } catch (const std::bad_alloc&) {
        // Out of memory: tell the user, then end. The process exits with a
        // failure code (see the front ends), not 0.
        p.box.open(OUT_OF_MEMORY_CAPTION, std::string(error_message(ERR_OUT_OF_MEMORY)), BoxButtons::Ok);
        p.frontend->wake_main();
        while (p.box.is_open()) p.frontend->sleep(STEP_MS, Wait::Key);
        p.frontend->exit_now(EXIT_OUT_OF_MEMORY);
    }
    p.program_ended = true;
    p.frontend->wake_main();
}

void after_statement() {
    Platform& p = platform();
    if (!p.event.load()) return;
    p.event = false;
    for (;;) {
        const bool tone_pending = p.awaited_tone != 0 && !p.tones.started(p.awaited_tone);
        if (!p.paused && !tone_pending && !p.stopping) break;
        p.frontend->sleep(STEP_MS, p.paused || p.stopping ? Wait::Key : Wait::Timed);
        if (p.stopping) end();
    }
    p.awaited_tone = 0;
    if (p.error != 0) fix_error();
    // The shutdown began while the box was open (the close button, a break
    // key): Yes must not run one more statement of a program being stopped.
    if (p.stopping) end();
}

void fix_error() {
    Platform& p = platform();
    if (p.error == 0) return;
    p.box.open("Unhandled Error #" + std::to_string(p.error), std::string(error_message(p.error)) + "\nContinue?",
               BoxButtons::YesNo);
    p.frontend->wake_main();
    // The box holds the program, also while the shutdown waits for it.
    while (p.box.is_open()) p.frontend->sleep(STEP_MS, Wait::Key);
    if (p.box.answer() == BoxAnswer::Yes) {
        p.error = 0;
        return;
    }
    quit();
}

void end() {
    Platform& p = platform();
    // The main thread sees the close request on its next pass and begins
    // the shutdown; the program thread ends once it has.
    p.frontend->wake_main();
    while (!p.stopping) p.frontend->sleep(STEP_MS, Wait::Key);
    throw ProgramEnded{};
}

void quit() {
    platform().close_program = 1;
    end();
}

}  // namespace zc
