/*
 * Assembles the character selection dialog and hands its parts to the two components that run it.
 * Build makes the card first and records it in the context, because the button row and the
 * information panel look it up there. The manager gets the button template, the row's content as
 * parent, the centre picture and the panel; the row itself is left without tiles here. The panel
 * in turn is given the Buy button, its texts and the parent of its stats. Places are offsets from
 * an anchor point, such as the card's centre or a panel's top edge.
 */
#include "game/characters/CharactersBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterButton.h"
#include "game/characters/CharacterInfoPanel.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/DropsBuilder.h"
#include "game/flow/UIManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kRowY = 250.f;
// The 20 extra units leave 10 above and 10 below a 170-unit tile, 190 in all, within the row's
// mask.
constexpr float kRowHeight = CharactersBuilder::buttonSize + 20.f;
// The picture is 440 square, so it reaches from 170 down to -270, which is just where the Buy
// button's top edge lies (-330 + 60). Moving or resizing one means adjusting the other.
constexpr Vector2 kPicturePosition{0.f, -50.f};
constexpr Vector2 kInfoPosition{600.f, -170.f};
constexpr Vector2 kInfoSize{520.f, 620.f};
constexpr Vector2 kBottomButtonSize{460.f, 120.f};
constexpr float kBottomButtonY = -420.f;
// Buy sits under the character it buys, clear of the banner strip at the bottom centre.
constexpr float kBuyButtonY = -330.f;
constexpr float kLockSize = 64.f;
constexpr float kLabelMinSize = 24.f;
constexpr Vector2 kPriceChipSize{240.f, 72.f};
// Buy while the character cannot be bought: a dim grey instead of the bright green.

}  // namespace

void CharactersBuilder::Build(MainSceneContext& c) {
    engine::GameObject* root = nullptr;
    // Two results come back: the card, which the content is placed on, and the root, which
    // UIManager gets as the panel.
    RectTransform& card = c.ui.Dialog("CharacterSelectionPanel", *c.canvas, "Characters", cardSize, root);
    c.uiManager->characterSelectionPanel = *root;
    // Must be set before BuildButtonRow and BuildInfoPanel run, since both dereference it.
    c.characterSelectionCard = &card;
    DropsBuilder::PremiumChip(c, card, {1.f, 1.f}, {-40.f, -40.f});

    auto& manager =
        c.scene.CreateGameObject("CharacterSelectionManager").AddComponent<CharacterSelectionManager>();
    manager.characterButtonPrefab = ButtonPrefab();
    BuildButtonRow(c, manager);

    RectTransform& picture =
        c.ui.Rect("CenterCharacterImage", card, UiTheme::centre, kPicturePosition, Vector2(pictureSize));
    manager.centerCharacterImage = c.ui.Picture(picture, "");
    manager.characterInfo = BuildInfoPanel(c);

    engine::Button& back = c.ui.MakeButton(
        "CloseCharactersButton", card, UiTheme::centre, {-560.f, kBottomButtonY}, kBottomButtonSize, "Back",
        UiTheme::muted, engine::IfAlive(c.uiManager, &UIManager::HideCharacterSelection));
    UiFactory::Focus(back).isBack = true;
}

void CharactersBuilder::BuildButtonRow(MainSceneContext& c, CharacterSelectionManager& manager) {
    RectTransform& card = *c.characterSelectionCard;
    RectTransform& view =
        c.ui.Rect("CharacterRow", card, UiTheme::centre, {0.f, kRowY}, {cardSize.x - 80.f, kRowHeight});
    // A clear image, so that a drag between two buttons also moves the row.
    c.ui.Background(view, engine::Color(0.f, 0.f, 0.f, 0.f), 0.f);
    view.gameObject().AddComponent<engine::RectMask2D>();

    // The content's left edge sits on the row's centre line: a content x of minus a button's
    // x puts that button in the middle. It starts with the whole row centred.
    const auto count = static_cast<float>(ResourcesManager::Characters().size());
    // Three characters give 3 * 170 + 2 * 36 = 582, so the content starts at x = -291. With no
    // characters the test keeps the width at 0 instead of -36.
    const float width = count * buttonSize + (count > 0.f ? (count - 1.f) * buttonSpacing : 0.f);
    RectTransform& content =
        c.ui.Rect("CharacterButtons", view, UiTheme::centre, {-width / 2.f, 0.f}, {width, kRowHeight});
    // The pivot moves to the left edge, so the position is set again after it. Button i has its
    // centre at 85 + 206 * i within the content, so with three characters x = -291 puts button 1,
    // at 291, in the middle.
    content.SetPivot({0.f, 0.5f});
    content.SetAnchoredPosition({-width / 2.f, 0.f});
    auto& row = content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Must be the spacing used for the width above, or the last tile would end before or beyond
    // the content's edge.
    row.spacing = buttonSpacing;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    manager.characterButtonsParent = content;

    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = content;
    scroll.vertical = false;
    // Where the row comes to rest is the snap's business (the menu's ScrollSnap), not a clamp.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll.inertia = false;
}

