// Range weapons and their bullets: the shooting rhythm, aiming at the enemy's centre, one
// enemy per bullet, the one-second flight and the reuse of bullets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/persistence/PlayerOptions.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/RangeWeapon.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Vector2;

// Steps pistols frame by frame against hand-placed enemies and checks when shots leave, where
// bullets go and what becomes of them. The shot event's handler notes the current frame, while the
// base fixture supplies the recorded hits. A test adds a weapon and its enemies, steps the scene,
// then compares shot frames, hits and pool counts. At the default step of 1/60 s, the pistol's
// usual delay of 0.5 s is about 30 frames.
struct Range : WeaponFixture {
    std::vector<int> shotFrames;
    int frame = 0;
    // The event belongs to the class, so shots of every range weapon are noted, not those of one
    // pistol. Being the last member, the connection is destroyed before the list and the counter
    // its handler uses.
    engine::Connection shotConnection =
        RangeWeapon::onBulletShot.Connect([this] { shotFrames.push_back(frame); });

    RangeWeapon& AddPistol(const WeaponDataSO::Authored& asset = Pistol()) {
        return static_cast<RangeWeapon&>(AddWeapon(Asset(asset), {0.f, 0.f}));
    }
    // The counter goes up after the step, so a shot in the very first step is noted as frame 0.
    void Run(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i, ++frame) h.Step(1, dt);
    }
    std::vector<Bullet*> Bullets() { return h.scene().FindObjectsOfType<Bullet>(true); }
};

TEST_F(Range, ShotsLeaveEveryDelayAndTheTimerDropsTheFramesExcess) {
    RangeWeapon& pistol = AddPistol();  // attackDelay 0.5
    AddEnemy({0.f, 4.f}, 0.3f);
    // 0.5 s is 16.67 frames of 0.03 s: the timer restarts from 0 at each shot, so every shot
    // waits 17 whole frames instead of averaging 0.5 s.
    Run(200, 0.03f);
    ASSERT_GE(shotFrames.size(), 10u);
    // 17 steps make 0.51 s and the spare 0.01 s is lost. Were it carried over, some gaps would be
    // 16.
    for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 17);
    EXPECT_EQ(pistol.pool()->CountAll(), 1) << "each bullet is back before the next shot";
}

