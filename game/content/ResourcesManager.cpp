#include "game/content/ResourcesManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/AssetCache.h"
#include "game/content/ContentLoader.h"

static_assert(ContentLoader::statIconsFile.starts_with(ResourcesManager::statIconsDataPath));

namespace {

AssetCache<ObjectDataSO>& ObjectCache() {
    static AssetCache<ObjectDataSO> cache;
    return cache;
}
AssetCache<WeaponDataSO>& WeaponCache() {
    static AssetCache<WeaponDataSO> cache;
    return cache;
}
AssetCache<CharacterDataSO>& CharacterCache() {
    static AssetCache<CharacterDataSO> cache;
    return cache;
}
std::optional<std::vector<StatIcon>>& StatIconCache() {
    static std::optional<std::vector<StatIcon>> icons;
    return icons;
}

void LogProblems(const ContentProblems& problems) {
    for (const std::string& line : problems.lines()) engine::Log::Error(line);
}

template <class T>
const T* PickRandom(const std::vector<const T*>& assets) {
    if (assets.empty()) return nullptr;
    return assets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(assets.size())))];
}

}  // namespace

std::string ResourcesManager::GetStatIcon(Stat stat) {
    std::optional<std::vector<StatIcon>>& icons = StatIconCache();
    if (!icons) {
        ContentProblems problems;
        const std::optional<StatIconDataSO> table = ContentLoader::LoadStatIcons(problems);
        LogProblems(problems);
        icons = table ? table->StatIcons() : std::vector<StatIcon>{};
    }
    for (const StatIcon& icon : *icons) {
        if (icon.stat == stat) return icon.icon;
    }
    engine::Log::Error("No icon found for stat : " + ToString(stat));
    return "";
}

const std::vector<const ObjectDataSO*>& ResourcesManager::Objects() {
    return ObjectCache().Get(ContentLoader::LoadObjects);
}

const std::vector<const WeaponDataSO*>& ResourcesManager::Weapons() {
    return WeaponCache().Get(ContentLoader::LoadWeapons);
}

const std::vector<const CharacterDataSO*>& ResourcesManager::Characters() {
    return CharacterCache().Get(ContentLoader::LoadCharacters);
}

const ObjectDataSO* ResourcesManager::GetRandomObject() { return PickRandom(Objects()); }

const WeaponDataSO* ResourcesManager::GetRandomWeapon() { return PickRandom(Weapons()); }

void ResourcesManager::UnloadForTests() {
    ObjectCache().Clear();
    WeaponCache().Clear();
    CharacterCache().Clear();
    StatIconCache().reset();
}
