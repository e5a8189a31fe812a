// Animator: poses from keyframes, state changes without restarts, speed, events at their
// times, chained and overridden states, and clips read from JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Image.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Color;
using engine::Vector3;

constexpr float kDt = 1.f / 16.f;  // exact in binary, so clip times land exactly on keys

// A clip that moves its object along x by one unit per second of clip time, so the object's
// x reads back the clip time that was sampled.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float seconds, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, seconds, loop);
    clip->AddTrack(AnimatedProperty::Position, "", engine::kChannelX).Key(0.f, 0.f).Key(seconds, seconds);
    return clip;
}

// Holds one scene with one animated object. Tests install states, run whole frames and read the
// object's x, which for a Slide clip tells the clip time last sampled.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : object(h.scene().CreateGameObject("Hero")), animator(object.AddComponent<Animator>()) {}

    // Gives the animator a controller with these states (the first is the default).
    void UseStates(const std::vector<engine::AnimatorState>& states) {
        // A new controller on each call makes the animator begin again at the default state, which
        // lets tests call this repeatedly in a loop over cases.
        auto c = std::make_shared<AnimatorController>();
        for (auto& s : states) c->AddState(s.name, s.clip, s.nextState).speed = s.speed;
        animator.SetController(c);
    }
    // Runs in frames of 1/16 s, so 0.25 s is four frames. Durations in these tests are multiples
    // of that, which keeps the expected times exact.
    void Run(float seconds) { h.StepSeconds(seconds, kDt); }
    float x() const { return object.transform().localPosition().x; }

    // Has to stay the first member: members are initialised in the order they are declared, and
    // object is created in this harness's scene, then animator on object.
    engine::testing::SceneHarness h;
    engine::GameObject& object;
    Animator& animator;
};

TEST_F(AnimatorTest, PoseFollowsTheKeysAndLoopsWrap) {
    struct Case {
        bool loop;
        float seconds;
        float expectedX;
    };
    // A clip that plays once holds its last key, so 1.5 s of a 1 s clip gives 1. A looping one
    // keeps the remainder: 1.25 s gives 0.25 and 2.75 s gives 0.75. The value 0.9375 is the last
    // frame before the end.
    const Case cases[] = {{false, 0.25f, 0.25f}, {false, 0.9375f, 0.9375f}, {false, 1.5f, 1.f},
                          {true, 0.5f, 0.5f},    {true, 1.25f, 0.25f},      {true, 2.75f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "loop " : "once ") << c.seconds << " s");
        UseStates({{"Slide", Slide("Slide", 1.f, c.loop)}});
        Run(c.seconds);
        EXPECT_FLOAT_EQ(x(), c.expectedX);
    }
}

