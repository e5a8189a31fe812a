// The frame passes call components in creation order, and what an earlier call switches on,
// off or away counts for the rest of the same pass. Enough components that the ones a case
// watches sit on both sides of a 64-component boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::testing::SceneHarness;
using Log = std::vector<std::string>;

// Logs the calls it gets under its number; runs a hook in its Start, Update or LateUpdate.
class Stepper : public engine::Component {
public:
    Stepper(Log& log, int number) : log_(log), name_(std::to_string(number)) {}
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void()> onStart, onUpdate, onLateUpdate;

private:
    void Note(const char* call) { log_.push_back(name_ + ":" + call); }
    Log& log_;
    std::string name_;
};

// The calls of the named steppers only, in order.
Log Only(const Log& log, const std::vector<std::string>& names) {
    Log out;
    for (const std::string& line : log) {
        const std::string name = line.substr(0, line.find(':'));
        if (std::find(names.begin(), names.end(), name) != names.end()) out.push_back(line);
    }
    return out;
}

// No physics step in these frames: Update and LateUpdate only.
constexpr float kShortFrame = 0.001f;

// Steppers 0..count-1, each on an object of its own; the object of `adopted` lies under a
// bare parent object.
struct Crowd {
    Crowd(SceneHarness& h, int count, int adopted) : parent(h.scene().CreateGameObject("parent")) {
        for (int i = 0; i < count; ++i) {
            GameObject& object =
                h.scene().CreateGameObject("stepper", i == adopted ? &parent.transform() : nullptr);
            steppers.push_back(&object.AddComponent<Stepper>(log, i));
        }
    }
    Log log;
    GameObject& parent;
    std::vector<Stepper*> steppers;
};

enum class Act { Disable, Enable, Deactivate, Activate, DeactivateParent, DestroyComponent, DestroyObject };

void Perform(engine::Scene& scene, Act act, Crowd& crowd, Stepper& target) {
    switch (act) {
        case Act::Disable: target.SetEnabled(false); break;
        case Act::Enable: target.SetEnabled(true); break;
        case Act::Deactivate: target.gameObject().SetActive(false); break;
        case Act::Activate: target.gameObject().SetActive(true); break;
        case Act::DeactivateParent: crowd.parent.SetActive(false); break;
        case Act::DestroyComponent: scene.Destroy(target); break;
        case Act::DestroyObject: scene.Destroy(target.gameObject()); break;
    }
}

struct Deed {
    int actor;
    Act act;
    bool late = false;  // in the actor's LateUpdate, not its Update
};

struct SwitchCase {
    const char* what;
    bool offBefore;  // the target is switched off (after its first frame) before the frame
    std::vector<Deed> deeds;
    Log frame;  // the target's calls in the frame of the deeds
    Log next;   // and in the frame after
};

constexpr int kTarget = 65;
const Log kBoth{"65:Update", "65:LateUpdate"};

