#include "app/AutoplaySteering.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Vector2;

namespace {
// Moments ahead (seconds) at which a direction is judged, and how much each one counts.
constexpr std::array<float, 4> kLookAhead{0.15f, 0.35f, 0.6f, 0.9f};
constexpr std::array<float, 4> kLookWeight{1.f, 0.8f, 0.6f, 0.4f};
// A threat starts to matter when it would come this close beyond its reach: farther ones are
// left alone, so the weapons (melee ones too) still get enemies within range.
constexpr float kSafetyMargin = 1.f;
// Within this distance of a wall the wall pushes back, twice as hard in a corner.
constexpr float kWallZone = 2.5f;
constexpr float kWallWeight = 2.f;
// The pull toward the open middle, and toward the direction held last (no dithering).
constexpr float kCentrePull = 0.4f;
constexpr float kKeepCourse = 0.05f;
// The player's body keeps this far from the walls.
constexpr float kWallGap = 0.5f;

float Closeness(float gap, float zone) {
    const float inside = std::max(zone - gap, 0.f);
    return inside * inside;
}
}  // namespace

Vector2 AutoplaySteering::Choose(Vector2 me, float mySpeed, const std::vector<Threat>& threats) {
    Vector2 best{0.f};
    float bestDanger = Danger(me, best, mySpeed, threats);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDirections;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const float danger =
            Danger(me, direction, mySpeed, threats) + kKeepCourse * (1.f - glm::dot(direction, last_));
        if (danger < bestDanger) {
            bestDanger = danger;
            best = direction;
        }
    }
    last_ = best;
    return best;
}

float AutoplaySteering::Danger(Vector2 me, Vector2 direction, float mySpeed,
                               const std::vector<Threat>& threats) const {
    float danger = 0.f;
    for (size_t step = 0; step < kLookAhead.size(); ++step) {
        const float seconds = kLookAhead[step];
        const Vector2 at = Clamped(me + direction * (mySpeed * seconds));
        float here = WallDanger(at);
        for (const Threat& threat : threats) here += ThreatDanger(threat, at, seconds);
        danger += kLookWeight[step] * here;
    }
    return danger;
}

float AutoplaySteering::ThreatDanger(const Threat& threat, Vector2 at, float seconds) {
    Vector2 there = threat.position + threat.velocity * seconds;
    const Vector2 toMe = at - there;
    const float distance = glm::length(toMe);
    // A chaser closes in on where the player will be, but no further than the player.
    if (distance > 0.001f) there += toMe / distance * std::min(threat.chaseSpeed * seconds, distance);
    return Closeness(glm::length(at - there) - threat.reach, kSafetyMargin);
}

float AutoplaySteering::WallDanger(Vector2 at) const {
    const float zone = kWallZone * kWallZone;
    const float x = Closeness(half_.x - std::abs(at.x), kWallZone) / zone;
    const float y = Closeness(half_.y - std::abs(at.y), kWallZone) / zone;
    const Vector2 offCentre = at / half_;
    return kWallWeight * (x + y) + kCentrePull * glm::dot(offCentre, offCentre);
}

Vector2 AutoplaySteering::Clamped(Vector2 at) const {
    const Vector2 limit = half_ - Vector2(kWallGap);
    return {std::clamp(at.x, -limit.x, limit.x), std::clamp(at.y, -limit.y, limit.y)};
}
