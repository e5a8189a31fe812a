#include "game/weapons/WeaponsBuilder.h"

#include <string>

#include "engine/core/IfAlive.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ResourcesManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponMerger.h"
#include "game/weapons/WeaponPosition.h"
#include "game/weapons/WeaponSelectionContainer.h"
#include "game/weapons/WeaponSelectionManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kOutlineWidth = 10.f;
// The chosen card: a cream ring outside its level outline and a check badge on its corner.
constexpr float kSelectionRing = 12.f;
constexpr engine::Color kSelectionRingColor = UiTheme::text;
constexpr float kCheckMarkSize = 116.f;
constexpr Vector2 kCheckMarkOffset{30.f, 30.f};
// The row of cards sits a little low, so that the chosen card clears the title when it grows.
constexpr Vector2 kCardRowPosition{0.f, 10.f};
// Start stands above the banner strip at the bottom of the screen.
constexpr Vector2 kStartPosition{0.f, 112.f};
constexpr Vector2 kStartSize{520.f, 110.f};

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
    // The cards sit in a row between the title and the Start button, 70 apart face to face.
    RectTransform& cards = c.ui.Rect("WeaponContainers", *c.weaponSelectionPanel, UiTheme::centre,
                                     kCardRowPosition, {cardSize.x * 3.f + 200.f, cardSize.y + 60.f});
    auto& row = cards.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 70.f - kSelectionRing * 2.f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;

    // The manager listens to state changes, so it lives on an object that is always active.
    auto& manager = c.scene.CreateGameObject("WeaponSelectionManager").AddComponent<WeaponSelectionManager>();
    manager.containersParent = cards;
    manager.weaponContainerPrefab = CardPrefab();
    manager.playerWeapons = playerWeapons;
    manager.starterWeapons = StarterWeapons();
    BuildStartButton(c, manager);
}

void WeaponsBuilder::BuildStartButton(MainSceneContext& c, WeaponSelectionManager& manager) {
    engine::Button& start =
        c.ui.MakeButton("StartButton", *c.weaponSelectionPanel, {0.5f, 0.f}, kStartPosition, kStartSize,
                        "Start", engine::Color::white(), engine::IfAlive(c.game, &GameManager::StartGame));
    // The pink comes from the tint, so that a Start that waits for a card turns grey.
    start.colors = UiFactory::TintColors(UiTheme::primary, UiTheme::disabledTint);
    manager.startButton = start;
}

engine::Prefab<WeaponSelectionContainer> WeaponsBuilder::CardPrefab() {
    return engine::Prefab<WeaponSelectionContainer>([](engine::Scene& scene) -> WeaponSelectionContainer& {
        UiFactory ui(scene);
        auto& rootObject = scene.CreateGameObjectWith<RectTransform>("WeaponSelectionContainer");
        auto& root = *rootObject.GetComponent<RectTransform>();
        // Room round the face for the ring of the chosen card.
        root.SetSizeDelta(cardSize + Vector2(kSelectionRing * 2.f));
        auto& card = rootObject.AddComponent<WeaponSelectionContainer>();
        card.button = rootObject.AddComponent<engine::Button>();
        UiFactory::Focus(*card.button);
        // Drawn first, so the face covers all of it but the ring.
        RectTransform& ring = ui.Fill("SelectionOutline", root);
        ui.Background(ring, kSelectionRingColor, UiTheme::cardRadius + kOutlineWidth + kSelectionRing)
            .raycastTarget = false;
        card.selectionOutline = ring.gameObject();
        BuildCardFace(ui, ui.Fill("Face", root, kSelectionRing), card);
        RectTransform& check =
            ui.Rect("CheckMark", root, {1.f, 1.f}, kCheckMarkOffset, Vector2(kCheckMarkSize));
        ui.Picture(check, "UI/Check Mark");
        card.checkMark = check.gameObject();
        ring.gameObject().SetActive(false);
        check.gameObject().SetActive(false);
        return card;
    });
}

void WeaponsBuilder::BuildCardFace(UiFactory& ui, RectTransform& face, WeaponSelectionContainer& card) {
    // The outline is the face's own image, and the tap target.
    engine::Image& outline = ui.Background(face, UiTheme::cardOutline, UiTheme::cardRadius + kOutlineWidth);
    card.outline = outline;
    card.button->targetGraphic = outline;
    ui.Background(ui.Fill("Background", face, kOutlineWidth), UiTheme::card, UiTheme::cardRadius)
        .raycastTarget = false;

    RectTransform& iconBackdrop = ui.Rect("IconBackdrop", face, UiTheme::top, {0.f, -32.f}, {210.f, 210.f});
    engine::Image& backdrop = ui.Background(iconBackdrop, UiTheme::text, 105.f);
    backdrop.raycastTarget = false;
    card.levelDependentImages.emplace_back(backdrop);
    card.icon = ui.Picture(ui.Fill("Icon", iconBackdrop, 24.f), "");

    card.nameText =
        ui.BoldLabel(ui.Rect("Name", face, UiTheme::top, {0.f, -250.f}, {cardSize.x - 50.f, 70.f}), 48.f,
                     20.f, UiTheme::text);
    RectTransform& stats =
        ui.Rect("StatContainers", face, UiTheme::top, {0.f, -328.f}, {cardSize.x - 70.f, 260.f});
    StatContainerPrefab::MakeList(stats, 0.f);
    card.statContainersParent = stats;
}
