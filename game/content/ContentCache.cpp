/*
 * Keeps the content in one static store and loads each part the first time it is asked for. Single
 * values go through LoadOnce, the enemy list through AssetCache; both log the problems of a load
 * as errors.
 */
#include "game/content/ContentCache.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/content/AssetCache.h"
#include "game/content/ContentLoader.h"

namespace {

struct Store {
    std::optional<PaletteSO> palette;
    std::optional<StageData> stage;
    std::optional<PlayerData> player;
    std::optional<AdsData> ads;
    AssetCache<EnemyData> enemies;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Loads the value once with load; a failed load logs its problems and keeps the default.
template <class T, class Load>
const T& LoadOnce(std::optional<T>& slot, Load load) {
    // The slot is filled even when the load fails, so the file is not read again and its problems
    // are logged once.
    if (!slot) {
        ContentProblems problems;
        slot = load(problems).value_or(T{});
        for (const std::string& line : problems.lines()) engine::Log::Error(line);
    }
    return *slot;
}

}  // namespace

const PaletteSO& ContentCache::Palette() { return LoadOnce(TheStore().palette, ContentLoader::LoadPalette); }

const AdsData& ContentCache::Ads() { return LoadOnce(TheStore().ads, ContentLoader::LoadAds); }

const StageData& ContentCache::Stage() { return LoadOnce(TheStore().stage, ContentLoader::LoadStage); }

const PlayerData& ContentCache::Player() { return LoadOnce(TheStore().player, ContentLoader::LoadPlayer); }

const std::vector<const EnemyData*>& ContentCache::Enemies() {
    return TheStore().enemies.Get(ContentLoader::LoadEnemies);
}

const EnemyData* ContentCache::FindEnemy(const std::string& name) {
    for (const EnemyData* enemy : Enemies()) {
        // The match is exact, and the first of two equal names wins.
        if (enemy->Name == name) return enemy;
    }
    return nullptr;
}

void ContentCache::UnloadForTests() {
    // References and pointers handed out earlier must not be used after this.
    Store& store = TheStore();
    store.palette.reset();
    store.stage.reset();
    store.player.reset();
    store.ads.reset();
    store.enemies.Clear();
}
