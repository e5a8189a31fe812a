/*
 * Exercises ObjectPool through its callbacks, its counts and the errors it logs. Most tests use a
 * pool of ints numbered in order of creation, whose callbacks write to one list, so both the
 * identity of an item and the order of calls can be checked. An item is created when no idle one
 * is left, goes through the get and release callbacks as it leaves and returns, and is destroyed
 * when it comes back to a full pool or is idle during Clear. The later tests repeat parts of this
 * with a missing create function, move-only items and scene components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::LogLevel;
using engine::ObjectPool;
using engine::testing::SceneHarness;

constexpr const char* kDoubleRelease =
    "ObjectPool: trying to release an object that has already been released to the pool";

// A pool of ints that records every callback, so a test can see what ran and in which order.
struct RecordingPool {
    // The create callback returns the incremented counter, so items are 1, 2, 3 and so on. The
    // callbacks capture this, so a RecordingPool must not be copied or moved: the copy's callbacks
    // would still write to the source object.
    explicit RecordingPool(bool collectionCheck = true, int maxSize = 10000)
        : pool([this] { return ++made; }, [this](int& i) { calls.push_back("get " + std::to_string(i)); },
               [this](int& i) { calls.push_back("release " + std::to_string(i)); },
               [this](int& i) { calls.push_back("destroy " + std::to_string(i)); }, collectionCheck, 10,
               maxSize) {}

    // The counter and the list are declared before the pool, so they are constructed before it and
    // destroyed after it, and outlive whatever callback it may run while going away.
    int made = 0;
    std::vector<std::string> calls;
    ObjectPool<int> pool;
};

TEST(ObjectPool, ReleasedItemIsHandedOutAgainWithoutMakingANewOne) {
    RecordingPool p;
    const int first = p.pool.Get();
    p.pool.Release(first);
    const int again = p.pool.Get();
    EXPECT_EQ(again, first);
    EXPECT_EQ(p.made, 1);
    // The second Get runs the get callback but not the create one, which is why made stays at 1.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"get 1", "release 1", "get 1"}));
}

TEST(ObjectPool, LastReleasedComesBackFirst) {
    RecordingPool p;
    const int a = p.pool.Get();
    const int b = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(b);
    // Idle items behave as a stack: 1 went in before 2, so 2 comes out first.
    EXPECT_EQ(p.pool.Get(), b);
    EXPECT_EQ(p.pool.Get(), a);
    EXPECT_EQ(p.pool.Get(), 3);  // the pool is empty again: a new item
}

TEST(ObjectPool, CountsFollowGetsAndReleases) {
    RecordingPool p;
    struct Expect {
        int all, active, inactive;
    };
    std::vector<Expect> seen;
    auto record = [&] { seen.push_back({p.pool.CountAll(), p.pool.CountActive(), p.pool.CountInactive()}); };
    record();
    const int a = p.pool.Get();
    const int b = p.pool.Get();
    record();
    p.pool.Release(a);
    record();
    p.pool.Release(b);
    record();
    (void)p.pool.Get();
    record();
    // Each row is all, active, inactive, and all is the sum of the other two. A release moves one
    // item from active to inactive and leaves all at 2; the last Get takes an idle item back, so
    // nothing new is made.
    const std::vector<Expect> expected{{0, 0, 0}, {2, 2, 0}, {2, 1, 1}, {2, 0, 2}, {2, 1, 1}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("after step " + std::to_string(i));
        EXPECT_EQ(seen[i].all, expected[i].all);
        EXPECT_EQ(seen[i].active, expected[i].active);
        EXPECT_EQ(seen[i].inactive, expected[i].inactive);
    }
}

TEST(ObjectPool, DoubleReleaseIsLoggedAndIgnoredWhenChecked) {
    SceneHarness h;  // captures the log
    RecordingPool p(true);
    const int a = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(a);
    EXPECT_EQ(h.logs().Count(kDoubleRelease), 1);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 1);
    EXPECT_EQ(p.pool.CountInactive(), 1);
    // The second release is turned away before the release callback, so the callback runs once per
    // real return.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"get 1", "release 1"}));
    // The item is handed out once, then the pool makes a new one.
    EXPECT_EQ(p.pool.Get(), a);
    EXPECT_EQ(p.pool.Get(), 2);
}

TEST(ObjectPool, WithoutTheCheckADoubleReleaseIsTakenAsIs) {
    SceneHarness h;  // captures the log
    RecordingPool p(false);
    const int a = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(a);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 0);
    // The one item now lies in the pool twice. Without the check, releasing once per Get is up to
    // the caller.
    EXPECT_EQ(p.pool.CountInactive(), 2);
}

TEST(ObjectPool, ReleasesBeyondMaxSizeDestroyTheItem) {
    // The limit of 2 applies to idle items, not to those handed out, so three Gets in a row still
    // succeed.
    RecordingPool p(true, 2);
    const int a = p.pool.Get();
    const int b = p.pool.Get();
    const int c = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(b);
    p.pool.Release(c);
    EXPECT_EQ(p.pool.CountInactive(), 2);
    // A destroyed item also leaves the total: three made, one destroyed, two left.
    EXPECT_EQ(p.pool.CountAll(), 2);
    EXPECT_EQ(p.calls.back(), "destroy 3");
    EXPECT_EQ(p.calls[p.calls.size() - 2], "release 3");  // released first, then found extra
}

TEST(ObjectPool, ClearDestroysIdleItemsAndKeepsHandedOutOnesCounted) {
    RecordingPool p;
    const int a = p.pool.Get();
    const int b = p.pool.Get();
    p.pool.Release(a);
    // Drops the get and release entries so that the comparison below sees only what Clear causes.
    p.calls.clear();
    p.pool.Clear();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"destroy 1"}));
    EXPECT_EQ(p.pool.CountInactive(), 0);
    // Item 2 was out during Clear, so it still counts as active and can be released into the
    // emptied pool as usual.
    EXPECT_EQ(p.pool.CountActive(), 1);
    p.pool.Release(b);
    EXPECT_EQ(p.pool.Get(), b);
}

TEST(ObjectPool, MissingCreateFunctionIsLoggedNotThrown) {
    SceneHarness h;  // captures the log
    ObjectPool<int*> pool(nullptr);
    // With nothing to create items, Get falls back to a null pointer, and the failed attempt is
    // not added to the total.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 1);
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST(ObjectPool, HoldsMoveOnlyItems) {
    ObjectPool<std::unique_ptr<int>> pool([] { return std::make_unique<int>(7); });
    std::unique_ptr<int> item = pool.Get();
    int* address = item.get();
    pool.Release(std::move(item));
    // The heap address survives the moves in and out of the pool, so equal addresses mean the same
    // int came back. The temporary returned by Get lives until the comparison is done.
    EXPECT_EQ(pool.Get().get(), address);
}

// The way the game pools bullets: component pointers whose objects are switched on and off.
class Pellet : public engine::Component {};

TEST(ObjectPool, PoolsComponentsOfSceneObjects) {
    SceneHarness h;
    engine::Scene& scene = h.scene();
    // The pool holds plain pointers while the scene holds the objects, so the destroy callback has
    // to go through the scene. The last argument limits the pool to one idle pellet.
    ObjectPool<Pellet*> pool([&] { return &scene.CreateGameObject("pellet").AddComponent<Pellet>(); },
                             [](Pellet*& p) { p->gameObject().SetActive(true); },
                             [](Pellet*& p) { p->gameObject().SetActive(false); },
                             [&](Pellet*& p) { scene.Destroy(p->gameObject()); }, true, 10, 1);
    Pellet* first = pool.Get();
    Pellet* second = pool.Get();
    pool.Release(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    pool.Release(second);  // one more than maxSize: its object goes
    // Scene::Destroy takes effect at the end of the frame, so the surplus object is only gone from
    // the count after a step.
    h.Step();
    EXPECT_EQ(scene.objectCount(), 1u);
    Pellet* again = pool.Get();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(scene.objectCount(), 1u);
}

}  // namespace
