#pragma once
// The item info panel of the shop's inventory: the tapped item's picture, name (weapons with
// their level), recycle price and stat rows, the recycle button (wired by the inventory) and,
// for weapons only, the merge button, enabled while the weapon has a partner to merge with.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/stats/StatDictionary.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class ObjectDataSO;
class Weapon;

class InventoryItemInfo : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> recyclePriceText;
    engine::Ref<engine::Image> container;
    engine::Ref<engine::Transform> statsParent;
    engine::Ref<engine::Button> mergeButton;

    engine::Button* RecycleButton() const { return recycleButton_.get(); }

    void Configure(Weapon& weapon);
    void Configure(const ObjectDataSO& objectData);

private:
    // The panel template sets the recycle button; everyone else only reads it.
    friend class ShopPanelsBuilder;

    void Configure(const std::string& itemIcon, const std::string& name, engine::Color containerColor,
                   int recyclePrice, const StatDictionary& stats);
    void ConfigureMergeButton(Weapon& weapon);

    engine::Ref<engine::Button> recycleButton_;
};
