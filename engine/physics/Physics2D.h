#pragma once
// Physics2D: the queries and settings of 2D physics that game code uses.
// Queries see colliders where the last physics step left them (colliders enabled since are
// included at their place of enabling); call SyncTransforms first to see code moves at once.
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    // Every collider on the mask's layers overlapping the circle (touching counts), triggers
    // included, in query order. Empty without a running engine.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
    // The same for a box of full size `size` turned by angleDeg degrees about its centre.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg,
                                                  int layerMask = AllLayers);

    // For callers that keep the result of one query to answer many nearby ones: whether
    // the collider overlaps the circle where physics has it (the shape test of
    // OverlapCircleAll, without the layer and destruction checks), and a number that
    // changes whenever a query on the mask's layers may find otherwise (0 without an
    // engine), but for changes of objects' layers (GameObject::LayerChanges) and destruction.
    static bool OverlapsCircle(const Collider2D& collider, Vector2 center, float radius);
    static uint64_t QueryVersion(int layerMask);

    // The layer collision matrix (process-wide, all pairs collide at start). Colliders on an
    // ignored pair of layers neither block each other nor raise trigger contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Lets every pair of layers collide again.
    static void ResetLayerCollisions();

    // Pushes transforms moved by code to the physics world now.
    static void SyncTransforms();
};

}  // namespace engine
