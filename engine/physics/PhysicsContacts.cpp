/*
 * Filters Box2D's pairs by the layers their objects have at that moment, and queues trigger
 * contacts until the world takes them after its step.
 */
#include "engine/physics/PhysicsContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/B2Bridge.h"
#include "engine/physics/Physics2D.h"

namespace engine {

bool PhysicsContacts::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = b2bridge::ColliderOf(*fixtureA);
    const Collider2D* b = b2bridge::ColliderOf(*fixtureB);
    return !Physics2D::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer());
}

void PhysicsContacts::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Solid against solid only blocks; the game hears of contacts that involve a trigger.
    if (!a->IsSensor() && !b->IsSensor()) return;
    begun_.emplace_back(b2bridge::ColliderOf(*a), b2bridge::ColliderOf(*b));
}

std::vector<PhysicsContacts::Pair> PhysicsContacts::TakeBegun() {
    std::vector<Pair> out;
    // The swap leaves the queue empty, so contacts that begin while the caller works through this
    // batch wait for the next call.
    out.swap(begun_);
    return out;
}

}  // namespace engine
