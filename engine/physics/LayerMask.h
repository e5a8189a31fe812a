#pragma once
// LayerMask: a set of the 32 object layers as bits (bit n = layer n), and the process-wide
// names of the layers. Layer 0 is "Default"; the game names the others at start-up.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // Whether the bit of this layer (0..31) is set; false for layers out of range.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    // Gives a layer (0..31) its name; an empty name removes it. Logs an error out of range.
    static void SetLayerName(int layer, std::string name);
    // Every layer back to no name but layer 0's "Default".
    static void ResetLayerNames();
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers. An unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace engine
