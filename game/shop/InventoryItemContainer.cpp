/*
 * Fills one inventory entry and wires its tap. The weapon and object overloads each remember their
 * item, reduce it to a colour and a picture for the shared overload, and then pass the callback on
 * to the button.
 */
#include "game/shop/InventoryItemContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/Image.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/Weapon.h"

void InventoryItemContainer::Configure(::Weapon& weapon, int index, std::function<void()> clickedCallback) {
    weapon_ = engine::Ref<::Weapon>(weapon);
    index_ = index;
    Configure(ColorHolder::GetColor(weapon.Level()),
              weapon.WeaponData() ? weapon.WeaponData()->Sprite() : "");
    ListenToButton(std::move(clickedCallback));
}

void InventoryItemContainer::Configure(const ObjectDataSO& objectData,
                                       std::function<void()> clickedCallback) {
    // Kept as a plain pointer, so the data must outlive this entry; a weapon is held through a Ref
    // instead.
    objectData_ = &objectData;
    Configure(ColorHolder::GetColor(objectData.Rarity()), objectData.Icon());
    ListenToButton(std::move(clickedCallback));
}

void InventoryItemContainer::Configure(engine::Color containerColor, const std::string& itemIcon) {
    if (container) container->color = containerColor;
    if (icon) icon->sprite = itemIcon;
}

void InventoryItemContainer::ListenToButton(std::function<void()> clickedCallback) {
    if (!button) return;
    // Only an entry that opens something is worth a stop of the focus (the pause list only shows).
    if (auto* focusable = button->GetComponent<engine::Focusable>())
        focusable->SetEnabled(clickedCallback != nullptr);
    // Cleared first, so configuring an entry again replaces its tap action instead of adding a
    // second one.
    button->onClick.RemoveAllListeners();
    // The callback is moved only here, because the null check for the focus above still has to
    // read it.
    button->onClick.AddListener([clickedCallback = std::move(clickedCallback)] {
        if (clickedCallback) clickedCallback();
    });
}
