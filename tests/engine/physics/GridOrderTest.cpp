#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

// The trigger grid answers in a fixed order, and the game's behaviour depends on it (which
// enemy a swing strikes first, which contact is heard first): its cells row by row from the
// lower left, left to right within a row, and within a cell its members in the order they
// joined, where a member that leaves hands its place to the last one. A cell is two of the
// members' mean widths on a side (the width of a box being its width plus its height, over
// two), from the lowest and leftmost centres of the members placed. Here the members stand in
// stacks on the points of a lattice: circles of radius 0.25 alone make cells of exactly one
// unit, so members on the points lie on the cells' edges, and a member just short of the next
// point shares its cell with the point behind it (and tells a cell a little too small); with
// boxes among them, the points are one and a half cells apart, so each has a cell of its own.
class GridOrder : public PhysicsScene {
protected:
    struct Joined {
        std::string name;
        GameObject* object;
        Rigidbody2D* body;
        Collider2D* collider;
        bool box;
        Vector2 size;  // a circle's radius (in x) or a box's half size
    };

    struct Lattice {
        const char* what;
        float spacing;
        bool boxes;  // a box among the circles at every third point; else a member just short
                     // of the next point on the right or above at every fourth
    };

    static Vector2 Point(int point, float spacing) {
        return Vector2(static_cast<float>(point % 7) - 3.f, static_cast<float>(point / 7) - 2.f) * spacing;
    }

    // Stacks of one to three members on a lattice of 7 by 5 points, joined in a shuffled order.
    void Build(const Lattice& lattice) {
        std::vector<std::pair<int, int>> places;  // point, level in its stack (3: just short of the next)
        for (int point = 0; point < 35; ++point) {
            for (int level = 0; level <= point % 3; ++level) places.emplace_back(point, level);
            if (!lattice.boxes && point % 4 == 1 && point % 7 != 6 && point / 7 != 4)
                places.emplace_back(point, 3);
        }
        std::shuffle(places.begin(), places.end(), random);
        for (const auto& [point, level] : places) {
            Vector2 at = Point(point, lattice.spacing);
            // 31/32: a float exactly, so that its box and the cell size stay exact.
            if (level == 3) at += (31.f / 32.f) * (point % 8 == 1 ? Vector2(1.f, 0.f) : Vector2(0.f, 1.f));
            const bool box = lattice.boxes && point % 3 == 0 && level == 0;
            std::string name = "p";
            name += std::to_string(point);
            name += '.';
            name += std::to_string(level);
            Join(name, at, box);
        }
    }

    // Every member stands on a point: a circle of radius 0.25 (so the cells of a lattice of
    // circles are exactly one unit, and its points lie on the cells' edges), or a box of 0.4 by
    // 0.3.
    Joined& Join(const std::string& name, Vector2 at, bool box) {
        GameObject& go = Object(name, at, kEnemyLayer);
        Rigidbody2D& rb = Body(go, RigidbodyType2D::Kinematic);
        if (box) {
            members.push_back({name, &go, &rb, &Box(go, {0.4f, 0.3f}, true), true, {0.2f, 0.15f}});
        } else {
            members.push_back({name, &go, &rb, &Circle(go, 0.25f, true), false, {0.25f, 0.f}});
        }
        return members.back();
    }

    // The member leaves the grid: the last one takes its place.
    Joined Leave(size_t index) {
        Joined gone = members[index];
        members[index] = members.back();
        members.pop_back();
        return gone;
    }

    void Destroy(size_t index) { scene().DestroyImmediate(*Leave(index).object); }

    static Vector2 At(const Joined& m) { return engine::ToVector2(m.object->transform().position()); }

    static bool Overlaps(const Joined& m, Vector2 centre, float radius) {
        const Vector2 d = glm::abs(centre - At(m));
        if (!m.box) return glm::length(d) <= radius + m.size.x;
        return glm::length(glm::max(d - m.size, Vector2(0.f))) <= radius;
    }

