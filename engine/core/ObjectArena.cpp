#include "engine/core/ObjectArena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define CANDY_ARENA_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANDY_ARENA_PLAIN_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kChunkAlignment = size_t{64} * 1024;
constexpr size_t kLineBytes = 64;
// The header takes a cache line, so blocks start on one.
constexpr size_t kHeaderBytes = kLineBytes;
// At most a kilobyte of a chunk is given to its colour.
constexpr size_t kMaxColours = 16;

constexpr size_t RoundUp(size_t value, size_t step) { return (value + step - 1) / step * step; }

#ifndef CANDY_ARENA_PLAIN_HEAP
// Chunks are cut one after another from regions of 2 MiB: one aligned allocation per region
// rather than per chunk, so the heap keeps no slack of alignment around every chunk. A region
// is aligned to its size, the size of a huge page, and past the first few the system is asked
// to back each with one (where it does not, it is an ordinary allocation). The first regions
// hold the first chunk of every arena, most of them barely used: on small pages only what is
// used takes memory, while the regions that follow are filled by the crowds.
constexpr size_t kRegionBytes = size_t{2} * 1024 * 1024;
constexpr int kSmallPageRegions = 8;  // 16 MiB

std::byte* TakeChunkMemory(size_t bytes) {
    static std::byte* next = nullptr;
    static std::byte* end = nullptr;
    if (bytes > kRegionBytes / 4) {
        void* memory = std::aligned_alloc(kChunkAlignment, bytes);
        if (!memory) throw std::bad_alloc();
        return static_cast<std::byte*>(memory);
    }
    static int regions = 0;
    if (!next || next + bytes > end) {
        void* region = std::aligned_alloc(kRegionBytes, kRegionBytes);
        if (!region) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        // A hint: refused or not, the region serves.
        if (++regions > kSmallPageRegions) madvise(region, kRegionBytes, MADV_HUGEPAGE);
#endif
        next = static_cast<std::byte*>(region);
        end = next + kRegionBytes;
    }
    std::byte* chunk = next;
    next += bytes;
    return chunk;
}
#endif

}  // namespace

// A chunk of one block (larger than half the chunk alignment) is not coloured: the block must
// begin within the chunk's first stretch, and there is no second block to spread. Blocks
// larger than kMaxColours lines cycle through their first lines only.
ObjectArena::ObjectArena(size_t blockSize)
    : blockSize_(RoundUp(std::max(blockSize, sizeof(FreeBlock)), kBlockAlignment)),
      chunkBytes_(RoundUp(kHeaderBytes + blockSize_, kChunkAlignment)),
      colours_(kHeaderBytes + 2 * blockSize_ > kChunkAlignment
                   ? 1
                   : std::min(RoundUp(blockSize_, kLineBytes) / kLineBytes, kMaxColours)) {
    static_assert(sizeof(ChunkHeader) <= kHeaderBytes);
}

ObjectArena& ObjectArena::ForSize(size_t size) {
    // One arena per 16-byte size class; they are made on first use and never freed, nor is
    // the table (its destruction at exit would leave the arenas unreachable, a leak to the
    // sanitizer).
    static std::vector<ObjectArena*>& bySize = *new std::vector<ObjectArena*>;
    const size_t index = RoundUp(size, kBlockAlignment) / kBlockAlignment;
    if (index >= bySize.size()) bySize.resize(index + 1, nullptr);
    ObjectArena*& arena = bySize[index];
    if (!arena) arena = new ObjectArena(index * kBlockAlignment);
    return *arena;
}

#ifdef CANDY_ARENA_PLAIN_HEAP

bool ObjectArena::Pooled() { return false; }

void* ObjectArena::Allocate() { return ::operator new(blockSize_); }

void ObjectArena::Free(void* block) { ::operator delete(block); }

void ObjectArena::AddChunk() {}

#else

bool ObjectArena::Pooled() { return true; }

void* ObjectArena::Allocate() {
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    if (next_ + blockSize_ > end_) AddChunk();
    void* block = next_;
    next_ += blockSize_;
    return block;
}

void ObjectArena::Free(void* block) {
    if (!block) return;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    auto* header = reinterpret_cast<ChunkHeader*>(address & ~(kChunkAlignment - 1));
    ObjectArena& arena = *header->arena;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = arena.free_;
    arena.free_ = freed;
}

void ObjectArena::AddChunk() {
    std::byte* start = TakeChunkMemory(chunkBytes_);
    new (start) ChunkHeader{this};
    next_ = start + kHeaderBytes + nextColour_ * kLineBytes;
    nextColour_ = (nextColour_ + 1) % colours_;
    // A block finds its chunk's header by rounding its address down to the chunk alignment,
    // so every block must begin within the first stretch of that size: a chunk of blocks
    // larger than that holds one.
    end_ = kHeaderBytes + 2 * blockSize_ > kChunkAlignment ? next_ + blockSize_ : start + chunkBytes_;
}

#endif

}  // namespace engine
