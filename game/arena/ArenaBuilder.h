#pragma once
// The arena's walls: a ring of chocolate blocks just outside the floor, static and solid, so
// the player's body cannot leave the arena (enemies, bullets and drops pass through them).
#include <vector>

#include "engine/core/Vector.h"

struct MainSceneContext;

class ArenaBuilder {
public:
    ArenaBuilder() = delete;

    // Side of one wall block in world units. Long walls are rows of blocks: Box2D resolves
    // contacts with small boxes more steadily than with one long thin box.
    static constexpr float kBlock = 2.f;

    static void Build(MainSceneContext& c);
    // Where the blocks of the ring around an arena of this size (centred on the origin) sit.
    static std::vector<engine::Vector2> BlockCentres(engine::Vector2 arenaSize);
};
