#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Bridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerGrid.h"

namespace engine {

using b2bridge::BodyState;
using b2bridge::FromB2;
using b2bridge::ToB2;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Destroy is deferred to the end of the frame; until then such objects count as gone.
bool DestroyQueuedInHierarchy(const GameObject& object) { return object.IsDestroyQueuedInHierarchy(); }

bool IsAtRest(const b2Body& body) {
    const b2Vec2 v = body.GetLinearVelocity();
    return v.x == 0.f && v.y == 0.f && body.GetAngularVelocity() == 0.f;
}

void PlaceBody(b2Body& body, const Pose2D& pose) {
    body.SetTransform(ToB2(pose.position), pose.angleDeg * Mathf::Deg2Rad);
}

void PlaceBody(Rigidbody2D& rb, const Pose2D& pose) {
    BodyState::Place(rb, ToB2(pose.position), pose.angleDeg * Mathf::Deg2Rad);
}

class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& shape, const b2Transform& xf, int layerMask)
        : shape_(shape), xf_(xf), mask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Consider(*b2bridge::ColliderOf(*fixture), *fixture->GetShape(), fixture->GetBody()->GetTransform());
        return true;  // keep looking
    }

    void Consider(Collider2D& collider, const b2Shape& shape, const b2Transform& xf) {
        if (mask_.Contains(collider.gameObject().layer())) ConsiderOnLayer(collider, shape, xf);
    }

    // A collider known to be on one of the mask's layers (a grid member, whose layer the grid
    // keeps): the shapes first, so that a member that misses costs no look at its object.
    void ConsiderOnLayer(Collider2D& collider, const b2Shape& shape, const b2Transform& xf) {
        if (b2bridge::TestOverlapExact(shape_, xf_, shape, xf) &&
            !DestroyQueuedInHierarchy(collider.gameObject())) {
            found.push_back(&collider);
        }
    }

    std::vector<Collider2D*> found;

private:
    const b2Shape& shape_;
    b2Transform xf_;
    LayerMask mask_;
};

}  // namespace

// One collider of a trigger contact, remembered in a way that survives its destruction.
struct PhysicsWorld::TriggerSide {
    Ref<Collider2D> collider;
    unsigned epoch = 0;
};

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<PhysicsContacts>()),
      world_(std::make_unique<b2World>(b2Vec2(0.f, 0.f))),
      grid_(std::make_unique<TriggerGrid>()) {
    // A body moved only through its transform must still wake its contacts.
    world_->SetAllowSleeping(false);
    // No force is ever applied (bodies move by velocity), so there is none to clear after a
    // step: Box2D would walk every body for it.
    world_->SetAutoClearForces(false);
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    Changed();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys the scene first; whatever is left must not reach this world again.
    for (const StaticEntry& entry : statics_) watched_.Unwatch(entry.collider->transform());
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->gridIndex_ = Collider2D::kNotInGrid;
    }
    for (const BodyEntry& entry : bodies_) {
        Rigidbody2D* rb = entry.rb;
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
}

PhysicsWorld* PhysicsWorld::For(const Scene& scene) {
    Engine* engine = Engine::current();
    if (!engine || &engine->scene() != &scene) return nullptr;
    return &engine->System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::current();
    return engine ? &engine->System<PhysicsWorld>() : nullptr;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(bodies_.size() + statics_.size()); }

int PhysicsWorld::box2dBodyCount() const { return world_->GetBodyCount(); }

int PhysicsWorld::gridColliderCount() const { return grid_->size(); }

namespace {
// A layer some mask can hold; fixtures on others are never found, so never counted.
bool OnSomeMask(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
}  // namespace

int PhysicsWorld::fixtureCount(int layer) const {
    return OnSomeMask(layer) ? fixtureCount_[static_cast<size_t>(layer)] : 0;
}

namespace {
uint64_t NextVersion() {
    static uint64_t next = 0;  // process-wide, so no two worlds ever share a value
    return ++next;
}
}  // namespace

void PhysicsWorld::Changed() {
    version_ = NextVersion();
    grid_->MarkMoved();
}

void PhysicsWorld::Changed(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layerVersion_.size())) return Changed();
    layerVersion_[static_cast<size_t>(layer)] = NextVersion();
    grid_->MarkMoved();
}

void PhysicsWorld::Changed(const Rigidbody2D& rb) {
    grid_->MarkMoved();
    for (const Collider2D* c : rb.colliders_) Changed(c->gameObject().layer());
}

