// The modal message box the platform shows without an owner window: the
// program thread asks, the main thread shows it and takes the answer.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace zc {

enum class BoxButtons { YesNo, Ok };
enum class BoxAnswer { None, Yes, No, Ok };

class ErrorBox {
public:
    // Program thread: open the box. The caller then waits for answer().
    void open(const std::string& caption, const std::string& message, BoxButtons buttons);
    // Main thread (or a test): answer it; closes the box.
    void answer(BoxAnswer a);

    bool is_open() const { return open_.load(); }
    // Counts the boxes opened, so that a window tells a new box from the
    // one it shows even when no redraw fell between them.
    uint64_t generation() const { return generation_.load(); }
    BoxAnswer answer() const { return answer_.load(); }
    std::string caption() const;
    std::string message() const;
    BoxButtons buttons() const;

private:
    mutable std::mutex mutex_;
    std::string caption_, message_;
    BoxButtons buttons_ = BoxButtons::YesNo;
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> open_{false};
    std::atomic<BoxAnswer> answer_{BoxAnswer::None};
};

// The caption of the box shown when memory runs out, on either thread; its
// message is error_message(ERR_OUT_OF_MEMORY).
inline constexpr const char* OUT_OF_MEMORY_CAPTION = "Critical Error";

}  // namespace zc
