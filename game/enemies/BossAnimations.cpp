/*
 * Builds the boss's three clips as key tracks on its body child and gathers them in a controller
 * that starts in Idle. Idle and Move loop over fixed times, while Attack is generated from the
 * shot count and interval in the enemy data, so its length and events follow the authored values.
 * Clip events are plain strings, so a renamed event must also be renamed where it is received.
 */
#include "game/enemies/BossAnimations.h"

#include "game/stats/EnemyData.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Vector3;

constexpr Vector3 kRest{1.f, 1.f, 1.f};

engine::AnimationTrack& ScaleTrack(AnimationClip& clip) {
    return clip.AddTrack(AnimatedProperty::Scale, BossAnimations::kBodyPath);
}

engine::AnimationTrack& TurnTrack(AnimationClip& clip) {
    return clip.AddTrack(AnimatedProperty::RotationZ, BossAnimations::kBodyPath);
}

}  // namespace

std::shared_ptr<AnimationClip> BossAnimations::Idle() {
    // Slow breathing.
    auto clip = std::make_shared<AnimationClip>("Idle", 1.2f, true);
    ScaleTrack(*clip).Key(0.f, kRest).Key(0.6f, Vector3(1.05f, 0.95f, 1.f)).Key(1.2f, kRest);
    // A single key at 0 holds the body upright, so a tilt from Move does not linger.
    TurnTrack(*clip).Key(0.f, 0.f);
    return clip;
}

std::shared_ptr<AnimationClip> BossAnimations::Move() {
    // A waddle from side to side.
    auto clip = std::make_shared<AnimationClip>("Move", 0.6f, true);
    // The last key equals the first, so the loop restarts without a jump.
    TurnTrack(*clip).Key(0.f, -7.f).Key(0.3f, 7.f).Key(0.6f, -7.f);
    ScaleTrack(*clip)
        .Key(0.f, kRest)
        .Key(0.15f, Vector3(0.97f, 1.04f, 1.f))
        .Key(0.3f, kRest)
        .Key(0.45f, Vector3(0.97f, 1.04f, 1.f))
        .Key(0.6f, kRest);
    return clip;
}

std::shared_ptr<AnimationClip> BossAnimations::Attack(int shots, float shotInterval) {
    // The first shot falls at the end of the wind-up, so only shots - 1 intervals follow. Three
    // shots 0.5 apart come at 0.4, 0.9 and 1.4, and the clip ends at 1.7.
    const float lastShot = kWindUp + static_cast<float>(shots - 1) * shotInterval;
    const float end = lastShot + kRecovery;
    auto clip = std::make_shared<AnimationClip>("Attack", end, false);
    TurnTrack(*clip).Key(0.f, 0.f);
    // Crouch during the wind-up, then a puff at every shot.
    auto& scale = ScaleTrack(*clip);
    scale.Key(0.f, kRest).Key(kWindUp * 0.8f, Vector3(1.15f, 0.85f, 1.f));
    for (int i = 0; i < shots; ++i) {
        const float shot = kWindUp + static_cast<float>(i) * shotInterval;
        scale.Key(shot, Vector3(0.92f, 1.1f, 1.f))
            .Key(shot + shotInterval * 0.5f, Vector3(1.04f, 0.97f, 1.f));
        clip->AddEvent(shot, "Attack");
    }
    scale.Key(end, kRest);
    // The clip does not loop, so this event at its very end is what announces that the attack is
    // over.
    clip->AddEvent(end, "SetIdleState");
    return clip;
}

std::shared_ptr<const engine::AnimatorController> BossAnimations::Make(const EnemyData& data) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", Idle());
    controller->AddState("Move", Move());
    controller->AddState("Attack", Attack(data.attackShots, data.attackShotInterval));
    controller->SetDefaultState("Idle");
    return controller;
}
