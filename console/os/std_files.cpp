#include "console/os/std_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace zc {
namespace {

std::string out_path, err_path;

bool redirect(FILE* stream, const std::string& path) {
    // Open first, so that a folder that cannot be written leaves the stream as it was.
    FILE* probe = std::fopen(path.c_str(), "w");
    if (!probe) return false;
    std::fclose(probe);
    return std::freopen(path.c_str(), "w", stream) != nullptr;
}

void remove_if_empty(const std::string& path, FILE* stream) {
    if (path.empty()) return;
    std::fflush(stream);
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && st.st_size == 0) unlink(path.c_str());
}

}  // namespace

void redirect_std_files() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const auto dir = exe.parent_path();
    if (redirect(stdout, (dir / "stdout.txt").string())) out_path = (dir / "stdout.txt").string();
    if (redirect(stderr, (dir / "stderr.txt").string())) err_path = (dir / "stderr.txt").string();
}

void remove_empty_std_files() {
    remove_if_empty(out_path, stdout);
    remove_if_empty(err_path, stderr);
}

}  // namespace zc