uint64_t PhysicsWorld::version(int layerMask) const {
    uint64_t newest = version_;
    const LayerMask mask(layerMask);
    for (size_t layer = 0; layer < layerVersion_.size(); ++layer) {
        if (mask.Contains(static_cast<int>(layer))) newest = std::max(newest, layerVersion_[layer]);
    }
    return newest;
}

bool PhysicsWorld::OverlapsCircle(const Collider2D& c, Vector2 center, float radius) const {
    if (c.world_ != this || !(c.rigidbody_ ? BodyState::EnabledOf(*c.rigidbody_) : c.body_->IsEnabled()))
        return false;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.f);
    const b2Transform xf(ToB2(center), b2Rot(0.f));
    if (c.fixture_) return b2bridge::TestOverlapExact(circle, xf, *c.fixture_);
    return b2bridge::TestOverlapExact(circle, xf, grid_->ShapeOf(c), BodyTransformOf(c));
}

b2Transform PhysicsWorld::BodyTransformOf(const Collider2D& c) {
    return c.rigidbody_ ? BodyState::TransformOf(*c.rigidbody_) : c.body_->GetTransform();
}

unsigned PhysicsWorld::NextEpoch() {
    static unsigned next = 0;
    return ++next;
}

// ---- The step -------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDt) {
    SyncTransforms();
    PrepareBodiesForStep(fixedDt);
    Changed();
    // Box2D judges its contacts at the start of its step, where the bodies stand now.
    FindGridContacts();
    world_->Step(fixedDt, kVelocityIterations, kPositionIterations);
    Changed();
    PullTransforms(fixedDt);
    DeliverTriggers();
}

void PhysicsWorld::BeforeSceneUnload() { contacts_->Clear(); }

void PhysicsWorld::SyncTransforms() {
    // A change of any object's layer may need a refilter anywhere: then every body syncs.
    const bool layersChanged = GameObject::LayerChanges() != syncedLayerChanges_;
    syncedLayerChanges_ = GameObject::LayerChanges();
    const uint64_t now = Transform::ChangeClock();
    std::vector<Collider2D*> moved;  // colliders that left the rigid body they moved with
    for (BodyEntry& entry : bodies_) {
        if (!entry.enabled || (!layersChanged && Unchanged(entry))) continue;
        SyncBody(entry, moved);
        entry.syncedChange = now;
        entry.authoredChanged = false;
    }
    SyncStatics(layersChanged, now);
    for (Collider2D* c : moved) {
        RemoveCollider(*c);
        AddCollider(*c);
    }
    Changed();
}

bool PhysicsWorld::Unchanged(const BodyEntry& entry) {
    // Its colliders' authored changes are marked in the entry, so no collider is read here.
    return entry.simple && !entry.authoredChanged &&
           entry.transform->LastChangeInHierarchy() <= entry.syncedChange;
}

void PhysicsWorld::SyncStatics(bool layersChanged, uint64_t now) {
    // A move above a watched transform may have moved any static collider: then, and when
    // every collider must look at its layer, each one's transforms tell whether it moved.
    const bool movedAbove = watched_.TakeMovedAbove();
    movedStatics_.clear();
    watched_.TakeMoved(movedStatics_);
    if (layersChanged || movedAbove) {
        for (StaticEntry& entry : statics_) SyncStaticIfChanged(entry, layersChanged, now);
        staticsToSync_.clear();
        return;
    }
    // Otherwise only the entries queued (by a change of their fields) and those of the
    // transforms that moved can have changed; they sync in the order of the list, as they would
    // in a walk over it. The entry alone tells whether the collider's fields changed: the
    // collider itself is read only when it syncs.
    for (const Transform* t : movedStatics_) QueueStaticsOn(*t);
    std::sort(staticsToSync_.begin(), staticsToSync_.end());
    for (const size_t index : staticsToSync_) SyncStaticIfChanged(statics_[index], false, now);
    staticsToSync_.clear();
}

void PhysicsWorld::SyncStaticIfChanged(StaticEntry& entry, bool layersChanged, uint64_t now) {
    entry.queued = false;
    if (!layersChanged && !entry.authoredChanged &&
        entry.transform->LastChangeInHierarchy() <= entry.syncedChange)
        return;
    SyncStaticCollider(*entry.collider);
    entry.syncedChange = now;
    entry.authoredChanged = false;
}

