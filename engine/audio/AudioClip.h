#pragma once
// AudioClip: a mono sound held in memory as PCM samples (floats in -1..1) at a sample rate.
// Clips are shared (std::shared_ptr): every source that plays one keeps it alive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples, int sampleRate);
    // 16-bit samples as read from a WAV file or a tracker; -32768 maps to -1.
    static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                int sampleRate);

    const std::string& name() const { return name_; }
    int frequency() const { return sampleRate_; }
    int channels() const { return 1; }
    size_t sampleCount() const { return samples_.size(); }
    // Seconds the clip lasts at pitch 1.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / sampleRate_ : 0.f; }
    const std::vector<float>& samples() const { return samples_; }
    // The samples as 16-bit PCM, clamped (what the sound device receives).
    std::vector<int16_t> ToInt16() const;

    // Loudest absolute sample, and the root-mean-square level of the whole clip.
    float Peak() const;
    float Rms() const;

private:
    friend class AudioSystem;

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    // The OpenAL buffer holding these samples once uploaded, and the device session it
    // belongs to (a buffer of an older session is gone).
    mutable unsigned buffer_ = 0;
    mutable unsigned bufferSession_ = 0;
};

}  // namespace engine
