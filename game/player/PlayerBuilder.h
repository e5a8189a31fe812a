#pragma once
// The player and everything that steers, shows or follows it: the player object (body,
// health, movement, looks, carried objects, pickup circle), its health bar and text and the
// floating joystick on the game screen, the camera that follows it, and the player's stat
// list beside the pause card and beside the level-up cards.
#include "engine/core/Vector.h"

struct MainSceneContext;
class Player;
namespace engine {
class RectTransform;
}

class PlayerBuilder {
public:
    PlayerBuilder() = delete;

    // Authored content of the player's screen parts and camera, in canvas units and world
    // units. The stick's reach is half the outline's width.
    static constexpr float kOutlineSize = 256.f;
    static constexpr float kKnobSize = 128.f;
    static constexpr float kMoveFactor = 1.f;
    // The camera (orthographic size 7) may drift this far from the centre: at 16:9 its view
    // then ends at the walls' outer edges.
    static constexpr engine::Vector2 kCameraBounds{7.5f, 4.f};
    // At the top it may rise by the height of the game screen's top bars (at 16:9).
    static constexpr float kCameraHeadroom = 2.4f;
    // The character's picture: its size, and the body circle's centre above the feet.
    static constexpr float kPictureSize = 1.8f;
    // The ring on the floor around the hero's feet, which tells the hero from the horde.
    static constexpr engine::Vector2 kRingSize{1.5f, 0.66f};
    // The stick is see-through, so it never hides the hero or a marker under it.
    static constexpr float kJoystickAlpha = 0.45f;
    static constexpr engine::Vector2 kBodyOffset{0.f, 0.5f};
    static constexpr float kPickupRadius = 1.5f;
    // The stat lists: beside the pause card (which moves right and up, making room for the
    // inventory below it) and on the left
    // of the level-up panel, below its title, so a pick shows in the stats at once.
    static constexpr engine::Vector2 kPauseCardPosition{330.f, 190.f};
    static constexpr engine::Vector2 kPauseStatsPosition{-560.f, 0.f};
    static constexpr engine::Vector2 kPauseStatsSize{640.f, 880.f};
    static constexpr engine::Vector2 kLevelUpStatsPosition{-636.f, -60.f};
    static constexpr engine::Vector2 kLevelUpStatsSize{560.f, 800.f};

    // The player object; called where the managers are made, before the canvas exists.
    static Player& BuildPlayer(MainSceneContext& c);
    // The health bar and text, the joystick, the camera and the stat lists; needs the canvas.
    static void Build(MainSceneContext& c);
    // One row per stat in list, kept up to date by a PlayerStatsDisplay on holder (also the
    // shop's stats panel).
    static void StatRows(MainSceneContext& c, engine::RectTransform& holder, engine::RectTransform& list,
                         float spacing);

private:
    static void BuildLooks(MainSceneContext& c, Player& player);
    static void BuildHealthDisplay(MainSceneContext& c);
    static void BuildJoystick(MainSceneContext& c);
    static void BuildCamera(MainSceneContext& c);
    static void BuildPauseStats(MainSceneContext& c);
    static void BuildLevelUpStats(MainSceneContext& c);
};
