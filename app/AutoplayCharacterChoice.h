#pragma once
// AutoplayCharacterChoice: on the menu, what the autoplay bot taps to play a given character
// (1 = the first in the menu) before it taps Play: the Characters button, that character's
// button, Buy while it is locked and the premium currency covers its price, then Close. A
// locked character it cannot buy, or a number the menu does not have, is a problem the bot
// reports instead of playing another character.
#include <optional>
#include <string>

namespace engine {
class Scene;
}

class AutoplayCharacterChoice {
public:
    struct Step {
        std::string button;   // the button to tap; empty when the character is ready
        std::string problem;  // set when the character cannot be played
    };

    explicit AutoplayCharacterChoice(std::optional<int> character) : character_(character) {}

    // The next tap on the way to the wanted character; none once it is the chosen one and
    // the characters panel is shut (or when no character was asked for).
    Step Next(const engine::Scene& scene) const;

private:
    std::optional<int> character_;
};
