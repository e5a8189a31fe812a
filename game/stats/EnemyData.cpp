/*
 * Maps the template names content may use to enemy kinds, by exact, case-sensitive match.
 */
#include "game/stats/EnemyData.h"

bool EnemyData::TryGetKind(const std::string& templateName, EnemyKind& kind) {
    if (templateName == "MeleeEnemy") {
        kind = EnemyKind::Melee;
    } else if (templateName == "RangeEnemy") {
        kind = EnemyKind::Range;
    } else if (templateName == "Zoomby") {
        kind = EnemyKind::Boss;
    } else {
        // kind keeps its earlier value here.
        return false;
    }
    return true;
}

// Must list the same names TryGetKind accepts.
const std::vector<std::string>& EnemyData::KnownTemplates() {
    static const std::vector<std::string> names{"MeleeEnemy", "RangeEnemy", "Zoomby"};
    return names;
}
