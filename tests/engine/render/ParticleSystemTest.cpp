// ParticleSystem: bursts and emission, lifetimes in scaled time, motion, colour and size
// over life, the destroy-when-done stop action, JSON settings, and the dots on screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OffscreenFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

// Drives ParticleSystem through a scene harness and checks the counts, velocities, colours and
// pixels that come out. Make builds a system on an inactive object and activates it once it is set
// up, then Run or Step moves the scene on in steps of 0.02 s. The seed is fixed, so the tests that
// accept a range still see the same particles on each run. The JSON test calls ReadJson directly
// on a component, and the last test draws real dots through the offscreen fixture, with the same
// order of setup before activation.
constexpr float kParticleDt = 1.f / 50.f;

class Particles : public ::testing::Test {
protected:
    // A system configured by setup before it is enabled (so before its first play).
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setup, Vector3 position = Vector3(0.f)) {
        auto& object = h.scene().CreateGameObject("Burst");
        // The object has to be inactive before AddComponent, because activation starts the first
        // play and emits the burst. Added to an active object, the system would burst with its
        // default settings.
        object.SetActive(false);
        // The position is set before activation too, since the burst starts from wherever the
        // object stands at that moment.
        object.transform().SetPosition(position);
        auto& system = object.AddComponent<ParticleSystem>();
        // Set before setup runs, so a test can still choose another seed.
        system.randomSeed = 7;
        setup(system);
        object.SetActive(true);
        return system;
    }
    void Run(float seconds) { h.StepSeconds(seconds, kParticleDt); }

    engine::testing::SceneHarness h;
};

