#pragma once
// One floating number (or word) over a hit: the text and the animator that lifts it, pops it
// and fades it out. DamageTextManager hands these out from its pool and takes them back.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine

class DamageText : public engine::Component {
public:
    // The animator state of the rise and fade.
    static constexpr const char* animateState = "Animate";
    static constexpr engine::Color normalColor = engine::Color(1.f, 1.f, 1.f, 1.f);
    // Reads (255, 235, 4) in 8-bit channels.
    static constexpr engine::Color criticalColor = engine::Color(1.f, 235.f / 255.f, 4.f / 255.f, 1.f);

    // Authored
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TextMesh> damageText;

    // Shows damage and plays the rise and fade from its start, yellow for a critical hit.
    void Animate(const std::string& damage, bool isCriticalHit);
};
