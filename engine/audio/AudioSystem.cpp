/*
 * Opens and closes the process's OpenAL output and hands out the buffers and sources that belong
 * to it. Init tries the requested device, then the loopback device, and stays in mode None if
 * neither opens. Names are valid only for the session in which they were made; Shutdown frees them
 * and advances the session number, by which clips and sources notice that theirs are stale. In
 * loopback mode sound moves on only as Update renders it.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Handles of the open output. Null device and context mean that nothing is open, the state
// Shutdown returns to by assigning a fresh object.
struct OpenALState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    // Every buffer and source made in this session, freed at Shutdown.
    std::vector<ALuint> buffers;
    std::vector<ALuint> sources;
};

OpenALState& AL() {
    static OpenALState state;
    return state;
}

// Keeps a name that was deleted on its own out of the lists, so Shutdown does not pass it to
// OpenAL a second time.
void Forget(std::vector<ALuint>& names, ALuint name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

}  // namespace

const char* AudioSystem::ModeName(AudioMode mode) {
    switch (mode) {
        case AudioMode::None: return "none";
        case AudioMode::Device: return "device";
        case AudioMode::Loopback: return "loopback";
    }
    return "none";
}

// Needs al.device to be open. On failure it closes that device as well, so the callers can simply
// return false and Init can go on to the loopback device with nothing left open.
bool AudioSystem::MakeContext(const int* attributes) {
    OpenALState& al = AL();
    al.context = alcCreateContext(al.device, attributes);
    if (!al.context || !alcMakeContextCurrent(al.context)) {
        if (al.context) alcDestroyContext(al.context);
        al.context = nullptr;
        alcCloseDevice(al.device);
        al.device = nullptr;
        return false;
    }
    return true;
}

bool AudioSystem::OpenDevice(const std::string& name) {
    OpenALState& al = AL();
    // A null name asks OpenAL for the default device.
    al.device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!al.device) return false;
    if (!MakeContext(nullptr)) return false;
    const ALCchar* spec = alcGetString(al.device, ALC_ALL_DEVICES_SPECIFIER);
    // The first query returns null where the implementation lacks the list of all devices; the
    // older specifier is asked then.
    if (!spec) spec = alcGetString(al.device, ALC_DEVICE_SPECIFIER);
    deviceName_ = spec ? spec : "default";
    return true;
}

bool AudioSystem::OpenLoopback() {
    // Asked with a null device, since the loopback functions must be known before a device can be
    // opened with them.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    OpenALState& al = AL();
    al.renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !al.renderSamples) return false;
    al.device = openLoopback(nullptr);
    if (!al.device) return false;
    // Key and value pairs ended by 0. Stereo 16-bit output is what Update's scratch buffer is laid
    // out for, so a change of format here needs one there.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    if (!MakeContext(attributes)) return false;
    deviceName_ = "loopback (output discarded)";
    return true;
}

AudioMode AudioSystem::Init(AudioMode requested, const std::string& deviceName) {
    // Closing first means each failing path below returns mode None, and names from the earlier
    // output become stale.
    Shutdown();
    if (requested == AudioMode::None) return mode_;
    if (requested == AudioMode::Device) {
        if (OpenDevice(deviceName)) {
            mode_ = AudioMode::Device;
            Log::Info("Sound: playing on " + deviceName_);
            return mode_;
        }
    }
    // Reached both for a Loopback request and for a Device request whose device did not open.
    if (!OpenLoopback()) {
        Log::Warning("Sound: no sound device and no loopback device; the game runs silent");
        return mode_;
    }
    mode_ = AudioMode::Loopback;
    if (requested == AudioMode::Device && !fallbackAnnounced_) {
        fallbackAnnounced_ = true;
        Log::Info(
            "Sound: no sound device could be opened; mixing to a loopback device and discarding the output");
    }
    return mode_;
}

void AudioSystem::Shutdown() {
    OpenALState& al = AL();
    if (al.context) {
        // Sources go before buffers because OpenAL does not delete a buffer that a source still
        // holds, and both need the context to be current still.
        if (!al.sources.empty()) {
            alSourceStopv(static_cast<ALsizei>(al.sources.size()), al.sources.data());
            alDeleteSources(static_cast<ALsizei>(al.sources.size()), al.sources.data());
        }
        if (!al.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(al.buffers.size()), al.buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(al.context);
    }
    if (al.device) alcCloseDevice(al.device);
    al = OpenALState{};
    // Names are handed out only while a mode other than None runs, so a Shutdown with nothing open
    // leaves the number alone. Init relies on mode_ being None from here on.
    if (mode_ != AudioMode::None) ++session_;  // every name handed out before is now stale
    mode_ = AudioMode::None;
    deviceName_.clear();
    pendingFrames_ = 0.0;
    lastRenderPeak_ = 0.f;
}

void AudioSystem::Reset() {
    Shutdown();
    AudioMixer::Reset();
    // Shutdown keeps this notice flag and the rendered frame count, so they last across a restart
    // of the output; only Reset clears them.
    fallbackAnnounced_ = false;
    renderedFrames_ = 0;
}

void AudioSystem::Update(float realSeconds) {
    OpenALState& al = AL();
    if (mode_ != AudioMode::Loopback || !al.renderSamples || realSeconds <= 0.f) return;
    // A long stall renders at most a quarter second: nobody hears the dropped output anyway.
    pendingFrames_ += std::min(realSeconds, 0.25f) * kLoopbackRate;
    constexpr ALCsizei kChunk = 2048;
    // Two samples per frame, left and right. It is static so that the per-frame call does not
    // allocate each time.
    static std::vector<int16_t> scratch(kChunk * 2);
    lastRenderPeak_ = 0.f;
    while (pendingFrames_ >= 1.0) {
        // Whole frames only, one buffer's worth at a time: 11025 pending frames render as five
        // chunks of 2048 and one of 785.
        const auto frames = static_cast<ALCsizei>(std::min<double>(pendingFrames_, kChunk));
        al.renderSamples(al.device, scratch.data(), frames);
        int peak = 0;
        for (ALCsizei i = 0; i < frames * 2; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(scratch[i])));
        lastRenderPeak_ = std::max(lastRenderPeak_, static_cast<float>(peak) / 32767.f);
        pendingFrames_ -= frames;
        renderedFrames_ += static_cast<size_t>(frames);
    }
}

unsigned AudioSystem::BufferFor(const AudioClip& clip) {
    if (mode_ == AudioMode::None) return 0;
    // A clip is uploaded once per session and its buffer is shared by the sources that play it.
    // After a restart the session differs, and the clip is uploaded anew.
    if (clip.buffer_ != 0 && clip.bufferSession_ == session_) return clip.buffer_;
    ALuint buffer = 0;
    // Clears an error left by an earlier call, which the check below would otherwise blame on this
    // clip.
    alGetError();
    alGenBuffers(1, &buffer);
    const std::vector<int16_t> pcm = clip.ToInt16();
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Sound: clip \"" + clip.name() + "\" could not be given to OpenAL");
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    AL().buffers.push_back(buffer);
    // Stored only after success, so a clip that failed is tried again on the next request.
    clip.buffer_ = buffer;
    clip.bufferSession_ = session_;
    return buffer;
}

void AudioSystem::ReleaseBuffer(const AudioClip& clip) {
    // A clip may outlive the output it was uploaded to. Its old number could name another clip's
    // buffer by now, so it is deleted only in its own session.
    if (clip.buffer_ == 0 || clip.bufferSession_ != session_ || mode_ == AudioMode::None) return;
    ALuint buffer = clip.buffer_;
    alDeleteBuffers(1, &buffer);
    Forget(AL().buffers, buffer);
    clip.buffer_ = 0;
}

unsigned AudioSystem::NewSource() {
    if (mode_ == AudioMode::None) return 0;
    ALuint source = 0;
    // As in BufferFor, an old error must not count against the new source.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Sound: OpenAL has no free source");
        return 0;
    }
    // Game sounds are flat: heard at full gain wherever the object is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    AL().sources.push_back(source);
    return source;
}

// Works on the running session's names only; AudioSource checks its session before it calls this.
void AudioSystem::DeleteSource(unsigned source) {
    if (source == 0 || mode_ == AudioMode::None) return;
    ALuint name = source;
    alSourceStop(name);
    alDeleteSources(1, &name);
    Forget(AL().sources, name);
}

}  // namespace engine
