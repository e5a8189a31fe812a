#include "engine/render/Animator.h"

#include <algorithm>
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

// Where one track of the current clip writes.
struct Animator::Binding {
    const AnimationTrack* track = nullptr;
    Ref<Transform> transform;
    Ref<SpriteRenderer> sprite;
    Ref<TextMesh> text;
    Ref<Graphic> graphic;
    Ref<Image> image;
};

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
        Binding binding;
        binding.track = &track;
        Transform* target = FindPath(transform(), track.path);
        if (!target) continue;  // a missing child simply is not animated
        GameObject& object = target->gameObject();
        binding.transform = target;
        binding.sprite = object.GetComponent<SpriteRenderer>();
        binding.text = object.GetComponent<TextMesh>();
        binding.graphic = object.GetComponent<Graphic>();
        binding.image = object.GetComponent<Image>();
        bindings_.push_back(std::move(binding));
    }
}

void Animator::ApplyPose(float clipTime) const {
    for (const Binding& binding : bindings_) {
        const AnimationTrack& track = *binding.track;
        Transform* target = binding.transform.get();
        if (!target) continue;
        const glm::vec4 value = track.Sample(clipTime);
        switch (track.property) {
            case AnimatedProperty::Position:
                target->SetLocalPosition(
                    Vector3(Masked(glm::vec4(target->localPosition(), 0.f), value, track.channels)));
                break;
            case AnimatedProperty::RotationZ: {
                const Vector3 euler = target->localEulerAngles();
                target->SetLocalEulerAngles({euler.x, euler.y, value.x});
                break;
            }
            case AnimatedProperty::Scale:
                target->SetLocalScale(
                    Vector3(Masked(glm::vec4(target->localScale(), 0.f), value, track.channels)));
                break;
            case AnimatedProperty::Color:
                if (SpriteRenderer* sprite = binding.sprite.get()) {
                    sprite->color = ToColor(Masked(ToVec(sprite->color), value, track.channels));
                } else if (TextMesh* text = binding.text.get()) {
                    text->color = ToColor(Masked(ToVec(text->color), value, track.channels));
                } else if (Graphic* graphic = binding.graphic.get()) {
                    graphic->color = ToColor(Masked(ToVec(graphic->color), value, track.channels));
                }
                break;
            case AnimatedProperty::Sprite:
                if (const std::string* name = track.SpriteAt(clipTime)) {
                    if (SpriteRenderer* sprite = binding.sprite.get()) {
                        sprite->sprite = *name;
                    } else if (Image* image = binding.image.get()) {
                        image->sprite = *name;
                    }
                }
                break;
        }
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
