#pragma once
// Collider2D: the shape of an object in the 2D physics world (base of the circle and box).
// A collider moves with the Rigidbody2D on its object or on its nearest parent that has one;
// without any it is a static collider at its object's transform. It is in the world while it
// is enabled and its object is active; enabling it again starts new trigger contacts.
// When a contact involving a trigger begins, OnTriggerEnter2D(other) is called after the
// physics step on the active and enabled components of the collider's object (and of its
// rigid body's object when that is another one), on both sides. Solid against solid only
// blocks. A contact whose collider was switched off or destroyed meanwhile is dropped.
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Frame2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A collider's shape in one frame of reference (the world, or its body's).
// What a circle uses comes last, so that a collider can keep it in its last cache line.
struct ColliderGeometry {
    Vector2 halfExtents{0.f};  // boxes
    float angle = 0.f;         // boxes, radians
    bool circle = true;
    Vector2 center{0.f};
    float radius = 0.f;  // circles
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Authored (declared at the end): offset and isTrigger.

    // World axis-aligned box around the shape where the transform puts it now.
    Bounds bounds() const;
    // Whether the two shapes touch in the contacts of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    // The Rigidbody2D this collider moves with; nullptr for a static collider or one that is
    // not in the world.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }

    // The shape in world space, for this object's world frame.
    virtual ColliderGeometry WorldGeometry(const Frame2D& frame) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    enum class Shape : unsigned char { Circle, Box };
    explicit Collider2D(Shape shape) : shape_(shape) {}

private:
    friend class PhysicsWorld;
    friend class TriggerGrid;

    void LayerChanged() final;

    // What the authored fields were when the world last shaped the collider from them.
    struct Authored {
        Vector2 offset{0.f};
        Vector2 extent{0.f};
        bool isTrigger = false;
        friend bool operator==(const Authored&, const Authored&) = default;
    };
    // The authored fields now; the size is the radius (and 0) of a circle, the size of a box.
    Authored AuthoredNow() const;
    // WorldGeometry, told by the shape's tag rather than a virtual call (which would read the
    // first cache line of the collider as well).
    ColliderGeometry GeometryIn(const Frame2D& frame) const;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;  // the body carrying the fixture: the rigid body's or our own
    bool ownsBody_ = false;
    Pose2D syncedPose_;  // own static body: the transform pose it was placed at
    int layer_ = 0;      // layer the fixture was filtered with
    // A new value, never used before by any collider, whenever its contacts end (and when it
    // enters the world), so pending trigger calls can tell they belong to an earlier life of
    // the collider, and a contact is known by the epochs of its two sides.
    unsigned epoch_ = 0;
    size_t worldIndex_ = 0;
    size_t staticIndex_ = 0;        // own static body: in the world's list of them
    b2Fixture* fixture_ = nullptr;  // none for a trigger of a kinematic body: it lives in the TriggerGrid
    // With a fixture: the layer the world counts it on, its object's layer at every moment
    // (see PhysicsWorld::fixtureCount_).
    int countedLayer_ = 0;
    // Keeps what the steps read in the last cache line of a circle (see below).
    std::byte linePadding_[48];

    // What a physics step reads of a collider on a moving body comes last, in the last cache
    // line of a circle (its size rounds up to whole lines, and an arena block of such a size
    // starts on a line): the shape last given to the world (its circle part) and the body it
    // was given in, the authored fields and the copy they were last shaped from, and the
    // circle's radius right after them (a box's size straddles into the next line).
    ColliderGeometry local_;  // the shape last given to the fixture, in the body's frame
    Rigidbody2D* rigidbody_ = nullptr;
    static constexpr uint32_t kNotInGrid = static_cast<uint32_t>(-1);
    uint32_t gridIndex_ = kNotInGrid;
    Authored authored_;  // the fields local_ was made from

public:
    // Authored. Changes reach the physics world at the next physics step (or at
    // Physics2D::SyncTransforms); bounds() sees them at once.
    Vector2 offset{0.f};  // centre of the shape in the object's local space
    bool isTrigger = false;

private:
    Shape shape_;
};

}  // namespace engine
