#pragma once
// AudioSource: plays an AudioClip from its object. Sounds are flat (no 3D position).
// Pitch scales speed and pitch together (a pitch of 2 plays an octave higher in half the
// time), as OpenAL's AL_PITCH does. Playback runs in real time: pausing the game (time
// scale 0) does not pause sounds.
//
// The loudness heard is the source's volume times the mixer's volume of its group (AudioMixer).
//
// Without sound output (AudioSystem mode None) a source still knows whether it plays: it
// counts real frame time against the clip's length.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Authored
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;                      // 0..1
    AudioGroup group = AudioGroup::Effects;  // whose volume of the mixer applies as well
    float pitch = 1.f;                       // speed factor, above 0
    bool loop = false;
    bool playOnAwake = true;  // starts the clip each time the source becomes active

    // Starts the clip from its beginning (again, if it was playing). Without a clip, nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // What the source plays at: its volume (clamped to 0..1) times its group's volume.
    float effectiveVolume() const;
    // Seconds into the clip (at pitch 1) of the current play; 0 when stopped.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Lowest pitch OpenAL is given; 0 or less would be refused.
    static constexpr float kMinPitch = 0.01f;

private:
    bool HasLiveSource() const;
    void ApplySettings();
    void ReleaseSource();

    // OpenAL source of the running session (0: none), and the clip bound to it, kept alive
    // while bound because OpenAL refuses to free a buffer that a source holds.
    unsigned source_ = 0;
    unsigned session_ = 0;
    std::shared_ptr<AudioClip> bound_;
    float appliedPitch_ = -1.f;
    float appliedVolume_ = -1.f;
    int appliedLoop_ = -1;

    // Playback clock without sound output.
    bool silentPlaying_ = false;
    double silentTime_ = 0.0;
};

}  // namespace engine
