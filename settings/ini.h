#pragma once

#include <string>

namespace tarvo {

// Keys of an INI-style settings file (Windows-1252, CR LF), read and rewritten by plain text
// search. Section and key names match without regard to letter case; values are kept exactly.
// Both functions create a missing file and make sure its owner may write it. Failures throw
// FileError; a value Windows-1252 cannot hold throws FileError too, and nothing is written.

// The key's value in the section, or the empty text when it is not there.
std::string ReadINI(const std::string& path, const std::string& section, const std::string& key);

// Sets the key in the section, adding the section or the key when missing, and tidies blank
// lines. The file is replaced atomically, so a failure never leaves it half written.
void WriteINI(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value);

}  // namespace tarvo
