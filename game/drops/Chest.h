#pragma once
// A chest on the floor: touching it removes it at once (no flight) and counts a chest for
// the next wave transition, which opens it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/drops/ICollectable.h"

class Chest : public engine::Component, public ICollectable {
public:
    // Raised when the player touches a chest; the wave transition counts it.
    static inline engine::Event<> onCollected;

    void Collect(Player& player) override;
};
