#pragma once
// One stat row: the stat's icon, its display name and its value. Every screen that lists
// stats (cards, panels, the player's own list) is made of these rows.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StatContainer : public engine::Component {
public:
    // Value colours: gains read green, losses red, nothing white.
    static constexpr engine::Color positiveColor = engine::Color(0.f, 1.f, 0.f, 1.f);
    static constexpr engine::Color negativeColor = engine::Color(1.f, 0.f, 0.f, 1.f);
    static constexpr engine::Color neutralColor = engine::Color(1.f, 1.f, 1.f, 1.f);

    // Authored
    engine::Ref<engine::Image> statImage;
    engine::Ref<engine::Text> statText;       // auto-sized
    engine::Ref<engine::Text> statValueText;  // auto-sized

    // With useColor the value shows without its sign, coloured by it; without, it shows
    // signed in white. Both with two decimals.
    void Configure(const std::string& icon, const std::string& statName, float statValue, bool useColor);
    // The size automatic sizing gave the name text.
    float GetFontSize() const;
    // Caps automatic sizing of both texts at fontSize.
    void SetFontSize(float fontSize);

    // The value with two decimals, sign kept: -3 -> "-3.00".
    static std::string FormatValue(float value);

private:
    void ColorizeStatValueText(float statValue);
};
