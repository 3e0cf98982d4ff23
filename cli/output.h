#pragma once

#include <string>
#include <string_view>

namespace tarvo::cli {

// Standard output, with every write, the flush and the close checked: a full disk or a closed
// output is an error, never a silent success.
class StandardOutput {
public:
    // False (and the reason kept) when the bytes could not all be written.
    bool write(std::string_view bytes);
    // Flushes and closes standard output; false when that or any write before it failed.
    bool finish();
    // The system's reason for the first failure.
    const std::string& error() const { return error_; }

private:
    bool fail(int error);
    std::string error_;
};

// "tarvo-translate: MESSAGE" as one line on standard error.
void printError(std::string_view message);

}  // namespace tarvo::cli
