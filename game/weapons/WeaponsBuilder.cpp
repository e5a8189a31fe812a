#include "game/weapons/WeaponsBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ResourcesManager.h"
#include "game/weapons/WeaponMerger.h"
#include "game/weapons/WeaponSelectionManager.h"
#include "game/player/Player.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponPosition.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"
#include "game/weapons/WeaponSelectionContainer.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr Vector2 kTop{0.5f, 1.f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kOutlineWidth = 10.f;

engine::Text& BoldLabel(UiFactory& ui, RectTransform& rect, float size, engine::Color color) {
    engine::Text& text = ui.Label(rect, "", size, engine::TextAnchor::MiddleCenter, color);
    text.bold = true;
    text.autoSize = true;
    text.fontSizeMin = 20.f;
    text.fontSizeMax = size;
    text.wrap = false;
    return text;
}

}  // namespace

void WeaponsBuilder::Build(MainSceneContext& c) {
    PlayerWeapons& playerWeapons = BuildSlots(c.scene, c.player->gameObject());
    BuildManagers(c, playerWeapons);
    BuildWeaponSelection(c, playerWeapons);
}

PlayerWeapons& WeaponsBuilder::BuildSlots(engine::Scene& scene, engine::GameObject& player) {
    auto& playerWeapons = player.AddComponent<PlayerWeapons>();
    for (size_t i = 0; i < slotPositions.size(); ++i) {
        auto& slot = scene.CreateGameObject("WeaponPosition" + std::to_string(i + 1), &player.transform());
        slot.transform().SetLocalPosition(engine::ToVector3(slotPositions[i]));
        playerWeapons.weaponPositions.emplace_back(slot.AddComponent<WeaponPosition>());
    }
    return playerWeapons;
}

void WeaponsBuilder::BuildManagers(MainSceneContext& c, PlayerWeapons& playerWeapons) {
    c.scene.CreateGameObject("WeaponMerger").AddComponent<WeaponMerger>().playerWeapons = playerWeapons;
}

std::vector<const WeaponDataSO*> WeaponsBuilder::StarterWeapons() {
    std::vector<const WeaponDataSO*> starters;
    for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
        if (weapon->IsStarter()) starters.push_back(weapon);
    }
    return starters;
}

void WeaponsBuilder::BuildWeaponSelection(MainSceneContext& c, PlayerWeapons& playerWeapons) {
    // The cards sit in a row between the title and the Start button.
    RectTransform& cards = c.ui.Rect("WeaponContainers", *c.weaponSelectionPanel, kCentre, {0.f, 0.f},
                                     {cardSize.x * 3.f + 160.f, cardSize.y + 60.f});
    auto& row = cards.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 70.f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;

    // The manager listens to state changes, so it lives on an object that is always active.
    auto& manager = c.scene.CreateGameObject("WeaponSelectionManager").AddComponent<WeaponSelectionManager>();
    manager.containersParent = cards;
    manager.weaponContainerPrefab = CardPrefab();
    manager.playerWeapons = playerWeapons;
    manager.starterWeapons = StarterWeapons();
}

engine::Prefab<WeaponSelectionContainer> WeaponsBuilder::CardPrefab() {
    return engine::Prefab<WeaponSelectionContainer>([](engine::Scene& scene) -> WeaponSelectionContainer& {
        UiFactory ui(scene);
        auto& rootObject = scene.CreateGameObjectWith<RectTransform>("WeaponSelectionContainer");
        auto& root = *rootObject.GetComponent<RectTransform>();
        root.SetSizeDelta(cardSize);
        auto& card = rootObject.AddComponent<WeaponSelectionContainer>();
        // The outline is the card's own image, and the tap target.
        card.outline = ui.Background(root, UiTheme::cardOutline, UiTheme::cardRadius + kOutlineWidth);
        card.button = rootObject.AddComponent<engine::Button>();
        ui.Background(ui.Fill("Background", root, kOutlineWidth), UiTheme::card, UiTheme::cardRadius).raycastTarget =
            false;

        RectTransform& iconBackdrop = ui.Rect("IconBackdrop", root, kTop, {0.f, -32.f}, {210.f, 210.f});
        engine::Image& backdrop = ui.Background(iconBackdrop, UiTheme::text, 105.f);
        backdrop.raycastTarget = false;
        card.levelDependentImages.emplace_back(backdrop);
        card.icon = ui.Picture(ui.Fill("Icon", iconBackdrop, 24.f), "");

        card.nameText = BoldLabel(ui, ui.Rect("Name", root, kTop, {0.f, -250.f}, {cardSize.x - 50.f, 70.f}), 48.f,
                                  UiTheme::text);
        RectTransform& stats = ui.Rect("StatContainers", root, kTop, {0.f, -328.f}, {cardSize.x - 70.f, 260.f});
        StatContainerPrefab::MakeList(stats, 0.f);
        card.statContainersParent = stats;
        return card;
    });
}
