#pragma once
// ParticleSystem: short-lived dots or sprites thrown out from the object (hits, deaths,
// pickups). Each particle lives a random lifetime, leaves at a random speed in a cone around
// `direction`, falls with `gravity`, and blends from startColor to endColor and from its
// start size to startSize x endSizeFactor over its life. Particles live in world space, so
// they stay where they were thrown when the object moves. Simulated in scaled time.
//
//   auto& burst = object.AddComponent<engine::ParticleSystem>();
//   burst.burstCount = 12;  burst.startSpeed = {2, 5};  burst.stopAction = StopAction::Destroy;
//   // plays when enabled; destroys its object once the last particle has died
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem : public Drawable {
public:
    enum class StopAction { None, Disable, Destroy };
    struct Range {
        float min = 0.f, max = 0.f;
    };
    struct Particle {
        Vector2 position{0.f};
        Vector2 velocity{0.f};
        float age = 0.f;
        float lifetime = 1.f;
        float size = 0.1f;
    };

    // Authored
    bool playOnEnable = true;
    int burstCount = 10;       // particles thrown at the start of each play
    float emissionRate = 0.f;  // more particles per second while emitting
    float duration = 1.f;      // seconds one play emits (0: the burst only)
    bool loop = false;         // emit again after each duration, until Stop
    int maxParticles = 500;
    Range startLifetime{0.5f, 1.f};  // seconds
    Range startSpeed{1.f, 3.f};      // world units per second
    Range startSize{0.1f, 0.2f};     // diameter in world units
    Vector2 direction{0.f, 1.f};     // cone axis in the object's space
    float spreadAngle = 360.f;       // cone width in degrees (360: every way)
    float shapeRadius = 0.f;         // particles start anywhere in this circle
    Vector2 gravity{0.f, 0.f};       // world units per second squared
    Color startColor = Color::white();
    Color endColor = Color::white();
    float endSizeFactor = 1.f;
    std::string sprite;  // drawn instead of a round dot when set
    StopAction stopAction = StopAction::None;
    uint64_t randomSeed = 0;  // 0: each system gets its own sequence

    // Starts a play: the burst now, then the emission over duration.
    void Play();
    // Stops emitting; live particles finish their lives unless clear.
    void Stop(bool clear = false);
    // Throws count particles now (whether or not the system plays).
    void Emit(int count);
    void Clear() { particles_.clear(); }

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the particles by seconds of game time (Update calls it with the frame step).
    void Simulate(float seconds);
    Color ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;

    void OnEnable() override;
    void Update() override;
    void Draw(RenderContext& context) const override;

    // Reads the authored fields above from JSON (same names; ranges as [min, max], colours
    // as "#RRGGBB[AA]", stopAction as "None", "Disable" or "Destroy"). False with
    // "field: problem" in error.
    bool ReadJson(const nlohmann::json& json, std::string& error);

private:
    float RandomRange(Range range);
    void EmitOne();
    void Finish();

    std::vector<Particle> particles_;
    uint64_t randomState_ = 0;
    float playTime_ = 0.f;
    float emissionDebt_ = 0.f;  // fractional particles owed by emissionRate
    bool emitting_ = false;
    bool played_ = false;  // the stop action waits for a play to end
};

}  // namespace engine
