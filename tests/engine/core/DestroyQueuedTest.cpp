// A component whose object is queued for destruction counts as gone for the rest of the
// frame: the engine starts, updates and calls it no more, and nothing finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::SceneHarness;
using Log = std::vector<std::string>;

// Notes every call the engine makes on it.
class Listener : public engine::Component, public engine::IPointerDownHandler {
public:
    // The log belongs to the test and starts filling inside AddComponent, because Awake and
    // OnEnable run there. A test that cares about later calls therefore clears the log first.
    // OnDisable and OnDestroy are not overridden, so a listener destroyed without any other call
    // leaves the log empty.
    explicit Listener(Log& log) : log_(log) {}
    void Awake() override { log_.push_back("Awake"); }
    void OnEnable() override { log_.push_back("OnEnable"); }
    void Start() override { log_.push_back("Start"); }
    void FixedUpdate() override { log_.push_back("FixedUpdate"); }
    void Update() override { log_.push_back("Update"); }
    void LateUpdate() override { log_.push_back("LateUpdate"); }
    void OnTriggerEnter2D(engine::Collider2D&) override { log_.push_back("Trigger"); }
    void OnPointerDown(const engine::PointerEventData&) override { log_.push_back("PointerDown"); }

private:
    Log& log_;
};

// Queues the listener's object when it wakes, the way a duplicate singleton removes itself.
class RemovesItsObject : public engine::Component {
public:
    void Awake() override { scene().Destroy(gameObject()); }
};

// What is queued for destruction before the frame runs.
enum class Queued { Nothing, Object, Parent, ComponentAlone };

// One row of the table the tests loop over; the text goes into the failure trace.
struct Case {
    const char* what;
    Queued queued;
};

// The first row is the control: it proves that the calls do arrive when nothing is queued, so an
// empty log in the other rows means something.
const Case kCases[] = {
    {"nothing queued", Queued::Nothing},
    {"its object", Queued::Object},
    {"its parent", Queued::Parent},
    {"the component alone", Queued::ComponentAlone},
};

// Takes the listener rather than its object so that one call can aim at the component, its object
// or the object above it. Destroy only queues here, so the references stay usable until the next
// frame has run.
void QueueRemoval(engine::Scene& scene, Queued queued, Listener& listener) {
    GameObject& object = listener.gameObject();
    switch (queued) {
        case Queued::Nothing: break;
        case Queued::Object: scene.Destroy(object); break;
        // The parent is dereferenced unchecked, so each test that loops over the cases must put
        // the listener's object under another one.
        case Queued::Parent: scene.Destroy(object.transform().parent()->gameObject()); break;
        case Queued::ComponentAlone: scene.Destroy(listener); break;
    }
}

// One frame that holds a physics step.
void StepWithPhysics(SceneHarness& h) { h.Step(1, engine::Time::fixedDeltaTime()); }

// Runs eight combinations: four kinds of removal, each queued before the listener's first frame
// and after it.
TEST(DestroyQueued, ComponentIsNeitherStartedNorUpdated) {
    // Awake and OnEnable are missing because they came with AddComponent, before the log is
    // cleared.
    const Log everyCall{"Start", "FixedUpdate", "Update", "LateUpdate"};
    for (const bool startedBefore : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (startedBefore ? ", after its first frame" : ", before it"));
            SceneHarness h;
            Log log;
            GameObject& parent = h.scene().CreateGameObject("parent");
            Listener& listener =
                h.scene().CreateGameObject("child", &parent.transform()).AddComponent<Listener>(log);
            if (startedBefore) StepWithPhysics(h);
            log.clear();
            QueueRemoval(h.scene(), c.queued, listener);
            // The search must miss a queued component at once, before any frame has run.
            EXPECT_EQ(h.scene().FindObjectOfType<Listener>() != nullptr, c.queued == Queued::Nothing);
            StepWithPhysics(h);
            Log expected = everyCall;
            // Start runs once in a component's life, so a listener that has had its first frame
            // expects the remaining three calls.
            if (startedBefore) expected.erase(expected.begin());
            EXPECT_EQ(log, c.queued == Queued::Nothing ? expected : Log{});
        }
    }
}

