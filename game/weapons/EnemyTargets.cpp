/*
 * Answers closest-enemy requests from one shared cache. Closest first has Cover keep or refetch
 * the candidate list, then has HoldPositions keep or reread the positions, and only then scans.
 * That order matters: a fetch makes the held positions stale, and the scan reads both lists by the
 * same index. The cache is a single static object, so a request with another mask replaces the
 * list for every caller.
 */
#include "game/weapons/EnemyTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Enemy.h"

namespace {

// Room for the weapons to move between frames as the player walks.
constexpr float kSlack = 1.f;

}  // namespace

EnemyTargets::Cache& EnemyTargets::cache() {
    static Cache c;
    return c;
}

void EnemyTargets::Fetch(Cache& c, engine::Vector2 center, float radius, int layerMask) {
    c.version = engine::Physics2D::QueryVersion(layerMask);
    c.layerChanges = engine::GameObject::LayerChanges();
    c.destructions = engine::Scene::Destructions();
    c.frame = engine::Time::frameCount();
    c.mask = layerMask;
    c.center = center;
    c.radius = radius;
    c.candidates.clear();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(center, radius, layerMask)) {
        c.candidates.push_back({&collider->transform(), collider});
    }
    // The stored positions belong to the previous list; dropping the flag forces a reread before
    // Closest indexes them against the new candidates.
    c.positionsHeld = false;
}

bool EnemyTargets::PositionsHold(const Cache& c) {
    if (!c.positionsHeld) return false;
    for (const engine::Transform* parent : c.parents) {
        // A change stamped later than positionsAt, either below a parent or in the chain above it,
        // may have moved a candidate. Roots share a null parent, which has no chain above it to
        // check.
        if (engine::Transform::NewestChangeBelow(parent) > c.positionsAt) return false;
        if (parent && parent->LastChangeInHierarchy() > c.positionsAt) return false;
    }
    return true;
}

void EnemyTargets::HoldPositions(Cache& c) {
    if (PositionsHold(c)) return;
    c.positions.clear();
    c.parents.clear();
    bool followed = true;
    for (const Candidate& candidate : c.candidates) {
        c.positions.push_back(engine::ToVector2(candidate.body->position()));
        const engine::Transform* parent = candidate.body->parent();
        if (!followed || std::find(c.parents.begin(), c.parents.end(), parent) != c.parents.end()) continue;
        // With room for 8, the ninth distinct parent turns followed off. The loop still reads the
        // remaining positions for this request, but they are not marked as held, so the next
        // request reads them again.
        followed = c.parents.size() < kMaxParents;
        if (followed) c.parents.push_back(parent);
    }
    c.positionsAt = engine::Transform::ChangeClock();
    c.positionsHeld = followed;
}

Enemy* EnemyTargets::Candidate::FindEnemy() {
    // The flag tells "not asked yet" from "asked and found none", so a collider without an Enemy
    // costs one lookup per fetch.
    if (!lookedUp) {
        enemy = collider->GetComponent<Enemy>();
        lookedUp = true;
    }
    return enemy;
}

void EnemyTargets::Cover(Cache& c, engine::Vector2 position, float range, int layerMask) {
    const int frame = engine::Time::frameCount();
    const bool fresh = c.mask == layerMask && c.version == engine::Physics2D::QueryVersion(layerMask) &&
                       c.layerChanges == engine::GameObject::LayerChanges() &&
                       c.destructions == engine::Scene::Destructions();
    // A circle of this radius around the cached center contains the whole requested circle: a
    // weapon 0.5 away from center with range 3 needs 3.5.
    const float need = glm::distance(position, c.center) + range;
    if (c.frame != frame) {
        // A new frame. Without a physics step since the list was fetched (some frames have
        // none) it still holds; else around the first to ask, as far as the last frame's
        // requests reached.
        const float lastReach = c.frame == frame - 1 ? c.reach : 0.f;
        if (fresh && need <= c.radius) {
            c.frame = frame;
            c.reach = need;
            return;
        }
        c.reach = range;
        // If the last frame reached 3.5 and this range is 3, the new radius is 3.5 + 1 = 4.5, so
        // the other weapons' requests probably fit without another fetch.
        Fetch(c, position, std::max(range, lastReach) + kSlack, layerMask);
        return;
    }
    c.reach = std::max(c.reach, need);
    // Within a frame the center stays put and the radius never shrinks, so a refetch still covers
    // the earlier requests. With radius 4.5, a need of 5 fetches 6.
    if (!fresh || need > c.radius) Fetch(c, c.center, std::max(c.radius, need + kSlack), layerMask);
}

Enemy* EnemyTargets::Closest(engine::Vector2 position, float range, int layerMask) {
    Cache& c = cache();
    Cover(c, position, range, layerMask);
    HoldPositions(c);
    const engine::LayerMask mask(layerMask);
    Enemy* best = nullptr;
    // Starting at range rejects an enemy whose position lies at or beyond it, even if its collider
    // reaches into the circle.
    float bestDistance = range;
    for (size_t i = 0; i < c.candidates.size(); ++i) {
        // Only a strictly closer enemy wins: of two at the same distance the first listed stays.
        // The distance goes first: it is cheap, and most of the crowd is beyond the best so far.
        const float distance = glm::distance(position, c.positions[i]);
        if (distance >= bestDistance) continue;
        Candidate& candidate = c.candidates[i];
        const engine::Collider2D& collider = *candidate.collider;
        const engine::GameObject& object = collider.gameObject();
        if (!mask.Contains(object.layer()) || object.IsDestroyQueuedInHierarchy()) continue;
        // The list was fetched for a wider circle, and a collider's shape can sit away from its
        // object's position, so a short distance alone doesn't prove an overlap.
        if (!engine::Physics2D::OverlapsCircle(collider, position, range)) continue;
        Enemy* enemy = candidate.FindEnemy();
        if (!enemy) continue;
        best = enemy;
        bestDistance = distance;
    }
    return best;
}