void PhysicsWorld::QueueStatic(size_t index) {
    StaticEntry& entry = statics_[index];
    if (entry.queued) return;
    entry.queued = true;
    staticsToSync_.push_back(index);
}

void PhysicsWorld::QueueStaticsOn(const Transform& t) {
    // Its static colliders watch it; a moved transform's object is worth reading.
    for (const Collider2D* c : t.gameObject().GetComponents<Collider2D>()) {
        if (c->world_ == this && c->ownsBody_) QueueStatic(c->staticIndex_);
    }
}

void PhysicsWorld::AuthoredChanged(const Collider2D& c) {
    if (c.ownsBody_) {
        statics_[c.staticIndex_].authoredChanged = true;
        QueueStatic(c.staticIndex_);
    } else {
        EntryOf(*c.rigidbody_).authoredChanged = true;
    }
}

void PhysicsWorld::SyncBody(BodyEntry& entry, std::vector<Collider2D*>& moved) {
    Rigidbody2D& rb = *entry.rb;
    const Frame2D frame = Frame2D::Of(*entry.transform);
    // The sync ends with a change on every layer: the move need not announce itself.
    PlaceRigidbody(rb, frame.pose());
    // A body with one collider on its own object (an enemy, a bullet) has it in its entry,
    // which spares reading the list and the collider's object.
    if (Collider2D* sole = entry.sole) {
        if (InGrid(*sole) == BelongsInGrid(*sole, &rb)) {
            SyncShape(*sole, frame);
        } else {
            moved.push_back(sole);
        }
        return;
    }
    for (Collider2D* c : rb.colliders_) {
        // A collider that turned trigger or solid changes sides; one whose object left the
        // body needs a place of its own: both are moved by the caller.
        const bool staysPut = InGrid(*c) == BelongsInGrid(*c, &rb);
        if (staysPut && &c->transform() == entry.transform) {
            SyncShape(*c, frame);
        } else if (staysPut && StillAttached(*c)) {
            SyncShape(*c, Frame2D::Of(c->transform()));
        } else {
            moved.push_back(c);
        }
    }
}

bool PhysicsWorld::PlaceRigidbody(Rigidbody2D& rb, const Pose2D& pose) {
    if (pose == rb.syncedPose_) return false;
    PlaceBody(rb, pose);
    rb.syncedPose_ = pose;
    return true;
}

void PhysicsWorld::PushRigidbodyPose(Rigidbody2D& rb) {
    if (PlaceRigidbody(rb, Frame2D::Of(rb.transform()).pose())) Changed(rb);
}

void PhysicsWorld::SyncStaticCollider(Collider2D& c) {
    const Frame2D frame = Frame2D::Of(c.transform());
    if (frame.pose() != c.syncedPose_) {
        PlaceBody(*c.body_, frame.pose());
        c.syncedPose_ = frame.pose();
        Changed(c.gameObject().layer());
    }
    SyncShape(c, frame);
}

void PhysicsWorld::SyncShape(Collider2D& c, const Frame2D& frame) {
    const ColliderGeometry local = b2bridge::ToBodyFrame(c.GeometryIn(frame), BodyTransformOf(c));
    if (!b2bridge::NearlyEqual(local, c.local_)) {
        if (InGrid(c)) {
            grid_->Reshape(c, local);
        } else {
            b2bridge::ReshapeFixture(*c.fixture_, local);
        }
        c.local_ = local;
        Changed(c.gameObject().layer());
    }
    // A grid member reads its layer and its trigger flag as it goes.
    if (InGrid(c)) return;
    if (c.fixture_->IsSensor() != c.isTrigger_) c.fixture_->SetSensor(c.isTrigger_);
    const int layer = c.gameObject().layer();
    if (layer != c.layer_) {
        c.layer_ = layer;
        c.fixture_->Refilter();
    }
}

