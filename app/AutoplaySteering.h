#pragma once
// AutoplaySteering: where the autoplay bot walks during a wave, the way a careful player
// would. It tries a ring of directions (and standing still), plays each forward for a short
// moment against the threats it can see — enemies walking at the player, bullets in flight —
// and takes the one that keeps the widest gap to them, away from the walls and leaning
// toward the open middle of the arena. A push away from the nearest enemies alone leads the
// player into the ones behind it and into the corners when the horde closes in.
#include <vector>

#include "engine/core/Vector.h"

class AutoplaySteering {
public:
    struct Threat {
        engine::Vector2 position{0.f};
        engine::Vector2 velocity{0.f};  // a bullet's flight; ignored for a chaser
        float chaseSpeed = 0.f;         // an enemy walking straight at the player
        float reach = 0.f;              // how close it may come before it hurts
    };

    explicit AutoplaySteering(engine::Vector2 arenaHalfSize) : half_(arenaHalfSize) {}

    // The direction to hold the stick in (unit length), or zero to stand still.
    engine::Vector2 Choose(engine::Vector2 me, float mySpeed, const std::vector<Threat>& threats);

    static constexpr int kDirections = 24;

private:
    float Danger(engine::Vector2 me, engine::Vector2 direction, float mySpeed,
                 const std::vector<Threat>& threats) const;
    static float ThreatDanger(const Threat& threat, engine::Vector2 at, float seconds);
    float WallDanger(engine::Vector2 at) const;
    engine::Vector2 Clamped(engine::Vector2 at) const;

    engine::Vector2 half_;
    engine::Vector2 last_{0.f};
};
