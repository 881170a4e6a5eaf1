#pragma once

namespace Memory {

/// Pictures come and go in blocks of megabytes. Left to itself, the allocator raises the size from which it hands
/// such blocks back at once to the largest yet freed, then keeps the next ones in its heaps after they are freed.
/// The game sets this before anything else; a measure of its frames does as well.
void HandLargeBlocksBackAtOnce();
/// What was freed in smaller blocks stays in the heaps of the threads that made it, and in the main one, until
/// handed back: the picture threads do so after each burst of work.
void HandFreePagesBack();

}  // namespace Memory
