#include "engine/render/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A state change inside one Advance may lead on through several zero-length states; this
// bounds the chain (a cycle of empty states would otherwise never end).
constexpr int kMaxStatesPerAdvance = 8;
// Loops passed in one Advance whose events still fire (a huge step must not hang the game).
constexpr double kMaxLoopsPerAdvance = 64.0;

Transform* FindPath(Transform& root, const std::string& path) {
    Transform* current = &root;
    std::istringstream parts(path);
    std::string part;
    while (current && std::getline(parts, part, '/')) {
        if (!part.empty()) current = current->Find(part);
    }
    return current;
}

glm::vec4 Masked(glm::vec4 current, glm::vec4 value, uint8_t channels) {
    for (int i = 0; i < 4; ++i) {
        if (channels & (1 << i)) current[i] = value[i];
    }
    return current;
}

glm::vec4 ToVec(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

// What a binding writes to.
enum class Animator::Target : unsigned char { Transform, Sprite, Text, Graphic, Image };

// Where one track of the current clip writes: a move, turn or scale writes the transform at
// the track's path; a colour or a sprite goes to the first of the components found there
// when the clip was bound that still lives (colour: sprite, text, graphic; sprite: sprite,
// image), one binding each, in that order. A frame reads the track, the target's lifetime
// token and the target, and nothing of the components it passes over.
struct Animator::Binding {
    const AnimationTrack* track = nullptr;
    Ref<Component> target;
    Target kind = Target::Transform;
    // Bindings of the same track that follow this one, tried when its target is gone.
    unsigned char fallbacks = 0;
};

// What a frame reads of an animator sits in its first two lines (see the header), and each
// animator of a crowd starts on a line of its own.
static_assert(sizeof(Animator) % 64 == 0, "an Animator fills whole cache lines");

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    overrides_.reset();
    controller_ = std::move(controller);
    state_ = nullptr;
    if (isActiveAndEnabled()) EnterDefaultState();
}

void Animator::SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides) {
    controller_ = overrides ? overrides->base() : nullptr;
    overrides_ = std::move(overrides);
    state_ = nullptr;
    if (isActiveAndEnabled()) EnterDefaultState();
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    const AnimatorState* state = controller_ ? controller_->FindState(name) : nullptr;
    if (!state) {
        Log::Warning("Animator on \"" + gameObject().name() + "\" has no state \"" + name + "\"");
    }
    return state;
}

void Animator::Play(const std::string& state) {
    if (state_ && state_->name == state) return;
    if (const AnimatorState* found = FindState(state)) Enter(*found, 0.f);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* found = FindState(state);
    if (!found) return;
    const auto clip = ClipOf(*found);
    Enter(*found, clip ? std::max(0.f, normalizedTime) * clip->length() : 0.f);
}

const std::string& Animator::GetCurrentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::stateTime() const {
    if (!clip_) return static_cast<float>(time_);
    const double length = clip_->length();
    return clip_->loop && length > 0.0 ? static_cast<float>(std::fmod(time_, length))
                                       : static_cast<float>(time_);
}

float Animator::normalizedTime() const {
    const float length = clip_ ? clip_->length() : 0.f;
    return length > 0.f ? static_cast<float>(time_ / length) : 1.f;
}

Connection Animator::RegisterEvent(const std::string& function, std::function<void()> handler) {
    return handlers_[function].Connect(std::move(handler));
}

std::shared_ptr<const AnimationClip> Animator::ClipOf(const AnimatorState& state) const {
    return overrides_ ? overrides_->ClipFor(state) : state.clip;
}

void Animator::Enter(const AnimatorState& state, float clipTime) {
    state_ = &state;
    clip_ = ClipOf(state);
    time_ = clipTime;
    justEntered_ = true;
    ++stateSerial_;
    Bind();
}

void Animator::EnterDefaultState() {
    if (!controller_) return;
    const std::string& name = controller_->defaultState();
    if (const AnimatorState* state = name.empty() ? nullptr : controller_->FindState(name))
        Enter(*state, 0.f);
}

void Animator::Bind() {
    bindings_.clear();
    if (!clip_) return;
    for (const auto& track : clip_->tracks) {
        // A missing child simply is not animated.
        if (Transform* target = FindPath(transform(), track.path)) BindTrack(track, *target);
    }
}

void Animator::BindTrack(const AnimationTrack& track, Transform& target) {
    GameObject& object = target.gameObject();
    std::array<std::pair<Component*, Target>, 3> found{};
    switch (track.property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::RotationZ:
        case AnimatedProperty::Scale: found[0] = {&target, Target::Transform}; break;
        case AnimatedProperty::Color:
            found = {{{object.GetComponent<SpriteRenderer>(), Target::Sprite},
                      {object.GetComponent<TextMesh>(), Target::Text},
                      {object.GetComponent<Graphic>(), Target::Graphic}}};
            break;
        case AnimatedProperty::Sprite:
            found[0] = {object.GetComponent<SpriteRenderer>(), Target::Sprite};
            found[1] = {object.GetComponent<Image>(), Target::Image};
            break;
    }
    const auto last =
        std::remove_if(found.begin(), found.end(), [](const auto& f) { return f.first == nullptr; });
    for (auto candidate = found.begin(); candidate != last; ++candidate) {
        const auto after = static_cast<unsigned char>(last - candidate - 1);
        bindings_.push_back({&track, Ref<Component>(candidate->first), candidate->second, after});
    }
}

