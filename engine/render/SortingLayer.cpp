/*
 * Turns layer names into positions in one process-wide list, which Renderer::SortedDrawables uses
 * as its first sort key. SetLayers keeps "Default" in that list, and GetLayerValue depends on this
 * when it falls back for an unknown name.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::string> DefaultLayers() {
    return {"Background", "Default", "Drops", "Enemies", "Player", "Weapons", "Bullets", "Effects"};
}

struct LayerTable {
    std::vector<std::string> names = DefaultLayers();
    std::set<std::string> reportedUnknown;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return Table().names; }

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
    if (IndexOf(backToFront, "Default") < 0) backToFront.insert(backToFront.begin(), "Default");
    Table().names = std::move(backToFront);
    // A name reported under the old bands may be warned about again under the new ones.
    Table().reportedUnknown.clear();
}

int SortingLayer::GetLayerValue(const std::string& name) {
    LayerTable& table = Table();
    const int index = IndexOf(table.names, name);
    if (index >= 0) return index;
    // insert().second is true only for a name not yet in the set, so a lookup repeated every frame
    // logs one warning.
    if (table.reportedUnknown.insert(name).second) {
        Log::Warning("Unknown sorting layer \"" + name + "\"; drawing it on \"Default\"");
    }
    return IndexOf(table.names, "Default");
}

void SortingLayer::ResetToDefault() { SetLayers(DefaultLayers()); }

}  // namespace engine
