/*
 * Checks how a scene keeps track of its objects and components: lookups by type, destruction,
 * loading and reloading through registered build functions, and the transform and scene that
 * components reach. Each test has a SceneHarness of its own, whose Step runs a frame. Destroy and
 * ReloadActiveScene take effect only at the end of a frame, so the tests that use them step before
 * checking the outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::testing::SceneHarness;

// Not derived from Component, so a lookup by this type has to get from a component to an unrelated
// base class of the same object.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void Hear() = 0;
};

class Ear : public engine::Component, public IListener {
public:
    void Hear() override { ++heard; }
    void OnDestroy() override { ++destroyed; }
    int heard = 0;
    // Static because the count is read after the instances are gone. It carries over from one test
    // to the next, so a test must reset it before relying on it.
    static inline int destroyed = 0;
};

class Other : public engine::Component {};

TEST(Scene, FindObjectsOfTypeFindsInterfacesAndSkipsInactiveUnlessAsked) {
    SceneHarness h;
    auto& a = h.scene().CreateGameObject("a");
    a.AddComponent<Ear>();
    a.AddComponent<Other>();
    auto& parent = h.scene().CreateGameObject("parent");
    auto& b = h.scene().CreateGameObject("b", &parent.transform());
    b.AddComponent<Ear>();
    // This makes b inactive through its parent although its own flag stays on, while c below is
    // switched off itself. The default search must skip both and finds only a's Ear; with
    // includeInactive it finds all three.
    parent.SetActive(false);
    auto& c = h.scene().CreateGameObject("c");
    c.SetActive(false);
    c.AddComponent<Ear>();  // never awoken, still found with includeInactive

    EXPECT_EQ(h.scene().FindObjectsOfType<IListener>().size(), 1u);
    EXPECT_EQ(h.scene().FindObjectsOfType<IListener>(true).size(), 3u);
    EXPECT_EQ(h.scene().FindObjectsOfType<Other>().size(), 1u);
    EXPECT_EQ(h.scene().FindObjectOfType<Ear>(), a.GetComponent<Ear>());
}

// GetComponent remembers its answers per type; every change of the component list must
// be seen: a type asked for before it is added, the first of two going away, an interface.
TEST(Scene, GetComponentFollowsComponentsAddedAndDestroyed) {
    SceneHarness h;
    auto& object = h.scene().CreateGameObject("object");
    // Asking before anything is added makes the object remember an empty answer, which the later
    // AddComponent calls must replace.
    EXPECT_EQ(object.GetComponent<Ear>(), nullptr);
    EXPECT_EQ(object.GetComponent<IListener>(), nullptr);

    Ear& first = object.AddComponent<Ear>();
    Ear& second = object.AddComponent<Ear>();
    EXPECT_EQ(object.GetComponent<Ear>(), &first);
    // Ear has two bases, so its IListener part may lie at another address than the Ear; the cast
    // yields the pointer the lookup should return. Of two matches, the one added first wins.
    EXPECT_EQ(object.GetComponent<IListener>(), static_cast<IListener*>(&first));
    EXPECT_EQ(object.GetComponent<Other>(), nullptr);

    h.scene().Destroy(first);
    EXPECT_EQ(object.GetComponent<Ear>(), &first);  // destroyed at the end of the frame
    h.Step();
    EXPECT_EQ(object.GetComponent<Ear>(), &second);
    EXPECT_EQ(object.GetComponent<IListener>(), static_cast<IListener*>(&second));

    Other& other = object.AddComponent<Other>();
    EXPECT_EQ(object.GetComponent<Other>(), &other);
}

TEST(Scene, ReloadDestroysAllButKeptObjectsAndRebuilds) {
    SceneHarness h;
    Ear::destroyed = 0;
    int builds = 0;
    engine::Ref<engine::GameObject> kept;
    // The build function runs on each load of scene 1. The kept reference turns false if its
    // object dies, so the store is made only while none exists; without that condition the reload
    // would leave two Other components.
    h.engine().sceneManager().Register(1, "Main", [&](engine::Scene& scene) {
        ++builds;
        scene.CreateGameObject("thing").AddComponent<Ear>();
        if (!kept) {
            auto& store = scene.CreateGameObject("store");
            store.AddComponent<Other>();
            scene.DontDestroyOnLoad(store);
            kept = engine::Ref<engine::GameObject>(store);
        }
    });
    ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(1));
    engine::Ref<Ear> first(h.scene().FindObjectOfType<Ear>());
    ASSERT_TRUE(first);

    ASSERT_TRUE(h.engine().sceneManager().ReloadActiveScene());
    EXPECT_TRUE(first) << "the load waits for the end of the frame";
    h.Step(1);
    EXPECT_FALSE(first);
    // Only the Ear of the first build has died; the one from the second build is alive and is the
    // single Ear found below.
    EXPECT_EQ(Ear::destroyed, 1);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(h.scene().FindObjectsOfType<Ear>().size(), 1u);
    EXPECT_EQ(h.scene().FindObjectsOfType<Other>().size(), 1u);
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_EQ(h.scene().name(), "Main");
}

TEST(Scene, UnknownSceneIsAnErrorNotALoad) {
    SceneHarness h;
    EXPECT_FALSE(h.engine().sceneManager().LoadScene(7));
    EXPECT_FALSE(h.engine().sceneManager().LoadScene("Nowhere"));
    // One error for each failed call, by index and by name.
    EXPECT_EQ(h.logs().CountAtLevel(engine::LogLevel::Error), 2);
}

// A component keeps its object's transform and scene at hand: every component of an object,
// the transform itself among them, reaches that object's transform and scene, whatever kind
// of transform it is and however the component came (in a build, on an inactive object, in
// a freed block).
TEST(Scene, EveryComponentReachesItsObjectsTransformAndScene) {
    SceneHarness h;
    engine::Scene& scene = h.scene();
    std::vector<engine::GameObject*> objects;
    auto& plain = scene.CreateGameObject("plain");
    plain.AddComponent<Ear>();
    // Destroyed further down, so that its memory may be free again when the last object gets a
    // component of the same type.
    Other& doomed = plain.AddComponent<Other>();
    objects.push_back(&plain);
    auto& panel = scene.CreateGameObjectWith<engine::RectTransform>("panel");
    panel.AddComponent<Ear>();
    objects.push_back(&panel);
    {
        // The braces end the build scope here, so the objects after it are made outside a build.
        engine::Scene::BuildScope scope(scene);
        auto& built = scene.CreateGameObject("built", &plain.transform());
        built.AddComponent<Other>();
        objects.push_back(&built);
    }
    auto& asleep = scene.CreateGameObject("asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Ear>();
    objects.push_back(&asleep);
    // Destruction waits for the end of the frame, so the step must come before the late object is
    // made, or the block could not have been given back yet.
    scene.Destroy(doomed);
    h.Step();
    auto& late = scene.CreateGameObject("late");
    late.AddComponent<Other>();  // likely in the block the destroyed one left
    objects.push_back(&late);

    for (const engine::GameObject* object : objects) {
        SCOPED_TRACE(object->name());
        // The transform is in the component list too, so an object with one added component has
        // two. This also keeps the loop below from passing on an empty list.
        ASSERT_GE(object->components().size(), 2u);
        for (const auto& component : object->components()) {
            EXPECT_EQ(&component->transform(), &object->transform());
            EXPECT_EQ(&component->scene(), &scene);
        }
    }
}

TEST(Scene, GetComponentInChildrenRespectsInactive) {
    SceneHarness h;
    auto& root = h.scene().CreateGameObject("root");
    auto& child = h.scene().CreateGameObject("child", &root.transform());
    auto& ear = child.AddComponent<Ear>();
    EXPECT_EQ(root.GetComponentInChildren<Ear>(), &ear);
    // The search upwards starts at the component's own object; the root has no Ear, so the match
    // can only be the child's own.
    EXPECT_EQ(ear.GetComponentInParent<Ear>(), &ear);
    child.SetActive(false);
    // The root is still active, but the search does not go into the switched-off child unless
    // asked to.
    EXPECT_EQ(root.GetComponentInChildren<Ear>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Ear>(true), &ear);
    EXPECT_EQ(root.GetComponentsInChildren<Ear>(true).size(), 1u);
}

}  // namespace
