/*
 * Keeps a list of live particles that EmitOne adds to and Simulate advances, with Update passing
 * in the frame step. Play empties the list, resets the clocks and throws the burst; each Simulate
 * then moves and ages the particles, drops the expired, emits what is owed and, once a play is
 * over and the list is empty, runs the stop action through Finish. Draw turns the list into a
 * single DrawQuads call. ReadJson fills the authored fields and stops at the first problem.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

// Particles are decoration: they draw from their own generator so that showing or hiding
// them never shifts the game's seeded random sequence.
uint64_t NextSeed() {
    static uint64_t counter = 0;
    // The multiplier is odd, so different counts give different seeds and none is 0 before the
    // counter wraps. RandomRange takes a state of 0 to mean not seeded yet.
    return 0x9E3779B97F4A7C15ull * ++counter;
}

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Turns from +x towards +y: 90 degrees takes (1, 0) to (0, 1).
Vector2 Rotated(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

float ParticleSystem::RandomRange(Range range) {
    // Seeding waits for the first draw, so a randomSeed set after construction still counts, while
    // one set after the first particle does not. Play does not reseed: a second play continues the
    // sequence.
    if (randomState_ == 0) randomState_ = randomSeed != 0 ? randomSeed : NextSeed();
    // The shift leaves 24 bits, as many as a float holds exactly, so unit is at least 0 and never
    // rounds up to 1. A unit of 0.5 in the range 2 to 5 gives 3.5.
    const float unit = static_cast<float>(SplitMix(randomState_) >> 40) / static_cast<float>(1ull << 24);
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::Play() {
    Clear();
    playTime_ = 0.f;
    emissionDebt_ = 0.f;
    emitting_ = true;
    // Arms the stop action, which Simulate runs when this play has ended.
    played_ = true;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    // played_ stays set, so the stop action still runs in a later Simulate, even when the
    // particles are cleared here.
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not owed: with 495 alive and a limit of 500, Emit(10)
    // adds 5.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

// The random draws come in a fixed order (heading, radius, angle, speed, lifetime, size).
// Reordering them changes what a given randomSeed produces.
void ParticleSystem::EmitOne() {
    const Transform& t = transform();
    const Vector2 origin = ToVector2(t.position());
    // The cone turns with the object; a mirrored object throws the other way.
    const Vector2 axis = Normalized(ToVector2(t.rotation() * Vector3(Normalized(direction), 0.f)));
    // The spread is split evenly about the axis: 90 gives -45 to 45 degrees, and 360 covers the
    // full circle.
    const float halfSpread = std::clamp(spreadAngle, 0.f, 360.f) * 0.5f;
    // An axis of zero length has no heading to turn, so +y is used instead.
    const Vector2 heading = Rotated(axis.x == 0.f && axis.y == 0.f ? Vector2(0.f, 1.f) : axis,
                                    RandomRange({-halfSpread, halfSpread}));
    Particle p;
    // The square root spreads particles evenly over the circle's area; a plain uniform radius
    // would crowd the centre. A draw of 0.25 gives half the radius, and that inner circle holds a
    // quarter of the area.
    const float radius = shapeRadius * std::sqrt(RandomRange({0.f, 1.f}));
    p.position = origin + Rotated({radius, 0.f}, RandomRange({0.f, 360.f}));
    p.velocity = heading * RandomRange(startSpeed);
    // ColorAt and SizeAt divide by the lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, RandomRange(startLifetime));
    p.size = RandomRange(startSize);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so gravity already acts on this step's move; swapping
        // the two lines alters every path.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // The expired go before new ones are thrown, which frees room under maxParticles. It also
    // keeps age below lifetime for whatever Draw sees after a step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        playTime_ += seconds;
        emissionDebt_ += emissionRate * seconds;
        // Only whole particles are thrown and the fraction is carried over. A rate of 10 with
        // steps of 0.25 s owes 2.5, throws 2 and keeps 0.5; the next step owes 3 and throws 3.
        const int due = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(due);
        Emit(due);
        if (playTime_ >= duration) {
            // A zero duration ends after the burst even when loop is set. Subtracting the
            // duration, instead of zeroing the clock, keeps the overshoot so that loops do not
            // drift. One call wraps at most once.
            if (loop && duration > 0.f) {
                playTime_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Particles thrown by Emit alone, without Play, do not set off the stop action.
    if (played_ && !isAlive()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared first so that the action runs once for each play.
    played_ = false;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject().SetActive(false); break;
        case StopAction::Destroy: scene().Destroy(gameObject()); break;
    }
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    // With a size of 0.2 and an endSizeFactor of 0.5, a particle halfway through its life measures
    // 0.15.
    return particle.size * Mathf::Lerp(1.f, endSizeFactor, particle.age / particle.lifetime);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Draw(RenderContext& context) const {
    if (particles_.empty()) return;
    std::vector<Quad> quads;
    std::vector<Color> colors;
    quads.reserve(particles_.size());
    colors.reserve(particles_.size());
    float largest = 0.f;
    for (const Particle& p : particles_) {
        const float half = SizeAt(p) * 0.5f * context.pixelsPerUnit();
        const Vector2 c = context.WorldToPixel(Vector3(p.position, 0.f));
        quads.push_back({Vector2(c.x - half, c.y + half), Vector2(c.x + half, c.y + half),
                         Vector2(c.x + half, c.y - half), Vector2(c.x - half, c.y - half)});
        colors.push_back(ColorAt(p));
        // All quads share one texture, so it is requested at the size of the largest particle.
        largest = std::max(largest, half * 2.f);
    }
    const TextureRegion picture =
        sprite.empty() ? context.dot() : context.SpriteTexture(sprite, Vector2(largest));
    context.DrawQuads(picture ? picture : context.dot(), quads, colors);
}

namespace {

// Without the key, out keeps its value and the read succeeds. A single number fixes both ends: 3
// becomes 3 to 3.
bool ReadRange(JsonFields& field, const char* key, ParticleSystem::Range& out) {
    const nlohmann::json* found = field.Child(key);
    if (!found) return true;
    const auto& value = *found;
    if (value.is_number()) {
        out = {value.get<float>(), value.get<float>()};
        return true;
    }
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return field.Problem(key, "must be a number or [min, max]");
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    return out.min <= out.max ? true : field.Problem(key, "min must not exceed max");
}

bool ReadVector(JsonFields& field, const char* key, Vector2& out) {
    const nlohmann::json* found = field.Child(key);
    if (!found) return true;
    const auto& value = *found;
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return field.Problem(key, "must be [x, y]");
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool ReadColor(JsonFields& field, const char* key, Color& out) {
    std::string text;
    if (!field.Read(key, text)) return false;
    // Text still empty after a successful read means no colour was given, and out stays as it is.
    if (text.empty()) return true;
    return Color::TryParseHex(text, out) ? true : field.Problem(key, "must be #RRGGBB or #RRGGBBAA");
}

bool ReadStopAction(JsonFields& field, ParticleSystem::StopAction& out) {
    std::string text;
    if (!field.Read("stopAction", text)) return false;
    if (text.empty()) return true;
    if (text == "None")
        out = ParticleSystem::StopAction::None;
    else if (text == "Disable")
        out = ParticleSystem::StopAction::Disable;
    else if (text == "Destroy")
        out = ParticleSystem::StopAction::Destroy;
    else
        return field.Problem("stopAction", "must be None, Disable or Destroy");
    return true;
}

}  // namespace

// Most fields are written as they are read, so after a false return those ahead of the problem
// have already changed.
bool ParticleSystem::ReadJson(const nlohmann::json& json, std::string& error) {
    using Bounds = JsonFields::Bounds;
    JsonProblems problems(JsonProblems::Keep::First);
    JsonFields field(json, "", problems);
    // The whole numbers travel as floats that start from the current values, and are cut to int at
    // the end: 2.9 becomes 2.
    float count = static_cast<float>(burstCount), most = static_cast<float>(maxParticles);
    // The chain stops at the first false, so an unknown key is reported before any bad value.
    const bool ok =
        field.AllowOnly({"playOnEnable", "burstCount",   "emissionRate",     "duration",
                         "loop",         "maxParticles", "startLifetime",    "startSpeed",
                         "startSize",    "direction",    "spreadAngle",      "shapeRadius",
                         "gravity",      "startColor",   "endColor",         "endSizeFactor",
                         "sprite",       "stopAction",   "sortingLayerName", "sortingOrder"}) &&
        field.Read("playOnEnable", playOnEnable) && field.Read("burstCount", count, Bounds::AtLeast(0.f)) &&
        field.Read("emissionRate", emissionRate, Bounds::AtLeast(0.f)) &&
        field.Read("duration", duration, Bounds::AtLeast(0.f)) && field.Read("loop", loop) &&
        field.Read("maxParticles", most, Bounds::AtLeast(1.f)) &&
        ReadRange(field, "startLifetime", startLifetime) && ReadRange(field, "startSpeed", startSpeed) &&
        ReadRange(field, "startSize", startSize) && ReadVector(field, "direction", direction) &&
        field.Read("spreadAngle", spreadAngle, Bounds::AtLeast(0.f)) &&
        field.Read("shapeRadius", shapeRadius, Bounds::AtLeast(0.f)) &&
        ReadVector(field, "gravity", gravity) && ReadColor(field, "startColor", startColor) &&
        ReadColor(field, "endColor", endColor) &&
        field.Read("endSizeFactor", endSizeFactor, Bounds::AtLeast(0.f)) && field.Read("sprite", sprite) &&
        ReadStopAction(field, stopAction) && field.Read("sortingLayerName", sortingLayerName);
    float order = static_cast<float>(sortingOrder);
    if (!ok || !field.Read("sortingOrder", order, Bounds::AtLeast(-1e30f))) {
        error = problems.first();
        return false;
    }
    burstCount = static_cast<int>(count);
    maxParticles = static_cast<int>(most);
    sortingOrder = static_cast<int>(order);
    return true;
}

}  // namespace engine
