#pragma once
// WatchedTransforms: the transforms a system keeps something of (the physics world keeps where
// each static collider stands), told to it when they change, so that it never reads those that
// stand still. A watched transform that changes puts itself on the list that watches it; a
// transform with watched ones below it that changes (it moves them all) is told by one
// process-wide count, after which the watcher must look at every transform it watches.
// A transform is watched by one list at a time, as often as it likes (once for each thing the
// watcher keeps of it). What a transform keeps of its watching fits in its own memory, so that
// watching allocates nothing, and moving a transform that nobody watches costs one bit read more.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class WatchedTransforms {
public:
    WatchedTransforms();
    // Whatever it still watches must be gone or unwatched first.
    ~WatchedTransforms();
    WatchedTransforms(const WatchedTransforms&) = delete;
    WatchedTransforms& operator=(const WatchedTransforms&) = delete;

    // Watches the transform once more (it must not be watched by another list); every Watch
    // is ended by an Unwatch while the transform lives, or by its destruction.
    void Watch(Transform& transform);
    void Unwatch(Transform& transform);

    // Appends every watched transform whose local values or parent changed since the last
    // call, each once, in the order they first changed.
    void TakeMoved(std::vector<Transform*>& moved);
    // Whether, since the last call, a transform changed that had a watched one below it (of
    // any list): then any watched transform may stand elsewhere now.
    bool TakeMovedAbove();

private:
    friend class Transform;
    // The list a transform names by its number.
    static WatchedTransforms& Numbered(uint16_t number) { return *lists_[number - 1u]; }
    // The watched transform changed: it goes on the list (if it is not on it yet).
    void Note(Transform& transform);
    // The transform leaves the list (it is unwatched or destroyed).
    void Forget(Transform& transform);

    // Every list alive, by number less one (a transform holds the number, not a pointer).
    static inline std::vector<WatchedTransforms*> lists_;
    uint16_t number_ = 0;
    std::vector<Transform*> moved_;
    uint64_t seenMovesAbove_ = 0;  // Transform::movesAboveWatched_ at the last TakeMovedAbove
};

}  // namespace engine
