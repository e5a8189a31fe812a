#include "engine/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Bridge.h"

namespace engine {

namespace {

// A cell holds a few members: about two of their typical widths on a side.
constexpr float kCellsPerMemberWidth = 2.f;
constexpr float kSmallestCell = 0.25f;
// Never more cells than this many per member (a few far-flung members make a sparse grid).
constexpr int kCellsPerMember = 4;
constexpr int kFewestCells = 64;

// The lists a rebuild writes over are as long as the most it has needed: making their slots
// anew (and filling them with zeros) at each rebuild would write each line once more.
template <class T>
void GrowTo(std::vector<T>& list, size_t size) {
    if (list.size() < size) list.resize(size);
}

}  // namespace

void TriggerGrid::WriteShape(uint32_t index, const ColliderGeometry& local) {
    Member& m = members_[index];
    std::unique_ptr<b2PolygonShape>& box = boxes_[index];
    if (!local.circle) {
        if (!box) box = std::make_unique<b2PolygonShape>();
        b2CircleShape unused;
        b2bridge::WriteShape(unused, *box, local);
        m.centre.SetZero();
        m.radius = 0.f;
        return;
    }
    box.reset();
    b2CircleShape round;
    b2PolygonShape unused;
    b2bridge::WriteShape(round, unused, local);
    m.centre = round.m_p;
    m.radius = round.m_radius;
}

void TriggerGrid::Add(Collider2D& collider, const Rigidbody2D& body, const ColliderGeometry& local) {
    const auto index = static_cast<uint32_t>(members_.size());
    collider.gridIndex_ = index;
    members_.push_back({&body, &collider, b2Vec2(0.f, 0.f), 0.f, collider.gameObject().layer()});
    boxes_.emplace_back();
    WriteShape(index, local);
    dirty_ = true;
}

void TriggerGrid::Reshape(Collider2D& collider, const ColliderGeometry& local) {
    WriteShape(collider.gridIndex_, local);
    dirty_ = true;
}

void TriggerGrid::SetLayer(const Collider2D& collider, int layer) {
    members_[collider.gridIndex_].layer = layer;
    dirty_ = true;
}

void TriggerGrid::Remove(Collider2D& collider) {
    const size_t index = collider.gridIndex_;
    if (index != members_.size() - 1) {
        members_[index] = members_.back();
        boxes_[index] = std::move(boxes_.back());
        members_[index].collider->gridIndex_ = static_cast<uint32_t>(index);
    }
    members_.pop_back();
    boxes_.pop_back();
    collider.gridIndex_ = Collider2D::kNotInGrid;
    dirty_ = true;
}

void TriggerGrid::Rebuild() {
    dirty_ = false;
    const uint32_t placed = PlaceMembers();
    if (placed == 0) {
        layout_.columns = layout_.rows = 0;
        return;
    }
    FitCells(SpreadOf(placed));
    SortIntoCells(placed);
}

uint32_t TriggerGrid::PlaceMembers() {
    GrowTo(unsorted_, members_.size());
    // Plain pointers: the writes below cannot make the loop read the vectors again.
    const Member* const members = members_.data();
    const std::unique_ptr<b2PolygonShape>* const boxes = boxes_.data();
    Placed* const out = unsorted_.data();
    uint32_t placed = 0;
    const auto count = static_cast<uint32_t>(members_.size());
    for (uint32_t index = 0; index < count; ++index) {
        const Member& m = members[index];
        if (!b2bridge::BodyState::EnabledOf(*m.body)) continue;
        b2AABB box;
        if (m.isBox()) {
            boxes[index]->ComputeAABB(&box, b2bridge::BodyState::TransformOf(*m.body), 0);
        } else {
            box = b2bridge::CircleBox(m.centre, m.radius, b2bridge::BodyState::TransformOf(*m.body));
        }
        out[placed++] = {box, index, m.layer};
    }
    return placed;
}

TriggerGrid::Spread TriggerGrid::SpreadOf(uint32_t placed) const {
    // A walk of its own over the boxes just written (still in a near cache): beside the
    // writes of the boxes, the compiler packs these sums into vectors and takes a third more
    // instructions for the two walks together.
    b2Vec2 low(b2_maxFloat, b2_maxFloat), high(-b2_maxFloat, -b2_maxFloat);
    float widths = 0.f, reach = 0.f;
    const Placed* const boxes = unsorted_.data();
    for (uint32_t i = 0; i < placed; ++i) {
        const b2Vec2 centre = boxes[i].box.GetCenter(), half = boxes[i].box.GetExtents();
        low = b2Min(low, centre);
        high = b2Max(high, centre);
        reach = std::max(std::max(reach, half.x), half.y);
        widths += half.x + half.y;
    }
    return {low, high, widths, reach, placed};
}

void TriggerGrid::FitCells(const Spread& spread) {
    const float placed = static_cast<float>(spread.placed);
    reach_ = spread.reach;
    float cellSize = std::max(kSmallestCell, kCellsPerMemberWidth * spread.widths / placed);
    const float spanX = spread.high.x - spread.low.x, spanY = spread.high.y - spread.low.y;
    const float maxCells = std::max(static_cast<float>(kFewestCells), kCellsPerMember * placed);
    if ((spanX / cellSize + 1.f) * (spanY / cellSize + 1.f) > maxCells) {
        // Larger cells for a sparse crowd: about maxCells of them over the span.
        cellSize = std::max(cellSize, std::sqrt(spanX * spanY / maxCells) + (spanX + spanY) / maxCells);
    }
    layout_ = {spread.low, cellSize, static_cast<int>(spanX / cellSize) + 1,
               static_cast<int>(spanY / cellSize) + 1};
}

void TriggerGrid::SortIntoCells(uint32_t placed) {
    // A counting sort by cell, which keeps the order of members_ within each cell. The counts
    // go two places up, so that after the running sum cellStart_[c + 1] is where cell c
    // begins, and after the filing, where it ends: where cell c + 1 begins.
    const Layout layout = layout_;
    cellStart_.assign(static_cast<size_t>(layout.columns * layout.rows) + 2, 0);
    GrowTo(unsortedCells_, placed);
    GrowTo(placed_, placed);
    // Plain pointers, as in PlaceMembers.
    const Placed* const unsorted = unsorted_.data();
    int* const cellOf = unsortedCells_.data();
    int* const start = cellStart_.data();
    for (uint32_t i = 0; i < placed; ++i) {
        cellOf[i] = layout.CellOf(unsorted[i].box);
        ++start[cellOf[i] + 2];
    }
    for (size_t i = 2; i < cellStart_.size(); ++i) start[i] += start[i - 1];
    Placed* const sorted = placed_.data();
    for (uint32_t i = 0; i < placed; ++i) sorted[start[cellOf[i] + 1]++] = unsorted[i];
}

}  // namespace engine
