#include "engine/tween/DueQueue.h"

#include <algorithm>

namespace engine::tween {
namespace {

// The heap's order: std::push_heap keeps the greatest on top, so "later" counts as less.
bool DueLater(const DueQueue::Item& a, const DueQueue::Item& b) { return a.due > b.due; }

}  // namespace

bool DueQueue::Advance(float step) {
    if (step <= 0.f) return false;
    now_ += step;
    return true;
}

void DueQueue::Push(Item item) {
    heap_.push_back(item);
    std::push_heap(heap_.begin(), heap_.end(), DueLater);
}

void DueQueue::TakeDue(double tolerance, std::vector<Item>& due) {
    while (!heap_.empty() && now_ + tolerance >= heap_.front().due) {
        std::pop_heap(heap_.begin(), heap_.end(), DueLater);
        due.push_back(heap_.back());
        heap_.pop_back();
    }
}

}  // namespace engine::tween
