#pragma once
// AnimationClip: keyframed tracks and timed events, the data an Animator state plays.
// Clips are plain data, built in code or read from JSON:
//
//   {"name": "Swing", "length": 1, "loop": false,
//    "tracks": [{"path": "Blade", "property": "rotationZ",
//                "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": -120}]},
//               {"property": "color.a", "interpolation": "step",
//                "keys": [{"time": 0, "value": 1}, {"time": 0.9, "value": 0}]},
//               {"property": "sprite", "keys": [{"time": 0, "value": "Blob_1"}]}],
//    "events": [{"time": 1, "function": "StopAttack"}]}
//
// Properties: position, rotationZ (degrees), scale, color (of the object's SpriteRenderer,
// TextMesh or UI graphic) and sprite. "position.y", "scale.x", "color.a" and the like animate
// one channel and leave the others to code. Values: a number for one channel, [x, y] or
// [x, y, z] for position and scale, "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1 for colours, a
// sprite name for sprite keys. A track's path names a child ("Body/Arm"); empty is the
// animator's own object.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

enum class AnimatedProperty { Position, RotationZ, Scale, Color, Sprite };

// Which channels a track writes: x, y, z (or r, g, b) and w (alpha).
enum TrackChannel : uint8_t { kChannelX = 1, kChannelY = 2, kChannelZ = 4, kChannelW = 8, kAllChannels = 15 };

struct Keyframe {
    float time = 0.f;
    glm::vec4 value{0.f};  // laid out as the full property; only the track's channels count
};

struct SpriteKeyframe {
    float time = 0.f;
    std::string sprite;
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    uint8_t channels = kAllChannels;
    bool stepped = false;                    // hold each key until the next instead of blending
    std::vector<Keyframe> keys;              // numeric properties, sorted by time
    std::vector<SpriteKeyframe> spriteKeys;  // the sprite property, sorted by time

    // Adds a key, keeping the keys in time order. A number goes to the track's first
    // channel; a vector or colour fills the channels in order.
    AnimationTrack& Key(float time, float value);
    AnimationTrack& Key(float time, Vector3 value);
    AnimationTrack& Key(float time, Color value);
    AnimationTrack& Key(float time, std::string sprite);

    // The value at time t: the first key before the keys, the last after them.
    glm::vec4 Sample(float t) const;
    // The sprite shown at time t (the last key at or before t), or nullptr without keys.
    const std::string* SpriteAt(float t) const;
    float lastKeyTime() const;
};

struct AnimationEvent {
    float time = 0.f;
    std::string function;  // the handler name components register on the Animator
};

class AnimationClip {
public:
    AnimationClip() = default;
    // length <= 0: the clip lasts until its last key or event.
    explicit AnimationClip(std::string clipName, float clipLength = 0.f, bool looping = false);

    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // A new track on the object at path; channels picks the part of the property it writes.
    AnimationTrack& AddTrack(AnimatedProperty property, std::string path = "",
                             uint8_t channels = kAllChannels);
    AnimationClip& AddEvent(float time, std::string function);

    // Seconds one pass of the clip lasts.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Reads a clip; on failure returns false and error names the field ("tracks[1].keys[0].time:
    // must be a number of seconds >= 0"). The caller adds the file name.
    static bool FromJson(const nlohmann::json& json, AnimationClip& out, std::string& error);

private:
    float length_ = 0.f;
};

}  // namespace engine
