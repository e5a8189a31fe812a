/*
 * Checks what a shot sets off besides the bullet: the swing of the camera and the pulse of the
 * device. The tests raise the static RangeWeapon::onBulletShot themselves, with no weapon in the
 * scene, and then read the camera's local position or the pulse counter. Each component gets one
 * step after it is added and before the first shot.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/SceneHarness.h"
#include "engine/tween/Tween.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/HapticFeedback.h"
#include "game/menu/SettingsManager.h"
#include "game/weapons/RangeWeapon.h"

namespace {

using engine::Vector3;

// A camera under its rig with a shake of the given size, past its first frame.
struct Shaking : ::testing::Test {
    static constexpr float kDuration = 0.2f;
    engine::testing::SceneHarness h;
    engine::GameObject* rig = nullptr;
    CameraShake* shake = nullptr;

    // The rig stands away from the origin, so a shake that wrote world instead of local positions
    // would show. Size and duration are set before the first step.
    void Make(float magnitude) {
        rig = &h.scene().CreateGameObject("Camera Rig");
        rig->transform().SetPosition(Vector3(3.f, 2.f, -10.f));
        auto& camera = h.scene().CreateGameObject("Main Camera", &rig->transform());
        shake = &camera.AddComponent<CameraShake>();
        shake->shakeMagnitude = magnitude;
        shake->shakeDuration = kDuration;
        h.Step();
    }
    // The offset from the rig: rest is (0, 0, 0), so its length is the size of the swing.
    Vector3 Local() const { return shake->transform().localPosition(); }
};

TEST_F(Shaking, AShotSwingsTheCameraInTheScreenPlaneAndBackToRest) {
    Make(0.5f);
    RangeWeapon::onBulletShot.Invoke();
    float farthest = 0.f;
    // Ten frames of 1/60 s are about 0.17 s, less than the 0.2 s of the shake, so these samples
    // are taken while it runs.
    for (int frame = 0; frame < 10; ++frame) {
        h.Step();
        EXPECT_FLOAT_EQ(Local().z, 0.f);
        farthest = std::max(farthest, glm::length(Local()));
    }
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);
    h.StepSeconds(kDuration);
    EXPECT_EQ(Local(), Vector3(0.f));
    EXPECT_EQ(rig->transform().position(), Vector3(3.f, 2.f, -10.f)) << "the rig never moves";
}

TEST_F(Shaking, EveryShotRestartsTheShakeFromRest) {
    Make(0.5f);
    RangeWeapon::onBulletShot.Invoke();
    h.Step(4);
    // The camera has to be off its rest here, or the checks for a return to zero below would prove
    // nothing.
    ASSERT_NE(Local(), Vector3(0.f));
    // Two shots in one frame: each starts from (0, 0, 0), and only one shake runs on.
    RangeWeapon::onBulletShot.Invoke();
    // No step lies between the shot and this check, so the reset has to happen inside Invoke and
    // not on the next frame.
    EXPECT_EQ(Local(), Vector3(0.f));
    RangeWeapon::onBulletShot.Invoke();
    EXPECT_EQ(Local(), Vector3(0.f));
    h.StepSeconds(kDuration + 0.02f);
    EXPECT_EQ(Local(), Vector3(0.f));
    EXPECT_FALSE(engine::tween::IsTweening(shake->gameObject()));

    // Rapid fire never drifts away: a shot every three frames for a second.
    for (int shot = 0; shot < 20; ++shot) {
        // Three frames are 0.05 s, so each shot cuts off a shake with about 0.15 s left. If a
        // shake took the current offset as its rest, the offsets could add up past 0.5.
        RangeWeapon::onBulletShot.Invoke();
        h.Step(3);
        EXPECT_LE(glm::length(Local()), 0.5f + 1e-4f);
    }
    h.StepSeconds(kDuration + 0.02f);
    EXPECT_EQ(Local(), Vector3(0.f));
}

TEST_F(Shaking, AShakeOfMagnitudeZeroStaysAtRest) {
    Make(0.f);
    RangeWeapon::onBulletShot.Invoke();
    for (int frame = 0; frame < 15; ++frame) {
        h.Step();
        EXPECT_EQ(Local(), Vector3(0.f));
    }
}

TEST(HapticFeedbackTest, EveryShotPulsesUnlessVibrationIsSwitchedOff) {
    struct Case {
        const char* what;
        int stored;  // -1: no preference stored
        int pulses;
    };
    const Case cases[] = {
        {"first start: the switch shows ON", -1, 2},
        {"switched back ON (0)", 0, 2},
        {"switched OFF (1)", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::SceneHarness h;
        if (c.stored >= 0) engine::PlayerPrefs::SetInt(SettingsManager::vibrateKey, c.stored);
        h.scene().CreateGameObject("HapticFeedback").AddComponent<HapticFeedback>();
        h.Step();
        // The counter is static, so without this reset the pulses of the case before could count
        // in this one.
        engine::Haptics::ResetPulseCount();
        RangeWeapon::onBulletShot.Invoke();
        RangeWeapon::onBulletShot.Invoke();
        EXPECT_EQ(engine::Haptics::PulseCount(), c.pulses);
    }
}

TEST(HapticFeedbackTest, TheSwitchTakesEffectOnTheNextShot) {
    engine::testing::SceneHarness h;
    h.scene().CreateGameObject("HapticFeedback").AddComponent<HapticFeedback>();
    h.Step();
    engine::Haptics::ResetPulseCount();
    // The preference changes with no step before the shot, so a value read once at the start, or
    // once a frame, would fail here.
    engine::PlayerPrefs::SetInt(SettingsManager::vibrateKey, 1);
    RangeWeapon::onBulletShot.Invoke();
    EXPECT_EQ(engine::Haptics::PulseCount(), 0);
    engine::PlayerPrefs::SetInt(SettingsManager::vibrateKey, 0);
    RangeWeapon::onBulletShot.Invoke();
    EXPECT_EQ(engine::Haptics::PulseCount(), 1);
}

}  // namespace
