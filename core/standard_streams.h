#pragma once

namespace tarvo {

// A standard stream that is closed when the program starts would be taken by the next file it
// opens, and output would land in that file. Each closed one is opened on /dev/null the wrong
// way round instead, so that using it fails and is reported. Done on POSIX systems, whose rule
// that a new file takes the lowest free number is what makes the mistake.
void guardStandardStreams();

}  // namespace tarvo
