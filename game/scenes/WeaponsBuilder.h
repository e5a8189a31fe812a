#pragma once
// The weapons' part of the main scene: the player's six weapon slots, the merger, the stat
// row generator, the starting-weapon cards on the weapon selection panel, and the player's
// stat list on the pause panel.
#include <array>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class PlayerWeapons;
class WeaponDataSO;
class WeaponSelectionContainer;

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

class WeaponsBuilder {
public:
    WeaponsBuilder() = delete;

    // Where the slots sit around the player's feet (world units), in slot order: the body's
    // centre is half a unit up, and the weapons fan out on both sides of it.
    static constexpr std::array<engine::Vector2, 6> slotPositions{{
        {0.95f, 0.45f},
        {-0.95f, 0.45f},
        {1.05f, 0.95f},
        {-1.05f, 0.95f},
        {0.8f, -0.05f},
        {-0.8f, -0.05f},
    }};
    static constexpr engine::Vector2 cardSize{500.f, 660.f};

    static void Build(MainSceneContext& c);

    // The slots on the player object ("WeaponPosition1" ...) and the component that owns them.
    static PlayerWeapons& BuildSlots(engine::Scene& scene, engine::GameObject& player);
    // The starting-weapon card template.
    static engine::Prefab<WeaponSelectionContainer> CardPrefab();
    // The weapons the cards may offer: every starter weapon of the content set.
    static std::vector<const WeaponDataSO*> StarterWeapons();

private:
    static void BuildManagers(MainSceneContext& c, PlayerWeapons& playerWeapons);
    static void BuildWeaponSelection(MainSceneContext& c, PlayerWeapons& playerWeapons);
    static void BuildPlayerStats(MainSceneContext& c);
};
