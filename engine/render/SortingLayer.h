#pragma once
// Sorting layers: named bands of the world's drawing order. A lower band is drawn first, so
// everything on "Effects" covers everything on "Enemies" whatever their sorting orders.
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The bands from back to front. The game's default set is
    // Background, Default, Drops, Enemies, Player, Weapons, Bullets, Effects.
    static const std::vector<std::string>& layers();
    // Replaces the bands (back to front). "Default" is added at the front if missing.
    static void SetLayers(std::vector<std::string> backToFront);
    // Position of the named band in the drawing order. An unknown name is logged once and
    // drawn as "Default".
    static int GetLayerValue(const std::string& name);
    // Back to the game's default set (tests).
    static void ResetToDefault();
};

}  // namespace engine
