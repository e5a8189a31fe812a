/*
 * Turns a JSON description of an animation into time-ordered keys and events, and works out a
 * track's value at a given moment. FromJson hands the root to ReadClip, which goes down through
 * ReadTrack, ReadKey and ReadEvent; the first false ends the whole read, and the recorded problem
 * becomes the error text. Numeric keys share one vec4 layout whatever their property, while sprite
 * names have a list of their own. Sample and SpriteAt find their key by binary search, so they
 * depend on the order InsertSorted keeps.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace engine {

namespace {

using Bounds = JsonFields::Bounds;
using Need = JsonFields::Need;

// Puts the key behind any with the same time, so equal times keep the order they were added in: A
// at 1, then B at 1, gives A, B.
template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}

// Index of the first channel a track writes (0 for x).
int FirstChannel(uint8_t channels) {
    // The lowest set bit wins: kChannelY is 2, so the loop stops at i = 1, while x, y and z
    // together give 0.
    for (int i = 0; i < 4; ++i) {
        if (channels & (1 << i)) return i;
    }
    return 0;
}

struct PropertyName {
    AnimatedProperty property;
    uint8_t channels;
};

// Built on the first call and shared afterwards. A name settles both the property and its
// channels; rotationZ has one number, which it keeps in the x slot.
const std::map<std::string, PropertyName>& PropertyNames() {
    static const std::map<std::string, PropertyName> names = {
        {"position", {AnimatedProperty::Position, kChannelX | kChannelY | kChannelZ}},
        {"position.x", {AnimatedProperty::Position, kChannelX}},
        {"position.y", {AnimatedProperty::Position, kChannelY}},
        {"position.z", {AnimatedProperty::Position, kChannelZ}},
        {"rotationZ", {AnimatedProperty::RotationZ, kChannelX}},
        {"scale", {AnimatedProperty::Scale, kChannelX | kChannelY | kChannelZ}},
        {"scale.x", {AnimatedProperty::Scale, kChannelX}},
        {"scale.y", {AnimatedProperty::Scale, kChannelY}},
        {"scale.z", {AnimatedProperty::Scale, kChannelZ}},
        {"color", {AnimatedProperty::Color, kAllChannels}},
        {"color.r", {AnimatedProperty::Color, kChannelX}},
        {"color.g", {AnimatedProperty::Color, kChannelY}},
        {"color.b", {AnimatedProperty::Color, kChannelZ}},
        {"color.a", {AnimatedProperty::Color, kChannelW}},
        {"sprite", {AnimatedProperty::Sprite, kAllChannels}},
    };
    return names;
}

std::string PropertyList() {
    std::string list;
    for (const auto& [name, unused] : PropertyNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Taking away the lowest set bit leaves 0 when just one was set: 4 & 3 is 0, but 7 & 6 is 6. Zero
// needs its own test because it would pass the second one.
bool IsSingleChannel(uint8_t channels) { return channels != 0 && (channels & (channels - 1)) == 0; }

// Reads one key's value into the layout of its property.
bool ReadValue(const nlohmann::json& value, const AnimationTrack& track, glm::vec4& out,
               std::string& problem) {
    const auto fail = [&problem](const char* message) {
        problem = message;
        return false;
    };
    // Comes before the property checks so that color.a or scale.x takes a bare number rather than
    // a whole colour or vector. The number goes to its own slot: for color.a the mask 8 gives
    // index 3, and the other slots stay as the caller set them.
    if (IsSingleChannel(track.channels)) {
        if (!value.is_number()) return fail("must be a number");
        out[FirstChannel(track.channels)] = value.get<float>();
        return true;
    }
    if (track.property == AnimatedProperty::Color) {
        Color color;
        if (value.is_string()) {
            if (!Color::TryParseHex(value.get<std::string>(), color))
                return fail("must be #RRGGBB or #RRGGBBAA");
        } else if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
                   std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); })) {
            // Three numbers mean an opaque colour: [1, 0, 0] is stored as (1, 0, 0, 1).
            color = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                     value.size() == 4 ? value[3].get<float>() : 1.f};
        } else {
            return fail("must be \"#RRGGBB[AA]\" or [r, g, b(, a)]");
        }
        out = {color.r, color.g, color.b, color.a};
        return true;
    }
    const bool numbers = value.is_array() &&
                         std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
    if (!numbers || value.size() < 2 || value.size() > 3) return fail("must be [x, y] or [x, y, z]");
    // A scale given as two numbers gets z = 1, since 0 would flatten the object; a position gets z
    // = 0. The track still writes z in both cases: [2, 3] as a scale becomes (2, 3, 1, 0).
    const float defaultZ = track.property == AnimatedProperty::Scale ? 1.f : 0.f;
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : defaultZ,
           0.f};
    return true;
}

bool ReadKey(JsonFields key, AnimationTrack& track) {
    float time = 0.f;
    if (!key.AllowOnly({"time", "value"}) || !key.Read("time", time, Bounds::AtLeast(0.f), Need::Required))
        return false;
    const nlohmann::json* found = key.Required("value");
    if (!found) return false;
    const auto& value = *found;
    // Names cannot go through ReadValue, which fills a vec4, so sprite keys branch off here and
    // land in spriteKeys.
    if (track.property == AnimatedProperty::Sprite) {
        if (!value.is_string()) return key.Problem("value", "must be a sprite name");
        track.Key(time, value.get<std::string>());
        return true;
    }
    Keyframe frame{time, glm::vec4(0.f)};
    std::string problem;
    if (!ReadValue(value, track, frame.value, problem)) return key.Problem("value", problem);
    InsertSorted(track.keys, frame);
    return true;
}

bool ReadTrack(JsonFields field, AnimationClip& clip) {
    std::string propertyName, interpolation = "linear", target;
    if (!field.AllowOnly({"path", "property", "interpolation", "keys"}) || !field.Read("path", target) ||
        !field.Read("property", propertyName, Need::Required) ||
        !field.Read("interpolation", interpolation)) {
        return false;
    }
    const auto property = PropertyNames().find(propertyName);
    if (property == PropertyNames().end())
        return field.Problem("property", "unknown property (" + PropertyList() + ")");
    if (interpolation != "linear" && interpolation != "step")
        return field.Problem("interpolation", "must be linear or step");
    const nlohmann::json* keys = nullptr;
    if (!field.List("keys", keys, Need::Required)) return false;
    if (keys->empty()) return field.Problem("keys", "needs at least one key");
    // This reference points into the clip's track vector. It holds while the keys are read because
    // no other track is added until this one is finished.
    AnimationTrack& track = clip.AddTrack(property->second.property, target, property->second.channels);
    track.stepped = interpolation == "step";
    for (size_t i = 0; i < keys->size(); ++i) {
        if (!ReadKey(field.Nested((*keys)[i], field.PathOf("keys", i)), track)) return false;
    }
    return true;
}

bool ReadEvent(JsonFields field, AnimationClip& clip) {
    float time = 0.f;
    std::string function;
    if (!field.AllowOnly({"time", "function"}) ||
        !field.Read("time", time, Bounds::AtLeast(0.f), Need::Required) ||
        !field.Read("function", function, Need::Required)) {
        return false;
    }
    if (function.empty()) return field.Problem("function", "must not be empty");
    clip.AddEvent(time, function);
    return true;
}

bool ReadClip(JsonFields field, AnimationClip& clip) {
    float clipLength = 0.f;
    if (!field.AllowOnly({"name", "length", "loop", "tracks", "events"}) ||
        !field.Read("name", clip.name, Need::Required) ||
        !field.Read("length", clipLength, Bounds::AtLeast(0.f)) || !field.Read("loop", clip.loop)) {
        return false;
    }
    // Without a length in the JSON this passes 0, which makes length() measure the keys and events
    // instead.
    clip.SetLength(clipLength);
    const nlohmann::json* tracks = nullptr;
    const nlohmann::json* events = nullptr;
    if (!field.List("tracks", tracks) || !field.List("events", events)) return false;
    // Both lists are optional, so a pointer may still be null here and is tested before its size
    // is read.
    for (size_t i = 0; tracks && i < tracks->size(); ++i) {
        if (!ReadTrack(field.Nested((*tracks)[i], field.PathOf("tracks", i)), clip)) return false;
    }
    for (size_t i = 0; events && i < events->size(); ++i) {
        if (!ReadEvent(field.Nested((*events)[i], field.PathOf("events", i)), clip)) return false;
    }
    return true;
}

}  // namespace

AnimationTrack& AnimationTrack::Key(float time, float value) {
    glm::vec4 v(0.f);
    // Places the number where Sample's callers look for that channel: on a kChannelY track, 5 is
    // stored as (0, 5, 0, 0).
    v[FirstChannel(channels)] = value;
    InsertSorted(keys, Keyframe{time, v});
    return *this;
}

AnimationTrack& AnimationTrack::Key(float time, Vector3 value) {
    InsertSorted(keys, Keyframe{time, glm::vec4(value, 0.f)});
    return *this;
}

AnimationTrack& AnimationTrack::Key(float time, Color value) {
    InsertSorted(keys, Keyframe{time, glm::vec4(value.r, value.g, value.b, value.a)});
    return *this;
}

AnimationTrack& AnimationTrack::Key(float time, std::string sprite) {
    InsertSorted(spriteKeys, SpriteKeyframe{time, std::move(sprite)});
    return *this;
}

glm::vec4 AnimationTrack::Sample(float t) const {
    if (keys.empty()) return glm::vec4(0.f);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two returns above leave t strictly between the first and last key, so next is neither
    // begin nor end and both neighbours exist. Where two keys share a time, the later one becomes
    // a from that time on, which gives a sudden jump.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (stepped || b.time <= a.time) return a.value;
    // With keys 0 at time 0 and -120 at 0.5, t = 0.25 gives f = 0.5 and a result of -60.
    const float f = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

const std::string* AnimationTrack::SpriteAt(float t) const {
    if (spriteKeys.empty()) return nullptr;
    const auto next = std::upper_bound(spriteKeys.begin(), spriteKeys.end(), t,
                                       [](float time, const SpriteKeyframe& k) { return time < k.time; });
    // Before the first key its sprite is shown already, so nullptr is returned only for an empty
    // list. The pointer refers to the stored key and lasts until spriteKeys changes.
    return next == spriteKeys.begin() ? &spriteKeys.front().sprite : &(next - 1)->sprite;
}

float AnimationTrack::lastKeyTime() const {
    const float numeric = keys.empty() ? 0.f : keys.back().time;
    const float sprites = spriteKeys.empty() ? 0.f : spriteKeys.back().time;
    return std::max(numeric, sprites);
}

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), loop(looping), length_(clipLength) {}

// The returned reference is good for chaining Key calls, but the next AddTrack may move the
// vector's contents and leave it dangling. A mask of 0 is taken as all channels, so a track cannot
// end up writing nothing.
AnimationTrack& AnimationClip::AddTrack(AnimatedProperty property, std::string path, uint8_t channels) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.channels = channels == 0 ? static_cast<uint8_t>(kAllChannels) : channels;
    tracks.push_back(std::move(track));
    return tracks.back();
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
    InsertSorted(events, AnimationEvent{time, std::move(function)});
    return *this;
}

float AnimationClip::length() const {
    // A positive length wins even over later keys. Otherwise the latest time counts: a last key at
    // 0.9 and an event at 1 give 1, and an empty clip gives 0.
    if (length_ > 0.f) return length_;
    float last = events.empty() ? 0.f : events.back().time;
    for (const auto& track : tracks) last = std::max(last, track.lastKeyTime());
    return last;
}

bool AnimationClip::FromJson(const nlohmann::json& json, AnimationClip& out, std::string& error) {
    // Reads into a local clip so that a failure halfway leaves out untouched.
    AnimationClip clip;
    JsonProblems problems(JsonProblems::Keep::First);
    if (!ReadClip(JsonFields(json, "", problems), clip)) {
        error = problems.first();
        return false;
    }
    out = std::move(clip);
    return true;
}

}  // namespace engine
