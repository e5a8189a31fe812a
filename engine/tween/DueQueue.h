#pragma once
// DueQueue: one clock of the tween system (scaled game time or real time) and the delayed
// calls waiting on it, ordered by when they are due. A frame moves the clock and takes out
// only the calls whose time has come, so a crowd of waiting calls (every enemy bullet's
// release) costs nothing while it waits.
#include <cstdint>
#include <vector>

namespace engine::tween {

class DueQueue {
public:
    struct Item {
        double due = 0.0;     // the clock's reading at which the call is due
        uint64_t ticket = 0;  // which scheduling of its entry this is; a newer one replaces it
        uint32_t slot = 0;    // the entry in the tween system's storage
    };

    // Seconds this clock has moved since it was made.
    double now() const { return now_; }

    // Moves the clock by step; a step <= 0 is a pause and the clock stands still. Returns
    // whether it moved.
    bool Advance(float step);
    void Push(Item item);
    // Appends every item due within tolerance of now to `due` (in no particular order) and
    // takes it out of the queue.
    void TakeDue(double tolerance, std::vector<Item>& due);

private:
    // A binary min-heap on `due`.
    std::vector<Item> heap_;
    double now_ = 0.0;
};

}  // namespace engine::tween
