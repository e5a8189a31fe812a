/*
 * Matches stats to rows purely by position: the first stat fills the parent's first child, and so
 * on.
 */
#include "game/player/PlayerStatsDisplay.h"

#include "engine/core/Transform.h"
#include "game/content/ResourcesManager.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/Enums.h"
#include "game/widgets/StatContainer.h"

void PlayerStatsDisplay::UpdateStats(PlayerStatsManager& playerStatsManager) {
    if (!playerStatContainersParent) return;
    engine::Transform& parent = *playerStatContainersParent;
    int index = 0;
    for (const Stat stat : kAllStats) {
        // The index moves on even when the child has no StatContainer, so later stats keep their
        // own rows.
        engine::Transform* child = parent.GetChild(index++);
        StatContainer* row = child ? child->GetComponent<StatContainer>() : nullptr;
        if (!row) continue;
        row->gameObject().SetActive(true);
        row->Configure(ResourcesManager::GetStatIcon(stat), Enums::FormatStatName(stat),
                       playerStatsManager.GetStatValue(stat), true);
    }
    // Children past the last stat are spare rows and get hidden.
    for (; index < parent.childCount(); ++index) parent.GetChild(index)->gameObject().SetActive(false);
}
