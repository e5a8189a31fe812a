/*
 * Keeps pointers, creation numbers and packed ready bits side by side, one place in each for the
 * same component. Remove leaves a null hole, and Compact later slides the rest down in order, so
 * the numbers stay sorted for Find's binary search.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

namespace engine {

size_t ComponentList::Add(Component& component, uint64_t number) {
    const size_t index = items_.size();
    items_.push_back(&component);
    numbers_.push_back(number);
    if (index % 64 == 0) ready_.push_back(0);
    return index;
}

size_t ComponentList::Find(const Component& component, uint64_t number, size_t guess) const {
    if (guess < items_.size() && items_[guess] == &component) return guess;
    const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    const auto index = static_cast<size_t>(at - numbers_.begin());
    // A hole keeps its number, so a matching number alone does not prove the component is still
    // listed.
    if (at != numbers_.end() && *at == number && items_[index] == &component) return index;
    return kNowhere;
}

void ComponentList::Remove(size_t index) {
    // Clearing the mark first keeps holes out of readyCount_ and ForEachReady. The place must be
    // occupied, or the hole would be counted twice.
    SetReady(index, false);
    items_[index] = nullptr;
    ++holes_;
    firstHole_ = std::min(firstHole_, index);
}

void ComponentList::SetReady(size_t index, bool ready) {
    uint64_t& word = ready_[index / 64];
    const uint64_t bit = uint64_t{1} << (index % 64);
    if (((word & bit) != 0) == ready) return;
    word ^= bit;
    if (ready) {
        ++readyCount_;
    } else {
        --readyCount_;
    }
}

void ComponentList::CompactIfSparse() {
    // With 100 places, 24 holes are left alone and 25 are closed.
    if (holes_ > 0 && holes_ * 4 >= items_.size()) Compact();
}

void ComponentList::Compact() {
    size_t kept = firstHole_;
    for (size_t i = firstHole_; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        const bool ready = IsReady(i);
        items_[kept] = items_[i];
        numbers_[kept] = numbers_[i];
        // Holes hold no ready mark, so the count stays.
        uint64_t& word = ready_[kept / 64];
        const uint64_t bit = uint64_t{1} << (kept % 64);
        word = ready ? word | bit : word & ~bit;
        ++kept;
    }
    items_.resize(kept);
    numbers_.resize(kept);
    ready_.resize((kept + 63) / 64);
    // Old marks beyond the end would make later additions look ready. With 70 kept, only the last
    // word's low 6 bits survive.
    if (kept % 64 != 0) ready_.back() &= ~(~uint64_t{0} << (kept % 64));
    holes_ = 0;
    firstHole_ = kNowhere;
}

void ComponentList::Clear() {
    items_.clear();
    numbers_.clear();
    ready_.clear();
    readyCount_ = 0;
    holes_ = 0;
    firstHole_ = kNowhere;
}

}  // namespace engine
