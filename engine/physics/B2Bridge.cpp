/*
 * Turns collider geometry into Box2D shapes and fixtures and tests shapes for overlap. ToBodyFrame
 * yields the body-frame geometry that the fixture functions expect, and NearlyEqual compares two
 * geometries. Creating and reshaping go through the same two shape writers, so both clamp tiny
 * sizes alike.
 */
#include "engine/physics/B2Bridge.h"

#include <algorithm>
#include <cmath>

namespace engine::b2bridge {

namespace {

// Box2D cannot build shapes of zero area; tiny is close enough to nothing.
constexpr float kMinimumExtent = 0.0005f;
constexpr float kLengthTolerance = 1e-5f;
constexpr float kAngleTolerance = 1e-5f;

void WriteCircle(b2CircleShape& shape, const ColliderGeometry& local) {
    shape.m_p = ToB2(local.center);
    shape.m_radius = std::max(local.radius, kMinimumExtent);
}

void WriteBox(b2PolygonShape& shape, const ColliderGeometry& local) {
    shape.SetAsBox(std::max(local.halfExtents.x, kMinimumExtent),
                   std::max(local.halfExtents.y, kMinimumExtent), ToB2(local.center), local.angle);
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x, kLengthTolerance) && Near(a.y, b.y, kLengthTolerance);
}

}  // namespace

// Radius and half extents carry over unchanged, since a body transform only turns and shifts. A
// box at 1.5 rad on a body at 0.5 rad gets a local angle of 1.0.
ColliderGeometry ToBodyFrame(const ColliderGeometry& world, const b2Transform& xf) {
    ColliderGeometry local = world;
    local.center = FromB2(b2MulT(xf, ToB2(world.center)));
    local.angle = world.angle - xf.q.GetAngle();
    return local;
}

bool NearlyEqual(const ColliderGeometry& a, const ColliderGeometry& b) {
    if (a.circle != b.circle || !Near(a.center, b.center)) return false;
    if (a.circle) return Near(a.radius, b.radius, kLengthTolerance);
    // A box turned by half a turn is the same box.
    const float turn = std::remainder(a.angle - b.angle, b2_pi);
    // The remainder lies within a quarter turn of zero, so angles 0.1 and 0.1 + pi give about 0
    // and count as equal.
    return Near(a.halfExtents, b.halfExtents) && Near(turn, 0.f, kAngleTolerance);
}

void WriteShape(b2CircleShape& circle, b2PolygonShape& box, const ColliderGeometry& local) {
    if (local.circle) {
        WriteCircle(circle, local);
    } else {
        WriteBox(box, local);
    }
}

b2Fixture* CreateFixture(b2Body& body, const ColliderGeometry& local, bool sensor, Collider2D& owner) {
    b2FixtureDef def;
    def.density = 1.f;
    def.friction = 0.f;  // bodies slide along walls instead of sticking or spinning
    def.restitution = 0.f;
    def.isSensor = sensor;
    // ColliderOf casts this back to the collider, so the owner must stay alive as long as the
    // fixture is looked up.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    if (local.circle) {
        b2CircleShape circle;
        WriteCircle(circle, local);
        // A shape on the stack is enough, because Box2D clones it into the fixture.
        def.shape = &circle;
        return body.CreateFixture(&def);
    }
    b2PolygonShape box;
    WriteBox(box, local);
    def.shape = &box;
    return body.CreateFixture(&def);
}

// A fixture keeps the shape class it was created with, so local.circle must agree with it; the
// flag is not looked at here.
void ReshapeFixture(b2Fixture& fixture, const ColliderGeometry& local) {
    b2Shape* shape = fixture.GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        WriteCircle(*static_cast<b2CircleShape*>(shape), local);
    } else {
        WriteBox(*static_cast<b2PolygonShape*>(shape), local);
    }
    b2Body& body = *fixture.GetBody();
    // Mass and inertia come from shape and density, and Box2D does not recompute them when a shape
    // is edited in place.
    if (body.GetType() == b2_dynamicBody) body.ResetMassData();
    // Re-placing the body refreshes the broad-phase boxes of its fixtures.
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

bool TestOverlapExact(const b2Shape& query, const b2Transform& queryXf, const b2Fixture& fixture) {
    return TestOverlapExact(query, queryXf, *fixture.GetShape(), fixture.GetBody()->GetTransform());
}

bool TestOverlapExact(const b2Shape& query, const b2Transform& queryXf, const b2Shape& target,
                      const b2Transform& xf) {
    const b2Shape* shape = &target;
    if (query.GetType() == b2Shape::e_circle && shape->GetType() == b2Shape::e_circle) {
        // Two circles: the distance of the centres says it all (touching counts).
        const auto& a = static_cast<const b2CircleShape&>(query);
        const auto& b = static_cast<const b2CircleShape&>(*shape);
        const b2Vec2 d = b2Mul(xf, b.m_p) - b2Mul(queryXf, a.m_p);
        const float reach = a.m_radius + b.m_radius;
        // Comparing squares spares the root: radii 1 and 0.5 touch up to a squared distance of
        // 2.25.
        return b2Dot(d, d) <= reach * reach;
    }
    b2PolygonShape core;
    if (shape->GetType() == b2Shape::e_polygon) {
        // The skin is removed from a copy, as the fixture's own polygon still needs it. The
        // query's radius is used as the caller left it.
        core = *static_cast<const b2PolygonShape*>(shape);
        core.m_radius = 0.f;
        shape = &core;
    }
    return b2TestOverlap(&query, 0, shape, 0, queryXf, xf);
}

}  // namespace engine::b2bridge
