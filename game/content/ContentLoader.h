#pragma once
// Loads each kind of content from the content store (engine::Resources). Every problem goes
// to the given list; what loads without a problem is returned, the rest is left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentProblems.h"
#include "game/content/LoadedAsset.h"
#include "game/content/WeaponAnimationSet.h"
#include "game/stats/AdsData.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/EnemyData.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/PaletteSO.h"
#include "game/stats/PlayerData.h"
#include "game/stats/StageData.h"
#include "game/stats/StatIconDataSO.h"
#include "game/stats/WeaponDataSO.h"

class ContentLoader {
public:
    ContentLoader() = delete;

    static constexpr std::string_view charactersFolder = "Data/Characters/";
    static constexpr std::string_view weaponsFolder = "Data/Weapons/";
    static constexpr std::string_view objectsFolder = "Data/Objects/";
    static constexpr std::string_view enemiesFolder = "Data/Enemies/";
    static constexpr std::string_view statIconsFile = "Data/Stat Icons.json";
    static constexpr std::string_view paletteFile = "Data/Palette.json";
    static constexpr std::string_view wavesFile = "Data/Waves.json";
    static constexpr std::string_view playerFile = "Data/Player.json";
    static constexpr std::string_view adsFile = "Ads/Ads.json";

    // Folder kinds, in file-name order (for characters that order is the selection order).
    static std::vector<LoadedAsset<CharacterDataSO>> LoadCharacters(ContentProblems& problems);
    // The weapons' animations are read into animations as the weapons name them.
    static std::vector<LoadedAsset<WeaponDataSO>> LoadWeapons(ContentProblems& problems,
                                                              WeaponAnimationSet& animations);
    static std::vector<LoadedAsset<ObjectDataSO>> LoadObjects(ContentProblems& problems);
    static std::vector<LoadedAsset<EnemyData>> LoadEnemies(ContentProblems& problems);
    // Single files.
    static std::optional<StatIconDataSO> LoadStatIcons(ContentProblems& problems);
    static std::optional<PaletteSO> LoadPalette(ContentProblems& problems);
    static std::optional<StageData> LoadStage(ContentProblems& problems);
    static std::optional<PlayerData> LoadPlayer(ContentProblems& problems);
    static std::optional<AdsData> LoadAds(ContentProblems& problems);
};
