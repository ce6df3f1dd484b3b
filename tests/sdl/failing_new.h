// Makes large allocations fail on purpose, to show what the window does
// when memory runs out on the main thread.
#pragma once

#include <cstddef>

namespace ztest {

// While one lives, every operator new of at least `bytes` throws std::bad_alloc.
class FailingNew {
public:
    explicit FailingNew(std::size_t bytes);
    ~FailingNew();
    FailingNew(const FailingNew&) = delete;
    FailingNew& operator=(const FailingNew&) = delete;
};

}  // namespace ztest
