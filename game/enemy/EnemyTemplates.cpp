/*
 * Turns an authored enemy kind into a prefab whose builder creates the object, its sprite and its
 * Enemy component.
 */
#include "game/enemy/EnemyTemplates.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/EnemyData.h"
#include "game/enemy/Enemy.h"

engine::Prefab<Enemy> EnemyTemplates::Make(const EnemyData& data) {
    // The lambda keeps this pointer, not a copy, so each build reads the data as it is then.
    const EnemyData* kind = &data;
    return engine::Prefab<Enemy>([kind](engine::Scene& scene) -> Enemy& {
        auto& root = scene.CreateGameObject(kind->Name);
        auto& body = root.AddComponent<engine::SpriteRenderer>();
        body.sprite = kind->Sprite;
        body.size = {kind->size, kind->size};
        body.sortingLayerName = "Enemies";
        return root.AddComponent<Enemy>();
    });
}