TEST_F(Range, WithoutATargetTheTimerStandsStillAndTheWeaponEasesBackUp) {
    RangeWeapon& pistol = AddPistol();
    // Turned left first, so that pointing up later proves the easing.
    pistol.transform().SetUp({-1.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({0.f, 7.f});  // beyond the range of 5
    Run(120);
    EXPECT_TRUE(shotFrames.empty());
    EXPECT_NEAR(pistol.transform().up().y, 1.f, 1e-3f);
    Move(enemy, {3.f, 0.f});
    // 20 frames are 0.33 s, short of the delay; a timer that had run while idle would have fired
    // by now. The next 20 reach 0.67 s, past the first shot but before a second one at 1 s.
    Run(20);
    EXPECT_TRUE(shotFrames.empty()) << "two idle seconds do not count toward the first shot";
    EXPECT_NEAR(pistol.transform().up().x, 1.f, 1e-3f);
    Run(20);
    EXPECT_EQ(shotFrames.size(), 1u) << "a full delay of aiming, then the shot";
}

TEST_F(Range, BulletsFlyAlongTheAimAtTheEnemysCentre) {
    RangeWeapon& pistol = AddPistol();
    Enemy& enemy = AddEnemy({3.f, 0.f}, 0.3f);
    // Only the collider moves: the transform stays at (3, 0), and aiming at that would leave up.y
    // at 0. The centre is about 4.24 away, within the range of 5.
    enemy.collider->SetOffset({0.f, 3.f});  // its centre is up at (3, 3)
    Run(2);
    const engine::Vector3 up = pistol.transform().up();
    EXPECT_NEAR(up.x, up.y, 1e-4f) << "aimed at 45 degrees, at the centre";
    Run(30);
    ASSERT_EQ(shotFrames.size(), 1u);
    Bullet* bullet = Bullets().front();
    EXPECT_NEAR(bullet->transform().right().x, bullet->transform().right().y, 1e-4f)
        << "turned along its flight";
    const engine::Vector3 p = bullet->transform().position();
    EXPECT_NEAR(p.x, p.y, 0.02f);
}

TEST_F(Range, ABulletTouchingTwoEnemiesInOneStepDamagesOnlyTheFirst) {
    WeaponDataSO::Authored slow = Pistol();
    slow.attackSpeed = 0.5f;  // one shot in the first two seconds
    RangeWeapon& pistol = AddPistol(slow);
    AddEnemy({0.f, 2.f}, 0.35f);
    AddEnemy({0.f, 2.05f}, 0.35f);
    // With a delay of 2 s, these 2.5 s hold one shot and the next is due at 4 s, so a second hit
    // could only come from the same bullet.
    Run(150);
    ASSERT_EQ(shotFrames.size(), 1u);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().damage, 5);
    EXPECT_EQ(weaponHits, (std::vector<WeaponHit>{{"Pistol", 5}})) << "the hit is the pistol's";
    ASSERT_EQ(pistol.pool()->CountAll(), 1);
    EXPECT_EQ(pistol.pool()->CountInactive(), 1) << "released on its hit";
}

TEST_F(Range, ABulletThatHitsNothingIsBackAfterOneSecondAndShotAgain) {
    WeaponDataSO::Authored slow = Pistol();
    slow.attackSpeed = 1.f / 1.5f;       // a shot every 1.5 s
    slow.Prefab.bullet.moveSpeed = 2.f;  // 2 units in its one second: never reaches the enemy
    RangeWeapon& pistol = AddPistol(slow);
    AddEnemy({0.f, 4.5f});
    Run(95);  // the first shot leaves at 1.5 s
    ASSERT_EQ(shotFrames.size(), 1u);
    Bullet* bullet = Bullets().front();
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    // The shot left near frame 90. This brings the count to 145, about 0.92 s of flight; the 15
    // frames after it reach 160, past the full second. The second shot is then due near frame 180.
    Run(50);
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    Run(15);
    EXPECT_FALSE(bullet->gameObject().activeSelf()) << "one second of flight";
    Run(30);
    ASSERT_EQ(shotFrames.size(), 2u);
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_TRUE(bullet->gameObject().activeSelf()) << "the same bullet, taken again";
    EXPECT_LT(bullet->transform().position().y, 2.f) << "started again at the shooting point";
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(pistol.pool()->CountAll(), 1);
}

TEST_F(Range, ABulletStillCountsForItsWeaponAfterTheWeaponIsGone) {
    WeaponDataSO::Authored slow = Pistol();
    slow.attackSpeed = 0.5f;
    // 3 units at 4 units a second take at most 0.75 s, so the bullet arrives before its one-second
    // flight ends.
    slow.Prefab.bullet.moveSpeed = 4.f;
    RangeWeapon& pistol = AddPistol(slow);
    AddEnemy({0.f, 3.f});
    Run(2);
    while (shotFrames.empty() && frame < 200) Run(1);
    ASSERT_EQ(shotFrames.size(), 1u);
    // Destroyed right after the frame of the shot, with the bullet still on its way, so the hit
    // must be credited to "Pistol" without a living weapon.
    h.scene().Destroy(pistol.gameObject());
    Run(60);
    ASSERT_EQ(hits.size(), 1u) << "the bullet flew on and struck";
    EXPECT_EQ(weaponHits, (std::vector<WeaponHit>{{"Pistol", hits[0].damage}}));
}

TEST_F(Range, ABulletInFlightOutlivesItsWeapon) {
    WeaponDataSO::Authored slow = Pistol();
    slow.Prefab.bullet.moveSpeed = 2.f;
    RangeWeapon& pistol = AddPistol(slow);
    AddEnemy({0.f, 4.5f});
    Run(32);
    ASSERT_EQ(shotFrames.size(), 1u);
    h.scene().Destroy(pistol.gameObject());
    Run(10);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_TRUE(Bullets().front()->gameObject().activeSelf()) << "still flying";
    // With the 10 frames before, this is over a second of flight. At 2 units a second the bullet
    // cannot reach the enemy at 4.5, so it ends by time and not by a hit.
    Run(60);
    EXPECT_TRUE(Bullets().empty()) << "gone when its flight ends";
    EXPECT_TRUE(hits.empty());
}

TEST_F(Range, TheMuzzleFlashShowsOnlyWhileFlashingIsNotReduced) {
    RangeWeapon& pistol = AddPistol();
    AddEnemy({0.f, 4.f}, 0.3f);
    ASSERT_TRUE(pistol.muzzleFlash) << "the template hands the flash over";
    // The option is read at every shot: a change shows on the next one.
    for (const bool reduced : {true, false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        PlayerOptions::SetReducedFlashing(reduced);
        // The loop below stops on the first frame with a new shot, so the flash is checked in the
        // state that shot left it in.
        const size_t before = shotFrames.size();
        while (shotFrames.size() == before && frame < 2000) Run(1);
        EXPECT_EQ(pistol.muzzleFlash->enabled(), !reduced);
    }
}

}  // namespace
