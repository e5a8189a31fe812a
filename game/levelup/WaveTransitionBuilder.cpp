/*
 * Builds the level-up widgets in code and wires them to the player. Build takes the player's parts
 * from the scene context and passes them to BuildManager, which creates the manager, the row of
 * bonus cards and an empty place for the chest card. Row and chest place share the same centre on
 * the panel, because the manager hides the row while a chest is open. The bonus cards exist from
 * the start and are refilled for each offer, while the chest card is handed over as a prefab that
 * the manager instantiates per chest.
 */
#include "game/levelup/WaveTransitionBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelup/ChestObjectContainer.h"
#include "game/levelup/UpgradeContainer.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsManager.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr Vector2 kBottom{0.5f, 0.f};
// Below the panel's title, on the right: the player's stats take the left (PlayerBuilder).
constexpr float kContentY = -60.f;
constexpr Vector2 kCardSize{380.f, 600.f};
constexpr float kCardGap = 36.f;
// The horizontal offset moves both the row and the chest place right of the panel's centre, which
// keeps the left side free for the stats.
constexpr Vector2 kCardsPosition{310.f, kContentY};
constexpr Vector2 kChestCardSize{1000.f, 700.f};
constexpr float kOutlineWidth = 8.f;

// A card: the outline colour as its own image (returned: buttons tint it, the chest card
// recolours it by rarity) and the card face inset over it.
engine::Image& OutlinedCard(UiFactory& ui, RectTransform& rect, engine::Color outline) {
    engine::Image& border = ui.Background(rect, outline, UiTheme::cardRadius);
    // The face's corner radius is smaller by the outline's width, so the two curves run parallel
    // and the border keeps the same thickness around the corners. The face takes no taps, which
    // leaves them to the outline image that the button tints.
    ui.Background(ui.Fill("Face", rect, kOutlineWidth), UiTheme::card, UiTheme::cardRadius - kOutlineWidth)
        .raycastTarget = false;
    return border;
}

// The cards' bold labels: they wrap and shrink down to 45 % of their size.
engine::Text& Label(UiFactory& ui, RectTransform& rect, float maxSize, engine::TextAnchor alignment,
                    engine::Color color) {
    // With the factor 0.45 a 96 label may shrink to 43.2 and a 50 label to 22.5 before its text no
    // longer fits.
    return ui.BoldLabel(rect, maxSize, maxSize * 0.45f, color, alignment, true);
}

// The round badge an icon sits on; returns the picture.
engine::Image& IconBadge(UiFactory& ui, RectTransform& parent, Vector2 anchor, Vector2 position, float size,
                         engine::Color color, float radius, engine::Image** badge = nullptr) {
    RectTransform& rect = ui.Rect("IconBadge", parent, anchor, position, {size, size});
    engine::Image& back = ui.Background(rect, color, radius);
    back.raycastTarget = false;
    if (badge) *badge = &back;
    // The picture keeps a margin of 14 % of the badge on each side: a 230 badge leaves 32.2 per
    // side and a picture of 165.6. The bonus cards set its sprite later, through
    // UpgradeContainer::Configure.
    return ui.Picture(ui.Fill("Icon", rect, size * 0.14f), "");
}

// Recycle: the word on the left, the coins it pays on the right.
engine::Button& RecycleButton(UiFactory& ui, RectTransform& parent, engine::Text*& priceText) {
    // Mirrors the Take button of the chest card: both are 420 wide and sit 230 to either side of
    // the centre, which leaves a gap of 40 between them.
    RectTransform& rect = ui.Rect("RecycleButton", parent, kBottom, {230.f, 50.f}, {420.f, 130.f});
    ui.Background(rect, UiTheme::muted, UiTheme::buttonRadius);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    UiFactory::Focus(button);
    RectTransform& label = ui.Rect("Label", rect, {0.f, 0.5f}, {24.f, 0.f}, {220.f, 100.f});
    Label(ui, label, 56.f, engine::TextAnchor::MiddleLeft, UiTheme::text).text = "Recycle";
    // The price ends 86 from the right edge. The currency picture, 60 wide and 20 from that edge,
    // begins at 80, so 6 stay free between them.
    RectTransform& price = ui.Rect("RecyclePrice", rect, {1.f, 0.5f}, {-86.f, 0.f}, {100.f, 100.f});
    priceText = &Label(ui, price, 56.f, engine::TextAnchor::MiddleRight, UiTheme::title);
    ui.Picture(ui.Rect("Currency", rect, {1.f, 0.5f}, {-20.f, 0.f}, {60.f, 60.f}), "Icons/Currency");
    return button;
}

}  // namespace

// The context must already hold the player and the transition panel, since both are used without a
// check. If one of the two player components is missing, nothing at all is built and only the
// error line remains.
void WaveTransitionBuilder::Build(MainSceneContext& c) {
    engine::GameObject& player = c.player->gameObject();
    auto* objects = player.GetComponent<PlayerObjects>();
    auto* stats = player.GetComponent<PlayerStatsManager>();
    if (!objects || !stats) {
        engine::Log::Error("The player has no PlayerObjects or PlayerStatsManager: no level-up step");
        return;
    }
    BuildManager(c.scene, *c.waveTransitionPanel, *objects, *stats);
}

