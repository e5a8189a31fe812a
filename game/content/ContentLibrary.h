#pragma once
// The whole content tree loaded at once, with the checks that span several files: unique
// names, the free first character, rarities within the palette, bullets that cannot skip
// through their targets, and waves that name existing enemy kinds.
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentProblems.h"
#include "game/content/LoadedAsset.h"
#include "game/stats/AdsData.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/EnemyData.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/PaletteSO.h"
#include "game/stats/PlayerData.h"
#include "game/stats/StageData.h"
#include "game/stats/StatIconDataSO.h"
#include "game/stats/WeaponDataSO.h"

class ContentLibrary {
public:
    // Loads everything from the content store's root and runs the cross-file checks.
    static ContentLibrary Load(ContentProblems& problems);

    // "4 characters, 8 weapons, 16 objects, 12 stat icons, 5 enemies, 20 waves"
    std::string Summary() const;
    // The enemy kind of that name, or nullptr.
    const EnemyData* FindEnemy(const std::string& name) const;

    std::vector<LoadedAsset<CharacterDataSO>> characters;
    std::vector<LoadedAsset<WeaponDataSO>> weapons;
    std::vector<LoadedAsset<ObjectDataSO>> objects;
    std::vector<LoadedAsset<EnemyData>> enemies;
    std::optional<StatIconDataSO> statIcons;
    std::optional<PaletteSO> palette;
    std::optional<StageData> stage;
    std::optional<PlayerData> player;
    std::optional<AdsData> ads;

private:
    void CheckAcrossFiles(ContentProblems& problems) const;
    void CheckEnemyFileNames(ContentProblems& problems) const;
    void CheckFirstCharacterIsFree(ContentProblems& problems) const;
    void CheckRarities(ContentProblems& problems) const;
    void CheckWeaponBullets(ContentProblems& problems) const;
    void CheckSomeStarterWeapon(ContentProblems& problems) const;
    void CheckEnemyBullets(ContentProblems& problems) const;
    void CheckWaveEnemies(ContentProblems& problems) const;
};
