/*
 * Runs the boss as a loop of states: Idle waits on a timer, Moving walks to a random point, and
 * Attacking leaves the work to animation events. Update only advances the current state; the None
 * state keeps the boss still until the spawn sequence completes and SetIdleState starts the loop.
 * The "Attack" event fires one shot of the fan, and "SetIdleState" closes the loop, so without an
 * animator the boss would stay in Attacking. Health changes reach the bar through the damage
 * event.
 */
#include "game/enemies/Zoomby.h"

#include <charconv>
#include <cstdio>
#include <string>

#include <glm/gtx/rotate_vector.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/Constants.h"
#include "game/enemies/RangeEnemyAttack.h"

namespace {
// "(1.50, -2.25)"
std::string VectorText(engine::Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

// The shortest text that reads back as the same float: 0, 1.5, 2.3456.
std::string FloatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(text, result.ptr);
}
}  // namespace

void Zoomby::Awake() {
    state_ = State::None;
    if (healthBar) healthBar->gameObject().SetActive(false);
    spawnConnection_ = onSpawnSequenceCompleted.Connect([this] { SpawnSequenceCompletedCallback(); });
    damageConnection_ = onDamageTaken.Connect([this](int damage, engine::Vector2 position, bool isCritical) {
        DamageTakenCallback(damage, position, isCritical);
    });
    if (animator) {
        attackEventConnection_ = animator->RegisterEvent("Attack", [this] { Attack(); });
        idleEventConnection_ = animator->RegisterEvent("SetIdleState", [this] { SetIdleState(); });
    }
}

void Zoomby::OnDestroy() {
    // The handlers capture this, so they must be cut off before the boss is gone.
    spawnConnection_.Disconnect();
    damageConnection_.Disconnect();
    attackEventConnection_.Disconnect();
    idleEventConnection_.Disconnect();
}

void Zoomby::Start() {
    Enemy::Start();
    attack_ = engine::Ref<RangeEnemyAttack>(GetComponent<RangeEnemyAttack>());
}

void Zoomby::Update() { ManageStates(); }

void Zoomby::ManageStates() {
    switch (state_) {
        case State::Moving: ManageMovingState(); break;
        case State::Idle: ManageIdleState(); break;
        case State::Attacking: ManageAttackingState(); break;
        case State::None: break;
    }
}

void Zoomby::SpawnSequenceCompletedCallback() {
    if (healthBar) healthBar->gameObject().SetActive(true);
    UpdateHealthBar();
    SetIdleState();
}

void Zoomby::SetIdleState() {
    engine::Log::Info("Started Idle");
    state_ = State::Idle;
    idleDuration_ = engine::Random::Range(1.f, maxIdleDuration);
    engine::Log::Info("Timer value : " + FloatText(timer_));
    PlayAnimation("Idle");
}

void Zoomby::ManageIdleState() {
    timer_ += engine::Time::deltaTime();
    if (timer_ < idleDuration_) return;
    // The timer is cleared here on leaving Idle; SetIdleState only picks the new duration and does
    // not reset it.
    timer_ = 0.f;
    StartMovingState();
}

void Zoomby::StartMovingState() {
    engine::Log::Info("Started Moving");
    state_ = State::Moving;
    targetPosition_ = GetRandomPosition();
    engine::Log::Info("Target Position : " + VectorText(targetPosition_));
    PlayAnimation("Move");
}

void Zoomby::ManageMovingState() {
    const engine::Vector2 position = Position2D();
    const engine::Vector2 toTarget = targetPosition_ - position;
    const float distance = glm::length(toTarget);
    const float step = moveSpeed * engine::Time::deltaTime();
    // A step that would reach or pass the target lands exactly on it: with 0.05 left and a step of
    // 0.1, next is the target. This branch also takes a distance of 0, which would otherwise be a
    // division by zero.
    const engine::Vector2 next = distance <= step ? targetPosition_ : position + toTarget / distance * step;
    transform().SetPosition(engine::Vector3(next, 0.f));
    if (glm::length(targetPosition_ - next) < kArrivalDistance) StartAttackingState();
}

void Zoomby::StartAttackingState() {
    engine::Log::Info("Started Attacking");
    state_ = State::Attacking;
    attackCounter_ = 0;
    PlayAnimation("Attack");
}

void Zoomby::Attack() {
    // The turn is negative because a positive angle rotates counterclockwise. Shot 0 goes straight
    // up, shot 1 to (0.71, 0.71), shot 2 to the right; eight shots make a full circle.
    const float turn = glm::radians(-kShotTurnDegrees * static_cast<float>(attackCounter_));
    const engine::Vector2 direction = glm::rotate(engine::Vector2(0.f, 1.f), turn);
    if (attack_) attack_->InstantShoot(direction);
    ++attackCounter_;
}

void Zoomby::UpdateHealthBar() {
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0.
    if (healthBar) healthBar->SetValue(static_cast<float>(health()) / static_cast<float>(maxHealth));
    if (healthText) healthText->text = std::to_string(health()) + " / " + std::to_string(maxHealth);
}

void Zoomby::DamageTakenCallback(int /*damage*/, engine::Vector2 /*position*/, bool /*isCritical*/) {
    // Raised for every enemy; the bar simply shows the boss's own values again.
    UpdateHealthBar();
}

engine::Vector2 Zoomby::GetRandomPosition() const {
    // An arenaSize of (30, 18) gives x from -10 to 10 and y from -6 to 6, around the world's
    // origin.
    const engine::Vector2 reach = Constants::arenaSize / 3.f;
    const float x = engine::Random::Range(-reach.x, reach.x);
    const float y = engine::Random::Range(-reach.y, reach.y);
    return {x, y};
}

void Zoomby::PassAway() {
    // Listeners get the position before PassAwayAfterWave runs; the base's PassAway is not called.
    onBossPassedAway.Invoke(Position2D());
    PassAwayAfterWave();
}

void Zoomby::PlayAnimation(const char* state) {
    if (animator) animator->Play(state);
}
