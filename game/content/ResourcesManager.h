#pragma once
// The authored data assets as the game asks for them: a reader of the process's content
// library (ContentLibrary), which the app loads and checks once at start-up and keeps for the
// life of the process (scene reloads do not reload it).
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentLoader.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/Stat.h"
#include "game/stats/StatIcon.h"
#include "game/stats/WeaponDataSO.h"

class ResourcesManager {
public:
    ResourcesManager() = delete;

    // Where each kind lives in the content store (the loader reads these very folders).
    static constexpr std::string_view statIconsDataPath = "Data/Stat Icons";  // + ".json"
    static constexpr std::string_view objectDatasPath = ContentLoader::objectsFolder;
    static constexpr std::string_view weaponDatasPath = ContentLoader::weaponsFolder;
    static constexpr std::string_view characterDatasPath = ContentLoader::charactersFolder;

    // The icon sprite name of stat; "" (and an error log) when the table has none.
    static std::string GetStatIcon(Stat stat);

    // Every asset of the kind, in the folder's file-name order. The same list on every call
    // while the library stays the same.
    static const std::vector<const ObjectDataSO*>& Objects();
    static const std::vector<const WeaponDataSO*>& Weapons();
    static const std::vector<const CharacterDataSO*>& Characters();

    // One asset drawn uniformly (rarity and price play no part); nullptr when there is none.
    static const ObjectDataSO* GetRandomObject();
    static const WeaponDataSO* GetRandomWeapon();
};
