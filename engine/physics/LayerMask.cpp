/*
 * Keeps one process-wide table of layer names and builds bit masks from it. Both GetMask overloads
 * resolve each name through MaskOf and NameToLayer and OR the bits together, so repeated names
 * change nothing. The table is filled on first use, and no lock guards later changes.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

int MaskOf(std::string_view name) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
        Log::Warning("Unknown layer name \"" + std::string(name) + "\" left out of a layer mask");
        return 0;
    }
    // Shifting an unsigned one keeps layer 31 valid, where the mask turns negative; layer 3 gives
    // 8.
    return static_cast<int>(1u << layer);
}

}  // namespace

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("Layer index " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // When two layers share a name, the lower index wins.
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) mask |= MaskOf(name);
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) mask |= MaskOf(name);
    return mask;
}

}  // namespace engine
