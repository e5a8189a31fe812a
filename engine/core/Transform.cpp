/*
 * Places objects in a parent hierarchy and computes world matrices lazily. Setters store local
 * values, then call Invalidate, which takes a new number from a shared clock, and Changed, which
 * may run the virtual hook; World compares those numbers up the parent chain to decide whether its
 * kept matrix still holds. World setters convert into the parent's space and go through the local
 * ones. SetParent moves a transform between sibling lists and carries its watch counts along, so
 * the flags that TellWatchers tests stay right.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/WatchedTransforms.h"

namespace engine {

static_assert((sizeof(Transform) + ObjectArena::kBlockAlignment - 1) / ObjectArena::kBlockAlignment *
                      ObjectArena::kBlockAlignment % 64 ==
                  0,
              "a transform's arena block fills whole cache lines");
static_assert(sizeof(Transform) <= 3 * 64, "a transform takes three cache lines");

namespace {

Vector3 NormalizeEuler(Vector3 degrees) {
    return {Mathf::Repeat360(degrees.x), Mathf::Repeat360(degrees.y), Mathf::Repeat360(degrees.z)};
}

// Y * X * Z applies z first; LocalMatrix and EulerFromQuat must keep the same order, or a round
// trip would change the rotation.
Quaternion QuatFromEuler(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

Vector3 EulerFromQuat(Quaternion q) {
    float y = 0.f, x = 0.f, z = 0.f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    Vector3 degrees = glm::degrees(Vector3(x, y, z));
    // Snap values that are a rounding error away from whole degrees.
    for (int i = 0; i < 3; ++i) {
        const float nearest = std::round(degrees[i]);
        // 89.9996 becomes 90, while 89.99 is left alone.
        if (std::fabs(degrees[i] - nearest) < 1e-3f) degrees[i] = nearest;
    }
    return NormalizeEuler(degrees);
}

}  // namespace

// The moved list holds raw pointers, so a noted transform must be taken off it before it dies.
Transform::~Transform() {
    // Its watchers are being torn down with it (a scene ending without lifecycle calls).
    if (watch_ & kNoted) WatchedTransforms::Numbered(watchList_).Forget(*this);
}

uint64_t Transform::LastChangeInHierarchy() const {
    uint64_t newest = changed_;
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->changed_);
    return newest;
}

Matrix4 Transform::LocalMatrix() const {
    const Vector3 r = glm::radians(localEuler_);
    const Matrix4 turn = glm::eulerAngleYXZ(r.y, r.x, r.z);
    return glm::translate(Matrix4(1.f), localPosition_) * turn * glm::scale(Matrix4(1.f), localScale_);
}

// Held at 10 with the clock at 15: a change numbered 12 on a parent forces a rebuild, one numbered
// 8 does not. Either way the stamp becomes 15, so reads before the next change skip the walk.
// parent_->World() brings the ancestors up to date by the same test.
const glm::mat4x3& Transform::WorldAfterChanges() const {
    if (LastChangeInHierarchy() > worldHeldAt_) {
        const Matrix4 local = LocalMatrix();
        world_ = glm::mat4x3(parent_ ? Matrix4(parent_->World()) * local : local);
    }
    worldHeldAt_ = changeClock_;
    return world_;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    // Before Changed, so that the hook reads a fresh world matrix.
    Invalidate();
    Changed();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = NormalizeEuler(degrees);
    Invalidate();
    Changed();
}

Quaternion Transform::localRotation() const { return QuatFromEuler(localEuler_); }

void Transform::SetLocalRotation(Quaternion rotation) { SetLocalEulerAngles(EulerFromQuat(rotation)); }

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Invalidate();
    Changed();
}

Matrix4 Transform::localToWorldMatrix() const { return Matrix4(World()); }

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(Matrix4(World()) * glm::vec4(local, 1.f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix is enough: this transform's own rotation and scale do not move its
    // origin.
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Quaternion turn = localRotation();
    return parent_ ? parent_->rotation() * turn : turn;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// A root returns its stored angles, with no quaternion round trip that could yield other angles
// for the same rotation.
Vector3 Transform::eulerAngles() const { return parent_ ? EulerFromQuat(rotation()) : localEuler_; }

void Transform::SetEulerAngles(Vector3 degrees) {
    if (!parent_) {
        SetLocalEulerAngles(degrees);
    } else {
        SetRotation(QuatFromEuler(degrees));
    }
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::up() const { return rotation() * Vector3(0.f, 1.f, 0.f); }
Vector3 Transform::right() const { return rotation() * Vector3(1.f, 0.f, 0.f); }

// Direction (1, 0) gives atan2(-1, 0), a z angle of -90 degrees that turns +y onto +x. The world x
// and y angles become zero, and a direction with almost no length in the xy plane changes nothing.
void Transform::SetUp(Vector3 direction) {
    if (glm::length(Vector2(direction)) < kNormalizeEpsilon) return;
    SetEulerAngles({0.f, 0.f, std::atan2(-direction.x, direction.y) * Mathf::Rad2Deg});
}

void Transform::SetRight(Vector3 direction) {
    if (glm::length(Vector2(direction)) < kNormalizeEpsilon) return;
    SetEulerAngles({0.f, 0.f, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg});
}

std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->ChildList() : gameObject().scene().rootTransforms_;
}

std::vector<Transform*>& Transform::ChildList() {
    if (!children_) children_ = std::make_unique<Children>();
    return children_->list;
}

void Transform::TellWatchers() {
    if (watch_ & kWatchedBelow) ++movesAboveWatched_;
    // kNoted keeps a transform from being listed twice before the list is next drained.
    if ((watch_ & (kWatched | kNoted)) == kWatched) WatchedTransforms::Numbered(watchList_).Note(*this);
}

// Starts at this transform itself, so callers pass the parent of the one whose watches change.
// kWatchedBelow is set exactly while the count is above 0.
void Transform::CountWatchesBelow(int64_t change) {
    for (Transform* t = this; t; t = t->parent_) {
        t->watchedBelow_ = static_cast<uint32_t>(t->watchedBelow_ + change);
        t->watch_ = static_cast<uint8_t>(t->watchedBelow_ > 0 ? t->watch_ | kWatchedBelow
                                                              : t->watch_ & ~kWatchedBelow);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read now, since all three depend on the parent being left.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    // The watches here and below now sit under the new parent's line.
    const int64_t watches = WatchesHereAndBelow();
    if (watches > 0 && parent_) parent_->CountWatchesBelow(-watches);
    // A change while still under the parent it leaves, which so hears that the child went.
    Invalidate();
    parent_ = newParent;
    if (watches > 0 && parent_) parent_->CountWatchesBelow(watches);
    gameObject().parent_ = parent_ ? &parent_->gameObject() : nullptr;
    // Must precede Invalidate, which reaches into the parent's children_; for a first child that
    // is made here.
    SiblingList().push_back(this);
    Invalidate();

    if (worldPositionStays) {
        // A world scale of 2 under a parent scale of 4 gives 0.5; a zero parent axis gives 0
        // instead of a division by zero.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.f,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0.f,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0.f};
        Invalidate();
        // Both setters call Changed, so a hook runs twice here, the first time before the position
        // is restored.
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        Changed();
    }
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children()[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// Clamped after the removal: of three siblings, index 3 becomes 2, the last place. Takes no change
// number, as the order does not affect world values.
void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : children()) {
        if (child->gameObject().name() == name) return child;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Each SetParent shortens the list, which ends the loop. Taking from the back means children A, B,
// C join the roots as C, B, A.
void Transform::DetachChildren() {
    while (childCount() > 0) children_->list.back()->SetParent(nullptr, true);
}

}  // namespace engine