void PhysicsWorld::PrepareBodiesForStep(float dt) {
    for (BodyEntry& entry : bodies_) {
        if (!entry.enabled || entry.resting || entry.worldMoved) continue;
        Rigidbody2D* rb = entry.rb;
        if (!rb->body_ && !rb->moveTarget_) {
            // Moved by the world from the start (a move target calls for Box2D's sweep).
            entry.resting = rb->velocity_ == Vector2(0.f) && rb->spinRadians_ == 0.f;
            entry.worldMoved = true;
            continue;
        }
        b2Body& body = *GiveB2Body(*rb);
        if (MovableByWorld(*rb)) {
            MoveByWorld(*rb);
        } else {
            MoveBySolver(*rb);
        }
        if (rb->moveTarget_ && body.GetType() != b2_staticBody) {
            // Reach the target in exactly this step, then get the old velocity back.
            rb->velocityBeforeMove_ = FromB2(body.GetLinearVelocity());
            body.SetLinearVelocity(ToB2((*rb->moveTarget_ - FromB2(body.GetPosition())) / dt));
        } else if (body.GetType() == b2_kinematicBody && body.IsAwake() && IsAtRest(body)) {
            // A kinematic body at rest has nothing to integrate: leaving it out of the solver
            // saves a solver island per enemy. Its contacts are still updated, since the
            // other side of each is a dynamic body, and a velocity wakes it again.
            body.SetAwake(false);
        }
        rb->positionBeforeStep_ = FromB2(body.GetPosition());
        rb->angleBeforeStep_ = body.GetAngle();
        entry.resting = rb->movedByWorld_ && rb->velocity_ == Vector2(0.f) && rb->spinRadians_ == 0.f;
        entry.worldMoved = rb->movedByWorld_;
    }
}

bool PhysicsWorld::MovableByWorld(const Rigidbody2D& rb) {
    return rb.body_->GetType() == b2_kinematicBody && !rb.body_->GetFixtureList() && !rb.moveTarget_;
}

void PhysicsWorld::MoveByWorld(Rigidbody2D& rb) {
    if (rb.movedByWorld_) return;
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.spinRadians_ = rb.body_->GetAngularVelocity();
    rb.movedByWorld_ = true;
    // Asleep, the body seeds no island of its own (and Box2D sets it at rest).
    rb.body_->SetAwake(false);
}

void PhysicsWorld::MoveBySolver(Rigidbody2D& rb) {
    if (!rb.movedByWorld_) return;
    rb.movedByWorld_ = false;
    rb.body_->SetLinearVelocity(ToB2(rb.velocity_));
    rb.body_->SetAngularVelocity(rb.spinRadians_);
}

void PhysicsWorld::MoveWorldMoved(BodyEntry& entry, float dt) {
    Rigidbody2D& rb = *entry.rb;
    b2Vec2 v = ToB2(rb.velocity_);
    float w = rb.spinRadians_;
    if (v.x == 0.f && v.y == 0.f && w == 0.f) {
        entry.resting = true;
        return;
    }
    // Box2D's island solver for a kinematic body: the velocity is capped for good where a
    // step would carry the body too far, then integrated.
    const b2Vec2 translation = dt * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared)
        v *= b2_maxTranslation / translation.Length();
    const float rotation = dt * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    rb.velocity_ = FromB2(v);
    rb.spinRadians_ = w;
    const b2Vec2 before = BodyState::PositionOf(rb);
    const float angleBefore = BodyState::AngleOf(rb);
    BodyState::Place(rb, before + dt * v, angleBefore + dt * w);
    const Vector2 position = FromB2(BodyState::PositionOf(rb));
    const float angle = BodyState::AngleOf(rb);
    if (position == FromB2(before) && angle == angleBefore) return;
    WriteBack(entry, position, angle, angleBefore);
}

void PhysicsWorld::PullTransforms(float dt) {
    for (BodyEntry& entry : bodies_) {
        if (!entry.enabled || entry.resting) continue;
        if (entry.worldMoved) {
            MoveWorldMoved(entry, dt);
            continue;
        }
        Rigidbody2D* rb = entry.rb;
        if (!rb->body_) continue;  // a body without one is moved by the world (see above)
        b2Body& body = *rb->body_;
        if (body.GetType() == b2_staticBody) continue;
        if (rb->moveTarget_) {
            body.SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
            rb->moveTarget_.reset();
        }
        const Vector2 position = FromB2(body.GetPosition());
        const float angle = body.GetAngle();
        if (position == rb->positionBeforeStep_ && angle == rb->angleBeforeStep_) continue;
        WriteBack(entry, position, angle, rb->angleBeforeStep_);
    }
}

void PhysicsWorld::WriteBack(BodyEntry& entry, Vector2 position, float angle, float angleBefore) {
    Rigidbody2D& rb = *entry.rb;
    Transform& t = *entry.transform;
    t.SetPosition(position);
    if (angle != angleBefore) {
        Vector3 euler = t.eulerAngles();
        euler.z = angle * Mathf::Rad2Deg;
        t.SetEulerAngles(euler);
    }
    // Read back what the transform holds, so the next step does not take it for a move.
    rb.syncedPose_ = Frame2D::Of(t).pose();
    // Every body agreed with its transforms at the start of the step (nothing else ran
    // since), so it still does after this write.
    entry.syncedChange = Transform::ChangeClock();
}