TEST_F(AnimatorTest, PlayingTheCurrentStateDoesNotRestartIt) {
    UseStates({{"Idle", Slide("Idle", 4.f, true)}, {"Move", Slide("Move", 4.f, true)}});
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
    Run(0.5f);
    animator.Play("Idle");
    Run(0.25f);
    // 0.5 s before the repeated Play and 0.25 s after it; a restart would have given 0.25.
    EXPECT_FLOAT_EQ(x(), 0.75f);
    animator.Play("Move");
    EXPECT_EQ(animator.GetCurrentState(), "Move");
    Run(0.25f);
    EXPECT_FLOAT_EQ(x(), 0.25f);
    // Idle had reached 0.75 when it was left. That time is not kept, so coming back counts from 0
    // again.
    animator.Play("Idle");
    Run(0.125f);
    EXPECT_FLOAT_EQ(x(), 0.125f) << "another state starts from its beginning";
    // The second argument is a fraction of the clip's length: 0.5 of 4 s is 2 s, and the run after
    // it adds 0.125 s.
    animator.Play("Idle", 0.5f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(x(), 2.125f) << "a given normalized time jumps even within the same state";
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    UseStates({{"Idle", Slide("Idle", 4.f, true)}});
    Run(0.25f);
    animator.Play("Fly");
    Run(0.25f);
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
    // Both quarter seconds count, so the failed Play neither paused nor restarted Idle.
    EXPECT_FLOAT_EQ(x(), 0.5f);
    EXPECT_EQ(h.logs().CountContaining("has no state \"Fly\""), 1);
}

TEST_F(AnimatorTest, SpeedsMultiplyAndTheTimeScaleApplies) {
    struct Case {
        float animatorSpeed, stateSpeed, timeScale;
        Animator::UpdateMode mode;
        float expectedX;  // after 0.5 s of real time
    };
    // The expected x is 0.5 s times all three factors, for example 0.5 * 2 * 1.5 * 1 = 1.5. In
    // UnscaledTime mode the time scale drops out, so the clip moves on even at scale 0.
    const Case cases[] = {
        {1.f, 1.f, 1.f, Animator::UpdateMode::Normal, 0.5f},
        {2.f, 1.f, 1.f, Animator::UpdateMode::Normal, 1.f},
        {2.f, 1.5f, 1.f, Animator::UpdateMode::Normal, 1.5f},
        {0.5f, 1.f, 1.f, Animator::UpdateMode::Normal, 0.25f},
        {0.f, 1.f, 1.f, Animator::UpdateMode::Normal, 0.f},
        {1.f, 1.f, 0.5f, Animator::UpdateMode::Normal, 0.25f},
        {1.f, 1.f, 0.f, Animator::UpdateMode::Normal, 0.f},
        {1.f, 1.f, 0.f, Animator::UpdateMode::UnscaledTime, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "speed " << c.animatorSpeed << " state " << c.stateSpeed << " scale " << c.timeScale
                     << (c.mode == Animator::UpdateMode::Normal ? "" : " unscaled"));
        // Four seconds is longer than any case plays, so no result is changed by the loop
        // wrapping.
        engine::AnimatorState state{"Slide", Slide("Slide", 4.f, true)};
        state.speed = c.stateSpeed;
        UseStates({state});
        animator.speed = c.animatorSpeed;
        animator.updateMode = c.mode;
        engine::Time::SetTimeScale(c.timeScale);
        Run(0.5f);
        // The time scale is static and outlives this fixture's objects, so it is put back after
        // each case.
        engine::Time::SetTimeScale(1.f);
        EXPECT_FLOAT_EQ(x(), c.expectedX);
    }
}

// Records each event with the clip time at which it arrived.
struct EventLog {
    std::vector<std::pair<std::string, float>> calls;
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.first == name; }));
    }
};

TEST_F(AnimatorTest, EventsFireOnceInTheFrameThatReachesThem) {
    auto clip = Slide("Swing", 1.f, false);
    clip->AddEvent(0.f, "Begin").AddEvent(0.3f, "Hit").AddEvent(1.f, "End");
    UseStates({{"Swing", clip}});
    EventLog log;
    std::vector<engine::Connection> connections;
    for (const char* name : {"Begin", "Hit", "End"}) {
        // The connections are kept because a handler is dropped together with its connection. The
        // name is captured by value, since the loop variable is gone by the time the handler runs.
        connections.push_back(
            animator.RegisterEvent(name, [&, name] { log.calls.emplace_back(name, animator.stateTime()); }));
    }
    // One second longer than the clip, to show that End does not fire again while the last pose is
    // held.
    Run(2.f);
    ASSERT_EQ(log.calls.size(), 3u);
    // The time moves on before events are sent, so an event at 0 arrives in the first frame with
    // the clip already at 1/16 s.
    EXPECT_EQ(log.calls[0], (std::pair<std::string, float>{"Begin", kDt}));
    EXPECT_EQ(log.calls[1].first, "Hit");
    // Frames fall at 0.25 and 0.3125 s, so 0.3 is passed in the fifth frame.
    EXPECT_FLOAT_EQ(log.calls[1].second, 0.3125f) << "the first frame at or past 0.3 s";
    EXPECT_EQ(log.calls[2], (std::pair<std::string, float>{"End", 1.f}));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryPass) {
    auto clip = Slide("Walk", 1.f, true);
    clip->AddEvent(0.f, "Step").AddEvent(0.5f, "Half");
    UseStates({{"Walk", clip}});
    EventLog log;
    auto step = animator.RegisterEvent("Step", [&] { log.calls.emplace_back("Step", 0.f); });
    auto half = animator.RegisterEvent("Half", [&] { log.calls.emplace_back("Half", 0.f); });
    // Stops exactly on the third Half: an event at the very end of a step belongs to that step.
    Run(2.5f);
    EXPECT_EQ(log.Count("Step"), 3);  // 0, 1, 2
    EXPECT_EQ(log.Count("Half"), 3);  // 0.5, 1.5, 2.5
    // Goes from 2.5 to 5.5 s, passing Step at 3, 4 and 5 and Half at 3.5, 4.5 and 5.5. The Half at
    // 2.5 has been sent already and must not repeat.
    animator.Advance(3.f);            // one long step still passes every event on the way
    EXPECT_EQ(log.Count("Step"), 6);
    EXPECT_EQ(log.Count("Half"), 6);
}