TEST_F(Particles, BurstAtPlayThenEveryParticleDiesWithinItsLifetime) {
    auto& system = Make([](ParticleSystem& p) {
        p.burstCount = 25;
        p.startLifetime = {0.5f, 1.f};
    });
    // No time has passed yet: the burst must come out during activation itself, not on the next
    // step.
    EXPECT_EQ(system.particleCount(), 25);
    Run(0.4f);
    EXPECT_EQ(system.particleCount(), 25) << "none lives shorter than 0.5 s";
    // Now 0.8 s in, inside the 0.5 to 1 s range of lifetimes, so some particles must be gone and
    // some still alive.
    Run(0.4f);
    EXPECT_GT(system.particleCount(), 0);
    EXPECT_LT(system.particleCount(), 25);
    // At 1.1 s in total even a particle given the longest life, 1 s, is over.
    Run(0.3f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(Particles, StopActionDestroyRemovesTheObjectOnlyWhenAllHaveDied) {
    // A Ref turns false once its object is destroyed, so the test can ask about it afterwards. A
    // plain reference would dangle.
    engine::Ref<ParticleSystem> system = &Make([](ParticleSystem& p) {
        p.burstCount = 10;
        p.startLifetime = {0.6f, 0.6f};
        p.duration = 0.2f;
        p.stopAction = ParticleSystem::StopAction::Destroy;
    });
    engine::Time::SetTimeScale(0.f);  // a pause holds the particles and the object
    Run(2.f);
    engine::Time::SetTimeScale(1.f);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->particleCount(), 10);
    // Emission ended at 0.2 s, yet the object must still be there at 0.5 s: the end of the
    // duration alone does not trigger the stop action.
    Run(0.5f);
    ASSERT_TRUE(system) << "the particles live 0.6 s";
    Run(0.2f);
    EXPECT_FALSE(system) << "the object is destroyed at the end of the frame its last particle died";
}

TEST_F(Particles, StopActionWaitsForEmissionToEnd) {
    struct Case {
        ParticleSystem::StopAction action;
        bool alive, active;
    };
    // The flags are what is expected after the stop action: whether the object still exists, and
    // whether it is active itself.
    const Case cases[] = {{ParticleSystem::StopAction::None, true, true},
                          {ParticleSystem::StopAction::Disable, true, false},
                          {ParticleSystem::StopAction::Destroy, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        engine::Ref<ParticleSystem> system = &Make([&](ParticleSystem& p) {
            p.burstCount = 0;
            p.emissionRate = 20.f;
            p.duration = 1.f;
            p.startLifetime = {0.1f, 0.1f};
            p.stopAction = c.action;
        });
        Run(0.9f);
        ASSERT_TRUE(system) << "still emitting";
        EXPECT_TRUE(system->isEmitting());
        // At 1.2 s the emission has been over since 1 s, and a particle emitted at the very end
        // died by about 1.1 s, so the stop action is due.
        Run(0.3f);
        EXPECT_EQ(static_cast<bool>(system), c.alive);
        // In the Destroy case there is no object left to ask.
        if (system) {
            EXPECT_EQ(system->gameObject().activeSelf(), c.active);
        }
    }
}

TEST_F(Particles, EmissionRateAddsParticlesOverTheDurationAndLoopsRepeat) {
    auto& once = Make([](ParticleSystem& p) {
        p.burstCount = 2;
        p.emissionRate = 10.f;
        p.duration = 1.f;
        // Lives of 5 s outlast the 3 s this test runs, so the particle count equals the number
        // emitted so far.
        p.startLifetime = {5.f, 5.f};
    });
    auto& looping = Make([](ParticleSystem& p) {
        p.burstCount = 3;
        p.duration = 0.5f;
        p.loop = true;
        p.startLifetime = {5.f, 5.f};
    });
    Run(2.f);
    EXPECT_EQ(once.particleCount(), 12);        // the burst and ten more over one second
    EXPECT_EQ(looping.particleCount(), 3 * 5);  // a burst at 0, 0.5, 1, 1.5 and 2 s
    EXPECT_TRUE(looping.isEmitting());
    // Stop ends the emission but leaves the living particles alone. Without it, the next second
    // would bring two more bursts and a count of 21.
    looping.Stop();
    Run(1.f);
    EXPECT_EQ(looping.particleCount(), 15);
}

TEST_F(Particles, ParticlesLeaveAlongTheConeAndFallWithGravity) {
    auto& system = Make(
        [](ParticleSystem& p) {
            p.burstCount = 40;
            p.startSpeed = {2.f, 4.f};
            p.direction = {1.f, 0.f};
            // With no spread each particle leaves exactly along +x, so only the speed differs and
            // gravity alone gives a vertical velocity.
            p.spreadAngle = 0.f;
            p.startLifetime = {3.f, 3.f};
            p.gravity = {0.f, -10.f};
        },
        Vector3(1.f, 2.f, 0.f));
    Run(0.5f);
    for (const auto& p : system.particles()) {
        // After 0.5 s at 2 to 4 units per second, x lies between 2 and 3. The positions are in
        // world space, as they include the object's own x of 1.
        EXPECT_GE(p.position.x, 1.f + 2.f * 0.5f - 1e-3f);
        EXPECT_LE(p.position.x, 1.f + 4.f * 0.5f + 1e-3f);
        // Gravity of -10 over 0.5 s gives -5, the same for any starting speed.
        EXPECT_NEAR(p.velocity.y, -5.f, 1e-3f);
        EXPECT_LT(p.position.y,
                  2.f - 1.f);  // fallen at least 1.25 units (discrete steps) below the start
    }
}

TEST_F(Particles, SpreadStaysInsideItsConeAndShapeRadius) {
    auto& system = Make([](ParticleSystem& p) {
        p.burstCount = 200;
        p.startSpeed = {1.f, 1.f};
        p.direction = {0.f, 1.f};
        // The angle spans the whole cone, so 90 means up to 45 degrees to either side of the
        // direction.
        p.spreadAngle = 90.f;
        p.shapeRadius = 0.5f;
    });
    for (const auto& p : system.particles()) {
        // The object stands at the origin and no step has run, so this length is the distance from
        // the centre of the shape at birth.
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-4f);
        // The speed is 1, so velocity.y is the cosine of the angle from straight up, and must be
        // at least cos 45, about 0.707.
        EXPECT_GE(p.velocity.y, std::cos(glm::radians(45.f)) - 1e-4f) << "inside 45 degrees of straight up";
    }
}

TEST_F(Particles, ColourAndSizeBlendOverEachLife) {
    auto& system = Make([](ParticleSystem& p) {
        p.burstCount = 1;
        p.startLifetime = {1.f, 1.f};
        p.startSize = {0.4f, 0.4f};
        p.endSizeFactor = 0.f;
        p.startColor = engine::Color(1.f, 0.f, 0.f, 1.f);
        p.endColor = engine::Color(0.f, 0.f, 1.f, 0.f);
    });
    h.Step(25, kParticleDt);  // half a life
    ASSERT_EQ(system.particleCount(), 1);
    const auto& particle = system.particles().front();
    // Halfway from opaque red to transparent blue is (0.5, 0, 0.5, 0.5): alpha blends along with
    // the colour.
    const engine::Color c = system.ColorAt(particle);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    // The size factor falls from 1 to 0, so at half a life 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(system.SizeAt(particle), 0.2f, 1e-4f);
}

TEST_F(Particles, MaxParticlesCapsEveryEmission) {
    auto& system = Make([](ParticleSystem& p) {
        p.burstCount = 50;
        p.maxParticles = 20;
        p.startLifetime = {5.f, 5.f};
    });
    // The burst of 50 was already cut to 20, so the pool is full and a direct Emit must add
    // nothing.
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 20);
}

