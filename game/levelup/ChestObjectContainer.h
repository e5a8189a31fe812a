#pragma once
// The card of an opened chest: the object found in it (icon, name in its rarity colour,
// its stat rows), what recycling it would pay, and the Take and Recycle buttons.
#include <vector>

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

class ChestObjectContainer : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Transform> statContainersParent;
    engine::Ref<engine::Text> recyclePriceText;
    // Tinted with the rarity colour.
    std::vector<engine::Ref<engine::Image>> levelDependentImages;
    // Tinted with the rarity outline colour.
    engine::Ref<engine::Image> outline;

    engine::Button* TakeButton() const { return takeButton_.get(); }
    engine::Button* RecycleButton() const { return recycleButton_.get(); }

    void Configure(const ObjectDataSO& objectData);

private:
    // The card template sets the two buttons; everyone else only reads them.
    friend class WaveTransitionBuilder;

    void ConfigureStatContainers(const StatDictionary& stats);

    engine::Ref<engine::Button> takeButton_;
    engine::Ref<engine::Button> recycleButton_;
};
