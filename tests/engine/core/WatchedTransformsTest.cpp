#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/WatchedTransforms.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::Component;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::WatchedTransforms;
using engine::testing::SceneHarness;

// Watches its transform while it is switched on, as a static collider does in its world.
class TransformWatcher : public Component {
public:
    void OnEnable() override {
        if (list) list->Watch(transform());
    }
    void OnDisable() override {
        if (list) list->Unwatch(transform());
    }
    WatchedTransforms* list = nullptr;
};

class WatchedTransformsTest : public ::testing::Test {
protected:
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return harness.scene().CreateGameObject(name, parent).transform();
    }
    TransformWatcher& Watch(Transform& t) {
        engine::Scene::BuildScope scope(harness.scene());
        auto& watcher = t.gameObject().AddComponent<TransformWatcher>();
        watcher.list = &list;
        return watcher;
    }
    // The names of the objects of the moved transforms the list gives, in its order.
    std::vector<std::string> TakeMoved() {
        std::vector<Transform*> moved;
        list.TakeMoved(moved);
        std::vector<std::string> names;
        for (const Transform* t : moved) names.push_back(t->gameObject().name());
        return names;
    }
    // Nothing is pending: what came before the check is no part of it.
    void Settle() {
        TakeMoved();
        list.TakeMovedAbove();
    }

    // Made first, so that it outlives the scene's transforms.
    WatchedTransforms list;
    SceneHarness harness;
};

using Names = std::vector<std::string>;

// Every way of changing a transform by code, and reparenting.
struct TransformChangeCase {
    const char* what;
    std::function<void(Transform& t, Transform& otherParent)> change;
};

const TransformChangeCase kTransformChanges[] = {
    {"SetPosition", [](Transform& t, Transform&) { t.SetPosition(Vector3(3, 1, 0)); }},
    {"SetLocalPosition", [](Transform& t, Transform&) { t.SetLocalPosition(Vector3(0, 2, 0)); }},
    {"SetLocalEulerAngles", [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(0, 0, 30)); }},
    {"SetEulerAngles", [](Transform& t, Transform&) { t.SetEulerAngles(Vector3(0, 0, 45)); }},
    {"SetRotation", [](Transform& t, Transform&) { t.SetRotation(Quaternion(Vector3(0, 0, 1.f))); }},
    {"SetLocalRotation",
     [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion(Vector3(0, 0, 1.f))); }},
    {"SetLocalScale", [](Transform& t, Transform&) { t.SetLocalScale(Vector3(2, 2, 1)); }},
    {"SetUp", [](Transform& t, Transform&) { t.SetUp(Vector3(1, 0, 0)); }},
    {"SetParent keeping world values", [](Transform& t, Transform& p) { t.SetParent(&p, true); }},
    {"SetParent keeping local values", [](Transform& t, Transform& p) { t.SetParent(&p, false); }},
};

// A watched transform's change is told once, whatever it is and however often it comes, among
// watched transforms that stand still, and reading world values is no change.
TEST_F(WatchedTransformsTest, ChangesOfAWatchedTransformAreToldOnce) {
    Transform& floor = Make("floor");
    Transform& elsewhere = Make("elsewhere");
    elsewhere.SetPosition(Vector3(10, 0, 0));
    Transform& before = Make("before", &floor);
    Transform& moved = Make("moved", &floor);
    Transform& after = Make("after", &floor);
    for (Transform* t : {&before, &moved, &after}) Watch(*t);
    for (const TransformChangeCase& c : kTransformChanges) {
        SCOPED_TRACE(c.what);
        moved.SetParent(&floor, false);
        Settle();
        (void)before.position();
        (void)moved.localToWorldMatrix();
        (void)after.rotation();
        EXPECT_EQ(TakeMoved(), Names{});
        c.change(moved, elsewhere);
        c.change(moved, elsewhere);
        moved.SetLocalPosition(moved.localPosition() + Vector3(0, 1, 0));
        EXPECT_EQ(TakeMoved(), Names{"moved"});
        EXPECT_EQ(TakeMoved(), Names{});
        EXPECT_FALSE(list.TakeMovedAbove());
    }
    // In the order they first changed.
    after.SetPosition(Vector3(1, 0, 0));
    before.SetPosition(Vector3(2, 0, 0));
    after.SetPosition(Vector3(3, 0, 0));
    EXPECT_EQ(TakeMoved(), (Names{"after", "before"}));
}

// A change of a transform above a watched one (which moves it) is told as a move above; a change
// below or beside it is not told at all.
TEST_F(WatchedTransformsTest, ChangesAboveAWatchedTransformAreToldAsMovesAbove) {
    struct AboveCase {
        const char* what;
        bool above;
    };
    const AboveCase cases[] = {
        {"top", true}, {"middle", true}, {"below", false}, {"beside", false}, {"apart", false},
    };
    Transform& top = Make("top");
    Transform& middle = Make("middle", &top);
    Transform& leaf = Make("leaf", &middle);
    const std::map<std::string, Transform*> made{
        {"top", &top},
        {"middle", &middle},
        {"below", &Make("below", &leaf)},
        {"beside", &Make("beside", &middle)},
        {"apart", &Make("apart")},
    };
    Watch(leaf);
    for (const AboveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        made.at(c.what)->SetLocalEulerAngles(Vector3(0, 0, 10));
        EXPECT_EQ(list.TakeMovedAbove(), c.above);
        EXPECT_FALSE(list.TakeMovedAbove());
        EXPECT_EQ(TakeMoved(), Names{});  // the watched transform's own values did not change
    }
}

