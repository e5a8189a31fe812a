#pragma once
// One starting-weapon card: the weapon's picture, its name with the level, its stats at
// that level, tinted by the level's colours. Tapping it chooses the weapon; the chosen card
// grows a little and shows a bright ring round its level outline and a check mark.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/stats/StatDictionary.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class WeaponDataSO;

class WeaponSelectionContainer : public engine::Component {
public:
    static constexpr float selectedScale = 1.075f;
    static constexpr float scaleSeconds = 0.3f;

    // Authored
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Transform> statContainersParent;
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Image>> levelDependentImages;
    engine::Ref<engine::Image> outline;
    // Shown only while the card is the choice.
    engine::Ref<engine::GameObject> selectionOutline;
    engine::Ref<engine::GameObject> checkMark;

    engine::Button* Button() const { return button.get(); }

    void Configure(const WeaponDataSO& weaponData, int level);
    void Select();
    void Deselect();

private:
    void ConfigureStatContainers(const StatDictionary& calculatedStats);
    void ShowAsChosen(bool chosen);
};
