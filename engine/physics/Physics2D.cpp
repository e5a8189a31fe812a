/*
 * Answers game code's physics calls by passing queries to the current PhysicsWorld, and holds the
 * layer collision matrix itself. Without an engine the queries give an empty, false or zero
 * result, while the matrix can still be read and set. The matrix is a symmetric table of bits, one
 * row per layer, which the contact filter and the world's grid search read through
 * GetIgnoreLayerCollision. A change to it ends with a refilter of the running world.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// ignored[a] has bit b set when layers a and b do not collide.
std::array<uint32_t, LayerMask::kLayerCount>& IgnoredPairs() {
    static std::array<uint32_t, LayerMask::kLayerCount> ignored{};
    return ignored;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

void SetIgnored(int layer, int other, bool ignore) {
    uint32_t& row = IgnoredPairs()[static_cast<size_t>(layer)];
    // The unsigned 1 keeps the shift defined for layer 31. Layer 3 gives 0b1000, set or cleared
    // without touching the row's other bits.
    const uint32_t bit = 1u << other;
    row = ignore ? row | bit : row & ~bit;
}

// Refilters the running world, if any, so a changed matrix acts on existing contacts too.
void RefilterRunningWorld() {
    if (Engine* engine = Engine::current()) {
        if (PhysicsWorld* world = engine->FindSystem<PhysicsWorld>()) world->RefilterAll();
    }
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapCircle(center, radius, layerMask) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg,
                                                  int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapBox(center, size, angleDeg, layerMask) : std::vector<Collider2D*>{};
}

bool Physics2D::OverlapsCircle(const Collider2D& collider, Vector2 center, float radius) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->OverlapsCircle(collider, center, radius);
}

uint64_t Physics2D::QueryVersion(int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // World versions start at 1, so 0 never equals one of them.
    return world ? world->version(layerMask) : 0;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + " must lie in 0..31");
        return;
    }
    // Both rows are written before the refilter, so either order of the two layers reads the same
    // answer.
    SetIgnored(layer1, layer2, ignore);
    SetIgnored(layer2, layer1, ignore);
    RefilterRunningWorld();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer out of range counts as colliding and never reaches the index or the shift.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (IgnoredPairs()[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

void Physics2D::ResetLayerCollisions() {
    IgnoredPairs().fill(0u);
    RefilterRunningWorld();
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace engine
