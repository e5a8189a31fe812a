#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

// Counts the trigger contacts its object hears of.
class EnterCount : public engine::Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++entered; }
    int entered = 0;
};

// A collider's setters tell its world of a change; the world's sync reads no collider to find
// out. These tests make every change on colliders that stand still, so only that message can
// bring it to the world.
class AuthoredFields : public PhysicsScene {
protected:
    // Whether a point query at the place finds the object.
    bool Finds(Vector2 at, const std::string& name) {
        const std::vector<std::string> found = Names(Physics2D::OverlapCircleAll(at, 0.05f));
        return std::find(found.begin(), found.end(), name) != found.end();
    }
};

// What holds the collider, and so which of the world's entries keeps it.
struct HolderCase {
    const char* what;
    bool body;
    RigidbodyType2D type;
    bool trigger;
};

// Bare colliders (with static bodies of their own) come between and after the others, so that
// none of them has the same place in the world's list of static colliders as in its list of
// all colliders.
const HolderCase kHolders[] = {
    {"static body", true, RigidbodyType2D::Static, false},
    {"kinematic solid", true, RigidbodyType2D::Kinematic, false},
    {"bare collider", false, RigidbodyType2D::Static, false},
    {"kinematic trigger (grid)", true, RigidbodyType2D::Kinematic, true},
    {"dynamic", true, RigidbodyType2D::Dynamic, false},
    {"bare trigger", false, RigidbodyType2D::Static, true},
};

// A change of a circle of radius 0.5 or a 1 x 1 box at the origin of its object, and a point
// (relative to the object) that only the changed shape covers.
struct ChangeCase {
    const char* what;
    bool box;
    void (*change)(Collider2D& collider);
    Vector2 newlyCovered;
};

void GrowTheCircle(Collider2D& c) { static_cast<CircleCollider2D&>(c).SetRadius(2.f); }
void WidenTheBox(Collider2D& c) { static_cast<BoxCollider2D&>(c).SetSize({6.f, 1.f}); }
void RaiseTheShape(Collider2D& c) { c.SetOffset({0.f, 3.f}); }

const ChangeCase kChanges[] = {
    {"circle radius", false, GrowTheCircle, {1.8f, 0.f}},
    {"circle offset", false, RaiseTheShape, {0.f, 3.f}},
    {"box size", true, WidenTheBox, {2.8f, 0.f}},
    {"box offset", true, RaiseTheShape, {0.f, 3.f}},
};

// When the change is made: while the collider is in the world, or while it is out of it
// (switched off, and on again before the world is asked).
enum class Moment { InWorld, ColliderOff };

// Every holder with every change, all in one scene, so that bodies and static colliders stand
// in the world's lists side by side and a mark put on the wrong entry shows; the objects
// around a changed one keep their shapes.
TEST_F(AuthoredFields, ChangesOfStillCollidersReachTheWorldAtTheNextSync) {
    struct Placed {
        std::string name;
        Vector2 at;
        Collider2D* collider;
        const ChangeCase* change;
        Moment moment;
    };
    std::vector<Placed> placed;
    float x = 0.f;
    for (const Moment moment : {Moment::InWorld, Moment::ColliderOff}) {
        for (const HolderCase& holder : kHolders) {
            for (const ChangeCase& change : kChanges) {
                const std::string name = std::string(holder.what) + ", " + change.what +
                                         (moment == Moment::InWorld ? ", in the world" : ", switched off");
                const Vector2 at{x, 0.f};
                x += 20.f;
                GameObject& go = Object(name, at);
                if (holder.body) Body(go, holder.type);
                Collider2D& collider = change.box
                                           ? static_cast<Collider2D&>(Box(go, {1.f, 1.f}, holder.trigger))
                                           : Circle(go, 0.5f, holder.trigger);
                placed.push_back({name, at, &collider, &change, moment});
            }
        }
    }
    StepPhysics(3);  // everything at rest and synced
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(Finds(p.at, p.name));
        ASSERT_FALSE(Finds(p.at + p.change->newlyCovered, p.name));
    }
    // Every other object changes, and the sync happens once, by a step or by the explicit
    // sync, which must give the same.
    for (const bool byStep : {true, false}) {
        SCOPED_TRACE(byStep ? "by a step" : "by Physics2D::SyncTransforms");
        for (size_t i = byStep ? 0 : 1; i < placed.size(); i += 2) {
            Collider2D& c = *placed[i].collider;
            if (placed[i].moment == Moment::ColliderOff) c.SetEnabled(false);
            placed[i].change->change(c);
            if (placed[i].moment == Moment::ColliderOff) c.SetEnabled(true);
        }
        if (byStep) {
            StepPhysics();
        } else {
            Physics2D::SyncTransforms();
        }
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            SCOPED_TRACE(p.name);
            const bool changed = byStep ? i % 2 == 0 : true;
            EXPECT_EQ(Finds(p.at + p.change->newlyCovered, p.name), changed);
        }
    }
}

