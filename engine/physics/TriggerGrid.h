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
    // A member's shape in its body's frame, for the length of one call (see Shape).
    class Shape;
    Shape ShapeOf(const Collider2D& collider) const;

    // Calls visit(collider, shape, bodyTransform) for every member on an enabled body whose
    // box overlaps box and whose object's layer the filter accepts (the caller tests the exact
    // shapes). The layers are the grid's own copies: a member passed by reads nothing of its
    // collider or object.
    template <class LayerFilter, class Visit>
    void Query(const b2AABB& box, LayerFilter&& accepts, Visit&& visit);

private:
    // What a rebuild reads of a member, in half a cache line: nearly every member is a circle,
    // kept as its centre and radius in its body's frame, so a rebuild makes its box without a
    // shape object or a virtual call. A box shape (six times the size) is kept apart, in boxes_.
    struct Member {
        const Rigidbody2D* body;
        Collider2D* collider;
        b2Vec2 centre;
        float radius;  // a circle's (never 0: Box2D's shapes have a least size); 0 for a box
        int layer;     // of the member's object
        bool isBox() const { return radius == 0.f; }
    };
    static_assert(sizeof(Member) == 32, "two members a cache line");
    // What a rebuild keeps of a member: its box where its body stands now, and its layer.
    struct Placed {
        b2AABB box;
        uint32_t member;  // index in members_
        int layer;
    };
    // How the placed members spread.
    struct Spread {
        b2Vec2 low, high;  // the lowest and highest coordinates of their centres
        float widths;      // the sum of their half widths and half heights
        float reach;       // their largest half size
        uint32_t placed;   // how many
    };

    // Where the cells lie: rows of columns from the lower left corner.
    struct Layout {
        b2Vec2 origin{0.f, 0.f};
        float cellSize = 1.f;
        int columns = 0;  // none while nothing is placed
        int rows = 0;
        int Column(float x) const { return Along(x - origin.x, columns); }
        int Row(float y) const { return Along(y - origin.y, rows); }
        int CellOf(const b2AABB& box) const {
            const b2Vec2 centre = box.GetCenter();
            return Row(centre.y) * columns + Column(centre.x);
        }
        // Whole cells from the origin. Truncation is the floor for every offset that is not
        // below the origin, and both give at most 0 for those that are, which the clamp makes 0.
        int Along(float offset, int count) const {
            return std::clamp(static_cast<int>(offset / cellSize), 0, count - 1);
        }
    };

    void WriteShape(uint32_t index, const ColliderGeometry& local);
    const b2Shape& ShapeAt(uint32_t index, b2CircleShape& round) const;
    void Rebuild();
    uint32_t PlaceMembers();  // their boxes into unsorted_; how many
    Spread SpreadOf(uint32_t placed) const;
    void FitCells(const Spread& spread);
    void SortIntoCells(uint32_t placed);

    std::vector<Member> members_;
    std::vector<std::unique_ptr<b2PolygonShape>> boxes_;  // side by side with members_, a box member's shape
    bool dirty_ = true;
    // The rebuilt grid: the members of cell i are placed_[cellStart_[i] .. cellStart_[i + 1]),
    // each filed by the centre of its box, in the order of members_.
    Layout layout_;
    std::vector<Placed> placed_;  // its first cellStart_[columns * rows] entries are in use
    std::vector<int> cellStart_;
    float reach_ = 0.f;  // the largest half size of a member's box: how far a member pokes out of its cell
    // A rebuild's working lists, kept from one to the next: the placed members in the order
    // of members_, and their cells (their first Spread::placed entries are in use).
    std::vector<Placed> unsorted_;
    std::vector<int> unsortedCells_;
};

// A member's shape, standing for a b2Shape wherever one is asked for: a circle made up from
// the member's centre and radius, or the member's box. It lives as long as the call it is
// made for and is never copied (it may point at its own circle).
class TriggerGrid::Shape {
public:
    Shape(const TriggerGrid& grid, uint32_t index) : shape_(&grid.ShapeAt(index, round_)) {}
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    operator const b2Shape&() const { return *shape_; }

private:
    b2CircleShape round_;
    const b2Shape* shape_;
};

inline TriggerGrid::Shape TriggerGrid::ShapeOf(const Collider2D& collider) const {
    return {*this, collider.gridIndex_};
}

inline const b2Shape& TriggerGrid::ShapeAt(uint32_t index, b2CircleShape& round) const {
    const Member& m = members_[index];
    if (m.isBox()) return *boxes_[index];
    round.m_p = m.centre;
    round.m_radius = m.radius;
    return round;
}

template <class LayerFilter, class Visit>
void TriggerGrid::Query(const b2AABB& box, LayerFilter&& accepts, Visit&& visit) {
    if (dirty_) Rebuild();
    const Layout& layout = layout_;
    if (layout.columns == 0) return;
    const int x0 = layout.Column(box.lowerBound.x - reach_), x1 = layout.Column(box.upperBound.x + reach_);
    const int y0 = layout.Row(box.lowerBound.y - reach_), y1 = layout.Row(box.upperBound.y + reach_);
    for (int y = y0; y <= y1; ++y) {
        const int rowStart = y * layout.columns;
        const int first = cellStart_[static_cast<size_t>(rowStart) + static_cast<size_t>(x0)];
        const int last = cellStart_[static_cast<size_t>(rowStart) + static_cast<size_t>(x1) + 1];
        for (int i = first; i < last; ++i) {
            const Placed& p = placed_[static_cast<size_t>(i)];
            if (!accepts(p.layer) || !b2TestOverlap(p.box, box)) continue;
            const Member& m = members_[p.member];
            b2CircleShape round;
            visit(*m.collider, ShapeAt(p.member, round), b2bridge::BodyState::TransformOf(*m.body));
        }
    }
}

}  // namespace engine