CharacterInfoPanel& CharactersBuilder::BuildInfoPanel(MainSceneContext& c) {
    RectTransform& card = *c.characterSelectionCard;
    // The handler is left empty here; CharacterSelectionManager::Start wires the button.
    engine::Button& buy = c.ui.MakeButton("BuyCharacterButton", card, UiTheme::centre, {0.f, kBuyButtonY},
                                          kBottomButtonSize, "Buy", engine::Color::white(), {});
    // The green comes from the tint, so that a Buy that cannot be used turns grey.
    buy.colors = UiFactory::TintColors(UiTheme::positive, UiTheme::disabledTint);
    // Starts disabled, so it cannot be pressed before a character that can be bought is shown.
    buy.interactable = false;

    RectTransform& panel = c.ui.Rect("CharacterInfoPanel", card, UiTheme::centre, kInfoPosition, kInfoSize);
    c.ui.Background(panel, UiTheme::bar, UiTheme::cardRadius).raycastTarget = false;
    // The Buy button is passed in because it is a child of the card, not of the panel.
    auto& info = panel.gameObject().AddComponent<CharacterInfoPanel>(&buy);
    info.nameText =
        c.ui.BoldLabel(c.ui.Rect("Name", panel, {0.5f, 1.f}, {0.f, -20.f}, {kInfoSize.x - 40.f, 72.f}), 60.f,
                       kLabelMinSize, UiTheme::title);
    BuildPriceChip(c.ui, panel, info);
    // The list begins 190 below the panel's top and is 410 high; 190 + 410 = 600 leaves 20 units
    // free at the bottom.
    RectTransform& stats =
        c.ui.Rect("Stats", panel, {0.5f, 1.f}, {0.f, -190.f}, {kInfoSize.x - 50.f, kInfoSize.y - 210.f});
    StatContainerPrefab::MakeList(stats, 4.f);
    info.statsParent = stats;
    return info;
}

void CharactersBuilder::BuildPriceChip(UiFactory& ui, RectTransform& panel, CharacterInfoPanel& info) {
    RectTransform& chip = ui.Rect("Price", panel, {0.5f, 1.f}, {0.f, -100.f}, kPriceChipSize);
    // A radius of half the height, 36, rounds the short ends into semicircles.
    ui.Background(chip, UiTheme::card, kPriceChipSize.y / 2.f).raycastTarget = false;
    ui.Picture(ui.Rect("Icon", chip, {0.f, 0.5f}, {14.f, 0.f}, {52.f, 52.f}), "Icons/Premium");
    // The amount starts at 80, clear of the icon that ends at 14 + 52 = 66, and its width of 140
    // leaves 20 units free on the right.
    info.priceText =
        ui.BoldLabel(ui.Rect("Amount", chip, {0.f, 0.5f}, {80.f, 0.f}, {kPriceChipSize.x - 100.f, 64.f}),
                     48.f, kLabelMinSize, UiTheme::title, engine::TextAnchor::MiddleLeft);
    // The container is the whole chip, so icon and amount can be shown or hidden as one.
    info.priceContainer = chip.gameObject();
}

engine::Prefab<CharacterButton> CharactersBuilder::ButtonPrefab() {
    // The lambda captures nothing and makes its own UiFactory from the scene it is given, so the
    // template does not depend on the build context and stays usable after Build has returned.
    return engine::Prefab<CharacterButton>([](engine::Scene& scene) -> CharacterButton& {
        UiFactory ui(scene);
        auto& object = scene.CreateGameObjectWith<RectTransform>("CharacterButton");
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetSizeDelta(Vector2(buttonSize));
        ui.Background(rect, UiTheme::card, UiTheme::buttonRadius);
        UiFactory::Focus(object.AddComponent<engine::Button>());
        auto& button = object.AddComponent<CharacterButton>();
        // Inset by 6 units, with the radius reduced by the same 6 so that the inner corners stay
        // parallel to the outer ones.
        ui.Background(ui.Fill("Frame", rect, 6.f), UiTheme::backdrop, UiTheme::buttonRadius - 6.f)
            .raycastTarget = false;
        button.characterImage = ui.Picture(ui.Fill("Icon", rect, 16.f), "");
        // Anchored to the tile's top-right corner and shifted 10 units outwards both ways, so the
        // padlock overhangs the edge.
        RectTransform& lock = ui.Rect("Lock", rect, {1.f, 1.f}, {10.f, 10.f}, Vector2(kLockSize));
        ui.Picture(lock, "Icons/Lock");
        button.lockObject = lock.gameObject();
        return button;
    });
}