// A change made while the collider's rigid body is switched off (the collider stays in the
// world) is used when the body comes back. The object never moves, so that nothing but the
// change tells the world to shape the collider again.
TEST_F(AuthoredFields, ChangesWhileTheBodyIsOffAreUsedWhenItIsBack) {
    for (const HolderCase& holder : kHolders) {
        if (!holder.body) continue;
        SCOPED_TRACE(holder.what);
        GameObject& go = scene().CreateGameObject(holder.what);  // at the origin, never moved
        Rigidbody2D& rb = Body(go, holder.type);
        CircleCollider2D& circle = Circle(go, 0.5f, holder.trigger);
        StepPhysics(2);
        ASSERT_FALSE(Finds({1.8f, 0.f}, holder.what));
        rb.SetEnabled(false);
        StepPhysics();
        circle.SetRadius(2.f);
        StepPhysics();
        rb.SetEnabled(true);
        StepPhysics();
        EXPECT_TRUE(Finds({1.8f, 0.f}, holder.what));
        scene().DestroyImmediate(go);
    }
}

// A collider that turns trigger or solid while it and everything near it stand still: a
// dynamic mover sent at it afterwards passes through a trigger (and enters it) and is stopped
// by a solid. The collider that changes is the target's, or the mover's own.
struct TurnCase {
    const char* what;
    bool targetBody;
    RigidbodyType2D targetType;
    bool moverChanges;
};

TEST_F(AuthoredFields, TurningTriggerOrSolidReachesTheWorld) {
    const TurnCase cases[] = {
        {"bare target", false, RigidbodyType2D::Static, false},
        {"static body target", true, RigidbodyType2D::Static, false},
        {"kinematic target", true, RigidbodyType2D::Kinematic, false},
        {"the mover, at a bare wall", false, RigidbodyType2D::Static, true},
    };
    struct Run {
        std::string name;
        float y;
        Rigidbody2D* mover;
        bool endsTrigger;
        EnterCount* enters = nullptr;
    };
    std::vector<Run> runs;
    float y = 0.f;
    for (const TurnCase& c : cases) {
        for (const bool toTrigger : {true, false}) {
            y += 20.f;
            runs.push_back({std::string(c.what) + (toTrigger ? ", turned trigger" : ", turned solid"), y,
                            nullptr, toTrigger});
        }
    }
    std::vector<Collider2D*> changing;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TurnCase& c = cases[i / 2];
        Run& run = runs[i];
        GameObject& target = Object("target", {0.f, run.y});
        if (c.targetBody) Body(target, c.targetType);
        Collider2D& wall = Box(target, {1.f, 4.f}, !run.endsTrigger && !c.moverChanges);
        GameObject& mover = Object("mover", {-3.f, run.y});
        run.mover = &Body(mover, RigidbodyType2D::Dynamic);
        run.mover->SetFreezeRotation(true);
        run.enters = &mover.AddComponent<EnterCount>();
        Collider2D& body = Circle(mover, 0.5f, !run.endsTrigger && c.moverChanges);
        changing.push_back(c.moverChanges ? &body : &wall);
    }
    StepPhysics(3);
    for (size_t i = 0; i < runs.size(); ++i) changing[i]->SetTrigger(runs[i].endsTrigger);
    StepPhysics(2);  // synced, still apart
    for (Run& run : runs) run.mover->SetVelocity({5.f, 0.f});
    StepPhysics(100);  // two seconds: ten units, far past the target
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const float x = run.mover->position().x;
        if (run.endsTrigger) {
            EXPECT_GT(x, 2.f);
        } else {
            EXPECT_LT(x, -0.9f);
        }
        EXPECT_EQ(run.enters->entered, run.endsTrigger ? 1 : 0);
    }
}

}  // namespace
}  // namespace physics_test
