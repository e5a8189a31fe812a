#include "engine/tween/Ease.h"

#include <cmath>

#include <easing.h>

#include "engine/core/Mathf.h"

namespace engine::tween {
namespace {

using Curves = tweeny::easing;

// Share of the run that Punch spends going out to the target.
constexpr float kPunchOutShare = 0.2f;
// Full swings of Shake over its run.
constexpr float kShakeSwings = 3.f;

// Out with a sine to the target, then a spring back whose envelope (1-u)^3 (1+3u) starts flat,
// so the turn at the target is smooth, and fades to exactly 0 at the end.
float Punch(float t) {
    if (t <= kPunchOutShare) return std::sin(Mathf::PI * 0.5f * t / kPunchOutShare);
    const float u = (t - kPunchOutShare) / (1.f - kPunchOutShare);
    const float rest = 1.f - u;
    const float envelope = rest * rest * rest * (1.f + 3.f * u);
    return envelope * std::cos(2.f * Mathf::PI * u);
}

// A sine around the start under a linearly fading envelope, 0 at both ends.
float Shake(float t) { return std::sin(2.f * Mathf::PI * kShakeSwings * t) * (1.f - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    // The ends are exact, whatever rounding the curve formulas carry.
    if (t == 0.f) return 0.f;
    if (t == 1.f) return (ease == Ease::Punch || ease == Ease::Shake) ? 0.f : 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Curves::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::OutSine: return Curves::sinusoidalOut.run(t, 0.f, 1.f);
        case Ease::InOutSine: return Curves::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InCubic: return Curves::cubicIn.run(t, 0.f, 1.f);
        case Ease::OutCubic: return Curves::cubicOut.run(t, 0.f, 1.f);
        case Ease::InOutCubic: return Curves::cubicInOut.run(t, 0.f, 1.f);
        case Ease::OutElastic: return Curves::elasticOut.run(t, 0.f, 1.f);
        case Ease::Punch: return Punch(t);
        case Ease::Shake: return Shake(t);
    }
    return t;
}

}  // namespace engine::tween