TEST_F(AnimatorTest, HandlerThatChangesTheStateEndsTheOldClipsEvents) {
    // A boss attack: shots by event, then the attack hands over to idling.
    auto attack = Slide("Attack", 1.f, false);
    attack->AddEvent(0.2f, "Shoot")
        .AddEvent(0.4f, "Shoot")
        .AddEvent(0.6f, "SetIdleState")
        .AddEvent(0.8f, "Shoot");
    auto rest = Slide("Idle", 2.f, true);
    rest->AddEvent(0.7f, "Breathe");
    UseStates({{"Idle", rest}, {"Attack", attack}});
    int shots = 0, breaths = 0;
    auto shoot = animator.RegisterEvent("Shoot", [&] { ++shots; });
    // Changes the state from inside the event loop of the clip that is playing, so the animator
    // must stop sending the old clip's events once this returns.
    auto idle = animator.RegisterEvent("SetIdleState", [&] { animator.Play("Idle"); });
    auto breathe = animator.RegisterEvent("Breathe", [&] { ++breaths; });
    animator.Play("Attack");
    animator.Advance(1.f);  // all four events fall within this one step
    // The shots at 0.2 and 0.4 s count. The event at 0.6 s switches to Idle, and the shot at 0.8 s
    // is dropped although the step reaches past it.
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(breaths, 0) << "the new state starts from its beginning, at the next step";
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
    animator.Play("Attack");
    // The same attack in small frames: the switch comes in the tenth frame, at 0.625 s, so two
    // more shots are fired and the third is again dropped.
    Run(1.f);
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
}

TEST_F(AnimatorTest, DroppedConnectionsAreNotCalledAndMissingHandlersAreLoggedOnce) {
    auto clip = Slide("Blink", 0.25f, true);
    clip->AddEvent(0.125f, "Blink");
    UseStates({{"Blink", clip}});
    int calls = 0;
    {
        // The connection lives as long as this block, and leaving the block unregisters the
        // handler.
        auto connection = animator.RegisterEvent("Blink", [&] { ++calls; });
        Run(0.25f);
    }
    EXPECT_EQ(calls, 1);
    // Four more passes of the 0.25 s clip, so the event comes up four times with nobody listening,
    // yet the log gets a single line.
    Run(1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.logs().CountContaining("Animation event \"Blink\""), 1);
}

TEST_F(AnimatorTest, NextStateFollowsWhenTheClipEndsCarryingTheRest) {
    UseStates({{"Idle", Slide("Idle", 4.f, true)}, {"Hit", Slide("Hit", 0.5f, false), 1.f, "Idle"}});
    animator.Play("Hit");
    // Seven frames, one short of the clip's end at 0.5 s, so the state must not have changed yet.
    Run(0.4375f);
    EXPECT_EQ(animator.GetCurrentState(), "Hit");
    Run(0.3125f);  // 0.75 s in all: 0.5 in "Hit", 0.25 in "Idle"
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
    EXPECT_FLOAT_EQ(x(), 0.25f);
}

