#pragma once
// The seven states of a run.
#include <string_view>

enum class GameState : int {
    MENU = 0,
    WEAPONSELECTION = 1,
    GAME = 2,
    GAMEOVER = 3,
    STAGECOMPLETE = 4,
    WAVETRANSITION = 5,
    SHOP = 6,
};

// The state's enumeration name, e.g. "WAVETRANSITION"; "UNKNOWN" for other values.
constexpr std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::MENU: return "MENU";
        case GameState::WEAPONSELECTION: return "WEAPONSELECTION";
        case GameState::GAME: return "GAME";
        case GameState::GAMEOVER: return "GAMEOVER";
        case GameState::STAGECOMPLETE: return "STAGECOMPLETE";
        case GameState::WAVETRANSITION: return "WAVETRANSITION";
        case GameState::SHOP: return "SHOP";
    }
    return "UNKNOWN";
}
