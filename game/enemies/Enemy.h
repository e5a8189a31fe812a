#pragma once
// Base of every enemy. It holds the health, runs the spawn sequence (a pulsing marker
// before the body shows), takes damage from the player's weapons, dies with particles and
// announces damage and death through static events. MeleeEnemy, RangeEnemy and the boss
// Zoomby build on it; the wave manager creates them as children of its object.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class EnemyMovement;
class Player;

class Enemy : public engine::Component {
public:
    // Raised by TakeDamage after the health went down: the damage as given (not clipped
    // to the health left), the enemy's position, and whether it was a critical hit.
    static inline engine::Event<int, engine::Vector2, bool> onDamageTaken;
    // An ordinary enemy died here (drops come from it).
    static inline engine::Event<engine::Vector2> onPassedAway;
    // The boss died here (no drops).
    static inline engine::Event<engine::Vector2> onBossPassedAway;
    // A hit brought an enemy down (an ordinary one or the boss): the name of its kind, raised
    // before the death events. Enemies removed at the end of a wave are not defeated.
    static inline engine::Event<const std::string&> onDefeated;

    // Spawn marker pulse: grows to this factor and back, kPulseCount times.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr int kPulseCount = 4;

private:
    // Declared first, so it fills the last bytes of the component's own cache line, which
    // the update pass reads anyway: an enemy still spawning reads nothing else in a frame.
    bool bodyShown_ = false;

public:
    // Authored
    bool gizmos = false;  // debug drawing of the detection radius
    int maxHealth = 1;

private:
    int health_ = 0;  // beside maxHealth: the Refs after them then end on a line

public:
    engine::Ref<engine::SpriteRenderer> renderer;        // the body, hidden while spawning
    engine::Ref<engine::SpriteRenderer> spawnIndicator;  // shown only while spawning
    engine::Ref<engine::Collider2D> collider;            // switched on when the spawn ends
    engine::Ref<engine::ParticleSystem> passAwayParticles;

    // Extension point for subclasses, invoked when the spawn sequence completes.
    engine::Event<> onSpawnSequenceCompleted;
    // Raised by every hit this enemy takes, after its health went down.
    engine::Event<> onHit;

    void TakeDamage(int damage, bool isCriticalHit);
    // Death: the event, then the particles and the removal.
    virtual void PassAway();
    // Removal with particles and no event (the wave is over).
    void PassAwayAfterWave();
    // Transform position plus the collider's offset: where weapons aim.
    engine::Vector2 GetCenter() const;

    int health() const { return health_; }
    const engine::Ref<Player>& player() const { return player_; }
    const engine::Ref<EnemyMovement>& movement() const { return movement_; }

    // The base first-frame step: health, movement, player, spawn sequence. Subclasses
    // call it first from their own Start.
    void Start() override;

protected:
    // True once the spawn sequence has completed (the body shows); subclasses do nothing
    // in a frame where it is false. Only the enemy shows or hides its body, so it remembers
    // what it did instead of asking the renderer every frame.
    bool CanAttack() const { return bodyShown_; }
    engine::Vector2 Position2D() const;
    // False (and the enemy is on its way out) when no player was found at the start.
    bool HasPlayer() const { return static_cast<bool>(player_); }

    // What movement().get() gives, without reading the movement's lifetime token: the
    // pointer is kept, and looked up again only once something was destroyed since the
    // last look (until then nothing can have died).
    EnemyMovement* MovementNow() {
        if (!KeptRefsHold()) KeepRefs();
        return movementNow_;
    }
    // Whether the pointers kept from this enemy's Refs are still what the Refs give.
    bool KeptRefsHold() const { return refsKeptAt_ == engine::Scene::Destructions(); }
    // Takes the pointers from the Refs again; a kind with Refs of its own keeps them here too.
    virtual void KeepRefs();
    // After a Ref changed: the next look takes the pointers again.
    void ForgetKeptRefs() { refsKeptAt_ = kNeverKept; }

private:
    static constexpr uint64_t kNeverKept = ~uint64_t{0};

    void StartSpawnSequence();
    void SpawnSequenceCompleted();
    void ShowBody(bool shown);

    engine::Ref<EnemyMovement> movement_;

    // What the kinds' frame steps read of the base comes last, in one cache line with what
    // they read of their own (declared first in each kind), and each kind is a whole number
    // of lines (asserted in its file), so an arena block of it starts on a line.
    engine::Ref<Player> player_;
    uint64_t refsKeptAt_ = kNeverKept;  // Scene::Destructions() at the last look
    EnemyMovement* movementNow_ = nullptr;

public:
    // Authored: the attack range of the kinds, world units.
    float playerDetectionRadius = 1.f;
};
