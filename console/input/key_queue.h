// The keys waiting for the program, oldest first. The main thread pushes,
// the program thread pops.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace zc {

class KeyQueue {
public:
    static constexpr size_t CAPACITY = 15;

    // Queues a key value; a key pressed while 15 are waiting is lost.
    bool push(const std::string& key_value);
    std::optional<std::string> pop();
    bool empty() const;
    size_t size() const;
    void clear();

    // Counts every key press, also those that give no key value (Shift,
    // Ctrl, Alt) or that the platform consumes: a timed wait ends on any.
    void count_press() { presses_.fetch_add(1); }
    uint64_t presses() const { return presses_.load(); }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> keys_;
    std::atomic<uint64_t> presses_{0};
};

}  // namespace zc
