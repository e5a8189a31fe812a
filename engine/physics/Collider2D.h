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

    // Authored. A change reaches the physics world at its next step (or at
    // Physics2D::SyncTransforms): the setters tell the world, which reshapes only the colliders
    // it was told of. bounds() sees a change at once.
    // Centre of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // A trigger blocks nothing; its contacts call OnTriggerEnter2D.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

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

    // Sets an authored field of the shape (radius, size), telling the world if it changed.
    template <class T>
    void SetAuthored(T& field, const T& value) {
        if (field == value) return;
        field = value;
        AuthoredChanged();
    }

private:
    friend class PhysicsWorld;
    friend class TriggerGrid;

    void LayerChanged() final;
    // The world, if the collider is in one, shapes it again at its next sync.
    void AuthoredChanged();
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

    // What a physics step reads of a collider on a moving body comes last, in the last cache
    // line (the fields above fill the line after the component's and a word of the next; a
    // circle or a box rounds up to three whole lines, and an arena block of such a size starts
    // on a line): the shape last given to the world, the grid place, the authored fields, the
    // shape's tag and the body the shape was given in, and right after them the circle's
    // radius or the box's size.
    ColliderGeometry local_;  // the shape last given to the fixture, in the body's frame
    static constexpr uint32_t kNotInGrid = static_cast<uint32_t>(-1);
    uint32_t gridIndex_ = kNotInGrid;
    Vector2 offset_{0.f};
    bool isTrigger_ = false;
    Shape shape_;
    Rigidbody2D* rigidbody_ = nullptr;
};

}  // namespace engine
