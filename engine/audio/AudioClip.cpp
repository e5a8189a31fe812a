/*
 * Moves sample data between the 16-bit form that files and OpenAL use and the floats a clip keeps,
 * and measures its level. The factories end in the one constructor, and a clip takes its uploaded
 * OpenAL buffer with it when it is destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

AudioClip::~AudioClip() { AudioSystem::ReleaseBuffer(*this); }

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples,
                                                int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                int sampleRate) {
    // Dividing by 32768 keeps the full 16-bit range within -1..1: 16384 becomes 0.5, and 32767
    // ends just below 1.
    std::vector<float> floats(samples.size());
    std::transform(samples.begin(), samples.end(), floats.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.f; });
    return FromFloat(std::move(name), std::move(floats), sampleRate);
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        // Without the clamp a sample of 1.5 would scale to about 49150, which does not fit in 16
        // bits.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    });
    return out;
}

float AudioClip::Peak() const {
    float peak = 0.f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

float AudioClip::Rms() const {
    // An empty clip would otherwise divide zero by zero.
    if (samples_.empty()) return 0.f;
    // The sum is kept in double so that small squares still count late in a long clip. Samples 1,
    // 0, 0, 0 give sqrt(1 / 4) = 0.5.
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / samples_.size()));
}

}  // namespace engine
