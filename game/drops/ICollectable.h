#pragma once
// Something on the floor that the player's pickup circle collects.
class Player;

class ICollectable {
public:
    virtual ~ICollectable() = default;
    // Called by PlayerDetection when the pickup circle touches it.
    virtual void Collect(Player& player) = 0;
};
