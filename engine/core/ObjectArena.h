#pragma once
// ObjectArena: where scene objects and components live. Each arena hands out blocks of one
// size, one kind of object per arena (GameObjects, Transforms, each component type), from
// chunks of 64 KiB taken in turn: objects made one after another lie one after another, and a
// walk over all bodies, transforms or enemies of a crowd reads memory forward through a few
// dense stretches instead of hopping across everything else that was made in between.
// A freed block is the next one handed out. Chunks stay for the life of the process.
// Chunks are cut from regions of 2 MiB, which past the first 16 MiB the system is asked to back
// with huge pages, so a walk over a crowd's objects needs a handful of address translations
// instead of one a page, while a small scene's sparsely used first chunks stay on small pages.
// With the regions in physical memory as they lie in the addresses, every chunk would begin on
// the same cache sets and the same field of every object would fall in a few of them: so each
// chunk of an arena starts its blocks one cache line further on than the one before, cycling
// through the lines of a block (its colour).
// Objects made with plain `new` (no arena of their type) share an arena per size.
// Built with the address sanitizer, every block comes from the ordinary heap, so the
// sanitizer still sees each object's lifetime.
#include <cstddef>
#include <vector>

namespace engine {

class ObjectArena {
public:
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // The arena of objects of type T.
    template <class T>
    static ObjectArena& For() {
        static_assert(alignof(T) <= kBlockAlignment, "an arena block is aligned to 16 bytes");
        static ObjectArena& arena = *new ObjectArena(sizeof(T));  // never freed: blocks may outlive statics
        return arena;
    }
    // The arena shared by objects of this size made without one of their own.
    static ObjectArena& ForSize(size_t size);

    size_t blockSize() const { return blockSize_; }
    // A block of blockSize() bytes, aligned to 16.
    void* Allocate();
    // Gives a block of any arena back to it.
    static void Free(void* block);

    static constexpr size_t kBlockAlignment = 16;
    // Whether blocks come from the arena's chunks (false in the sanitizer build).
    static bool Pooled();

private:
    explicit ObjectArena(size_t blockSize);
    void AddChunk();

    // The start of every chunk, aligned to the chunk size, so a block finds its arena.
    struct ChunkHeader {
        ObjectArena* arena;
    };

    size_t blockSize_;
    size_t chunkBytes_;
    std::byte* next_ = nullptr;  // where the untouched rest of the newest chunk begins
    std::byte* end_ = nullptr;
    size_t colours_;         // lines by which the first block of a chunk may be moved on
    size_t nextColour_ = 0;  // those of the next chunk
    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* free_ = nullptr;
};

}  // namespace engine
