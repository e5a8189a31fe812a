/*
 * Mirrors the two sound switches into flags and passes both volumes to the mixer. Awake connects
 * the listeners, so a switch announced afterwards is caught; Start then reads the music flag once
 * to begin playback, and a later switch changes only the flag here.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/menu/SettingsManager.h"
#include "game/persistence/PlayerOptions.h"
#include "game/utilities/Singleton.h"

void AudioManager::Awake() {
    // A duplicate still listens until its object goes at the end of the frame.
    singleton::Claim(instance, *this);
    sfxConnection_ =
        SettingsManager::onSFXStateChanged.Connect([this](bool on) { SFXStateChangedCallback(on); });
    musicConnection_ =
        SettingsManager::onMusicStateChanged.Connect([this](bool on) { MusicStateChangedCallback(on); });
    optionsConnection_ = PlayerOptions::onChanged.Connect(&AudioManager::ApplyVolumes);
    // The signal reports changes only, so the current volumes are applied once by hand.
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    engine::AudioMixer::SetVolume(engine::AudioGroup::Music, PlayerOptions::MusicVolume());
    engine::AudioMixer::SetVolume(engine::AudioGroup::Effects, PlayerOptions::EffectsVolume());
}

void AudioManager::Start() {
    if (isMusicOn_ && BG_music) BG_music->Play();
}

void AudioManager::OnDestroy() {
    // The two switch handlers capture this, so they must not outlive the component.
    sfxConnection_.Disconnect();
    musicConnection_.Disconnect();
    optionsConnection_.Disconnect();
    singleton::Release(instance, *this);
}

void AudioManager::SFXStateChangedCallback(bool sfxState) { isSFXOn_ = sfxState; }

void AudioManager::MusicStateChangedCallback(bool musicState) { isMusicOn_ = musicState; }
