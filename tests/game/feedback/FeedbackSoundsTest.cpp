/*
 * Raises the game's events one at a time and checks which cue FeedbackSounds plays in answer, and
 * that nothing sounds with sound effects off. Make has to run first, since it creates the audio
 * manager and the sounds and then sends the switch through the settings event. One table of
 * triggers serves both the on and the off test. The remaining tests cover what depends on earlier
 * calls, such as the end of a wave and the gap between hits, and whether each cue has a usable
 * clip.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/drops/Chest.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/BossWarning.h"
#include "game/feedback/FeedbackSounds.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/menu/SettingsManager.h"
#include "game/player/PlayerHealth.h"
#include "game/shop/InventoryManager.h"
#include "game/shop/ShopManager.h"
#include "game/weapons/MeleeWeapon.h"
#include "game/weapons/WeaponMerger.h"

namespace {

using Cue = FeedbackSounds::Cue;

// The sounds and an audio manager that heard the sound-effects switch as given.
struct Sounds : ::testing::Test {
    engine::testing::SceneHarness h;
    FeedbackSounds* sounds = nullptr;

    void Make(bool sfxOn) {
        h.scene().CreateGameObject("AudioManager").AddComponent<AudioManager>();
        sounds = &h.scene().CreateGameObject("FeedbackSounds").AddComponent<FeedbackSounds>();
        // The frame comes before the switch is sent, so that both new components are running when
        // the event is raised.
        h.Step();
        SettingsManager::onSFXStateChanged.Invoke(sfxOn);
    }
    bool Playing(Cue cue) const { return sounds->source(cue)->isPlaying(); }
    // Walks the cue values from 0 to kCueCount - 1, so the enum has to stay without gaps for a
    // stray cue to be noticed.
    int PlayingCount() const {
        int count = 0;
        for (int i = 0; i < FeedbackSounds::kCueCount; ++i) count += Playing(static_cast<Cue>(i)) ? 1 : 0;
        return count;
    }
    // The button is made after the sounds have started, so the tap must also be heard from buttons
    // that did not exist at that time.
    void Press() {
        auto& button = h.scene().CreateGameObject("Button").AddComponent<engine::Button>();
        h.Step();
        button.Press();
    }
    // The event needs a real weapon to pass along. It is destroyed right after, and the cue still
    // has to be playing when the test looks.
    void Merge() {
        auto& weapon = h.scene().CreateGameObject("Weapon").AddComponent<MeleeWeapon>();
        WeaponMerger::onMerge.Invoke(weapon);
        h.scene().Destroy(weapon.gameObject());
    }
};

// raise receives the fixture because some triggers need its helpers or call the sounds' state
// callback directly.
struct Trigger {
    const char* what;
    std::function<void(Sounds&)> raise;
    Cue cue;
};

// The order of the state rows matters: game over comes while the last state was GAME, and as only
// one cue may play, that change must not sound the end of a wave as well.
const Trigger kTriggers[] = {
    {"a hit", [](Sounds&) { Enemy::onDamageTaken.Invoke(3, engine::Vector2(0.f), false); }, Cue::EnemyHit},
    {"a critical hit", [](Sounds&) { Enemy::onDamageTaken.Invoke(9, engine::Vector2(0.f), true); },
     Cue::CriticalHit},
    {"an enemy dies", [](Sounds&) { Enemy::onPassedAway.Invoke(engine::Vector2(0.f)); }, Cue::EnemyDeath},
    {"the boss dies", [](Sounds&) { Enemy::onBossPassedAway.Invoke(engine::Vector2(0.f)); }, Cue::BossDeath},
    {"a boss is announced", [](Sounds&) { BossWarning::onBossAnnounced.Invoke(); }, Cue::BossArrival},
    {"a dodge", [](Sounds&) { PlayerHealth::onAttackDodged.Invoke(engine::Vector2(0.f)); }, Cue::Dodge},
    {"a chest", [](Sounds&) { Chest::onCollected.Invoke(); }, Cue::ChestPickup},
    {"a button press", [](Sounds& s) { s.Press(); }, Cue::ButtonTap},
    {"a wave starts", [](Sounds& s) { s.sounds->GameStateChangedCallback(GameState::GAME); }, Cue::WaveStart},
    {"game over", [](Sounds& s) { s.sounds->GameStateChangedCallback(GameState::GAMEOVER); }, Cue::GameOver},
    {"the stage is complete", [](Sounds& s) { s.sounds->GameStateChangedCallback(GameState::STAGECOMPLETE); },
     Cue::StageComplete},
    {"a bonus card is taken", [](Sounds&) { WaveTransitionManager::onBonusChosen.Invoke(); },
     Cue::BonusChosen},
    {"a shop offer is bought", [](Sounds&) { ShopManager::onItemBought.Invoke(); }, Cue::Purchase},
    {"the offers are rerolled", [](Sounds&) { ShopManager::onRerolled.Invoke(); }, Cue::Reroll},
    {"two weapons merge", [](Sounds& s) { s.Merge(); }, Cue::Merge},
    {"an inventory item is recycled", [](Sounds&) { InventoryManager::onItemRecycled.Invoke(); },
     Cue::Recycle},
    {"a chest's object is recycled", [](Sounds&) { WaveTransitionManager::onChestObjectRecycled.Invoke(); },
     Cue::Recycle},
};

TEST_F(Sounds, EveryEventPlaysItsOwnCueWhileSoundEffectsAreOn) {
    Make(true);
    for (const Trigger& t : kTriggers) {
        SCOPED_TRACE(t.what);
        t.raise(*this);
        EXPECT_TRUE(Playing(t.cue));
        EXPECT_EQ(PlayingCount(), 1) << "only its own cue";
        h.StepSeconds(3.f);  // every cue has ended
        // A cue still running would be counted against the next trigger, so the test stops here
        // instead of reporting follow-on failures.
        ASSERT_EQ(PlayingCount(), 0);
    }
}

TEST_F(Sounds, NothingSoundsWithSoundEffectsOff) {
    Make(false);
    for (const Trigger& t : kTriggers) {
        SCOPED_TRACE(t.what);
        t.raise(*this);
        // Checked straight after the event with no frame between, the same moment at which the
        // other test expects the cue to be playing.
        EXPECT_EQ(PlayingCount(), 0);
    }
}

TEST_F(Sounds, AWeaponThatFoundNoSlotIsNoPurchase) {
    Make(true);
    ShopManager::onItemPurchased.Invoke();  // raised for every attempt, bought or not
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(Sounds, AWaveEndsOnlyWhenTheGameLeavesTheWave) {
    Make(true);
    // No GAME state has come before this one, so there is no wave to end. Only the later change
    // from GAME to SHOP may play the cue.
    sounds->GameStateChangedCallback(GameState::WAVETRANSITION);
    EXPECT_FALSE(Playing(Cue::WaveEnd)) << "a second level-up card, not the end of a wave";
    sounds->GameStateChangedCallback(GameState::GAME);
    sounds->GameStateChangedCallback(GameState::SHOP);
    EXPECT_TRUE(Playing(Cue::WaveEnd));
}

TEST_F(Sounds, ABurstOfHitsRestartsTheCueAtMostOnceAGap) {
    Make(true);
    Enemy::onDamageTaken.Invoke(1, engine::Vector2(0.f), false);
    h.Step(2);
    // The playing position shows whether the cue was restarted, as a restart sets it back to 0.
    const float into = sounds->source(Cue::EnemyHit)->time();
    ASSERT_GT(into, 0.f);
    Enemy::onDamageTaken.Invoke(1, engine::Vector2(0.f), false);
    EXPECT_FLOAT_EQ(sounds->source(Cue::EnemyHit)->time(), into) << "within the gap: no restart";
    // The second hit came 2 frames after the first and was held back; this one comes 5 frames
    // after it and must start the cue again.
    h.Step(3);
    Enemy::onDamageTaken.Invoke(1, engine::Vector2(0.f), false);
    EXPECT_FLOAT_EQ(sounds->source(Cue::EnemyHit)->time(), 0.f) << "after the gap: from the start";
}

// Needs no scene, as it only asks the library about each cue's clip. Looping up to kCueCount means
// a newly added cue is covered without a change here.
TEST(FeedbackSoundContent, EveryCueHasASoundThatSynthesises) {
    for (int i = 0; i < FeedbackSounds::kCueCount; ++i) {
        const std::string name = FeedbackSounds::SoundName(static_cast<Cue>(i));
        std::string error;
        EXPECT_TRUE(engine::SoundLibrary::CheckClip(name, error)) << name << ": " << error;
    }
}

}  // namespace
