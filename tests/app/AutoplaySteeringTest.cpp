// Where the bot walks among enemies and bullets, in a 36 by 18 arena.
#include "app/AutoplaySteering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector2;
using Threat = AutoplaySteering::Threat;

namespace {

constexpr float kSpeed = 3.6f;  // the player's speed at a full stick

Threat Grunt(Vector2 at) { return {at, Vector2(0.f), 2.2f, 1.2f}; }
Threat Bullet(Vector2 at, Vector2 velocity) { return {at, velocity, 0.f, 0.7f}; }

struct Case {
    std::string name;
    Vector2 me;
    std::vector<Threat> threats;
    // The chosen direction must have a dot product above minDot with expected (any
    // direction with expected zero, and zero itself when standStill).
    Vector2 expected;
    float minDot;
    bool standStill;
};

TEST(AutoplaySteering, KeepsClearOfEnemiesWallsAndBullets) {
    const std::vector<Case> cases = {
        {"nothing near: stays put", {0.f, 0.f}, {}, {0.f, 0.f}, 0.f, true},
        {"enemies far off: stays put so the weapons get them",
         {0.f, 0.f},
         {Grunt({7.f, 0.f})},
         {0.f, 0.f},
         0.f,
         true},
        {"a grunt on the right: steps left", {0.f, 0.f}, {Grunt({1.8f, 0.f})}, {-1.f, 0.f}, 0.7f, false},
        {"grunts left, right and below: goes up through the gap",
         {0.f, 0.f},
         {Grunt({-1.8f, 0.f}), Grunt({1.8f, 0.f}), Grunt({0.f, -1.8f}), Grunt({-1.3f, -1.3f}),
          Grunt({1.3f, -1.3f})},
         {0.f, 1.f},
         0.9f,
         false},
        {"a bullet coming from the left: sidesteps it",
         {0.f, 0.f},
         {Bullet({-2.f, 0.f}, {7.f, 0.f})},
         {0.f, 1.f},
         0.f,
         false},
    };
    for (const Case& c : cases) {
        AutoplaySteering steering({18.f, 9.f});
        const Vector2 direction = steering.Choose(c.me, kSpeed, c.threats);
        if (c.standStill) {
            EXPECT_FLOAT_EQ(glm::length(direction), 0.f) << c.name;
            continue;
        }
        EXPECT_NEAR(glm::length(direction), 1.f, 1e-4f) << c.name;
        if (glm::length(c.expected) > 0.f) {
            // Sidestepping a bullet may go either way, so only its line is checked.
            const float dot = glm::dot(direction, c.expected);
            EXPECT_GT(c.name.find("bullet") != std::string::npos ? std::abs(dot) : dot, c.minDot) << c.name;
        }
    }
}

TEST(AutoplaySteering, NeverWalksIntoAWallOrDeeperIntoACorner) {
    struct Spot {
        Vector2 me;
        Vector2 enemy;
    };
    const std::vector<Spot> spots = {
        {{16.8f, 0.5f}, {15.f, 0.5f}},    {{-16.8f, 0.f}, {-15.f, 0.f}}, {{17.f, 8.f}, {14.8f, 6.4f}},
        {{-17.f, -8.f}, {-14.8f, -6.4f}}, {{0.f, 8.2f}, {0.f, 6.4f}},
    };
    for (const Spot& s : spots) {
        AutoplaySteering steering({18.f, 9.f});
        const Vector2 direction = steering.Choose(s.me, kSpeed, {Grunt(s.enemy)});
        // Toward a wall the player is near means a component with the sign of its position.
        const bool nearX = std::abs(s.me.x) > 15.f;
        const bool nearY = std::abs(s.me.y) > 7.f;
        if (nearX && nearY) {
            EXPECT_FALSE(direction.x * s.me.x > 0.1f && direction.y * s.me.y > 0.1f)
                << "deeper into the corner at " << s.me.x << ", " << s.me.y;
        }
        if (nearX && !nearY) {
            EXPECT_LT(direction.x * s.me.x, 0.5f) << "into the wall at " << s.me.x;
        }
        if (nearY && !nearX) {
            EXPECT_LT(direction.y * s.me.y, 0.5f) << "into the wall at " << s.me.y;
        }
        EXPECT_GT(glm::length(direction), 0.5f) << "stood still with a grunt at hand";
    }
}

}  // namespace
