#pragma once
// Conversions between the engine's physics types and Box2D's. Used inside engine/physics only.
#include <box2d/box2d.h>

#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::b2bridge {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

// The collider a fixture belongs to.
inline Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// The world geometry expressed in the frame of a body placed at xf.
ColliderGeometry ToBodyFrame(const ColliderGeometry& world, const b2Transform& xf);
// Equal up to float noise, so a shape is only rebuilt when it really changed.
bool NearlyEqual(const ColliderGeometry& a, const ColliderGeometry& b);

// Writes the shape into the circle or the box, whichever it is.
void WriteShape(b2CircleShape& circle, b2PolygonShape& box, const ColliderGeometry& local);
b2Fixture* CreateFixture(b2Body& body, const ColliderGeometry& local, bool sensor, Collider2D& owner);
// Reshapes the fixture in place, which keeps its contacts (no new trigger enter).
void ReshapeFixture(b2Fixture& fixture, const ColliderGeometry& local);

// The exact overlap test of a query shape with a fixture. Box2D pads polygons with a thin
// skin for stable stacking; queries leave it out so a box is exactly its size.
bool TestOverlapExact(const b2Shape& query, const b2Transform& queryXf, const b2Fixture& fixture);
bool TestOverlapExact(const b2Shape& query, const b2Transform& queryXf, const b2Shape& target,
                      const b2Transform& xf);

}  // namespace engine::b2bridge
