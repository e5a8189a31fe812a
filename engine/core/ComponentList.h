#pragma once
// ComponentList: the scene's components in creation order (all of them, or those due one
// frame phase), with a ready bit beside each one. A component that leaves keeps its place as
// a hole until holes are a good share of the list; closing them moves only what lies after
// the first one and tells no one, so a place remembered for a component may go stale: Find
// takes a remembered place as a first guess and otherwise searches by creation number, which
// rises along the list, holes included.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    static constexpr size_t kNowhere = static_cast<size_t>(-1);

    // Appends a component made after every one listed (its number above theirs), not ready.
    size_t Add(Component& component, uint64_t number);
    // Where the component sits: the guess if it is there, else found by its number;
    // kNowhere once it has left.
    size_t Find(const Component& component, uint64_t number, size_t guess) const;
    // The component at index leaves; its place stays empty until the holes are closed.
    void Remove(size_t index);

    void SetReady(size_t index, bool ready);
    bool IsReady(size_t index) const { return (ready_[index / 64] >> (index % 64)) & 1u; }
    bool AnyReady() const { return readyCount_ > 0; }

    // Calls visit(index) for each ready place below limit, in order, reading the marks as it
    // goes: a place marked or cleared by an earlier visit counts if it lies further on, and
    // places added meanwhile are walked too when limit is kNowhere.
    template <class Visit>
    void ForEachReady(size_t limit, Visit visit);

    Component* at(size_t index) const { return items_[index]; }
    size_t size() const { return items_.size(); }
    const std::vector<Component*>& items() const { return items_; }

    // Closes the holes once they are a quarter of the list or more.
    void CompactIfSparse();
    void Clear();

private:
    static uint64_t Above(unsigned bit) { return bit == 63 ? 0 : ~uint64_t{0} << (bit + 1); }
    void Compact();

    std::vector<Component*> items_;
    std::deque<uint64_t> numbers_;  // read only by searches: grows without copying
    std::vector<uint64_t> ready_;
    size_t readyCount_ = 0;
    size_t holes_ = 0;
    size_t firstHole_ = kNowhere;
};

template <class Visit>
void ComponentList::ForEachReady(size_t limit, Visit visit) {
    if (readyCount_ == 0) return;
    // By index: a visit may add components, and the vectors with them.
    for (size_t word = 0; word < ready_.size() && word * 64 < limit; ++word) {
        uint64_t bits = ready_[word];
        while (bits != 0) {
            const auto bit = static_cast<unsigned>(std::countr_zero(bits));
            const size_t index = word * 64 + bit;
            if (index >= limit) return;
            visit(index);
            bits = ready_[word] & Above(bit);
        }
    }
}

}  // namespace engine
