#include "engine/core/CellPool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_BYPASS 1
#endif
#endif

namespace engine::detail {
namespace {
// Sizes round up to 16 bytes, the alignment of any ordinary object: cells packed tight, so a pass touches
// as few lines as the objects themselves fill.
constexpr std::size_t kCell = 16;
// Blocks start on a cache line, so cells of a line's size or a multiple of it never straddle two.
constexpr std::size_t kLine = 64;
constexpr std::size_t kLargestCell = 2048;
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::size_t kClasses = kLargestCell / kCell;

// Free cells per size, one pool a thread. Blocks are never given back, so a cell freed on another thread
// (or after its thread ended) stays valid; the global list keeps them reachable.
struct Pool {
    std::array<void*, kClasses> freeCells{};
    std::array<char*, kClasses> next{};
    std::array<char*, kClasses> end{};
};
thread_local std::array<Pool, 2> t_pools;
std::mutex g_blocksMutex;

std::vector<std::unique_ptr<char[]>>& Blocks() {
    static std::vector<std::unique_ptr<char[]>> blocks;
    return blocks;
}

bool Pooled(std::size_t size) {
#ifdef ENGINE_POOL_BYPASS
    (void)size;
    return false;
#else
    return size > 0 && size <= kLargestCell;
#endif
}
}  // namespace

void* PoolAllocate(PoolKind kind, std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t index = (size - 1) / kCell;
    Pool& pool = t_pools[static_cast<std::size_t>(kind)];
    if (void* cell = pool.freeCells[index]) {
        pool.freeCells[index] = *static_cast<void**>(cell);
        return cell;
    }
    const std::size_t cellSize = (index + 1) * kCell;
    if (pool.next[index] == pool.end[index]) {
        auto block = std::make_unique<char[]>(kBlock + kLine);
        char* base = block.get();
        {
            const std::lock_guard<std::mutex> lock(g_blocksMutex);
            Blocks().push_back(std::move(block));
        }
        const auto misalign = reinterpret_cast<std::uintptr_t>(base) % kLine;
        char* first = base + (misalign ? kLine - misalign : 0);
        pool.next[index] = first;
        pool.end[index] = first + (kBlock / cellSize) * cellSize;
    }
    void* cell = pool.next[index];
    pool.next[index] += cellSize;
    return cell;
}

void PoolFree(PoolKind kind, void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!Pooled(size)) {
        ::operator delete(memory);
        return;
    }
    const std::size_t index = (size - 1) / kCell;
    Pool& pool = t_pools[static_cast<std::size_t>(kind)];
    *static_cast<void**>(memory) = pool.freeCells[index];
    pool.freeCells[index] = memory;
}

}  // namespace engine::detail
