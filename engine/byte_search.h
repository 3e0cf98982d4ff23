#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace tarvo {

// Where `needle` first occurs in `haystack` at or after `from`, as std::string_view::find gives
// it. The engines search many short stretches of text for short finds whose first byte is
// common, where testing the first and the last byte of sixteen places at once beats stopping at
// every first byte.
inline std::size_t findBytes(std::string_view haystack, std::string_view needle,
                             std::size_t from = 0) {
    const std::size_t n = haystack.size();
    const std::size_t m = needle.size();
    if (from > n || m > n - from) {
        return std::string_view::npos;
    }
    if (m <= 1) {
        if (m == 0) {
            return from;
        }
        const void* hit = std::memchr(haystack.data() + from, needle[0], n - from);
        return hit == nullptr
                   ? std::string_view::npos
                   : static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data());
    }
    const char* s = haystack.data();
    const char* f = needle.data();
    const char first = f[0];
    const char last = f[m - 1];
    // The bytes between the first and the last, compared once both ends agree.
    auto middleMatches = [&](std::size_t at) {
        for (std::size_t k = 1; k + 1 < m; ++k) {
            if (s[at + k] != f[k]) {
                return false;
            }
        }
        return true;
    };
    std::size_t at = from;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i lasts = _mm_set1_epi8(last);
    // Places whose first and last bytes agree among the sixteen from `start`, leaving out the
    // `skip` lowest.
    auto agreeing = [&](std::size_t start, unsigned skip) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + start));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + start + m - 1));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, firsts), _mm_cmpeq_epi8(tails, lasts))));
        return mask & (0xFFFFu << skip);
    };
    auto firstMatch = [&](std::size_t start, unsigned mask) {
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t candidate = start + static_cast<std::size_t>(std::countr_zero(mask));
            if (middleMatches(candidate)) {
                return candidate;
            }
        }
        return std::string_view::npos;
    };
    if (at + (m - 1) + 16 <= n) {
        for (; at + (m - 1) + 16 <= n; at += 16) {
            const std::size_t hit = firstMatch(at, agreeing(at, 0));
            if (hit != std::string_view::npos) {
                return hit;
            }
        }
        // The last places, in one more sixteen that overlaps the ones already looked at.
        const std::size_t start = n - (m - 1) - 16;
        return at + m > n ? std::string_view::npos
                          : firstMatch(start, agreeing(start, static_cast<unsigned>(at - start)));
    }
#endif
    for (; at + m <= n; ++at) {
        if (s[at] == first && s[at + m - 1] == last && middleMatches(at)) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace tarvo
