#pragma once

#include <cstddef>

namespace engine::detail {

// Memory for the objects the frame loop walks every frame (components, routine frames and tasks): blocks
// of equal-sized cells, one cell an object, so objects made together lie together and a pass over them
// reads memory in order instead of across the heap. Objects over 2 KiB or aligned past 16 bytes must not
// come from here; those over 2 KiB, and every object under AddressSanitizer (which must see each free),
// go to the ordinary heap.
// Each kind has cells of its own, so one kind's walk is not spread by the other's objects.
enum class PoolKind { Components, Routines };

void* PoolAllocate(PoolKind kind, std::size_t size);
void PoolFree(PoolKind kind, void* memory, std::size_t size) noexcept;

}  // namespace engine::detail