// ---- Contacts of the grid members ------------------------------------------------------

bool PhysicsWorld::BelongsInGrid(const Collider2D& c, const Rigidbody2D* rb) {
    return rb && c.isTrigger_ && rb->type_ == RigidbodyType2D::Kinematic;
}

bool PhysicsWorld::InGrid(const Collider2D& c) { return TriggerGrid::Contains(c); }

uint64_t PhysicsWorld::ContactKey(const Collider2D& dynamicSide, const Collider2D& member) {
    return static_cast<uint64_t>(dynamicSide.epoch_) << 32 | member.epoch_;
}

void PhysicsWorld::FindGridContacts() {
    // A grid member is a trigger on a kinematic body, so only colliders of dynamic bodies
    // can touch it, and every such contact is one the game hears of.
    gridTouchingNow_.clear();
    for (const BodyEntry& entry : bodies_) {
        if (!entry.enabled || !entry.dynamic) continue;
        Rigidbody2D* rb = entry.rb;
        const b2Body& body = *rb->body_;
        for (Collider2D* c : rb->colliders_) {
            const b2Shape& shape = *c->fixture_->GetShape();
            const b2Transform& xf = body.GetTransform();
            const int layer = c->gameObject().layer();
            b2AABB box;
            shape.ComputeAABB(&box, xf, 0);
            const auto collides = [layer](int memberLayer) {
                return !Physics2D::GetIgnoreLayerCollision(layer, memberLayer);
            };
            grid_->Query(box, collides,
                         [&](Collider2D& member, const b2Shape& memberShape, const b2Transform& memberXf) {
                             // Box2D's own test for sensor contacts, skin and all.
                             if (!b2TestOverlap(&shape, 0, &memberShape, 0, xf, memberXf)) return;
                             const uint64_t key = ContactKey(*c, member);
                             gridTouchingNow_.push_back(key);
                             if (!std::binary_search(gridTouching_.begin(), gridTouching_.end(), key))
                                 contacts_->Begin(*c, member);
                         });
        }
    }
    std::sort(gridTouchingNow_.begin(), gridTouchingNow_.end());
    gridTouching_.swap(gridTouchingNow_);
}

bool PhysicsWorld::GridTouching(const Collider2D& a, const Collider2D& b) const {
    const auto touching = [this](uint64_t key) {
        return std::binary_search(gridTouching_.begin(), gridTouching_.end(), key);
    };
    return touching(ContactKey(a, b)) || touching(ContactKey(b, a));
}

bool PhysicsWorld::IsLive(const TriggerSide& side) {
    const Collider2D* c = side.collider.get();
    return c && c->world_ && c->epoch_ == side.epoch && c->isActiveAndEnabled() &&
           !DestroyQueuedInHierarchy(c->gameObject());
}

void PhysicsWorld::DeliverTriggers() {
    const std::vector<PhysicsContacts::Pair> begun = contacts_->TakeBegun();
    if (begun.empty()) return;
    // Take hold of every collider before any handler runs: handlers may destroy them.
    std::vector<std::pair<TriggerSide, TriggerSide>> contacts;
    contacts.reserve(begun.size());
    for (const auto& [a, b] : begun)
        contacts.push_back({{Ref<Collider2D>(a), a->epoch_}, {Ref<Collider2D>(b), b->epoch_}});
    for (const auto& [a, b] : contacts) {
        DeliverTo(a, b);
        DeliverTo(b, a);
    }
}

void PhysicsWorld::DeliverTo(const TriggerSide& self, const TriggerSide& other) {
    if (!IsLive(self) || !IsLive(other)) return;
    const Collider2D& collider = *self.collider;
    // The collider's object hears of it, and so does its rigid body's object when apart.
    std::vector<Ref<GameObject>> receivers{Ref<GameObject>(collider.gameObject())};
    if (collider.rigidbody_ && &collider.rigidbody_->gameObject() != &collider.gameObject()) {
        receivers.emplace_back(collider.rigidbody_->gameObject());
    }
    for (const Ref<GameObject>& receiver : receivers) {
        const GameObject* object = receiver.get();
        if (!object) continue;
        std::vector<Ref<Component>> components;
        components.reserve(object->components().size());
        for (const auto& component : object->components()) components.emplace_back(component.get());
        for (const Ref<Component>& ref : components) {
            // A handler may have ended either side of the contact.
            if (!IsLive(self) || !IsLive(other)) return;
            Component* component = ref.get();
            if (component && component->isActiveAndEnabled()) component->OnTriggerEnter2D(*other.collider);
        }
    }
}

