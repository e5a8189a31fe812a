#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children) under 2D physics.
// Dynamic bodies move by their velocity and are blocked by solid colliders; kinematic bodies
// move only by their velocity or their transform; static bodies do not move by themselves.
// There is no gravity and no sleeping: contacts of a body moved only by its transform stay
// live (a kinematic body at rest merely skips the solver, having nothing to integrate, and a
// kinematic body without solid colliders is moved by the physics world instead of the solver,
// and has no Box2D body at all until something needs one).
// Moving the transform in code teleports the body at the next physics step; after each step
// the body writes its pose back to the transform (position x, y and rotation about z).
// A body moves at most 2 world units per physics step (100 units/s at 0.02 s).
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Frame2D.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;
namespace b2bridge {
struct BodyState;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A frozen rotation stays as the transform sets it (collisions do not spin the body).
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // The body's position and rotation (degrees) as of the last physics step.
    Vector2 position() const;
    float rotation() const;
    // Moves the body to the position during the next physics step, sweeping (and so being
    // blocked) on the way; its velocity is unchanged afterwards.
    void MovePosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct b2bridge::BodyState;

    // What every physics step reads and writes of a body in the crowd (its Box2D body or its
    // own pose and switch, the pose it last agreed with, its motion) comes first, in the
    // cache line right after the component's own fields: the size below is rounded up to
    // whole lines, and an arena block of such a size starts on a line.
    // None for a kinematic body the world moves itself (see movedByWorld_) until it needs one:
    // a fixture, another type or a move target. The walks of Box2D's step then never see it,
    // and its pose and switch are kept here, as Box2D would keep them.
    b2Body* body_ = nullptr;
    Vector2 ownPosition_{0.f};
    float ownAngle_ = 0.f;  // radians
    float ownSin_ = 0.f;
    float ownCos_ = 1.f;
    Pose2D syncedPose_;      // the transform pose the body last agreed with
    Vector2 velocity_{0.f};  // used until the body exists, and while the world moves it
    // A kinematic body with no fixture (its colliders, if any, are triggers in the grid) has
    // nothing for Box2D to solve: the world moves it by its velocity itself and keeps it out
    // of Box2D's islands, asleep and at rest there. Its velocity is then velocity_ and
    // spinRadians_ (radians per second, as Box2D holds it).
    float spinRadians_ = 0.f;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool ownEnabled_ = false;
    bool movedByWorld_ = false;

    PhysicsWorld* world_ = nullptr;  // set while the body is in a world
    float angularVelocity_ = 0.f;    // degrees per second, used until the body exists
    bool freezeRotation_ = false;
    bool destroying_ = false;  // its colliders must find another body
    std::vector<Collider2D*> colliders_;
    Vector2 positionBeforeStep_{0.f};  // the body's pose right before the step, to tell
    float angleBeforeStep_ = 0.f;      // whether it moved (radians)
    std::optional<Vector2> moveTarget_;
    Vector2 velocityBeforeMove_{0.f};
    size_t worldIndex_ = 0;
    // Up to whole cache lines (see above).
    std::byte linePadding_[48];
};

}  // namespace engine
