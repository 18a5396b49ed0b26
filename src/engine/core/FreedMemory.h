#pragma once

namespace ribbon {

/// Gives what has been freed back to the system. The allocator keeps freed memory for what comes next and gives back
/// on its own only what lies at the top of its heap, so after a track is built and drawn, or a view goes, some ten
/// megabytes in the middle of it would stay with the game unused. It takes a millisecond or so when there is much to
/// give, and next to nothing when there is none.
void ReturnFreedMemory();

} // namespace ribbon
