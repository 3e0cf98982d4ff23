#pragma once

#include <exception>
#include <utility>

namespace tarvo::ribbon {

// Runs one step of a routine that goes on past failures: a step that fails is skipped, nothing
// is reported, and the caller runs the next one.
template <typename Step>
void guarded(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

}  // namespace tarvo::ribbon
