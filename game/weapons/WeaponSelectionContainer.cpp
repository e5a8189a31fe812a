/*
 * Paints a card from a weapon and a level index, and animates it as it is chosen or dropped.
 * Configure sets texts and colours and passes the level's stats on to the rows; Select and
 * Deselect both go through ShowAsChosen for the marks.
 */
#include "game/weapons/WeaponSelectionContainer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/widgets/StatContainerManager.h"

void WeaponSelectionContainer::Configure(const WeaponDataSO& weaponData, int level) {
    if (icon) icon->sprite = weaponData.Sprite();
    const engine::Color color = ColorHolder::GetColor(level);
    if (nameText) {
        // Level indexes start at 0 but are shown from 1: index 2 reads "(lvl 3)".
        nameText->text = weaponData.Name() + " (lvl " + std::to_string(level + 1) + ")";
        nameText->color = color;
    }
    for (const auto& image : levelDependentImages) {
        if (image) image->color = color;
    }
    if (outline) outline->color = ColorHolder::GetOutlineColor(level);
    ConfigureStatContainers(WeaponStatsCalculator::GetStats(weaponData, level));
}

void WeaponSelectionContainer::ConfigureStatContainers(const StatDictionary& calculatedStats) {
    if (statContainersParent)
        StatContainerManager::GenerateStatContainers(calculatedStats, *statContainersParent);
}

void WeaponSelectionContainer::Select() {
    // Stops a scale tween still running on this card; otherwise two would write the same scale
    // after quick taps.
    engine::tween::Cancel(gameObject());
    engine::tween::Scale(transform(), engine::Vector3(1.f) * selectedScale, scaleSeconds)
        .SetEase(engine::tween::Ease::InOutSine);
    ShowAsChosen(true);
}

void WeaponSelectionContainer::Deselect() {
    engine::tween::Cancel(gameObject());
    // Cards that were never chosen get this too, and simply stay at scale 1.
    engine::tween::Scale(transform(), engine::Vector3(1.f), scaleSeconds);
    ShowAsChosen(false);
}

void WeaponSelectionContainer::ShowAsChosen(bool chosen) {
    if (selectionOutline) selectionOutline->SetActive(chosen);
    if (checkMark) checkMark->SetActive(chosen);
}
