#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/heap_pages.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tarvo {

void useLargeHeapPages() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // Allocations up to the largest threshold the allocator documents come from the heap
    // instead of mappings of their own, and memory freed at the heap's top stays there rather
    // than going back to the system, taking its advice with it.
    constexpr int kHeapUpTo = 32 << 20;
    constexpr int kKeptFree = 512 << 20;
    if (mallopt(M_MMAP_THRESHOLD, kHeapUpTo) == 0 || mallopt(M_TRIM_THRESHOLD, kKeptFree) == 0) {
        return;
    }
    // One allocation makes the heap grow now, so that the region the translation will use
    // exists and can be advised; freed, it is where the next allocations come from. Its pages
    // are hardly touched, so it costs address space, not memory. Where the address space is
    // limited it may fail, and the heap keeps its small pages.
    void* claim = std::malloc(kHeapUpTo - kLargePage);
    if (claim == nullptr) {
        return;
    }
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(claim) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end > start && end != static_cast<std::uintptr_t>(-1)) {
        // Advice only: where the system has no large pages to give, nothing changes.
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
    std::free(claim);
#endif
}

}  // namespace tarvo
