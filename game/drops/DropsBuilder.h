#pragma once
// What dying enemies leave and what the player keeps: the drop manager with the candy, cash
// and chest templates, the player's pickup detection on the "PickupCircle" child of the
// player, and the wallet's amount texts (run currency on the game screen and in the shop,
// premium currency in the menu; the character screen adds its own with PremiumChip). The wallet itself is a
// service of the scene (game/scenes/ServicesBuilder).
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class Candy;
class Cash;
class Chest;
class AmountText;

namespace engine {
class Transform;
}

class DropsBuilder {
public:
    DropsBuilder() = delete;

    // Authored tuning. A chance c gives (c + 1) in 101 deaths: cash about one death in
    // seventeen, a chest about one in thirty-four.
    static constexpr int kCashDropChance = 5;
    static constexpr int kChestDropChance = 2;
    // Drop sizes on the floor and their touch circles, world units.
    static constexpr float kCurrencySize = 0.6f;
    static constexpr float kChestSize = 0.9f;
    static constexpr float kDropRadius = 0.3f;
    static constexpr float kChestRadius = 0.45f;
    // The child of the player whose circle collects drops.
    static constexpr const char* kPickupCircleName = "PickupCircle";

    static void Build(MainSceneContext& c);

    // The drop templates: a picture and a trigger circle on the Drop layer.
    static engine::Prefab<Candy> CandyPrefab();
    static engine::Prefab<Cash> CashPrefab();
    static engine::Prefab<Chest> ChestPrefab();

    // The premium currency chip (icon and amount) for another subsystem's screen.
    static void PremiumChip(MainSceneContext& c, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position);

private:
    static void BuildDropManager(MainSceneContext& c);
    static void BuildPlayerDetection(MainSceneContext& c);
    static void BuildAmountTexts(MainSceneContext& c);
    // A rounded chip with the currency's icon and its amount; the label gets an AmountText of
    // kind T.
    template <class T>
    static void AmountChip(MainSceneContext& c, engine::Transform& parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 position, const std::string& icon);
};
