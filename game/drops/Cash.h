#pragma once
// A premium-currency drop: one unit of premium currency (CurrencyManager) once it has flown
// into the player. Pooled by the DropManager.
#include "engine/core/Event.h"
#include "game/drops/DroppableCurrency.h"

class Cash : public DroppableCurrency {
public:
    // Raised when a cash drop has reached the player.
    static inline engine::Event<Cash&> onCollected;

protected:
    void Collected() override { onCollected.Invoke(*this); }
};
