#include "core/program_folder.h"

#include <system_error>

namespace tarvo {

std::filesystem::path programFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path();
    }
    return executable.parent_path();
}

}  // namespace tarvo
