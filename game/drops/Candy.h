#pragma once
// A candy drop: one experience point and five coins when it reaches the player.
// (Its flight and pooling come with the drops; the collection event is here already.)
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Candy : public engine::Component {
public:
    // Raised when a candy has reached the player.
    static inline engine::Event<Candy&> onCollected;
};
