#include "game/arena/ArenaBuilder.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/Constants.h"
#include "game/arena/PhysicsLayers.h"
#include "game/widgets/MainSceneContext.h"

using engine::Vector2;

std::vector<Vector2> ArenaBuilder::BlockCentres(Vector2 arenaSize) {
    const Vector2 half = arenaSize / 2.f;
    const float outside = kBlock / 2.f;  // a block's centre lies half a block past the edge
    std::vector<Vector2> centres;
    // Top and bottom rows reach over the corners; the side columns fill the height between.
    for (float x = -half.x - outside; x < half.x + kBlock; x += kBlock) {
        centres.emplace_back(x, half.y + outside);
        centres.emplace_back(x, -half.y - outside);
    }
    for (float y = -half.y + outside; y < half.y; y += kBlock) {
        centres.emplace_back(half.x + outside, y);
        centres.emplace_back(-half.x - outside, y);
    }
    return centres;
}

void ArenaBuilder::Build(MainSceneContext& c) {
    auto& walls = c.scene.CreateGameObject("Walls");
    int index = 0;
    for (const Vector2 centre : BlockCentres(Constants::arenaSize)) {
        auto& block = c.scene.CreateGameObject("Wall " + std::to_string(index++), &walls.transform());
        block.SetLayer(PhysicsLayers::Wall);
        block.transform().SetPosition(engine::Vector3(centre, 0.f));
        block.AddComponent<engine::BoxCollider2D>().SetSize({kBlock, kBlock});
        auto& sprite = block.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = "Arena/Wall";
        sprite.size = {kBlock * 1.01f, kBlock * 1.01f};  // a hair of overlap hides the seams
    }
}
