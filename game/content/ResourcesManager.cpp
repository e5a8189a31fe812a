/*
 * Answers the game's questions about authored assets from the current ContentLibrary and keeps no
 * data of its own. The random picks draw from the same lists that the plain getters return.
 */
#include "game/content/ResourcesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentLibrary.h"

// The icon path is written out by hand in the header, so the build stops here if the loader's file
// no longer begins with it.
static_assert(ContentLoader::statIconsFile.starts_with(ResourcesManager::statIconsDataPath));

namespace {

template <class T>
const T* PickRandom(const std::vector<const T*>& assets) {
    // An empty list has no valid index, so it must be left before the draw.
    if (assets.empty()) return nullptr;
    return assets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(assets.size())))];
}

}  // namespace

std::string ResourcesManager::GetStatIcon(Stat stat) {
    // The first entry for the stat wins.
    for (const StatIcon& icon : ContentLibrary::Current().StatIcons()) {
        if (icon.stat == stat) return icon.icon;
    }
    engine::Log::Error("No icon found for stat : " + ToString(stat));
    return "";
}

const std::vector<const ObjectDataSO*>& ResourcesManager::Objects() {
    return ContentLibrary::Current().Objects();
}

const std::vector<const WeaponDataSO*>& ResourcesManager::Weapons() {
    return ContentLibrary::Current().Weapons();
}

const std::vector<const CharacterDataSO*>& ResourcesManager::Characters() {
    return ContentLibrary::Current().Characters();
}

const ObjectDataSO* ResourcesManager::GetRandomObject() { return PickRandom(Objects()); }

const WeaponDataSO* ResourcesManager::GetRandomWeapon() { return PickRandom(Weapons()); }