// ---- Rigid bodies ---------------------------------------------------------------------

b2Body* PhysicsWorld::CreateBody(RigidbodyType2D type, const Pose2D& pose, bool enabled) {
    return CreateBody(type, ToB2(pose.position), pose.angleDeg * Mathf::Deg2Rad, enabled);
}

b2Body* PhysicsWorld::CreateBody(RigidbodyType2D type, const b2Vec2& position, float angle, bool enabled) {
    b2BodyDef def;
    def.type = ToB2(type);
    def.position = position;
    def.angle = angle;
    def.allowSleep = false;
    def.enabled = enabled;
    return world_->CreateBody(&def);
}

void PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    const Pose2D pose = Frame2D::Of(rb.transform()).pose();
    grid_->MarkMoved();
    // A collider may ask before the rigid body's own OnEnable: the body waits disabled.
    const bool enabled = rb.isActiveAndEnabled();
    rb.world_ = this;
    rb.syncedPose_ = pose;
    // A kinematic body starts without a Box2D body, moved by the world, as Box2D would hold it.
    PlaceBody(rb, pose);
    rb.ownEnabled_ = enabled;
    rb.movedByWorld_ = true;
    rb.spinRadians_ = rb.freezeRotation_ ? 0.f : rb.angularVelocity_ * Mathf::Deg2Rad;
    Register(bodies_, BodyEntry{&rb, &rb.transform()}, rb, &Rigidbody2D::worldIndex_);
    EntryOf(rb).enabled = enabled;
    EntryOf(rb).dynamic = rb.type_ == RigidbodyType2D::Dynamic;
    if (rb.type_ != RigidbodyType2D::Kinematic) {
        b2Body* body = GiveB2Body(rb);
        // The solver moves it from the start.
        rb.movedByWorld_ = false;
        body->SetLinearVelocity(ToB2(rb.velocity_));
        body->SetAngularVelocity(rb.spinRadians_);
    }
    AttachCollidersBelow(rb);
}

b2Body* PhysicsWorld::GiveB2Body(Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    // The body so far was a kinematic one moved by the world: Box2D gets it as it would have
    // held it, asleep at rest, its velocity kept by the rigid body.
    b2Body* body =
        CreateBody(RigidbodyType2D::Kinematic, ToB2(rb.ownPosition_), rb.ownAngle_, rb.ownEnabled_);
    body->SetFixedRotation(rb.freezeRotation_);
    body->SetAwake(false);
    body->SetType(ToB2(rb.type_));
    rb.body_ = body;
    for (Collider2D* c : rb.colliders_) c->body_ = body;
    grid_->MarkMoved();
    return body;
}

void PhysicsWorld::AttachCollidersBelow(Rigidbody2D& rb) {
    // Colliders already in the world that now belong to this new body move onto it.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
        if (c->world_ && c->rigidbody_ != &rb && FindRigidbodyFor(*c) == &rb) {
            RemoveCollider(*c);
            AddCollider(*c);
        }
    }
}

PhysicsWorld::BodyEntry& PhysicsWorld::EntryOf(const Rigidbody2D& rb) { return bodies_[rb.worldIndex_]; }

void PhysicsWorld::SetBodyEnabled(Rigidbody2D& rb, bool enabled) {
    BodyState::SetEnabled(rb, enabled);
    BodyEntry& entry = EntryOf(rb);
    entry.enabled = enabled;
    Unsettle(entry);
    entry.syncedChange = 0;  // the next sync looks at everything
}

void PhysicsWorld::Unsettle(BodyEntry& entry) {
    entry.resting = false;
    entry.worldMoved = false;
}

void PhysicsWorld::MotionChanged(const Rigidbody2D& rb) { Unsettle(EntryOf(rb)); }

void PhysicsWorld::CollidersChanged(Rigidbody2D& rb) {
    BodyEntry& entry = EntryOf(rb);
    const std::vector<Collider2D*>& colliders = rb.colliders_;
    entry.sole = colliders.size() == 1 && &colliders.front()->transform() == entry.transform
                     ? colliders.front()
                     : nullptr;
    entry.simple = colliders.empty() || entry.sole;
    Unsettle(entry);
    entry.syncedChange = 0;
}

