/*
 * Counts the calls one component receives to check how scene time drives fixed steps, delayed
 * calls and coroutines. The fixture builds a fresh scene for each case and steps one frame of zero
 * length, so a case begins with the component started and no time spent. It then queues work,
 * steps by frames or seconds, and reads the counters. Setting the time scale to zero separates
 * waits on scaled time from waits on real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::testing::SceneHarness;

class Clock : public engine::Component {
public:
    void FixedUpdate() override { ++fixedSteps; }
    void Ring() { ++rings; }
    void Tick() { ++ticks; }

    engine::Routine Scaled(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        ++scaledDone;
    }
    engine::Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        ++realtimeDone;
    }
    engine::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame();
            ++framesSeen;
        }
    }

    int fixedSteps = 0, rings = 0, ticks = 0, scaledDone = 0, realtimeDone = 0, framesSeen = 0;
};

struct TimingFixture : ::testing::Test {
    SceneHarness h;
    Clock* clock = nullptr;
    void SetUp() override {
        clock = &h.scene().CreateGameObject("clock").AddComponent<Clock>();
        h.Step(1, 0.f);  // Start runs
    }
};

TEST_F(TimingFixture, FixedStepsFollowScaledTime) {
    h.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(clock->fixedSteps, 50);
    // Sixty frames share fifty fixed steps, so some frames have none: the count depends on time
    // passed, not on frame length.
    h.StepSeconds(1.f, 1.f / 60.f);
    EXPECT_EQ(clock->fixedSteps, 100);
    engine::Time::SetTimeScale(0.f);
    h.StepSeconds(1.f);
    EXPECT_EQ(clock->fixedSteps, 100);
}

TEST_F(TimingFixture, PauseHaltsScaledWaitsAndInvokesButNotRealtimeWaits) {
    clock->Invoke(&Clock::Ring, 0.5f);
    clock->StartCoroutine(clock->Scaled(0.5f));
    clock->StartCoroutine(clock->Realtime(0.5f));
    // Set after all three waits are queued, so the pause has to hold waits already under way.
    engine::Time::SetTimeScale(0.f);
    h.StepSeconds(1.f);
    EXPECT_EQ(clock->rings, 0);
    EXPECT_EQ(clock->scaledDone, 0);
    EXPECT_EQ(clock->realtimeDone, 1);
    EXPECT_TRUE(clock->IsInvoking(&Clock::Ring));
    engine::Time::SetTimeScale(1.f);
    // The paused second counted for nothing; 0.55 leaves a small margin past the full 0.5 wait.
    h.StepSeconds(0.55f);
    EXPECT_EQ(clock->rings, 1);
    EXPECT_EQ(clock->scaledDone, 1);
    EXPECT_FALSE(clock->IsInvoking(&Clock::Ring));
}

TEST_F(TimingFixture, InvokeRepeatingAndCancel) {
    clock->InvokeRepeating(&Clock::Tick, 0.1f, 0.25f);
    clock->Invoke(&Clock::Ring, 0.3f);
    h.StepSeconds(0.62f);  // ticks at 0.1, 0.35, 0.6
    EXPECT_EQ(clock->ticks, 3);
    clock->CancelInvoke(&Clock::Tick);
    // Without the cancel, ticks would follow at 0.85, 1.1, 1.35 and 1.6.
    h.StepSeconds(1.f);
    EXPECT_EQ(clock->ticks, 3);
    EXPECT_EQ(clock->rings, 1);
}

TEST_F(TimingFixture, NextFrameResumesOncePerFrame) {
    clock->StartCoroutine(clock->Frames(3));
    EXPECT_EQ(clock->framesSeen, 0);
    h.Step(1);
    EXPECT_EQ(clock->framesSeen, 1);
    // Five frames are offered but the loop has two waits left, so the count ends at 3.
    h.Step(5);
    EXPECT_EQ(clock->framesSeen, 3);
}

TEST_F(TimingFixture, DeactivationAndDestructionStopRoutines) {
    clock->StartCoroutine(clock->Scaled(0.2f));
    // Switching off drops the routine rather than pausing it, so switching on again doesn't revive
    // it.
    clock->gameObject().SetActive(false);
    clock->gameObject().SetActive(true);
    h.StepSeconds(0.5f);
    EXPECT_EQ(clock->scaledDone, 0);

    clock->StartCoroutine(clock->Scaled(0.2f));
    clock->Invoke(&Clock::Ring, 0.2f);
    h.scene().Destroy(clock->gameObject());
    h.StepSeconds(0.5f);  // nothing runs on a destroyed component (asan would see it)
}

TEST_F(TimingFixture, StopCoroutineById) {
    const engine::RoutineId id = clock->StartCoroutine(clock->Scaled(0.2f));
    clock->StartCoroutine(clock->Scaled(0.2f));
    // Both routines are alike, so only the id tells them apart: a count of 0 would mean both
    // stopped, 2 that neither did.
    clock->StopCoroutine(id);
    h.StepSeconds(0.5f);
    EXPECT_EQ(clock->scaledDone, 1);
}

}  // namespace
