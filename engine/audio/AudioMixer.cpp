/*
 * Keeps one volume per sound group in static state, which sources multiply into their gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixer::Volume(AudioGroup group) { return group == AudioGroup::Music ? music_ : effects_; }

void AudioMixer::SetVolume(AudioGroup group, float volume) {
    // std::clamp would pass a NaN through, and it would then reach every source of the group.
    if (std::isnan(volume)) return;
    (group == AudioGroup::Music ? music_ : effects_) = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::Reset() {
    effects_ = 1.f;
    music_ = 1.f;
}

}  // namespace engine
