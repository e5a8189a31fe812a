#pragma once
// Position, rotation and scale of a GameObject within the hierarchy of its parents.
// Rotations are Euler angles in degrees (applied z, then x, then y), so a y rotation of
// 180 degrees mirrors the object left-right in the 2D view. The world matrix is kept once
// computed, until the object or one above it changes.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

class WatchedTransforms;

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    void SetPosition(Vector2 position) { SetPosition(Vector3(position, position_z())); }
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    // World directions of the local y and x axes. Setting one turns the object (about z in
    // the 2D plane) so that axis points along the given direction.
    Vector3 up() const;
    void SetUp(Vector3 direction);
    Vector3 right() const;
    void SetRight(Vector3 direction);

    // Every change of a transform's local values or parent takes a new number from one
    // counter shared by all transforms. The newest number of this transform and its parents:
    // its world place is as it was at a moment of ChangeClock() unless this is larger.
    uint64_t LastChangeInHierarchy() const;
    // The counter now.
    static uint64_t ChangeClock() { return changeClock_; }
    // The newest number taken by a transform directly below parent (by any of the scenes'
    // root transforms for nullptr), counting those that have left it since; 0 if none changed.
    // With the parent's LastChangeInHierarchy, whether any child of it may stand elsewhere
    // than at a moment of ChangeClock(), without reading the children.
    static uint64_t NewestChangeBelow(const Transform* parent) {
        if (!parent) return newestRootChange_;
        return parent->children_ ? parent->children_->newestChange : 0;
    }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves under a new parent (nullptr for the scene root). With worldPositionStays the
    // object keeps its world position, rotation and scale; otherwise its local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children().size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_ ? children_->list : noChildren_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // First direct child with this name, or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& other) const;
    Transform* root();
    // Detaches every child to the scene root.
    void DetachChildren();

protected:
    // A transform that hears of its own changes (OnTransformChanged) is made with true. The
    // others are moved without the virtual call, which would read the object's first cache
    // line only to find the empty default.
    explicit Transform(bool hearsChanges) : hearsChanges_(hearsChanges) {}
    // Called after the local values or the parent change (rect transforms refresh layout),
    // on transforms made to hear them.
    virtual void OnTransformChanged() {}

private:
    friend class Scene;
    friend class GameObject;
    friend class WatchedTransforms;
    // Bits of watch_ (see WatchedTransforms).
    static constexpr uint8_t kWatched = 1;       // a list watches it
    static constexpr uint8_t kWatchedBelow = 2;  // a transform below it is watched
    static constexpr uint8_t kNoted = 4;         // it is on its list of moved ones
    float position_z() const { return position().z; }
    std::vector<Transform*>& SiblingList();
    // The list of children, made with the first one.
    std::vector<Transform*>& ChildList();
    // The local values or the parent changed: a new change number. That number alone tells
    // the world matrices kept here and below that they are stale, so a move touches only
    // the transform that moves (and its watching list, if it or one below it is watched).
    void Invalidate() {
        changed_ = ++changeClock_;
        NoteChangeAbove();
        if (watch_) TellWatchers();
    }
    // The parent (which holds this in its list of children) or the roots hear the newest change.
    void NoteChangeAbove() const {
        (parent_ ? parent_->children_->newestChange : newestRootChange_) = changed_;
    }
    void TellWatchers();
    // Watches of this transform and of those below it, which go with it to a new parent.
    uint32_t WatchesHereAndBelow() const { return watch_ ? watches_ + watchedBelow_ : 0; }
    // Adds to the count of watches below of this transform and of every one above it.
    void CountWatchesBelow(int64_t change);
    void Changed() {
        if (hearsChanges_) OnTransformChanged();
    }
    Matrix4 LocalMatrix() const;
    // The world matrix without its last row, computed again first if a change up the
    // hierarchy is newer than the moment it was last known to hold.
    const glm::mat4x3& World() const { return worldHeldAt_ == changeClock_ ? world_ : WorldAfterChanges(); }
    const glm::mat4x3& WorldAfterChanges() const;

    // What a walk over many transforms reads (the parent, the change number, the local
    // values) fills the cache line after the component's; the world matrix and its number
    // fill the next. A transform takes three whole lines.
    Transform* parent_ = nullptr;
    uint64_t changed_ = 0;  // the counter's number at the last change
    Vector3 localPosition_{0.f};
    Vector3 localEuler_{0.f};
    Vector3 localScale_{1.f};
    bool hearsChanges_ = false;
    uint8_t watch_ = 0;  // the bits above: read by every change, in the line it writes
    static inline uint64_t changeClock_ = 0;
    // Changes of transforms with watched ones below them, in every scene.
    static inline uint64_t movesAboveWatched_ = 0;
    static inline uint64_t newestRootChange_ = 0;
    static inline const std::vector<Transform*> noChildren_;
    // The children, made with the first one, and the newest change number among them.
    struct Children {
        std::vector<Transform*> list;
        uint64_t newestChange = 0;
    };
    std::unique_ptr<Children> children_;
    // The world matrix without its last row (always 0 0 0 1), and the counter's number when
    // it was last known to hold: it still does while no transform up the hierarchy has a
    // newer change. Reads at that same number (nothing anywhere changed since) walk nothing.
    mutable glm::mat4x3 world_{1.f};
    mutable uint64_t worldHeldAt_ = 0;
    // Read only when watch_ says there is something (and so never for the crowds): the
    // watches of the transforms below, of this one, and the number of the list watching it.
    uint32_t watchedBelow_ = 0;
    uint16_t watches_ = 0;
    uint16_t watchList_ = 0;
};

}  // namespace engine
