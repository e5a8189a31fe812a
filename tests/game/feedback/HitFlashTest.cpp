// The hit flash sleeps out of the Update pass between hits. Here it runs beside the flash it
// stands for, one that stays in the pass and returns at once while idle: through hits from
// steps before and after its own, from the physics step, from a late step and from between
// frames, through pauses, slow motion, switches of the component and of its object and the
// reduced-flashing option, both must paint the same white every frame, and the flash must
// never sleep with some flash left nor stay in the pass through a frame without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "game/feedback/HitFlash.h"
#include "game/persistence/PlayerOptions.h"

namespace {

// The flash as it was before it slept: called every frame, idle or not.
class AlwaysUpdatedFlash : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float remaining = 0.f;

    void Follow(engine::Event<>& hits) {
        connection_ = hits.Connect([this] {
            remaining = HitFlash::kDuration;
            Apply();
        });
    }
    void Update() override {
        if (remaining <= 0.f) return;
        remaining = std::max(remaining - engine::Time::deltaTime(), 0.f);
        Apply();
    }
    void OnDisable() override {
        remaining = 0.f;
        Apply();
    }

private:
    void Apply() {
        if (spriteRenderer)
            spriteRenderer->flash = !PlayerOptions::ReducedFlashing() ? remaining / HitFlash::kDuration : 0.f;
    }
    engine::Connection connection_;
};

// Raises the hits once, in the step it is made for, when armed.
class FlashHitter : public engine::Component {
public:
    enum class Step { FixedUpdate, Update, LateUpdate };
    FlashHitter(engine::Event<>& hits, Step step) : hits_(hits), step_(step) {}
    bool armed = false;
    void FixedUpdate() override { HitIn(Step::FixedUpdate); }
    void Update() override { HitIn(Step::Update); }
    void LateUpdate() override { HitIn(Step::LateUpdate); }

private:
    void HitIn(Step step) {
        if (!armed || step != step_) return;
        armed = false;
        hits_.Invoke();
    }
    engine::Event<>& hits_;
    Step step_;
};

struct FlashBench {
    explicit FlashBench(engine::testing::SceneHarness& h)
        : before(Hitter(h, FlashHitter::Step::Update)),
          body(h.scene().CreateGameObject("Body")),
          sprite(body.AddComponent<engine::SpriteRenderer>()),
          flash(body.AddComponent<HitFlash>()),
          plain(body.AddComponent<AlwaysUpdatedFlash>()),
          plainSprite(h.scene().CreateGameObject("Mirror").AddComponent<engine::SpriteRenderer>()),
          after(Hitter(h, FlashHitter::Step::Update)),
          physics(Hitter(h, FlashHitter::Step::FixedUpdate)),
          late(Hitter(h, FlashHitter::Step::LateUpdate)) {
        flash.spriteRenderer = sprite;
        flash.Follow(hits);
        plain.spriteRenderer = plainSprite;
        plain.Follow(hits);
    }
    FlashHitter& Hitter(engine::testing::SceneHarness& h, FlashHitter::Step step) {
        return h.scene().CreateGameObject("Hitter").AddComponent<FlashHitter>(hits, step);
    }
    void SwitchFlashes(bool on) {
        flash.SetEnabled(on);
        plain.SetEnabled(on);
    }

    engine::Event<> hits;
    FlashHitter& before;
    engine::GameObject& body;
    engine::SpriteRenderer& sprite;
    HitFlash& flash;
    AlwaysUpdatedFlash& plain;
    engine::SpriteRenderer& plainSprite;
    FlashHitter& after;
    FlashHitter& physics;
    FlashHitter& late;
};

struct FlashRunSeen {
    int hitsBeforeItsStep = 0, hitsAfterItsStep = 0, pausedFlashes = 0, hitsWhileOff = 0,
        switchedOffFlashing = 0;
};

