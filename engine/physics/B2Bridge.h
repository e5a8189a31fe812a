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

// Where a rigid body in the world stands and whether it is switched on, whether Box2D holds
// the body or the world does (see Rigidbody2D::body_).
struct BodyState {
    static b2Transform TransformOf(const Rigidbody2D& rb) {
        if (rb.body_) return rb.body_->GetTransform();
        b2Transform xf;
        xf.p = ToB2(rb.ownPosition_);
        xf.q.s = rb.ownSin_;
        xf.q.c = rb.ownCos_;
        return xf;
    }
    static b2Vec2 PositionOf(const Rigidbody2D& rb) {
        return rb.body_ ? rb.body_->GetPosition() : ToB2(rb.ownPosition_);
    }
    static float AngleOf(const Rigidbody2D& rb) { return rb.body_ ? rb.body_->GetAngle() : rb.ownAngle_; }
    static bool EnabledOf(const Rigidbody2D& rb) { return rb.body_ ? rb.body_->IsEnabled() : rb.ownEnabled_; }
    // Box2D's SetTransform, for either kind.
    static void Place(Rigidbody2D& rb, const b2Vec2& position, float angle) {
        if (rb.body_) {
            rb.body_->SetTransform(position, angle);
            return;
        }
        const b2Rot q(angle);
        rb.ownPosition_ = FromB2(position);
        rb.ownAngle_ = angle;
        rb.ownSin_ = q.s;
        rb.ownCos_ = q.c;
    }
    static void SetEnabled(Rigidbody2D& rb, bool enabled) {
        if (rb.body_) {
            rb.body_->SetEnabled(enabled);
        } else {
            rb.ownEnabled_ = enabled;
        }
    }
};

// The collider a fixture belongs to.
inline Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// The box of a circle (centre in the body's frame) on a body placed at xf: the very floats of
// b2CircleShape::ComputeAABB, without a shape object or a virtual call.
inline b2AABB CircleBox(const b2Vec2& centre, float radius, const b2Transform& xf) {
    const b2Vec2 p = xf.p + b2Mul(xf.q, centre);
    b2AABB box;
    box.lowerBound.Set(p.x - radius, p.y - radius);
    box.upperBound.Set(p.x + radius, p.y + radius);
    return box;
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
