/*
 * Assembles the drop side of the main scene: a DropManager with its templates and chances, a
 * PlayerDetection on the player tied to the pickup circle, and the chips that show currency
 * amounts. Build runs these steps in turn and needs the context's player and its game, shop and
 * menu panels set beforehand, since the steps dereference them. The templates are functions that
 * create a new object when run, whereas the chips are laid out right away.
 */
#include "game/drops/DropsBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/PhysicsLayers.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/drops/CurrencyText.h"
#include "game/drops/DropManager.h"
#include "game/drops/PlayerDetection.h"
#include "game/drops/PremiumCurrencyText.h"
#include "game/player/Player.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/UiTheme.h"

using engine::Vector2;

namespace {

constexpr Vector2 kChipSize{300.f, 84.f};
constexpr float kChipIconSize = 64.f;

// A drop on the floor: its picture and a trigger circle that the pickup circle meets.
template <class T>
engine::Prefab<T> DropPrefab(const char* name, const char* sprite, float size, float radius) {
    // The captures are copied because the function runs later, when the template is instantiated.
    // Name and sprite are copied as pointers only, so the text they point to must outlive the
    // template; string literals do.
    return engine::Prefab<T>([=](engine::Scene& scene) -> T& {
        auto& object = scene.CreateGameObject(name);
        object.SetLayer(PhysicsLayers::Drop);
        auto& picture = object.AddComponent<engine::SpriteRenderer>();
        picture.sprite = sprite;
        picture.size = {size, size};
        picture.sortingLayerName = "Drops";
        auto& circle = object.AddComponent<engine::CircleCollider2D>();
        circle.SetTrigger(true);
        circle.SetRadius(radius);
        // The drop component joins last, when the picture and the trigger circle are already on
        // the object.
        return object.AddComponent<T>();
    });
}

}  // namespace

engine::Prefab<Candy> DropsBuilder::CandyPrefab() {
    return DropPrefab<Candy>("Candy", "Drops/Candy", kCurrencySize, kDropRadius);
}
engine::Prefab<Cash> DropsBuilder::CashPrefab() {
    return DropPrefab<Cash>("Cash", "Drops/Cash", kCurrencySize, kDropRadius);
}
engine::Prefab<Chest> DropsBuilder::ChestPrefab() {
    return DropPrefab<Chest>("Chest", "Drops/Chest", kChestSize, kChestRadius);
}

void DropsBuilder::Build(MainSceneContext& c) {
    BuildDropManager(c);
    BuildPlayerDetection(c);
    BuildAmountTexts(c);
}

void DropsBuilder::BuildDropManager(MainSceneContext& c) {
    auto& drops = c.scene.CreateGameObject("DropManager").AddComponent<DropManager>();
    drops.candyPrefab = CandyPrefab();
    drops.cashPrefab = CashPrefab();
    drops.chestPrefab = ChestPrefab();
    drops.cashDropChance = kCashDropChance;
    drops.chestDropChance = kChestDropChance;
}

void DropsBuilder::BuildPlayerDetection(MainSceneContext& c) {
    auto& detection = c.player->gameObject().AddComponent<PlayerDetection>();
    // The circle sits on a child of the player, found by name, while the detection component sits
    // on the player itself. If the child or its collider is absent, the component stays with no
    // circle set, and its contact handler then returns without collecting.
    engine::Transform* pickup = c.player->transform().Find(kPickupCircleName);
    auto* circle = pickup ? pickup->gameObject().GetComponent<engine::CircleCollider2D>() : nullptr;
    if (!circle) {
        engine::Log::Error(
            "The player has no PickupCircle with a circle collider: drops cannot be picked up");
        return;
    }
    detection.collectableCollider = *circle;
}

void DropsBuilder::BuildAmountTexts(MainSceneContext& c) {
    // Under the experience and health bars, where the eye goes for the run's numbers.
    AmountChip<CurrencyText>(c, *c.gamePanel, "CurrencyChip", {0.f, 1.f}, {24.f, -124.f}, "Icons/Currency");
    // In the shop the chip hangs from the opposite side: the anchor's x is 1 instead of 0, so the
    // x offset is negative to bring the chip inward.
    AmountChip<CurrencyText>(c, *c.shopPanel, "CurrencyChip", {1.f, 1.f}, {-60.f, -48.f}, "Icons/Currency");
    PremiumChip(c, *c.menuPanel, {1.f, 1.f}, {-40.f, -40.f});
}

// Other screens come through here because the body of the AmountChip template is visible in this
// file only.
void DropsBuilder::PremiumChip(MainSceneContext& c, engine::Transform& parent, Vector2 anchor,
                               Vector2 position) {
    AmountChip<PremiumCurrencyText>(c, parent, "PremiumCurrencyChip", anchor, position, "Icons/Premium");
}

template <class T>
void DropsBuilder::AmountChip(MainSceneContext& c, engine::Transform& parent, const std::string& name,
                              Vector2 anchor, Vector2 position, const std::string& icon) {
    auto& chip = c.ui.Rect(name, parent, anchor, position, kChipSize);
    // A corner radius of half the height, 84 / 2 = 42, makes the ends full half circles. The
    // background is no raycast target, so it does not catch pointer input.
    c.ui.Background(chip, UiTheme::bar, kChipSize.y / 2.f).raycastTarget = false;
    // The gap above and below the icon is (84 - 64) / 2 = 10, and the same 10 is used at its left.
    const float inset = (kChipSize.y - kChipIconSize) / 2.f;
    c.ui.Picture(c.ui.Rect("Icon", chip, {0.f, 0.5f}, {inset, 0.f}, {kChipIconSize, kChipIconSize}), icon);
    // The label starts after the icon with a gap on both sides, 10 * 2 + 64 = 84. Its width is
    // what remains less two more gaps, 300 - 84 - 20 = 196.
    const float labelLeft = inset * 2.f + kChipIconSize;
    auto& labelRect = c.ui.Rect("Amount", chip, {0.f, 0.5f}, {labelLeft, 0.f},
                                {kChipSize.x - labelLeft - inset * 2.f, kChipSize.y});
    auto& label = c.ui.Label(labelRect, "0", 52.f, engine::TextAnchor::MiddleLeft, UiTheme::title);
    label.bold = true;
    label.wrap = false;
    // The amount component goes on the label's own object, since it shows its value on the text of
    // the object it sits on.
    label.gameObject().AddComponent<T>();
}