const SwitchCase kSwitchCases[] = {
    {"switched off by an earlier step", false, {{62, Act::Disable}}, {"65:OnDisable"}, {}},
    {"switched off by the step just before, in its own word",
     false,
     {{64, Act::Disable}},
     {"65:OnDisable"},
     {}},
    {"its object switched off by an earlier step", false, {{62, Act::Deactivate}}, {"65:OnDisable"}, {}},
    {"its parent switched off by an earlier step",
     false,
     {{62, Act::DeactivateParent}},
     {"65:OnDisable"},
     {}},
    {"switched off, then on again by a step after its own",
     false,
     {{62, Act::Disable}, {70, Act::Enable}},
     {"65:OnDisable", "65:OnEnable", "65:LateUpdate"},
     kBoth},
    {"switched off, then on again before its own step",
     false,
     {{62, Act::Disable}, {64, Act::Enable}},
     {"65:OnDisable", "65:OnEnable", "65:Update", "65:LateUpdate"},
     kBoth},
    {"its object off, then on again after its place",
     false,
     {{62, Act::Deactivate}, {70, Act::Activate}},
     {"65:OnDisable", "65:OnEnable", "65:LateUpdate"},
     kBoth},
    {"switched on by an earlier step",
     true,
     {{62, Act::Enable}},
     {"65:OnEnable", "65:Update", "65:LateUpdate"},
     kBoth},
    {"switched on by a later step", true, {{70, Act::Enable}}, {"65:OnEnable", "65:LateUpdate"}, kBoth},
    {"queued alone by an earlier step",
     false,
     {{62, Act::DestroyComponent}},
     {"65:OnDisable", "65:OnDestroy"},
     {}},
    {"its object queued by an earlier step",
     false,
     {{62, Act::DestroyObject}},
     {"65:OnDisable", "65:OnDestroy"},
     {}},
    {"queued alone by a later step",
     false,
     {{70, Act::DestroyComponent}},
     {"65:Update", "65:OnDisable", "65:OnDestroy"},
     {}},
    {"switched off by a later step", false, {{70, Act::Disable}}, {"65:Update", "65:OnDisable"}, {}},
    {"switched off by an earlier late step",
     false,
     {{62, Act::Disable, true}},
     {"65:Update", "65:OnDisable"},
     {}},
    {"switched off and on again by earlier late steps",
     false,
     {{62, Act::Disable, true}, {63, Act::Enable, true}},
     {"65:Update", "65:OnDisable", "65:OnEnable", "65:LateUpdate"},
     kBoth},
};

TEST(FramePass, SwitchesMadeByEarlierStepsCountForTheRestOfThePass) {
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.what);
        SceneHarness h;
        Crowd crowd(h, 130, kTarget);
        Stepper& target = *crowd.steppers[kTarget];
        h.Step(1, kShortFrame);
        if (c.offBefore) target.SetEnabled(false);
        bool done = false;
        for (const Deed& deed : c.deeds) {
            Stepper& actor = *crowd.steppers[static_cast<size_t>(deed.actor)];
            auto hook = [&h, &crowd, &target, &done, act = deed.act] {
                if (!done) Perform(h.scene(), act, crowd, target);
            };
            (deed.late ? actor.onLateUpdate : actor.onUpdate) = hook;
        }
        crowd.log.clear();
        h.Step(1, kShortFrame);
        done = true;
        EXPECT_EQ(Only(crowd.log, {"65"}), c.frame);
        crowd.log.clear();
        h.Step(1, kShortFrame);
        EXPECT_EQ(Only(crowd.log, {"65"}), c.next);
    }
}

// An object moved under one queued for destruction counts as queued (and goes with it); one
// moved out from under it counts as alive again (and stays).
TEST(FramePass, ObjectsMovedAroundAQueuedObjectFollowItsFate) {
    for (const bool intoIt : {true, false}) {
        SCOPED_TRACE(intoIt ? "moved under the queued object" : "moved out from under it");
        SceneHarness h;
        Crowd crowd(h, 130, kTarget);
        Stepper& target = *crowd.steppers[kTarget];
        if (intoIt) target.transform().SetParent(nullptr);
        engine::Ref<GameObject> moved(target.gameObject());
        h.Step(1, kShortFrame);
        h.scene().Destroy(crowd.parent);
        crowd.steppers[62]->onUpdate = [&] {
            target.transform().SetParent(intoIt ? &crowd.parent.transform() : nullptr);
            crowd.steppers[62]->onUpdate = nullptr;
        };
        crowd.log.clear();
        h.Step(1, kShortFrame);
        const Log gone{"65:OnDisable", "65:OnDestroy"};
        EXPECT_EQ(Only(crowd.log, {"65"}), intoIt ? gone : kBoth);
        EXPECT_EQ(static_cast<bool>(moved), !intoIt);
    }
}