TEST(DestroyQueued, ComponentQueuedEarlierInTheFrameGetsNoLaterCall) {
    SceneHarness h;
    Log log;
    struct Killer : engine::Component {
        // Filled in after both objects exist, since the killer has to be created before its
        // victim.
        engine::Ref<GameObject> victim;
        void Update() override { scene().Destroy(*victim); }
    };
    // Creation order decides the update order, so the killer must come first for its Update to run
    // ahead of the victim's.
    Killer& killer = h.scene().CreateGameObject("killer").AddComponent<Killer>();
    Listener& listener = h.scene().CreateGameObject("victim").AddComponent<Listener>(log);
    killer.victim = engine::Ref<GameObject>(listener.gameObject());
    log.clear();
    h.Step(1, 0.001f);  // no physics step in this frame
    // The starts of a frame precede its updates, so the victim still gets Start; its Update and
    // LateUpdate are then dropped.
    EXPECT_EQ(log, Log{"Start"});
}

TEST(DestroyQueued, ObjectThatRemovesItselfAtCreationWakesNoLaterSibling) {
    SceneHarness h;
    Log log;
    GameObject& duplicate = h.scene().CreateGameObject("duplicate");
    {
        // The scope holds back Awake until it closes, so both components are attached before the
        // first one wakes and queues the object. The listener's turn to wake then comes too late,
        // and not even Awake is logged.
        engine::Scene::BuildScope scope(h.scene());
        duplicate.AddComponent<RemovesItsObject>();
        duplicate.AddComponent<Listener>(log);
    }
    StepWithPhysics(h);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(h.scene().objectCount(), 0u);
}

// A kinematic trigger is moved onto a resting one in the frame the resting one's listener is
// queued for destruction.
TEST(DestroyQueued, ComponentHearsNoTriggerContact) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SceneHarness h;
        Log log;
        // The scope lets the body type, radius and trigger flag be set before the components wake.
        auto addBody = [&](GameObject& object, engine::RigidbodyType2D type) {
            engine::Scene::BuildScope scope(h.scene());
            object.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
            auto& circle = object.AddComponent<engine::CircleCollider2D>();
            circle.SetRadius(0.5f);
            circle.SetTrigger(true);
        };
        // Gives the target a parent for the case that queues the parent.
        GameObject& holder = h.scene().CreateGameObject("holder");
        GameObject& target = h.scene().CreateGameObject("target", &holder.transform());
        Listener& listener = target.AddComponent<Listener>(log);
        addBody(target, engine::RigidbodyType2D::Dynamic);
        GameObject& mover = h.scene().CreateGameObject("mover");
        // Circles of radius 0.5 touch when their centres are 1 apart, so at a distance of 5 the
        // first frame brings no contact.
        mover.transform().SetPosition(Vector3(-5.f, 0.f, 0.f));
        addBody(mover, engine::RigidbodyType2D::Kinematic);
        StepWithPhysics(h);
        log.clear();

        QueueRemoval(h.scene(), c.queued, listener);
        mover.transform().SetPosition(Vector3(0.f, 0.f, 0.f));
        StepWithPhysics(h);
        const bool hears = c.queued == Queued::Nothing;
        // Counts the trigger calls alone, because the control case also logs its ordinary frame
        // calls.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Trigger"), hears ? 1 : 0);
    }
}

// The pointer goes down on a button in the frame its listener is queued for destruction; a
// queued button does not click either.
TEST(DestroyQueued, ComponentHearsNoPointerAndItsButtonDoesNotClick) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Input is static and outlives the harness, so it is reset before and after each case to
        // keep a held pointer from leaking into the next one.
        engine::Input::Reset();
        engine::Canvas::SetScreenSize(1920, 1080);
        SceneHarness h;
        Log log;
        h.scene().CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        GameObject& canvas = h.scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& card = h.scene().CreateGameObjectWith<engine::RectTransform>("Card", &canvas.transform());
        static_cast<engine::RectTransform&>(card.transform()).SetSizeDelta({200.f, 100.f});
        card.AddComponent<engine::Image>();
        auto& button = card.AddComponent<engine::Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        Listener& listener = card.AddComponent<Listener>(log);
        h.Step(1);
        log.clear();

        QueueRemoval(h.scene(), c.queued, listener);
        // The listener and the button are separate components on one card, so removing the
        // listener alone would leave a button that still clicks.
        if (c.queued == Queued::ComponentAlone) h.scene().Destroy(button);
        // Tries both ways in: a direct call on the button, then a pointer press at (960, 540), the
        // middle of the 1920 by 1080 screen, where the card lies. Together they give one click and
        // one PointerDown in the control case, and none in the others.
        button.Press();
        engine::testing::UiDriver(h.engine()).PressAt(Vector2(960.f, 540.f));
        const bool hears = c.queued == Queued::Nothing;
        EXPECT_EQ(std::count(log.begin(), log.end(), "PointerDown"), hears ? 1 : 0);
        EXPECT_EQ(clicks, hears ? 1 : 0);
        engine::Input::Reset();
    }
}

}  // namespace
