/*
 * Fills the chest card from the data of one object. Each widget reference is checked on its own,
 * so a card that lacks one still shows the rest.
 */
#include "game/levelup/ChestObjectContainer.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/widgets/StatContainerManager.h"

void ChestObjectContainer::Configure(const ObjectDataSO& objectData) {
    if (icon) icon->sprite = objectData.Icon();
    if (recyclePriceText) recyclePriceText->text = std::to_string(objectData.RecyclePrice());

    // The name and the level-dependent images share this colour; the outline takes its own from
    // the same rarity.
    const engine::Color color = ColorHolder::GetColor(objectData.Rarity());
    if (nameText) {
        nameText->text = objectData.Name();
        nameText->color = color;
    }
    for (const auto& image : levelDependentImages) {
        if (image) image->color = color;
    }
    if (outline) outline->color = ColorHolder::GetOutlineColor(objectData.Rarity());

    ConfigureStatContainers(objectData.BaseStats());
}

// The rows need a parent to be built under, so a card without one shows no stats.
void ChestObjectContainer::ConfigureStatContainers(const StatDictionary& stats) {
    if (statContainersParent) StatContainerManager::GenerateStatContainers(stats, *statContainersParent);
}
