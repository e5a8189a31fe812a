#pragma once
// PhysicsWorld: the engine system that runs 2D physics on Box2D. Each fixed step it pushes
// transforms moved by code to their bodies, advances the world, writes the bodies' poses
// back to their transforms, and then calls OnTriggerEnter2D for every trigger contact that
// began in the step. Game code reaches it through Physics2D, Rigidbody2D and the colliders.
// Triggers on kinematic bodies (crowds of enemies and their bullets) have no Box2D fixture:
// they live in a TriggerGrid, and the world finds their contacts with dynamic colliders
// itself, by the same rules, at the same moment of the step as Box2D finds its own. Their
// bodies, moved by the world alone, have no Box2D body either until one is needed (a fixture,
// another body type, a move target): Box2D's walks over its bodies never meet the crowd.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/core/WatchedTransforms.h"
#include "engine/physics/Frame2D.h"

class b2World;
class b2Body;
class b2Shape;
struct b2Transform;
struct b2Vec2;

namespace engine {

class Collider2D;
class PhysicsContacts;
class Rigidbody2D;
class TriggerGrid;
class Scene;
class Transform;
enum class RigidbodyType2D;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine whose scene this is (made on first use), or nullptr
    // when the scene belongs to no running engine.
    static PhysicsWorld* For(const Scene& scene);
    // The world of the running engine (made on first use), or nullptr without an engine.
    static PhysicsWorld* Current();

    void FixedStep(float fixedDt) override;
    void BeforeSceneUnload() override;