// The start pass walks the components waiting when it begins: one switched on by an earlier
// Start starts in the same pass if it comes later in creation order, else in the next frame;
// one switched off before its turn does not start; one made by a Start starts next frame.
TEST(FramePass, StartsFollowWhatEarlierStartsSwitch) {
    SceneHarness h;
    Crowd crowd(h, 4, -1);
    auto& steppers = crowd.steppers;
    steppers[0]->SetEnabled(false);
    steppers[2]->SetEnabled(false);
    steppers[1]->onStart = [&] {
        steppers[0]->SetEnabled(true);
        steppers[2]->SetEnabled(true);
        steppers[3]->SetEnabled(false);
        GameObject& made = h.scene().CreateGameObject("made");
        steppers.push_back(&made.AddComponent<Stepper>(crowd.log, 4));
    };
    crowd.log.clear();
    h.Step(1, kShortFrame);
    EXPECT_EQ(crowd.log, (Log{"1:Start", "0:OnEnable", "2:OnEnable", "3:OnDisable", "4:OnEnable", "2:Start",
                              "1:Update", "2:Update", "1:LateUpdate", "2:LateUpdate"}));
    crowd.log.clear();
    h.Step(1, kShortFrame);
    EXPECT_EQ(crowd.log, (Log{"0:Start", "4:Start", "0:Update", "1:Update", "2:Update", "4:Update",
                              "0:LateUpdate", "1:LateUpdate", "2:LateUpdate", "4:LateUpdate"}));
}

// Components leave (destroyed, or without a step of their own) and join over many frames;
// the places they leave stay empty for a while and are closed later. Every frame the steps
// run in creation order over exactly the live, enabled ones, also for components switched
// off and on after others before them left.
class Quiet : public engine::Component {};

TEST(FramePass, LeavingAndJoiningKeepCreationOrder) {
    SceneHarness h;
    Log log;
    std::vector<engine::Ref<Stepper>> made;  // in creation order
    int next = 0;
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& object = h.scene().CreateGameObject("s");
            if (i % 3 == 0) object.AddComponent<Quiet>();  // leaves every step list at once
            made.emplace_back(object.AddComponent<Stepper>(log, next++));
        }
    };
    auto updates = [&] {
        Log out;
        for (const std::string& line : log) {
            if (line.ends_with(":Update")) out.push_back(line.substr(0, line.find(':')));
        }
        return out;
    };
    auto wanted = [&] {
        Log out;
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i] && made[i]->enabled()) out.push_back(std::to_string(i));
        }
        return out;
    };
    auto destroy = [&](size_t from, size_t step, int count) {
        for (size_t i = from; count > 0 && i < made.size(); i += step) {
            if (!made[i]) continue;
            h.scene().Destroy(made[i]->gameObject());
            --count;
        }
    };
    auto toggle = [&](size_t from, size_t step) {
        for (size_t i = from; i < made.size(); i += step) {
            if (made[i]) made[i]->SetEnabled(!made[i]->enabled());
        }
    };

    add(150);
    h.Step(2, kShortFrame);
    // A few leave: their places stay empty.
    destroy(5, 17, 6);
    h.Step(1, kShortFrame);
    add(10);
    h.Step(1, kShortFrame);
    toggle(3, 7);
    log.clear();
    h.Step(1, kShortFrame);
    EXPECT_EQ(updates(), wanted());
    // Many leave: the places are closed and everything after them moves up.
    destroy(0, 2, 60);
    h.Step(1, kShortFrame);
    add(5);
    toggle(3, 7);
    toggle(4, 9);
    log.clear();
    h.Step(1, kShortFrame);
    EXPECT_EQ(updates(), wanted());
    toggle(4, 9);
    destroy(1, 1, 40);
    h.Step(1, kShortFrame);
    toggle(2, 5);
    log.clear();
    h.Step(1, kShortFrame);
    EXPECT_EQ(updates(), wanted());
}

}  // namespace
