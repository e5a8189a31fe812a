/*
 * Checks the chain from a drag on the joystick to a moving player, then the camera that follows a
 * target. The steering tests build a SteeringRig, press and drag through its UI driver, step the
 * scene, and read the body's velocity, its position or the animator's state. The camera tests need
 * no player: they place a plain object as the target, step one frame and compare the camera's
 * position with a table of expected ones.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/player/CameraController.h"
#include "tests/game/player/SteeringRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The factor is 1 + stat / 100, so 50 gives 1.5 and -100 gives 0, a player that cannot move.
struct SpeedCase {
    float moveSpeedStat;
    float factor;  // of the base speed
};

TEST(PlayerController, VelocityIsTheMoveVectorTimesSpeedTimesTheStep) {
    const SpeedCase cases[] = {{0.f, 1.f}, {100.f, 2.f}, {-100.f, 0.f}, {50.f, 1.5f}};
    for (const SpeedCase& c : cases) {
        SteeringRig s(1.f, c.moveSpeedStat);
        EXPECT_FLOAT_EQ(s.controller->moveSpeed(), SteeringRig::kBaseMoveSpeed * c.factor);
        s.driver.PressAt(s.Centre());
        s.driver.MoveTo(s.Centre() + Vector2(-60.f, 80.f));  // a (-60, 80) move vector
        s.h.Step(3);                                         // physics steps with the stick held
        const Vector2 velocity = s.rig->velocity();
        // Velocity for one unit of the move vector. With a stat of 100 and a step of 0.02 it is 2
        // x 2 x 0.02 = 0.08, so the vector (-60, 80) must give (-4.8, 6.4).
        const float perUnit = SteeringRig::kBaseMoveSpeed * c.factor * engine::Time::fixedDeltaTime();
        EXPECT_NEAR(velocity.x, -60.f * perUnit, 1e-4f) << "MoveSpeed " << c.moveSpeedStat;
        EXPECT_NEAR(velocity.y, 80.f * perUnit, 1e-4f) << "MoveSpeed " << c.moveSpeedStat;
    }
}

TEST(PlayerController, ThePlayerWalksAndStopsAtTheNextStepAfterRelease) {
    SteeringRig s;
    s.driver.PressAt(s.Centre());
    // The drag goes far past the outline's radius of 128 units, so the move vector is capped there
    // instead of growing to 500.
    s.driver.MoveTo(s.Centre() + Vector2(500.f, 0.f));
    s.h.StepSeconds(1.f);
    // Full deflection: 128 x 2 x 0.02 = 5.12 units a second.
    const float walked = s.rig->transform().position().x;
    // One physics step covers 5.12 x 0.02, about 0.1 units, so the tolerance forgives roughly two
    // steps of starting delay.
    EXPECT_NEAR(walked, 5.12f, 0.2f);
    s.driver.Release();
    // The body takes its velocity from the joystick in physics steps, so the release shows up
    // after stepping, not at once.
    s.h.Step(3);
    EXPECT_EQ(s.rig->velocity(), Vector2(0.f));
    const float stoppedAt = s.rig->transform().position().x;
    s.h.StepSeconds(0.5f);
    // Exact equality is meant: even a small leftover velocity would drift the body during this
    // half second.
    EXPECT_EQ(s.rig->transform().position().x, stoppedAt);
}

TEST(PlayerAnimator, SwitchesBetweenIdleAndMoveWithTheBodysSpeed) {
    SteeringRig s;
    s.h.Step(2);
    EXPECT_EQ(s.animator->GetCurrentState(), "Idle");
    s.driver.PressAt(s.Centre());
    s.driver.MoveTo(s.Centre() + Vector2(0.f, 90.f));
    s.h.Step(3);
    EXPECT_EQ(s.animator->GetCurrentState(), "Move");
    s.driver.Release();
    s.h.Step(3);
    EXPECT_EQ(s.animator->GetCurrentState(), "Idle");
}

TEST(PlayerAnimator, APressWithoutDragLeavesThePlayerIdleWhereItStands) {
    SteeringRig s;
    // Starting away from the origin shows that the press neither moves the player nor puts it back
    // at zero.
    s.rig->transform().SetPosition(Vector3(1.f, 2.f, 0.f));
    s.driver.PressAt(s.Centre());
    s.h.Step(10);
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
    EXPECT_EQ(s.animator->GetCurrentState(), "Idle");
    EXPECT_EQ(engine::ToVector2(s.rig->transform().position()), Vector2(1.f, 2.f));
}

struct Follow {
    Vector2 target;
    Vector2 camera;
};

TEST(CameraController, FollowsWithinItsBoundsAlwaysAtDepthMinusTen) {
    // Each axis is clamped by itself: (-6.9, 40) keeps its x, which is inside 7, while y is cut to
    // 3. The (7, 3) case sits exactly on the bounds and passes through unchanged.
    const Follow cases[] = {
        {{0.f, 0.f}, {0.f, 0.f}},       {{3.f, -2.f}, {3.f, -2.f}}, {{10.f, 0.f}, {7.f, 0.f}},
        {{-10.f, -10.f}, {-7.f, -3.f}}, {{7.f, 3.f}, {7.f, 3.f}},   {{-6.9f, 40.f}, {-6.9f, 3.f}},
    };
    engine::testing::SceneHarness h;
    auto& target = h.scene().CreateGameObject("Target");
    auto& rig = h.scene().CreateGameObject("Camera Rig");
    // The rig starts at z 5 and the target stands at z 2, so a result of -10 can come from neither
    // of them.
    rig.transform().SetPosition(Vector3(0.f, 0.f, 5.f));
    auto& follow = rig.AddComponent<CameraController>();
    follow.target = target.transform();
    follow.minMaxXY = {7.f, 3.f};
    for (const Follow& c : cases) {
        target.transform().SetPosition(Vector3(c.target, 2.f));
        h.Step(1);
        EXPECT_EQ(rig.transform().position(), Vector3(c.camera, -10.f)) << c.target.x << ", " << c.target.y;
    }
}

TEST(CameraController, HeadroomLetsTheViewRiseOnlyAtTheTop) {
    const Follow cases[] = {
        {{0.f, 40.f}, {0.f, 5.f}},
        {{2.f, 4.5f}, {2.f, 4.5f}},
        {{0.f, -40.f}, {0.f, -3.f}},
        {{9.f, 9.f}, {7.f, 5.f}},
    };
    engine::testing::SceneHarness h;
    auto& target = h.scene().CreateGameObject("Target");
    auto& follow = h.scene().CreateGameObject("Camera Rig").AddComponent<CameraController>();
    follow.target = target.transform();
    follow.minMaxXY = {7.f, 3.f};
    // Headroom raises just the upper y limit, to 3 + 2 = 5. A target at y 4.5 is then followed
    // freely, while the lower limit stays at -3.
    follow.headroom = 2.f;
    for (const Follow& c : cases) {
        target.transform().SetPosition(Vector3(c.target, 0.f));
        h.Step(1);
        EXPECT_EQ(follow.transform().position(), Vector3(c.camera, -10.f))
            << c.target.x << ", " << c.target.y;
    }
}

TEST(CameraController, WithoutATargetWarnsEveryFrameAndStaysPut) {
    engine::testing::SceneHarness h;
    auto& rig = h.scene().CreateGameObject("Camera Rig");
    rig.transform().SetPosition(Vector3(1.f, 2.f, 3.f));
    rig.AddComponent<CameraController>().minMaxXY = {7.f, 3.f};
    h.Step(4);
    // Four steps give four messages. The z of 3 also survives, so the depth of -10 is not applied
    // without a target.
    EXPECT_EQ(h.logs().Count("No target has been specified... Komonnnn'''' "), 4);
    EXPECT_EQ(rig.transform().position(), Vector3(1.f, 2.f, 3.f));
}

}  // namespace
