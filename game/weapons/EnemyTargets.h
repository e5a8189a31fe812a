#pragma once
// The enemies around the player's weapons, looked up once for all of them. Every weapon looks
// for its closest enemy every frame, from nearly the same place: the first to ask fetches
// every collider on the mask's layers within reach of all the requests of the frame before,
// and each weapon picks from that list by the rules of a query of its own (the shape test
// where physics has the collider, its layer, whether it is on its way out, an enemy on its
// object), in the order its own query would list them, so the answers are the same. The list
// is fetched again when the physics world changed on the mask's layers (a step, an enemy
// collider switched on or off), when any object changed its layer, when an object or a
// component was destroyed, or for a request beyond it; a frame without any of these (one
// without a physics step) keeps it. So the enemies and colliders are held by plain pointers:
// nothing on the list can have gone without the list being fetched again.
// The candidates' positions are read once and kept, side by side, for the requests that
// follow while no candidate, nor anything above one, has changed since: the weapons of a frame
// ask one after another, and each would otherwise read every candidate's transform again.
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class Enemy;

class EnemyTargets {
public:
    // The enemy whose position is strictly closest to position within range, or nullptr; of
    // two at the same distance the first listed stays.
    static Enemy* Closest(engine::Vector2 position, float range, int layerMask);

private:
    // A collider on the mask's layers; whether an enemy stands on its object is asked only of
    // a candidate that would be the closest so far (most of the crowd never is).
    struct Candidate {
        const engine::Transform* body;  // the collider's object's, whose position is the distance
        engine::Collider2D* collider;
        Enemy* enemy = nullptr;
        bool lookedUp = false;
        Enemy* FindEnemy();
    };
    // At most this many parents of candidates are followed; past that, positions are read at
    // every request.
    static constexpr size_t kMaxParents = 8;
    struct Cache {
        uint64_t version = 0;       // of the physics world's colliders on the mask's layers
        uint64_t layerChanges = 0;  // of the objects' layers
        uint64_t destructions = 0;  // of objects and components
        int frame = -1;
        int mask = 0;
        engine::Vector2 center{0.f};
        float radius = -1.f;
        float reach = 0.f;  // the farthest any request of the frame reached from center
        std::vector<Candidate> candidates;
        // The candidates' positions, in their order, as they stood at Transform::ChangeClock()
        // positionsAt, and the parents of the candidates (nullptr for roots) whose changes
        // below and above would move one. Held only while positionsHeld.
        std::vector<engine::Vector2> positions;
        std::vector<const engine::Transform*> parents;
        uint64_t positionsAt = 0;
        bool positionsHeld = false;
    };

    static Cache& cache();
    // Makes the cache hold every enemy collider a circle at position with range overlaps.
    static void Cover(Cache& c, engine::Vector2 position, float range, int layerMask);
    static void Fetch(Cache& c, engine::Vector2 center, float radius, int layerMask);
    // Makes positions hold where the candidates stand now.
    static void HoldPositions(Cache& c);
    static bool PositionsHold(const Cache& c);
};
