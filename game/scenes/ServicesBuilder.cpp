#include "game/scenes/ServicesBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "game/ads/AdsBuilder.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BackgroundMusic.h"
#include "game/drops/CurrencyManager.h"
#include "game/menu/SettingsManager.h"
#include "game/persistence/Vostrel.h"
#include "game/widgets/MainSceneContext.h"

void ServicesBuilder::Build(MainSceneContext& c) {
    // The save store first: when it wakes it hands the stored values to every service made
    // in the same build, so they all exist before the scene's build ends.
    BuildSaveStore(c);
    BuildWallet(c);
    BuildSettingsAndAudio(c);
    AdsBuilder::Build(c);
}

void ServicesBuilder::BuildSaveStore(MainSceneContext& c) {
    // A root object, so it can stay through scene loads. The store made with each load of
    // this scene hands the saved values to the scene's wallet and settings.
    c.scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
}

void ServicesBuilder::BuildWallet(MainSceneContext& c) {
    c.scene.CreateGameObject("CurrencyManager")
        .AddComponent<CurrencyManager>(kStartCurrency, kStartPremiumCurrency);
}

void ServicesBuilder::BuildSettingsAndAudio(MainSceneContext& c) {
    // The settings first: their first frame announces the sound switches, which the audio
    // manager's own first frame then finds.
    c.settings = &c.scene.CreateGameObject("SettingsManager").AddComponent<SettingsManager>();

    auto& audioObject = c.scene.CreateGameObject("AudioManager");
    auto& music = audioObject.AddComponent<engine::AudioSource>();
    music.loop = true;
    music.playOnAwake = false;  // the music switch starts it
    music.volume = kMusicVolume;
    music.group = engine::AudioGroup::Music;  // the music slider turns it up and down
    auto& tunes = audioObject.AddComponent<BackgroundMusic>();
    tunes.source = music;
    tunes.menuTune = engine::SoundLibrary::Music(kMenuTune);
    tunes.battleTune = engine::SoundLibrary::Music(kBattleTune);
    music.clip = tunes.menuTune;
    audioObject.AddComponent<AudioManager>().BG_music = music;
    c.settings->BG_Music = music;
}
