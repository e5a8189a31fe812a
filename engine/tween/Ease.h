#pragma once
// Easing curves of the tweens: how far along the way from start to target a tween is at each
// moment of its run.
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    OutElastic,
    // Goes out to the target early, springs back past the start once and settles on the start.
    Punch,
    // Swings to both sides of the start with a fading amplitude and ends on the start.
    Shake,
};

// The ease a tween has until SetEase changes it: constant speed, so a loading bar fills evenly.
inline constexpr Ease kDefaultEase = Ease::Linear;

// Fraction of the way from start to target at time t of the run (t in [0, 1], clamped).
// 0 at t = 0 for every curve; at t = 1 it is 1, except for Punch and Shake, which end at 0.
// Elastic, Punch and Shake leave [0, 1] on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
