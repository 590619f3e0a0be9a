#pragma once

namespace mh {

// Hands the pages of the allocator's free memory back to the system, in every one of its
// per-thread pools; does nothing where the C library has no such call. It walks every pool
// under its lock, so it is for a thread of the module's own, never the screen's.
void returnFreedMemory();

} // namespace mh
