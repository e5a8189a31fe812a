/*
 * Answers each shot event with a short tween of the object's local position. The connection made
 * in Awake drives it all, without a per-frame update.
 */
#include "game/feedback/CameraShake.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/persistence/PlayerOptions.h"
#include "game/weapons/RangeWeapon.h"

void CameraShake::Awake() {
    shotConnection_ = RangeWeapon::onBulletShot.Connect([this] { Shake(); });
}

engine::Vector3 CameraShake::RandomDirection() {
    engine::Vector3 direction = engine::Random::onUnitSphere();
    // Flattening a unit vector leaves a length between 0 and 1, so it is normalised below to make
    // every nudge equally strong.
    direction.z = 0.f;
    const float length = glm::length(direction);
    if (length <= kMinDirectionLength) return engine::Vector3(0.f);
    return direction / length;
}

void CameraShake::Shake() {
    // A player who turned screen shake off keeps a steady view.
    if (!PlayerOptions::ScreenShake()) return;
    const engine::Vector3 direction = RandomDirection();
    // Put back to rest first, since the tween cancelled next may have been stopped halfway out.
    transform().SetLocalPosition(engine::Vector3(0.f));
    engine::tween::Cancel(gameObject());
    const engine::Vector3 nudge(direction.x * shakeMagnitude, direction.y * shakeMagnitude, 0.f);
    engine::tween::MoveLocal(transform(), nudge, shakeDuration).SetEase(engine::tween::Ease::Shake);
}
