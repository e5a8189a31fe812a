#pragma once
// The one place the game asks whether it may make a sound. It follows the settings' two
// sound switches through their events and keeps their states: both read false until the
// settings announce them on their first frame, so nothing sounds before the player's
// choice is known. Every sound effect of the game checks CanPlaySFX(); the background music
// starts here when the music is on once this manager's own first frame comes. It also hands
// the player's music and effects volumes to the mixer, at creation and on every change.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    // Authored: the background music's source.
    engine::Ref<engine::AudioSource> BG_music;

    bool IsSFXOn() const { return isSFXOn_; }
    bool IsMusicOn() const { return isMusicOn_; }

    // True when the live audio manager has sound effects on; false without one.
    static bool CanPlaySFX() { return instance && instance->IsSFXOn(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SFXStateChangedCallback(bool sfxState);
    void MusicStateChangedCallback(bool musicState);
    static void ApplyVolumes();

    bool isSFXOn_ = false;
    bool isMusicOn_ = false;
    engine::Connection sfxConnection_;
    engine::Connection musicConnection_;
    engine::Connection optionsConnection_;
};
