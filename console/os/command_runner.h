// Runs a command through the system command interpreter and waits for it.
#pragma once

#include <string>

namespace zc {

// Runs `command` with /bin/sh -c in the current directory, with this
// process's environment, no terminal, /dev/null for standard input, output
// and error, no other open descriptors and no signal blocked or ignored, and
// waits until it has ended. A command whose first word (up to a blank or one
// of ; & | < > ( ) ) names an executable file in the current directory runs
// that file, as the PC's command interpreter finds it there before the PATH.
// An empty command opens a terminal window running the user's shell
// (x-terminal-emulator or xterm) and waits until it is closed. Every failure
// is silent.
void run_shell_command(const std::string& command);

// The command line actually handed to /bin/sh for `command`.
std::string shell_command_line(const std::string& command);

}  // namespace zc