TEST_F(AnimatorTest, OverrideControllerSwapsClipsByNameOnly) {
    auto base = std::make_shared<AnimatorController>();
    base->AddState("Idle", Slide("Rest", 4.f, true));
    base->AddState("Attack", Slide("BaseSwing", 4.f, true));
    // Rises five units per second where the base clip rises one, so x shows which clip was
    // sampled: after 0.5 s it is 2.5 with the spear and 0.5 without.
    auto spear = std::make_shared<AnimationClip>("Spear", 4.f, true);
    spear->AddTrack(AnimatedProperty::Position, "", engine::kChannelX).Key(0.f, 0.f).Key(1.f, 5.f);
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(base);
    // The key is the name of the clip being replaced, not of the state that plays it: the state is
    // called Attack and its clip BaseSwing.
    overrides->Set("BaseSwing", spear);

    // Plays the base controller directly, to show that the overrides leave the shared controller
    // untouched.
    auto& other = h.scene().CreateGameObject("Plain").AddComponent<Animator>();
    other.SetController(base);
    animator.SetOverrideController(overrides);
    animator.Play("Attack");
    other.Play("Attack");
    Run(0.5f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 0.5f);
    animator.Play("Idle");  // not overridden
    Run(0.5f);
    EXPECT_FLOAT_EQ(x(), 0.5f);
}

TEST_F(AnimatorTest, EnablingAgainStartsTheDefaultStateFromItsBeginning) {
    UseStates({{"Animate", Slide("Animate", 1.f, false)}, {"Other", Slide("Other", 4.f, true)}});
    Run(0.5f);
    animator.Play("Other");
    Run(0.5f);
    // Switching off and on forgets that Other was playing and returns to the default state at time
    // 0.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.GetCurrentState(), "Animate");
    // Animate is the current state already, so this must neither restart it nor disturb it. The
    // run that follows gives 0.25, where resuming from the earlier 0.5 s would give 0.75.
    animator.Play("Animate");  // what a pooled damage number does when taken out
    Run(0.25f);
    EXPECT_FLOAT_EQ(x(), 0.25f);
}

TEST_F(AnimatorTest, ColourChannelTracksLeaveTheOtherChannelsToCode) {
    auto fade = std::make_shared<AnimationClip>("Fade", 1.f, false);
    // Channel W of a colour is its alpha. Red, green and blue have no keys here, so the clip must
    // leave them as other code set them.
    fade->AddTrack(AnimatedProperty::Color, "", engine::kChannelW).Key(0.f, 1.f).Key(1.f, 0.f);
    const Color yellow = Color::FromBytes(255, 235, 4);

    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& textObject = h.scene().CreateGameObject("Text");
    auto& text = textObject.AddComponent<engine::TextMesh>();
    auto& textAnimator = textObject.AddComponent<Animator>();
    auto& imageObject = h.scene().CreateGameObjectWith<engine::RectTransform>("Image");
    auto& image = imageObject.AddComponent<engine::Image>();
    auto& imageAnimator = imageObject.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Fade", fade);
    // One controller and one clip serve three animators, each writing to the kind of component
    // found on its own object: a sprite, a text or an image.
    for (Animator* a : {&animator, &textAnimator, &imageAnimator}) a->SetController(controller);
    sprite.color = text.color = image.color = yellow;

    Run(0.5f);
    for (Color c : {sprite.color, text.color, image.color}) {
        // Alpha is set to 1 for the comparison, which leaves just the three channels the clip must
        // not touch.
        EXPECT_EQ(c.WithAlpha(1.f), yellow);
        EXPECT_FLOAT_EQ(c.a, 0.5f);
    }
}

