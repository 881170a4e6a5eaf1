/*
 * Steers glibc's allocator; fixing the threshold also turns off its dynamic adjustment.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

namespace {

constexpr int kLargeBlock = 1 << 20;

}  // namespace

void Memory::HandLargeBlocksBackAtOnce() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

void Memory::HandFreePagesBack() { malloc_trim(0); }