TEST_F(Particles, SameSeedThrowsTheSameParticles) {
    const auto setup = [](ParticleSystem& p) { p.burstCount = 5; };
    auto& a = Make(setup);
    auto& b = Make(setup);
    // Make gives both systems seed 7. The velocities are compared exactly, so creating the first
    // system must not disturb the numbers the second one draws.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST(ParticleJson, ReadsTheAuthoredFieldsAndNamesBadOnes) {
    engine::testing::SceneHarness h;
    auto& system = h.scene().CreateGameObject("Fx").AddComponent<ParticleSystem>();
    std::string error;
    // A range can be written as a pair or as a single number, as startSpeed and startLifetime
    // show.
    ASSERT_TRUE(system.ReadJson(nlohmann::json::parse(R"({
        "burstCount": 12, "startSpeed": [1, 2], "startLifetime": 0.5, "gravity": [0, -3],
        "startColor": "#FF000080", "stopAction": "Destroy", "sortingLayerName": "Effects", "sortingOrder": 4})"),
                                error))
        << error;
    EXPECT_EQ(system.burstCount, 12);
    EXPECT_FLOAT_EQ(system.startSpeed.max, 2.f);
    EXPECT_FLOAT_EQ(system.startLifetime.min, 0.5f);
    EXPECT_EQ(system.gravity, Vector2(0.f, -3.f));
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(system.startColor.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(system.stopAction, ParticleSystem::StopAction::Destroy);
    EXPECT_EQ(system.sortingLayerName, "Effects");
    EXPECT_EQ(system.sortingOrder, 4);

    struct Case {
        const char* json;
        const char* error;
    };
    // Each entry has a single bad field, and the whole message is compared, so rewording an error
    // in ReadJson means changing it here too.
    const Case cases[] = {
        {R"({"burst": 3})", "burst: unknown field"},
        {R"({"startSpeed": [3, 1]})", "startSpeed: min must not exceed max"},
        {R"({"gravity": 9.8})", "gravity: must be [x, y]"},
        {R"({"stopAction": "Explode"})", "stopAction: must be None, Disable or Destroy"},
        {R"({"endColor": "blue"})", "endColor: must be #RRGGBB or #RRGGBBAA"},
        {R"({"burstCount": -1})", "burstCount: must be at least 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(system.ReadJson(nlohmann::json::parse(c.json), error));
        EXPECT_EQ(error, c.error);
    }
}

class ParticlesOnScreen : public rendertest::OffscreenFixture {};

TEST_F(ParticlesOnScreen, DotsAreDrawnInTheirColourWhereTheyAre) {
    OpenOffscreen(100, 100);
    AddCamera(5.f, engine::Color::black());
    auto& object = scene().CreateGameObject("Sparks");
    object.SetActive(false);
    object.transform().SetPosition(Vector3(2.f, 0.f, 0.f));  // pixel (70, 50)
    auto& system = object.AddComponent<ParticleSystem>();
    system.burstCount = 5;
    system.startSpeed = {0.f, 0.f};
    system.startSize = {2.f, 2.f};  // 20 pixels across
    // Equal start and end colours keep the dots green whatever their age.
    system.startColor = system.endColor = engine::Color(0.f, 1.f, 0.f, 1.f);
    object.SetActive(true);
    Capture();
    EXPECT_TRUE(At(70, 50).Near({0, 255, 0})) << At(70, 50);
    // This pixel is 8 left of and 8 above the centre, about 11.3 away: outside the radius of 10
    // but inside the 20 x 20 square around the dot. A square dot would fail here. The wide
    // tolerance allows for a soft edge.
    EXPECT_TRUE(At(62, 42).Near({0, 0, 0}, 40)) << "the dot is round: " << At(62, 42);
    EXPECT_TRUE(At(30, 50).Near({0, 0, 0})) << At(30, 50);
}

}  // namespace