TEST_F(AnimatorTest, TracksReachChildrenByPathAndSwapSprites) {
    // Track paths start at the animator's object and join child names with slashes, so the arm is
    // reached as "Body/Arm" and an empty path is the object itself.
    auto& body = h.scene().CreateGameObject("Body", &object.transform());
    auto& arm = h.scene().CreateGameObject("Arm", &body.transform());
    auto& armSprite = arm.AddComponent<engine::SpriteRenderer>();
    arm.transform().SetLocalEulerAngles({0.f, 180.f, 0.f});  // faces left; the track turns z only
    auto clip = std::make_shared<AnimationClip>("Wave", 1.f, false);
    clip->AddTrack(AnimatedProperty::RotationZ, "Body/Arm").Key(0.f, 0.f).Key(1.f, 90.f);
    // Each axis blends on its own: halfway, 1 to 3 gives 2, 1 to 2 gives 1.5, and 1 to 1 stays 1.
    clip->AddTrack(AnimatedProperty::Scale, "Body").Key(0.f, Vector3(1.f)).Key(1.f, Vector3(3.f, 2.f, 1.f));
    // Sprite names cannot be blended, so a name holds until the next key's time is reached: Arm_1
    // at 0.25 s, Arm_2 from 0.5 s on.
    clip->AddTrack(AnimatedProperty::Sprite, "Body/Arm")
        .Key(0.f, std::string("Arm_1"))
        .Key(0.5f, std::string("Arm_2"));
    // No object has this path. The track has no effect, and the checks below show the others still
    // work.
    clip->AddTrack(AnimatedProperty::Position, "Body/Missing").Key(0.f, Vector3(9.f));
    UseStates({{"Wave", clip}});
    Run(0.25f);
    EXPECT_EQ(armSprite.sprite, "Arm_1");
    Run(0.25f);
    EXPECT_EQ(armSprite.sprite, "Arm_2");
    EXPECT_FLOAT_EQ(arm.transform().localEulerAngles().z, 45.f);
    EXPECT_FLOAT_EQ(arm.transform().localEulerAngles().y, 180.f);
    EXPECT_EQ(body.transform().localScale(), Vector3(2.f, 1.5f, 1.f));
}