// The watches of a transform and of those below it go with it to its new parent, however it
// is moved there: the old parents stop telling, the new ones start.
TEST_F(WatchedTransformsTest, WatchesGoWithTheirTransformToItsNewParent) {
    struct ReparentCase {
        const char* what;
        bool worldPositionStays;
        bool moveTheMiddle;  // the watched transform's parent moves, with it below
        bool detach;         // by the old parent's DetachChildren, to the root
    };
    const ReparentCase cases[] = {
        {"keeping world values", true, false, false},
        {"keeping local values", false, false, false},
        {"its parent, keeping world values", true, true, false},
        {"its parent, keeping local values", false, true, false},
        {"detached by its parent", true, false, true},
        {"its parent, detached", true, true, true},
    };
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& oldTop = Make("old top");
        Transform& oldParent = Make("old parent", &oldTop);
        Transform& middle = Make("middle", &oldParent);
        Transform& leaf = Make("leaf", &middle);
        Transform& sibling = Make("sibling", &middle);
        Transform& newTop = Make("new top");
        Transform& newParent = Make("new parent", &newTop);
        Watch(leaf);
        Watch(sibling);
        Transform& moving = c.moveTheMiddle ? middle : leaf;
        if (c.detach) {
            moving.parent()->DetachChildren();
        } else {
            moving.SetParent(&newParent, c.worldPositionStays);
        }
        Settle();
        // Unless it went too, the watched sibling is still below the old parents.
        const bool siblingStayed = !c.moveTheMiddle && !c.detach;
        for (Transform* old : {&oldTop, &oldParent}) {
            old->SetPosition(old->position() + Vector3(1, 0, 0));
            EXPECT_EQ(list.TakeMovedAbove(), siblingStayed);
        }
        if (!c.detach) {
            for (Transform* now : {&newTop, &newParent}) {
                now->SetPosition(now->position() + Vector3(1, 0, 0));
                EXPECT_TRUE(list.TakeMovedAbove());
            }
        }
        // A second watched transform moved along: both must leave before the line above stops
        // telling.
        if (c.moveTheMiddle) {
            leaf.gameObject().GetComponent<TransformWatcher>()->SetEnabled(false);
            if (!c.detach) {
                newTop.SetPosition(Vector3(0, 5, 0));
                EXPECT_TRUE(list.TakeMovedAbove());
            }
            sibling.gameObject().GetComponent<TransformWatcher>()->SetEnabled(false);
            middle.SetPosition(Vector3(0, 6, 0));
            if (!c.detach) newTop.SetPosition(Vector3(0, 7, 0));
            EXPECT_FALSE(list.TakeMovedAbove());
        }
        Settle();
        std::vector<engine::GameObject*> roots;
        for (Transform* t : {&oldTop, &newTop, &middle, &leaf, &sibling}) {
            if (!t->parent()) roots.push_back(&t->gameObject());
        }
        for (engine::GameObject* root : roots) harness.scene().DestroyImmediate(*root);
    }
}

// A transform watched twice is told once, and until both watches end; unwatched, switched off or
// destroyed, it tells nothing more, even of a change made just before, and its parents stop
// telling of theirs.
TEST_F(WatchedTransformsTest, UnwatchedTransformsTellNothing) {
    struct EndCase {
        const char* what;
        std::function<void(SceneHarness& h, Transform& t)> end;
    };
    const EndCase cases[] = {
        {"both watches ended",
         [](SceneHarness&, Transform& t) {
             for (TransformWatcher* w : t.gameObject().GetComponents<TransformWatcher>())
                 w->SetEnabled(false);
         }},
        {"its object switched off", [](SceneHarness&, Transform& t) { t.gameObject().SetActive(false); }},
        {"its parent switched off",
         [](SceneHarness&, Transform& t) { t.parent()->gameObject().SetActive(false); }},
        {"destroyed", [](SceneHarness& h, Transform& t) { h.scene().DestroyImmediate(t.gameObject()); }},
        {"destroyed with its parent",
         [](SceneHarness& h, Transform& t) { h.scene().DestroyImmediate(t.parent()->gameObject()); }},
    };
    Transform& top = Make("top");
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& parent = Make("parent", &top);
        Transform& t = Make("watched", &parent);
        TransformWatcher& first = Watch(t);
        Watch(t);
        Settle();
        t.SetPosition(Vector3(1, 0, 0));
        EXPECT_EQ(TakeMoved(), Names{"watched"});
        first.SetEnabled(false);
        t.SetPosition(Vector3(2, 0, 0));
        EXPECT_EQ(TakeMoved(), Names{"watched"});  // the other watch goes on
        top.SetPosition(Vector3(0, 1, 0));
        EXPECT_TRUE(list.TakeMovedAbove());

        t.SetPosition(Vector3(3, 0, 0));  // told, but not taken yet
        c.end(harness, t);
        EXPECT_EQ(TakeMoved(), Names{});
        top.SetPosition(Vector3(0, 2, 0));
        EXPECT_FALSE(list.TakeMovedAbove());
        if (Transform* left = top.Find("parent")) harness.scene().DestroyImmediate(left->gameObject());
    }
}

// A scene torn down without lifecycle calls (the engine ending) takes watched transforms with
// it that never were unwatched: the list forgets those it was told of.
TEST(WatchedTransformsTeardown, TransformsGoneWithTheirSceneLeaveTheList) {
    WatchedTransforms list;
    auto harness = std::make_unique<SceneHarness>();
    Transform& t = harness->scene().CreateGameObject("moved").transform();
    {
        engine::Scene::BuildScope scope(harness->scene());
        t.gameObject().AddComponent<TransformWatcher>().list = &list;
    }
    t.SetPosition(Vector3(1, 0, 0));
    harness.reset();
    std::vector<Transform*> moved;
    list.TakeMoved(moved);
    EXPECT_TRUE(moved.empty());
}

}  // namespace
