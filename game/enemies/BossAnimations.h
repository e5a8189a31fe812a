#pragma once
// The boss's animator states "Idle", "Move" and "Attack", made from its authored values.
// The attack clip carries one "Attack" event per shot, attackShotInterval apart after a
// short wind-up, and closes with "SetIdleState". The clips move the child "Body" only, so
// the boss's own transform stays free for walking.
#include <memory>

#include "engine/render/AnimatorController.h"

struct EnemyData;

class BossAnimations {
public:
    BossAnimations() = delete;

    static constexpr const char* kBodyPath = "Body";
    static constexpr float kWindUp = 0.4f;    // seconds before the first shot
    static constexpr float kRecovery = 0.3f;  // seconds after the last shot

    static std::shared_ptr<const engine::AnimatorController> Make(const EnemyData& data);
    static std::shared_ptr<engine::AnimationClip> Idle();
    static std::shared_ptr<engine::AnimationClip> Move();
    static std::shared_ptr<engine::AnimationClip> Attack(int shots, float shotInterval);
};