TEST(HitFlashSleep, PaintsEveryFrameAsTheFlashThatIsAlwaysUpdated) {
    engine::testing::SceneHarness h;
    FlashBench bench(h);
    std::mt19937 random(5);
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const float steps[] = {1.f / 60.f, 1.f / 30.f, 0.001f, 0.05f};
    FlashRunSeen seen;
    h.Step();
    for (int frame = 0; frame < 3000; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const bool flashing = bench.plain.remaining > 0.f;
        const bool on = bench.flash.isActiveAndEnabled();
        if (chance(12)) {
            FlashHitter* hitters[] = {&bench.before, &bench.after, &bench.physics, &bench.late, nullptr};
            FlashHitter* hitter = hitters[std::uniform_int_distribution<int>(0, 4)(random)];
            if (hitter) {
                hitter->armed = true;
            } else {
                bench.hits.Invoke();  // between frames
            }
            if (!on) ++seen.hitsWhileOff;
            (hitter == &bench.after || hitter == &bench.late ? seen.hitsAfterItsStep
                                                             : seen.hitsBeforeItsStep) += 1;
        }
        // Switched off or paused now and then, and back soon after.
        const bool paused = engine::Time::timeScale() == 0.f;
        if (chance(paused ? 10 : 3)) engine::Time::SetTimeScale(paused ? 1.f : 0.f);
        if (chance(1)) engine::Time::SetTimeScale(0.5f);
        if (chance(bench.flash.enabled() ? 2 : 15)) {
            if (flashing && bench.flash.enabled()) ++seen.switchedOffFlashing;
            bench.SwitchFlashes(!bench.flash.enabled());
        }
        if (chance(bench.body.activeSelf() ? 2 : 15)) {
            if (flashing && bench.body.activeSelf()) ++seen.switchedOffFlashing;
            bench.body.SetActive(!bench.body.activeSelf());
        }
        if (chance(2)) PlayerOptions::SetReducedFlashing(!PlayerOptions::ReducedFlashing());
        if (flashing && engine::Time::timeScale() == 0.f) ++seen.pausedFlashes;
        const bool idleOnBefore = bench.plain.remaining <= 0.f && bench.flash.isActiveAndEnabled();
        h.Step(1, steps[std::uniform_int_distribution<int>(0, 3)(random)]);
        ASSERT_EQ(bench.sprite.flash, bench.plainSprite.flash);
        if (bench.plain.remaining > 0.f) {
            ASSERT_FALSE(bench.flash.IsUpdateAsleep()) << "asleep with some flash left";
        } else if (idleOnBefore) {
            ASSERT_TRUE(bench.flash.IsUpdateAsleep()) << "idle through a frame and still in the Update pass";
        }
    }
    engine::Time::SetTimeScale(1.f);
    PlayerOptions::SetReducedFlashing(false);
    // The run has what it is meant to check.
    EXPECT_GT(seen.hitsBeforeItsStep, 50);
    EXPECT_GT(seen.hitsAfterItsStep, 50);
    EXPECT_GT(seen.pausedFlashes, 10);
    EXPECT_GT(seen.hitsWhileOff, 10);
    EXPECT_GT(seen.switchedOffFlashing, 5);
}

// A hit in a step before the flash's own fades it in the same frame; one after it, from the
// next frame: the white after two frames of 1/60 s tells which.
TEST(HitFlashSleep, AHitBeforeItsStepFadesInTheSameFrame) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "hit before its step" : "hit after its step");
        engine::testing::SceneHarness h;
        FlashBench bench(h);
        h.Step(2);
        ASSERT_TRUE(bench.flash.IsUpdateAsleep());
        (before ? bench.before : bench.after).armed = true;
        h.Step(2);
        const float fades = before ? 2.f : 1.f;
        EXPECT_FLOAT_EQ(bench.sprite.flash, 1.f - fades * (1.f / 60.f) / HitFlash::kDuration);
        EXPECT_FALSE(bench.flash.IsUpdateAsleep());
        h.StepSeconds(HitFlash::kDuration);
        EXPECT_EQ(bench.sprite.flash, 0.f);
        EXPECT_TRUE(bench.flash.IsUpdateAsleep());
    }
}

}  // namespace
