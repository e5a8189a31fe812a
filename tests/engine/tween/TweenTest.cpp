#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/ObjectArena.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/tween/Tween.h"

using engine::GameObject;
using engine::Time;
using engine::Transform;
using engine::Vector3;
using engine::tween::Ease;
namespace tween = engine::tween;

namespace {

// 0.05 s frames: 0.3 s is six of them, so the ends of runs fall on frame boundaries.
constexpr float kDt = 0.05f;

class TweenTest : public ::testing::Test {
protected:
    GameObject& Make(const char* name, Transform* parent = nullptr) {
        return harness.scene().CreateGameObject(name, parent);
    }
    void Run(float seconds) { harness.StepSeconds(seconds, kDt); }

    engine::testing::SceneHarness harness;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct PropertyCase {
    const char* name;
    std::function<tween::TweenHandle(GameObject&, Vector3 to)> start;
    std::function<Vector3(const Transform&)> read;
    Vector3 to;
};

// The object sits under a parent at (10, 0, 0) scaled 2, so world and local values differ.
const PropertyCase kPropertyCases[] = {
    {"Move",
     [](GameObject& o, Vector3 to) { return tween::Move(o, to, 1.f); },
     [](const Transform& t) { return t.position(); },
     {1.f, 2.f, 0.f}},
    {"MoveLocal",
     [](GameObject& o, Vector3 to) { return tween::MoveLocal(o, to, 1.f); },
     [](const Transform& t) { return t.localPosition(); },
     {1.f, 2.f, 0.f}},
    {"Scale",
     [](GameObject& o, Vector3 to) { return tween::Scale(o, to, 1.f); },
     [](const Transform& t) { return t.localScale(); },
     {1.1f, 0.9f, 0.f}},
};

}  // namespace

TEST_F(TweenTest, EachTransformTweenRunsItsPropertyEvenlyToTheTargetAndCompletesOnce) {
    for (const auto& c : kPropertyCases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Make("parent");
        parent.transform().SetLocalPosition({10.f, 0.f, 0.f});
        parent.transform().SetLocalScale({2.f, 2.f, 2.f});
        GameObject& object = Make("object", &parent.transform());
        object.transform().SetLocalPosition({3.f, -1.f, 0.f});
        object.transform().SetLocalEulerAngles({0.f, 0.f, 10.f});
        const Vector3 from = c.read(object.transform());

        int completions = 0;
        Vector3 atCompletion{-99.f};
        c.start(object, c.to).SetOnComplete([&] {
            ++completions;
            atCompletion = c.read(object.transform());
        });
        Run(0.5f);
        ExpectNear(c.read(object.transform()), from + (c.to - from) * 0.5f);
        EXPECT_TRUE(tween::IsTweening(object));
        Run(0.5f);
        EXPECT_EQ(completions, 1);
        ExpectNear(atCompletion, c.to);
        EXPECT_FALSE(tween::IsTweening(object));
        Run(1.f);
        EXPECT_EQ(completions, 1);
        ExpectNear(c.read(object.transform()), c.to);
    }
}

TEST_F(TweenTest, PingPongFourTimesGrowsAndShrinksForTwoPointFourSecondsAndEndsAtTheStart) {
    GameObject& indicator = Make("indicator");
    const Vector3 start{0.7f, 0.7f, 1.f};
    indicator.transform().SetLocalScale(start);
    int completions = 0;
    tween::Scale(indicator, start * 1.2f, 0.3f).SetLoopPingPong(4).SetOnComplete([&] { ++completions; });

    Run(0.3f);
    ExpectNear(indicator.transform().localScale(), start * 1.2f);
    Run(0.15f);
    ExpectNear(indicator.transform().localScale(), start * 1.1f);
    Run(0.15f);
    ExpectNear(indicator.transform().localScale(), start);
    Run(0.3f);  // the second time out
    ExpectNear(indicator.transform().localScale(), start * 1.2f);

    Run(2.35f - 0.9f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween::IsTweening(indicator));
    Run(kDt);  // 2.4 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(indicator.transform().localScale(), start);
    Run(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(indicator.transform().localScale(), start);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheDelayEnds) {
    GameObject& object = Make("object");
    int completions = 0;
    tween::MoveLocal(object, {10.f, 0.f, 0.f}, 1.f).SetDelay(0.5f).SetOnComplete([&] { ++completions; });

    Run(0.25f);
    EXPECT_EQ(object.transform().localPosition().x, 0.f);
    EXPECT_TRUE(tween::IsTweening(object));
    object.transform().SetLocalPosition({4.f, 0.f, 0.f});  // moved by something else meanwhile
    Run(0.25f + 0.5f);
    EXPECT_NEAR(object.transform().localPosition().x, 7.f, 1e-4f);
    Run(0.45f);
    EXPECT_EQ(completions, 0);
    Run(kDt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.transform().localPosition().x, 10.f);
}

TEST_F(TweenTest, SetEaseShapesTheRunAndTheDefaultIsEven) {
    GameObject& object = Make("object");
    float plain = -1.f, cubic = -1.f, punch = -1.f;
    tween::Value(object, 0.f, 1.f, 1.f, [&](float v) { plain = v; });
    tween::Value(object, 0.f, 1.f, 1.f, [&](float v) { cubic = v; }).SetEase(Ease::InCubic);
    tween::Value(object, 2.f, 4.f, 1.f, [&](float v) { punch = v; }).SetEase(Ease::Punch);
    Run(0.5f);
    EXPECT_NEAR(plain, 0.5f, 1e-5f);
    EXPECT_NEAR(cubic, 0.125f, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(plain, 1.f);
    EXPECT_EQ(cubic, 1.f);
    EXPECT_EQ(punch, 2.f);  // a punch ends where it started
}

TEST_F(TweenTest, ShakeSwingsTheLocalPositionAroundRestAndEndsAtRest) {
    GameObject& camera = Make("camera");
    const Vector3 nudge{0.3f, -0.4f, 0.f};
    tween::MoveLocal(camera, nudge, 0.5f).SetEase(Ease::Shake);
    float lowest = 0.f, highest = 0.f;
    for (int frame = 0; frame < 1000 && tween::IsTweening(camera); ++frame) {
        harness.Step(1, 0.01f);
        const Vector3 p = camera.transform().localPosition();
        // Always on the line through rest and the nudge, never beyond the nudge's length.
        EXPECT_NEAR(p.x * nudge.y - p.y * nudge.x, 0.f, 1e-5f);
        EXPECT_LE(glm::length(p), glm::length(nudge) + 1e-5f);
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    EXPECT_LT(lowest, -0.1f);
    EXPECT_GT(highest, 0.1f);
    EXPECT_EQ(camera.transform().localPosition(), Vector3(0.f));
}

TEST_F(TweenTest, CancelEndsEverythingOnTheObjectWhereItStandsWithoutCompletion) {
    GameObject& panel = Make("panel");
    GameObject& other = Make("other");
    int panelCompletions = 0, delayedCalls = 0, otherCompletions = 0;
    tween::MoveLocal(panel, {10.f, 0.f, 0.f}, 1.f).SetOnComplete([&] { ++panelCompletions; });
    tween::DelayedCall(panel, 0.75f, [&] { ++delayedCalls; });
    tween::MoveLocal(other, {10.f, 0.f, 0.f}, 1.f).SetOnComplete([&] { ++otherCompletions; });

    Run(0.5f);
    tween::Cancel(panel);
    EXPECT_FALSE(tween::IsTweening(panel));
    Run(1.f);
    EXPECT_NEAR(panel.transform().localPosition().x, 5.f, 1e-4f);
    EXPECT_EQ(panelCompletions, 0);
    EXPECT_EQ(delayedCalls, 0);
    EXPECT_EQ(otherCompletions, 1);

    // A new tween after a cancel takes over from where the old one stopped.
    tween::MoveLocal(panel, {0.f, 0.f, 0.f}, 1.f);
    Run(0.5f);
    EXPECT_NEAR(panel.transform().localPosition().x, 2.5f, 1e-4f);
}

// A pooled bullet: every reuse cancels its pending release and schedules a new one, often
// several times in one frame, among the tweens of many other objects.
TEST_F(TweenTest, AReusedObjectCancelsOnlyItsOwnPendingCallsEveryTime) {
    GameObject& bullet = Make("bullet");
    std::vector<GameObject*> others;
    int bulletReleases = 0, otherReleases = 0;
    for (int i = 0; i < 5; ++i) {
        others.push_back(&Make("other"));
        tween::DelayedCall(*others.back(), 0.5f, [&] { ++otherReleases; });
    }
    for (int reuse = 0; reuse < 3; ++reuse) {
        tween::DelayedCall(bullet, 0.25f, [&] { ++bulletReleases; });
        tween::Cancel(bullet);
    }
    tween::DelayedCall(bullet, 0.25f, [&] { ++bulletReleases; });
    Run(0.3f);
    EXPECT_EQ(bulletReleases, 1);

    // Once its last call has run and been dropped, the object schedules and cancels again.
    tween::DelayedCall(bullet, 0.25f, [&] { ++bulletReleases; });
    tween::Cancel(bullet);
    Run(0.5f);
    EXPECT_EQ(bulletReleases, 1);
    EXPECT_EQ(otherReleases, 5);
}

struct TurnCase {
    float startDegrees;
    float byDegrees;
    Ease ease;
    std::optional<float> midway;  // after half of the run, when the curve makes it plain
    float end;
};

const TurnCase kTurnCases[] = {
    {10.f, 60.f, Ease::Linear, 40.f, 70.f},
    {350.f, 20.f, Ease::Linear, 0.f, 10.f},  // through 0 the short way
    {0.f, -15.f, Ease::Linear, 352.5f, 345.f},
    {0.f, 370.f, Ease::Linear, 185.f, 10.f},  // more than a full turn
    {0.f, -15.f, Ease::Punch, std::nullopt, 0.f},
};

// Difference of two angles, 0 to 180 degrees.
float AngleGap(float a, float b) {
    const float gap = engine::Mathf::Repeat360(a - b);
    return std::min(gap, 360.f - gap);
}

TEST_F(TweenTest, RotateZTurnsByTheGivenDegreesFromTheCurrentAngle) {
    for (const auto& c : kTurnCases) {
        SCOPED_TRACE(::testing::Message() << c.startDegrees << " by " << c.byDegrees);
        GameObject& object = Make("object");
        object.transform().SetLocalEulerAngles({0.f, 0.f, c.startDegrees});
        tween::RotateZ(object, c.byDegrees, 1.f).SetEase(c.ease);
        Run(0.5f);
        if (c.midway) {
            EXPECT_LT(AngleGap(object.transform().localEulerAngles().z, *c.midway), 1e-3f);
        }
        Run(0.5f);
        EXPECT_LT(AngleGap(object.transform().localEulerAngles().z, c.end), 1e-4f);
        EXPECT_FALSE(tween::IsTweening(object));
    }
}

struct ClockCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    float expectedAfterOneRealSecond;  // of a 0 -> 1 run over 2 s
};

const ClockCase kClockCases[] = {
    {"normal speed", 1.f, false, 0.5f},
    {"half speed", 0.5f, false, 0.25f},
    {"paused", 0.f, false, 0.f},
    {"paused, real time", 0.f, true, 0.5f},
    {"half speed, real time", 0.5f, true, 0.5f},
};

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndRealTimeTweensIgnoreIt) {
    for (const auto& c : kClockCases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Make("object");
        float value = 0.f;
        Time::SetTimeScale(c.timeScale);
        tween::Value(object, 0.f, 1.f, 2.f, [&](float v) {
            value = v;
        }).SetIgnoreTimeScale(c.ignoreTimeScale);
        Run(1.f);
        EXPECT_NEAR(value, c.expectedAfterOneRealSecond, 1e-4f);
        tween::Cancel(object);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(TweenTest, APauseHoldsDelayedCallsUntilTheGameResumes) {
    GameObject& text = Make("damage text");
    int scaledCalls = 0, realTimeCalls = 0, immediateCalls = 0;
    Time::SetTimeScale(0.f);
    tween::DelayedCall(text, 1.f, [&] { ++scaledCalls; });
    tween::DelayedCall(text, 0.f, [&] { ++immediateCalls; });
    tween::DelayedCall(text, 1.f, [&] { ++realTimeCalls; }).SetIgnoreTimeScale(true);

    Run(3.f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(immediateCalls, 0);  // not even a zero delay passes during a pause
    EXPECT_EQ(realTimeCalls, 1);

    Time::SetTimeScale(1.f);
    Run(kDt);
    EXPECT_EQ(immediateCalls, 1);
    Run(1.f - 2 * kDt);
    EXPECT_EQ(scaledCalls, 0);
    Run(kDt);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realTimeCalls, 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
    GameObject& parent = Make("enemy");
    GameObject& indicator = Make("indicator", &parent.transform());
    GameObject& survivor = Make("survivor");
    int completions = 0, updates = 0;
    tween::Scale(indicator, Vector3(2.f), 1.f).SetOnComplete([&] { ++completions; });
    tween::Value(parent, 0.f, 1.f, 1.f, [&](float) { ++updates; }).SetOnComplete([&] { ++completions; });
    tween::DelayedCall(parent, 1.f, [&] { ++completions; });
    tween::MoveLocal(survivor, {1.f, 0.f, 0.f}, 1.f).SetOnComplete([&] { ++completions; });

    Run(0.5f);
    harness.scene().Destroy(parent);  // takes the indicator with it at the end of the frame
    Run(kDt);
    const int updatesAtDeath = updates;
    Run(1.f);
    EXPECT_EQ(updates, updatesAtDeath);
    EXPECT_EQ(completions, 1);  // only the survivor's
    EXPECT_EQ(survivor.transform().localPosition().x, 1.f);
}

TEST_F(TweenTest, CallbacksMayStartAndCancelTweensWhileTweensRun) {
    GameObject& card = Make("card");
    GameObject& bullet = Make("bullet");
    int secondCompletions = 0, bulletCompletions = 0, selfCancelledCompletions = 0;

    // A completion that chains the next tween on the same object.
    tween::MoveLocal(card, {1.f, 0.f, 0.f}, 0.5f).SetOnComplete([&] {
        tween::MoveLocal(card, {1.f, 1.f, 0.f}, 0.5f).SetOnComplete([&] { ++secondCompletions; });
    });
    // A delayed call that cancels another object's tween in the same frame.
    tween::MoveLocal(bullet, {5.f, 0.f, 0.f}, 1.f).SetOnComplete([&] { ++bulletCompletions; });
    tween::DelayedCall(card, 0.25f, [&] { tween::Cancel(bullet); });
    // An update that cancels its own object on the last frame of the run.
    GameObject& blinker = Make("blinker");
    tween::Value(blinker, 0.f, 1.f, 0.5f, [&](float v) {
        if (v == 1.f) tween::Cancel(blinker);
    }).SetOnComplete([&] { ++selfCancelledCompletions; });

    Run(0.5f);
    EXPECT_TRUE(tween::IsTweening(card));
    EXPECT_FALSE(tween::IsTweening(bullet));
    EXPECT_FALSE(tween::IsTweening(blinker));
    Run(0.5f);
    EXPECT_EQ(secondCompletions, 1);
    ExpectNear(card.transform().localPosition(), {1.f, 1.f, 0.f});
    Run(1.f);
    EXPECT_EQ(bulletCompletions, 0);
    EXPECT_EQ(selfCancelledCompletions, 0);
}

// Tweens run every frame and delayed calls wait apart until they are due; the completions of
// one frame still come in the order the tweens and calls were added, whichever was due first.
TEST_F(TweenTest, CompletionsOfOneFrameComeInTheOrderTheyWereAdded) {
    std::vector<std::string> heard;
    auto note = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
    GameObject& object = Make("object");
    tween::DelayedCall(object, 0.3f, note("call 0.3"));
    tween::MoveLocal(object, {1.f, 0.f, 0.f}, 0.3f).SetOnComplete(note("move 0.3"));
    tween::DelayedCall(object, 0.26f, note("call 0.26"));
    tween::Value(object, 0.f, 1.f, 0.28f, [&](float v) {
        if (v == 1.f) heard.emplace_back("value ends");
    }).SetOnComplete(note("value 0.28"));
    tween::DelayedCall(object, 0.1f, note("call 0.1 after 0.2")).SetDelay(0.2f);
    tween::DelayedCall(object, 0.27f, note("real-time call 0.27")).SetIgnoreTimeScale();
    tween::DelayedCall(object, 0.255f, note("call 0.255"));

    Run(0.25f);
    EXPECT_TRUE(heard.empty());
    Run(kDt);
    const std::vector<std::string> expected{
        "call 0.3",   "move 0.3",           "call 0.26",           "value ends",
        "value 0.28", "call 0.1 after 0.2", "real-time call 0.27", "call 0.255"};
    EXPECT_EQ(heard, expected);
}

// Calls of many lengths, added in no order of their ends: each runs in the frame its time
// is reached, the ones of no length in the first frame.
TEST_F(TweenTest, EveryDelayedCallRunsInTheFrameItsTimeIsReached) {
    const float seconds[] = {0.35f, 0.1f, 0.5f, 0.1f,  0.25f, 0.05f, 0.45f,
                             0.2f,  0.f,  0.4f, 0.15f, 0.3f,  0.f,   0.5f};
    GameObject& object = Make("object");
    int frame = 0;
    std::vector<int> ranIn(std::size(seconds), -1);
    for (size_t i = 0; i < std::size(seconds); ++i) {
        tween::DelayedCall(object, seconds[i], [&ranIn, &frame, i] { ranIn[i] = frame; });
    }
    for (frame = 1; frame <= 12; ++frame) harness.Step(1, kDt);
    for (size_t i = 0; i < std::size(seconds); ++i) {
        SCOPED_TRACE(::testing::Message() << seconds[i] << " s");
        EXPECT_EQ(ranIn[i], std::max(1, static_cast<int>(std::lround(seconds[i] / kDt))));
    }
}

struct CallClockCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    float realSecondsToCall;  // of a call after 0.5 s
};

const CallClockCase kCallClockCases[] = {
    {"normal speed", 1.f, false, 0.5f},
    {"half speed", 0.5f, false, 1.f},
    {"half speed, real time", 0.5f, true, 0.5f},
    {"paused, real time", 0.f, true, 0.5f},
};

TEST_F(TweenTest, DelayedCallsWaitOnTheirOwnClock) {
    for (const auto& c : kCallClockCases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Make("object");
        int calls = 0;
        Time::SetTimeScale(c.timeScale);
        tween::DelayedCall(object, 0.5f, [&] { ++calls; }).SetIgnoreTimeScale(c.ignoreTimeScale);
        Run(c.realSecondsToCall - kDt);
        EXPECT_EQ(calls, 0);
        Run(kDt);
        EXPECT_EQ(calls, 1);
        Time::SetTimeScale(1.f);
    }
}

// A waiting call set to another clock or a longer delay keeps the time it has waited.
TEST_F(TweenTest, AWaitingCallKeepsTheTimeItWaitedWhenItsClockOrDelayChanges) {
    GameObject& object = Make("object");
    int clockCalls = 0, delayCalls = 0;
    const tween::TweenHandle onClock = tween::DelayedCall(object, 1.f, [&] { ++clockCalls; });
    const tween::TweenHandle delayed = tween::DelayedCall(object, 0.5f, [&] { ++delayCalls; });
    Run(0.4f);
    Time::SetTimeScale(0.f);
    onClock.SetIgnoreTimeScale();
    Run(0.2f);  // the paused game holds the other call
    Time::SetTimeScale(1.f);
    delayed.SetDelay(0.4f);
    Run(0.35f);
    EXPECT_EQ(clockCalls, 0);
    EXPECT_EQ(delayCalls, 0);
    Run(kDt);  // 1 s of real time, 0.8 s of game time
    EXPECT_EQ(clockCalls, 1);
    EXPECT_EQ(delayCalls, 0);
    Run(2 * kDt);
    EXPECT_EQ(delayCalls, 1);
    EXPECT_FALSE(onClock.IsActive());
    EXPECT_FALSE(delayed.IsActive());
}

// A cancelled call's place is taken by the next call; the old handle and the old time in
// the queue must not reach the new one.
TEST_F(TweenTest, ACancelledCallLeavesNothingToTheCallThatTakesItsPlace) {
    GameObject& first = Make("first");
    GameObject& second = Make("second");
    int firstCalls = 0, secondCalls = 0;
    const tween::TweenHandle cancelled = tween::DelayedCall(first, 0.3f, [&] { ++firstCalls; });
    tween::Cancel(first);
    EXPECT_FALSE(cancelled.IsActive());
    Run(kDt);
    const tween::TweenHandle next = tween::DelayedCall(second, 0.5f, [&] { ++secondCalls; });
    cancelled.SetDelay(0.f);
    cancelled.SetOnComplete([&] { ++firstCalls; });
    Run(0.3f);
    EXPECT_FALSE(cancelled.IsActive());
    EXPECT_TRUE(next.IsActive());
    EXPECT_TRUE(tween::IsTweening(second));
    EXPECT_EQ(secondCalls, 0);
    Run(0.2f);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(firstCalls, 0);
}

// One call due in a frame cancels another due in the same frame and puts a third off.
TEST_F(TweenTest, ACallMayCancelOrPutOffAnotherDueInTheSameFrame) {
    GameObject& trigger = Make("trigger");
    GameObject& cancelled = Make("cancelled");
    GameObject& putOff = Make("put off");
    int cancelledCalls = 0, putOffCalls = 0;
    tween::TweenHandle later;
    tween::DelayedCall(trigger, 0.3f, [&] {
        tween::Cancel(cancelled);
        later.SetDelay(0.2f);
    });
    tween::DelayedCall(cancelled, 0.3f, [&] { ++cancelledCalls; });
    later = tween::DelayedCall(putOff, 0.3f, [&] { ++putOffCalls; });
    Run(0.3f);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(putOffCalls, 0);
    EXPECT_FALSE(tween::IsTweening(cancelled));
    EXPECT_TRUE(tween::IsTweening(putOff));
    Run(0.15f);
    EXPECT_EQ(putOffCalls, 0);
    Run(kDt);
    EXPECT_EQ(putOffCalls, 1);
    EXPECT_EQ(cancelledCalls, 0);
}

// A call of no length started by a completion waits for the next frame, and a pause.
TEST_F(TweenTest, ACallStartedWhileTweensRunWaitsForTheNextMovingFrame) {
    GameObject& object = Make("object");
    int chained = 0;
    tween::DelayedCall(object, 0.1f, [&] {
        tween::DelayedCall(object, 0.f, [&] { ++chained; });
        Time::SetTimeScale(0.f);
    });
    Run(0.1f);
    EXPECT_EQ(chained, 0);
    Run(0.5f);
    EXPECT_EQ(chained, 0);
    EXPECT_TRUE(tween::IsTweening(object));
    Time::SetTimeScale(1.f);
    Run(kDt);
    EXPECT_EQ(chained, 1);
}

// Objects live in arenas, so a new object may take the address of one that died with a call
// still waiting; each keeps only its own calls.
TEST_F(TweenTest, ACallOfADeadObjectNeverReachesANewObjectAtItsAddress) {
    if (!engine::ObjectArena::Pooled()) GTEST_SKIP() << "the sanitizer build takes blocks from the heap";
    GameObject* dead = &Make("bullet");
    int deadCalls = 0, newCalls = 0;
    tween::DelayedCall(*dead, 0.2f, [&] { ++deadCalls; });
    harness.scene().Destroy(*dead);
    Run(kDt);
    GameObject& reborn = Make("bullet");
    ASSERT_EQ(&reborn, dead) << "the arena no longer hands back a freed place at once";
    EXPECT_FALSE(tween::IsTweening(reborn));
    tween::DelayedCall(reborn, 0.3f, [&] { ++newCalls; });
    Run(0.2f);  // the dead object's call is due and dropped
    EXPECT_TRUE(tween::IsTweening(reborn));
    tween::Cancel(reborn);
    EXPECT_FALSE(tween::IsTweening(reborn));
    Run(0.5f);
    EXPECT_EQ(deadCalls, 0);
    EXPECT_EQ(newCalls, 0);
}
