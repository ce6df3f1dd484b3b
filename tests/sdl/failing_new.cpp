// The test binary's own operator new and delete (malloc and free beneath):
// the one place an allocation can be made to fail.
#include "failing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_fail_from{0};  // 0: nothing fails

void* allocate(std::size_t n) {
    const std::size_t limit = g_fail_from.load();
    if (limit != 0 && n >= limit) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace ztest {

FailingNew::FailingNew(std::size_t bytes) { g_fail_from = bytes; }
FailingNew::~FailingNew() { g_fail_from = 0; }

}  // namespace ztest

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