WaveTransitionManager& WaveTransitionBuilder::BuildManager(engine::Scene& scene, RectTransform& panel,
                                                           PlayerObjects& playerObjects,
                                                           PlayerStatsManager& playerStatsManager) {
    UiFactory ui(scene);
    // Not on the panel: a listener on a hidden object would miss the broadcast.
    auto& manager = scene.CreateGameObject("WaveTransitionManager").AddComponent<WaveTransitionManager>();
    manager.playerObjects = playerObjects;
    manager.playerStatsManager = playerStatsManager;

    // Three cards of 380 and two gaps of 36 make a row 1212 wide.
    const float rowWidth = cardCount * kCardSize.x + (cardCount - 1) * kCardGap;
    RectTransform& row =
        ui.Rect("UpgradeContainers", panel, UiTheme::centre, kCardsPosition, {rowWidth, kCardSize.y});
    manager.upgradeContainersParent = row.gameObject();
    for (int i = 0; i < cardCount; ++i) manager.upgradeContainers.emplace_back(MakeUpgradeCard(ui, row, i));

    // The chest card stretches to fill this place, so the size given here is the size the card
    // gets.
    manager.chestContainerParent =
        ui.Rect("ChestContainerParent", panel, UiTheme::centre, kCardsPosition, kChestCardSize);
    manager.chestContainerPrefab = MakeChestCard();
    return manager;
}

UpgradeContainer& WaveTransitionBuilder::MakeUpgradeCard(UiFactory& ui, engine::Transform& parent,
                                                         int index) {
    // Centres the cards around the middle of the row. With three cards the step is 380 + 36 = 416,
    // so index 0, 1 and 2 land at -416, 0 and 416. Dividing by 2.f keeps the half step that an
    // even cardCount would need.
    const float x = (static_cast<float>(index) - (cardCount - 1) / 2.f) * (kCardSize.x + kCardGap);
    RectTransform& rect =
        ui.Rect("UpgradeContainer" + std::to_string(index + 1), parent, UiTheme::centre, {x, 0.f}, kCardSize);
    OutlinedCard(ui, rect, UiTheme::cardOutline);
    // The button has to be on the card's own object, because UpgradeContainer::Button() looks for
    // it there and nowhere deeper.
    UiFactory::Focus(rect.gameObject().AddComponent<engine::Button>());
    auto& card = rect.gameObject().AddComponent<UpgradeContainer>();

    // A radius of 115 is half of the 230 size, which makes the badge a full circle.
    card.image = IconBadge(ui, rect, UiTheme::top, {0.f, -56.f}, 230.f, UiTheme::bar, 115.f);
    card.upgradeNameText =
        Label(ui, ui.Rect("UpgradeName", rect, UiTheme::top, {0.f, -310.f}, {350.f, 130.f}), 50.f,
              engine::TextAnchor::MiddleCenter, UiTheme::text);
    auto& value = Label(ui, ui.Rect("UpgradeValue", rect, kBottom, {0.f, 40.f}, {350.f, 130.f}), 96.f,
                        engine::TextAnchor::MiddleCenter, UiTheme::positive);
    // Label turns wrapping on; an amount such as "+1.25x" has to stay on one line.
    value.wrap = false;
    card.upgradeValueText = value;
    return card;
}

engine::Prefab<ChestObjectContainer> WaveTransitionBuilder::MakeChestCard() {
    // The lambda captures nothing and makes its own UiFactory from the scene it is handed, so it
    // can run long after the builder has returned.
    return engine::Prefab<ChestObjectContainer>([](engine::Scene& scene) -> ChestObjectContainer& {
        UiFactory ui(scene);
        auto& root =
            *scene.CreateGameObjectWith<RectTransform>("ChestObjectContainer").GetComponent<RectTransform>();
        root.SetAnchors({0.f, 0.f}, {1.f, 1.f});  // fills the place it is put in
        root.SetOffsetMin({0.f, 0.f});
        root.SetOffsetMax({0.f, 0.f});
        auto& card = root.gameObject().AddComponent<ChestObjectContainer>();
        card.outline = OutlinedCard(ui, root, UiTheme::cardOutline);

        RectTransform& header = ui.Rect("Header", root, UiTheme::top, {0.f, -30.f}, {700.f, 90.f});
        Label(ui, header, 60.f, engine::TextAnchor::MiddleCenter, UiTheme::title).text = "Chest opened!";
        ui.Picture(ui.Rect("ChestIcon", root, UiTheme::top, {-330.f, -24.f}, {100.f, 100.f}), "Drops/Chest");
        ui.Picture(ui.Rect("ChestIcon", root, UiTheme::top, {330.f, -24.f}, {100.f, 100.f}), "Drops/Chest");

        engine::Image* badge = nullptr;
        card.icon = IconBadge(ui, root, {0.f, 1.f}, {70.f, -150.f}, 320.f, UiTheme::bar, 48.f, &badge);
        // IconBadge has filled badge by now; without that last argument the pointer would still be
        // null here. The badge joins the images recoloured by level, while the icon on it keeps
        // its own colours.
        card.levelDependentImages.emplace_back(*badge);

        card.nameText = Label(ui, ui.Rect("Name", root, {0.f, 1.f}, {430.f, -150.f}, {500.f, 100.f}), 64.f,
                              engine::TextAnchor::MiddleLeft, UiTheme::text);
        // The list ends 510 below the card's top. On a card 700 high the buttons reach up to 520
        // below the top, so 10 are left between them.
        RectTransform& stats = ui.Rect("StatContainers", root, {0.f, 1.f}, {430.f, -270.f}, {500.f, 240.f});
        StatContainerPrefab::MakeList(stats);
        card.statContainersParent = stats;

        // No click handler is given here: the manager adds its own to both buttons once it knows
        // which object the card shows.
        card.takeButton_ = ui.MakeButton("TakeButton", root, kBottom, {-230.f, 50.f}, {420.f, 130.f}, "Take",
                                         UiTheme::positive, nullptr);
        engine::Text* priceText = nullptr;
        card.recycleButton_ = RecycleButton(ui, root, priceText);
        card.recyclePriceText = *priceText;
        return card;
    });
}