void PhysicsWorld::EnableRigidbody(Rigidbody2D& rb) {
    EnsureBody(rb);
    PushRigidbodyPose(rb);
    SetBodyEnabled(rb, true);
    Changed(rb);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    // Box2D ends the contacts of a body that changes type; those of the grid end too.
    if (rb.world_) {
        BodyEntry& entry = EntryOf(rb);
        entry.syncedChange = 0;
        entry.dynamic = rb.type_ == RigidbodyType2D::Dynamic;
        Unsettle(entry);
    }
    const std::vector<Collider2D*> colliders = rb.colliders_;
    for (Collider2D* c : colliders) {
        if (InGrid(*c) == BelongsInGrid(*c, &rb)) continue;
        RemoveCollider(*c);
        AddCollider(*c);
    }
}

void PhysicsWorld::DisableRigidbody(Rigidbody2D& rb) {
    if (!rb.world_) return;
    SetBodyEnabled(rb, false);
    for (Collider2D* c : rb.colliders_) c->epoch_ = NextEpoch();  // their contacts ended with the body
    Changed(rb);
}

void PhysicsWorld::DestroyRigidbody(Rigidbody2D& rb, bool reattachColliders) {
    if (!rb.world_) return;
    rb.destroying_ = true;
    const std::vector<Collider2D*> detached = rb.colliders_;
    for (Collider2D* c : detached) RemoveCollider(*c);
    rb.movedByWorld_ = false;  // a new body starts from velocity_
    if (rb.body_) world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    Unregister(bodies_, rb, &Rigidbody2D::worldIndex_);
    if (!reattachColliders) return;
    // Only the rigid body goes (its object lives on): its colliders find another body.
    for (Collider2D* c : detached) {
        if (c->isActiveAndEnabled()) AddCollider(*c);
    }
}

// ---- Colliders ------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld::FindRigidbodyFor(const Collider2D& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>()) {
            if (!rb->destroying_) return rb;
        }
    }
    return nullptr;
}

bool PhysicsWorld::StillAttached(const Collider2D& collider) {
    return !collider.rigidbody_ || collider.transform().IsChildOf(collider.rigidbody_->transform());
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.world_) return;
    Rigidbody2D* rb = FindRigidbodyFor(c);
    b2Body* body = nullptr;
    if (rb) {
        EnsureBody(*rb);
        // A fixture needs a Box2D body; a grid member does not.
        if (!BelongsInGrid(c, rb)) GiveB2Body(*rb);
        body = rb->body_;
        // The shape is placed relative to the body, so the body must stand where it is now,
        // even while it waits disabled for its own OnEnable.
        PushRigidbodyPose(*rb);
        rb->colliders_.push_back(&c);
        CollidersChanged(*rb);
    } else {
        c.syncedPose_ = Frame2D::Of(c.transform()).pose();
        body = CreateBody(RigidbodyType2D::Static, c.syncedPose_, true);
    }
    c.world_ = this;
    c.rigidbody_ = rb;
    c.ownsBody_ = rb == nullptr;
    c.body_ = body;
    c.layer_ = c.gameObject().layer();
    c.local_ = b2bridge::ToBodyFrame(c.WorldGeometry(Frame2D::Of(c.transform())), BodyTransformOf(c));
    if (rb && BelongsInGrid(c, rb)) {
        grid_->Add(c, *rb, c.local_);
    } else {
        c.fixture_ = b2bridge::CreateFixture(*body, c.local_, c.isTrigger_, c);
        CountFixture(c);
    }
    c.epoch_ = NextEpoch();
    Register(colliders_, &c, c, &Collider2D::worldIndex_);
    if (c.ownsBody_) RegisterStatic(c);
    Changed(c.layer_);
}

void PhysicsWorld::LayerChanged(Collider2D& c) {
    if (InGrid(c)) {
        grid_->SetLayer(c, c.gameObject().layer());
    } else if (c.fixture_) {
        UncountFixture(c);
        CountFixture(c);
    }
}

void PhysicsWorld::CountFixture(Collider2D& c) {
    c.countedLayer_ = c.gameObject().layer();
    AddToFixtureCount(c.countedLayer_, 1);
}

