#pragma once
// A drop that flies into the player when touched (candy and cash): for one second of game
// time it moves from where it lay toward the player's centre, which it re-reads every frame,
// so it chases a moving player; a pause holds it. Then Collected() announces it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/drops/ICollectable.h"

class DroppableCurrency : public engine::Component, public ICollectable {
public:
    // Starts the flight; a drop already flying (or collected) ignores further touches.
    void Collect(Player& player) override;
    // True from the first touch until the pool hands the drop out again.
    bool collected() const { return collected_; }

    void OnEnable() override;

    // Seconds of game time a flight takes.
    static constexpr float kFlightSeconds = 1.f;

protected:
    // The flight is over: raise the drop's collection event.
    virtual void Collected() = 0;

private:
    engine::Routine MoveTowardsPlayer(engine::Ref<Player> player);

    bool collected_ = false;
};
