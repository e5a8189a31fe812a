/*
 * Tests the arena's walls in two ways. The first builds the arena in a physics scene, pushes a
 * player-sized circle at the walls for some seconds and checks where it comes to rest. The second
 * needs no scene: it samples points around the floor's edge and counts the wall blocks that cover
 * each one.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/SceneHarness.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/Constants.h"
#include "game/arena/PhysicsLayers.h"
#include "game/widgets/MainSceneContext.h"

namespace {

using engine::Vector2;

// Pushes its body the same way every physics step, as a held stick does.
class Pusher : public engine::Component {
public:
    Vector2 velocity{0.f};
    // Set again in every physics step, because a collision changes the body's velocity. One push
    // at the start would end at the first contact instead of pressing on.
    void FixedUpdate() override { GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity); }
};

struct Push {
    Vector2 velocity;  // world units per second
};

TEST(ArenaWalls, KeepThePlayersBodyInsideTheArena) {
    constexpr float kRadius = 0.4f;
    const Vector2 offset{0.f, 0.5f};
    // The four sides, two corners, and two pushes at 60 units per second that check a fast body
    // does not pass through the wall.
    const Push pushes[] = {{{8.f, 0.f}}, {{-8.f, 0.f}},  {{0.f, 8.f}},  {{0.f, -8.f}},
                           {{6.f, 6.f}}, {{-6.f, -6.f}}, {{60.f, 0.f}}, {{0.f, -60.f}}};
    // The furthest the circle's centre may go. In an arena 20 units wide that would be 10 - 0.4 =
    // 9.6 to each side.
    const Vector2 limit = Constants::arenaSize / 2.f - Vector2(kRadius);
    for (const Push& push : pushes) {
        engine::testing::SceneHarness h;
        PhysicsLayers::Setup();
        Pusher* pusher = nullptr;
        {
            engine::Scene::BuildScope build(h.scene());
            MainSceneContext c{h.scene(), UiFactory(h.scene())};
            ArenaBuilder::Build(c);
            auto& player = h.scene().CreateGameObject("Player");
            player.SetLayer(PhysicsLayers::Player);
            auto& rig = player.AddComponent<engine::Rigidbody2D>();
            rig.SetFreezeRotation(true);
            auto& body = player.AddComponent<engine::CircleCollider2D>();
            body.SetRadius(kRadius);
            body.SetOffset(offset);
            pusher = &player.AddComponent<Pusher>();
            pusher->velocity = push.velocity;
        }
        // Ample time to arrive: even the slowest push, 6 units per second along an axis, could
        // cover 36 units.
        h.StepSeconds(6.f);
        // The limits apply to the collider's centre, which lies 0.5 above the object's position.
        const Vector2 centre = engine::ToVector2(pusher->transform().position()) + offset;
        const std::string label =
            "push " + std::to_string(push.velocity.x) + ", " + std::to_string(push.velocity.y);
        EXPECT_LE(std::abs(centre.x), limit.x + 0.02f) << label;
        EXPECT_LE(std::abs(centre.y), limit.y + 0.02f) << label;
        // It got to the wall it was pushed at.
        if (push.velocity.x != 0.f) {
            EXPECT_GE(std::abs(centre.x), limit.x - 0.05f) << label;
        }
        if (push.velocity.y != 0.f) {
            EXPECT_GE(std::abs(centre.y), limit.y - 0.05f) << label;
        }
    }
}

TEST(ArenaWalls, BlocksRingTheArenaWithoutGapsOrOverlaps) {
    const auto centres = ArenaBuilder::BlockCentres(Constants::arenaSize);
    const Vector2 half = Constants::arenaSize / 2.f;
    const float block = ArenaBuilder::kBlock;
    // Every point just outside the floor's edge lies in exactly one block.
    auto blocksAt = [&](Vector2 p) {
        // The comparisons are strict, so a point exactly on the border of two blocks counts for
        // neither.
        int n = 0;
        for (const Vector2 c : centres)
            n += std::abs(p.x - c.x) < block / 2.f && std::abs(p.y - c.y) < block / 2.f;
        return n;
    };
    // Starts and ends 0.9 outside the floor to include the corners. Measured from the floor's
    // edge, the samples fall at -0.9, -0.65, -0.4, -0.15, 0.1 and so on, which avoids whole units,
    // where a shared border could give a count of 0.
    for (float t = -half.x - 0.9f; t <= half.x + 0.9f; t += 0.25f) {
        EXPECT_EQ(blocksAt({t, half.y + 0.5f}), 1) << "top at x " << t;
        EXPECT_EQ(blocksAt({t, -half.y - 0.5f}), 1) << "bottom at x " << t;
    }
    for (float t = -half.y - 0.9f; t <= half.y + 0.9f; t += 0.25f) {
        EXPECT_EQ(blocksAt({half.x + 0.5f, t}), 1) << "right at y " << t;
        EXPECT_EQ(blocksAt({-half.x - 0.5f, t}), 1) << "left at y " << t;
    }
    // No block reaches onto the floor.
    EXPECT_EQ(blocksAt({half.x - 0.1f, 0.f}) + blocksAt({0.f, half.y - 0.1f}), 0);
}

}  // namespace