void PhysicsWorld::UncountFixture(const Collider2D& c) { AddToFixtureCount(c.countedLayer_, -1); }

void PhysicsWorld::AddToFixtureCount(int layer, int change) {
    if (!OnSomeMask(layer)) return;
    int& count = fixtureCount_[static_cast<size_t>(layer)];
    count += change;
    const uint32_t bit = 1u << layer;
    fixtureLayers_ = count > 0 ? fixtureLayers_ | bit : fixtureLayers_ & ~bit;
}

void PhysicsWorld::RegisterStatic(Collider2D& c) {
    Register(statics_, StaticEntry{&c, &c.transform(), Transform::ChangeClock()}, c,
             &Collider2D::staticIndex_);
    // Its transform tells of its changes from now on.
    watched_.Watch(c.transform());
}

void PhysicsWorld::UnregisterStatic(Collider2D& c, bool transformLives) {
    if (transformLives) watched_.Unwatch(c.transform());
    // The queue holds places in the list: the entry that leaves takes its own out, and the
    // last one, which moves into that place, takes its new place.
    const size_t at = c.staticIndex_;
    const size_t last = statics_.size() - 1;
    if (statics_[at].queued) std::erase(staticsToSync_, at);
    if (last != at && statics_[last].queued)
        std::replace(staticsToSync_.begin(), staticsToSync_.end(), last, at);
    Unregister(statics_, c, &Collider2D::staticIndex_);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool transformLives) {
    if (c.world_) {
        if (c.fixture_) UncountFixture(c);
        if (c.ownsBody_) {
            world_->DestroyBody(c.body_);
            UnregisterStatic(c, transformLives);
        } else {
            if (c.fixture_) {
                c.body_->DestroyFixture(c.fixture_);
            } else {
                grid_->Remove(c);
            }
            std::erase(c.rigidbody_->colliders_, &c);
            if (c.rigidbody_->world_ == this) CollidersChanged(*c.rigidbody_);
        }
        Unregister(colliders_, c, &Collider2D::worldIndex_);
        c.epoch_ = NextEpoch();
        Changed(c.gameObject().layer());
    }
    c.fixture_ = nullptr;
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    c.ownsBody_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::RefilterAll() {
    // Grid members read the matrix at every step.
    for (Collider2D* c : colliders_) {
        if (c->fixture_) c->fixture_->Refilter();
    }
}

// ---- Queries --------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& xf,
                                               int layerMask) const {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapQuery query(shape, xf, layerMask);
    // Without a fixture on the mask's layers, Box2D's tree has nothing to give.
    if (static_cast<uint32_t>(layerMask) & fixtureLayers_) world_->QueryAABB(&query, box);
    const LayerMask mask(layerMask);
    const auto onMask = [mask](int layer) { return mask.Contains(layer); };
    grid_->Query(box, onMask,
                 [&query](Collider2D& collider, const b2Shape& memberShape, const b2Transform& memberXf) {
                     query.ConsiderOnLayer(collider, memberShape, memberXf);
                 });
    return std::move(query.found);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.f);
    return Overlap(circle, b2Transform(ToB2(center), b2Rot(0.f)), layerMask);
}

std::vector<Collider2D*> PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDeg,
                                                  int layerMask) const {
    b2PolygonShape box;
    const Vector2 half = glm::max(0.5f * glm::abs(size), Vector2(0.0005f));
    box.SetAsBox(half.x, half.y);
    box.m_radius = 0.f;  // exactly the given size
    return Overlap(box, b2Transform(ToB2(center), b2Rot(angleDeg * Mathf::Deg2Rad)), layerMask);
}

// ---- Registries -----------------------------------------------------------------------

namespace {
template <class Owner>
Owner& OwnerOf(Owner* item) {
    return *item;
}
template <class Entry>
auto& OwnerOf(const Entry& entry) {
    if constexpr (requires { entry.rb; }) {
        return *entry.rb;
    } else {
        return *entry.collider;
    }
}
}  // namespace

template <class Item, class Owner>
void PhysicsWorld::Register(std::vector<Item>& list, Item item, Owner& owner, size_t Owner::*index) {
    owner.*index = list.size();
    list.push_back(item);
}

template <class Item, class Owner>
void PhysicsWorld::Unregister(std::vector<Item>& list, Owner& owner, size_t Owner::*index) {
    const size_t at = owner.*index;
    list[at] = list.back();
    OwnerOf(list[at]).*index = at;
    list.pop_back();
}

}  // namespace engine
