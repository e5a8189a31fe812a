// The feedback of the real main scene: shake on the camera under its rig, sorting on the
// player, every spawned enemy and every drop, damage numbers over hit enemies.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "game/drops/Candy.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/FeedbackSounds.h"
#include "game/feedback/SpriteSorter.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevel.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

struct FeedbackInTheRun : ::testing::Test {
    // The harness has to be declared before the driver: members are built in this order, and the
    // driver is given the harness's engine.
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    FeedbackInTheRun() {
        // The checks here are EXPECT because googletest's ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
        EXPECT_TRUE(MainSceneStart::BeginRun(driver));
    }

    // The sorter on the object, checked against the sprite it sorts.
    static void ExpectSorted(const engine::Component& thing, const engine::SpriteRenderer* sprite) {
        const auto* sorter = thing.gameObject().GetComponent<SpriteSorter>();
        ASSERT_NE(sorter, nullptr) << thing.gameObject().name();
        EXPECT_EQ(sorter->spriteRenderer().get(), sprite);
        // The order is worked out again from the object's present height, so a sorter that had
        // stopped following a moving enemy would show up here.
        EXPECT_EQ(sprite->sortingOrder, SpriteSorter::OrderAt(thing.transform().position().y));
    }
};

TEST_F(FeedbackInTheRun, TheCameraShakesUnderItsRigAndWhatStandsOnTheFloorIsSorted) {
    auto* camera = h.scene().FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->gameObject().GetComponent<CameraShake>(), nullptr);
    ASSERT_NE(camera->transform().parent(), nullptr);
    EXPECT_EQ(camera->transform().parent()->gameObject().name(), "Camera Rig");

    h.StepSeconds(6.f);
    ExpectSorted(*Player::instance, Player::instance->playerRenderer.get());
    const auto enemies = h.scene().FindObjectsOfType<Enemy>();
    // An empty list would let the loop pass without checking anything and leave front() without an
    // element.
    ASSERT_FALSE(enemies.empty()) << "the wave has spawned";
    for (const Enemy* enemy : enemies) ExpectSorted(*enemy, enemy->renderer.get());

    // A hit shows its number above the enemy.
    Enemy& target = *enemies.front();
    // A critical hit is used because its yellow has almost no blue, about 0.016, while a normal
    // hit's white has 1. That tells this number from an ordinary "1" that may be on screen from
    // the hero's weapons.
    target.TakeDamage(1, true);
    bool shown = false;
    for (const DamageText* text : h.scene().FindObjectsOfType<DamageText>()) {
        shown = shown || (text->damageText->text == "1" && text->damageText->color.b < 0.1f);
    }
    EXPECT_TRUE(shown);
}

TEST_F(FeedbackInTheRun, DropsAreSortedToo) {
    // Raising the death event directly brings a drop at a known place without having to kill an
    // enemy.
    Enemy::onPassedAway.Invoke(engine::Vector2(2.f, -3.f));
    h.Step();
    const auto candies = h.scene().FindObjectsOfType<Candy>();
    ASSERT_FALSE(candies.empty());
    for (const Candy* candy : candies)
        ExpectSorted(*candy, candy->GetComponentInChildren<engine::SpriteRenderer>(true));
}

TEST_F(FeedbackInTheRun, TheHeroHurtAndLevellingUpAreHeard) {
    const auto* sounds = h.scene().FindObjectOfType<FeedbackSounds>();
    ASSERT_NE(sounds, nullptr);
    h.StepSeconds(3.5f);  // the wave's start cue has ended
    // The cue must be silent beforehand, or the check after the damage would prove nothing.
    EXPECT_FALSE(sounds->source(FeedbackSounds::Cue::PlayerHurt)->isPlaying());
    Player::instance->TakeDamage(1);
    h.Step();
    EXPECT_TRUE(sounds->source(FeedbackSounds::Cue::PlayerHurt)->isPlaying());

    auto* level = Player::instance->GetComponent<PlayerLevel>();
    const int before = level->level();
    // Each event leaves its drop right on the hero, who picks it up and gains towards the next
    // level. The loop stops at the first level gained, so the last candy's cue is still sounding
    // below; 200 rounds are only the upper bound.
    for (int i = 0; i < 200 && level->level() == before; ++i) {
        Enemy::onPassedAway.Invoke(Player::instance->GetCenter());
        h.Step();
    }
    ASSERT_GT(level->level(), before);
    EXPECT_TRUE(sounds->source(FeedbackSounds::Cue::CandyPickup)->isPlaying()) << "the candy that did it";
    h.Step();  // the level is watched once a frame
    EXPECT_TRUE(sounds->source(FeedbackSounds::Cue::LevelUp)->isPlaying());
}

}  // namespace
