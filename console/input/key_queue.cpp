/*
 * A bounded oldest-first queue of key values; every call takes the one mutex, so the main thread's
 * pushes and the program thread's pops never interleave.
 */
#include "console/input/key_queue.h"

namespace zc {

bool KeyQueue::push(const std::string& key_value) {
    std::lock_guard lock(mutex_);
    // A full queue refuses the new key and keeps the older ones.
    if (keys_.size() >= CAPACITY) return false;
    keys_.push_back(key_value);
    return true;
}

std::optional<std::string> KeyQueue::pop() {
    std::lock_guard lock(mutex_);
    if (keys_.empty()) return std::nullopt;
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

bool KeyQueue::empty() const {
    std::lock_guard lock(mutex_);
    return keys_.empty();
}

size_t KeyQueue::size() const {
    std::lock_guard lock(mutex_);
    return keys_.size();
}

void KeyQueue::clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
}

}  // namespace zc