    // Pushes every transform moved by code (and every changed collider field) to the world
    // now instead of at the next step.
    void SyncTransforms();
    // Colliders on the mask's layers that overlap the shape, triggers included, in the order
    // the broad phase reports them. Objects queued for destruction count as gone.
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, int layerMask) const;
    std::vector<Collider2D*> OverlapBox(Vector2 center, Vector2 size, float angleDeg, int layerMask) const;
    // Whether the collider, where this world has it now, overlaps the circle: the shape test
    // of OverlapCircle (which also looks at layers and destruction).
    bool OverlapsCircle(const Collider2D& collider, Vector2 center, float radius) const;
    // Changes whenever what a query on the mask's layers could find may have changed (a
    // step, a sync, a collider on one of them in or out, moved or reshaped); never the same
    // in two worlds. Changes of objects' layers and destruction are not counted here.
    uint64_t version(int layerMask) const;
    // Makes every contact ask the layer collision matrix again.
    void RefilterAll();

    // Rigid bodies and static colliders in the world.
    int bodyCount() const;
    // Those of them that Box2D holds: a kinematic body the world moves itself has none until
    // it needs one (a fixture, another type, a move target).
    int box2dBodyCount() const;
    // Colliders in the trigger grid, off Box2D's broad phase.
    int gridColliderCount() const;
    // Colliders with a Box2D fixture whose object is on the layer now.
    int fixtureCount(int layer) const;
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // A rigid body with a body in this world, and what a step asks of it first, kept side by
    // side for all bodies so that the walks over them read little memory and in order.
    struct BodyEntry {
        Rigidbody2D* rb;
        Transform* transform;  // the rigid body's own, for life
        // Its only collider when that sits on the body's own object; nullptr when it has none.
        Collider2D* sole = nullptr;
        // Transform::ChangeClock() when the body, its colliders and its transforms last agreed;
        // the flags below share its word (the clock will not reach 2^58), so that an entry is
        // half a cache line.
        uint64_t syncedChange : 58 = 0;
        bool simple : 1 = true;  // no collider, or the one above: the sync may be skipped
        bool enabled : 1 = false;
        bool dynamic : 1 = false;
        // Moved by the world and without velocity or move target: a step leaves it where it
        // is, so the walks of the step pass it by (until its velocity, type or colliders change).
        bool resting : 1 = false;
        // Moved by the world (see MovableByWorld) since the last step that prepared it: the
        // next steps have nothing to prepare and move it when they pull (until its velocity,
        // type, move target or colliders change).
        bool worldMoved : 1 = false;
        // An authored field of one of its colliders was set since the last sync: the
        // colliders tell the world so that the sync need not read them to find out.
        bool authoredChanged : 1 = false;
    };
    static_assert(sizeof(BodyEntry) == 32);
    // A collider with a static body of its own. Its transform is watched (see
    // WatchedTransforms), so that the sync reads only the entries of those that moved or
    // changed, nothing of the others (the drops lying on the floor).
    struct StaticEntry {
        Collider2D* collider;
        const Transform* transform;
        uint64_t syncedChange : 62 = 0;  // as in BodyEntry
        bool authoredChanged : 1 = false;
        bool queued : 1 = false;  // its place is in staticsToSync_
    };
    static_assert(sizeof(StaticEntry) == 24);
    BodyEntry& EntryOf(const Rigidbody2D& rb);
    void CollidersChanged(Rigidbody2D& rb);
    void SetBodyEnabled(Rigidbody2D& rb, bool enabled);
    // The rigid body's velocity or move target was set: it may not rest any more.
    void MotionChanged(const Rigidbody2D& rb);
    // Nothing that the body's sync reads changed since it last ran (layers aside).
    static bool Unchanged(const BodyEntry& entry);
    // An authored field of the collider was set: its entry syncs at the next step.
    void AuthoredChanged(const Collider2D& collider);
    void SyncBody(BodyEntry& entry, std::vector<Collider2D*>& moved);
    // Syncs the static colliders whose transforms (or their parents) moved or whose authored
    // fields changed, or every one when the layers changed.
    void SyncStatics(bool layersChanged, uint64_t now);
    void SyncStaticIfChanged(StaticEntry& entry, bool layersChanged, uint64_t now);
    // The entry at this place is looked at by the next sync.
    void QueueStatic(size_t index);
    // Those of the static colliders of this world on the transform's object.
    void QueueStaticsOn(const Transform& transform);

    // Rigid bodies.
    // Puts the rigid body in the world, with a Box2D body unless it is kinematic.
    void EnsureBody(Rigidbody2D& rb);
    // The rigid body's Box2D body, made now if it has none yet.
    b2Body* GiveB2Body(Rigidbody2D& rb);
    // Where the body carrying the collider stands.
    static b2Transform BodyTransformOf(const Collider2D& collider);
    void EnableRigidbody(Rigidbody2D& rb);
    void DisableRigidbody(Rigidbody2D& rb);
    void DestroyRigidbody(Rigidbody2D& rb, bool reattachColliders);
    void AttachCollidersBelow(Rigidbody2D& rb);
    void BodyTypeChanged(Rigidbody2D& rb);

    // Colliders.
    void AddCollider(Collider2D& collider);
    // transformLives is false when the collider goes with its object, without lifecycle
    // calls, and its transform may be gone already.
    void RemoveCollider(Collider2D& collider, bool transformLives = true);
    void RegisterStatic(Collider2D& collider);
    void UnregisterStatic(Collider2D& collider, bool transformLives);
    // The collider's object changed layer: the grid keeps its members' layers, and the
    // fixtures are counted by layer.
    void LayerChanged(Collider2D& collider);
    // Counts the collider's new fixture on its object's layer, or no longer counts it.
    void CountFixture(Collider2D& collider);
    void UncountFixture(const Collider2D& collider);
    void AddToFixtureCount(int layer, int change);
    static Rigidbody2D* FindRigidbodyFor(const Collider2D& collider);
    static bool StillAttached(const Collider2D& collider);
    void SyncStaticCollider(Collider2D& collider);
    void SyncShape(Collider2D& collider, const Frame2D& frame);
    // A trigger on a kinematic body: it belongs in the grid.
    static bool BelongsInGrid(const Collider2D& collider, const Rigidbody2D* rb);
    static bool InGrid(const Collider2D& collider);
    static unsigned NextEpoch();
    // Something moved or changed on every layer / on one / on the layers of a body's colliders.
    void Changed();
    void Changed(int layer);
    void Changed(const Rigidbody2D& rb);

    // The step.
    struct TriggerSide;
    // Puts the body where the pose says; whether it moved.
    bool PlaceRigidbody(Rigidbody2D& rb, const Pose2D& pose);
    // Puts the body where its transform is, and announces the move on its colliders' layers.
    void PushRigidbodyPose(Rigidbody2D& rb);
    void PrepareBodiesForStep(float dt);
    // Whether the world moves the body itself rather than Box2D's solver (see Rigidbody2D).
    static bool MovableByWorld(const Rigidbody2D& rb);
    void MoveByWorld(Rigidbody2D& rb);
    void MoveBySolver(Rigidbody2D& rb);
    // Writes every body's pose after the step back to its transform; the bodies the world
    // moves itself are moved first, as Box2D's solver would have moved them in the step.
    void PullTransforms(float dt);
    void MoveWorldMoved(BodyEntry& entry, float dt);
    static void WriteBack(BodyEntry& entry, Vector2 position, float angle, float angleBefore);
    // The body may have to be prepared again, and to move: its motion or shape changed.
    static void Unsettle(BodyEntry& entry);
    // Begins the contacts of dynamic colliders with grid members that touch now and did not
    // at the last step.
    void FindGridContacts();
    bool GridTouching(const Collider2D& a, const Collider2D& b) const;
    static uint64_t ContactKey(const Collider2D& dynamicSide, const Collider2D& member);
    void DeliverTriggers();
    static bool IsLive(const TriggerSide& side);
    void DeliverTo(const TriggerSide& self, const TriggerSide& other);
    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask) const;

    b2Body* CreateBody(RigidbodyType2D type, const Pose2D& pose, bool enabled);
    b2Body* CreateBody(RigidbodyType2D type, const b2Vec2& position, float angle, bool enabled);

    // Lists of pointers or of entries; an item knows its place by the index member given.
    template <class Item, class Owner>
    static void Register(std::vector<Item>& list, Item item, Owner& owner, size_t Owner::*index);
    template <class Item, class Owner>
    static void Unregister(std::vector<Item>& list, Owner& owner, size_t Owner::*index);

    std::unique_ptr<PhysicsContacts> contacts_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<TriggerGrid> grid_;
    std::vector<uint64_t> gridTouching_;  // contact keys touching at the last step, sorted
    std::vector<uint64_t> gridTouchingNow_;
    uint64_t version_ = 0;                     // of the last change to all layers
    std::array<uint64_t, 32> layerVersion_{};  // of the last change to one layer
    std::vector<BodyEntry> bodies_;            // the rigid bodies with a body
    std::vector<Collider2D*> colliders_;       // those with a fixture
    std::vector<StaticEntry> statics_;         // those of them with a static body of their own
    WatchedTransforms watched_;                // their transforms
    std::vector<size_t> staticsToSync_;        // the places of the queued entries
    std::vector<Transform*> movedStatics_;     // at the sync: the watched transforms that moved
    uint64_t syncedLayerChanges_ = 0;          // GameObject::LayerChanges() at the last sync
    // Colliders with a fixture on each layer, and the layers that have any: a query on none
    // of those leaves Box2D's tree alone, whose walk would read the collider and the object of
    // every fixture it meets (the drops on the floor, under the weapons' queries on the
    // enemies) only to learn they are on other layers. Kept exact at every moment, as the
    // query reads the layers at once.
    std::array<int, 32> fixtureCount_{};
    uint32_t fixtureLayers_ = 0;
};

}  // namespace engine
