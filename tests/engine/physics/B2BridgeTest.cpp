#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <random>

#include "engine/physics/B2Bridge.h"

namespace physics_test {
namespace {

// The trigger grid files its circles by the box CircleBox gives, so it must be Box2D's own to
// the last bit: a box off by a rounding would file a member in another cell, and the grid's
// answers would come in another order.
TEST(B2Bridge, CircleBoxIsBox2DsOwnToTheLastBit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-20.f, 20.f), offset(-2.f, 2.f), radius(0.0005f, 6.f);
    for (const float reach : {0.001f, 1.f, 37.f, 1500.f, 250000.f}) {
        std::uniform_real_distribution<float> where(-reach, reach);
        for (int i = 0; i < 500; ++i) {
            const b2Transform xf(b2Vec2(where(random), where(random)), b2Rot(angle(random)));
            b2CircleShape circle;
            circle.m_p.Set(offset(random), offset(random));
            circle.m_radius = radius(random);
            if (i % 5 == 0) circle.m_p.SetZero();  // most members sit on their body's centre
            b2AABB expected;
            circle.ComputeAABB(&expected, xf, 0);
            const b2AABB box = engine::b2bridge::CircleBox(circle.m_p, circle.m_radius, xf);
            SCOPED_TRACE(testing::Message() << "reach " << reach << " case " << i);
            ASSERT_EQ(box.lowerBound.x, expected.lowerBound.x);
            ASSERT_EQ(box.lowerBound.y, expected.lowerBound.y);
            ASSERT_EQ(box.upperBound.x, expected.upperBound.x);
            ASSERT_EQ(box.upperBound.y, expected.upperBound.y);
        }
    }
}

}  // namespace
}  // namespace physics_test
