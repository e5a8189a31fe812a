#pragma once
// OrderedMap: a small map that enumerates its entries in insertion order. Entries are added
// or overwritten in place, never removed, so the order a screen lists them in is the order
// they were first added. Lookups are linear: the game's maps hold a dozen entries at most.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Add(e.first, e.second);
    }

    // Appends the entry; false (and no change) when the key is already there.
    bool Add(const Key& key, const Value& value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(key, value);
        return true;
    }
    // Overwrites the value of a present key in place, or appends a new entry.
    void Set(const Key& key, const Value& value) {
        if (Value* found = Find(key)) {
            *found = value;
        } else {
            entries_.emplace_back(key, value);
        }
    }
    // The value of key, appending a value-initialised entry first when it is missing.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        entries_.emplace_back(key, Value{});
        return entries_.back().second;
    }

    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    // Pointer to the value of key, or nullptr.
    Value* Find(const Key& key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    // Copies the value of key into out; false (out untouched) when the key is missing.
    bool TryGetValue(const Key& key, Value& out) const {
        const Value* found = Find(key);
        if (!found) return false;
        out = *found;
        return true;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& at(size_t index) const { return entries_.at(index); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when both hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};
