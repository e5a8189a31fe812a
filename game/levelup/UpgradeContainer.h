#pragma once
// One level-up bonus card: the stat's icon, its display name and the amount it adds.
// The whole card is the tap target.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UpgradeContainer : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> upgradeNameText;
    engine::Ref<engine::Text> upgradeValueText;

    // The card's tap target: the button on the card's own object.
    engine::Button* Button() const;

    void Configure(const std::string& icon, const std::string& upgradeName, const std::string& upgradeValue);
};
