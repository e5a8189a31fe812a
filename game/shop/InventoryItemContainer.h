#pragma once
// One entry of an inventory list: a carried weapon (with its slot index) or a carried
// object, as a picture on a background in the level or rarity colour. Entries of the
// shop's list open the item's info when tapped; entries of the pause list only show.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class ObjectDataSO;
class Weapon;

class InventoryItemContainer : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Image> container;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;

    // The weapon's slot index (weapon entries only).
    int Index() const { return index_; }
    ::Weapon* Weapon() const { return weapon_.get(); }
    const ObjectDataSO* ObjectData() const { return objectData_; }

    // A weapon entry; a tap runs clickedCallback when one is given.
    void Configure(::Weapon& weapon, int index, std::function<void()> clickedCallback);
    // An object entry; same tap handling.
    void Configure(const ObjectDataSO& objectData, std::function<void()> clickedCallback);
    void Configure(engine::Color containerColor, const std::string& itemIcon);

private:
    void ListenToButton(std::function<void()> clickedCallback);

    int index_ = 0;
    engine::Ref<::Weapon> weapon_;
    const ObjectDataSO* objectData_ = nullptr;
};
