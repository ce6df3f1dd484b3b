// Clock texts and running commands.
#include <cstdio>

#include "console/console.h"
#include "console/frame/platform.h"

using namespace zc;

Text func_time() {
    const std::tm t = platform().frontend->local_time();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

Text func_date() {
    const std::tm t = platform().frontend->local_time();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    return buf;
}

void sub_shell(const Text& command) {
    Platform& p = platform();
    if (p.error != 0) return;
    // Meanwhile the window shows the screen as it was and takes no input.
    p.command_running = true;
    p.frontend->wake_main();
    p.frontend->run_command(command);
    p.command_running = false;
    p.frontend->wake_main();
}
