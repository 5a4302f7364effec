/*
 * Counts allocations per thread, through replaced global operators or, under the address
 * sanitizer, through its hook, and reports how far the count rose during a piece of work.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Never reset, so measurements can be nested.
thread_local std::size_t allocations = 0;

} // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own operator new, and reports each allocation to this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// Memory comes from malloc, so both deletes below must use free.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

std::size_t CountAllocations(const std::function<void()>& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}
