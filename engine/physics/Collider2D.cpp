#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/physics/B2Bridge.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// An arena block holds its size rounded up to 16 bytes; the step's fields (56 bytes, the
// radius last) sit in the last cache line of a circle (the shape of every crowd member) only
// if that is a whole number of lines.
static_assert((sizeof(CircleCollider2D) + 15) / 16 * 16 % 64 == 0,
              "keep circles a whole number of cache lines");

Collider2D::~Collider2D() {
    // Still in the world only when its object goes without lifecycle calls (a scene torn
    // down), its transform perhaps first.
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(scene())) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::LayerChanged() {
    if (world_) world_->LayerChanged(*this);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) { SetAuthored(offset_, offset); }

void Collider2D::SetTrigger(bool trigger) { SetAuthored(isTrigger_, trigger); }

void Collider2D::AuthoredChanged() {
    if (world_) world_->AuthoredChanged(*this);
}

ColliderGeometry Collider2D::GeometryIn(const Frame2D& frame) const {
    return shape_ == Shape::Circle
               ? static_cast<const CircleCollider2D*>(this)->CircleCollider2D::WorldGeometry(frame)
               : static_cast<const BoxCollider2D*>(this)->BoxCollider2D::WorldGeometry(frame);
}

Bounds Collider2D::bounds() const {
    const ColliderGeometry g = WorldGeometry(Frame2D::Of(transform()));
    Vector2 extents{g.radius, g.radius};
    if (!g.circle) {
        const float c = std::fabs(std::cos(g.angle));
        const float s = std::fabs(std::sin(g.angle));
        extents = {c * g.halfExtents.x + s * g.halfExtents.y, s * g.halfExtents.x + c * g.halfExtents.y};
    }
    return {Vector3(g.center, transform().position().z), Vector3(2.f * extents, 0.f)};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!world_ || world_ != other.world_) return false;
    if (!fixture_ || !other.fixture_) return world_->GridTouching(*this, other);
    for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        if ((a == fixture_ && b == other.fixture_) || (a == other.fixture_ && b == fixture_)) return true;
    }
    return false;
}

}  // namespace engine
