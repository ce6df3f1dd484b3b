#include "console/os/std_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace zc {
namespace {

// Plain arrays, not strings: an exit handler, or the handler of a lost X
// display, may need them after static objects have been destroyed.
char out_path[PATH_MAX];
char err_path[PATH_MAX];
// The standard error from before the redirect; -1 when there was none.
int terminal_fd = -1;

bool redirect(FILE* stream, const std::string& path, char (&kept)[PATH_MAX]) {
    if (path.size() >= sizeof kept) return false;
    // Open first, so that a folder that cannot be written leaves the stream as it was.
    FILE* probe = std::fopen(path.c_str(), "w");
    if (!probe) return false;
    std::fclose(probe);
    if (!std::freopen(path.c_str(), "w", stream)) return false;
    std::memcpy(kept, path.c_str(), path.size() + 1);
    return true;
}

void remove_if_empty(const char* path, FILE* stream) {
    if (path[0] == '\0') return;
    std::fflush(stream);
    struct stat st {};
    if (stat(path, &st) == 0 && st.st_size == 0) unlink(path);
}

void write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void redirect_std_files() {
    // Close-on-exec: started commands inherit no handles of ours.
    terminal_fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const auto dir = exe.parent_path();
    redirect(stdout, (dir / "stdout.txt").string(), out_path);
    redirect(stderr, (dir / "stderr.txt").string(), err_path);
    // Libraries may end the process with exit() (Xlib on an X protocol error).
    static bool registered = false;
    if (!registered) registered = std::atexit(remove_empty_std_files) == 0;
}

void remove_empty_std_files() {
    remove_if_empty(out_path, stdout);
    remove_if_empty(err_path, stderr);
}

void report_failure(const char* what) {
    const std::string line = std::string(program_invocation_short_name) + ": " + what + "\n";
    std::fflush(stderr);
    write_all(fileno(stderr), line);
    // Unless standard error still is that terminal (the redirect failed).
    if (terminal_fd >= 0 && err_path[0] != '\0') write_all(terminal_fd, line);
}

}  // namespace zc
