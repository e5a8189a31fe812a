#pragma once
// Base of every enemy. For now: removal at the end of a wave; health, the spawn
// sequence, damage and death come with the enemy behaviours.
#include "engine/core/Component.h"

class Enemy : public engine::Component {
public:
    // Removes the enemy without any event or drop (the wave is over).
    void PassAwayAfterWave();
};