    // What the grid should answer, in its order, when it files its members in cells of the
    // given width (or any finer ones that give each of them a cell of its own).
    std::vector<std::string> Expected(Vector2 centre, float radius, float cell) const {
        Vector2 corner{1e9f};
        for (const Joined& m : members) {
            if (m.body->isActiveAndEnabled()) corner = glm::min(corner, At(m));
        }
        const auto cellOf = [&](const Joined& m) { return glm::floor((At(m) - corner) / cell); };
        std::vector<const Joined*> found;
        for (const Joined& m : members) {
            if (m.body->isActiveAndEnabled() && Overlaps(m, centre, radius)) found.push_back(&m);
        }
        std::stable_sort(found.begin(), found.end(), [&](const Joined* a, const Joined* b) {
            const Vector2 p = cellOf(*a), q = cellOf(*b);
            return p.y != q.y ? p.y < q.y : p.x < q.x;
        });
        std::vector<std::string> names;
        for (const Joined* m : found) names.push_back(m->name);
        return names;
    }

    static std::vector<std::string> InOrder(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
        return names;
    }

    // Queries on every point (its stack alone), between points (a few stacks of two rows),
    // past the lattice's lower left corner and over all of it.
    void CheckAnswers(const Lattice& lattice, bool inOrder) {
        const float spacing = lattice.spacing;
        std::vector<std::pair<Vector2, float>> queries{{{0.f, 0.f}, 50.f},
                                                       {{-5.f * spacing, -4.f * spacing}, 3.f * spacing}};
        for (int point = 0; point < 35; ++point) {
            const Vector2 at = Point(point, spacing);
            queries.push_back({at + Vector2(0.03f, -0.02f), 0.05f});
            queries.push_back({at + 0.5f * Vector2(spacing), 0.9f * spacing});
        }
        for (const auto& [centre, radius] : queries) {
            SCOPED_TRACE(testing::Message()
                         << "query at " << centre.x << ", " << centre.y << " radius " << radius);
            std::vector<std::string> found = InOrder(Physics2D::OverlapCircleAll(centre, radius));
            std::vector<std::string> expected = Expected(centre, radius, lattice.spacing);
            if (!inOrder) {
                std::sort(found.begin(), found.end());
                std::sort(expected.begin(), expected.end());
            }
            ASSERT_EQ(found, expected);
        }
    }

    std::mt19937 random{5};
    std::vector<Joined> members;  // in the grid's order
};

TEST_F(GridOrder, AnswersComeCellByCellAndInJoiningOrderThroughLeavesAndMoves) {
    const Lattice lattices[] = {
        {"circles on the cells' edges", 1.f, false},
        {"boxes among the circles", 1.5f, true},
    };
    for (const Lattice& lattice : lattices) {
        SCOPED_TRACE(lattice.what);
        Build(lattice);
        StepPhysics();
        CheckAnswers(lattice, true);

        // Members leave (the last joined among them), bodies are switched off and on, and a
        // member's collider switched off and on joins again at the end.
        for (const size_t index : {members.size() - 1, size_t{3}, size_t{10}, size_t{0}, size_t{17}})
            Destroy(index);
        members[5].body->SetEnabled(false);
        members[8].body->SetEnabled(false);
        members[8].body->SetEnabled(true);
        const Joined again = Leave(12);
        again.collider->SetEnabled(false);
        again.collider->SetEnabled(true);
        members.push_back(again);
        StepPhysics();
        CheckAnswers(lattice, true);

        // The lattice moves as a whole, as the crowd walks.
        for (const Joined& m : members)
            m.object->transform().SetPosition(Vector3(At(m) + Vector2(0.f, 0.5f * lattice.spacing), 0.f));
        StepPhysics();
        CheckAnswers(lattice, true);
        for (const Joined& m : members)
            m.object->transform().SetPosition(Vector3(At(m) - Vector2(0.f, 0.5f * lattice.spacing), 0.f));
        StepPhysics();
        CheckAnswers(lattice, true);

        while (!members.empty()) Destroy(0);
    }
}

