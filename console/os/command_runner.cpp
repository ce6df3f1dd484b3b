#include "console/os/command_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace zc {
namespace {

bool executable_here(const std::string& name) {
    struct stat st {};
    return !name.empty() && name.find('/') == std::string::npos && stat(name.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode) && access(name.c_str(), X_OK) == 0;
}

// The first terminal emulator on the PATH, or empty.
std::string find_terminal() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    for (const char* name : {"x-terminal-emulator", "xterm"}) {
        std::string dirs = path;
        size_t start = 0;
        while (start <= dirs.size()) {
            size_t colon = dirs.find(':', start);
            if (colon == std::string::npos) colon = dirs.size();
            std::string dir = dirs.substr(start, colon - start);
            std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            start = colon + 1;
        }
    }
    return {};
}

void spawn_and_wait(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return;
    if (pid == 0) {
        // Child: only async-signal-safe calls from here to exec. The command
        // starts as it would on its own: the program thread runs with most
        // signals blocked and the process may ignore some, and exec keeps
        // both. Every action goes back to the default first, then the mask
        // is emptied; the C library's own signals refuse the change, but they
        // have handlers here, which exec resets anyway.
        struct sigaction default_action {};
        default_action.sa_handler = SIG_DFL;
        for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &default_action, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        setsid();  // no controlling terminal
        int null_fd = open("/dev/null", O_RDWR);
        if (null_fd >= 0) {
            dup2(null_fd, 0);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
        }
        close_range(3, ~0u, 0);
        execve(args[0], args.data(), environ);
        _exit(127);
    }
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
}

}  // namespace

std::string shell_command_line(const std::string& command) {
    // The first word, after any blanks, possibly between double quotes; a
    // word without quotes ends at a blank or one of the shell's operators.
    const size_t start = command.find_first_not_of(" \t");
    if (start == std::string::npos) return command;
    const bool quoted = command[start] == '"';
    const size_t name_start = quoted ? start + 1 : start;
    const size_t name_end = quoted ? command.find('"', name_start) : command.find_first_of(" \t;&|<>()", name_start);
    const std::string first =
        command.substr(name_start, name_end == std::string::npos ? std::string::npos : name_end - name_start);
    if (!executable_here(first)) return command;
    return command.substr(0, name_start) + "./" + command.substr(name_start);
}

void run_shell_command(const std::string& command) {
    if (command.empty()) {
        const std::string terminal = find_terminal();
        if (!terminal.empty()) spawn_and_wait({terminal});
        return;
    }
    spawn_and_wait({"/bin/sh", "-c", shell_command_line(command)});
}

}  // namespace zc