// The components a clip writes are found when it is bound. One that dies is left alone from
// then on (also when a new one takes its memory), a colour or sprite passes to the next one
// found on that object, the other tracks go on, and what is made afterwards waits for the
// clip to be bound again.
TEST_F(AnimatorTest, TracksOfGoneTargetsAreLeftAndTheRestGoOn) {
    auto clip = std::make_shared<AnimationClip>("Fade", 1.f, false);
    clip->AddTrack(AnimatedProperty::Position, "Part", engine::kChannelX).Key(0.f, 0.f).Key(1.f, 1.f);
    clip->AddTrack(AnimatedProperty::Color, "Part", engine::kChannelW).Key(0.f, 1.f).Key(1.f, 0.f);
    clip->AddTrack(AnimatedProperty::Sprite, "Part").Key(0.f, std::string("A")).Key(0.5f, std::string("B"));
    // Moves the animator's own object, which is never destroyed, so y shows that the clip keeps
    // running whatever happens to Part.
    clip->AddTrack(AnimatedProperty::Position, "", engine::kChannelY).Key(0.f, 0.f).Key(1.f, 1.f);
    auto* part = &h.scene().CreateGameObject("Part", &object.transform());
    auto& sprite = part->AddComponent<engine::SpriteRenderer>();
    auto& text = part->AddComponent<engine::TextMesh>();
    auto& image = part->AddComponent<engine::Image>();
    UseStates({{"Fade", clip}});
    // Captures the pointer by reference, so after part is given a new object below, this reads
    // that one.
    const auto partX = [&] { return part->transform().localPosition().x; };

    Run(0.25f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.75f);
    EXPECT_EQ(sprite.sprite, "A");
    EXPECT_EQ(text.color.a, 1.f) << "the sprite takes the colour first";
    EXPECT_EQ(image.sprite, "") << "and the sprite name";

    h.scene().Destroy(sprite);
    // Destroy takes effect at the end of a frame. A frame of zero length finishes it without
    // moving the clip, so the clip time is still 0.25 s.
    h.Step(1, 0.f);  // gone at the end of the frame
    // Made after the sprite died, most likely in its memory.
    auto& newcomer = part->AddComponent<engine::SpriteRenderer>();
    Run(0.25f);
    EXPECT_FLOAT_EQ(text.color.a, 0.5f) << "the colour passes to the text";
    EXPECT_EQ(image.sprite, "B") << "the sprite name to the image";
    EXPECT_EQ(newcomer.color.a, 1.f) << "nothing bound it";
    EXPECT_EQ(newcomer.sprite, "");
    EXPECT_FLOAT_EQ(partX(), 0.5f);

    h.scene().Destroy(text);
    h.Step(1, 0.f);
    // Taken before the clip first writes to the image, to show afterwards that alpha alone has
    // changed.
    const Color imageColour = image.color;
    Run(0.125f);
    // The clip stands at 0.625 s, and 1 - 0.625 = 0.375.
    EXPECT_FLOAT_EQ(image.color.a, 0.375f) << "then to the graphic";
    EXPECT_EQ(image.color.WithAlpha(1.f), imageColour.WithAlpha(1.f));
    EXPECT_FLOAT_EQ(partX(), 0.625f) << "the move goes on";

    h.scene().Destroy(*part);
    h.Step(1, 0.f);
    // The same name under the same parent, so the path "Part" fits again, but the clip still holds
    // what it found when it was bound.
    part = &h.scene().CreateGameObject("Part", &object.transform());
    Run(0.125f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.75f) << "the tracks on what lives go on";
    EXPECT_EQ(partX(), 0.f) << "a new part waits for the clip to be bound again";
    // A Play with a given time binds the clip again even though Fade is the current state, so the
    // new part is found. It starts at 0.5 s, and the run brings x to 0.625.
    animator.Play("Fade", 0.5f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(partX(), 0.625f);
}

TEST_F(AnimatorTest, SteppedTracksHoldEachKey) {
    auto clip = std::make_shared<AnimationClip>("Blink", 1.f, false);
    auto& track = clip->AddTrack(AnimatedProperty::Position, "", engine::kChannelY);
    track.stepped = true;
    track.Key(0.f, 0.f).Key(0.5f, 2.f);
    UseStates({{"Blink", clip}});
    // One frame before the second key. A blended track would already stand at 1.75 here; a stepped
    // one still shows 0.
    Run(0.4375f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.f);
    Run(0.0625f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 2.f);
}

TEST_F(AnimatorTest, ControllerFromJsonPlaysLikeOneBuiltInCode) {
    // Shows both ways to give a state its clip: Idle has it written in place, while Attack names
    // one that the caller must supply.
    const auto json = nlohmann::json::parse(R"({
        "default": "Idle",
        "states": [
            {"name": "Idle", "clip": {"name": "Rest", "loop": true, "length": 2,
                "tracks": [{"property": "position.x", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 2}]}]}},
            {"name": "Attack", "clip": "Swing", "next": "Idle", "speed": 2}
        ]})");
    // Has no length field. The colours come in two forms: "#FF0000" stands for opaque red, and the
    // list of four numbers includes alpha.
    const auto swing = nlohmann::json::parse(R"({
        "name": "Swing",
        "tracks": [{"property": "color", "keys": [{"time": 0, "value": "#FF0000"}, {"time": 1, "value": [0, 0, 1, 0.5]}]},
                   {"property": "rotationZ", "interpolation": "step", "keys": [{"time": 0, "value": 10}, {"time": 0.5, "value": 20}]}],
        "events": [{"time": 1, "function": "StopAttack"}]})");
    AnimationClip swingClip;
    std::string error;
    ASSERT_TRUE(AnimationClip::FromJson(swing, swingClip, error)) << error;
    EXPECT_FLOAT_EQ(swingClip.length(), 1.f) << "the length defaults to the last key or event";
    auto shared = std::make_shared<const AnimationClip>(swingClip);
    auto controller = std::make_shared<AnimatorController>();
    // The callback turns a clip name into a clip. Returning null for a name it does not know makes
    // reading the controller fail.
    ASSERT_TRUE(AnimatorController::FromJson(json, *controller, error, [&](const std::string& name) {
        return name == "Swing" ? shared : nullptr;
    })) << error;

    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    animator.SetController(controller);
    int stops = 0;
    auto stop = animator.RegisterEvent("StopAttack", [&] { ++stops; });
    Run(0.5f);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    animator.Play("Attack");
    Run(0.25f);  // half of the swing at speed 2
    // 0.25 s at speed 2 is clip time 0.5, halfway from (1, 0, 0, 1) to (0, 0, 1, 0.5): red and
    // blue are 0.5 and alpha is 0.75.
    EXPECT_FLOAT_EQ(sprite.color.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color.b, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.75f);
    EXPECT_FLOAT_EQ(object.transform().localEulerAngles().z, 20.f);
    // At speed 2 the second half of the swing takes 0.25 s, so this passes the end: StopAttack at
    // 1 s fires once, and then "next" leads to Idle.
    Run(0.375f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(animator.GetCurrentState(), "Idle");
}