// A grid that thins out and fills up again: a far member makes the cells large (the order
// then depends on their size, so only what is found is compared), every member leaves, and
// the grid fills anew with fewer members than it once held.
TEST_F(GridOrder, AGridThatThinsOutAndFillsAgainFindsOnlyItsMembers) {
    const Lattice lattice{"circles", 1.f, false};
    Build(lattice);
    StepPhysics();
    CheckAnswers(lattice, true);

    Join("far", {300.f, -200.f}, false);
    StepPhysics();
    CheckAnswers(lattice, false);
    EXPECT_EQ(InOrder(Physics2D::OverlapCircleAll({300.f, -200.f}, 0.1f)), std::vector<std::string>{"far"});

    while (!members.empty()) Destroy(members.size() - 1);
    StepPhysics();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, 50.f).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({300.f, -200.f}, 0.1f).empty());

    // Switched off, a lone member is no member to find, and the grid is empty again.
    Joined& lone = Join("lone", {0.5f, 0.5f}, true);
    lone.body->SetEnabled(false);
    StepPhysics();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.5f, 0.5f}, 0.1f).empty());
    Destroy(0);

    Join("a", {2.f, 1.f}, false);
    Join("b", {2.f, 1.f}, true);
    Join("c", {-1.f, 1.f}, false);
    StepPhysics();
    CheckAnswers(lattice, true);
    EXPECT_EQ(InOrder(Physics2D::OverlapCircleAll({0.5f, 1.f}, 1.6f)),
              (std::vector<std::string>{"c", "a", "b"}));
}

struct ShapeChange {
    const char* what;
    bool box;                              // the member is a box (0.4 by 0.3) or a circle (0.25)
    void (*change)(Collider2D& collider);  // between two rebuilds
    Vector2 newlyReached;                  // a point the new shape reaches and the old one did not
    Vector2 noLongerReached;               // and the other way round (none when both are 0)
};

// A member's shape changes between two rebuilds (at the step's sync): the grid answers with
// the new one, also where the new shape reaches beyond every old box (the grid's reach).
TEST_F(GridOrder, AMemberWhoseShapeChangesIsFoundByItsNewShape) {
    const ShapeChange changes[] = {
        {"a circle grows",
         false,
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).SetRadius(2.5f); },
         {2.2f, 0.f},
         {}},
        {"a circle shrinks",
         false,
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).SetRadius(0.05f); },
         {},
         {0.2f, 0.f}},
        {"a circle moves off its centre",
         false,
         [](Collider2D& c) {
             c.SetOffset({0.f, 1.5f});
         },
         {0.f, 1.6f},
         {0.f, -0.2f}},
        {"a box widens",
         true,
         [](Collider2D& c) {
             static_cast<BoxCollider2D&>(c).SetSize({4.f, 0.3f});
         },
         {1.9f, 0.f},
         {}},
        {"a box turns tall",
         true,
         [](Collider2D& c) {
             static_cast<BoxCollider2D&>(c).SetSize({0.1f, 3.f});
         },
         {0.f, 1.4f},
         {0.15f, 0.f}},
    };
    for (const ShapeChange& c : changes) {
        SCOPED_TRACE(c.what);
        // The changing member among circles of its own size, on a crowded field.
        Build({"circles", 1.f, false});
        const Vector2 home{0.5f, 0.5f};
        Joined& member = Join("changing", home, c.box);
        StepPhysics();
        const auto finds = [](Vector2 at) {
            const std::vector<std::string> found = InOrder(Physics2D::OverlapCircleAll(at, 0.01f));
            return std::find(found.begin(), found.end(), "changing") != found.end();
        };
        const bool reachesFurther = c.newlyReached != Vector2(0.f);
        const bool reachesLess = c.noLongerReached != Vector2(0.f);
        ASSERT_FALSE(reachesFurther && finds(home + c.newlyReached));
        ASSERT_TRUE(!reachesLess || finds(home + c.noLongerReached));
        c.change(*member.collider);
        StepPhysics();
        EXPECT_TRUE(!reachesFurther || finds(home + c.newlyReached));
        EXPECT_FALSE(reachesLess && finds(home + c.noLongerReached));
        while (!members.empty()) Destroy(0);
    }
}

}  // namespace
}  // namespace physics_test
