/*
 * Collects which watched transforms have changed since the last look. A transform stores its
 * list's 1-based number in lists_, 0 meaning none. Changes arrive through Note; TakeMoved drains
 * them, and TakeMovedAbove tells of changes higher up.
 */
#include "engine/core/WatchedTransforms.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

// Moves made before the list was there are none of its business.
WatchedTransforms::WatchedTransforms() : seenMovesAbove_(Transform::movesAboveWatched_) {
    const auto free = std::find(lists_.begin(), lists_.end(), nullptr);
    if (free == lists_.end()) {
        assert(lists_.size() < std::numeric_limits<uint16_t>::max());
        lists_.push_back(this);
        number_ = static_cast<uint16_t>(lists_.size());
    } else {
        *free = this;
        number_ = static_cast<uint16_t>(free - lists_.begin() + 1);
    }
}

// Emptied, not erased, so that the other lists keep their numbers.
WatchedTransforms::~WatchedTransforms() { lists_[number_ - 1u] = nullptr; }

// Each Watch needs its own Unwatch, and only one list at a time may watch a transform.
void WatchedTransforms::Watch(Transform& t) {
    assert(t.watches_ == 0 || t.watchList_ == number_);
    assert(t.watches_ < std::numeric_limits<uint16_t>::max());
    t.watchList_ = number_;
    ++t.watches_;
    t.watch_ |= Transform::kWatched;
    if (t.parent_) t.parent_->CountWatchesBelow(1);
}

void WatchedTransforms::Unwatch(Transform& t) {
    if (t.watches_ == 0) return;
    // Before the early return, since the parents count every watch, not every watched transform.
    if (t.parent_) t.parent_->CountWatchesBelow(-1);
    if (--t.watches_ > 0) return;
    if (t.watch_ & Transform::kNoted) Forget(t);
    t.watch_ &= static_cast<uint8_t>(~Transform::kWatched);
    t.watchList_ = 0;
}

void WatchedTransforms::TakeMoved(std::vector<Transform*>& moved) {
    // Clearing kNoted lets the next change be noted again.
    for (Transform* t : moved_) t->watch_ &= static_cast<uint8_t>(~Transform::kNoted);
    moved.insert(moved.end(), moved_.begin(), moved_.end());
    moved_.clear();
}

// The counter is shared by all lists, so true may stem from a transform above another list's
// watch.
bool WatchedTransforms::TakeMovedAbove() {
    const bool moved = Transform::movesAboveWatched_ != seenMovesAbove_;
    seenMovesAbove_ = Transform::movesAboveWatched_;
    return moved;
}

void WatchedTransforms::Note(Transform& t) {
    t.watch_ |= Transform::kNoted;
    moved_.push_back(&t);
}

void WatchedTransforms::Forget(Transform& t) {
    t.watch_ &= static_cast<uint8_t>(~Transform::kNoted);
    std::erase(moved_, &t);
}

}  // namespace engine