TEST(AnimationJson, BadClipsNameTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each text has one mistake, and the error must open with the path to it, with list positions
    // counted from 0, as in tracks[0].keys[0].time. Misspelt fields are refused instead of being
    // ignored.
    const Case cases[] = {
        {R"({"tracks": []})", "name: missing"},
        {R"({"name": "A", "lenght": 1})", "lenght: unknown field"},
        {R"({"name": "A", "length": -1})", "length: must be at least 0"},
        {R"({"name": "A", "tracks": [{"property": "spin", "keys": [{"time": 0, "value": 1}]}]})",
         "tracks[0].property: unknown property"},
        {R"({"name": "A", "tracks": [{"property": "scale", "keys": []}]})",
         "tracks[0].keys: needs at least one key"},
        {R"({"name": "A", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 2}]}]})",
         "tracks[0].keys[0].value: must be [x, y] or [x, y, z]"},
        {R"({"name": "A", "tracks": [{"property": "color", "keys": [{"time": 0, "value": "red"}]}]})",
         "tracks[0].keys[0].value: must be #RRGGBB or #RRGGBBAA"},
        {R"({"name": "A", "tracks": [{"property": "sprite", "keys": [{"time": "0", "value": "B"}]}]})",
         "tracks[0].keys[0].time: must be a number"},
        {R"({"name": "A", "tracks": [{"property": "position.y", "interpolation": "smooth", "keys": [{"time": 0, "value": 1}]}]})",
         "tracks[0].interpolation: must be linear or step"},
        {R"({"name": "A", "events": [{"time": 1}]})", "events[0].function: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AnimationClip clip;
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(c.json), clip, error));
        // Finding the expected text at position 0 means that error starts with it; more words may
        // follow.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(AnimationJson, BadControllersNameTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // State names must be unique, and both "default" and "next" must name a state in the list. A
    // mistake inside a clip written in place is reported with the state's path in front, as in
    // states[0].clip.loop.
    const Case cases[] = {
        {R"({"default": "Idle"})", "states: missing"},
        {R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})",
         "states[1].name: another state has this name"},
        {R"({"default": "Run", "states": [{"name": "Idle"}]})", "default: no state named \"Run\""},
        {R"({"states": [{"name": "Idle", "next": "Jump"}]})", "states[0].next: no state named \"Jump\""},
        {R"({"states": [{"name": "Idle", "clip": "Nowhere"}]})", "states[0].clip: no clip named \"Nowhere\""},
        {R"({"states": [{"name": "Idle", "clip": {"name": "C", "loop": 1}}]})",
         "states[0].clip.loop: must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AnimatorController controller;
        std::string error;
        // No clip lookup is passed here, so a state that gives its clip by name ends in an error.
        EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(c.json), controller, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
