/*
 * Checks the order of lifecycle calls from creation to destruction, mostly by comparing a log that
 * Recorder components write with an exact list. Awake and OnEnable arrive while a component is
 * being added or its object activated; Start and the step calls need a frame. Further tests cover
 * delayed and immediate destruction, references that become null, the destruction counter, and
 * callbacks that move objects while others are being destroyed. Frames of 0.001 seconds keep the
 * physics step out, and frames of 0.02 seconds hold one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::testing::SceneHarness;

// Records every lifecycle call it receives, tagged with its name.
class Recorder : public engine::Component {
public:
    // The tag tells several recorders apart when they share one log, which must outlive the calls
    // they make.
    explicit Recorder(std::vector<std::string>& log, std::string tag = "r")
        : log_(log), tag_(std::move(tag)) {}
    void Awake() override { log_.push_back(tag_ + ":Awake"); }
    void OnEnable() override { log_.push_back(tag_ + ":OnEnable"); }
    void Start() override { log_.push_back(tag_ + ":Start"); }
    void FixedUpdate() override { log_.push_back(tag_ + ":FixedUpdate"); }
    void Update() override {
        log_.push_back(tag_ + ":Update");
        // The hook runs after the entry is written, so whatever it causes shows up behind this
        // component's own Update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log_.push_back(tag_ + ":LateUpdate"); }
    void OnDisable() override { log_.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { log_.push_back(tag_ + ":OnDestroy"); }
    std::function<void()> onUpdate;

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartThenTheFrameOrder) {
    SceneHarness h;
    std::vector<std::string> log;
    h.scene().CreateGameObject("a").AddComponent<Recorder>(log);
    // No frame has run yet: both calls happened inside AddComponent, because the object was
    // active.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    log.clear();
    h.Step(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST(Lifecycle, ObjectStartingInactiveWakesOnFirstActivation) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& go = h.scene().CreateGameObject("a");
    go.SetActive(false);
    go.AddComponent<Recorder>(log);
    // Frames alone do not wake a component on an inactive object.
    h.Step(3);
    EXPECT_TRUE(log.empty());
    go.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    // Switching off and on again repeats OnDisable and OnEnable but not Awake, which comes once.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable"}));
}

TEST(Lifecycle, InactiveParentKeepsChildAsleep) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& parent = h.scene().CreateGameObject("parent");
    auto& child = h.scene().CreateGameObject("child", &parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>(log);
    // The child's own flag stays true; it is the parent that makes it inactive in the hierarchy,
    // and that is enough to hold back Awake.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& spawner = h.scene().CreateGameObject("spawner").AddComponent<Recorder>(log, "s");
    bool spawned = false;
    spawner.onUpdate = [&] {
        // Update runs again in the second frame, so without this guard another object would be
        // made there and spoil the expected log.
        if (spawned) return;
        spawned = true;
        h.scene().CreateGameObject("late").AddComponent<Recorder>(log, "n");
    };
    h.Step(1, 0.02f);
    // The new component wakes in the middle of the spawner's Update, yet gets no LateUpdate in
    // this frame because it has not started.
    EXPECT_EQ(log, (std::vector<std::string>{"s:Awake", "s:OnEnable", "s:Start", "s:FixedUpdate", "s:Update",
                                             "n:Awake", "n:OnEnable", "s:LateUpdate"}));
    log.clear();
    // Start comes ahead of the physics step, so the newcomer takes part in all passes of this
    // frame, each time behind the older spawner.
    h.Step(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"n:Start", "s:FixedUpdate", "n:FixedUpdate", "s:Update",
                                             "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST(Lifecycle, BuildScopeDefersAwakeUntilTheTreeIsWired) {
    SceneHarness h;
    std::vector<std::string> log;
    // The builder adds both components to active objects, which would normally wake them at once.
    // Instantiate holds that back until the builder returns, so an Awake may rely on the finished
    // tree.
    engine::Prefab<Recorder> prefab([&](engine::Scene& scene) -> Recorder& {
        auto& root = scene.CreateGameObject("root");
        auto& r = root.AddComponent<Recorder>(log, "root");
        scene.CreateGameObject("child", &root.transform()).AddComponent<Recorder>(log, "child");
        // Marks the end of the wiring; it must be the first entry in the log although both
        // recorders were added before it.
        log.push_back("wired");
        return r;
    });
    auto& made = h.scene().Instantiate(prefab, engine::Vector3(3, 4, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"wired", "root:Awake", "root:OnEnable", "child:Awake",
                                             "child:OnEnable"}));
    EXPECT_EQ(made.transform().position(), engine::Vector3(3, 4, 0));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& go = h.scene().CreateGameObject("a");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>(log);
    // Set while the object is still inactive, so the component is already disabled when it first
    // wakes.
    r.SetEnabled(false);
    go.SetActive(true);
    h.Step(2);
    // Awake depends on the object being active, whereas OnEnable, Start and the steps also need
    // the component enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake"}));
    // Start was still owed, so it comes in the first frame after enabling, two frames after Awake.
    r.SetEnabled(true);
    h.Step(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(log,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

// Has a late step only: the scene stops calling its (empty) Update but never its LateUpdate.
class LateOnly : public engine::Component {
public:
    explicit LateOnly(std::vector<std::string>& log) : log_(log) {}
    void LateUpdate() override { log_.push_back("late:LateUpdate"); }

private:
    std::vector<std::string>& log_;
};

TEST(Lifecycle, ComponentsWithoutAStepAreLeftOutAndTheRestKeepCreationOrder) {
    SceneHarness h;
    std::vector<std::string> log;
    h.scene().CreateGameObject("a").AddComponent<Recorder>(log, "a");
    // Placed between a and b, so its LateUpdate must appear between theirs even though it has no
    // place among the updates.
    h.scene().CreateGameObject("late").AddComponent<LateOnly>(log);
    auto& b = h.scene().CreateGameObject("b").AddComponent<Recorder>(log, "b");
    // Created between b and c, so its removal leaves a gap in the middle of the running pass, and
    // c behind it must not be skipped or moved.
    auto& doomed = h.scene().CreateGameObject("doomed").AddComponent<Recorder>(log, "d");
    h.scene().CreateGameObject("c").AddComponent<Recorder>(log, "c");
    // Goes at once, in the middle of the update pass.
    doomed.onUpdate = [&] { h.scene().DestroyImmediate(doomed.gameObject()); };
    // Uses up the Start calls and the removal of the doomed object, so the frames below show steps
    // alone.
    h.Step(1, 0.001f);
    log.clear();

    const std::vector<std::string> withB{"a:Update",        "b:Update",     "c:Update",    "a:LateUpdate",
                                         "late:LateUpdate", "b:LateUpdate", "c:LateUpdate"};
    const std::vector<std::string> withoutB{"a:Update", "c:Update", "a:LateUpdate", "late:LateUpdate",
                                            "c:LateUpdate"};
    // Repeats the frame to show that the order holds once components without a step have been left
    // out.
    for (int frame = 0; frame < 3; ++frame) {
        h.Step(1, 0.001f);
        EXPECT_EQ(log, withB);
        log.clear();
    }
    b.SetEnabled(false);
    h.Step(1, 0.001f);
    // OnDisable leads the list because SetEnabled calls it directly, before the frame begins.
    EXPECT_EQ(log, (std::vector<std::string>{"b:OnDisable", "a:Update", "c:Update", "a:LateUpdate",
                                             "late:LateUpdate", "c:LateUpdate"}));
    log.clear();
    b.SetEnabled(true);
    // Drops the OnEnable entry; the next frame must then show b back in its old place between a
    // and c, not at the end.
    log.clear();
    h.Step(1, 0.001f);
    EXPECT_EQ(log, withB);
    log.clear();
    h.scene().Destroy(b.gameObject());
    h.Step(1, 0.001f);  // gone from this frame's steps on; destroyed at its end
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "c:Update", "a:LateUpdate", "late:LateUpdate",
                                             "c:LateUpdate", "b:OnDisable", "b:OnDestroy"}));
    log.clear();
    h.Step(1, 0.001f);
    EXPECT_EQ(log, withoutB);
}

TEST(Destroy, HappensAtEndOfFrameAndRefsBecomeNull) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& parent = h.scene().CreateGameObject("parent");
    auto& child = h.scene().CreateGameObject("child", &parent.transform());
    auto& r = child.AddComponent<Recorder>(log);
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::GameObject> parentRef(parent);
    h.Step(1, 0.001f);
    log.clear();
    // The child queues its own parent from inside Update. The child goes with it, but not until
    // the frame ends, so the running call finishes on a live object.
    r.onUpdate = [&] { h.scene().Destroy(parent); };
    h.Step(1, 0.001f);
    // LateUpdate is missing because a queued component gets no more steps, even in the frame that
    // queued it.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Update", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    // The count covers children too: destroying the parent removed both objects.
    EXPECT_EQ(h.scene().objectCount(), 0u);
}

TEST(Destroy, DelayedDestroyWaitsScaledTime) {
    SceneHarness h;
    auto& go = h.scene().CreateGameObject("a");
    engine::Ref<engine::GameObject> ref(go);
    h.scene().Destroy(go, 0.5f);
    // After 0.4 seconds the delay of 0.5 has not run out; the next 0.2 bring the total to 0.6,
    // past it.
    h.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

// OnDestroy is the counterpart of Awake, so a component that never woke is removed without any
// call.
TEST(Destroy, NeverAwokenComponentGetsNoOnDestroy) {
    SceneHarness h;
    std::vector<std::string> log;
    auto& go = h.scene().CreateGameObject("a");
    go.SetActive(false);
    go.AddComponent<Recorder>(log);
    h.scene().Destroy(go);
    h.Step(1);
    EXPECT_TRUE(log.empty());
}

// Notes the destruction count while its own destruction runs, as a callback that takes a
// pointer from a Ref then would.
class DestructionWatcher : public engine::Component {
public:
    void OnDestroy() override { countDuring = engine::Scene::Destructions(); }
    // Static so that the value can be read after the watcher is deleted. It carries over from one
    // case to the next, but a leftover value cannot exceed the count taken at the start of the
    // next case, so a missing OnDestroy would fail the test.
    static inline uint64_t countDuring = 0;
};

// The count moves as a destruction begins, and again once its dead are deleted: a pointer
// taken while it ran is not trusted after it.
TEST(Destroy, TheDestructionCountMovesAsItBeginsAndAgainOnceTheDeadAreGone) {
    struct Case {
        const char* what;
        bool wholeObject;
    };
    const Case cases[] = {{"an object", true}, {"a component alone", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneHarness h;
        auto& go = h.scene().CreateGameObject("a");
        auto& watcher = go.AddComponent<DestructionWatcher>();
        h.Step(1);
        // Read before anything is queued, so both later readings are compared with a count from
        // before this destruction.
        const uint64_t before = engine::Scene::Destructions();
        if (c.wholeObject) {
            h.scene().Destroy(go);
        } else {
            h.scene().Destroy(watcher);
        }
        h.Step(1);
        EXPECT_GT(DestructionWatcher::countDuring, before);
        // Code that remembers the count along with a pointer taken inside a callback sees a
        // different count afterwards, and so knows to look the object up again.
        EXPECT_GT(engine::Scene::Destructions(), DestructionWatcher::countDuring);
    }
}

}  // namespace

namespace {

// Moves its object's first child to the scene root when it is switched off.
class ChildReleaser : public engine::Component {
public:
    // Changes the hierarchy while its object is being destroyed; the check on the child count lets
    // it run on an object without children.
    void OnDisable() override {
        if (transform().childCount() > 0) transform().GetChild(0)->SetParent(nullptr, true);
    }
};

// Adopts another object when it is destroyed.
class Adopter : public engine::Component {
public:
    engine::Ref<engine::GameObject> orphan;
    void OnDestroy() override {
        // The new parent is itself on its way out, so the scene has to release the orphan again
        // before that parent is deleted.
        if (orphan) orphan->transform().SetParent(&transform(), true);
    }
};

// Two moves go in opposite directions: a child leaves a doomed parent, and an outsider joins a
// doomed one. What was queued with its parent still dies, and what joined during the callbacks
// survives.
TEST(Destroy, ObjectsMovedByTheCallbacksLeaveNoDanglingParentOrRoot) {
    SceneHarness h;
    auto& parent = h.scene().CreateGameObject("parent");
    parent.AddComponent<ChildReleaser>();
    h.scene().CreateGameObject("child", &parent.transform());
    auto& adopter = h.scene().CreateGameObject("adopter").AddComponent<Adopter>();
    auto& outsider = h.scene().CreateGameObject("outsider");
    adopter.orphan = outsider;
    engine::Ref<engine::GameObject> outsiderRef(outsider);

    h.scene().Destroy(parent);                // the child moves to the root on the way out, and goes too
    h.scene().Destroy(adopter.gameObject());  // the outsider joins a doomed object, and stays
    h.Step(1, 0.001f);

    // Checked with an assertion that ends the test, since the lines below dereference the
    // reference.
    ASSERT_TRUE(outsiderRef);
    EXPECT_EQ(outsiderRef->transform().parent(), nullptr);
    EXPECT_EQ(h.scene().objectCount(), 1u);
    // One root and one object are left: the child that moved to the root is not left behind in the
    // list, and the outsider is back in it exactly once.
    ASSERT_EQ(h.scene().rootTransforms().size(), 1u);
    EXPECT_EQ(h.scene().rootTransforms()[0], &outsiderRef->transform());
}

}  // namespace
