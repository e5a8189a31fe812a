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

}  // namespace

void TriggerGrid::WriteShape(Member& member, const ColliderGeometry& local) {
    if (local.circle) {
        member.box.reset();
    } else if (!member.box) {
        member.box = std::make_unique<b2PolygonShape>();
    }
    b2PolygonShape unused;
    b2bridge::WriteShape(member.round, member.box ? *member.box : unused, local);
}

void TriggerGrid::Add(Collider2D& collider, const Rigidbody2D& body, const ColliderGeometry& local) {
    collider.gridIndex_ = static_cast<uint32_t>(members_.size());
    Member& m = members_.emplace_back();
    m.collider = &collider;
    m.body = &body;
    WriteShape(m, local);
    layers_.push_back(collider.gameObject().layer());
    dirty_ = true;
}

void TriggerGrid::Reshape(Collider2D& collider, const ColliderGeometry& local) {
    WriteShape(members_[collider.gridIndex_], local);
    dirty_ = true;
}

void TriggerGrid::SetLayer(const Collider2D& collider, int layer) {
    layers_[collider.gridIndex_] = layer;
    dirty_ = true;
}

void TriggerGrid::Remove(Collider2D& collider) {
    const size_t index = collider.gridIndex_;
    if (index != members_.size() - 1) {
        members_[index] = std::move(members_.back());
        members_[index].collider->gridIndex_ = static_cast<uint32_t>(index);
        layers_[index] = layers_.back();
    }
    members_.pop_back();
    layers_.pop_back();
    collider.gridIndex_ = Collider2D::kNotInGrid;
    dirty_ = true;
}

int TriggerGrid::CellOf(float x, float y) const {
    const int column = std::clamp(static_cast<int>(std::floor((x - origin_.x) / cellSize_)), 0, columns_ - 1);
    const int row = std::clamp(static_cast<int>(std::floor((y - origin_.y) / cellSize_)), 0, rows_ - 1);
    return row * columns_ + column;
}

void TriggerGrid::Rebuild() {
    dirty_ = false;
    placed_.clear();
    b2Vec2 low(b2_maxFloat, b2_maxFloat), high(-b2_maxFloat, -b2_maxFloat);
    float widths = 0.f;
    reach_ = 0.f;
    std::vector<Placed> unsorted;
    unsorted.reserve(members_.size());
    // Plain pointers: the pushes below cannot make the loop read the vectors again.
    const Member* const members = members_.data();
    const int* const layers = layers_.data();
    const uint32_t count = static_cast<uint32_t>(members_.size());
    for (uint32_t index = 0; index < count; ++index) {
        const Member& m = members[index];
        if (!b2bridge::BodyState::EnabledOf(*m.body)) continue;
        b2AABB box;
        m.shape().ComputeAABB(&box, b2bridge::BodyState::TransformOf(*m.body), 0);
        const b2Vec2 centre = box.GetCenter(), half = box.GetExtents();
        low = b2Min(low, centre);
        high = b2Max(high, centre);
        reach_ = std::max({reach_, half.x, half.y});
        widths += half.x + half.y;
        unsorted.push_back({box, index, layers[index]});
    }
    if (unsorted.empty()) return;
    const float placed = static_cast<float>(unsorted.size());
    cellSize_ = std::max(kSmallestCell, kCellsPerMemberWidth * widths / placed);
    const float spanX = high.x - low.x, spanY = high.y - low.y;
    const float maxCells = std::max(static_cast<float>(kFewestCells), kCellsPerMember * placed);
    if ((spanX / cellSize_ + 1.f) * (spanY / cellSize_ + 1.f) > maxCells) {
        // Larger cells for a sparse crowd: about maxCells of them over the span.
        cellSize_ = std::max(cellSize_, std::sqrt(spanX * spanY / maxCells) + (spanX + spanY) / maxCells);
    }
    origin_ = low;
    columns_ = static_cast<int>(spanX / cellSize_) + 1;
    rows_ = static_cast<int>(spanY / cellSize_) + 1;

    // Counting sort by cell.
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    std::vector<int> cells(unsorted.size());
    for (size_t i = 0; i < unsorted.size(); ++i) {
        const b2Vec2 centre = unsorted[i].box.GetCenter();
        cells[i] = CellOf(centre.x, centre.y);
        ++cellStart_[static_cast<size_t>(cells[i]) + 1];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    placed_.resize(unsorted.size());
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < unsorted.size(); ++i) {
        placed_[static_cast<size_t>(next[static_cast<size_t>(cells[i])]++)] = unsorted[i];
    }
}

}  // namespace engine
