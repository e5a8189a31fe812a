/*
 * Checks how rigid bodies and scene transforms drive each other through the physics step, using
 * the shared physics fixture. Most tests build objects, set velocities on their bodies, run a
 * number of fixed steps and then compare the transform, the body's own pose or an overlap query
 * with a position worked out by hand. Fifty steps make one second, so a velocity v moves a body by
 * v * 0.02 in each step. Others change the setup between steps, by teleporting, reparenting,
 * pooling, removing components or reloading the scene, and check that body and collider keep up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

// The expected positions in these tests are plain velocity times time, so they hold only while no
// gravity or damping acts on the dynamic bodies.
class Rigidbodies : public PhysicsScene {
protected:
    static Vector2 PositionOf(const GameObject& go) { return engine::ToVector2(go.transform().position()); }

    // A moving body with a small trigger circle.
    Rigidbody2D& Mover(const std::string& name, Vector2 at, RigidbodyType2D type) {
        GameObject& go = Object(name, at);
        // The body is added before the circle, so the collider finds it already there when it
        // wakes. The opposite order has its own test,
        // PooledObjectWithTheColliderBeforeTheBodyLandsInPlace.
        Rigidbody2D& rb = Body(go, type);
        Circle(go, 0.5f, true);
        return rb;
    }
};

struct MotionCase {
    const char* what;
    RigidbodyType2D type;
    // Displacement from the starting place, not an absolute position; the test adds the row's y
    // itself.
    Vector2 movedInOneSecond;
};

TEST_F(Rigidbodies, VelocityMovesTheTransformOfMovingBodiesOnly) {
    const MotionCase cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, {3.f, -1.f}},
        {"kinematic", RigidbodyType2D::Kinematic, {3.f, -1.f}},
        {"static", RigidbodyType2D::Static, {0.f, 0.f}},
    };
    std::vector<Rigidbody2D*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Rows lie 50 units apart in y. The kinematic body, for example, starts at (0, 50) and
        // must end at (3, 49), while the static one must stay at (0, 100) although it is given the
        // same velocity.
        bodies.push_back(&Mover(cases[i].what, {0.f, 50.f * static_cast<float>(i)}, cases[i].type));
    }
    StepPhysics(5);  // at rest first: a resting kinematic body must start again when pushed
    for (Rigidbody2D* rb : bodies) rb->SetVelocity({3.f, -1.f});
    StepPhysics(50);  // one second
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Vector2 at = PositionOf(bodies[i]->gameObject());
        EXPECT_NEAR(at.x, cases[i].movedInOneSecond.x, 1e-3f);
        EXPECT_NEAR(at.y, 50.f * static_cast<float>(i) + cases[i].movedInOneSecond.y, 1e-3f);
        // The body's own position must agree with the transform much more tightly than either has
        // to match the expected value, since both describe one pose.
        EXPECT_NEAR(bodies[i]->position().x, at.x, 1e-6f);
    }
}

// A kinematic body with only triggers is moved by the world, one with a solid collider by
// Box2D's solver: both must move alike, fast enough to be capped at the most a step may carry
// them, also when a body changes sides in mid-flight.
struct FlightCase {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture; whatever they change comes in as an
    // argument.
    void (*midFlight)(Rigidbody2D& rb, CircleCollider2D& circle);
};

TEST_F(Rigidbodies, FastKinematicBodiesFlyAlikeWhoeverMovesThem) {
    const FlightCase cases[] = {
        {"triggers only", [](Rigidbody2D&, CircleCollider2D&) {}},
        {"trigger turned solid", [](Rigidbody2D&, CircleCollider2D& c) { c.SetTrigger(false); }},
        {"solid turned trigger", [](Rigidbody2D&, CircleCollider2D& c) { c.SetTrigger(true); }},
        {"made dynamic",
         [](Rigidbody2D& rb, CircleCollider2D&) { rb.SetBodyType(RigidbodyType2D::Dynamic); }},
    };
    // All start in one place: kinematic bodies never touch each other.
    GameObject& reference = Object("reference", {0.f, 0.f});
    // The reference has a solid circle for the whole flight, so the solver moves it from start to
    // end. Each case is compared with it, not with computed numbers.
    Rigidbody2D& solid = Body(reference, RigidbodyType2D::Kinematic);
    Circle(reference, 0.5f, false);
    std::vector<Rigidbody2D*> bodies;
    std::vector<CircleCollider2D*> circles;
    for (const FlightCase& c : cases) {
        GameObject& go = Object(c.what, {0.f, 0.f});
        bodies.push_back(&Body(go, RigidbodyType2D::Kinematic));
        // Only the case that later turns into a trigger starts solid. The choice is made by the
        // label's text, so the label in the table and the string here must change together.
        circles.push_back(&Circle(go, 0.5f, std::string(c.what) != "solid turned trigger"));
    }
    StepPhysics(2);
    // The speed is about 155 units per second, times 0.02 gives 3.1 units a step. The cap of 2
    // units a step amounts to 100 units per second.
    const Vector2 velocity{150.f, -40.f};  // 3.1 units a step: capped at 2
    const float spin = 6000.f;             // 120 degrees a step: capped at 90
    for (Rigidbody2D* rb : bodies) {
        rb->SetVelocity(velocity);
        rb->SetAngularVelocity(spin);
    }
    solid.SetVelocity(velocity);
    solid.SetAngularVelocity(spin);
    StepPhysics(10);
    // The switch falls between two equal stretches of ten steps, so a difference on either side of
    // it would show up in the final pose.
    for (size_t i = 0; i < std::size(cases); ++i) cases[i].midFlight(*bodies[i], *circles[i]);
    StepPhysics(10);
    // Shows that the caps really took hold on the reference. Without this the comparisons below
    // could pass with speeds that never reached a limit.
    EXPECT_LT(glm::length(solid.velocity()), glm::length(velocity) * 0.99f);
    EXPECT_LT(solid.angularVelocity(), spin * 0.99f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Rigidbody2D& rb = *bodies[i];
        // Positions are compared exactly, not within a tolerance: both ways of moving a body have
        // to give the same floats after twenty steps.
        EXPECT_EQ(PositionOf(rb.gameObject()), PositionOf(reference));
        EXPECT_EQ(rb.position(), solid.position());
        EXPECT_FLOAT_EQ(rb.rotation(), solid.rotation());
        EXPECT_EQ(rb.velocity(), solid.velocity());
        EXPECT_FLOAT_EQ(rb.angularVelocity(), solid.angularVelocity());
    }
}

// Set on a body in the world, or in its template before it wakes (as a bullet's spin is).
TEST_F(Rigidbodies, AngularVelocityIsInDegreesPerSecond) {
    struct SpinCase {
        RigidbodyType2D type;
        bool beforeWaking;
    };
    const SpinCase cases[] = {{RigidbodyType2D::Dynamic, false},
                              {RigidbodyType2D::Dynamic, true},
                              {RigidbodyType2D::Kinematic, false},
                              {RigidbodyType2D::Kinematic, true}};
    std::vector<Rigidbody2D*> spinners;
    for (const SpinCase& c : cases) {
        // The count of spinners made so far sets the row, which keeps the bodies 10 units apart.
        const float y = 10.f * static_cast<float>(spinners.size());
        if (c.beforeWaking) {
            GameObject& go = Object("spinner", {0.f, y});
            // Both setters run inside the build scope, before the body wakes, so the spin has to
            // be kept until the body enters the world.
            spinners.push_back(&Add<Rigidbody2D>(go, [&](Rigidbody2D& rb) {
                rb.SetBodyType(c.type);
                rb.SetAngularVelocity(90.f);
            }));
            Circle(go, 0.5f, true);
        } else {
            spinners.push_back(&Mover("spinner", {0.f, y}, c.type));
            spinners.back()->SetAngularVelocity(90.f);
        }
    }
    StepPhysics(50);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        const Rigidbody2D& spinner = *spinners[i];
        // Fifty steps at 90 degrees per second give a quarter turn. A value taken as radians would
        // end far from 90.
        EXPECT_NEAR(spinner.transform().eulerAngles().z, 90.f, 0.01f);
        EXPECT_NEAR(spinner.angularVelocity(), 90.f, 1e-3f);
        EXPECT_NEAR(spinner.rotation(), 90.f, 0.01f);
    }
}

TEST_F(Rigidbodies, ChildBodyWritesItsWorldPoseUnderAMovedParent) {
    GameObject& holder = Object("holder", {10.f, 0.f});
    holder.transform().SetLocalScale({2.f, 2.f, 1.f});
    // The position is a world position, so under a parent at x = 10 the child's local x is 0.
    GameObject& child = Object("child", {10.f, 0.f}, 0, &holder.transform());
    Rigidbody2D& rb = Body(child, RigidbodyType2D::Dynamic);
    rb.SetVelocity({1.f, 0.f});
    StepPhysics(50);
    // The velocity counts in world units: the child goes from 10 to 11 despite the parent's scale
    // of 2, which leaves its local x at 0.5.
    EXPECT_NEAR(PositionOf(child).x, 11.f, 1e-3f);
    holder.transform().SetPosition(Vector3(20.f, 0.f, 0.f));  // code moves the parent
    StepPhysics();
    // The local x of 0.5 is scaled by 2 and added to the parent's new 20, giving 21. The step
    // after the move then adds 1 * 0.02, so 21.02.
    EXPECT_NEAR(PositionOf(child).x, 20.f + 2.f * 0.5f + 0.02f, 1e-3f);
}

TEST_F(Rigidbodies, TransformMovedByCodeTeleportsTheBodyWhichKeepsItsVelocity) {
    Rigidbody2D& bullet = Mover("bullet", {0.f, 0.f}, RigidbodyType2D::Dynamic);
    bullet.SetVelocity({5.f, 0.f});
    StepPhysics();
    bullet.transform().SetPosition(Vector3(-10.f, 3.f, 0.f));
    StepPhysics();
    // One step at 5 units per second adds 0.1 to the new place, which shows that the teleport
    // neither cleared the velocity nor was overwritten by the old pose.
    EXPECT_NEAR(PositionOf(bullet.gameObject()).x, -10.f + 0.1f, 1e-4f);
    EXPECT_NEAR(PositionOf(bullet.gameObject()).y, 3.f, 1e-4f);
}

TEST_F(Rigidbodies, PooledBodyMovedWhileInactiveStartsAtItsNewPlace) {
    Rigidbody2D& bullet = Mover("bullet", {0.f, 0.f}, RigidbodyType2D::Dynamic);
    StepPhysics();
    bullet.gameObject().SetActive(false);
    bullet.SetVelocity({0.f, 0.f});
    bullet.transform().SetPosition(Vector3(10.f, 0.f, 0.f));
    bullet.gameObject().SetActive(true);
    bullet.SetVelocity({1.f, 0.f});
    // Asked before any step runs, so the reactivated body must already be at its new place in the
    // world.
    EXPECT_EQ(Physics2D::OverlapCircleAll({10.f, 0.f}, 0.1f).size(), 1u);
    StepPhysics();
    EXPECT_NEAR(PositionOf(bullet.gameObject()).x, 10.02f, 1e-4f);
}

TEST_F(Rigidbodies, PooledObjectWithTheColliderBeforeTheBodyLandsInPlace) {
    // Components wake in the order they were added: here the collider comes first.
    GameObject& drop = Object("drop", {0.f, 0.f});
    // The offset puts the circle's centre at x = 11 once the object is at 10. The query radius is
    // small enough to miss a circle left at the old place or placed without its offset.
    Circle(drop, 0.25f, true, {1.f, 0.f});
    Body(drop, RigidbodyType2D::Kinematic);
    StepPhysics();
    drop.SetActive(false);
    drop.transform().SetPosition(Vector3(10.f, 0.f, 0.f));
    drop.SetActive(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll({11.f, 0.f}, 0.05f).size(), 1u);
    StepPhysics();
    // Asked again after a step, since the sync between body and transform must not move the circle
    // away.
    EXPECT_EQ(Physics2D::OverlapCircleAll({11.f, 0.f}, 0.05f).size(), 1u);
}

// Also for a body that was flying already: the world moved it itself until the move target.
TEST_F(Rigidbodies, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
    for (const int stepsFlown : {0, 5}) {
        SCOPED_TRACE(stepsFlown);
        Rigidbody2D& rb = Mover("rb", {0.f, 0.f}, RigidbodyType2D::Kinematic);
        rb.SetVelocity({0.f, 1.f});
        StepPhysics(stepsFlown);
        // After five steps of flight the body is at y = 0.1, so the target also takes it back to y
        // = 0. The velocity must add nothing during this step.
        rb.MovePosition({1.5f, 0.f});
        StepPhysics();
        EXPECT_NEAR(PositionOf(rb.gameObject()).x, 1.5f, 1e-4f);
        EXPECT_NEAR(PositionOf(rb.gameObject()).y, 0.f, 1e-4f);
        // The jump of 1.5 units in one step must not remain as velocity; only the one set earlier
        // is left.
        EXPECT_NEAR(rb.velocity().y, 1.f, 1e-6f);
        EXPECT_NEAR(rb.velocity().x, 0.f, 1e-6f);
        StepPhysics();
        EXPECT_NEAR(PositionOf(rb.gameObject()).y, 0.02f, 1e-4f) << "on its way again";
        scene().DestroyImmediate(rb.gameObject());
    }
}

// Drives a body at a fixed velocity every physics step, as the player's controller does,
// and keeps the farthest point reached.
class Driver : public engine::Component {
public:
    Vector2 velocity{0.f};
    Vector2 farthest{0.f};
    void FixedUpdate() override {
        // Set again every step, because a wall that stops the ball also takes its velocity away.
        GetComponent<Rigidbody2D>()->SetVelocity(velocity);
        const Vector2 at = engine::ToVector2(transform().position());
        // Absolute values per axis cover both directions, and the largest x and y may come from
        // different moments.
        farthest = glm::max(farthest, glm::abs(at));
    }
};

struct WallCase {
    const char* what;
    Vector2 velocity;
};

TEST_F(Rigidbodies, SolidCircleCannotPassStaticWalls) {
    // An arena 10 x 10 inside walls 0.5 thick, colliders without rigid bodies.
    const float half = 5.f;
    const float thickness = 0.5f;
    struct Wall {
        Vector2 at, size;
    };
    // Each wall is centred at 5.25, so its inner face lies at 5. Its length of 11 reaches over the
    // neighbouring walls' thickness and leaves no gap in the corners.
    const Wall walls[] = {{{half + thickness / 2, 0.f}, {thickness, 2 * half + 2 * thickness}},
                          {{-half - thickness / 2, 0.f}, {thickness, 2 * half + 2 * thickness}},
                          {{0.f, half + thickness / 2}, {2 * half + 2 * thickness, thickness}},
                          {{0.f, -half - thickness / 2}, {2 * half + 2 * thickness, thickness}}};
    for (const Wall& w : walls) Box(Object("wall", w.at), w.size);

    const WallCase cases[] = {
        {"walking", {5.f, 0.f}},
        {"running", {40.f, 0.f}},
        {"near the speed limit, far more than the wall per step", {95.f, 0.f}},
        {"into the corner", {-60.f, 70.f}},
    };
    const float radius = 0.5f;
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ball = Object("ball", {0.f, 0.f});
        Body(ball, RigidbodyType2D::Dynamic).SetFreezeRotation(true);
        Circle(ball, radius);
        Driver& driver = ball.AddComponent<Driver>();
        driver.velocity = c.velocity;
        StepPhysics(100);
        // The ball's centre may reach 5 - 0.5 = 4.5, plus the slack 4.52. The lower bound of 4.45
        // below rules out a pass by a ball that never got to the wall.
        const float limit = half - radius + 0.02f;  // Box2D lets shapes sink by a hair
        EXPECT_LE(driver.farthest.x, limit);
        EXPECT_LE(driver.farthest.y, limit);
        EXPECT_GT(std::max(driver.farthest.x, driver.farthest.y), half - radius - 0.05f);  // it did reach
        scene().DestroyImmediate(ball);
    }
}

TEST_F(Rigidbodies, ColliderJoinsARigidBodyAddedLaterAndLeavesOneRemoved) {
    GameObject& parent = Object("parent", {0.f, 0.f});
    GameObject& child = Object("child", {1.f, 0.f}, 0, &parent.transform());
    CircleCollider2D& circle = Circle(child, 0.25f, true);
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);

    Rigidbody2D& rb = Body(parent, RigidbodyType2D::Kinematic);
    // The collider on the child is taken over as soon as the body wakes, without a step in
    // between.
    EXPECT_EQ(circle.attachedRigidbody(), &rb);
    rb.SetVelocity({0.f, 2.f});
    StepPhysics(50);
    // The child keeps its offset of 1 from the parent while the body carries both 2 units up.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.f, 2.f}, 0.05f).size(), 1u);

    scene().Destroy(rb);  // only the rigid body goes, at the end of the frame
    StepPhysics();
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    // The place is read from the transform because the body may still move the child during the
    // frame in which it is removed. The collider must stay in the world without a body.
    EXPECT_EQ(Physics2D::OverlapCircleAll(engine::ToVector2(child.transform().position()), 0.05f).size(), 1u);
}

TEST_F(Rigidbodies, ColliderTakenFromUnderItsBodyStopsFollowingIt) {
    GameObject& player = Object("player", {0.f, 0.f});
    Rigidbody2D& rb = Body(player, RigidbodyType2D::Kinematic);
    GameObject& weapon = Object("weapon", {0.f, 0.f}, 0, &player.transform());
    CircleCollider2D& circle = Circle(weapon, 0.25f, true);
    ASSERT_EQ(circle.attachedRigidbody(), &rb);
    weapon.transform().SetParent(nullptr);
    rb.SetVelocity({3.f, 0.f});
    StepPhysics(50);
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 0.05f).size(), 1u);
    // The player has no collider of its own, so anything found here would be the weapon still
    // following the body.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3.f, 0.f}, 0.05f).empty());
}

TEST_F(Rigidbodies, SceneReloadTakesEveryBodyWithItsObjects) {
    engine::SceneManager& scenes = harness.engine().sceneManager();
    // The builder makes the same three objects at each load, so the counts below can be compared
    // between loads.
    scenes.Register(0, "Arena", [this](engine::Scene&) {
        Mover("enemy", {0.f, 0.f}, RigidbodyType2D::Kinematic);
        Mover("bullet", {1.f, 0.f}, RigidbodyType2D::Dynamic);
        Box(Object("wall", {5.f, 0.f}), {1.f, 10.f});
    });
    Rigidbody2D& keeper = Mover("save store", {0.f, 9.f}, RigidbodyType2D::Static);
    // The keeper outlives the loads, so the checks also show that unloading a scene leaves bodies
    // outside it alone.
    scene().DontDestroyOnLoad(keeper.gameObject());
    ASSERT_TRUE(scenes.LoadSceneImmediately(0));
    StepPhysics(2);
    // Enemy, bullet and keeper have rigid bodies; the wall's bare collider counts as a fourth
    // body. Leftovers from an unloaded scene would raise this number with each reload.
    EXPECT_EQ(world().bodyCount(), 4);
    EXPECT_EQ(world().colliderCount(), 4);
    for (int load = 0; load < 3; ++load) {
        scenes.ReloadActiveScene();
        StepPhysics(2);
        EXPECT_EQ(world().bodyCount(), 4);
        EXPECT_EQ(world().colliderCount(), 4);
    }
    // The wall's near face at x = 4.5 and the keeper at y = 9 are out of reach, so a third hit
    // could only be a leftover collider.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 2.f).size(), 2u);  // this scene's enemy and bullet
}

}  // namespace
}  // namespace physics_test
