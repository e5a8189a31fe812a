#pragma once
// The process-wide store of the content that is not a data asset list: the palette, the
// enemy kinds, the stage's waves and the player's values. Loaded on first use and kept for
// the life of the process, like ResourcesManager's lists. A file that fails to load is
// logged; the answer is then an empty palette / stage or the defaults.
#include <string>
#include <vector>

#include "game/stats/AdsData.h"
#include "game/stats/EnemyData.h"
#include "game/stats/PaletteSO.h"
#include "game/stats/PlayerData.h"
#include "game/stats/StageData.h"

class ContentCache {
public:
    ContentCache() = delete;

    static const PaletteSO& Palette();
    // Every enemy kind, in file-name order.
    static const std::vector<const EnemyData*>& Enemies();
    // The enemy kind of that name, or nullptr.
    static const EnemyData* FindEnemy(const std::string& name);
    static const StageData& Stage();
    static const PlayerData& Player();
    static const AdsData& Ads();

    // Forgets everything loaded (tests that switch the content root only).
    static void UnloadForTests();
};
