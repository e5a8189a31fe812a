#pragma once
// PhysicsContacts: Box2D's callbacks for the world. It decides which pairs may collide (the
// layer collision matrix) and records trigger contacts as they begin, for delivery after the
// step. It calls no game code: Box2D's world is locked while these run.
#include <utility>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class Collider2D;

class PhysicsContacts final : public b2ContactListener, public b2ContactFilter {
public:
    using Pair = std::pair<Collider2D*, Collider2D*>;

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;

    // The trigger contacts that began since the last call.
    std::vector<Pair> TakeBegun();
    // A trigger contact that the world found itself (outside Box2D) began.
    void Begin(Collider2D& a, Collider2D& b) { begun_.emplace_back(&a, &b); }
    void Clear() { begun_.clear(); }

private:
    std::vector<Pair> begun_;
};

}  // namespace engine
