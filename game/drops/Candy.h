#pragma once
// A candy drop: one experience point (PlayerLevel) and five coins (CurrencyManager) once it
// has flown into the player. Pooled by the DropManager.
#include "engine/core/Event.h"
#include "game/drops/DroppableCurrency.h"

class Candy : public DroppableCurrency {
public:
    // Raised when a candy has reached the player.
    static inline engine::Event<Candy&> onCollected;

protected:
    void Collected() override { onCollected.Invoke(*this); }
};
