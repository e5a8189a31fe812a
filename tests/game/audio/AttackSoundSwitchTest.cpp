// Weapon sounds follow the sound-effects switch as the audio manager last heard it: silent
// before anything was announced, heard while on, silent again once switched off.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/menu/SettingsManager.h"
#include "game/weapons/Weapon.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

struct AttackSound : WeaponFixture {
    // A fast sword next to a standing enemy: it swings several times a second.
    const engine::AudioSource& SwingingSword() {
        WeaponDataSO::Authored asset = Sword();
        asset.AttackSound = "Weapons/Sword Swing";
        asset.attackSpeed = 5.f;
        Weapon& weapon = AddWeapon(Asset(asset), {0.f, 0.f});
        AddEnemy({0.f, 0.9f});
        return *weapon.GetComponent<engine::AudioSource>();
    }
    int PlaysOver(const engine::AudioSource& source, float seconds) {
        SoundPlays plays(source);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            h.Step(1);
            plays.Sample();
        }
        return plays.count;
    }
};

TEST_F(AttackSound, FollowsTheSoundEffectsSwitchFromTheFirstAnnouncementOn) {
    const engine::AudioSource& source = SwingingSword();
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(PlaysOver(source, 2.f), 0) << "no audio manager: no sound";

    SetSoundEffects(false);
    EXPECT_EQ(PlaysOver(source, 2.f), 0);
    SetSoundEffects(true);
    EXPECT_GE(PlaysOver(source, 2.f), 5);
    SetSoundEffects(false);
    EXPECT_EQ(PlaysOver(source, 2.f), 0);
}

// The real order of a scene: the audio manager lives, the settings have not had their first
// frame yet (their object is still switched off), and the sword swings meanwhile.
TEST_F(AttackSound, ASoundRequestedBeforeTheSettingsFirstFrameIsSilent) {
    engine::GameObject* settingsObject = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        h.scene().CreateGameObject("AudioManager").AddComponent<AudioManager>();
        settingsObject = &h.scene().CreateGameObject("SettingsManager");
        settingsObject->AddComponent<SettingsManager>();
        settingsObject->SetActive(false);
    }
    const engine::AudioSource& source = SwingingSword();
    EXPECT_EQ(PlaysOver(source, 2.f), 0);
    EXPECT_FALSE(AudioManager::instance->IsSFXOn());

    settingsObject->SetActive(true);  // its first frame announces the stored (default) ON
    EXPECT_GE(PlaysOver(source, 2.f), 5);
    EXPECT_TRUE(AudioManager::instance->IsSFXOn());
}

}  // namespace
