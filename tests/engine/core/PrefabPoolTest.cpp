#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabPool.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::LogLevel;
using engine::PrefabPool;
using engine::Ref;
using engine::testing::SceneHarness;

class Shooter;

// A pooled shot that goes back to its shooter, or removes itself once the shooter is gone:
// the way bullets treat their weapon.
class Shot : public engine::Component {
public:
    Ref<Shooter> shooter;
    int awakes = 0;
    int readied = 0;

    void Awake() override { ++awakes; }
    void Finish();
};

// Owns the pool of shots, as a weapon does, and clears it when it goes.
class Shooter : public engine::Component {
public:
    std::unique_ptr<PrefabPool<Shot>> pool;

    void Arm(const engine::Prefab<Shot>& prefab) {
        pool = std::make_unique<PrefabPool<Shot>>(
            scene(), prefab, &transform(), [this](Shot& shot) { shot.shooter = *this; },
            [](Shot& shot) { ++shot.readied; });
    }
    void OnDestroy() override {
        if (pool) pool->Clear();
    }
};

void Shot::Finish() {
    if (shooter) {
        shooter->pool->Release(*this);
    } else {
        scene().Destroy(gameObject());
    }
}

engine::Prefab<Shot> ShotPrefab() {
    return engine::Prefab<Shot>(
        [](engine::Scene& scene) -> Shot& { return scene.CreateGameObject("Shot").AddComponent<Shot>(); });
}

struct PrefabPoolTest : ::testing::Test {
    SceneHarness h;
    Shooter* shooter = nullptr;

    void SetUp() override {
        shooter = &h.scene().CreateGameObject("Shooter").AddComponent<Shooter>();
        shooter->Arm(ShotPrefab());
    }
    PrefabPool<Shot>& pool() { return *shooter->pool; }
    size_t LiveShots() { return h.scene().FindObjectsOfType<Shot>(true).size(); }
};

TEST_F(PrefabPoolTest, NewObjectsWakeWhenHandedOutAndComeBackSwitchedOff) {
    Shot* shot = pool().Get();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->gameObject().activeSelf());
    EXPECT_EQ(shot->awakes, 1);
    EXPECT_EQ(shot->readied, 1) << "onGet runs after the object is switched on";
    EXPECT_EQ(shot->shooter.get(), shooter) << "onCreate wired it";
    EXPECT_EQ(shot->transform().parent(), &shooter->transform());

    shot->Finish();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(pool().CountInactive(), 1);
    EXPECT_EQ(pool().Get(), shot);
    EXPECT_EQ(shot->awakes, 1);
    EXPECT_EQ(shot->readied, 2);
    EXPECT_EQ(pool().CountAll(), 1);
}

TEST_F(PrefabPoolTest, AnIdleObjectDestroyedElsewhereIsSkippedAndANewOneHandedOut) {
    Shot* first = pool().Get();
    Shot* second = pool().Get();
    first->Finish();
    second->Finish();
    // Both idle; the one handed out next (the last released) dies behind the pool's back.
    const Ref<Shot> survivor(first);
    h.scene().DestroyImmediate(second->gameObject());

    Shot* next = pool().Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, survivor.get());
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_EQ(pool().CountAll(), 1) << "the dead one no longer counts";

    // With every idle object dead, a new one is made.
    next->Finish();
    h.scene().DestroyImmediate(next->gameObject());
    Shot* made = pool().Get();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->gameObject().activeSelf());
    EXPECT_EQ(made->awakes, 1);
    EXPECT_EQ(pool().CountAll(), 1);
    EXPECT_EQ(pool().CountInactive(), 0);
}

TEST_F(PrefabPoolTest, ReleasingAnObjectThatDiedIsOnlyForgotten) {
    Shot* shot = pool().Get();
    const Ref<Shot> ref(shot);
    h.scene().DestroyImmediate(shot->gameObject());
    pool().Release(ref);
    EXPECT_EQ(pool().CountAll(), 0);
    EXPECT_EQ(pool().CountInactive(), 0);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 0);
    EXPECT_NE(pool().Get(), nullptr);
}

TEST_F(PrefabPoolTest, ReleasingTwiceIsLoggedAndIgnored) {
    Shot* shot = pool().Get();
    shot->Finish();
    pool().Release(*shot);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 1);
    EXPECT_EQ(pool().CountInactive(), 1);
}

// Among several idle objects, exactly the idle ones count as released already: whatever was
// handed out again may be released once more.
TEST_F(PrefabPoolTest, OnlyAnIdleObjectCountsAsReleasedTwice) {
    Shot* shots[4];
    for (Shot*& shot : shots) shot = pool().Get();
    for (int i = 0; i < 3; ++i) pool().Release(*shots[i]);
    pool().Release(*shots[1]);
    pool().Release(*shots[0]);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 2);
    pool().Release(*shots[3]);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 2) << "the one still out goes back";
    EXPECT_EQ(pool().CountInactive(), 4);

    Shot* again[4];
    for (Shot*& shot : again) shot = pool().Get();
    EXPECT_EQ(pool().CountInactive(), 0);
    for (Shot* shot : again) pool().Release(*shot);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 2) << "handed out again, released once each";
    EXPECT_EQ(pool().CountInactive(), 4);
}

TEST_F(PrefabPoolTest, AnEmptyPrefabHandsOutNothing) {
    shooter->Arm(engine::Prefab<Shot>());
    EXPECT_EQ(pool().Get(), nullptr);
    EXPECT_EQ(pool().CountAll(), 0);
}

// Whichever goes first, the pool's owner or its objects, nothing touches what is gone (the
// sanitizer build turns any such touch into a failure).
struct PoolTeardown : PrefabPoolTest, ::testing::WithParamInterface<bool> {};

TEST_P(PoolTeardown, OwnerAndObjectsMayDieInEitherOrder) {
    const bool ownerFirst = GetParam();
    Shot* flying = pool().Get();
    Shot* idle = pool().Get();
    idle->Finish();
    // Shots are root objects here, as bullets are, so they can outlive the shooter.
    flying->transform().SetParent(nullptr, true);
    idle->transform().SetParent(nullptr, true);
    const Ref<Shot> flyingRef(flying), idleRef(idle);
    if (ownerFirst) {
        h.scene().DestroyImmediate(shooter->gameObject());
        h.Step();
        EXPECT_FALSE(idleRef) << "idle shots go with their owner";
        ASSERT_TRUE(flyingRef) << "a shot out of the pool lives on";
        flyingRef->Finish();  // its shooter is gone: it removes itself
    } else {
        h.scene().DestroyImmediate(idle->gameObject());
        h.scene().DestroyImmediate(flying->gameObject());
        h.scene().DestroyImmediate(shooter->gameObject());
    }
    h.Step();
    EXPECT_FALSE(flyingRef);
    EXPECT_FALSE(idleRef);
    EXPECT_EQ(LiveShots(), 0u);
    EXPECT_EQ(h.logs().CountAtLevel(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(PrefabPool, PoolTeardown, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "OwnerFirst" : "ObjectsFirst");
                         });

}  // namespace
