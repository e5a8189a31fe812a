/*
 * Plays a clip through an OpenAL source that is made on the first Play and reused until the
 * session ends or the component is destroyed. Update runs each frame: with a live source it passes
 * on changed settings, otherwise it advances the silent clock that isPlaying and time read in mode
 * None.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() { ReleaseSource(); }

// A new session may hand out the same source number again, so the number counts only together with
// the session it came from.
bool AudioSource::HasLiveSource() const { return source_ != 0 && session_ == AudioSystem::session(); }

// The source goes before the clip reference: dropping the last reference frees the clip's buffer,
// which must no longer be attached by then.
void AudioSource::ReleaseSource() {
    if (HasLiveSource()) AudioSystem::DeleteSource(source_);
    source_ = 0;
    bound_.reset();
}

void AudioSource::ApplySettings() {
    const float p = std::max(pitch, kMinPitch);
    const float v = effectiveVolume();
    // Only values that differ from the last ones sent reach OpenAL, so calling this every frame
    // costs little.
    if (p != appliedPitch_) alSourcef(source_, AL_PITCH, p);
    if (v != appliedVolume_) alSourcef(source_, AL_GAIN, v);
    if (static_cast<int>(loop) != appliedLoop_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    appliedPitch_ = p;
    appliedVolume_ = v;
    appliedLoop_ = loop;
}

float AudioSource::effectiveVolume() const {
    return std::clamp(volume, 0.f, 1.f) * AudioMixer::Volume(group);
}

void AudioSource::Play() {
    if (!clip) return;
    silentPlaying_ = true;
    silentTime_ = 0.0;
    if (AudioSystem::mode() == AudioMode::None) return;

    if (!HasLiveSource()) {
        source_ = AudioSystem::NewSource();
        session_ = AudioSystem::session();
        bound_.reset();
        // -1 lies outside the range of all three settings, so ApplySettings sends each of them to
        // the new source.
        appliedPitch_ = appliedVolume_ = -1.f;
        appliedLoop_ = -1;
        if (source_ == 0) return;
    }
    // OpenAL refuses to change the buffer of a playing source, so the stop comes first; it also
    // makes the same clip start over.
    alSourceStop(source_);
    if (bound_ != clip) {
        const unsigned buffer = AudioSystem::BufferFor(*clip);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        // Assigned after the new buffer is attached, since this may destroy the old clip and its
        // buffer. A failed upload leaves nothing bound, so the next Play tries again.
        bound_ = buffer ? clip : nullptr;
    }
    ApplySettings();
    alSourcePlay(source_);
}

void AudioSource::Stop() {
    silentPlaying_ = false;
    silentTime_ = 0.0;
    if (HasLiveSource()) alSourceStop(source_);
}

bool AudioSource::isPlaying() const {
    if (AudioSystem::mode() == AudioMode::None) return silentPlaying_;
    if (!HasLiveSource()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::time() const {
    if (AudioSystem::mode() == AudioMode::None || !HasLiveSource()) {
        return silentPlaying_ ? static_cast<float>(silentTime_) : 0.f;
    }
    ALfloat offset = 0.f;
    alGetSourcef(source_, AL_SEC_OFFSET, &offset);
    return offset;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (HasLiveSource()) {
        ApplySettings();
        return;
    }
    if (!silentPlaying_ || !clip) return;
    // A frame of 0.1 s at pitch 2 moves the clock 0.2 s into the clip.
    silentTime_ += static_cast<double>(Time::unscaledDeltaTime()) * std::max(pitch, kMinPitch);
    const double length = clip->length();
    if (silentTime_ < length) return;
    if (loop && length > 0.0) {
        // Keeps the overshoot so the loop stays in step: 2.1 s into a 2 s clip becomes 0.1 s. A
        // clip of zero length stops instead of looping.
        silentTime_ = std::fmod(silentTime_, length);
    } else {
        silentPlaying_ = false;
        silentTime_ = 0.0;
    }
}

void AudioSource::OnDestroy() { ReleaseSource(); }

}  // namespace engine
