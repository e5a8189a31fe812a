#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Bridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The step's fields share one cache line only if every block of the arena starts on one.
static_assert(sizeof(Rigidbody2D) % 64 == 0, "keep Rigidbody2D a whole number of cache lines");

using b2bridge::FromB2;
using b2bridge::ToB2;

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->DestroyRigidbody(*this, false);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(scene())) world->EnableRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->DisableRigidbody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->DestroyRigidbody(*this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Only a kinematic body goes without a Box2D body: it gets one as it was before the change.
    if (world_ && type != RigidbodyType2D::Kinematic) world_->GiveB2Body(*this);
    type_ = type;
    if (!world_) return;
    if (body_) body_->SetType(ToB2(type));
    world_->BodyTypeChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
    return body_ && !movedByWorld_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_ && !movedByWorld_) body_->SetLinearVelocity(ToB2(velocity));
    if (world_) world_->MotionChanged(*this);
}

float Rigidbody2D::angularVelocity() const {
    if (movedByWorld_) return spinRadians_ * Mathf::Rad2Deg;
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    spinRadians_ = degreesPerSecond * Mathf::Deg2Rad;
    if (body_ && !movedByWorld_) body_->SetAngularVelocity(spinRadians_);
    if (world_) world_->MotionChanged(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) {
        body_->SetFixedRotation(freeze);
    } else if (world_ && freeze) {
        spinRadians_ = 0.f;  // as Box2D stops a body whose rotation it freezes
    }
}

Vector2 Rigidbody2D::position() const {
    return world_ ? FromB2(b2bridge::BodyState::PositionOf(*this)) : ToVector2(transform().position());
}

float Rigidbody2D::rotation() const {
    return world_ ? b2bridge::BodyState::AngleOf(*this) * Mathf::Rad2Deg : transform().eulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // A static body has no velocity to sweep with: it is simply placed.
    if (type_ == RigidbodyType2D::Static) {
        transform().SetPosition(position);
        return;
    }
    moveTarget_ = position;
    if (world_) world_->MotionChanged(*this);
}

}  // namespace engine
