#pragma once

namespace tarvo {

// Asks for the heap that a long translation grows into to be backed by large pages, where the
// system hands them out on request. A translation writes most of its memory only once or twice,
// and the first touch of each small page costs a trap into the system: on the virtual machines
// the translator is built and measured on, about ten microseconds, a quarter of the processor
// time of a one-megabyte translation. A large page costs one such trap per two megabytes.
// Call once, at the start of a process, before it allocates much. Freed memory is kept for
// reuse rather than handed back, which suits a process that translates and exits. Does nothing
// where the system or its allocator offers no such request.
void useLargeHeapPages();

}  // namespace tarvo
