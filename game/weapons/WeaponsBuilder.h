#pragma once
// The weapons' part of the main scene: the player's six weapon slots, the merger, the
// starting-weapon cards and the Start button on the weapon selection panel.
#include <array>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class UiFactory;
class PlayerWeapons;
class WeaponDataSO;
class WeaponSelectionContainer;
class WeaponSelectionManager;

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

class WeaponsBuilder {
public:
    WeaponsBuilder() = delete;

    // Where the slots sit relative to the player's feet (world units), in slot order: a ring
    // round the body's centre half a unit up, the first two level with it, left and right.
    static constexpr std::array<engine::Vector2, 6> slotPositions{{
        {1.25f, 0.5f},
        {-1.25f, 0.5f},
        {0.9f, 1.4f},
        {-0.9f, 1.4f},
        {0.9f, -0.4f},
        {-0.9f, -0.4f},
    }};
    static constexpr engine::Vector2 cardSize{500.f, 605.f};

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
    // Start, grey and not interactable until the manager sees a card chosen.
    static void BuildStartButton(MainSceneContext& c, WeaponSelectionManager& manager);
    // The card's visible face: level outline, background, picture, name and stat rows.
    static void BuildCardFace(UiFactory& ui, engine::RectTransform& face, WeaponSelectionContainer& card);
};
