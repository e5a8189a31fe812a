#pragma once
// AudioMixer: the player's loudness of each group of sounds, the music and the effects. Every
// AudioSource plays at its own volume times its group's volume, so a slider in the settings
// turns a whole group up or down at once, sources that play already included. Both groups
// start at full volume. Main thread only.
namespace engine {

enum class AudioGroup { Effects, Music };

class AudioMixer {
public:
    // The group's volume, 0..1.
    static float Volume(AudioGroup group);
    // Clamps to 0..1; a value that is not a number leaves the volume as it is.
    static void SetVolume(AudioGroup group, float volume);
    // Both groups back to full volume (the process reset).
    static void Reset();

private:
    static inline float effects_ = 1.f;
    static inline float music_ = 1.f;
};

}  // namespace engine
