#pragma once
// The stat row template (StatContainerManager::statContainer): an icon on the left, the
// stat's name filling the middle and its value on the right, both texts auto-sized. Rows
// take their width from the parent's vertical layout (see StatContainerPrefab::MakeList).
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

class StatContainer;

class StatContainerPrefab {
public:
    StatContainerPrefab() = delete;

    static constexpr float rowHeight = 52.f;
    static constexpr float maxFontSize = 38.f;

    static engine::Prefab<StatContainer> Make();
    // Makes rect a column that stacks rows top down at full width, spacing apart.
    static void MakeList(engine::RectTransform& rect, float spacing = 6.f);
};
