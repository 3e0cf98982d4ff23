#pragma once

#include <optional>

namespace tarvo {

// Whether caps lock is on, read from the system; nothing where the platform cannot tell.
std::optional<bool> capsLockOn();

}  // namespace tarvo
