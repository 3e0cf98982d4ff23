#include "core/heap_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TARVO_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVO_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(TARVO_OWN_ALLOCATOR)
// Whether the system hands out large pages when asked, or always.
bool largePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(setting, line);
    return line.find("[madvise]") != std::string::npos ||
           line.find("[always]") != std::string::npos;
}

// Kilobytes of large pages in the mapping of this process that holds `address`.
long largePageKilobytesAround(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    std::string line;
    while (std::getline(maps, line)) {
        std::uintptr_t low = 0;
        std::uintptr_t high = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (line.find(':') == std::string::npos || line.find('-') < line.find(':')) {
            if (fields >> std::hex >> low >> dash >> high && dash == '-') {
                inside = low <= at && at < high;
                continue;
            }
        }
        if (inside && line.starts_with("AnonHugePages:")) {
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    return -1;
}
#endif

TEST(HeapPages, LongAllocationsLandOnLargePages) {
#if !defined(__linux__) || !defined(__GLIBC__)
    GTEST_SKIP() << "large pages on request are a Linux service of the GNU allocator";
#elif defined(TARVO_OWN_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer brings its own allocator";
#else
    if (!largePagesOnRequest()) {
        GTEST_SKIP() << "this system hands out no large pages";
    }
    useLargeHeapPages();
    // What a long translation allocates and writes once: its pages come from the advised heap.
    constexpr std::size_t kBytes = std::size_t{8} << 20;
    auto* text = static_cast<char*>(std::malloc(kBytes));
    ASSERT_NE(text, nullptr);
    std::memset(text, 'a', kBytes);
    // The advised part of the heap starts at a large page's edge, a little after where the
    // allocation may start.
    EXPECT_GE(largePageKilobytesAround(text + kBytes - 1), 2048);
    std::free(text);
#endif
}

}  // namespace
}  // namespace tarvo
