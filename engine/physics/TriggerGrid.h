#pragma once
// TriggerGrid: the trigger colliders of kinematic bodies (enemies, enemy bullets), kept out of
// Box2D's broad phase. Such a collider only ever touches colliders of dynamic bodies (two
// kinematic bodies, or a kinematic and a static one, never meet), yet in Box2D's tree each of
// its moves would look up every neighbour for a pair only to throw the pair away: a cost that
// grows with the crowd around it. Here the members sit in a uniform grid, rebuilt in one pass
// when bodies have moved; the physics world asks it which members a dynamic collider touches
// and which members a query shape overlaps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/B2Bridge.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class TriggerGrid {
public:
    TriggerGrid() = default;
    TriggerGrid(const TriggerGrid&) = delete;
    TriggerGrid& operator=(const TriggerGrid&) = delete;

    // A member carried by the rigid body, with its shape in the body's frame.
    void Add(Collider2D& collider, const Rigidbody2D& body, const ColliderGeometry& local);
    void Reshape(Collider2D& collider, const ColliderGeometry& local);
    void Remove(Collider2D& collider);
    // The member's object is on another layer now (queries see it at once).
    void SetLayer(const Collider2D& collider, int layer);
    static bool Contains(const Collider2D& collider) { return collider.gridIndex_ != Collider2D::kNotInGrid; }
    // Bodies moved or were switched on or off: the grid is rebuilt before its next answer.
    void MarkMoved() { dirty_ = true; }
    int size() const { return static_cast<int>(members_.size()); }
    // A member's shape in its body's frame.
    const b2Shape& ShapeOf(const Collider2D& collider) const { return members_[collider.gridIndex_].shape(); }

    // Calls visit(collider, shape, bodyTransform) for every member on an enabled body whose
    // box overlaps box and whose object's layer the filter accepts (the caller tests the exact
    // shapes). The layers are the grid's own copies: a member passed by reads nothing of its
    // collider or object.
    template <class LayerFilter, class Visit>
    void Query(const b2AABB& box, LayerFilter&& accepts, Visit&& visit);

private:
    // Nearly every member is a circle: a box shape (six times the size) is kept apart, so
    // that the walks over the members read one cache line each.
    struct Member {
        Collider2D* collider;
        const Rigidbody2D* body;
        b2CircleShape round;
        std::unique_ptr<b2PolygonShape> box;  // the shape when not a circle
        const b2Shape& shape() const { return box ? static_cast<const b2Shape&>(*box) : round; }
    };
    // What a rebuild keeps of a member: its box where its body stands now, and its layer.
    struct Placed {
        b2AABB box;
        uint32_t member;  // index in members_
        int layer;
    };

    static void WriteShape(Member& member, const ColliderGeometry& local);
    void Rebuild();
    int CellOf(float x, float y) const;

    std::vector<Member> members_;
    std::vector<int> layers_;  // of the members' objects, side by side with members_
    bool dirty_ = true;
    // The rebuilt grid: cells in rows from the lower left corner; the members of cell i are
    // placed_[cellStart_[i] .. cellStart_[i + 1]), each filed by the centre of its box.
    std::vector<Placed> placed_;
    std::vector<int> cellStart_;
    b2Vec2 origin_{0.f, 0.f};
    float cellSize_ = 1.f;
    int columns_ = 0;
    int rows_ = 0;
    float reach_ = 0.f;  // the largest half size of a member's box: how far a member pokes out of its cell
};

template <class LayerFilter, class Visit>
void TriggerGrid::Query(const b2AABB& box, LayerFilter&& accepts, Visit&& visit) {
    if (dirty_) Rebuild();
    if (placed_.empty()) return;
    const auto column = [this](float x) {
        return std::clamp(static_cast<int>(std::floor((x - origin_.x) / cellSize_)), 0, columns_ - 1);
    };
    const auto row = [this](float y) {
        return std::clamp(static_cast<int>(std::floor((y - origin_.y) / cellSize_)), 0, rows_ - 1);
    };
    const int x0 = column(box.lowerBound.x - reach_), x1 = column(box.upperBound.x + reach_);
    const int y0 = row(box.lowerBound.y - reach_), y1 = row(box.upperBound.y + reach_);
    for (int y = y0; y <= y1; ++y) {
        const int rowStart = y * columns_;
        const int first = cellStart_[static_cast<size_t>(rowStart) + static_cast<size_t>(x0)];
        const int last = cellStart_[static_cast<size_t>(rowStart) + static_cast<size_t>(x1) + 1];
        for (int i = first; i < last; ++i) {
            const Placed& p = placed_[static_cast<size_t>(i)];
            if (!accepts(p.layer) || !b2TestOverlap(p.box, box)) continue;
            const Member& m = members_[p.member];
            visit(*m.collider, m.shape(), b2bridge::BodyState::TransformOf(*m.body));
        }
    }
}

}  // namespace engine
