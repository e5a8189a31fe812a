/*
 * Plays the real main scene through keys, drags and button clicks, and checks what the player, its
 * health display and the camera do together. SetUp loads the scene, steps it and begins a run, so
 * the tests start with a live player and an active game screen. Input is shared static state,
 * which is why it is reset on both sides of a test. The helpers look up the player and the main
 * camera afresh at each call instead of storing pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatsManager.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The real main scene in a run: Play, then Start.
struct PlayerScene : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    void SetUp() override {
        engine::Input::Reset();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test
        // dereferences a player from a scene that did not load.
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
        ASSERT_TRUE(MainSceneStart::BeginRun(driver));
    }
    void TearDown() override { engine::Input::Reset(); }

    Player& player() const { return *Player::instance; }
    Vector3 CameraPosition() const { return engine::Camera::main()->transform().position(); }
    // The key counts as held for the whole stretch of steps. It is let go without a further step,
    // so the next Hold continues from where the player stands with no idle frame between.
    void Hold(engine::Key key, float seconds) {
        engine::Input::SetKey(key, true);
        h.StepSeconds(seconds);
        engine::Input::SetKey(key, false);
    }
};

TEST_F(PlayerScene, StartsAtFullHealthOnTheBarAndText) {
    const auto* health = player().GetComponent<PlayerHealth>();
    // Without this check, a health and a maximum that were both zero would pass the comparison
    // below.
    ASSERT_GT(health->maxHealth(), 0.f);
    EXPECT_EQ(health->health(), health->maxHealth());
    EXPECT_FLOAT_EQ(health->healthSlider->value(), 1.f);
    const std::string full = PlayerHealth::FormatHealth(health->maxHealth(), health->maxHealth());
    EXPECT_EQ(health->healthText->text, full);
    EXPECT_NE(engine::UiAutomation::FindActiveObject(h.scene(), "HealthBar"), nullptr);
}

TEST_F(PlayerScene, KeysWalkThePlayerToTheWallsAndTheCameraStopsAtItsBounds) {
    // One leg of a continuous walk. A zero in cameraAtBound means that axis is not checked,
    // because the player has not reached a wall on it yet.
    struct Walk {
        engine::Key key;
        float seconds;
        Vector2 cameraAtBound;  // the camera's x, y once the player is at that wall
    };
    const Vector2 b = PlayerBuilder::kCameraBounds;
    // At the top the view rises past the bound, showing the wall band under the top bars.
    const float top = b.y + PlayerBuilder::kCameraHeadroom;
    // Long enough to cross the arena at full speed, short enough to stay in the first wave.
    const Walk walks[] = {{engine::Key::D, 4.f, {b.x, 0.f}},
                          {engine::Key::W, 2.5f, {b.x, top}},
                          {engine::Key::A, 7.5f, {-b.x, top}},
                          {engine::Key::S, 4.f, {-b.x, -b.y}}};
    // Enemies of the wave must not end the walk: 1000 armor takes no damage.
    player().GetComponent<PlayerStatsManager>()->AddPlayerStat(Stat::Armor, 1000.f);
    for (const Walk& walk : walks) {
        Hold(walk.key, walk.seconds);
        const Vector2 centre = player().GetCenter();
        EXPECT_LT(std::abs(centre.x), 18.f) << "inside the arena";
        EXPECT_LT(std::abs(centre.y), 9.f) << "inside the arena";
        const Vector3 camera = CameraPosition();
        // During the first leg y is still free, so comparing the camera with 0 there would test
        // nothing about the bounds.
        if (walk.cameraAtBound.x != 0.f) {
            EXPECT_FLOAT_EQ(camera.x, walk.cameraAtBound.x);
        }
        if (walk.cameraAtBound.y != 0.f) {
            EXPECT_FLOAT_EQ(camera.y, walk.cameraAtBound.y);
        }
        EXPECT_FLOAT_EQ(camera.z, -10.f);
    }
    // Left at the bottom-left: beyond the camera's bound on both axes.
    EXPECT_LT(player().GetCenter().x, -PlayerBuilder::kCameraBounds.x - 5.f);
}

TEST_F(PlayerScene, ADragOnTheGameScreenSteersAndTurnsThePlayer) {
    const Vector2 start = player().GetCenter();
    auto* visual = player().transform().Find("Character");
    ASSERT_NE(visual, nullptr);
    // The press sets where the stick is centred, and the move 100 pixels to the left then becomes
    // the steering direction.
    driver.PressAt({640.f, 200.f});
    driver.MoveTo({540.f, 200.f});
    h.StepSeconds(1.f);
    EXPECT_LT(player().GetCenter().x, start.x - 2.f);
    EXPECT_EQ(visual->localEulerAngles().y, 0.f) << "faces left";
    EXPECT_NE(engine::UiAutomation::FindActiveObject(h.scene(), "JoystickOutline"), nullptr);
    driver.Release();
    // The outline is active just while the pointer is down, so the search for active objects no
    // longer finds it.
    EXPECT_EQ(engine::UiAutomation::FindActiveObject(h.scene(), "JoystickOutline"), nullptr);
    // Releasing the stick gives no new direction, and the facing must not fall back to a default.
    EXPECT_EQ(visual->localEulerAngles().y, 0.f) << "keeps facing left";
}

TEST_F(PlayerScene, ThePauseButtonStillTakesItsPressOverTheJoystickZone) {
    ASSERT_TRUE(driver.ClickButton("PauseButton"));
    // The joystick zone also listens for presses on this screen. A time scale of 0 proves that the
    // press reached the button.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    ASSERT_TRUE(driver.ClickButton("ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(PlayerScene, ThePlayerShowsTheDefaultCharactersPictureAndHasItsPickupCircle) {
    ASSERT_TRUE(player().playerRenderer);
    EXPECT_FALSE(player().playerRenderer->sprite.empty());
    auto* pickup = player().transform().Find("PickupCircle");
    ASSERT_NE(pickup, nullptr);
    auto* circle = pickup->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    // A trigger reports overlaps without pushing bodies apart, so the pickup range does not block
    // movement.
    EXPECT_TRUE(circle->isTrigger());
    // The circle sits on a child object without taking a body of its own: it belongs to the
    // player's rigid body and moves with it.
    EXPECT_EQ(circle->attachedRigidbody(), player().GetComponent<engine::Rigidbody2D>());
}

}  // namespace
