/*
 * Steers a joystick by pointer, keys and gamepad stick and checks its move vector, whether the
 * stick is shown and which way the visual faces. A drag in screen pixels becomes a vector of at
 * most 128 canvas units, while keys and a tilted stick give that full length in their direction.
 * The facing follows the knob one frame late, so the tests that check it run at least one more
 * frame after the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/ui/Input.h"
#include "tests/game/player/SteeringRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct Deflection {
    float canvasScale;
    float moveFactor;     // canvas units of deflection per screen pixel of drag
    float dragReference;  // how far right the pointer moves, in reference units
    float expected;       // move vector length in canvas units
};

TEST(MobileJoystick, DeflectionFollowsTheMoveFactorAndIsCappedAtHalfTheOutlineWidth) {
    // The move vector is the drag in screen pixels times moveFactor, capped at 128 canvas units.
    const Deflection cases[] = {
        {1.f, 1.f, 50.f, 50.f},    {1.f, 1.f, 128.f, 128.f},    {1.f, 1.f, 1000.f, 128.f},
        {2.f, 1.f, 25.f, 50.f},    {2.f, 1.f, 64.f, 128.f},     {2.f, 1.f, 1000.f, 128.f},
        {1.f, 0.5f, 100.f, 50.f},  {1.f, 2.5f, 40.f, 100.f},    {1.f, 2.5f, 60.f, 128.f},
        {2.f, 0.5f, 100.f, 100.f}, {2.f, 0.25f, 1000.f, 128.f},
    };
    for (const Deflection& c : cases) {
        SteeringRig s(c.canvasScale);
        s.joystick->moveFactor = c.moveFactor;
        s.driver.PressAt(s.Centre());
        // At scale 2 a drag of 100 reference units is 200 screen pixels, which factor 0.5 turns
        // into 100 canvas units. A drag of 1000 with factor 0.25 would give 500 and is cut to 128.
        s.driver.MoveTo(s.Centre() + s.Screen({c.dragReference, 0.f}));
        const Vector3 move = s.joystick->GetMoveVector();
        EXPECT_NEAR(move.x, c.expected, 1e-3f)
            << "scale " << c.canvasScale << ", factor " << c.moveFactor << ", drag " << c.dragReference;
        EXPECT_NEAR(move.y, 0.f, 1e-3f);
        // The knob sits at press + deflection on screen: at the cap, on the outline's edge.
        const Vector2 knob = engine::ToVector2(s.knob->position());
        // Canvas units times the scale are screen pixels, so at scale 2 the cap of 128 puts the
        // knob 256 pixels from the press.
        EXPECT_NEAR(knob.x, s.Centre().x + c.expected * c.canvasScale, 1e-2f)
            << "scale " << c.canvasScale << ", factor " << c.moveFactor;
        EXPECT_NEAR(knob.y, s.Centre().y, 1e-2f);
    }
}

TEST(MobileJoystick, TheMoveVectorPointsAlongTheDrag) {
    SteeringRig s;
    s.driver.PressAt({400.f, 300.f});
    // The drag of 30 and 40 pixels is 50 long, below the cap of 128, so both components come back
    // unscaled.
    s.driver.MoveTo({400.f - 30.f, 300.f + 40.f});
    const Vector3 move = s.joystick->GetMoveVector();
    EXPECT_NEAR(move.x, -30.f, 1e-3f);
    EXPECT_NEAR(move.y, 40.f, 1e-3f);
    EXPECT_EQ(move.z, 0.f);
}

TEST(MobileJoystick, StartsHiddenShowsAtThePressAndHidesOnRelease) {
    SteeringRig s;
    EXPECT_FALSE(s.outline->gameObject().activeSelf());
    EXPECT_FALSE(s.joystick->canControl());

    s.driver.PressAt({300.f, 200.f});
    EXPECT_TRUE(s.outline->gameObject().activeSelf());
    EXPECT_TRUE(s.joystick->canControl());
    // The outline moves to the press point, and the drag that follows is measured from there: 350
    // - 300 gives 50.
    EXPECT_EQ(engine::ToVector2(s.outline->position()), Vector2(300.f, 200.f));
    s.driver.MoveTo({350.f, 200.f});
    EXPECT_NEAR(s.joystick->GetMoveVector().x, 50.f, 1e-3f);

    s.driver.Release();
    EXPECT_FALSE(s.outline->gameObject().activeSelf());
    EXPECT_FALSE(s.joystick->canControl());
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
}

// The callback comes without a release in between, so the 80 pixels dragged so far have to be
// forgotten: the outline jumps to the pointer and the vector starts again from zero.
TEST(MobileJoystick, ASecondPressRestartsSteeringAtTheNewPoint) {
    SteeringRig s;
    s.driver.PressAt({300.f, 200.f});
    s.driver.MoveTo({380.f, 200.f});
    s.joystick->ClickedOnJoystickZoneCallback();  // the pointer is at (380, 200) now
    s.driver.Frame();
    EXPECT_EQ(engine::ToVector2(s.outline->position()), Vector2(380.f, 200.f));
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
}

TEST(MobileJoystick, DisablingHidesTheStick) {
    SteeringRig s;
    s.driver.PressAt({300.f, 200.f});
    s.driver.MoveTo({380.f, 200.f});
    // Comes in the middle of a drag, with no release and no further frame, so the call itself has
    // to reset the outline, the control flag and the vector.
    s.joystick->SetEnabled(false);
    EXPECT_FALSE(s.outline->gameObject().activeSelf());
    EXPECT_FALSE(s.joystick->canControl());
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
}

// The facing is a turn around y, 0 for left and 180 for right.
struct Facing {
    float dragX;  // screen pixels from the press
    float facingY;
};

TEST(MobileJoystick, FacesLeftWhenSteeringLeftElseRightAndKeepsItAfterRelease) {
    const Facing cases[] = {{-80.f, 0.f}, {-1.f, 0.f}, {80.f, 180.f}, {0.f, 180.f}};
    for (const Facing& c : cases) {
        SteeringRig s;
        s.visual->SetLocalEulerAngles(Vector3(0.f, 90.f, 0.f));  // neither side yet
        s.driver.PressAt({600.f, 300.f});
        // The drag also goes 25 pixels up, so the case with dragX 0 still deflects the stick and
        // has to settle on a side.
        s.driver.MoveTo({600.f + c.dragX, 300.f + 25.f});
        s.driver.Frame();  // the facing reads the knob the frame after it moved
        EXPECT_EQ(s.FacingY(), c.facingY) << "drag " << c.dragX;
        s.driver.Release();
        // The vector is back at zero now. Deciding the side again from it would turn a player who
        // faces left to the right, as a sideways drag of 0 counts as right.
        s.driver.Frame();
        EXPECT_EQ(s.FacingY(), c.facingY) << "after release, drag " << c.dragX;
    }
}

TEST(MobileJoystick, FacingKeepsTheOtherRotationAngles) {
    SteeringRig s;
    // The 15 degrees around z have to survive the turn around y.
    s.visual->SetLocalEulerAngles(Vector3(0.f, 0.f, 15.f));
    s.driver.PressAt({600.f, 300.f});
    s.driver.MoveTo({700.f, 300.f});
    s.driver.Frame();
    EXPECT_EQ(s.visual->localEulerAngles(), Vector3(0.f, 180.f, 15.f));
}

// What a key or stick gives, next to the drag that deflects the stick fully that way.
struct DirectSteer {
    std::vector<engine::Key> keys;
    Vector2 stick;  // left stick tilt (0, 0: not used)
    Vector2 drag;   // a drag far beyond the outline in the same direction
};

TEST(MobileJoystick, KeysAndTheStickSteerLikeAFullDeflection) {
    using engine::Key;
    // The length is full, not each axis: S and A together give about -90.5 on both axes, and the
    // tilt (0.3, -0.9) gives about (40.5, -121.4).
    const DirectSteer cases[] = {
        {{Key::D}, {}, {1000.f, 0.f}},
        {{Key::Left}, {}, {-1000.f, 0.f}},
        {{Key::W}, {}, {0.f, 1000.f}},
        {{Key::S, Key::A}, {}, {-1000.f, -1000.f}},
        {{Key::Up, Key::Right}, {}, {1000.f, 1000.f}},
        {{}, {-0.5f, 0.f}, {-1000.f, 0.f}},  // half a tilt is still a full deflection
        {{}, {0.3f, -0.9f}, {300.f, -900.f}},
    };
    for (const float scale : {1.f, 2.f}) {
        for (const DirectSteer& c : cases) {
            Vector3 expected;
            float expectedFacing = 0.f;
            {
                // Input is static, so this rig goes out of scope before the one for the keys is
                // built and the two do not overlap.
                SteeringRig byPointer(scale);
                byPointer.driver.PressAt(byPointer.Centre());
                byPointer.driver.MoveTo(byPointer.Centre() + c.drag);
                byPointer.driver.Frame();
                expected = byPointer.joystick->GetMoveVector();
                expectedFacing = byPointer.FacingY();
            }
            SteeringRig byKeys(scale);
            // Starts on neither side, so that the keys have to turn the visual and no case passes
            // on its starting angle.
            byKeys.visual->SetLocalEulerAngles(Vector3(0.f, 90.f, 0.f));
            for (const Key key : c.keys) engine::Input::SetKey(key, true);
            // A stick of exactly zero marks a case played with keys alone, for which no gamepad is
            // connected.
            if (c.stick != Vector2(0.f)) {
                engine::Input::SetGamepadConnected(true);
                engine::Input::SetGamepadAxis(engine::GamepadAxis::LeftX, c.stick.x);
                engine::Input::SetGamepadAxis(engine::GamepadAxis::LeftY, c.stick.y);
            }
            // Two frames are needed: the first moves the knob, the second turns the visual by it.
            byKeys.driver.Frame();
            byKeys.driver.Frame();
            const Vector3 got = byKeys.joystick->GetMoveVector();
            const std::string label = "drag " + std::to_string(c.drag.x) + ", " + std::to_string(c.drag.y) +
                                      " at scale " + std::to_string(scale);
            // Guards the comparison: if the drag fell short of the cap, matching it would not show
            // a full deflection.
            ASSERT_NEAR(glm::length(expected), 128.f, 1e-3f) << "the drag deflects fully, " << label;
            EXPECT_NEAR(got.x, expected.x, 1e-3f) << label;
            EXPECT_NEAR(got.y, expected.y, 1e-3f) << label;
            EXPECT_EQ(byKeys.FacingY(), expectedFacing) << label;
            EXPECT_FALSE(byKeys.outline->gameObject().activeSelf()) << "keys do not show the stick";
        }
    }
}

TEST(MobileJoystick, LettingGoOfTheKeysStopsButKeepsTheFacing) {
    SteeringRig s;
    engine::Input::SetKey(engine::Key::A, true);
    s.driver.Frame();
    s.driver.Frame();
    EXPECT_EQ(s.FacingY(), 0.f);
    engine::Input::SetKey(engine::Key::A, false);
    s.driver.Frame();
    s.driver.Frame();
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
    EXPECT_EQ(s.FacingY(), 0.f);
}

TEST(MobileJoystick, ACentredStickDoesNotSteer) {
    SteeringRig s;
    engine::Input::SetGamepadConnected(true);
    // A tilt of 0.1 on both axes, about 0.14 long, counts as none, whereas the 0.5 tried above
    // steers fully.
    engine::Input::SetGamepadAxis(engine::GamepadAxis::LeftX, 0.1f);
    engine::Input::SetGamepadAxis(engine::GamepadAxis::LeftY, -0.1f);
    s.driver.Frame();
    EXPECT_EQ(s.joystick->GetMoveVector(), Vector3(0.f));
}

// The key asks for right and the drag goes 40 pixels left. The result is exactly the drag, so the
// key neither replaces it nor adds to it.
TEST(MobileJoystick, ThePointerWinsOverTheKeysWhileItSteers) {
    SteeringRig s;
    engine::Input::SetKey(engine::Key::D, true);
    s.driver.PressAt({600.f, 300.f});
    s.driver.MoveTo({560.f, 300.f});
    EXPECT_NEAR(s.joystick->GetMoveVector().x, -40.f, 1e-3f);
}

}  // namespace
