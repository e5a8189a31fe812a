// The enemies of the real main scene: the first wave's spawn around the player behind
// their markers, close in, and hurt the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/MainScene.h"
#include "game/waves/WaveManager.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

struct EnemiesInTheRun : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    void SetUp() override {
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
        ASSERT_TRUE(driver.ClickButton("PlayButton"));
        // Straight into an unarmed wave (Start waits for a weapon card): the enemies live to
        // close in and hurt the player.
        GameManager::instance->StartGame();
    }
    std::vector<Enemy*> Enemies() {
        return h.scene().FindObjectOfType<WaveManager>()->gameObject().GetComponentsInChildren<Enemy>();
    }
};

TEST_F(EnemiesInTheRun, TheFirstWaveSpawnsBehindMarkersClosesInAndHurtsThePlayer) {
    Player& player = *Player::instance;
    const PlayerHealth& health = *player.GetComponent<PlayerHealth>();
    const float fullHealth = health.health();
    const engine::Vector2 home = engine::ToVector2(player.transform().position());

    // The first enemy appears as a marker 6 to 9 units from the player (or at the arena's edge).
    for (int frame = 0; frame < 300 && Enemies().empty(); ++frame) h.Step(1, 0.02f);
    ASSERT_FALSE(Enemies().empty());
    h.Step(1, 0.02f);
    engine::Ref<Enemy> first(Enemies().front());
    EXPECT_TRUE(first->spawnIndicator->enabled());
    EXPECT_FALSE(first->renderer->enabled());
    EXPECT_FALSE(first->collider->enabled());
    const float startDistance = glm::distance(engine::ToVector2(first->transform().position()), home);
    EXPECT_LE(startDistance, 9.01f);

    // Just after its marker (weapons cannot touch it before: its collider is off).
    h.StepSeconds(2.6f, 0.02f);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->spawnIndicator->enabled());
    EXPECT_TRUE(first->renderer->enabled());
    EXPECT_TRUE(first->collider->enabled());
    EXPECT_LT(glm::distance(engine::ToVector2(first->transform().position()), home), startDistance - 0.2f);

    h.StepSeconds(8.f, 0.02f);
    EXPECT_GE(Enemies().size(), 3u);
    EXPECT_LT(health.health(), fullHealth);
}

}  // namespace
