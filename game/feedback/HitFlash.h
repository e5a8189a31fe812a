#pragma once
// A short white flash over a sprite when its owner is hit: the picture turns white at once
// and fades back over kDuration seconds of game time, so a pause holds the flash where it
// is. Nothing shows while the player asks for reduced flashing. Between flashes it sleeps
// out of the Update pass, so the idle flashes of a crowd cost a frame nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class HitFlash : public engine::Component {
    // The flash left, scaled seconds: declared first, it fills the last bytes of the
    // component's own cache line, so a frame without a flash reads nothing else of it.
    float remaining_ = 0.f;

public:
    static constexpr float kDuration = 0.12f;

    // Authored
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Flashes on every raise of hits (an event of a component of the same object).
    void Follow(engine::Event<>& hits);
    void Flash();
    // The white over the picture now, 0..1.
    float strength() const;

    void Update() override;
    void OnDisable() override;

private:
    void Apply();

    engine::Connection hitConnection_;
};