void Animator::ApplyPose(float clipTime) const {
    const Binding* end = bindings_.data() + bindings_.size();
    for (const Binding* binding = bindings_.data(); binding != end; binding += 1 + binding->fallbacks) {
        ApplyTrack(binding, binding + 1 + binding->fallbacks, clipTime);
    }
}

// Writes one track to the first of its bindings whose target lives.
void Animator::ApplyTrack(const Binding* from, const Binding* end, float clipTime) const {
    const AnimationTrack& track = *from->track;
    const Binding* binding = from;
    Component* target = binding->target.get();
    while (!target && ++binding != end) target = binding->target.get();
    if (!target) return;
    if (track.property == AnimatedProperty::Sprite) {
        const std::string* name = track.SpriteAt(clipTime);
        if (!name) return;
        if (binding->kind == Target::Sprite) {
            static_cast<SpriteRenderer*>(target)->sprite = *name;
        } else {
            static_cast<Image*>(target)->sprite = *name;
        }
        return;
    }
    const glm::vec4 value = track.Sample(clipTime);
    const auto paint = [&](Color& color) { color = ToColor(Masked(ToVec(color), value, track.channels)); };
    switch (binding->kind) {
        case Target::Transform: {
            auto& moved = static_cast<Transform&>(*target);
            if (track.property == AnimatedProperty::Position) {
                moved.SetLocalPosition(
                    Vector3(Masked(glm::vec4(moved.localPosition(), 0.f), value, track.channels)));
            } else if (track.property == AnimatedProperty::Scale) {
                moved.SetLocalScale(
                    Vector3(Masked(glm::vec4(moved.localScale(), 0.f), value, track.channels)));
            } else {
                const Vector3 euler = moved.localEulerAngles();
                moved.SetLocalEulerAngles({euler.x, euler.y, value.x});
            }
            break;
        }
        case Target::Sprite: paint(static_cast<SpriteRenderer*>(target)->color); break;
        case Target::Text: paint(static_cast<TextMesh*>(target)->color); break;
        case Target::Graphic: paint(static_cast<Graphic*>(target)->color); break;
        case Target::Image: break;  // only sprite tracks bind an image
    }
}

void Animator::FireEvent(const std::string& function) {
    const auto found = handlers_.find(function);
    if (found != handlers_.end() && found->second.ListenerCount() > 0) {
        found->second.Invoke();
        return;
    }
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), function) != reportedMissing_.end())
        return;
    reportedMissing_.push_back(function);
    Log::Warning("Animation event \"" + function + "\" of clip \"" + (clip_ ? clip_->name : std::string()) +
                 "\" on \"" + gameObject().name() + "\" has no handler");
}

bool Animator::FireEvents(double from, double to, bool includeStart) {
    if (!clip_ || clip_->events.empty()) return true;
    const unsigned serial = stateSerial_;
    const double length = clip_->length();
    // Looping clips repeat their events every pass; a one-shot clip has one pass.
    const bool loops = clip_->loop && length > 0.0;
    const double firstPass = loops ? std::floor(from / length) : 0.0;
    const double lastPass = loops ? std::min(std::floor(to / length), firstPass + kMaxLoopsPerAdvance) : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (size_t i = 0; i < clip_->events.size(); ++i) {
            const double at = pass * length + clip_->events[i].time;
            const bool due = (at > from || (includeStart && at == from)) && at <= to;
            if (!due) continue;
            const std::string function = clip_->events[i].function;  // the handler may swap clip_
            FireEvent(function);
            if (serial != stateSerial_ || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::Advance(float seconds) {
    double realLeft = static_cast<double>(seconds) * std::max(0.f, speed);
    for (int hop = 0; state_ && hop < kMaxStatesPerAdvance; ++hop) {
        const double rate = std::max(0.f, state_->speed);
        const double length = clip_ ? clip_->length() : 0.0;
        const bool oneShot = !clip_ || !clip_->loop || length <= 0.0;
        const double from = time_;
        double to = from + realLeft * rate;
        const bool ends = oneShot && to >= length;
        if (ends) {
            to = std::max(from, length);
            realLeft = rate > 0.0 ? std::max(0.0, realLeft - (length - from) / rate) : 0.0;
        }
        time_ = to;
        ApplyPose(stateTime());
        const bool includeStart = justEntered_;
        justEntered_ = false;
        if (!FireEvents(from, to, includeStart)) return;
        if (!ends || state_->nextState.empty()) return;
        const AnimatorState* next = FindState(state_->nextState);
        if (!next) return;
        Enter(*next, 0.f);
    }
}

void Animator::OnEnable() {
    EnterDefaultState();
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(*this);
}

}  // namespace engine
