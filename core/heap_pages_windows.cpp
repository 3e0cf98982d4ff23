#include "core/heap_pages.h"

namespace tarvo {

// Large pages on Windows need a privilege that ordinary users lack; the heap keeps its pages.
void useLargeHeapPages() {}

}  // namespace tarvo
